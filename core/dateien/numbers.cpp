/*
 * Turns doubles into text and rounds them on their decimal digits instead of on the binary value.
 * Rounding and the screen forms split a value into digits and a point position, change or round
 * these, and build a text or a double from them again; the sign travels apart from the digits and
 * is added at the end. The data file form does the same split by itself in stack buffers, and the
 * ratio rounding stays in whole numbers throughout. No state is kept between calls.
 */
#include "core/dateien/numbers.h"

#include <charconv>
#include <cmath>
#include <string>

namespace pwk {

namespace {

// A non-negative decimal number: value = 0.ziffern x 10^punkt. The digits carry no leading
// and no trailing zeros; zero has no digits. All rounding is done on these decimal digits,
// so 0.125 and 2.675 round as they read, whatever their binary neighbours are.
struct Dezimal {
    std::string ziffern;
    // Where the decimal point stands, counted from the first digit: 12.5 is "125" with punkt 2,
    // 0.005 is "5" with punkt -2.
    int punkt = 0;

    bool istNull() const { return ziffern.empty(); }
};

// Restores the form the other helpers rely on. Each leading zero dropped moves the point one place
// left, while trailing zeros carry no value and go without a change. Zero ends up with no digits
// and punkt 0.
void normalisieren(Dezimal& d) {
    std::size_t lead = 0;
    while (lead < d.ziffern.size() && d.ziffern[lead] == '0') ++lead;
    d.ziffern.erase(0, lead);
    d.punkt -= static_cast<int>(lead);
    while (!d.ziffern.empty() && d.ziffern.back() == '0') d.ziffern.pop_back();
    if (d.ziffern.empty()) d.punkt = 0;
}

// |value| in decimal digits: the shortest digits that read back as the same double, or
// (signifikant > 0) rounded to that many significant digits.
Dezimal zerlegen(double value, int signifikant = 0) {
    Dezimal d;
    value = std::fabs(value);
    // Zero and values that are not finite come back without digits, which is why the text forms
    // show both as 0.
    if (!std::isfinite(value) || value == 0) return d;
    char buf[64];
    // Scientific form has one digit before the point, so the precision is one less than the
    // significant digits wanted.
    const auto res = signifikant > 0
                         ? std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, signifikant - 1)
                         : std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t e = s.find('e');
    for (std::size_t i = 0; i < e; ++i) {
        if (s[i] != '.') d.ziffern += s[i];
    }
    int exp = 0;
    // from_chars accepts a minus but no plus sign, so a "+" is stepped over.
    std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exp);
    // The exponent counts from behind the first digit, punkt from before it: 125 is written
    // "1.25e+02" and becomes "125" with punkt 3.
    d.punkt = exp + 1;
    normalisieren(d);
    return d;
}

// Rounds to `stellen` decimals (negative: to tens, hundreds ...).
void runden(Dezimal& d, int stellen, Rundung art) {
    if (d.istNull()) return;
    // The number of leading digits that survive: 2.665 to two decimals has "2665" and punkt 1, so
    // three stay and the last 5 decides. It is an exact half, and the 6 before it is even:
    // HalbGerade gives 2.66, HalbWeg 2.67.
    const long keep = static_cast<long>(d.punkt) + stellen;
    if (keep >= static_cast<long>(d.ziffern.size())) return;
    // The value is below a tenth of the last place kept, so it can't reach a half. With keep at 0
    // it still can: 0.7 to no decimals becomes 1.
    if (keep < 0) {
        d = Dezimal{};
        return;
    }
    const auto k = static_cast<std::size_t>(keep);
    const char first = d.ziffern[k];
    const bool more = d.ziffern.size() > k + 1;  // no trailing zeros: any further digit is non-zero
    bool up = false;
    if (first > '5' || (first == '5' && more)) {
        up = true;
    } else if (first == '5') {
        // With no digit kept, the neighbour below is 0 and counts as even, so 0.5 becomes 0 under
        // HalbGerade.
        if (art == Rundung::HalbWeg) up = true;
        else up = k > 0 && ((d.ziffern[k - 1] - '0') % 2 == 1);
    }
    d.ziffern.resize(k);
    if (up) {
        std::size_t i = k;
        while (i > 0 && d.ziffern[i - 1] == '9') {
            d.ziffern[i - 1] = '0';
            --i;
        }
        // The carry ran through all the kept digits, or none were kept. A new leading 1 moves the
        // point: 9.96 to one decimal goes from "99" to "100" with punkt 2, that is 10.
        if (i == 0) {
            d.ziffern.insert(d.ziffern.begin(), '1');
            ++d.punkt;
        } else {
            ++d.ziffern[i - 1];
        }
    }
    normalisieren(d);
}

double zusammensetzen(const Dezimal& d, bool negativ) {
    // A negative value rounded to zero gives plain 0.0, not a negative zero.
    if (d.istNull()) return 0.0;
    // The digits are written as a whole number with a matching exponent, 2.68 as "268e-2", so that
    // from_chars finds the nearest double in one step.
    const std::string s = d.ziffern + "e" + std::to_string(d.punkt - static_cast<int>(d.ziffern.size()));
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return negativ ? -v : v;
}

// A place outside the stored digits reads as '0', which fills up numbers such as 1200, held as
// "12" with punkt 4.
char ziffer(const Dezimal& d, long index) {
    return index >= 0 && index < static_cast<long>(d.ziffern.size()) ? d.ziffern[static_cast<std::size_t>(index)] : '0';
}

// The digits before the decimal separator; "" for a number below 1.
std::string ganzzahlTeil(const Dezimal& d) {
    std::string out;
    for (long i = 0; i < d.punkt; ++i) out += ziffer(d, i);
    return out;
}

// All digits after the decimal separator, without trailing zeros.
std::string bruchTeil(const Dezimal& d) {
    std::string out;
    // A negative punkt stands for zeros between the separator and the first digit.
    for (long i = d.punkt < 0 ? d.punkt : 0; i < 0; ++i) out += '0';
    for (long i = d.punkt > 0 ? d.punkt : 0; i < static_cast<long>(d.ziffern.size()); ++i) out += ziffer(d, i);
    return out;
}

// The runtime's general form of |value|: plain up to 15 integer digits and down to 0.0001,
// otherwise with an exponent ("1E+15", "1,5E-05").
QString allgemein(const Dezimal& d, char komma, bool fuehrendeNull) {
    if (d.istNull()) return QStringLiteral("0");
    const int exp = d.punkt - 1;
    std::string out;
    if (exp >= 15 || exp <= -5) {
        out += d.ziffern[0];
        if (d.ziffern.size() > 1) {
            out += komma;
            out.append(d.ziffern, 1);
        }
        out += exp < 0 ? "E-" : "E+";
        const int a = exp < 0 ? -exp : exp;
        if (a < 10) out += '0';
        out += std::to_string(a);
    } else {
        std::string ganz = ganzzahlTeil(d);
        const std::string bruch = bruchTeil(d);
        // push_back rather than assigning "0": g++ 12 at -O3 warns falsely (-Wrestrict) on the
        // literal assignment.
        if (ganz.empty() && fuehrendeNull) ganz.push_back('0');
        out = ganz;
        if (!bruch.empty()) {
            out += komma;
            out += bruch;
        }
    }
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

// Asked with the digits as they are after rounding, so that -0.004 shown with two decimals gets no
// minus sign.
bool negativUndNichtNull(double value, const Dezimal& d) { return value < 0 && !d.istNull(); }

}  // namespace

double rundeGerade(double value, int decimals) {
    // Returned as it is, since splitting it would turn it into 0.
    if (!std::isfinite(value)) return value;
    Dezimal d = zerlegen(value);
    runden(d, decimals, Rundung::HalbGerade);
    return zusammensetzen(d, value < 0);
}

std::int64_t rundeVerhaeltnis(std::int64_t num, std::int64_t den) {
    if (den == 0) return 0;
    if (den < 0) {
        // The sign moves to the numerator, so the remainder below is compared with a positive den.
        num = -num;
        den = -den;
    }
    std::int64_t q = num / den;
    std::int64_t r = num % den;  // same sign as num
    const std::int64_t r2 = (r < 0 ? -r : r);
    // Compare 2|r| with den without overflow.
    const bool ueberHalb = r2 > den - r2;
    const bool genauHalb = r2 == den - r2;
    // Division cuts toward zero, so the step away from zero follows the sign of r: -7/2 gives q -3
    // and r -1, an exact half with q odd, hence -4; 5/2 stays at 2.
    if (ueberHalb || (genauHalb && (q % 2 != 0))) q += (r < 0 ? -1 : 1);
    return q;
}

QString druckForm(double value) {
    const Dezimal d = zerlegen(value, 15);
    const bool neg = negativUndNichtNull(value, d);
    return (neg ? QStringLiteral("-") : QStringLiteral(" ")) + allgemein(d, ',', true) + u' ';
}

QString strForm(double value) {
    const Dezimal d = zerlegen(value, 15);
    const bool neg = negativUndNichtNull(value, d);
    return (neg ? QStringLiteral("-") : QStringLiteral(" ")) + allgemein(d, '.', false);
}

QString textForm(double value) {
    const Dezimal d = zerlegen(value, 15);
    const bool neg = negativUndNichtNull(value, d);
    return (neg ? QStringLiteral("-") : QString()) + allgemein(d, ',', true);
}

QString dateiForm(double value) {
    QByteArray b;
    dateiFormAnhaengen(b, value);
    return QString::fromLatin1(b);
}

// The same layout as allgemein() with a decimal point and a leading zero, on the shortest
// digits, written into a buffer on the stack: the data files hold many such numbers.
void dateiFormAnhaengen(QByteArray& out, double value) {
    const double betrag = std::fabs(value);
    // Negative zero is caught here too and written without a sign.
    if (!std::isfinite(betrag) || betrag == 0) {
        out += '0';
        return;
    }
    char sci[48];
    const auto res = std::to_chars(sci, sci + sizeof sci, betrag, std::chars_format::scientific);
    char ziffern[32];
    int n = 0;
    const char* p = sci;
    for (; p < res.ptr && *p != 'e'; ++p) {
        if (*p != '.') ziffern[n++] = *p;
    }
    int exp = 0;
    if (p < res.ptr) ++p;
    if (p < res.ptr && *p == '+') ++p;
    std::from_chars(p, res.ptr, exp);
    while (n > 1 && ziffern[n - 1] == '0') --n;

    char buf[64];
    int k = 0;
    if (value < 0) buf[k++] = '-';
    if (exp >= 15 || exp <= -5) {
        buf[k++] = ziffern[0];
        if (n > 1) {
            buf[k++] = '.';
            for (int i = 1; i < n; ++i) buf[k++] = ziffern[i];
        }
        buf[k++] = 'E';
        buf[k++] = exp < 0 ? '-' : '+';
        const int a = exp < 0 ? -exp : exp;
        if (a < 10) buf[k++] = '0';
        k = static_cast<int>(std::to_chars(buf + k, buf + sizeof buf, a).ptr - buf);
    } else {
        const int punkt = exp + 1;
        if (punkt <= 0) {
            buf[k++] = '0';
            buf[k++] = '.';
            // For 0.01 the exponent is -2 and punkt -1, so one zero goes between "0." and the
            // digit 1.
            for (int i = punkt; i < 0; ++i) buf[k++] = '0';
            for (int i = 0; i < n; ++i) buf[k++] = ziffern[i];
        } else {
            for (int i = 0; i < punkt; ++i) buf[k++] = i < n ? ziffern[i] : '0';
            if (n > punkt) {
                buf[k++] = '.';
                for (int i = punkt; i < n; ++i) buf[k++] = ziffern[i];
            }
        }
    }
    out.append(buf, k);
}

QString formatZahl(double value, const QString& pattern, Rundung rundung) {
    if (pattern.isEmpty()) return textForm(value);

    // Read the pattern: literal text before and after the digits, the digit places before
    // and after the decimal point, grouping and percent.
    QString vorher, nachher;
    int ganzNullen = 0, bruchNullen = 0, bruchRauten = 0;
    bool gruppieren = false, prozent = false, imBruch = false, ziffernGesehen = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        QString literal;
        if (c == u'0' || c == u'#') {
            ziffernGesehen = true;
            // A "#" before the point isn't counted, as it never forces a digit; it only marks that
            // the digits have begun.
            if (imBruch) (c == u'0' ? bruchNullen : bruchRauten)++;
            else if (c == u'0') ++ganzNullen;
            continue;
        }
        if (c == u'.' && !imBruch) {
            imBruch = true;
            ziffernGesehen = true;
            continue;
        }
        // A comma before the first digit place or after the point falls through and is kept as
        // literal text.
        if (c == u',' && !imBruch && ziffernGesehen) {
            gruppieren = true;
            continue;
        }
        if (c == u'%') {
            prozent = true;
            literal = QStringLiteral("%");
        } else if (c == u'\\' && i + 1 < pattern.size()) {
            literal = pattern[++i];
        } else if (c == u'"') {
            const qsizetype end = pattern.indexOf(u'"', i + 1);
            // A quote left open takes the rest of the pattern.
            const qsizetype stop = end < 0 ? pattern.size() : end;
            literal = pattern.mid(i + 1, stop - i - 1);
            i = stop;
        } else {
            literal = c;
        }
        (ziffernGesehen ? nachher : vorher) += literal;
    }

    Dezimal d = zerlegen(value);
    if (!std::isfinite(value)) d = Dezimal{};
    // Moving the point multiplies by 100 without binary error, and before rounding, so the
    // decimals of the pattern apply to the percentage.
    if (prozent && !d.istNull()) d.punkt += 2;
    const int stellen = bruchNullen + bruchRauten;
    runden(d, stellen, rundung);

    std::string ganz = ganzzahlTeil(d);
    // Pads only, never cuts: "00" shows 7 as "07" and 123 as "123".
    if (static_cast<int>(ganz.size()) < ganzNullen) ganz.insert(0, static_cast<std::size_t>(ganzNullen) - ganz.size(), '0');
    if (gruppieren && ganz.size() > 3) {
        std::string g;
        const std::size_t n = ganz.size();
        for (std::size_t i = 0; i < n; ++i) {
            // A point goes in wherever a multiple of three digits is left: 1234567 becomes
            // "1.234.567". Padding zeros are grouped as well, since they are already in place.
            if (i > 0 && (n - i) % 3 == 0) g += '.';
            g += ganz[i];
        }
        ganz = g;
    }
    std::string bruch = bruchTeil(d);
    // The fraction arrives without trailing zeros, so places marked "#" vanish by themselves and
    // just the "0" places are filled: "0.0#" shows 2 as "2,0" and 2.25 as "2,25".
    if (static_cast<int>(bruch.size()) < bruchNullen) bruch.append(static_cast<std::size_t>(bruchNullen) - bruch.size(), '0');

    QString out = vorher;
    if (negativUndNichtNull(value, d)) out += u'-';
    out += QString::fromLatin1(ganz.data(), static_cast<qsizetype>(ganz.size()));
    if (!bruch.empty()) {
        out += u',';
        out += QString::fromLatin1(bruch.data(), static_cast<qsizetype>(bruch.size()));
    }
    out += nachher;
    return out;
}

}  // namespace pwk
