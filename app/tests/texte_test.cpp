// The shown texts of the program (messages, captions, titles, printed headings) are checked
// over the whole source, so a slip once mended cannot come back: each pattern below is a
// misspelling or a wrong form that stood in some shown text. Keywords and names stored in
// files keep their spelling and are not among the patterns.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Guards the wording of the program's shown texts by searching its source files line by line with
// a table of regular expressions. The first test collects the files through quellen(), compiles
// the whole table once and gathers every hit as a path, line number and suggested wording before
// it fails. The second test runs the same table over fixed sample lines, some that have to be hit
// and some that must stay clear of every pattern. Both tests read the one table, so a new or
// widened pattern has to satisfy the source tree and the samples together.
struct Fehlerbild {
    // Searched for anywhere in the line and case-sensitive, so a slip that also occurs with
    // another capital needs a class such as "[Ss]" or an alternative of its own.
    const char* muster;  // a regular expression over one line of source
    // Appears only in the failure message and is never put into a source line, so it may hold an
    // explanation as well as the bare word.
    const char* richtig;  // what the text says instead
};

// The patterns meet source text, not the text at run time, so escapes count twice. One backslash
// in a shown path stands as two in the source, and matching those two takes eight in the literal
// here. A quotation mark in a pattern ties it to a string literal, which keeps identifiers of the
// same spelling out.
const Fehlerbild kFehlerbilder[] = {
    {"Möglichweiser", "Möglicherweise"},
    {"[^_]Telefonnumern", "Telefonnummern (the file \"wichtige_telefonnumern\" keeps its name)"},
    {"schliesen", "schließen"},
    {"[Ss]chliessen\"", "Schließen / schließen"},
    {"Traingsplan", "Trainingsplan"},
    {"\"Ubungen", "Übungen"},
    {"aktualisiert wurden", "aktualisiert worden"},
    {"gefunden wurden", "gefunden worden"},
    {"aktueller Mannschaft", "aktuelle Mannschaft"},
    {"aus vorhanden Ligen", "aus vorhandenen Ligen"},
    {"\"[^\"]*\\.Spieltag", "\"31. Spieltag\": the number, a point, a blank"},
    {"\"\\s\\.\\s?Spieltag|print\\(QStringLiteral\\(\"\\. Spieltag", "\"31. Spieltag\": no blank before the point"},
    {"druckForm\\([^)]*\\) \\+ QStringLiteral\\(\"\\. Spieltag", "\"31. Spieltag\": no blanks around the number"},
    {"\"[^\"]*[zZ]uNull", "Zu null"},
    {"nicht-Verloren|Nicht Verloren", "Nicht verloren"},
    {"Februrar", "Februar"},
    {"angegegeben", "angegebenen"},
    {"Mannschaftname", "Mannschaftsname"},
    {"^(?!.*kVersionsname =).*\"PWK 20[0-9][0-9]\"", "kVersionsname, the one version name of the start screen and \"Info\""},
    {"Uebung (erstellen|löschen)|Uebungen (als Bild|packen|senden|an Datenbank|\\(Internet\\))", "Übung"},
    {"Uebungen wurden|Uebungen\\)|[0-9] Uebungen| Uebungen\"|Auswahl Uebungen|Kategorisierungen Uebungen", "Übungen"},
    {"erfassten Uebungen|neuen Uebungen|Ihre Uebungen|EBook - ", "Übungen, E-Book"},
    {"\\[Rueckennummern\\]|\"Rueckennummer\"", "Rückennummer"},
    {"\"[^\"]*\\b(Naechstes|Intensitaet|Spass-Faktor|Anstoss|Telefonummern|Pokalespiele|Spass:|Spass mit|Herzlich Willkommen|Auswaerts|Rueckrunde)", "Nächstes, Intensität, Spaß, Anstoß, Telefonnummern, Pokalspiele, herzlich willkommen, Auswärts, Rückrunde"},
    {"\"Strasse( / Adresse|:)\"", "Straße (the placeholder \"[Strasse]\" stored in squad files keeps its spelling)"},
    // A path in a message is named as it stands in the working folder (anzeigepfad), not by
    // the program's lower-case literal.
    {"\"[^\"]* /liga/", "anzeigepfad(): the path as it is found in the working folder (\"Liga/Uebungen/...\")"},
    {"WO ging", "Wo ging der Ball rein?"},
    {"(Gelbe|Rote)-Karte", "Gelbe Karte, Rote Karte"},
    {"Hauptbildspeichern", "Hauptbild speichern"},
    {"Ruecken-Passnummern", "Rücken- und Passnummern-Verwaltung"},
    {"\"[^\"]*speichern \\?", "speichern? (no blank before the question mark)"},
    {"Verschiebuung", "Verschiebung"},
    {"\"Towart\"", "Torwart"},
    {"\" Pitchwerk 20[0-9][0-9]\"", "the version year kVersionsjahr, the same as in kVersionsname"},
    {"\"Mar\"", "Mär (the month's German short form)"},
    {"Traingseinheit|Abschlusspiel|Name des Trainingsplan:|Trainingstage Eintragen", "Trainingseinheit, Abschlussspiel, Name des Trainingsplans:, Trainingstage eintragen"},
    {"\"Umfang\\.\"", "Umfang"},
    // A path in a message uses "/" as the program does everywhere else.
    {"\"[^\"]* [^\"]*\\\\\\\\[A-Za-z][^\"]*\"", "a path in a message with \"/\""},
};

// The source files of the program and its tools, tests, benchmarks and fuzz targets left out.
QStringList quellen() {
    // The macro has to expand to a plain string literal, since QStringLiteral takes nothing else.
    const QString wurzel = QStringLiteral(PWK_QUELLORDNER);
    QStringList dateien;
    QDirIterator it(wurzel, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        // The extra 1 drops the slash after the root: with the root "/src/pwk",
        // "/src/pwk/app/main.cpp" becomes "app/main.cpp". The root must therefore come without a
        // closing slash, or the first letter of each path would be lost and the prefixes below
        // would no longer match.
        const QString relativ = p.mid(wurzel.size() + 1);
        // "build" has no slash, so folders such as "build-debug" are left out too. Leaving out
        // "/tests/" also keeps this very file from being searched, whose table and samples are
        // full of the slips.
        if (relativ.startsWith(u"build") || relativ.startsWith(u"bench/") || relativ.startsWith(u"fuzz/") ||
            relativ.contains(u"/tests/") || relativ.startsWith(u"."))
            continue;
        dateien << p;
    }
    return dateien;
}

TEST(GezeigteTexte, KeinBekannterSchreibfehler) {
    const QStringList dateien = quellen();
    // With a wrong root folder the list would be empty and the search would pass without reading a
    // line; the lower bound turns that into a failure.
    ASSERT_GT(dateien.size(), 100);
    std::vector<QRegularExpression> muster;
    // The compiled patterns keep the table's order, because the index m below serves both lists.
    for (const Fehlerbild& f : kFehlerbilder) {
        muster.emplace_back(QString::fromUtf8(f.muster));
        // An invalid expression matches nothing, so its slip would go unnoticed for good.
        ASSERT_TRUE(muster.back().isValid()) << f.muster;
    }
    QStringList funde;
    for (const QString& p : dateien) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << p.toStdString();
        // Each line is matched alone, so a wording spread over two source lines is not found.
        const QStringList zeilen = QString::fromUtf8(f.readAll()).split(u'\n');
        for (qsizetype z = 0; z < zeilen.size(); ++z) {
            const QString& zeile = zeilen[z];
            // Only lines that begin with the comment sign are passed over; a comment behind code
            // is searched along with it.
            if (zeile.trimmed().startsWith(u"//")) continue;  // comments name keywords and old forms
            for (std::size_t m = 0; m < muster.size(); ++m) {
                if (zeile.contains(muster[m])) {
                    // The source line and the wording go into one arg call, which fills both
                    // places at once. Given singly, a "%1" within the source line would be taken
                    // for a place to fill.
                    funde << QStringLiteral("%1:%2: %3 -> %4")
                                 .arg(p.mid(QStringLiteral(PWK_QUELLORDNER).size() + 1))
                                 .arg(z + 1)
                                 .arg(zeile.trimmed(), QString::fromUtf8(kFehlerbilder[m].richtig));
                }
            }
        }
    }
    // Reporting after the loops shows all hits of a run together.
    EXPECT_TRUE(funde.isEmpty()) << funde.join(u'\n').toStdString();
}

// The scan finds what it is meant to find: each pattern matches its slip as it stood.
TEST(GezeigteTexte, MusterTreffenDieAltenFormen) {
    // A new pattern is tried here only once a line with its slip is added.
    const char* alt[] = {
        "msgbox(QStringLiteral(\"Es ist ein Fehler aufgetreten. Möglichweiser keine Internet-Verbindung?\"));",
        "QStringLiteral(\"Wollen Sie wirklich den Spielerkader (mit Adressen, Telefonnumern, ...) drucken?\")",
        "neuer_knopf(knopfRahmen, \"schliessenKnopf\", QStringLiteral(\"Formular schliesen\"));",
        "knopf(this, \"schliessenKnopf\", QStringLiteral(\"Schliessen\"));",
        "planNameFeld->setText(QStringLiteral(\"[Name des Traingsplans]\"));",
        "QStringLiteral(\"Ubungen:\")",
        "\"aktualisiert wurden...\"",
        "QStringLiteral(\"Es sind keine Spielerdaten im Datenbestand gefunden wurden.\")",
        "QStringLiteral(\"aktueller Mannschaft\")",
        "QStringLiteral(\"Mannschaften aus vorhanden Ligen importieren\")",
        "druckForm(tag) + QStringLiteral(\".Spieltag\")",
        "b.print(QStringLiteral(\". Spieltag\"));",
        "return QStringLiteral(\"zuNull\");",
        "QStringLiteral(\"Februrar\")",
        "QStringLiteral(\"PWK 2012\")",
        "setWindowTitle(QStringLiteral(\"Uebung erstellen\"));",
        "setWindowTitle(QStringLiteral(\"Naechstes Spiel drucken\"));",
        "new Label(treffenRahmen, QStringLiteral(\"anstossBeschriftung\"), QStringLiteral(\"Anstoss:\"));",
        "pruefstufe = QStringLiteral(\"Pokalespiele\");",
        "QStringLiteral(\"Wichtige Systemdateien erstellt [Rueckennummern].\")",
        "msgbox(QStringLiteral(\"Taktiken wurden in die Datei: \\\\Taktiken\\\\Taktikenpaket gepackt...\"));",
        "msgbox(QStringLiteral(\"Übungen wurden in die Datei: /liga/uebungen/uebungenpaket gepackt...\"));",
        "new Label(r, QStringLiteral(\"vorschauBeschriftung\"), QStringLiteral(\"Traingseinheit\"));",
        "beschriftung(r, \"abschlussspielBeschriftung\", QStringLiteral(\"Abschlusspiel\"), true);",
        "l->setText(QStringLiteral(\"Name des Trainingsplan:\"));",
        "neuer_knopf(r, \"k\", QStringLiteral(\"Trainingstage Eintragen\"));",
        "const char* namen[] = {\"Intens.\", \"Umfang.\", \"Spass\"};",
    };
    for (const char* zeile : alt) {
        bool getroffen = false;
        // A hit by any pattern is enough for a sample.
        for (const Fehlerbild& f : kFehlerbilder)
            getroffen = getroffen || QString::fromUtf8(zeile).contains(QRegularExpression(QString::fromUtf8(f.muster)));
        EXPECT_TRUE(getroffen) << zeile;
    }
    // Names stored in files keep their spelling and are no slips.
    for (const char* zeile : {"a.datei(QStringLiteral(\"\\\\wichtige_telefonnumern\"), null);",
                              "QStringLiteral(\"31. Spieltag\")", "QStringLiteral(\"Spieltag_eins\")",
                              "X(Matchplan, \"AufstellungNaechstesSpiel\", Menue)"}) {
        // Here every pattern has to miss. "AufstellungNaechstesSpiel" stays clear because its
        // pattern wants a word boundary before "Naechstes", and there the letter "g" stands before
        // it.
        for (const Fehlerbild& f : kFehlerbilder)
            EXPECT_FALSE(QString::fromUtf8(zeile).contains(QRegularExpression(QString::fromUtf8(f.muster))))
                << zeile << " / " << f.muster;
    }
}

}  // namespace
