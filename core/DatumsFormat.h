#pragma once

#include <QLocale>
#include <QString>

// Qt date formats as the program shows and stores dates. Text in single quotes is literal and
// stays as it is; two quotes in a row stand for one quote, inside literal text and outside, as
// Qt reads formats.

// The format with every year field written with `stellen` letters: "dd.MM.yy" with 4 gives
// "dd.MM.yyyy", "dd.MM.yyyy" with 2 gives "dd.MM.yy".
QString MitJahrStellen(const QString& format, int stellen);

// The format with its two-letter day and month fields shortened to one letter, which Qt reads
// with or without a leading zero: "dd.MM.yyyy" gives "d.M.yyyy".
QString OhneFuehrendeNullen(const QString& format);

// The locale's short date format with its year widened to four digits ("dd.MM.yyyy" under German
// settings): what the date pickers show and the data file stores. Qt's short formats often have
// a two-digit year, which would lose the century.
QString DatumsFormat(const QLocale& locale);
