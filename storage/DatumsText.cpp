#include "DatumsText.h"

#include "Datum.h"
#include "DatumsFormat.h"

#include <QCalendar>

#include <array>

namespace {

const QLocale& DateiLocale()
{
    static const QLocale deutsch(QLocale::German, QLocale::Germany);
    return deutsch;
}

// The settings under which earlier versions wrote their short dates into the file most often
// when they were not German ones: American "11/10/2025" and "11/10/25", British "10/11/2025"
// and C "10 Nov 2025". American comes before British, so slashes read as month/day/year
// first and as day/month/year only where that gives no date.
const std::array<QLocale, 3>& AeltereFormen()
{
    static const std::array<QLocale, 3> formen{QLocale(QLocale::English, QLocale::UnitedStates),
                                               QLocale(QLocale::English, QLocale::UnitedKingdom),
                                               QLocale::c()};
    return formen;
}

// The format with every year field set to `jahrStellen` letters; with `locker` also day and
// month read with or without a leading zero.
QString FormatUmbauen(const QString& format, int jahrStellen, bool locker)
{
    const QString mitJahr = MitJahrStellen(format, jahrStellen);
    return locker ? OhneFuehrendeNullen(mitJahr) : mitJahr;
}

std::optional<QDate> ZweistelligLesen(const QString& text, const QLocale& locale,
                                      const QString& format, const QDate& heute)
{
    // Qt reads "yy" as 19yy, and 1900 had no 29 February, so "29.02.00" would not read at
    // all. The Julian calendar has the same months and a leap day in every fourth year, so
    // it takes every day that some century allows; the Gregorian date is checked below.
    static const QCalendar julianisch(QCalendar::System::Julian);
    const QCalendar kalender = julianisch.isValid() ? julianisch : QCalendar();
    const QDate gelesen = locale.toDate(text, format, kalender);
    if (!gelesen.isValid())
        return std::nullopt;
    const QCalendar::YearMonthDay teile = kalender.partsFromDate(gelesen);
    const int zweistellig = ((teile.year % 100) + 100) % 100;
    const int erstes = heute.year() - 50;
    const int jahr = erstes + ((zweistellig - erstes) % 100 + 100) % 100;
    const QDate tag(jahr, teile.month, teile.day);
    if (!tag.isValid())
        return std::nullopt;
    return tag;
}

} // namespace

QString DatumsText(const QDate& tag, const QLocale& locale)
{
    return locale.toString(tag, DatumsFormat(locale));
}

std::optional<QDate> DatumLesen(const QString& text, const QLocale& locale, const QDate& heute)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1Char('y')))
        return std::nullopt;
    for (const bool locker : {false, true}) {
        const QDate tag = locale.toDate(text, FormatUmbauen(format, 4, locker));
        if (tag.isValid())
            return ImJahresBereich(tag) ? std::optional<QDate>(tag) : std::nullopt;
        if (auto zweistellig =
                ZweistelligLesen(text, locale, FormatUmbauen(format, 2, locker), heute))
            return ImJahresBereich(*zweistellig) ? zweistellig : std::nullopt;
    }
    return std::nullopt;
}

QString DateiDatumsText(const QDate& tag)
{
    return DatumsText(tag, DateiLocale());
}

std::optional<QDate> DateiDatumLesen(const QString& text, const QLocale& locale, const QDate& heute)
{
    if (auto tag = DatumLesen(text, DateiLocale(), heute))
        return tag;
    if (auto tag = DatumLesen(text, locale, heute))
        return tag;
    for (const QLocale& aeltere : AeltereFormen()) {
        if (auto tag = DatumLesen(text, aeltere, heute))
            return tag;
    }
    return std::nullopt;
}
