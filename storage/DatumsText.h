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
// text is no such date.
std::optional<QDate> DatumLesen(const QString& text, const QLocale& locale, const QDate& heute);

// The data file holds its dates in one form whatever the settings it is saved under, the German
// one ("15.11.2002"), so that a file moving between computers with other settings keeps its
// period and a German file stays as it is.
QString DateiDatumsText(const QDate& tag);

// A date of the data file: the file's own form (also with a two-digit year or without leading
// zeros), else the user's short format, in which earlier versions wrote the file. No settings
// write their short dates as month.day.year, so the file's form is never another day in the
// user's.
std::optional<QDate> DateiDatumLesen(const QString& text, const QLocale& locale,
                                     const QDate& heute);
