#include "exchange/download_window.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "platform/akzentraum.h"
#include "platform/fehlergrenze.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"  // kTwipsProPixel
#include "platform/transfer.h"

#include <QDir>

#include <algorithm>
#include <stdexcept>

namespace pwk {

Austauschfenster::Austauschfenster(const QString& name, QString listenDatei, QString tempDatei,
                                   const QString& namenText, const QString& eintraegeText)
    : Form(name), listenDatei_(std::move(listenDatei)), tempDatei_(std::move(tempDatei)) {
    const auto rahmen = [this](const QString& n, const QString& titel) {
        auto* f = new Frame(titel, this);
        f->setObjectName(n);
        return f;
    };
    vorhandeneDatenRahmen =
        rahmen(QStringLiteral("vorhandeneDatenRahmen"), QStringLiteral("Welche Daten sind vorhanden?"));
    internetadresseBeschriftung = new Label(vorhandeneDatenRahmen, QStringLiteral("internetadresseBeschriftung"),
                                            QStringLiteral("Internetadresse:"));
    internetadresseFeld = new TextBox(vorhandeneDatenRahmen, QStringLiteral("internetadresseFeld"));
    namenBeschriftung = new Label(vorhandeneDatenRahmen, QStringLiteral("namenBeschriftung"), namenText);
    namenAuswahl = new ComboBox(vorhandeneDatenRahmen, QStringLiteral("namenAuswahl"));
    anfrageKnopf = knopf(vorhandeneDatenRahmen, QStringLiteral("anfrageKnopf"), QStringLiteral("Anfrage"));
    downloadRahmen = rahmen(QStringLiteral("downloadRahmen"), QStringLiteral("Download"));
    fortschrittBeschriftung =
        new Label(downloadRahmen, QStringLiteral("fortschrittBeschriftung"), QStringLiteral("Fortschritt:"));
    fortschrittsBalken = new ProgressBar(downloadRahmen, QStringLiteral("fortschrittsBalken"));
    downloadKnopf = knopf(downloadRahmen, QStringLiteral("downloadKnopf"), QStringLiteral("Download"));
    eintraegeBeschriftung = new Label(downloadRahmen, QStringLiteral("eintraegeBeschriftung"), eintraegeText);
    eintraegeListe = new ListBox(downloadRahmen, QStringLiteral("eintraegeListe"));
    systemInfoRahmen = rahmen(QStringLiteral("systemInfoRahmen"), QStringLiteral("System-Info"));
    schliessenKnopf = knopf(systemInfoRahmen, QStringLiteral("schliessenKnopf"), QStringLiteral("Schließen"));
    // While a transfer runs the message loop turns, so the buttons can be clicked: no second
    // transfer starts in this or another download window, "Download" reads "Abbrechen" and
    // ends the transfer, leaving the window open, and "Schließen" ends it too.
    verbinden(anfrageKnopf, &QPushButton::clicked, this, [this] {
        if (!zweiterTransfer()) anfrageStellen();
    });
    verbinden(downloadKnopf, &QPushButton::clicked, this, [this] {
        if (transfer_.laeuft && laufend_ == this) {
            transfer_.abbrechen = true;
            return;
        }
        if (!zweiterTransfer()) herunterladenUndSpeichern();
    });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] {
        if (transfer_.laeuft) transfer_.abbrechen = true;
        schliessen();
    });
}

ServerdateiFehler ServerdateiFehler::beschaedigt(const QString& unten) {
    return ServerdateiFehler(QStringLiteral("Die Datei „%1“ vom Server ist beschädigt.").arg(unten));
}

Austauschfenster* Austauschfenster::laufend_ = nullptr;

bool Austauschfenster::zweiterTransfer() const {
    if (!laufend_) return false;
    if (laufend_ != this)
        msgbox(QStringLiteral("Es läuft bereits ein Download im Fenster „%1“. Bitte warten Sie, bis er beendet ist.")
                   .arg(laufend_->windowTitle()),
               Knoepfe::Ok, QStringLiteral("Info"));
    return true;
}

bool Austauschfenster::QueryUnload() { return transfer_.schliessen(*this); }

QString Austauschfenster::schreibweiseFehler(const QString& name, const QStringList& namen) {
    for (const QString& n : namen)
        if (n != name && n.compare(name, Qt::CaseInsensitive) == 0)
            return QStringLiteral("Der Name „%1“ ist schon als „%2“ vergeben.").arg(name, n);
    return QString();
}

void Austauschfenster::grundlageSetzen(int breite, int hoehe, int dx, int dy) {
    setzeLageTwips(this, (bildschirmBreiteTwips() - breite) / 2, (bildschirmHoeheTwips() - hoehe) / 2, breite, hoehe);
    setzeLageTwips(vorhandeneDatenRahmen, dx, 120 + dy, 6375, 1815);
    beschriftung_ueber_setzen(internetadresseBeschriftung, 240, 360, 1455, 375, 600);
    setzeLageTwips(internetadresseFeld, 240, 600, 5895, 285);
    setzeLageTwips(anfrageKnopf, 4560, 1320, 1575, 375);
    setzeLageTwips(downloadRahmen, dx, 2040 + dy, 4095, 2175);
    setzeLageTwips(fortschrittBeschriftung, 120, 360, 2175, 255);
    setzeLageTwips(fortschrittsBalken, 120, 600, 3855, 375);
    setzeLageTwips(downloadKnopf, 120, 1320, 1815, 615);
    setzeLageTwips(eintraegeBeschriftung, 2040, 1080, 1335, 255);
    setzeLageTwips(eintraegeListe, 2040, 1320, 1815, 645);
    setzeLageTwips(systemInfoRahmen, 4200 + dx, 2040 + dy, 2175, 2175);
    setzeLageTwips(schliessenKnopf, 120, 1680, 1935, 375);
}

void Austauschfenster::adresseLaden() {
    const std::optional<Item> adresse = dateien::wert_wenn_lesbar(kIntvDatei);
    internetadresseFeld->setText(adresse ? adresse->toText() : QString());
}

void Austauschfenster::adresseSpeichern() {
    const std::optional<Item> gespeichert = dateien::wert_wenn_lesbar(kIntvDatei);
    if (!gespeichert || gespeichert->toText() != internetadresseFeld->text())
        writeRecords(pfad(kIntvDatei), RecordWriter().text(internetadresseFeld->text()));
}

void Austauschfenster::anfrage() {
    adresseSpeichern();
    QStringList namen;
    if (!herunterladen([&] {
            RecordReader r = holen(listenDatei_, tempDatei_);
            koerper(listenDatei_, [&] {
                const int n = anzahl(r);
                for (int i = 0; i < n; ++i) namen << r.next().toText();
            });
        }))
        return;
    zwischendateienSchreiben();
    for (int i = namenAuswahl->listCount() - 1; i >= 0; --i) namenAuswahl->removeItem(i);
    for (const QString& n : namen) namenAuswahl->addItem(n);
    namenAuswahl->setText(namen.isEmpty() ? QString() : namen.front());
}

QByteArray Austauschfenster::holenBytes(const QString& unten, const QString& temp, TransferArt art) {
    QStringList teile = unten.split(u'/');
    for (QString& t : teile) t = adresseName(t);
    const QString adresse = basis_ + QStringLiteral("/internetaktualisierungen/") + teile.join(u'/');
    if (!adresseErlaubt(adresse)) throw AustauschFehler();
    TransferRueckmeldung rueck;
    rueck.warten = [] { ereignisseVerarbeiten(); };
    rueck.abbrechen = [this] { return transfer_.abbrechen; };
    const GanzesErgebnis e = ganzHolen(adresse, rueck, Schemata::Alle, art);
    if (transfer_.abbrechen || e.fehler == TransferFehler::Abgebrochen) throw TransferAbgebrochen();
    if (e.fehler == TransferFehler::ZuGross)
        throw ServerdateiFehler(
            QStringLiteral("Die Datei „%1“ vom Server ist größer als erlaubt (höchstens %2). Es wurde nichts übernommen.")
                .arg(unten, transferGrenzeText(art)));
    if (e.fehler == TransferFehler::Frist)
        throw ServerdateiFehler(
            QStringLiteral("Der Download der Datei „%1“ hat länger als %2 gedauert und wurde beendet. Es wurde nichts "
                           "übernommen.")
                .arg(unten, transferFristText(art)));
    if (!e.ok()) throw AustauschFehler();
    // The staged copy's name is checked now, before anything is fetched further.
    (void)pfad(QStringLiteral("\\temp\\"), temp);
    zwischen_.emplace_back(temp, e.inhalt);
    return e.inhalt;
}

RecordReader Austauschfenster::holen(const QString& unten, const QString& temp) {
    return RecordReader(holenBytes(unten, temp), pfad(QStringLiteral("\\temp\\"), temp));
}

void Austauschfenster::koerper(const QString& unten, const std::function<void()>& lesen) {
    try {
        lesen();
    } catch (const FileError&) {
        throw ServerdateiFehler::beschaedigt(unten);
    } catch (const AustauschFehler&) {
        throw ServerdateiFehler::beschaedigt(unten);
    } catch (const std::invalid_argument&) {
        throw ServerdateiFehler::beschaedigt(unten);
    }
}

QString Austauschfenster::servername(const QString& name, Servername art, const QString& unten) {
    const QString fehler = servername_pruefen(name, art, unten);
    if (!fehler.isEmpty()) throw ServerdateiFehler(fehler);
    return name;
}

void Austauschfenster::zwischendateien(Sammelspeicherung& s) const {
    if (zwischen_.empty()) return;
    ordner_anlegen(pfad(QStringLiteral("\\temp")));
    // A body fetched twice (the same address) is staged once, as it came last.
    for (std::size_t i = 0; i < zwischen_.size(); ++i) {
        bool spaeter = false;
        for (std::size_t k = i + 1; k < zwischen_.size() && !spaeter; ++k)
            spaeter = zwischen_[k].first.compare(zwischen_[i].first, Qt::CaseInsensitive) == 0;
        if (!spaeter) s.hinzufuegen(pfad(QStringLiteral("\\temp\\"), zwischen_[i].first), zwischen_[i].second);
    }
}

void Austauschfenster::zwischendateienSchreiben() const {
    Sammelspeicherung s;
    zwischendateien(s);
    s.speichern();
}

void Austauschfenster::weglassen(std::initializer_list<QWidget*> controls) {
    for (QWidget* c : controls) {
        c->setVisible(false);
        c->setEnabled(false);
    }
}

bool Austauschfenster::herunterladen(const std::function<void()>& schritte) {
    transfer_.laeuft = true;
    laufend_ = this;
    transfer_.abbrechen = false;
    const QString knopf = downloadKnopf->text();
    downloadKnopf->setText(QStringLiteral("Abbrechen"));
    basis_ = internetadresseFeld->text();
    zwischen_.clear();
    QString meldung = kMeldungKeineVerbindung;
    bool ok = false;
    try {
        schritte();
        ok = !transfer_.abbrechen;
        meldung.clear();
    } catch (const TransferAbgebrochen&) {
        meldung.clear();
    } catch (const ServerdateiFehler& f) {
        meldung = f.meldung();
    } catch (const PwkFehler&) {
    } catch (const std::invalid_argument&) {
    }
    transfer_.laeuft = false;
    laufend_ = nullptr;
    downloadKnopf->setText(knopf);
    if (!ok) zwischen_.clear();
    // Closed with the close box while the transfer ran: nothing further is shown.
    if (transfer_.nachDemTransfer(*this)) return false;
    if (!meldung.isEmpty()) msgbox(meldung, Knoepfe::Ok, QStringLiteral("Info"));
    return ok;
}

std::optional<QString> Austauschfenster::dateiname(const QString& name, Servername art) {
    const QString fehler = servername_pruefen(name, art);
    if (fehler.isEmpty()) return name;
    msgbox(fehler, Knoepfe::Ok, QStringLiteral("Info"));
    return std::nullopt;
}

int Austauschfenster::anzahl(RecordReader& r, int von, int hoechstens) {
    const Item i = r.next();
    const int n = i.toInt();
    if (n < von || n > hoechstens || static_cast<double>(n) != i.toNumber()) throw AustauschFehler();
    return n;
}

}  // namespace pwk
