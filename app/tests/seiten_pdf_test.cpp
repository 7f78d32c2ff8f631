// Every printout of the realistic season, printed through the real print path into PDF
// files as the program writes them when no printer is set up: each entry of Datei >
// "Print-Outs" (its dialogs answered as a coach answers them to print), Datei > "Drucken"
// after every view that has a page, and every page by its print keyword. Each printout's
// PDF is kept as <build>/seiten-pdf/<variant>/NNN_<name>.pdf, to be rendered and looked at
// (scripts/seiten_ansehen); the test checks what it can of each: a print that fails or
// writes nothing, a PDF without pages, and a page whose text lacks its title. The printouts
// of Datei > "Print-Outs" and behind a print button, whose pages the layout check does not
// reach by a print keyword, are held to its rules too: every picture as it is drawn onto paper, and each
// page's width as printed, counted as "Druck <name>" under the same ratchet; their findings
// go to <build>/layout-befunde/Druck_<variant>.txt.
#include "app/tests/ansichten_gang.h"
#include "app/tests/layout_regeln.h"
#include "app/tests/programm_testhilfe.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/saison/mannschaftsstatistik.h"
#include "mainwindow/print_menu.h"
#include "mainwindow/print_preview.h"
#include "platform/controls.h"
#include "platform/printer.h"
#include "platform/tests/pdf_lesen.h"
#include "contacts/phone_chain.h"
#include "match/matchplan_window.h"
#include "match/team_statistics_window.h"
#include "printouts/matchday_table_print.h"
#include "printouts/schedule_print.h"
#include "printouts/season_results_print.h"
#include "printouts/season_tables_print.h"
#include "training/plan_system.h"
#include "training/unit_manager.h"
#include "training/weekly_plan_editor.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace pwk {
namespace {

QString varianteName(const test::SaisonVariante& v) {
    return QStringLiteral("Saison_%1Teams_%2Spieler%3").arg(v.teams).arg(v.spieler).arg(v.langeNamen ? "_LangeNamen" : "");
}

// The text of a PDF without its layout: words one blank apart, so a title found does not
// depend on how pdftotext spaces a line.
QString ohneLayout(const QString& text) {
    static const QRegularExpression raum(QStringLiteral("\\s+"));
    // Ligatures as pdftotext writes them ("ﬁelen") are read as their letters.
    return QString(text)
        .replace(QChar(0xFB01), QStringLiteral("fi"))
        .replace(QChar(0xFB02), QStringLiteral("fl"))
        .replace(raum, QStringLiteral(" "));
}

// The texts that tell a printout's page on paper, by the printout's name (its title, and
// where the page shows what the coach chose, that too). Datei > "Drucken" after a view
// prints its keyword's page ("Seite <keyword>"), unless the view is named here: the table
// kinds share one keyword and each prints its own title.
std::map<QString, QStringList> seitentitel(const test::SaisonVariante& v) {
    const QString liga = test::kSaisonLiga;
    const QString team = test::saison_mannschaft(v);
    const std::map<QString, QStringList> t = {
        {"Datei > Print-Outs > Spielerkader (Einsätze, Tore, ...)", {"Spielerkader", "Spielstatistik", "Trainingsbeteiligung"}},
        {"Datei > Print-Outs > Spielerkader (Freundschaftsspiele und Pokalspiele)", {"Spielstatistik - Pokal"}},
        {"Datei > Print-Outs > Spielerkader (Adresse, Telefon, ...)", {"Spielerkader - Adressen"}},
        {"Datei > Print-Outs > Saisontabellen", {"Tabellenübersicht für " + liga, "Wann wurden die Punkte geholt?"}},
        {"Datei > Print-Outs > Saisonergebnisse", {"Spieltage für " + liga, "für die Mannschaft " + team}},
        {"Datei > Print-Outs > Tabelle/Spieltag", {"Spieltag", "Treffpunkt 13 Uhr am Sportheim"}},
        {"Datei > Print-Outs > Spielplan (mit Uhrzeit)", {"Spielplan: " + team}},
        {"Datei > Print-Outs > Tabelle Trainingsweltmeister", {"Trainingsspiele", "alle erfassten Trainingsspiele"}},
        {"Datei > Print-Outs > Kalender > aktueller Monat (letzte Ansicht)", {"April 2024"}},
        {"Datei > Print-Outs > Kalender > die nächsten 6 Monate (1 Seite)", {"April 2024", "September 2024"}},
        {"Datei > Print-Outs > Spielernoten", {"Aktuelle Noten"}},
        {"Datei > Print-Outs > Jahreskalender (aktueller Spieler)", {"Kurzinfo - Spieler", "Lukas Müller"}},
        {"Tabelle > Drucken", {"Tabelle (Gesamt)", liga}},
        {"Liga > Tabelle > Gesamt > Drucken", {"Tabelle (Gesamt)", liga}},
        {"Liga > Tabelle > Heim > Drucken", {"Tabelle (Heim)", liga}},
        {"Liga > Tabelle > Auswärts > Drucken", {"Tabelle (Auswärts)", liga}},
        {"Liga > Tabelle > Hinrunde > Drucken", {"Tabelle (Hinrunde)", liga}},
        {"Liga > Tabelle > Rückrunde > Drucken", {"Tabelle (Rückrunde)", liga}},
        {"Seite Ergebnisverteilung", {"Ligastatistik: Ergebnisverteilung"}},
        {"Seite Kreuztabelle", {"Ligastatistik: Kreuztabelle"}},
        {"Seite serien", {"Ligastatistik: Serien"}},
        {"Liga > Ewige Statistiken > Die meisten... > Drucken", {"Ligastatistik (alle Ligen): Die meisten ..."}},
        // The keyword's page lists the games of the record view shown last, of one league or all.
        {"Seite meisten", {"Die meisten ..."}},
        {"Seite top6", {liga, "Tendenz"}},
        {"Seite Saisontabellen", {"Tabellenübersicht für " + liga}},
        {"Seite ewig", {team, "Spiele (S U V)"}},
        {"Seite Trainingsleistungen", {"Leistungen", "Note (TEs)"}},
        {"Seite Diagramm", {"Trainingsstatistiken"}},
        {"Seite Mannschaftsstatistik", {"Statistik: "}},
        {"Seite wanntore", {"Wann fielen die Tore?"}},
        {"Seite wiefielen", {"Wie fielen"}},
        {"Seite wasvorlagen", {"Vorlagenstatistik", "Art der Vorlage"}},
        {"Seite spiele", {"Ligaspiel"}},
        {"Seite Saisonspiegel", {"Saisonspiegel"}},
        {"Seite Notenaktuell", {"Aktuelle Noten"}},
        {"Seite Torjager", {"Torjäger"}},
        {"Seite Jahreskalender", {"Kurzinfo - Spieler", "Lukas Müller"}},
        {"Seite ligauber", {"Kurzinfo - Mannschaften", team}},
        {"Seite ligauber2", {"Spielplan", team, "aktuelle Liga: " + liga}},
        {"Seite tabellegesamt", {"Tabelle (", liga}},
        {"Seite trainingsweltmeister", {"Trainingsweltmeister"}},
        {"Seite training", {"Überblick über die letzten 10 Trainingseinheiten"}},
    };
    return t;
}

class SeitenPdf : public test::SaisonProgrammTest, public ::testing::WithParamInterface<test::SaisonVariante> {
protected:
    SeitenPdf() : SaisonProgrammTest(GetParam()) {}

    void SetUp() override {
        SaisonProgrammTest::SetUp();
        if (HasFatalFailure()) return;
        ablage_ = QStringLiteral(PWK_BAUORDNER "/seiten-pdf/%1").arg(varianteName(GetParam()));
        QDir(ablage_).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(ablage_));
        hauptfenster().Show();
        hauptfenster_starten();
    }

    // Runs one printout and keeps what it printed: every PDF it wrote, as NNN_<name>.pdf
    // (a second job of the same printout as NNN_<name>_2.pdf). Fails for a printout that
    // says it failed, that prints nothing, or whose PDF has no page or lacks its title.
    // A printout that finds it has nothing to print here (a view without a page) returns
    // false and is passed over.
    // The texts to find on the page are the page title's of seitentitel(), unless given.
    // With regeln, what the printout draws onto paper is held to the layout rules.
    void drucken(const QString& name, const std::function<bool()>& ausdruck, QStringList titel = {},
                 bool regeln = false) {
        SCOPED_TRACE(name.toStdString());
        if (regeln) papierRegelnPruefen(name, ausdruck, std::move(titel));
        else drucken_(name, ausdruck, std::move(titel));
    }

    // The layout rules over every picture the printout draws onto a page (the picture taken
    // as it is, not as a whole page), and over each page as a whole: nothing of it left of
    // or above the paper, and its width as printed.
    void papierRegelnPruefen(const QString& name, const std::function<bool()>& ausdruck, QStringList titel) {
        const QString ansicht = QStringLiteral("Druck ") + name;
        std::map<std::pair<int, int>, QRectF> seiten;  // per job and page: what is drawn, twips
        std::vector<int> auftraege;
        const auto seitenName = [&](int auftrag, int seite) {
            const auto platz = std::find(auftraege.begin(), auftraege.end(), auftrag);
            const int nr = platz == auftraege.end() ? static_cast<int>(auftraege.size()) : static_cast<int>(platz - auftraege.begin());
            if (platz == auftraege.end()) auftraege.push_back(auftrag);
            return nr == 0 ? QStringLiteral("%1 [Seite %2]").arg(ansicht).arg(seite + 1)
                           : QStringLiteral("%1 [Auftrag %2, Seite %3]").arg(ansicht).arg(nr + 1).arg(seite + 1);
        };
        std::vector<test::Befund> befunde;
        std::map<std::pair<int, int>, QString> namen;
        DruckAuftrag::setBildbeobachter([&](const PictureBox& bild, const QRectF& ziel, int auftrag, int seite) {
            const auto schluessel = std::pair{auftrag, seite};
            if (!namen.count(schluessel)) namen[schluessel] = seitenName(auftrag, seite);
            test::bildPruefen(namen[schluessel], bild, false, befunde, true);
            // Labels, text boxes and pictures placed inside the picture print with it, so
            // they count to what the page covers.
            auto spanne = test::inhaltsSpanne(bild);
            for (const Zeichnung::Kind& kind : bild.zeichnung().kinder) {
                const QRectF r(kind.rahmen);
                spanne = spanne ? spanne->united(r) : r;
            }
            const QSize innen = bild.innenPixel();
            if (!spanne || innen.isEmpty()) return;
            const double sx = ziel.width() / innen.width(), sy = ziel.height() / innen.height();
            const QRectF aufPapier(ziel.x() + spanne->left() * sx, ziel.y() + spanne->top() * sy,
                                   spanne->width() * sx, spanne->height() * sy);
            QRectF& s = seiten[schluessel];
            s = s.isNull() ? aufPapier : s.united(aufPapier);
        });
        drucken_(name, ausdruck, std::move(titel));
        DruckAuftrag::setBildbeobachter({});
        for (const auto& [schluessel, s] : seiten) {
            const QString& seite = namen[schluessel];
            if (s.left() < -kTwipsProPixel || s.top() < -kTwipsProPixel)
                befunde.push_back({seite, QStringLiteral("<Seite>"),
                                   QStringLiteral("reicht links oder oben aus dem Papier: %1, %2 twips").arg(s.left()).arg(s.top()),
                                   'c'});
            if (auto b = test::seitenbreitePruefen(seite, s.left(), s.right(), s.bottom())) befunde.push_back(std::move(*b));
        }
        auto& n = gezaehlt_[ansicht];
        for (test::Befund& b : befunde) {
            ++n[b.regel];
            befunde_.push_back(std::move(b));
        }
    }

    void drucken_(const QString& name, const std::function<bool()>& ausdruck, QStringList titel) {
        QDir ausgabe(DruckAuftrag::ausgabeOrdner());
        for (const QString& alt : ausgabe.entryList({QStringLiteral("*.pdf")}, QDir::Files)) ausgabe.remove(alt);
        meldungen_->gezeigt.clear();
        schluessel_.clear();
        const bool gedruckt = ausdruck();
        test::fenster_aufraeumen();
        if (!gedruckt) return;
        if (titel.isEmpty()) {
            const auto titelListe = seitentitel(GetParam());
            auto bekannt = titelListe.find(name);
            if (bekannt == titelListe.end() && !schluessel_.isEmpty())
                bekannt = titelListe.find(QStringLiteral("Seite ") + schluessel_);
            EXPECT_NE(bekannt, titelListe.end()) << "no title known for " << name.toStdString();
            if (bekannt != titelListe.end()) titel = bekannt->second;
        }

        for (const Meldung& m : meldungen_->gezeigt) {
            const bool fehlschlag = m.text.startsWith(meldung_druck_fehlgeschlagen({})) ||
                                    m.text.contains(QStringLiteral("nichts gedruckt")) ||
                                    m.text == meldung_keine_druckseite() || m.text == meldung_ohne_druckseite() ||
                                    m.text == QStringLiteral("Sie haben keine Auswahl getätigt.");
            EXPECT_FALSE(fehlschlag) << name.toStdString() << ": " << m.text.toStdString();
        }
        const QStringList neu = ausgabe.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
        EXPECT_FALSE(neu.isEmpty()) << name.toStdString() << " printed nothing";
        static const QRegularExpression zeichen(QStringLiteral("[^A-Za-z0-9]+"));
        const QString stamm = QStringLiteral("%1/%2_%3")
                                  .arg(ablage_)
                                  .arg(++nummer_, 3, 10, QChar(u'0'))
                                  .arg(QString(name).replace(zeichen, QStringLiteral("_")));
        QString text;
        for (int i = 0; i < neu.size(); ++i) {
            const QString ziel = i == 0 ? stamm + QStringLiteral(".pdf") : QStringLiteral("%1_%2.pdf").arg(stamm).arg(i + 1);
            QFile::remove(ziel);
            ASSERT_TRUE(QFile::rename(ausgabe.filePath(neu[i]), ziel)) << ziel.toStdString();
            EXPECT_GE(test::pdfSeiten(ziel), 1) << ziel.toStdString();
            text += ohneLayout(test::pdfTextLesen(ziel));
        }
        for (const QString& t : titel)
            EXPECT_TRUE(text.contains(t)) << name.toStdString() << ": no \"" << t.toStdString() << "\" in "
                                          << text.left(600).toStdString();
    }

    // Writes the findings of the printouts held to the layout rules, per printout and rule
    // first, and checks them against the ratchet.
    void papierBefundeMelden() {
        QDir().mkpath(QStringLiteral(PWK_BAUORDNER "/layout-befunde"));
        test::befundeMelden(QStringLiteral(PWK_BAUORDNER "/layout-befunde/Druck_%1.txt").arg(varianteName(GetParam())),
                            gezaehlt_, befunde_);
    }

    QString ablage_;
    int nummer_ = 0;
    test::BefundZahlen gezaehlt_;
    std::vector<test::Befund> befunde_;
    QString schluessel_;  // the keyword the view printed after wrote
};

TEST_P(SeitenPdf, JederAusdruckWirdEinPdfMitSeinemTitel) {
    HauptFenster& f = hauptfenster();
    const auto menueName = [&](Hauptereignis e) { return test::menuePfad(f.menue(e)); };

    // Datei > "Print-Outs": each entry, its question answered "Ja", its dialog's print
    // button pressed for the current league and match day.
    const struct {
        Hauptereignis ereignis;
        std::function<void()> dialog;  // what the coach does in the window the entry opens
    } ausgaben[] = {
        {Hauptereignis::KaderDrucken, {}},
        {Hauptereignis::KaderPokalFreundschaftDrucken, {}},
        {Hauptereignis::KaderAdressenDrucken, {}},
        {Hauptereignis::SaisontabellenDrucken,
         [] {
             auto& d = Forms::of<SaisontabellenLigenDialog>();
             d.ligenListe->setText(dateien::aktuelle_liga_lesen());
             d.ligaDrucken();
         }},
        {Hauptereignis::SaisonergebnisseDrucken,
         [] {
             auto& d = Forms::of<SaisonergebnisseLigenDialog>();
             d.ligenListe->setText(dateien::aktuelle_liga_lesen());
             d.ligaDrucken();
         }},
        {Hauptereignis::TabelleSpieltagDrucken,
         [] {
             auto& d = Forms::of<TabelleSpieltagDruckFenster>();
             d.bemerkungFeld->setText(QStringLiteral("Treffpunkt 13 Uhr am Sportheim"));
             d.seiteDrucken();
         }},
        {Hauptereignis::SpielplanMitUhrzeitDrucken,
         [] {
             Forms::of<SpielplanDruckFenster>().druckenKnopf->click();
             Forms::of<SpielplanDatenFenster>().druckenKnopf->click();
         }},
        {Hauptereignis::TrainingsweltmeisterDrucken, {}},
        {Hauptereignis::AktuellerMonatDrucken, {}},
        {Hauptereignis::SechsMonateDrucken, {}},
        {Hauptereignis::SpielernotenDrucken, {}},
    };
    std::set<Hauptereignis> druckeintraege{Hauptereignis::Drucken, Hauptereignis::SpielerJahreskalenderDrucken};
    for (const auto& a : ausgaben) {
        druckeintraege.insert(a.ereignis);
        drucken(menueName(a.ereignis), [&] {
            f.ereignisAusloesen(a.ereignis);
            if (a.dialog) a.dialog();
            return true;
        }, {}, true);
    }

    // Datei > "Drucken" after every view that writes a print keyword: the preview's
    // "Drucken" prints the page of the view shown. The team statistics print the category
    // the coach picks in their window: each of them.
    const auto nachDerAnsicht = [&](Hauptereignis e, const QString& name, const std::function<void()>& waehlen,
                                    const QStringList& titel) {
        drucken(name + QStringLiteral(" > Drucken"), [&] {
            // Only a view that writes its keyword now has a page: the keyword of the view
            // before it does not count.
            dateien::druck_schluessel_schreiben(druck::keine_druckseite);
            f.ereignisAusloesen(e);
            if (waehlen) waehlen();
            schluessel_ = dateien::druck_schluessel_lesen();
            if (!druckseite_registriert(schluessel_)) return false;
            f.ereignisAusloesen(Hauptereignis::Drucken);
            Forms::of<DruckvorschauFenster>().seiteDrucken();
            return true;
        }, titel);
    };
    for (Hauptereignis e : alle_ereignisse()) {
        if (druckeintraege.count(e)) continue;
        const std::optional<QString> ansicht = test::ereignis_vorbereiten(f, e);
        if (!ansicht) continue;
        if (e != Hauptereignis::Mannschaftsstatistik) {
            nachDerAnsicht(e, *ansicht, {}, {});
            continue;
        }
        for (const QString& kategorie : mannschaftsstatistik_kategorien()) {
            nachDerAnsicht(e, *ansicht + QStringLiteral(" > ") + kategorie,
                           [&] { Forms::of<MannschaftsstatistikFenster>().kategorienListe->setText(kategorie); },
                           {QStringLiteral("Statistik"), kategorie});
        }
    }

    // Every page by its keyword, as the preview's "Drucken" prints it.
    for (const DruckSchluessel& s : druck_schluessel_tabelle()) {
        const QString schluessel = QString::fromLatin1(s.schluessel);
        if (!druckseite_registriert(schluessel)) continue;
        drucken(QStringLiteral("Seite ") + schluessel, [&] {
            // The team statistics print the category picked in their window.
            if (schluessel == druck::Mannschaftsstatistik)
                Forms::of<MannschaftsstatistikFenster>().kategorienListe->setListIndex(0);
            dateien::druck_schluessel_schreiben(schluessel);
            Forms::show(QString::fromLatin1(AnsichtDruckSeite::kName));
            return true;
        });
    }

    // The print buttons of the windows that print a sheet of their own, pressed after what a
    // coach fills in first: the phone chain's head, a unit with every option of its sheet
    // ticked, a saved weekly plan.
    const auto knopfDruck = [&](Hauptereignis e, const std::function<QPushButton*()>& vorbereiten,
                                const QStringList& titel) {
        f.ereignisAusloesen(e);
        QPushButton* knopf = vorbereiten();
        drucken(menueName(e) + QStringLiteral(" > ") + test::ohneKuerzel(knopf->text()), [&] {
            knopf->click();
            return true;
        }, titel, true);
    };
    // The first entry of a window's choice, then its print button.
    const auto ersteWahl = [](ComboBox* auswahl, QPushButton* knopf) {
        if (auswahl->listCount() > 0) auswahl->setListIndex(0);
        return knopf;
    };
    knopfDruck(Hauptereignis::TelefonketteDrucken, [&] {
        return ersteWahl(Forms::of<TelefonketteDruckFenster>().kopfAuswahl, Forms::of<TelefonketteDruckFenster>().druckenKnopf);
    }, {QStringLiteral("Telefonkette")});
    knopfDruck(Hauptereignis::Matchplan, [] { return Forms::of<MatchplanFenster>().ausdruckenKnopf; },
               {QStringLiteral("Gegner-Info")});
    const auto einheit = [](bool alleAngaben) {
        auto& d = Forms::of<EinheitenVerwaltungFenster>();
        if (d.einheitenListe->listCount() > 0) d.einheitenListe->setListIndex(0);
        if (!alleAngaben) return &d;
        for (CheckBox* h : {d.naechsterSpieltagLinksHaken, d.letzterSpieltagRechtsHaken, d.tabelleHaken,
                            d.trainingsbeteiligungHaken, d.datumAngebenHaken})
            h->setValue(1);
        d.bemerkungenFeld->setText(QStringLiteral("Hütchen und Leibchen mitbringen"));
        return &d;
    };
    knopfDruck(Hauptereignis::TrainingseinheitenVerwalten, [&] { return einheit(true)->einheitDruckenKnopf; },
               {QStringLiteral("Trainingseinheit"), QStringLiteral("Hütchen und Leibchen mitbringen")});
    knopfDruck(Hauptereignis::TrainingseinheitenVerwalten, [&] { return einheit(false)->uebungenDruckenKnopf; },
               {QStringLiteral("Beschreibung:")});
    knopfDruck(Hauptereignis::TrainingsplaeneVerwalten, [&] {
        return ersteWahl(Forms::of<WochenplanEditorFenster>().planAuswahl, Forms::of<WochenplanEditorFenster>().druckenKnopf);
    }, {QStringLiteral("Trainingsplan Sommervorbereitung")});
    knopfDruck(Hauptereignis::NeuerTrainingsplan, [] { return Forms::of<TrainingsplanSystemFenster>().druckenKnopf; },
               {QStringLiteral("Trainingsplan")});
    drucken(menueName(Hauptereignis::EBook), [&] {
        f.ereignisAusloesen(Hauptereignis::EBook);
        return true;
    }, {QStringLiteral("E-Book - Übungen")}, true);

    // The player's year calendar prints the player picked in the main window's list: last,
    // since a picked player is what every later view would show.
    f.spielerListe->setListIndex(0);
    drucken(menueName(Hauptereignis::SpielerJahreskalenderDrucken), [&] {
        f.ereignisAusloesen(Hauptereignis::SpielerJahreskalenderDrucken);
        return true;
    }, {}, true);
    papierBefundeMelden();
}

INSTANTIATE_TEST_SUITE_P(Saison, SeitenPdf, ::testing::Values(test::kSaison, test::kSaisonGrosseLiga, test::kSaisonLangeNamen),
                         [](const auto& p) { return varianteName(p.param).toStdString(); });

}  // namespace
}  // namespace pwk
