/*
 * Keeps an accounting period consistent while it is edited, moves it on to the next one and
 * converts it to and from the name of an accounting. In whole-month mode Von alone determines the
 * month; otherwise Von and Bis are both part of the span. LetztesVon is the start that a rejected
 * end date falls back to, so VonMerken has to run once a new start is accepted. AbrechnungsName
 * and ZeitraumAusAbrechnungsName must be changed together, since one reads what the other writes.
 */
#include "Zeitraum.h"

#include "Datum.h"

#include <QRegularExpression>

namespace {

// "dd.mm.yyyy" with literal points, whatever the locale's date separator.
QString TagText(double wert)
{
    const QDate tag = TagVonWert(wert);
    // The padding to two and four digits is what the pattern in ZeitraumAusAbrechnungsName
    // expects.
    return QStringLiteral("%1.%2.%3")
        .arg(tag.day(), 2, 10, QLatin1Char('0'))
        .arg(tag.month(), 2, 10, QLatin1Char('0'))
        .arg(tag.year(), 4, 10, QLatin1Char('0'));
}

} // namespace

quint16 TageImZeitraum(const TZeitraum& zeitraum)
{
    // Both end days count, hence the + 1: 01.03. to 10.03. is ten days.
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
    // Any text other than GanzerMonatText selects the span mode.
    zeitraum.GanzerMonat = auswahl == GanzerMonatText;
}

void EndeNachModusWechsel(TZeitraum& zeitraum)
{
    if (!zeitraum.GanzerMonat && !(zeitraum.Bis > zeitraum.Von))
        zeitraum.Bis = zeitraum.Von + 1.0;
}

void EndeNachDatumsAenderung(TZeitraum& zeitraum, bool vonGeaendert)
{
    // A whole month does not depend on Bis, so its value may stay behind Von until the mode
    // changes.
    if (zeitraum.GanzerMonat || zeitraum.Bis > zeitraum.Von)
        return;
    // The date just edited decides which one gives way. A start moved past the end pushes the end
    // to the following day. An end set to the 8th with a remembered start of the 10th is not kept:
    // the span becomes the 10th to the 11th.
    if (vonGeaendert) {
        zeitraum.Bis = zeitraum.Von + 1.0;
    } else {
        zeitraum.Von = zeitraum.LetztesVon;
        zeitraum.Bis = zeitraum.LetztesVon + 1.0;
    }
}

void VonMerken(TZeitraum& zeitraum)
{
    zeitraum.LetztesVon = zeitraum.Von;
}

TZeitraum NaechsterZeitraum(const TZeitraum& zeitraum)
{
    TZeitraum naechster = zeitraum;
    if (zeitraum.GanzerMonat) {
        const QDate tag = TagVonWert(zeitraum.Von);
        // Counted from the first of the month, so a Von on 31.01. leads to 01.02. and not to the
        // last day of February, where addMonths would clip it.
        naechster.Von = MitTag(zeitraum.Von, QDate(tag.year(), tag.month(), 1).addMonths(1));
    } else {
        const QDate ende = TagVonWert(zeitraum.Bis);
        // The next span has the same length and follows without a gap: 01.03. to 10.03. has ten
        // days, so the new one runs from 11.03. to 20.03.
        const int tage = TageZwischen(zeitraum.Von, zeitraum.Bis) + 1;
        naechster.Von = MitTag(zeitraum.Von, ende.addDays(1));
        naechster.Bis = MitTag(zeitraum.Bis, ende.addDays(tage));
    }
    // Otherwise a rejected end date would throw the new period back to the start of the old one.
    naechster.LetztesVon = naechster.Von;
    return naechster;
}

QString AbrechnungsName(const TZeitraum& zeitraum, const QLocale& locale)
{
    return QStringLiteral("Abrechnung ") + ZeitraumWorte(zeitraum, locale);
}

namespace {

std::optional<QDate> TagAusText(const QString& text)
{
    // The pattern checks only the shape; a day such as 31.02. is refused here.
    const QDate tag = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
    return tag.isValid() ? std::optional<QDate>(tag) : std::nullopt;
}

std::optional<int> MonatAusName(const QString& name, const QLocale& locale)
{
    static const QLocale deutsch(QLocale::German, QLocale::Germany);
    // German is tried after the given locale, so names with German months also read under another
    // language.
    for (const QLocale& sprache : {locale, deutsch}) {
        for (int monat = 1; monat <= 12; ++monat) {
            if (name.compare(sprache.monthName(monat, QLocale::LongFormat), Qt::CaseInsensitive) ==
                0)
                return monat;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<TZeitraum> ZeitraumAusAbrechnungsName(const QString& name, const QLocale& locale)
{
    static const QRegularExpression spanne(
        QStringLiteral("^Abrechnung (\\d\\d\\.\\d\\d\\.\\d{4}) bis (\\d\\d\\.\\d\\d\\.\\d{4})$"));
    static const QRegularExpression monat(QStringLiteral("^Abrechnung (\\S+) (\\d{4})$"));
    TZeitraum zeitraum;
    if (const QRegularExpressionMatch t = spanne.match(name); t.hasMatch()) {
        const auto von = TagAusText(t.captured(1));
        const auto bis = TagAusText(t.captured(2));
        // A span of a single day is accepted; only an end before the start is not.
        if (!von || !bis || *bis < *von)
            return std::nullopt;
        zeitraum.GanzerMonat = false;
        zeitraum.Von = DatumsWert(*von);
        zeitraum.Bis = DatumsWert(*bis);
    } else if (const QRegularExpressionMatch m = monat.match(name); m.hasMatch()) {
        const auto nummer = MonatAusName(m.captured(1), locale);
        // An unknown month becomes 0, which gives an invalid date, so the date can be built before
        // the check.
        const QDate erster(m.captured(2).toInt(), nummer.value_or(0), 1);
        if (!nummer || !erster.isValid())
            return std::nullopt;
        zeitraum.GanzerMonat = true;
        zeitraum.Von = DatumsWert(erster);
        // Bis gets a defined value; on a change to the span mode EndeNachModusWechsel moves it to
        // the day after Von.
        zeitraum.Bis = zeitraum.Von;
    } else {
        return std::nullopt;
    }
    zeitraum.LetztesVon = zeitraum.Von;
    return zeitraum;
}
