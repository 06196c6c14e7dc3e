#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// The amount rule: optional leading blanks, an optional sign, digits with at most one decimal
// separator of the locale (at least one digit or the separator), an optional exponent ("E" or
// "e", an optional sign, digits that may be missing), optional trailing blanks. No thousands
// separators. A lone separator reads as 0; the empty text and values beyond the range of a
// double do not read. The value keeps more than double precision so that a running sum can be
// rounded to double only after each addition.
std::optional<long double> BetragLesen(const QString& text, const QLocale& locale);

// The program takes amounts only below this magnitude, 10^15 (one Billiarde): the sums, the
// daily rate and the shares of any household then stay far inside the range of a double, and
// the shortfalls add up to zero within rounding. Two amounts near the largest double that the
// rule reads would add up to infinity, and every shortfall would become NaN.
inline constexpr long double GroessterBetrag = 1e15L;

// An amount as the program takes it, in the grid and from the data file: read by the amount
// rule, and smaller in magnitude than GroessterBetrag.
std::optional<long double> BetragAnnehmen(const QString& text, const QLocale& locale);

// A number begun and not yet typed: optional leading blanks and a sign ("+" or "-") alone. The
// amount rule and the integer rule read such a text once a digit follows; until then it does
// not read and counts as nothing.
bool NurVorzeichen(const QString& text);

// Adds an amount to a sum that is kept as a double.
inline double ZurSummeAddieren(double summe, long double betrag)
{
    return static_cast<double>(static_cast<long double>(summe) + betrag);
}

// The integer rule: optional leading blanks, then either an optional "+" or "-" followed by
// decimal digits, or a hexadecimal number introduced by "$", "x", "X", "0x" or "0X"; nothing
// may follow, and the value must fit a signed 32-bit integer.
std::optional<qint32> GanzzahlLesen(const QString& text);
