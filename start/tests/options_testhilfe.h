// The working folder of the options-dialog tests: a first start with empty packages, then
// two leagues, two squads, three training files with old attendance entries and a few
// school holidays. The main window is loaded (the dialog's "OK" writes into it); messages
// are recorded, "today" is 17.03.2024.
#pragma once

#include "core/dateien/date.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/dateien/record_cache.h"
#include "core/dateien/store.h"
#include "core/laden/loaders.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "start/first_start.h"
#include "start/options_dialog.h"
#include "start/start_forms.h"
#include "start/tests/start_testhilfe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pwk::test {

// One old attendance entry as the file holds it: (date, title), (final game, goals A,
// goals B), 25 player slots. The date item is given as it stands in the file.
inline void alterEintrag(RecordWriter& w, const Item& datum, const QString& titel) {
    w.line({datum, Item::text(titel)});
    w.line({Item::text(QStringLiteral("1")), Item::text(QStringLiteral("2")), Item::text(QStringLiteral("J"))});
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

class OptionenTest : public StartOrdnerTest {
protected:
    void SetUp() override {
        StartOrdnerTest::SetUp();
        if (HasFatalFailure()) return;
        datenbestand_zuruecksetzen();
        dateiinhalte_vergessen();
        hauptfenster_formulare_registrieren();
        start_formulare_registrieren();
        ersterStartMitLeerenPaketen();
        if (HasFatalFailure()) return;
        datenAnlegen();
        hauptfenster();  // loads the data store, as at every start
        meldungen_->gezeigt.clear();
    }

public:
    static bool gibt(const QString& literal) { return dateiExistiert(pfad(literal)); }

    static void datenAnlegen() {
        schreiben(QStringLiteral("\\liga\\ligen"),
                  namensliste({QStringLiteral("Kreisliga"), QStringLiteral("Bezirksliga")}));
        ligadateiSchreiben(QStringLiteral("Kreisliga"),
                           {QStringLiteral("FC Nord"), QStringLiteral("SV Süd"), QStringLiteral("TuS West"),
                            QStringLiteral("VfB Ost")},
                           QStringLiteral("2023/2024"));
        ligadateiSchreiben(QStringLiteral("Bezirksliga"),
                           {QStringLiteral("Adler"), QStringLiteral("Bären"), QStringLiteral("Falken"),
                            QStringLiteral("Wölfe")},
                           QStringLiteral("2023/2024"));
        auswahldateienSchreiben(QStringLiteral("Kreisliga"), QStringLiteral("SV Süd"));

        schreiben(QStringLiteral("\\liga\\Spielerkader_alle"),
                  namensliste({QStringLiteral("default"), QStringLiteral("Erste")}));
        for (const char* datei : {"", "spielerkader_details_", "spielerkader_info_"})
            schreiben(QStringLiteral("\\liga\\spielerkader\\") + QLatin1String(datei) + QStringLiteral("Erste"),
                      RecordWriter().number(0));

        schreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\Tdateien"),
                  namensliste({QStringLiteral("default"), QStringLiteral("td2023"), QStringLiteral("td2024")}));
        for (const char* td : {"td2023", "td2024"}) {
            schreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\trainingsbeteiligung_") + QLatin1String(td),
                      RecordWriter().number(0));
        }
        schreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\TDPWK_td2023"), alteDatei(td2023Eintraege()));
        schreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\TDPWK_td2024"),
                  alteDatei({{tag(2024, 1, 9), QStringLiteral("Halle")}}));
        schreiben(QStringLiteral("\\liga\\trainingsdatei"), RecordWriter().text(QStringLiteral("td2023")));

        RecordWriter ferien;
        ferien.number(4);
        for (const char* land : {"Zezaru", "Bayern", "Zezaru", "Hessen"}) {
            ferien.line({Item::text(QString::fromUtf8(land)), Item::text(QStringLiteral("Ferien")), tag(2024, 7, 1),
                         tag(2024, 8, 9)});
        }
        schreiben(QStringLiteral("\\ferien.txt"), ferien);
    }

    // The dialog, opened as the menu entry opens it.
    static OptionenDialog& dialog() {
        Forms::show(QStringLiteral("OptionenDialog"));
        return Forms::of<OptionenDialog>();
    }
};

}  // namespace pwk::test
