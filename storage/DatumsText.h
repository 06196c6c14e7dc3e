#pragma once

#include "DatumsFormat.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>

// Dates as text: the locale's short date format, always written with a four-digit year
// (DatumsFormat). Qt's short formats often have a two-digit year (German "dd.MM.yy"), which
// would lose the century; texts written that way still read.

// The day in the locale's short format: "15.11.2002" under German settings.
QString DatumsText(const QDate& tag, const QLocale& locale);

// Reads a date written with the locale's short format, with a four-digit or a two-digit year;
// day and month may also be written without a leading zero. A two-digit year yy is the year of
// the 100 years from heute.year() - 50 to heute.year() + 49 that ends in yy. Nothing when the
// text is no such date, and nothing for a year outside ErstesJahr to LetztesJahr (Datum.h).
std::optional<QDate> DatumLesen(const QString& text, const QLocale& locale, const QDate& heute);

// The data file holds its dates in one form whatever the settings it is saved under, the German
// one ("15.11.2002"), so that a file moving between computers with other settings keeps its
// period and a German file stays as it is.
QString DateiDatumsText(const QDate& tag);

// A date of the data file, in the forms earlier versions wrote it, each also with a two-digit
// year or without leading zeros: the file's own form; else the user's short format, in which
// earlier versions wrote the file; else the short formats of American, British and C settings,
// so that a file saved under those opens under any other settings too. Slashes read as
// month/day/year first ("11/10/2025" is 10 November) and as day/month/year where that gives no
// date ("25/11/2025"); under settings whose own short format is day/month/year, British ones
// among them, that format comes first and reads "10/11/2025" as 10 November. No settings write
// their short dates as month.day.year, so the file's form is never another day in the user's.
//
// Qt reads a two-digit year as 19yy; DatumLesen puts it into the 100 years around heute
// instead, in every one of these forms. A household file holds a recent period, so "25" is
// 2025 and "99" 1999: a fixed 2000 to 2099 would put a file of 1999 a century ahead.
std::optional<QDate> DateiDatumLesen(const QString& text, const QLocale& locale,
                                     const QDate& heute);
