#pragma once

#include <QDate>
#include <QDateTime>

// Date values: the whole part counts days since 30 December 1899, the fraction is the time of
// day (0.5 is noon). Before that day the value is negative and the time of day is subtracted,
// so truncation toward zero always yields the day.

// The years the date pickers show and the data file holds. A date outside them, typed into the
// file by hand, is not read: the pickers could not show it, and a year below 1 is written with a
// minus sign that the file's code page does not have.
inline constexpr int ErstesJahr = 100;
inline constexpr int LetztesJahr = 9999;
bool ImJahresBereich(const QDate& tag);

// The day of a date value: the value truncated toward zero.
int TagesTeil(double wert);
// The time of day of a date value, from 0 up to below 1.
double ZeitAnteil(double wert);
// The date value of a calendar day at the given time of day.
double DatumsWert(const QDate& tag, double zeit = 0.0);
// The calendar day of a date value.
QDate TagVonWert(double wert);
// The value with its day replaced by the given day; the time of day stays.
double MitTag(double wert, const QDate& tag);
// The date value of a moment.
double WertVonZeitpunkt(const QDateTime& zeitpunkt);

// Calendar days from Von's day to Bis's day; negative when Bis lies on an earlier day.
int TageZwischen(double von, double bis);
// The first and the last day of x's month, each with x's time of day.
double MonatsAnfang(double x);
double MonatsEnde(double x);
// The number of days of x's month, 28 to 31.
int TageImMonat(double x);
