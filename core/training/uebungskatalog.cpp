#include "core/training/uebungskatalog.h"

#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/dateien/schreibursache.h"
#include "core/dateien/servernamen.h"
#include "core/training/pakete.h"

#include <QFileInfo>
#include <QSet>

#include <cstring>

namespace pwk {

bool uebung_vorhanden(const QString& name) {
    if (name.isEmpty() || !nameIstSicher(name)) return false;
    const QString ordner = pfad(QStringLiteral("\\liga\\uebungen"));
    if (!ordnerExistiert(ordner)) return false;
    // The folder is found whatever its case; the name itself must stand exactly so (the
    // file system compares names exactly).
    return QFileInfo(ordner + u'/' + name).isFile();
}

bool uebung_name_belegt(const QString& name) {
    if (name.isEmpty() || !nameIstSicher(name)) return false;
    const QString ordner = pfad(QStringLiteral("\\liga\\uebungen"));
    return ordnerExistiert(ordner) && QFileInfo::exists(ordner + u'/' + name);
}

namespace {

bool unterKategorie(const QString& name, const QString& wort) {
    const qsizetype strich = name.indexOf(u'_');
    return strich == wort.size() && name.startsWith(wort);
}

}  // namespace

QStringList kategorie_namen(const QString& wort, const QStringList& namen) {
    QStringList aus;
    for (const QString& n : namen) {
        if (unterKategorie(n, wort)) aus << n;
    }
    return aus;
}

int kategorie_anzahl(const QString& wort, const QStringList& namen) {
    int n = 0;
    for (const QString& name : namen) n += unterKategorie(name, wort) ? 1 : 0;
    return n;
}

QStringList beschreibung_umbrechen(const QString& text, int laenge, Einrueckung einrueckung, Schluss schluss) {
    QStringList zeilen;
    if (laenge < 1) laenge = 1;
    const int suchbeginn = laenge > 15 ? laenge - 15 : 0;  // the last 15 characters of a line
    qsizetype p = 0;
    const qsizetype L = text.size();
    while (p < L) {
        if (L - p < laenge || (schluss == Schluss::BisLaenge && L - p == laenge)) {
            zeilen << text.mid(p);
            break;
        }
        const QString stueck = text.mid(p, laenge);
        const qsizetype q = stueck.indexOf(u' ', suchbeginn);
        if (q > 0) {
            zeilen << stueck.left(q + 1);
            p += q;  // the next line starts at the blank
        } else {
            zeilen << stueck;
            p += laenge;
        }
    }
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        QString& z = zeilen[i];
        const bool letzte = i + 1 == zeilen.size();
        qsizetype n = 0;
        while (n < z.size() && z[n] == u' ') ++n;
        if (einrueckung == Einrueckung::DreiAusserLetzter) n = letzte ? 0 : std::min<qsizetype>(n, 3);
        z.remove(0, n);
    }
    return zeilen;
}

EbookPlan ebook_plan(const QStringList& index) {
    EbookPlan plan;
    int seite = 0;
    int nummer = 0;
    for (const QString& wort : hauptkategorie_liste()) {
        EbookKategorie k;
        k.wort = wort;
        for (const QString& name : index) {
            if (name.contains(wort, Qt::CaseSensitive)) k.uebungen << name;
        }
        if (!k.uebungen.isEmpty()) {
            const int n = static_cast<int>(k.uebungen.size());
            k.deckblatt = seite + 1;
            k.letzteSeite = k.deckblatt + (n + kEbookProSeite - 1) / kEbookProSeite;
            k.ersteNummer = nummer + 1;
            seite = k.letzteSeite;
            nummer += n;
        }
        plan.kategorien.push_back(std::move(k));
    }
    plan.letzteSeite = seite;
    return plan;
}

QString uebungenpaket_arbeitsdatei() { return pfad(QStringLiteral("\\temp\\Uebungenpaket")); }

namespace {

// The body split at every LF, a CR right before it dropped, and joined again with CR-LF:
// a CR goes in before every LF that has none, and a line end follows a last part that has
// none (a body that ends with its line end gets no further, empty line). Parts that have
// their CR-LF already are copied as they stand, in one piece.
QByteArray zeilenendenCrLf(const QByteArray& koerper) {
    QByteArray aus;
    aus.reserve(koerper.size() + koerper.size() / 20 + 2);
    const char* const d = koerper.constData();
    const char* const ende = d + koerper.size();
    const char* kopiert = d;  // what stands before it is in aus already
    for (const char* lf = static_cast<const char*>(std::memchr(d, '\n', static_cast<std::size_t>(ende - d))); lf;
         lf = static_cast<const char*>(std::memchr(lf + 1, '\n', static_cast<std::size_t>(ende - lf - 1)))) {
        if (lf > d && lf[-1] == '\r') continue;
        aus.append(kopiert, lf - kopiert);
        aus.append('\r');
        kopiert = lf;
    }
    aus.append(kopiert, ende - kopiert);
    if (!koerper.isEmpty() && !koerper.endsWith('\n')) aus.append("\r\n");
    return aus;
}

}  // namespace

namespace {

// Which package names the catalogue takes: the new names in the order they first appear,
// the names passed over, and the number of blocks that bear a new name.
struct PaketAuswahl {
    QStringList neu;
    QStringList uebersprungen;
    int neueBloecke = 0;
};

// QString::toLower, with names of plain ASCII (nearly all) lowered here in one pass: the
// general lowering looks every character up in the Unicode tables.
QString klein(const QString& s) {
    QString k(s.size(), Qt::Uninitialized);
    QChar* z = k.data();
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c >= 0x80) return s.toLower();
        z[i] = QChar(c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c);
    }
    return k;
}

// `namen`: the package's names, one a block, in package order.
PaketAuswahl paket_auswaehlen(const std::vector<QString>& namen, const QStringList& index) {
    const QSet<QString> genau(index.begin(), index.end());
    QSet<QString> kleinGeschrieben;
    kleinGeschrieben.reserve(index.size() + static_cast<qsizetype>(namen.size()));
    for (const QString& n : index) kleinGeschrieben.insert(klein(n));
    QSet<QString> neuGenau;
    PaketAuswahl a;
    for (const QString& name : namen) {
        if (genau.contains(name)) continue;
        if (neuGenau.contains(name)) {
            ++a.neueBloecke;
            continue;
        }
        if (!servername_pruefen(name, Servername::Uebung).isEmpty() || kleinGeschrieben.contains(klein(name))) {
            if (!a.uebersprungen.contains(name)) a.uebersprungen << name;
            continue;
        }
        a.neu << name;
        ++a.neueBloecke;
        neuGenau.insert(name);
        kleinGeschrieben.insert(klein(name));
    }
    return a;
}

Uebungenpaket paket_lesen(const QByteArray& text) {
    RecordReader leser(text, uebungenpaket_arbeitsdatei());
    return uebungenpaketLesen(leser);
}

}  // namespace

int uebungenpaket_neue_bloecke(const QByteArray& koerper) {
    // Read as the merge reads it, with the same checks, but only the names are kept.
    RecordReader leser(zeilenendenCrLf(koerper), uebungenpaket_arbeitsdatei());
    std::vector<QString> namen;
    uebungenpaketDurchgehen(leser, [&](PaketUebung&& u) { namen.push_back(u.name.toText()); });
    return paket_auswaehlen(namen, namensliste_lesen(uebungsindex_pfad())).neueBloecke;
}

PaketEinfuegung uebungenpaket_einfuegen(const QByteArray& koerper, Arbeitsdatei arbeitsdatei,
                                        const std::function<void(int geschrieben, int gesamt)>& jeDatei) {
    const QByteArray text = zeilenendenCrLf(koerper);
    const Uebungenpaket paket = paket_lesen(text);
    const QString indexPfad = uebungsindex_pfad();
    QStringList index = namensliste_lesen(indexPfad);

    if (arbeitsdatei == Arbeitsdatei::Schreiben) {
        const QString datei = uebungenpaket_arbeitsdatei();
        ordner_anlegen(QFileInfo(datei).absolutePath());
        writeBytes(datei, text);
    }

    // The names in package order, and the last content of every name.
    std::vector<QString> namen;
    namen.reserve(paket.uebungen.size());
    QHash<QString, const Uebung*> inhalt;
    for (const PaketUebung& u : paket.uebungen) {
        namen.push_back(u.name.toText());
        inhalt.insert(namen.back(), &u.uebung);
    }
    PaketAuswahl auswahl = paket_auswaehlen(namen, index);
    PaketEinfuegung e;
    e.uebersprungen = std::move(auswahl.uebersprungen);
    const QStringList& neu = auswahl.neu;

    // The files in exactly their names (checked above), all synced together; when that
    // fails, one after the other, to stop at the first that cannot be written.
    const QString ordner = pfad(QStringLiteral("\\liga\\uebungen"));
    if (!neu.isEmpty()) ordner_anlegen(ordner);
    auto datei = [&](const QString& name) {
        return std::pair{ordner + u'/' + name, uebungDatei(*inhalt.value(name), KategorienZeilen::Eine)};
    };
    try {
        Sammelspeicherung alle;
        if (jeDatei)
            alle.jeDateiMelden([&](std::size_t n) { jeDatei(static_cast<int>(n), static_cast<int>(neu.size())); });
        for (const QString& name : neu) {
            const auto [pfadName, inhaltName] = datei(name);
            alle.hinzufuegen(pfadName, inhaltName);
        }
        alle.speichern();
        e.hinzugefuegt = neu;
    } catch (const PwkFehler&) {
        for (const QString& name : neu) {
            try {
                const auto [pfadName, inhaltName] = datei(name);
                writeRecords(pfadName, inhaltName);
            } catch (const FileError& f) {
                e.nichtGeschrieben = name;
                e.schreibursache = schreibursache_text(f);
                break;
            } catch (const PwkFehler&) {
                e.nichtGeschrieben = name;
                break;
            }
            e.hinzugefuegt << name;
            if (jeDatei) jeDatei(static_cast<int>(e.hinzugefuegt.size()), static_cast<int>(neu.size()));
        }
    }
    if (!e.hinzugefuegt.isEmpty()) namensliste_schreiben(indexPfad, index + e.hinzugefuegt);
    return e;
}

QString nicht_geschrieben_meldung(const PaketEinfuegung& e) {
    if (e.nichtGeschrieben.isEmpty()) return {};
    QString text = QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden.").arg(e.nichtGeschrieben);
    if (!e.schreibursache.isEmpty()) text += u' ' + e.schreibursache;
    return text;
}

}  // namespace pwk
