// The working folder of the options-dialog tests: a first start with empty packages, then
// two leagues, two squads, three training files with old attendance entries and a few
// school holidays. The main window is loaded (the dialog's "OK" writes into it); messages
// are recorded, "today" is 17.03.2024.
#pragma once

#include "core/date.h"
#include "core/loaders.h"
#include "core/paths.h"
#include "core/record.h"
#include "core/record_cache.h"
#include "core/store.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "start/first_start.h"
#include "start/options_dialog.h"
#include "start/start_forms.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace pwk::test {

// One old attendance entry as the file holds it: (date, title), (final game, goals A,
// goals B), 25 player slots. The date item is given as it stands in the file.
inline void alterEintrag(RecordWriter& w, const Item& datum, const QString& titel) {
    w.line({datum, Item::text(titel)});
    w.line({Item::text(QStringLiteral("0")), Item::number(1), Item::number(2)});
    for (int k = 1; k <= 25; ++k) {
        w.line({Item::text(QStringLiteral("Spieler%1").arg(k)), Item::text(QStringLiteral("anwesend")),
                Item::text(QStringLiteral("gut")), Item::text(QStringLiteral("A"))});
    }
}

struct AlterEintrag {
    Item datum;
    QString titel;
};

inline QByteArray alteDatei(const std::vector<AlterEintrag>& eintraege) {
    RecordWriter w;
    w.number(static_cast<double>(eintraege.size()));
    for (const AlterEintrag& e : eintraege) alterEintrag(w, e.datum, e.titel);
    return w.bytes();
}

inline Item tag(int jahr, int monat, int t) { return Item::date(Date::fromYmd(jahr, monat, t)); }

// The two entries on 05.03.2024 and one on 12.03.2024 of the training file "td2023".
inline std::vector<AlterEintrag> td2023Eintraege() {
    return {{tag(2024, 3, 5), QStringLiteral("Kondition")},
            {tag(2024, 3, 12), QStringLiteral("Technik")},
            {tag(2024, 3, 5), QStringLiteral("Nachholtermin")}};
}

// The name of a table-driven case, from its field "name".
struct FallName {
    template <class Fall>
    std::string operator()(const ::testing::TestParamInfo<Fall>& i) const {
        return i.param.name;
    }
};
inline constexpr FallName fallName{};

inline QStringList eintraege(const ComboBox& b) {
    QStringList l;
    for (int i = 0; i < b.listCount(); ++i) l.append(b.list(i));
    return l;
}

class OptionenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!QApplication::instance()) {
            static int argc = 1;
            static char name[] = "start_tests";
            static char* argv[] = {name, nullptr};
            new QApplication(argc, argv);
        }
    }

    void SetUp() override {
        ASSERT_TRUE(tmp_.isValid());
        vorher_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(tmp_.path()));
        Clock::install(&uhr_);
        setEndThrows(true);
        datenbestand_zuruecksetzen();
        dateiinhalte_vergessen();
        hauptfenster_formulare_registrieren();
        start_formulare_registrieren();
        for (const char* paket :
             {"Taktikenpaket", "uebungenpaket", "trainingseinheiten_paket.txt", "trainingsplan_paket.txt"})
            roh(QStringLiteral("\\") + QLatin1String(paket), "0\r\n");
        const ErsterStartErgebnis e = erster_start_ausfuehren();
        ASSERT_TRUE(e.ok) << e.meldung.toStdString();
        datenAnlegen();
        meldungen_ = std::make_unique<SkriptMeldungen>();
        hauptfenster();  // loads the data store, as at every start
        meldungen_->gezeigt.clear();
    }

    void TearDown() override {
        Forms::unloadAll();
        meldungen_.reset();
        Clock::install(nullptr);
        QDir::setCurrent(vorher_);
    }

public:
    // File helpers by the program's paths; public, so that table cases can prepare files.

    static void schreibe(const QString& literal, const RecordWriter& w) { writeRecords(pfad(literal), w); }
    static void roh(const QString& literal, const QByteArray& inhalt) {
        QFile f(pfad(literal));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << literal.toStdString();
        f.write(inhalt);
    }
    static QByteArray lies(const QString& literal) {
        QFile f(pfad(literal));
        if (!f.open(QIODevice::ReadOnly)) return QByteArray("<fehlt>");
        return f.readAll();
    }
    static bool gibt(const QString& literal) { return dateiExistiert(pfad(literal)); }
    static RecordWriter namen(const QStringList& l) {
        RecordWriter w;
        w.number(l.size());
        for (const QString& n : l) w.text(n);
        return w;
    }

    static void datenAnlegen() {
        schreibe(QStringLiteral("\\liga\\ligen"),
                 namen({QStringLiteral("Kreisliga"), QStringLiteral("Bezirksliga")}));
        ligaAnlegen(QStringLiteral("Kreisliga"), {QStringLiteral("FC Nord"), QStringLiteral("SV Süd"),
                                                   QStringLiteral("TuS West"), QStringLiteral("VfB Ost")});
        ligaAnlegen(QStringLiteral("Bezirksliga"), {QStringLiteral("Adler"), QStringLiteral("Bären"),
                                                     QStringLiteral("Falken"), QStringLiteral("Wölfe")});
        schreibe(QStringLiteral("\\liga\\WPK_aktuelle_liga"), RecordWriter().text(QStringLiteral("Kreisliga")));
        schreibe(QStringLiteral("\\liga\\WPK_aktuelle_mannschaft"), RecordWriter().text(QStringLiteral("SV Süd")));

        schreibe(QStringLiteral("\\liga\\Spielerkader_alle"), namen({QStringLiteral("default"), QStringLiteral("Erste")}));
        for (const char* datei : {"", "spielerkader_details_", "spielerkader_info_"})
            schreibe(QStringLiteral("\\liga\\spielerkader\\") + QLatin1String(datei) + QStringLiteral("Erste"),
                     RecordWriter().number(0));

        schreibe(QStringLiteral("\\liga\\trainingsbeteiligung\\Tdateien"),
                 namen({QStringLiteral("default"), QStringLiteral("td2023"), QStringLiteral("td2024")}));
        for (const char* td : {"td2023", "td2024"}) {
            schreibe(QStringLiteral("\\liga\\trainingsbeteiligung\\trainingsbeteiligung_") + QLatin1String(td),
                     RecordWriter().number(0));
        }
        roh(QStringLiteral("\\liga\\trainingsbeteiligung\\TDPWK_td2023"), alteDatei(td2023Eintraege()));
        roh(QStringLiteral("\\liga\\trainingsbeteiligung\\TDPWK_td2024"),
            alteDatei({{tag(2024, 1, 9), QStringLiteral("Halle")}}));
        schreibe(QStringLiteral("\\liga\\trainingsdatei"), RecordWriter().text(QStringLiteral("td2023")));

        RecordWriter ferien;
        ferien.number(4);
        for (const char* land : {"Zezaru", "Bayern", "Zezaru", "Hessen"}) {
            ferien.line({Item::text(QString::fromUtf8(land)), Item::text(QStringLiteral("Ferien")), tag(2024, 7, 1),
                         tag(2024, 8, 9)});
        }
        schreibe(QStringLiteral("\\ferien.txt"), ferien);
    }

    static void ligaAnlegen(const QString& name, const QStringList& teams) {
        RecordWriter w;
        w.line({Item::text(name), Item::text(QStringLiteral("2023/2024")), Item::text(QString::number(teams.size()))});
        for (const QString& t : teams) w.text(t);
        schreibe(QStringLiteral("\\liga\\") + name, w);
    }

    // The dialog, opened as the menu entry opens it.
    static Form9& dialog() {
        Forms::show(QStringLiteral("Form9"));
        return Forms::of<Form9>(QStringLiteral("Form9"));
    }

protected:
    std::vector<QString> texte() const { return meldungen_->texte(); }

    FixedClock uhr_{Date::fromYmd(2024, 3, 17)};
    std::unique_ptr<SkriptMeldungen> meldungen_;

private:
    QTemporaryDir tmp_;
    QString vorher_;
};

}  // namespace pwk::test
