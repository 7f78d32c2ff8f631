#include "core/dateien/servernamen.h"

#include "core/dateien/liga_dateien.h"
#include "core/dateien/paths.h"

#include <QSet>
#include <QStringList>

namespace pwk {

namespace {

// The program's own files that a name from a server could otherwise replace: in the working
// folder, in \liga and in \temp (the work files of the dialogs, the views and the downloads'
// own staged files).
const QStringList& eigeneDateien() {
    static const QStringList namen = {
        // the working folder
        QStringLiteral("starter"), QStringLiteral("starter2"), QStringLiteral("timer"), QStringLiteral("Laufwerk"),
        QStringLiteral("pitchwerk.ini"), QStringLiteral("sperre"), QStringLiteral("resolutions"),
        QStringLiteral("hintergrund.jpg"), QStringLiteral("printjpg.jpg"), QStringLiteral("ferien.txt"),
        QStringLiteral("feiertage.txt"), QStringLiteral("uebungenpaket"), QStringLiteral("Taktikenpaket"),
        QStringLiteral("trainingseinheiten_paket.txt"), QStringLiteral("trainingsplan_paket.txt"),
        QStringLiteral("wichtige_telefonnumern"), QStringLiteral("pwk_programm_sicherungsdateien.txt"),
        QStringLiteral("pitchwerk"), QStringLiteral("pitchwerk.exe"), QStringLiteral("_pitchwerk.exe"),
        QStringLiteral("grundscan"), QStringLiteral("nachlader"),
        // \liga
        QStringLiteral("ligen"), QStringLiteral("menu"), QStringLiteral("menu_sta"), QStringLiteral("aufsteiger"),
        QStringLiteral("INTV"), QStringLiteral("trainingsdatei"), QStringLiteral("temp_monat"),
        QStringLiteral("temp_trainn"), QStringLiteral("Spielerkader_alle"), QStringLiteral("tempspielf"),
        QStringLiteral("noten"), QStringLiteral("alle_uebungen"), QStringLiteral("taktiken_alle"),
        QStringLiteral("alle_tes"), QStringLiteral("Tdateien"), QStringLiteral("trainingstage"),
        // \temp
        QStringLiteral("bundesland.txt"), QStringLiteral("kalenderjahr"), QStringLiteral("temp_kalendertag"),
        QStringLiteral("druck_aktuell"), QStringLiteral("pwk_news"), QStringLiteral("Spielplan_temp"),
        QStringLiteral("ube_temp"), QStringLiteral("ehemalige"), QStringLiteral("jetzt"), QStringLiteral("jetzt2"),
        QStringLiteral("kette"), QStringLiteral("spieleingeben"), QStringLiteral("takt"),
        QStringLiteral("torablauf"), QStringLiteral("totreffer"), QStringLiteral("verfug"),
        QStringLiteral("temp_tp_drucken.txt"), QStringLiteral("Training_pwk"), QStringLiteral("ligen_PWK"),
        QStringLiteral("Spielerkader_pwk"), QStringLiteral("spannen")};
    return namen;
}

// Families of the program's own files: selection files, numbers, the match-event dialog's
// work files, the games download's staged lists and games.
const QStringList& eigeneAnfaenge() {
    static const QStringList anfaenge = {QStringLiteral("WPK_"),          QStringLiteral("rueckennummern_"),
                                         QStringLiteral("passnummern_"),  QStringLiteral("Temp_Spieltag_"),
                                         QStringLiteral("allespiele_"),   QStringLiteral("SP106_")};
    return anfaenge;
}

// Names of teams, leagues, squads and game keys may hold "/" as clubs write them (every path
// made from them maps it, see dateiname()); exercise names are joined by hand and may not.
bool wieDateiname(const QString& name, Servername art) {
    const bool sicher = art == Servername::Uebung ? nameIstSicher(name) : nameFuerDatei(name);
    return sicher && !name.contains(u':') && !name.contains(u'"');
}

// The rule where the user types a name of this kind, beyond the file-name rule.
bool artRegelGehalten(const QString& name, Servername art) {
    switch (art) {
        case Servername::Kader:
            return !name.contains(u' ') && !name.startsWith(QLatin1String("spielerkader_details_"), Qt::CaseInsensitive) &&
                   !name.startsWith(QLatin1String("spielerkader_info_"), Qt::CaseInsensitive);
        case Servername::Auswahl:
        case Servername::Uebung:
        case Servername::Mannschaft:
        case Servername::Spielschluessel:
        case Servername::Liga:
            break;
    }
    return true;
}

}  // namespace

bool istEigeneDatei(const QString& name) {
    // Looked up by the name in lower case: a package may bring thousands of names.
    static const QSet<QString> klein = [] {
        QSet<QString> k;
        for (const QString& n : eigeneDateien()) k.insert(n.toLower());
        return k;
    }();
    if (klein.contains(name.toLower())) return true;
    for (const QString& a : eigeneAnfaenge())
        if (name.startsWith(a, Qt::CaseInsensitive)) return true;
    return false;
}

QString servername_pruefen(const QString& name, Servername art, const QString& herkunft) {
    if (art == Servername::Liga && wieDateiname(name, art)) {
        const QString liga = liganame_pruefen(name);
        if (!liga.isEmpty()) return liga;
    }
    if (wieDateiname(name, art) && !istEigeneDatei(name) && artRegelGehalten(name, art)) return QString();
    if (herkunft.isEmpty()) return kMeldungKeinDateiname;
    return QStringLiteral("Der Name „%1“ in der Datei „%2“ vom Server kann nicht als Dateiname verwendet werden.")
        .arg(name, herkunft);
}

}  // namespace pwk
