/*
 * Checks how numbers are turned into text for display. BetragText first rounds to six significant
 * digits and then shows two decimals, VorschlagBetragText rounds straight to two decimals, and
 * ZahlText shows up to 15 significant digits without trailing zeros. Several values appear in more
 * than one table so that the differences stand out. The decimal sign comes from the locale passed
 * in; GanzzahlText takes none.
 */
#include "Zahlentext.h"

#include <QLocale>
#include <QTest>

#include <limits>

// The three number texts, on the examples the window and the report must show.
class TestZahlentext : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The tables use QLocale(), so this default is what puts the comma into the expected texts.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void betrag_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<QString>("text");

        QTest::newRow("two decimals are added") << 12.5 << "12,50";
        QTest::newRow("half rounds up where printf rounds to even") << 0.125 << "0,13";
        // The nearest double to 2.675 is about 2.67499999999999982, so it is no true half, and
        // 2,67 is the right rounding of the stored value.
        QTest::newRow("stored slightly below half rounds down") << 2.675 << "2,67";
        QTest::newRow("six significant digits") << 1234.567 << "1234,57";
        // Six significant digits of 12345.678 are 12345.7, and the second decimal is filled up
        // with a zero.
        QTest::newRow("five digits before the comma lose a decimal") << 12345.678 << "12345,70";
        QTest::newRow("six digits before the comma lose both decimals") << 123456.78 << "123457,00";
        // The form is chosen after rounding: six digits turn 999999.994 into 1000000, which is too
        // large for the plain form.
        QTest::newRow("rounding up to a million switches to the general form")
            << 999999.994 << "1E6";
        QTest::newRow("seven digits in the general form") << 1234567.8 << "1,23457E6";
        // The sign belongs to the rounded value, so an amount that rounds to nothing shows no
        // minus.
        QTest::newRow("tiny negative shows as zero without sign") << -0.004 << "0,00";
        QTest::newRow("half a cent negative rounds away from zero") << -0.005 << "-0,01";
        QTest::newRow("zero") << 0.0 << "0,00";
        QTest::newRow("negative zero") << -0.0 << "0,00";
        QTest::newRow("negative amount") << -49.523809523809 << "-49,52";
        // 260 / 105 is about 2.476, which two decimals show as 2,48.
        QTest::newRow("daily rate of the worked example") << 260.0 / 105.0 << "2,48";
        QTest::newRow("far below a cent") << 1e-20 << "0,00";
        QTest::newRow("large negative in the general form") << -12345678.0 << "-1,23457E7";
        QTest::newRow("exactly a million") << 1e6 << "1E6";
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "NAN";
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "INF";
    }

    void betrag()
    {
        QFETCH(double, wert);
        QFETCH(QString, text);
        QCOMPARE(BetragText(wert, QLocale()), text);
    }

    void vorschlag_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<QString>("text");

        QTest::newRow("two decimals") << 49.523809523809 << "49,52";
        // The same number gives 12345,70 in the table of amounts above, because there the
        // six-digit limit comes first.
        QTest::newRow("no six-digit limit") << 12345.678 << "12345,68";
        QTest::newRow("half rounds up") << 0.125 << "0,13";
        QTest::newRow("stored slightly below half rounds down") << 2.675 << "2,67";
        QTest::newRow("residue of rounding") << 1e-14 << "0,00";
        QTest::newRow("below half a cent") << 0.004 << "0,00";
        QTest::newRow("half a cent") << 0.005 << "0,01";
        // Rounding up carries through all the nines and adds a digit in front: 999.995 becomes
        // 1000,00.
        QTest::newRow("carry into a new digit") << 999.995 << "1000,00";
        QTest::newRow("millions keep their digits") << 1234567.891 << "1234567,89";
        QTest::newRow("zero") << 0.0 << "0,00";
        // Even 21 digits before the comma are written in full: this text never switches to the
        // exponent form in the table.
        QTest::newRow("beyond 18 significant digits") << 1e20 << "100000000000000000000,00";
    }

    void vorschlag()
    {
        QFETCH(double, wert);
        QFETCH(QString, text);
        QCOMPARE(VorschlagBetragText(wert, QLocale()), text);
    }

    void allgemein_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<QString>("text");

        QTest::newRow("trailing zeros dropped") << 12.5 << "12,5";
        QTest::newRow("whole number without separator") << 3.0 << "3";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative") << -7.25 << "-7,25";
        // The double sum is 0.30000000000000004; its stray last digit lies beyond the 15 kept, and
        // the zeros before it are dropped.
        QTest::newRow("15 significant digits hide binary noise") << 0.1 + 0.2 << "0,3";
        // The lower edge of the plain form: 0.0001 is still written out, while the smaller value
        // in the next row gets an exponent.
        QTest::newRow("smallest plain magnitude") << 0.0001 << "0,0001";
        QTest::newRow("below 0.0001 in the exponent form") << 0.00001234 << "1,234E-5";
        QTest::newRow("15 digits before the separator") << 123456789012345.0 << "123456789012345";
        QTest::newRow("16 digits before the separator")
            << 1234567890123456.0 << "1,23456789012346E15";
        // Rounding to 15 digits gives 1000000000000000, which has 16 digits before the separator,
        // so here too the rounded value picks the form.
        QTest::newRow("rounding to 15 digits reaches 1E15") << 999999999999999.9 << "1E15";
        QTest::newRow("no grouping") << 1234567.5 << "1234567,5";
        QTest::newRow("negative exponent form") << -0.00005 << "-5E-5";
    }

    void allgemein()
    {
        QFETCH(double, wert);
        QFETCH(QString, text);
        QCOMPARE(ZahlText(wert, QLocale()), text);
    }

    void dezimalpunktDerLocale()
    {
        const QLocale englisch(QLocale::English, QLocale::UnitedStates);
        QCOMPARE(BetragText(1234.567, englisch), QStringLiteral("1234.57"));
        QCOMPARE(VorschlagBetragText(12345.678, englisch), QStringLiteral("12345.68"));
        QCOMPARE(ZahlText(12.5, englisch), QStringLiteral("12.5"));
        // The locale's point is used in the exponent form as well, not only in plain numbers.
        QCOMPARE(BetragText(1234567.8, englisch), QStringLiteral("1.23457E6"));
    }

    void ganzzahl()
    {
        // Without a locale there is no grouping, so 1234567 stays a plain run of digits.
        QCOMPARE(GanzzahlText(-15), QStringLiteral("-15"));
        QCOMPARE(GanzzahlText(1234567), QStringLiteral("1234567"));
    }
};

QTEST_GUILESS_MAIN(TestZahlentext)
#include "tst_zahlentext.moc"
