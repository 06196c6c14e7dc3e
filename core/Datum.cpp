/*
 * Converts between calendar days and day-number doubles. The month functions turn a value into a
 * QDate, pick the day there and go back through DatumsWert, which alone applies the sign rule for
 * days before Nulltag.
 */
#include "Datum.h"

#include <QTime>

#include <cmath>
#include <limits>

namespace {

const QDate Nulltag(1899, 12, 30);

} // namespace

bool ImJahresBereich(const QDate& tag)
{
    return tag.isValid() && tag.year() >= ErstesJahr && tag.year() <= LetztesJahr;
}

int TagesTeil(double wert)
{
    // NaN fails the first negated comparison below and so yields the smallest int instead of
    // reaching the cast.
    const double tag = std::trunc(wert);
    // Pickers and the data file only hold days between the years 100 and 9999; anything
    // beyond is clamped so that a damaged value cannot overflow the conversion.
    if (!(tag > std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (!(tag < std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(tag);
}

double ZeitAnteil(double wert)
{
    return std::fabs(wert - std::trunc(wert));
}

double DatumsWert(const QDate& tag, double zeit)
{
    const auto tage = static_cast<double>(Nulltag.daysTo(tag));
    // 18:00 on 29 December 1899 is -1 - 0.75 = -1.75, which truncates back to -1; adding would
    // give -0.25, hence day 0.
    return tage < 0 ? tage - zeit : tage + zeit;
}

QDate TagVonWert(double wert)
{
    return Nulltag.addDays(TagesTeil(wert));
}

double MitTag(double wert, const QDate& tag)
{
    return DatumsWert(tag, ZeitAnteil(wert));
}

double WertVonZeitpunkt(const QDateTime& zeitpunkt)
{
    const QTime zeit = zeitpunkt.time();
    return DatumsWert(zeitpunkt.date(), zeit.msecsSinceStartOfDay() / 86400000.0);
}

int TageZwischen(double von, double bis)
{
    // Times of day don't count: from 1.9 to 2.1 is one day.
    return static_cast<int>(static_cast<long long>(TagesTeil(bis)) - TagesTeil(von));
}

double MonatsAnfang(double x)
{
    const QDate tag = TagVonWert(x);
    return MitTag(x, QDate(tag.year(), tag.month(), 1));
}

double MonatsEnde(double x)
{
    const QDate tag = TagVonWert(x);
    return MitTag(x, QDate(tag.year(), tag.month(), tag.daysInMonth()));
}

int TageImMonat(double x)
{
    return TagVonWert(x).daysInMonth();
}
