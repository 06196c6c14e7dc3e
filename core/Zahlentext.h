#pragma once

#include <QLocale>
#include <QString>

// Number texts of the window and the report. Each rule produces its own digits from the
// stored double: 18 significant decimal digits rounded to nearest, then rounded half up to
// what the rule keeps. (C's printf rounds the binary value instead and would show 0.125 as
// 0.12; the program shows 0,13.)

// General number text, used for the shown person's sum: 15 significant digits, trailing zeros
// dropped, no grouping; plainly written for 0 and for magnitudes from 0.0001 with at most 15
// digits before the separator, otherwise as d,dddE-5 (12.5 gives 12,5; 3 gives 3).
QString ZahlText(double wert, const QLocale& locale);

// Amount of the result table and totals: six significant digits and two decimals; from
// 1 000 000 on the general form (12.5 gives 12,50; 12345.678 gives 12345,70; 1234567.8 gives
// 1,23457E6; -0.004 gives 0,00).
QString BetragText(double wert, const QLocale& locale);

// Amount of a proposal line: exactly two decimals without a limit of digits ("%8.2f" without
// its leading blanks), rounded half up (12345.678 gives 12345,68).
QString VorschlagBetragText(double wert, const QLocale& locale);

// Integers are shown as plain decimal digits with a leading "-" when negative.
QString GanzzahlText(qint64 wert);
