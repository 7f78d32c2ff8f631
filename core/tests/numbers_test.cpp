/*
 * Checks how numbers become text and how they are rounded, using tables of input and expected
 * result. One set of values runs through all the plain text forms side by side, so their
 * differences in blanks, decimal sign and digits show in one row. Patterns are tried with a named
 * rounding and with the default, since the two treat exact halves differently. Rounding itself is
 * checked once on doubles and once on whole-number ratios. The tests share no state and can run in
 * any order.
 */
#include "core/dateien/numbers.h"

#include "core/tests/testhilfe.h"

#include <gtest/gtest.h>

#include <optional>

namespace pwk {
namespace {

TEST(Zahlformen, PrintStrFileAndTextForms) {
    struct Fall {
        double wert;
        const char* druck;
        const char* str;
        const char* datei;
        const char* text;
    };
    // Three of the forms stop at 15 significant digits, so 0.1 + 0.2 shows as 0,3; the file form
    // writes as many digits as it takes to read the same double back. Whole numbers of 15 digits
    // stay plain and 1e15 turns to an exponent; at the small end 0.0001 is still plain and 0.00001
    // is not. Negative zero loses its sign.
    const Fall faelle[] = {
        {3, " 3 ", " 3", "3", "3"},
        {-2, "-2 ", "-2", "-2", "-2"},
        {0, " 0 ", " 0", "0", "0"},
        {-0.0, " 0 ", " 0", "0", "0"},
        {0.5, " 0,5 ", " .5", "0.5", "0,5"},
        {-0.25, "-0,25 ", "-.25", "-0.25", "-0,25"},
        {12.5, " 12,5 ", " 12.5", "12.5", "12,5"},
        {0.01, " 0,01 ", " .01", "0.01", "0,01"},
        {0.1 + 0.2, " 0,3 ", " .3", "0.30000000000000004", "0,3"},
        {2.0 / 3.0, " 0,666666666666667 ", " .666666666666667", "0.6666666666666666", "0,666666666666667"},
        {123456789012345, " 123456789012345 ", " 123456789012345", "123456789012345", "123456789012345"},
        {1e15, " 1E+15 ", " 1E+15", "1E+15", "1E+15"},
        {0.0001, " 0,0001 ", " .0001", "0.0001", "0,0001"},
        {0.00001, " 1E-05 ", " 1E-05", "1E-05", "1E-05"},
        {-1.5e-7, "-1,5E-07 ", "-1.5E-07", "-1.5E-07", "-1,5E-07"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(druckForm(f.wert), QString::fromLatin1(f.druck)) << f.wert;
        EXPECT_EQ(strForm(f.wert), QString::fromLatin1(f.str)) << f.wert;
        EXPECT_EQ(dateiForm(f.wert), QString::fromLatin1(f.datei)) << f.wert;
        // The prefix shows that the number is added to the end and the bytes already there are
        // kept.
        QByteArray bytes("x,");
        dateiFormAnhaengen(bytes, f.wert);
        EXPECT_EQ(bytes, QByteArray("x,") + f.datei) << f.wert;
        EXPECT_EQ(textForm(f.wert), QString::fromLatin1(f.text)) << f.wert;
    }
}

TEST(Zahlformen, FormatPatterns) {
    struct Fall {
        double wert;
        const char* muster;
        const char* text;
        std::optional<Rundung> rundung;  // none: the default
    };
    // Percent patterns scale by 100 before rounding: 0.125 is 12.5, giving 12 to even and 13 away
    // from zero. Halves are judged on the decimal digits: 2.675 is stored slightly below that
    // value and still gives 2,68. Zeros in a pattern set a minimum width, so 1234 under 000 is not
    // cut. The comma in #,##0 asks for grouping and comes out as a dot.
    const Fall faelle[] = {
        {0.05, "00%", "05%", Rundung::HalbGerade},
        {1, "00%", "100%", Rundung::HalbGerade},
        {0.05, "0%", "5%", Rundung::HalbGerade},
        {2.0 / 3.0, "0%", "67%", Rundung::HalbGerade},
        {0.125, "0%", "12%", Rundung::HalbGerade},
        {0.375, "0%", "38%", Rundung::HalbGerade},
        {0.125, "0 %", "13 %", Rundung::HalbWeg},
        {0.145, "0 %", "15 %", Rundung::HalbWeg},
        {0.12345, "0.0%", "12,3%", Rundung::HalbGerade},
        {0.1235, "0.0%", "12,4%", Rundung::HalbGerade},
        {0.1225, "0.0%", "12,2%", Rundung::HalbGerade},
        {0.5, "0.00%", "50,00%", Rundung::HalbGerade},
        {0.125, "0.00", "0,12", Rundung::HalbGerade},
        {2.675, "0.00", "2,68", Rundung::HalbGerade},
        {1.005, "0.00", "1,00", Rundung::HalbGerade},
        {3, "0.0", "3,0", Rundung::HalbGerade},
        {7, "000", "007", Rundung::HalbGerade},
        {1234, "000", "1234", Rundung::HalbGerade},
        {1, "00", "01", Rundung::HalbGerade},
        {13, "00", "13", Rundung::HalbGerade},
        {2.5, "0", "2", Rundung::HalbGerade},
        {3.5, "0", "4", Rundung::HalbGerade},
        {-0.4, "0", "0", Rundung::HalbGerade},
        {-1.5, "0", "-2", Rundung::HalbGerade},
        {1234567.891, "#,##0", "1.234.568", Rundung::HalbGerade},
        {999, "#,##0", "999", Rundung::HalbGerade},
        {0, "#,##0", "0", Rundung::HalbGerade},
        {-1234, "#,##0", "-1.234", Rundung::HalbGerade},
        {3, "0.##", "3", Rundung::HalbGerade},
        {3.14159, "0.##", "3,14", Rundung::HalbGerade},
        {5, "\"Nr. \"0", "Nr. 5", Rundung::HalbGerade},
        {0.5, "", "0,5", Rundung::HalbGerade},

        // Without an argument a pattern rounds an exact half away from zero, as the runtime's
        // format patterns do.
        {0.125, "0%", "13%", std::nullopt},
        {2.5, "0", "3", std::nullopt},
        {0.375, "0%", "38%", std::nullopt},
        {-1.5, "0", "-2", std::nullopt},
        {0.1225, "0.0%", "12,3%", std::nullopt},
    };
    for (const Fall& f : faelle) {
        // A row without a rounding leaves the argument out of the call, so it is the function's
        // own default that is tested.
        const QString text = f.rundung ? formatZahl(f.wert, QString::fromUtf8(f.muster), *f.rundung)
                                       : formatZahl(f.wert, QString::fromUtf8(f.muster));
        EXPECT_EQ(text, QString::fromUtf8(f.text))
            << f.wert << " " << f.muster;
    }
}

TEST(Runden, HalfToEven) {
    struct Fall {
        double wert;
        int stellen;
        double ergebnis;
    };
    // A negative number of places rounds left of the decimal point: 1250 at -2 is 12.5 hundreds
    // and goes to the even 12, 1350 goes to 14. A half can also carry, as in 9.995 to 10.0.
    const Fall faelle[] = {
        {2.5, 0, 2},         {3.5, 0, 4},          {-2.5, 0, -2},       {-3.5, 0, -4},
        {0.5, 0, 0},         {1.5, 0, 2},          {2.4999, 0, 2},      {17.0 / 8, 2, 2.12},
        {19.0 / 8, 2, 2.38}, {2.675, 2, 2.68},     {1.005, 2, 1.0},     {0.125, 2, 0.12},
        {9.995, 2, 10.0},    {2.0 / 3, 4, 0.6667}, {0.6667, 4, 0.6667}, {0.0005, 3, 0},
        {0.0015, 3, 0.002},  {0.00049, 3, 0},      {1250, -2, 1200},    {1350, -2, 1400},
    };
    // The comparison is exact, so the result must be the very double that the literal gives,
    // without a trace of scaling up and down.
    for (const Fall& f : faelle) EXPECT_EQ(rundeGerade(f.wert, f.stellen), f.ergebnis) << f.wert << " @" << f.stellen;
}

TEST(Runden, ExactRatios) {
    struct Fall {
        std::int64_t zaehler, nenner, ergebnis;
    };
    // The half is found in whole numbers: 100/8 is 12.5 and gives 12, 300/8 is 37.5 and gives 38.
    // A minus sign in either part gives the same result, and a zero denominator gives 0 instead of
    // dividing.
    const Fall faelle[] = {
        {5, 2, 2},   {7, 2, 4},     {-5, 2, -2},   {-7, 2, -4},   {5, -2, -2}, {1, 3, 0},
        {2, 3, 1},   {100, 8, 12},  {300, 8, 38},  {400, 38, 11}, {100, 6, 17}, {400, 6, 67},
        {0, 5, 0},   {7, 0, 0},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(rundeVerhaeltnis(f.zaehler, f.nenner), f.ergebnis) << f.zaehler << "/" << f.nenner;
    }
}

}  // namespace
}  // namespace pwk
