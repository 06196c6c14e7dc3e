/*
 * Checks periods whose dates are doubles: the whole part counts days from 30 December 1899 and the
 * fraction is the time of day. The first slots cover that encoding and the month arithmetic, on
 * which the later ones for day counts, titles, corrections of the end, the following period and
 * report names rely. A TZeitraum is either a whole month, fixed by Von alone, or a span from Von
 * to Bis with both days counted. LetztesVon holds the start to fall back on, so VonMerken has to
 * follow a correction, not precede it.
 */
#include "Datum.h"
#include "Zeitraum.h"

#include <QLocale>
#include <QTest>

namespace {

// A date value at a time of day given in hours, minutes and seconds.
double Wert(int jahr, int monat, int tag, int stunde = 0, int minute = 0, int sekunde = 0)
{
    // The seconds since midnight are divided by the 86400 seconds of a day: 18:00 is 64800 / 86400
    // = 0.75.
    return DatumsWert(QDate(jahr, monat, tag), (stunde * 3600 + minute * 60 + sekunde) / 86400.0);
}

// Builds a period in span mode whose start already counts as remembered. Tests that need
// whole-month mode or another remembered start overwrite the field afterwards.
TZeitraum Spanne(double von, double bis)
{
    TZeitraum z;
    z.GanzerMonat = false;
    z.Von = von;
    z.Bis = bis;
    z.LetztesVon = von;
    return z;
}

} // namespace

// Date values, month arithmetic, the period title and the rules that keep the period sound.
class TestZeitraum : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Titles made with QLocale() contain the month's name, so the expected "März" needs German as
    // the default locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void datumswerte()
    {
        QCOMPARE(DatumsWert(QDate(1899, 12, 30)), 0.0);
        QCOMPARE(DatumsWert(QDate(1899, 12, 31), 0.5), 1.5);
        // Before the zero day the time of day is subtracted, so truncation still gives the day.
        QCOMPARE(DatumsWert(QDate(1899, 12, 29), 0.25), -1.25);
        // Cutting -1.25 towards zero gives -1, the day before the zero day, and the time is the
        // size of the remainder, 0.25. Rounding down would give -2 and so the wrong day.
        QCOMPARE(TagVonWert(-1.25), QDate(1899, 12, 29));
        QCOMPARE(ZeitAnteil(-1.25), 0.25);
        // Real values with a time late in the evening, about 23:39:55 here and 21:26:20 in the
        // next line; rounding to the nearest whole number would give the following day.
        QCOMPARE(TagVonWert(36441.9860640046), QDate(1999, 10, 8));
        QCOMPARE(TagVonWert(36504.8932937037), QDate(1999, 12, 10));
        // A new day keeps the time of day.
        const double neu = MitTag(36441.9860640046, QDate(2024, 3, 1));
        QCOMPARE(TagVonWert(neu), QDate(2024, 3, 1));
        // The fraction is split off and added to another day number, so a tiny rounding difference
        // is allowed; 1e-9 of a day is less than a tenth of a millisecond.
        QVERIFY(qAbs(ZeitAnteil(neu) - ZeitAnteil(36441.9860640046)) < 1e-9);
    }

    void tageImMonat_data()
    {
        QTest::addColumn<QDate>("tag");
        QTest::addColumn<int>("tage");

        QTest::newRow("February of a leap year") << QDate(2024, 2, 10) << 29;
        QTest::newRow("February of a common year") << QDate(2023, 2, 10) << 28;
        QTest::newRow("February 1900, divisible by 100") << QDate(1900, 2, 1) << 28;
        QTest::newRow("February 2000, divisible by 400") << QDate(2000, 2, 28) << 29;
        QTest::newRow("April") << QDate(2024, 4, 30) << 30;
        QTest::newRow("December") << QDate(2024, 12, 1) << 31;
        // This day lies 29 days before the zero day, so with the time of 0.75 its value is -29.75,
        // and the month must still be found from the negative number.
        QTest::newRow("December before the zero day") << QDate(1899, 12, 1) << 31;
    }

    void tageImMonat()
    {
        QFETCH(QDate, tag);
        QFETCH(int, tage);
        QCOMPARE(TageImMonat(DatumsWert(tag, 0.75)), tage);
        // A new TZeitraum starts in whole-month mode, so setting Von is enough and the count must
        // equal the length of its month.
        TZeitraum z;
        z.Von = DatumsWert(tag, 0.75);
        QCOMPARE(int(TageImZeitraum(z)), tage);
    }

    void monatsGrenzenBehaltenDieUhrzeit()
    {
        // 18:00 is the fraction 0.75, which both month limits must carry over; only the day
        // changes, to 1 and to 29 in this leap year.
        const double x = Wert(2024, 2, 14, 18);
        QCOMPARE(TagVonWert(MonatsAnfang(x)), QDate(2024, 2, 1));
        QCOMPARE(TagVonWert(MonatsEnde(x)), QDate(2024, 2, 29));
        QVERIFY(qAbs(ZeitAnteil(MonatsAnfang(x)) - 0.75) < 1e-9);
        QVERIFY(qAbs(ZeitAnteil(MonatsEnde(x)) - 0.75) < 1e-9);
    }

    void tageZwischen()
    {
        // Only 13 days and 2 hours lie between these times, yet the result is 14, because the day
        // numbers are subtracted and the times ignored.
        QCOMPARE(TageZwischen(Wert(2024, 3, 1, 23), Wert(2024, 3, 15, 1)), 14);
        QCOMPARE(TageZwischen(Wert(2024, 3, 15), Wert(2024, 3, 1)), -14);
        // The span from 31 December 2023 to 1 January 2024 has two days.
        QCOMPARE(int(TageImZeitraum(Spanne(Wert(2023, 12, 31, 22), Wert(2024, 1, 1, 3)))), 2);
    }

    void langeSpanneZaehltModulo65536()
    {
        // The start has a negative value and the end a positive one. Plain addition across the
        // zero day works only because the start is at midnight; a time of day would change its
        // direction there.
        const double von = Wert(1800, 1, 1);
        const double bis = von + 65536 + 9;
        // The day numbers differ by 65545 and both ends count, which makes 65546 days; modulo
        // 65536 that leaves 10.
        QCOMPARE(int(TageImZeitraum(Spanne(von, bis))), 10);
    }

    void titel()
    {
        TZeitraum monat;
        // The last evening of the month is the case closest to April; the title must still say
        // March.
        monat.Von = Wert(2024, 3, 31, 23, 39, 55);
        QCOMPARE(ZeitraumText(monat, QLocale()), QStringLiteral("Abrechnung für März 2024"));
        // The month of the start decides, whatever its day.
        monat.Von = Wert(2024, 3, 1);
        QCOMPARE(ZeitraumText(monat, QLocale()), QStringLiteral("Abrechnung für März 2024"));
        QCOMPARE(int(TageImZeitraum(monat)), 31);

        const TZeitraum spanne = Spanne(Wert(2024, 3, 1), Wert(2024, 3, 15));
        QCOMPARE(ZeitraumText(spanne, QLocale()),
                 QStringLiteral("Abrechnung vom 01.03.2024 bis 15.03.2024"));
        // Both the first and the last day count, so 1 to 15 March is 15 days and not 14.
        QCOMPARE(int(TageImZeitraum(spanne)), 15);

        // The points are literal, whatever the locale's date separator.
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        QCOMPARE(ZeitraumText(spanne, us),
                 QStringLiteral("Abrechnung vom 01.03.2024 bis 15.03.2024"));
        // Only the month's name follows the locale; the words around it stay German.
        QCOMPARE(ZeitraumText(monat, us), QStringLiteral("Abrechnung für March 2024"));
    }

    void modusAusAuswahl_data()
    {
        QTest::addColumn<QString>("auswahl");
        QTest::addColumn<bool>("ganzerMonat");

        // The text must match exactly to select whole-month mode. Another letter case, an extra
        // blank or no selection gives a span.
        QTest::newRow("whole month") << "Ganzer Monat" << true;
        QTest::newRow("any span") << "Beliebiger Zeitraum" << false;
        QTest::newRow("other letter case") << "ganzer monat" << false;
        QTest::newRow("trailing blank") << "Ganzer Monat " << false;
        QTest::newRow("no selection") << "" << false;
    }

    void modusAusAuswahl()
    {
        QFETCH(QString, auswahl);
        QFETCH(bool, ganzerMonat);
        TZeitraum z;
        // Starts from the opposite mode, so a call that changed nothing would fail the comparison.
        z.GanzerMonat = !ganzerMonat;
        ModusAusAuswahl(z, auswahl);
        QCOMPARE(z.GanzerMonat, ganzerMonat);
    }

    void endeNachModusWechsel()
    {
        // The hidden end is before the start: switching to any span gives two days.
        TZeitraum z = Spanne(Wert(2024, 5, 10, 23, 39, 55), Wert(1999, 12, 10, 21, 26, 20));
        EndeNachModusWechsel(z);
        // The corrected end takes over the start's time of day, 23:39:55, and drops its own of
        // 21:26:20. It falls on 11 May, which makes two days with both ends counted.
        QCOMPARE(z.Bis, z.Von + 1.0);
        QCOMPARE(int(TageImZeitraum(z)), 2);

        // An end that is after the start stays.
        z = Spanne(Wert(2024, 5, 10), Wert(2024, 5, 20));
        EndeNachModusWechsel(z);
        QCOMPARE(z.Bis, Wert(2024, 5, 20));

        // Whole-month mode corrects nothing.
        z = Spanne(Wert(2024, 5, 10), Wert(2024, 5, 1));
        // Set after Spanne, which always gives span mode. The end stays nine days before the
        // start, as it has no meaning for a whole month.
        z.GanzerMonat = true;
        EndeNachModusWechsel(z);
        QCOMPARE(z.Bis, Wert(2024, 5, 1));
    }

    // The first three columns and the flag describe the period just after the user changed a date;
    // the last two give the expected dates. When the end is not after the start, the flag decides
    // which side gives way: a changed start is kept and the end moved, a changed end brings back
    // the remembered start.
    void endeNachDatumsAenderung_data()
    {
        QTest::addColumn<double>("von");
        QTest::addColumn<double>("bis");
        QTest::addColumn<double>("letztesVon");
        QTest::addColumn<bool>("vonGeaendert");
        QTest::addColumn<double>("vonDanach");
        QTest::addColumn<double>("bisDanach");

        const double start = Wert(2024, 3, 1, 23, 39, 55);
        const double ende = Wert(2024, 3, 15, 21, 26, 20);
        // The start moves to 20 March, past the end on 15 March, so the end becomes 21 March at
        // the start's time.
        QTest::newRow("start moved past the end pushes the end")
            << Wert(2024, 3, 20, 23, 39, 55) << ende << start << true
            << Wert(2024, 3, 20, 23, 39, 55) << Wert(2024, 3, 20, 23, 39, 55) + 1.0;
        // The end moves to 20 February, before the start of 1 March. The start returns to the
        // remembered 25 February, which is still after that end, so the end becomes 26 February.
        QTest::newRow("end moved before the start restores the last start")
            << Wert(2024, 3, 1, 23, 39, 55) << Wert(2024, 2, 20, 21, 26, 20)
            << Wert(2024, 2, 25, 23, 39, 55) << false << Wert(2024, 2, 25, 23, 39, 55)
            << Wert(2024, 2, 25, 23, 39, 55) + 1.0;
        // The comparison includes the time of day: 11:00 is after 10:00, so this one-day span
        // stands.
        QTest::newRow("same day with a later end time is accepted")
            << Wert(2024, 3, 1, 10) << Wert(2024, 3, 1, 11) << Wert(2024, 3, 1, 10) << true
            << Wert(2024, 3, 1, 10) << Wert(2024, 3, 1, 11);
        // An equal end is not after the start and is moved on by one day. The remembered start of
        // 1 February must stay unused, because it was the start that changed.
        QTest::newRow("same day with the same time is corrected")
            << Wert(2024, 3, 1, 10) << Wert(2024, 3, 1, 10) << Wert(2024, 2, 1, 10) << true
            << Wert(2024, 3, 1, 10) << Wert(2024, 3, 1, 10) + 1.0;
        // The day is the same, but 21:26:20 is before 23:39:55. The remembered start equals the
        // current one, so only the end visibly moves, to 2 March.
        QTest::newRow("same day with an earlier end time is corrected")
            << Wert(2024, 3, 1, 23, 39, 55) << Wert(2024, 3, 1, 21, 26, 20) << start << false
            << start << start + 1.0;
        QTest::newRow("a valid span is left alone")
            << start << ende << start << true << start << ende;
    }

    void endeNachDatumsAenderung()
    {
        QFETCH(double, von);
        QFETCH(double, bis);
        QFETCH(double, letztesVon);
        QFETCH(bool, vonGeaendert);
        QFETCH(double, vonDanach);
        QFETCH(double, bisDanach);
        TZeitraum z = Spanne(von, bis);
        // Spanne has set this field to the new start; the row's own value replaces it so that a
        // fallback can be told from an unchanged start.
        z.LetztesVon = letztesVon;
        EndeNachDatumsAenderung(z, vonGeaendert);
        // Exact comparison is possible because the expected values come from the same calculation;
        // QCOMPARE would accept a slightly different double.
        QVERIFY(z.Von == vonDanach);
        QVERIFY(z.Bis == bisDanach);
        // Called after the correction, so the start remembered for the next change is the
        // corrected one.
        VonMerken(z);
        QVERIFY(z.LetztesVon == vonDanach);
    }

    void ganzerMonatKorrigiertKeinDatum()
    {
        TZeitraum z = Spanne(Wert(2024, 3, 20), Wert(2024, 3, 1));
        z.GanzerMonat = true;
        // Differs from Von on purpose: with the end reported as changed, a wrongly applied
        // correction would put this date into Von.
        z.LetztesVon = Wert(2024, 1, 1);
        EndeNachDatumsAenderung(z, false);
        QVERIFY(z.Von == Wert(2024, 3, 20));
        QVERIFY(z.Bis == Wert(2024, 3, 1));
    }
    // A whole month moves to the first day of the next month, keeps the start's time and leaves
    // Bis alone. A span moves both dates on by its own number of days, so the new one starts on
    // the day after the old end.
    void naechsterZeitraum_data()
    {
        QTest::addColumn<bool>("ganzerMonat");
        QTest::addColumn<double>("von");
        QTest::addColumn<double>("bis");
        QTest::addColumn<double>("vonDanach");
        QTest::addColumn<double>("bisDanach");
        QTest::addColumn<int>("tageDanach");
        // An old end that whole-month mode does not use; it lies long before the starts and must
        // come through unchanged.
        const double bis = Wert(1999, 12, 10, 21, 26, 20);
        QTest::newRow("a month's last day gives the next month")
            << true << Wert(2026, 1, 31, 23, 39, 55) << bis << Wert(2026, 2, 1, 23, 39, 55) << bis
            << 28;
        QTest::newRow("January of a leap year gives a February of 29 days")
            << true << Wert(2024, 1, 15, 8) << bis << Wert(2024, 2, 1, 8) << bis << 29;
        QTest::newRow("February of a leap year")
            << true << Wert(2024, 2, 29) << bis << Wert(2024, 3, 1) << bis << 31;
        QTest::newRow("February of another year")
            << true << Wert(2023, 2, 28) << bis << Wert(2023, 3, 1) << bis << 31;
        QTest::newRow("December gives January of the next year")
            << true << Wert(2026, 12, 1) << bis << Wert(2027, 1, 1) << bis << 31;
        // 1 to 15 November is 15 days, so the start becomes the 16th and the end the 30th; the
        // times 9:00 and 21:00 stay with their dates.
        QTest::newRow("a span gives the days that follow it")
            << false << Wert(2026, 11, 1, 9) << Wert(2026, 11, 15, 21) << Wert(2026, 11, 16, 9)
            << Wert(2026, 11, 30, 21) << 15;
        // 12 days in December and 10 in January make 22, which moves the end from 10 January to 1
        // February.
        QTest::newRow("a span across the end of a year")
            << false << Wert(2026, 12, 20) << Wert(2027, 1, 10, 12) << Wert(2027, 1, 11)
            << Wert(2027, 2, 1, 12) << 22;
        // 15 to 29 February gives 15 days and 1 to 14 March another 14, so both dates move by 29.
        QTest::newRow("a span over a leap day")
            << false << Wert(2024, 2, 15) << Wert(2024, 3, 14, 1) << Wert(2024, 3, 15)
            << Wert(2024, 4, 12, 1) << 29;
        QTest::newRow("a one-day span") << false << Wert(2024, 3, 5, 10) << Wert(2024, 3, 5, 12)
                                        << Wert(2024, 3, 6, 10) << Wert(2024, 3, 6, 12) << 1;
    }

    void naechsterZeitraum()
    {
        QFETCH(bool, ganzerMonat);
        QFETCH(double, von);
        QFETCH(double, bis);
        QFETCH(double, vonDanach);
        QFETCH(double, bisDanach);
        QFETCH(int, tageDanach);
        TZeitraum z = Spanne(von, bis);
        z.GanzerMonat = ganzerMonat;
        // An unrelated date, so the check of LetztesVon below passes only if the new start has
        // been remembered.
        z.LetztesVon = Wert(2000, 1, 1);
        const TZeitraum n = NaechsterZeitraum(z);
        QCOMPARE(n.GanzerMonat, ganzerMonat);
        QCOMPARE(n.Von, vonDanach);
        QCOMPARE(n.Bis, bisDanach);
        QCOMPARE(n.LetztesVon, vonDanach);
        QCOMPARE(int(TageImZeitraum(n)), tageDanach);
        // A span stays a span: its end after its start.
        QVERIFY(ganzerMonat || n.Bis > n.Von);
    }

    void abrechnungsName_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ganzerMonat");
        // An invalid date here marks a name that must not be read; abrechnungsName() takes its
        // expectation from it. In the month rows the end is left invalid because it is not
        // compared.
        QTest::addColumn<QDate>("von");
        QTest::addColumn<QDate>("bis");
        const QLocale deutsch(QLocale::German, QLocale::Germany);
        const QLocale englisch(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("a German month")
            << deutsch << "Abrechnung März 2024" << true << QDate(2024, 3, 1) << QDate();
        QTest::newRow("a span") << deutsch << "Abrechnung 01.03.2024 bis 15.03.2024" << false
                                << QDate(2024, 3, 1) << QDate(2024, 3, 15);
        QTest::newRow("an English month")
            << englisch << "Abrechnung November 2025" << true << QDate(2025, 11, 1) << QDate();
        // German month names are understood under any of the tested locales, beside the locale's
        // own.
        QTest::newRow("a German month under English settings")
            << englisch << "Abrechnung Dezember 2025" << true << QDate(2025, 12, 1) << QDate();
        QTest::newRow("month in small letters")
            << deutsch << "Abrechnung januar 2026" << true << QDate(2026, 1, 1) << QDate();
        QTest::newRow("no month") << deutsch << "Abrechnung Brumaire 2026" << false << QDate()
                                  << QDate();
        QTest::newRow("no such day")
            << deutsch << "Abrechnung 31.02.2026 bis 01.03.2026" << false << QDate() << QDate();
        // Dates in the wrong order make the name unreadable; they are not corrected as a user's
        // entry would be.
        QTest::newRow("end before start")
            << deutsch << "Abrechnung 02.03.2026 bis 01.03.2026" << false << QDate() << QDate();
        QTest::newRow("a two-digit year")
            << deutsch << "Abrechnung November 26" << false << QDate() << QDate();
        QTest::newRow("another file") << deutsch << "Notizen" << false << QDate() << QDate();
    }

    // Reads a period from a report's name and, where possible, writes the name back. Month rows
    // are written back only if the name contains the locale's own spelling: "Dezember" under
    // English settings and "januar" in small letters are read, but would come back as different
    // text.
    void abrechnungsName()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, name);
        QFETCH(bool, ganzerMonat);
        QFETCH(QDate, von);
        QFETCH(QDate, bis);
        const std::optional<TZeitraum> z = ZeitraumAusAbrechnungsName(name, locale);
        QCOMPARE(z.has_value(), von.isValid());
        // Reached without a value only if none was expected, as the comparison above leaves the
        // slot on a mismatch; the rest reads the period's fields.
        if (!z)
            return;
        QCOMPARE(z->GanzerMonat, ganzerMonat);
        QCOMPARE(TagVonWert(z->Von), von);
        if (!ganzerMonat)
            QCOMPARE(TagVonWert(z->Bis), bis);
        // The name of the period read is the name again, in the locale's words.
        if (name.contains(locale.monthName(von.month())) || !ganzerMonat)
            QCOMPARE(AbrechnungsName(*z, locale), name);
    }
};

QTEST_GUILESS_MAIN(TestZeitraum)
#include "tst_zeitraum.moc"
