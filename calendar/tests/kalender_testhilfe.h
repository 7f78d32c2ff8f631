// The fixture of the calendar tests: a data folder with the league "Liga1" of the own team
// "Heim", the calendars registered, and readers of what a picture shows.
#pragma once

#include "calendar/calendar_forms.h"
#include "core/dateien/record_cache.h"
#include "core/laden/loaders.h"
#include "core/tests/liga_testdaten.h"
#include "mainwindow/tests/hauptfenster_testhilfe.h"
#include "platform/picture_box.h"

#include <QDir>
#include <cmath>
#include <vector>

namespace pwk::test {

class KalenderTest : public HauptfensterOrdnerTest {
protected:
    explicit KalenderTest(Date heute) : HauptfensterOrdnerTest(heute) {}

    void SetUp() override {
        kalender_zuruecksetzen();
        HauptfensterOrdnerTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(datenordnerAnlegen(QStringLiteral("Liga1"), QStringLiteral("Heim")));
        schreiben(QStringLiteral("\\liga\\ligen"), namensliste({QStringLiteral("Liga1")}));
        ligaSchreiben(QStringLiteral("Liga1"), {QStringLiteral("Heim"), QStringLiteral("Nord"), QStringLiteral("Süd"),
                                               QStringLiteral("West")},
                      6);
        schreiben(QStringLiteral("\\liga\\menu"), RecordWriter().text(QStringLiteral("Kalender")));
        kalender_registrieren();
    }

    void TearDown() override {
        HauptfensterOrdnerTest::TearDown();
        kalender_zuruecksetzen();
    }

    static void laden() {
        dateiinhalte_vergessen();
        (void)aktuelle_daten_laden();
    }

    static bool nahe(double a, double b) { return std::abs(a - b) < 2; }

    static std::vector<const ZeichenBefehl*> texte(const PictureBox& b, const QString& t) {
        std::vector<const ZeichenBefehl*> v;
        for (const ZeichenBefehl& z : b.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text && z.text == t) v.push_back(&z);
        return v;
    }
    static const ZeichenBefehl* text(const PictureBox& b, const QString& t) {
        const auto v = texte(b, t);
        return v.empty() ? nullptr : v.front();
    }
    // The text printed at (x, y), or nullptr.
    static const ZeichenBefehl* textBei(const PictureBox& b, double x, double y) {
        for (const ZeichenBefehl& z : b.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text && nahe(z.p1.x(), x) && nahe(z.p1.y(), y)) return &z;
        return nullptr;
    }
    // The last filled box with its top left corner at (x, y), or nullptr.
    static const ZeichenBefehl* kastenBei(const PictureBox& b, double x, double y) {
        const ZeichenBefehl* k = nullptr;
        for (const ZeichenBefehl& z : b.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && nahe(z.p1.x(), x) && nahe(z.p1.y(), y)) k = &z;
        return k;
    }
    // The fills of every filled box with its top left corner at (x, y), in drawing order.
    static std::vector<QColor> fuellungen(const PictureBox& b, double x, double y) {
        std::vector<QColor> v;
        for (const ZeichenBefehl& z : b.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && nahe(z.p1.x(), x) && nahe(z.p1.y(), y))
                v.push_back(z.fuellFarbe);
        return v;
    }
    // The colour of the day star of half-width a drawn last around (x0, y0); invalid when
    // there is none.
    static QColor sternfarbe(const PictureBox& b, double x0, double y0, int a = 150) {
        QColor c;
        for (const ZeichenBefehl& z : b.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Linie && nahe(z.p1.x(), x0 - a + 1) && nahe(z.p1.y(), y0 - 1)) c = z.farbe;
        return c;
    }
};

}  // namespace pwk::test
