/*
 * Reads typed or stored number texts and checks which are accepted and what value comes out. The
 * slots ending in _data fill tables whose rows Qt Test hands one by one to the slot with the
 * matching name, and that slot fetches the columns by name. BetragLesen takes its decimal sign
 * from the locale passed to it, while GanzzahlLesen takes no locale and accepts decimal or
 * prefixed hex digits within 32 bits. NurVorzeichen covers the state between empty and readable,
 * and its test ties it back to both readers.
 */
#include "Zahlenlesen.h"

#include <QLocale>
#include <QTest>

#include <optional>

// The amount rule and the integer rule on texts a user may type or a data file may hold.
class TestZahlenlesen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the other slots, so that QLocale() gives German settings below whatever the
    // machine uses; without it the rows with a decimal comma would depend on the system.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void betrag_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("liest");
        // In rejected rows this is only a filler, because betrag() compares the value only when
        // the text is expected to be read.
        QTest::addColumn<double>("wert");

        QTest::newRow("amount with decimal comma") << "12,50" << true << 12.5;
        QTest::newRow("whole number") << "3" << true << 3.0;
        QTest::newRow("negative number") << "-3" << true << -3.0;
        QTest::newRow("plus sign") << "+7,25" << true << 7.25;
        QTest::newRow("no digits before the comma") << ",5" << true << 0.5;
        QTest::newRow("no digits after the comma") << "5," << true << 5.0;
        // A comma without any digits reads as zero, whereas a sign without digits or comma is
        // rejected further down.
        QTest::newRow("lone decimal comma") << "," << true << 0.0;
        QTest::newRow("lone comma with sign") << "-," << true << 0.0;
        QTest::newRow("exponent") << "1e3" << true << 1000.0;
        QTest::newRow("exponent with capital E and sign") << "2,5E-2" << true << 0.025;
        // An exponent mark with no digits after it is accepted and changes nothing, so 4e stays 4.
        QTest::newRow("exponent without digits") << "4e" << true << 4.0;
        QTest::newRow("exponent with sign but no digits") << "4E+" << true << 4.0;
        QTest::newRow("blanks around the number") << "  12,5  " << true << 12.5;
        QTest::newRow("leading zeros") << "007" << true << 7.0;
        // Too small a value becomes zero and still counts as read; too large a value, such as
        // 1e309 below, is rejected.
        QTest::newRow("tiny exponent underflows to zero") << "1e-5000" << true << 0.0;
        QTest::newRow("largest double")
            << "1,7976931348623157e308" << true << 1.7976931348623157e308;

        QTest::newRow("empty text") << "" << false << 0.0;
        QTest::newRow("only blanks") << "   " << false << 0.0;
        QTest::newRow("decimal point under German settings") << "12.50" << false << 0.0;
        QTest::newRow("two decimal commas") << "1,2,3" << false << 0.0;
        QTest::newRow("lone minus") << "-" << false << 0.0;
        QTest::newRow("lone plus") << "+" << false << 0.0;
        QTest::newRow("letter inside digits") << "1a3" << false << 0.0;
        QTest::newRow("letter after digits") << "12x" << false << 0.0;
        QTest::newRow("exponent alone") << "e5" << false << 0.0;
        QTest::newRow("blank between sign and digits") << "- 5" << false << 0.0;
        QTest::newRow("blank inside the number") << "1 000" << false << 0.0;
        // The point is refused even where German notation would group digits with it, so 1.000,5
        // is not taken as 1000.5.
        QTest::newRow("thousands separator") << "1.000,5" << false << 0.0;
        QTest::newRow("two signs") << "--5" << false << 0.0;
        // Blanks around a number are skipped, but a tab is not treated as a blank.
        QTest::newRow("tab before the number") << "\t5" << false << 0.0;
        QTest::newRow("beyond the range of a double") << "1e309" << false << 0.0;
        QTest::newRow("negative beyond the range") << "-2e308" << false << 0.0;
        QTest::newRow("currency sign") << "5€" << false << 0.0;
        QTest::newRow("hash code of a line break") << "5#" << false << 0.0;
    }

    void betrag()
    {
        QFETCH(QString, text);
        QFETCH(bool, liest);
        QFETCH(double, wert);
        const std::optional<long double> ergebnis = BetragLesen(text, QLocale());
        // A failed QCOMPARE leaves the slot, so the result is dereferenced below only when it
        // holds a value.
        QCOMPARE(ergebnis.has_value(), liest);
        if (liest)
            QCOMPARE(static_cast<double>(*ergebnis), wert);
    }

    void betragMitDezimalpunkt()
    {
        // The default locale is still German here, so these two checks show that the locale passed
        // in decides: the point now reads and the comma is refused.
        const QLocale englisch(QLocale::English, QLocale::UnitedStates);
        QCOMPARE(static_cast<double>(BetragLesen(QStringLiteral("12.50"), englisch).value()), 12.5);
        QVERIFY(!BetragLesen(QStringLiteral("12,50"), englisch).has_value());
    }

    void betragBehaeltMehrAlsDoppelteGenauigkeit()
    {
        // Each amount is added with its long double value and the sum rounded to double after
        // each addition: three times 0,1 give exactly the double 0.3, while adding doubles
        // gives 0.30000000000000004.
        double summe = 0;
        for (int i = 0; i < 3; ++i)
            summe = ZurSummeAddieren(summe, BetragLesen(QStringLiteral("0,1"), QLocale()).value());
        // Compared with == because QCOMPARE treats nearly equal doubles as equal and would let
        // 0.30000000000000004 pass as 0.3.
        QVERIFY(summe == 0.3);
        // The volatile variable is read anew for each operand, which keeps the compiler from
        // working out the sum beforehand.
        volatile double zehntel = 0.1;
        QVERIFY(zehntel + zehntel + zehntel != 0.3);
    }

    void ganzzahl_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("liest");
        QTest::addColumn<int>("wert");

        QTest::newRow("plain digits") << "3" << true << 3;
        QTest::newRow("zero") << "0" << true << 0;
        QTest::newRow("negative") << "-2" << true << -2;
        QTest::newRow("plus sign") << "+12" << true << 12;
        // Unlike the amount rule, this rule takes blanks only in front; the same digit with a
        // trailing blank is rejected below.
        QTest::newRow("leading blanks") << "   5" << true << 5;
        QTest::newRow("one leading blank") << " 3" << true << 3;
        QTest::newRow("leading blanks before the sign") << "  -3" << true << -3;
        QTest::newRow("leading zeros") << "0012" << true << 12;
        // The prefixes $, x and 0x all announce hex digits: $1A is 1 * 16 + 10 = 26.
        QTest::newRow("hex with dollar") << "$1A" << true << 26;
        QTest::newRow("hex with x") << "x1f" << true << 31;
        QTest::newRow("hex with capital X") << "XFF" << true << 255;
        QTest::newRow("hex with 0x") << "0x10" << true << 16;
        QTest::newRow("hex with 0X") << "0X7FFFFFFF" << true << 2147483647;
        QTest::newRow("largest 32-bit value") << "2147483647" << true << 2147483647;
        // Written as a subtraction because 2147483648 does not fit an int; the literal would get a
        // wider type than the column's int.
        QTest::newRow("smallest 32-bit value") << "-2147483648" << true << -2147483647 - 1;

        QTest::newRow("empty text") << "" << false << 0;
        QTest::newRow("only blanks") << "  " << false << 0;
        QTest::newRow("trailing blank") << "5 " << false << 0;
        QTest::newRow("letter") << "x" << false << 0;
        QTest::newRow("letter after digits") << "12a" << false << 0;
        QTest::newRow("lone minus") << "-" << false << 0;
        QTest::newRow("blank between sign and digits") << "- 3" << false << 0;
        QTest::newRow("decimal comma") << "1,5" << false << 0;
        QTest::newRow("one beyond the largest value") << "2147483648" << false << 0;
        QTest::newRow("one below the smallest value") << "-2147483649" << false << 0;
        QTest::newRow("very many digits") << "99999999999999999999999" << false << 0;
        // Hex 80000000 is 2147483648, one more than the largest value; it is refused and does not
        // wrap round to a negative number.
        QTest::newRow("hex beyond the signed range") << "$80000000" << false << 0;
        QTest::newRow("hex prefix without digits") << "$" << false << 0;
        QTest::newRow("0x without digits") << "0x" << false << 0;
        // A sign is accepted before decimal digits only, not before a hex prefix.
        QTest::newRow("sign before hex") << "-$10" << false << 0;
        QTest::newRow("bad hex digit") << "$1G" << false << 0;
    }

    void ganzzahl()
    {
        QFETCH(QString, text);
        QFETCH(bool, liest);
        QFETCH(int, wert);
        const std::optional<qint32> ergebnis = GanzzahlLesen(text);
        QCOMPARE(ergebnis.has_value(), liest);
        if (liest)
            QCOMPARE(*ergebnis, wert);
    }

    void nurVorzeichen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("begonnen");

        QTest::newRow("minus") << "-" << true;
        QTest::newRow("plus") << "+" << true;
        QTest::newRow("blanks before the minus") << "   -" << true;
        QTest::newRow("empty text") << "" << false;
        QTest::newRow("blanks alone") << "  " << false;
        QTest::newRow("blank after the sign") << "- " << false;
        QTest::newRow("two signs") << "--" << false;
        QTest::newRow("sign and digit") << "-3" << false;
        // The amount rule already reads this text as zero, so it is no longer a mere sign.
        QTest::newRow("sign and decimal comma") << "-," << false;
        QTest::newRow("tab before the sign") << "\t-" << false;
    }

    void nurVorzeichen()
    {
        // A sign that a digit has yet to follow: neither rule reads it, and it counts as nothing
        // while it is typed.
        QFETCH(QString, text);
        QFETCH(bool, begonnen);
        QCOMPARE(NurVorzeichen(text), begonnen);
        if (begonnen) {
            // Tests whether the optional holds a value, not whether the value is nonzero; a text
            // read as 0 would fail here too.
            QVERIFY(!BetragLesen(text, QLocale()));
            QVERIFY(!GanzzahlLesen(text));
            // One more digit must make the text readable by both rules, as "-" becomes "-7"; this
            // shows that the sign really was the start of a number.
            QVERIFY(BetragLesen(text + QLatin1Char('7'), QLocale()));
            QVERIFY(GanzzahlLesen(text + QLatin1Char('7')));
        }
    }
};

// Builds a main function with a QCoreApplication, so the test needs no display. The moc file is
// included after it because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestZahlenlesen)
#include "tst_zahlenlesen.moc"
