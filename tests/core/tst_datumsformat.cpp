/*
 * Checks how a date format string is reworked: the year field set to a given number of digits, and
 * day and month fields freed of their leading zero. Qt Test feeds the rows of a slot ending in
 * _data one by one to the slot of the same name. That slot compares the returned format and then
 * puts it to work through QLocale, so the expected format is proved by the text it writes or
 * reads. The last slot needs no table and takes its cases from the locales Qt knows.
 */
#include "DatumsFormat.h"

#include <QDate>
#include <QLocale>
#include <QTest>

namespace {

// Day and month both have two digits, so dd and d, or MM and M, write the same text, and the two
// numbers differ, so swapped fields would show.
const QDate Tag(2025, 11, 10);

} // namespace

// The short date format as the pickers show and the data file stores it: year fields widened or
// narrowed, day and month loosened, literal text in quotes left as Qt reads it.
class TestDatumsFormat : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void jahrStellen_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("stellen");
        QTest::addColumn<QString>("ergebnis");
        // The day above written with the result under the C locale.
        QTest::addColumn<QString>("text");

        QTest::newRow("German short format widened") << "dd.MM.yy" << 4 << "dd.MM.yyyy"
                                                     << "10.11.2025";
        QTest::newRow("American short format widened") << "M/d/yy" << 4 << "M/d/yyyy"
                                                       << "11/10/2025";
        QTest::newRow("four-digit year kept") << "yyyy-MM-dd" << 4 << "yyyy-MM-dd"
                                              << "2025-11-10";
        QTest::newRow("four-digit year narrowed") << "dd.MM.yyyy" << 2 << "dd.MM.yy"
                                                  << "10.11.25";
        QTest::newRow("a lone y widened") << "d. MMM y" << 4 << "d. MMM yyyy"
                                          << "10. Nov 2025";
        QTest::newRow("quoted literal containing y stays")
            << "dd.MM.yy 'y'" << 4 << "dd.MM.yyyy 'y'"
            << "10.11.2025 y";
        // The doubled quote opens no literal text, so yy before it is still a year field and MM
        // after it is still a month: 2025'11.
        QTest::newRow("doubled quote outside literal text is one quote")
            << "yy''MM" << 4 << "yyyy''MM"
            << "2025'11";
        // The first yy lies before the closing quote and stays as text, while the second lies
        // after it and grows to four digits.
        QTest::newRow("doubled quote inside literal text does not end it")
            << "'o''clock yy' yy" << 4 << "'o''clock yy' yyyy"
            << "o'clock yy 2025";
        // Of the three quotes after y, the first two stand for one quote and the third closes the
        // text, so the yy after the blank is a field.
        QTest::newRow("literal text ending in a doubled quote") << "'y''' yy" << 4 << "'y''' yyyy"
                                                                << "y' 2025";
        QTest::newRow("literal text right after literal text") << "'y''y'yy" << 4 << "'y''y'yyyy"
                                                               << "y'y2025";
        // With no closing quote the yy counts as text to the end, so no year field is left to
        // widen.
        QTest::newRow("unclosed quote runs to the end") << "dd 'yy" << 4 << "dd 'yy"
                                                        << "10 yy";
        QTest::newRow("empty format") << "" << 4 << ""
                                      << "";
    }

    void jahrStellen()
    {
        QFETCH(QString, format);
        QFETCH(int, stellen);
        QFETCH(QString, ergebnis);
        QFETCH(QString, text);

        QCOMPARE(MitJahrStellen(format, stellen), ergebnis);
        // This writes the day with the expected format, which the line above has matched to the
        // returned one, as a failed QCOMPARE leaves the slot.
        QCOMPARE(QLocale::c().toString(Tag, ergebnis), text);
    }

    void ohneFuehrendeNullen_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("ergebnis");

        QTest::newRow("German format") << "dd.MM.yyyy"
                                       << "d.M.yyyy";
        // Only runs of exactly two letters are shortened: dd becomes d, but ddd and MMMM write
        // names and must keep their length.
        QTest::newRow("day and month names stay") << "ddd, dd. MMMM yyyy"
                                                  << "ddd, d. MMMM yyyy";
        QTest::newRow("quoted dd and MM stay") << "'dd MM' dd.MM.yyyy"
                                               << "'dd MM' d.M.yyyy";
    }

    void ohneFuehrendeNullen()
    {
        QFETCH(QString, format);
        QFETCH(QString, ergebnis);

        QCOMPARE(OhneFuehrendeNullen(format), ergebnis);
        // Dates written with leading zeros still read.
        const QString mitNullen = QLocale::c().toString(QDate(2025, 3, 4), format);
        // Day 4 and month 3 have one digit each, so dd.MM.yyyy writes 04.03.2025, and the
        // shortened d.M.yyyy has to read that back as the same day.
        QCOMPARE(QLocale::c().toDate(mitNullen, ergebnis), QDate(2025, 3, 4));
    }

    // Every locale that writes a year in its short format writes all four digits of it with
    // the widened format.
    void jedeSpracheSchreibtVierStellen()
    {
        const QList<QLocale> alle = QLocale::matchingLocales(
            QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        // Without this check an empty list would skip the loop and the test would pass with
        // nothing tested.
        QVERIFY(alle.size() > 100);
        for (const QLocale& locale : alle) {
            if (!locale.dateFormat(QLocale::ShortFormat).contains(u'y'))
                continue;
            const QString format = DatumsFormat(locale);
            const QString text = locale.toString(Tag, format);
            // The year is looked up as the locale itself writes it, not as 2025, because some
            // locales use digits of their own. The message names the locale, since one slot covers
            // them all.
            QVERIFY2(text.contains(locale.toString(Tag, QStringLiteral("yyyy"))),
                     qPrintable(locale.name() + QLatin1Char(' ') + text));
        }
    }
};

QTEST_GUILESS_MAIN(TestDatumsFormat)
#include "tst_datumsformat.moc"
