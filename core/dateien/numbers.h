// Number forms used on screen, on paper and in data files, each written once.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace pwk {

// Round half to even, as the runtime rounds (2.5 -> 2, 3.5 -> 4). A half is judged on the
// value's shortest decimal form, so 2.675 rounds to 2.68 like the decimal it reads as.
double rundeGerade(double value, int decimals = 0);
// The same for an exact ratio of whole numbers (counts): num / den rounded half to even;
// 0 when den is 0.
std::int64_t rundeVerhaeltnis(std::int64_t num, std::int64_t den);

// The runtime's printed form of a number: a blank (or "-") for the sign, the digits with
// a German decimal comma, a fraction below 1 with its leading zero, and a trailing blank:
// 3 -> " 3 ", -2 -> "-2 ", 0.5 -> " 0,5 ".
QString druckForm(double value);
// The Str form: a leading blank for a number that is not negative, a decimal point:
// 3 -> " 3", -2 -> "-2", 0.5 -> " .5".
QString strForm(double value);
// The plain form inside a data file: 3 -> "3", 0.01 -> "0.01", -2.5 -> "-2.5"; the shortest
// digits that read back as the same value.
QString dateiForm(double value);
// dateiForm appended straight to a file's bytes, without building a text first.
void dateiFormAnhaengen(QByteArray& out, double value);
// The form of a number put into a text box or joined into a text without a sign blank:
// German decimal comma, leading zero: 3 -> "3", -2 -> "-2", 0.5 -> "0,5".
QString textForm(double value);
// druckForm, strForm and textForm show up to 15 significant digits (0.1 + 0.2 -> "0,3");
// all four switch to an exponent from 1E+15 up and below 0.0001 ("1E-05"), as the runtime
// does. A value that is not finite shows as 0.

// How formatZahl rounds an exact half: to the even neighbour, or away from zero (the
// default, as the runtime's format patterns round; Round and CInt go half to even).
enum class Rundung { HalbGerade, HalbWeg };

// A format pattern as the views use them: "0", "00", "000", "0.0", "0.00", "0%", "00%",
// "0.0%", "0.00%", "0 %", "#,##0". "0" is a digit that is always shown, "#" one shown only
// when it counts, "." the decimal comma, "," between digit places the "." thousands
// separator, "%" multiplies by 100 and stands as it is; any other character, a quoted text
// or a character after "\" stands as it is. Rounding is done on the decimal digits
// (0.125 with "0.00" gives "0,12"); a result that rounds to zero has no minus sign.
// An empty pattern gives textForm.
QString formatZahl(double value, const QString& pattern, Rundung rundung = Rundung::HalbWeg);

}  // namespace pwk
