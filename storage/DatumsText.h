#pragma once

#include "DatumsFormat.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>

// Dates of the data file: the locale's short date format, always written with a four-digit
// year (DatumsFormat). Qt's short formats often have a two-digit year (German "dd.MM.yy"), which
// would lose the century; files written that way still read.

// The day as the data file stores it: "15.11.2002" under German settings.
QString DatumsText(const QDate& tag, const QLocale& locale);

// Reads a date written with the locale's short format, with a four-digit or a two-digit year;
// day and month may also be written without a leading zero. A two-digit year yy is the year of
// the 100 years from heute.year() - 50 to heute.year() + 49 that ends in yy. Nothing when the
// text is no such date.
std::optional<QDate> DatumLesen(const QString& text, const QLocale& locale, const QDate& heute);
