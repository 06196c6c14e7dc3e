/*
 * Turns an accounting period into a day count and wording, and keeps its end after its start. The
 * rule functions change the caller's period in place and share LetztesVon as the fallback start.
 * Whole-month mode ignores Bis, so a stale end can remain until the mode changes.
 */
#include "Zeitraum.h"

#include "Datum.h"

namespace {

// "dd.mm.yyyy" with literal points, whatever the locale's date separator.
QString TagText(double wert)
{
    const QDate tag = TagVonWert(wert);
    return QStringLiteral("%1.%2.%3")
        .arg(tag.day(), 2, 10, QLatin1Char('0'))
        .arg(tag.month(), 2, 10, QLatin1Char('0'))
        .arg(tag.year(), 4, 10, QLatin1Char('0'));
}

} // namespace

quint16 TageImZeitraum(const TZeitraum& zeitraum)
{
    // Adding 1 counts both end days: 01.11. to 15.11. lies 14 days apart and gives 15.
    const int tage = zeitraum.GanzerMonat ? TageImMonat(zeitraum.Von)
                                          : TageZwischen(zeitraum.Von, zeitraum.Bis) + 1;
    return static_cast<quint16>(tage);
}

QString ZeitraumWorte(const TZeitraum& zeitraum, const QLocale& locale)
{
    if (zeitraum.GanzerMonat) {
        const QDate tag = TagVonWert(zeitraum.Von);
        return QStringLiteral("%1 %2")
            .arg(locale.monthName(tag.month(), QLocale::LongFormat))
            .arg(tag.year(), 4, 10, QLatin1Char('0'));
    }
    return QStringLiteral("%1 bis %2").arg(TagText(zeitraum.Von), TagText(zeitraum.Bis));
}

QString ZeitraumText(const TZeitraum& zeitraum, const QLocale& locale)
{
    return (zeitraum.GanzerMonat ? QStringLiteral("Abrechnung für ")
                                 : QStringLiteral("Abrechnung vom ")) +
           ZeitraumWorte(zeitraum, locale);
}

void ModusAusAuswahl(TZeitraum& zeitraum, const QString& auswahl)
{
    zeitraum.GanzerMonat = auswahl == GanzerMonatText;
}

void EndeNachModusWechsel(TZeitraum& zeitraum)
{
    // The comparison includes the time of day: Von 36441.986 with Bis 36441.893 fails, and Bis
    // becomes 36442.986.
    if (!zeitraum.GanzerMonat && !(zeitraum.Bis > zeitraum.Von))
        zeitraum.Bis = zeitraum.Von + 1.0;
}

void EndeNachDatumsAenderung(TZeitraum& zeitraum, bool vonGeaendert)
{
    if (zeitraum.GanzerMonat || zeitraum.Bis > zeitraum.Von)
        return;
    if (vonGeaendert) {
        zeitraum.Bis = zeitraum.Von + 1.0;
    } else {
        // Both ends are rebuilt from LetztesVon, so the rejected end leaves no trace.
        zeitraum.Von = zeitraum.LetztesVon;
        zeitraum.Bis = zeitraum.LetztesVon + 1.0;
    }
}

void VonMerken(TZeitraum& zeitraum)
{
    zeitraum.LetztesVon = zeitraum.Von;
}
