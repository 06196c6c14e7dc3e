#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// The accounting period: either the whole calendar month that contains Von, or any span of
// days from Von to Bis, both days counted. Von and Bis are date values (see Datum.h) and carry
// a time of day that the user never sees.
struct TZeitraum {
    bool GanzerMonat = true;
    // The values the two date pickers hold when the window is created: 8 October 1999,
    // 23:39:55 and 10 December 1999, 21:26:20. Loading dates keeps these times of day.
    double Von = 36441.9860640046;
    double Bis = 36504.8932937037;
    // Von as it stood after the last period change was accepted; a rejected end falls back to it.
    double LetztesVon = 36441.9860640046;

    friend bool operator==(const TZeitraum&, const TZeitraum&) = default;
};

// The mode text that selects the whole month; any other text selects any span.
inline const QString GanzerMonatText = QStringLiteral("Ganzer Monat");
inline const QString BeliebigerZeitraumText = QStringLiteral("Beliebiger Zeitraum");

// The number of days of the period, kept modulo 65536 as the settlement counts it.
quint16 TageImZeitraum(const TZeitraum& zeitraum);

// The period in words: month and year ("November 2025") for a whole month, else both days
// ("01.11.2026 bis 15.11.2026", with points whatever the locale's date separator).
QString ZeitraumWorte(const TZeitraum& zeitraum, const QLocale& locale);
// The period title, for the window caption and the printed report.
QString ZeitraumText(const TZeitraum& zeitraum, const QLocale& locale);

// The period that follows this one, when a settled period is closed: after a whole month the next
// month (from its first day), after a span of n days the n days that follow it. The times of day
// stay; LetztesVon becomes the new start.
TZeitraum NaechsterZeitraum(const TZeitraum& zeitraum);

// The name of a settlement's kept files, without the extension: "Abrechnung November 2025",
// "Abrechnung 01.03.2024 bis 15.03.2024".
QString AbrechnungsName(const TZeitraum& zeitraum, const QLocale& locale);
// The period such a name stands for: the month from its first day, or the span, at midnight;
// month names as `locale` writes them or in German, letter case ignored. Nothing for any other
// name.
std::optional<TZeitraum> ZeitraumAusAbrechnungsName(const QString& name, const QLocale& locale);

// The period rules, applied by the window's mode and date handlers.
// Rule 1: whole-month mode exactly when the chosen text is "Ganzer Monat".
void ModusAusAuswahl(TZeitraum& zeitraum, const QString& auswahl);
// Rule 2: after a mode change an end that is not after the start moves to the next day.
void EndeNachModusWechsel(TZeitraum& zeitraum);
// Rule 3: after a date change an end that is not after the start is corrected; a moved start
// pushes the end, a moved end restores LetztesVon.
void EndeNachDatumsAenderung(TZeitraum& zeitraum, bool vonGeaendert);
// Rule 4: remember the start.
void VonMerken(TZeitraum& zeitraum);
