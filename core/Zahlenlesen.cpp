/*
 * Reads amounts and integers from text with scanners that must use up the whole text; anything
 * left over makes the result empty instead of a partly read number. An amount is first rewritten
 * in C notation, piece by piece, and only then converted by strtold_l, while an integer is added
 * up digit by digit in 64 bits. BetragAnnehmen puts the program's narrower range on top of
 * BetragLesen.
 */
#include "Zahlenlesen.h"

#include <cerrno>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// ASCII digits only: QChar::isDigit also takes digits of other scripts, which would break the
// casts to char and the subtraction of '0' below.
bool IstZiffer(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int HexWert(QChar c)
{
    if (IstZiffer(c))
        return c.unicode() - '0';
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        return c.unicode() - 'a' + 10;
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return c.unicode() - 'A' + 10;
    return -1;
}

// strtold follows LC_NUMERIC, which the application sets from the environment; the rule's
// text is brought into the C form first and read under the C locale.
locale_t CLocale()
{
    // Created at the first call and kept for the rest of the run, so that reading a number does
    // not set up a locale each time.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
}

} // namespace

std::optional<long double> BetragLesen(const QString& text, const QLocale& locale)
{
    const QString trenner = locale.decimalPoint();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;

    std::string c;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        c += static_cast<char>(text[i++].unicode());

    std::string ganz;
    std::string bruch;
    bool trennerGesehen = false;
    // Digits go to the whole part until the separator is seen, then to the fraction. The separator
    // is matched as a string because a locale's may be longer than one character. A second one
    // ends the loop, so "1,2,3" with a decimal comma stops before ",3" and fails at the end check.
    while (i < n) {
        if (IstZiffer(text[i])) {
            (trennerGesehen ? bruch : ganz) += static_cast<char>(text[i].unicode());
            ++i;
        } else if (!trennerGesehen && !trenner.isEmpty() &&
                   QStringView(text).mid(i).startsWith(trenner)) {
            trennerGesehen = true;
            i += trenner.size();
        } else {
            break;
        }
    }
    if (ganz.empty() && bruch.empty() && !trennerGesehen)
        return std::nullopt;
    // With a decimal comma ",5" becomes "0.5", "5," becomes "5" and a lone "," becomes "0".
    c += ganz.empty() ? std::string("0") : ganz;
    if (!bruch.empty())
        c += "." + bruch;

    // The letter and the sign are consumed even when no digits follow, so "5E-" passes the end
    // check and reads as 5.
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        std::string exponent;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            exponent += static_cast<char>(text[i++].unicode());
        std::string ziffern;
        while (i < n && IstZiffer(text[i]))
            ziffern += static_cast<char>(text[i++].unicode());
        // An exponent without digits counts as no exponent.
        if (!ziffern.empty())
            c += "e" + exponent + ziffern;
    }

    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    if (i != n)
        return std::nullopt;

    errno = 0;
    char* ende = nullptr;
    const long double wert = strtold_l(c.c_str(), &ende, CLocale());
    if (ende != c.c_str() + c.size())
        return std::nullopt;
    // Where long double is wider than double, a value such as 1e400 is finite here but would
    // become infinite once stored as a double, so both cases are refused.
    if (std::isinf(wert) || std::fabs(wert) > static_cast<long double>(DBL_MAX))
        return std::nullopt;
    return wert;
}

std::optional<long double> BetragAnnehmen(const QString& text, const QLocale& locale)
{
    const auto wert = BetragLesen(text, locale);
    // The limit itself is excluded, for either sign.
    if (wert && std::fabs(*wert) < GroessterBetrag)
        return wert;
    return std::nullopt;
}

bool NurVorzeichen(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    // The sign must be the last character. For an empty or all-blank text i equals the size, so
    // the first condition fails and text[i] is not read out of range.
    return i == text.size() - 1 && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'));
}

std::optional<qint32> GanzzahlLesen(const QString& text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;

    // The hexadecimal prefix is looked for before any sign, so "-$5" goes down the decimal path
    // and fails at the "$".
    const auto rest = QStringView(text).mid(i);
    qsizetype hexAnfang = -1;
    if (rest.startsWith(QLatin1Char('$')) || rest.startsWith(QLatin1Char('x')) ||
        rest.startsWith(QLatin1Char('X')))
        hexAnfang = i + 1;
    else if (rest.startsWith(QLatin1String("0x")) || rest.startsWith(QLatin1String("0X")))
        hexAnfang = i + 2;

    const long long grenze = 2147483648LL;
    long long wert = 0;
    if (hexAnfang >= 0) {
        if (hexAnfang == n)
            return std::nullopt;
        for (qsizetype k = hexAnfang; k < n; ++k) {
            const int ziffer = HexWert(text[k]);
            if (ziffer < 0)
                return std::nullopt;
            // The range is checked after every digit, so the 64-bit value cannot overflow however
            // long the text is. The largest number read is $7FFFFFFF; $FFFFFFFF does not read as
            // -1.
            wert = wert * 16 + ziffer;
            if (wert >= grenze)
                return std::nullopt;
        }
        return static_cast<qint32>(wert);
    }

    bool negativ = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        negativ = text[i++] == QLatin1Char('-');
    if (i == n)
        return std::nullopt;
    for (; i < n; ++i) {
        if (!IstZiffer(text[i]))
            return std::nullopt;
        wert = wert * 10 + (text[i].unicode() - '0');
        // 2147483648 must pass here because the sign is applied only afterwards: "-2147483648" is
        // the smallest valid value, while the same digits without the minus are refused below.
        if (wert > grenze)
            return std::nullopt;
    }
    if (negativ)
        wert = -wert;
    if (wert >= grenze)
        return std::nullopt;
    return static_cast<qint32>(wert);
}
