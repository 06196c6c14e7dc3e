/*
 * Checks the text packed into a payment QR code and the transfer slips built from a settlement's
 * payments. GiroCodeDaten is run over table rows that pin cutting, rounding and refusal, each
 * against bytes put together by Code. UeberweisungenErstellen gets a small household and a list of
 * payments, and Beschreiben flattens each resulting slip to one string, so that a whole list is
 * compared at once. The last tests tie the two together: what a slip shows must agree with what
 * its code holds, and an amount that rounds to nothing gives neither code nor slip.
 */
#include "GiroCode.h"
#include "Ueberweisungen.h"
#include "WGAusgaben.h"

#include <QTest>

#include <limits>

namespace {

const QLocale Deutsch(QLocale::German, QLocale::Germany);
// Must stay the same number as the one spelled out in Code and in the expected slips. It is
// written without blanks as the code needs it, while a slip shows it in groups of four.
const QString Iban = QStringLiteral("DE89370400440532013000");

// The code's lines as the standard lays them out, from the four texts that vary.
QByteArray Code(const QByteArray& inhaber, const QByteArray& betrag, const QByteArray& zweck)
{
    // The blank line after SCT and the two after the amount are fields left empty; they must stay,
    // since a reader finds each field by its line number. Nothing follows the reference, not even
    // a line break.
    return "BCD\n002\n1\nSCT\n\n" + inhaber + "\nDE89370400440532013000\n" + betrag + "\n\n\n" +
           zweck;
}

// A slip as "line|amount|holder|IBAN|reference|code".
QString Beschreiben(const TUeberweisung& u)
{
    // Line breaks of the code become slashes, so an empty field shows as a doubled slash:
    // "SCT//Anna" and "EUR45.00///Abrechnung". A slip without a code ends in a bare "|", and one
    // without an account has "|||" between amount and reference.
    return QStringList{
        u.Zeile, u.Betrag,           u.Kontoinhaber,
        u.Iban,  u.Verwendungszweck, QString::fromUtf8(u.GiroCode).replace(u'\n', u'/')}
        .join(u'|');
}

} // namespace

// The contents of the GiroCode of a payment, and the slips of a proposal.
class TestGiroCode : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void daten_data()
    {
        QTest::addColumn<QString>("inhaber");
        // A value streamed into a row must have exactly the column's type, so amounts are written
        // 1.0 or 7.0; a plain 7 would be an int and stop the test.
        QTest::addColumn<double>("betrag");
        QTest::addColumn<QString>("zweck");
        // The empty array stands for "no code". Expected codes need an explicit QByteArray,
        // because a bare literal streamed into a row is stored as a QString.
        QTest::addColumn<QByteArray>("code");

        const QString titel = QStringLiteral("Abrechnung für November 2025");
        // Spelled out in full instead of through Code, so this row also guards the layout that the
        // helper gives the other rows.
        QTest::newRow("the example of the proposal")
            << "Anna" << 49.52 << titel + ", Bert"
            << QByteArray("BCD\n002\n1\nSCT\n\nAnna\nDE89370400440532013000\nEUR49.52\n\n\n"
                          "Abrechnung f\xc3\xbcr November 2025, Bert");
        // A hex escape goes on for as long as hex digits follow. Here an r, an n or the closing
        // quote ends each one; before a letter from a to f the literal would have to be split.
        QTest::newRow("umlauts and sharp s in UTF-8")
            << "Jürgen Weiß" << 7.0 << titel + ", Änne"
            << Code("J\xc3\xbcrgen Wei\xc3\x9f", "EUR7.00",
                    "Abrechnung f\xc3\xbcr November 2025, \xc3\x84nne");
        QTest::newRow("holder of 70 characters kept whole")
            << QString(70, u'x') << 1.0 << "R" << Code(QByteArray(70, 'x'), "EUR1.00", "R");
        // The 71st character differs from the rest, so the row shows that the end is dropped and
        // not the beginning.
        QTest::newRow("holder of 71 characters cut at 70")
            << QString(70, u'x') + u'y' << 1.0 << "R" << Code(QByteArray(70, 'x'), "EUR1.00", "R");
        QTest::newRow("reference of 140 characters kept whole")
            << "Anna" << 1.0 << QString(140, u'r') << Code("Anna", "EUR1.00", QByteArray(140, 'r'));
        // The opening text has 42 characters, which leaves 98 of the 120 umlauts. The code then
        // takes 291 bytes, well below 331, so it is the limit in characters that cuts here and not
        // the one in bytes.
        QTest::newRow("long reference cut at 140 characters")
            << "Anna" << 1.0 << "Abrechnung vom 01.11.2026 bis 15.11.2026, " + QString(120, u'ä')
            << Code("Anna", "EUR1.00",
                    "Abrechnung vom 01.11.2026 bis 15.11.2026, " + QString(98, u'ä').toUtf8());
        // 70 euro signs take 210 bytes and the other lines 49: the reference keeps the 24 euro
        // signs (72 bytes) that fill the code's 331 bytes exactly.
        QTest::newRow("reference cut to the code's 331 bytes")
            << QString(70, u'€') << 1.0 << QString(140, u'€')
            << Code(QString(70, u'€').toUtf8(), "EUR1.00", QString(24, u'€').toUtf8());
        // Each character is replaced by itself: the pair \r\n turns into two blanks, not one. A
        // break left in place would shift all later fields by a line.
        QTest::newRow("line breaks become blanks")
            << "An\nna" << 1.0 << "a\r\nb" << Code("An na", "EUR1.00", "a  b");
        // 0.125 is exact in binary and so a true tie; rounding half to even would give 0.12.
        QTest::newRow("amount rounded half up as the proposal shows it")
            << "Anna" << 0.125 << "R" << Code("Anna", "EUR0.13", "R");
        QTest::newRow("amount without a thousands separator")
            << "Anna" << 12345.678 << "R" << Code("Anna", "EUR12345.68", "R");
        QTest::newRow("the largest amount")
            << "Anna" << 999999999.99 << "R" << Code("Anna", "EUR999999999.99", "R");
        QTest::newRow("the smallest amount")
            << "Anna" << 0.005 << "R" << Code("Anna", "EUR0.01", "R");
        QTest::newRow("0,00 gets no code") << "Anna" << 0.004 << "R" << QByteArray();
        QTest::newRow("zero gets no code") << "Anna" << 0.0 << "R" << QByteArray();
        QTest::newRow("one milliard gets no code") << "Anna" << 1e9 << "R" << QByteArray();
        // The amount itself is below one milliard and only rounding lifts it to 1000000000.00, so
        // the upper limit has to be tested on the rounded value.
        QTest::newRow("rounded up to one milliard gets no code")
            << "Anna" << 999999999.995 << "R" << QByteArray();
        QTest::newRow("negative amount gets no code") << "Anna" << -5.0 << "R" << QByteArray();
        // Comparisons with NaN are false, so a check that only asks "too small or too large" would
        // let it through.
        QTest::newRow("no number gets no code")
            << "Anna" << std::numeric_limits<double>::quiet_NaN() << "R" << QByteArray();
    }

    void daten()
    {
        QFETCH(QString, inhaber);
        QFETCH(double, betrag);
        QFETCH(QString, zweck);
        QFETCH(QByteArray, code);
        const QByteArray daten = GiroCodeDaten(inhaber, Iban, betrag, zweck);
        QCOMPARE(daten, code);
        // The equality above covers the content; this holds the size limit for every row,
        // including rows added later with a wrong expectation.
        QVERIFY(daten.size() <= GiroCodeHoechstBytes);
    }

    void ueberweisungen_data()
    {
        // One entry for each person in the order Anna, Bert, Carla, Dora; the test reads them by
        // index, so a row needs all four.
        QTest::addColumn<QStringList>("ibans");
        QTest::addColumn<QStringList>("erwartet");

        const QString zweck = QStringLiteral("Abrechnung für November 2025, ");
        // Receivers: Anna (twice) and Carla; Bert and Dora pay.
        const QString annaMitIban =
            QStringLiteral("Bert -> Anna: 45,00|45,00|Anna Berger|DE89 3704 0044 0532 0130 00|") +
            zweck +
            QStringLiteral("Bert|BCD/002/1/SCT//Anna Berger/DE89370400440532013000/"
                           "EUR45.00///Abrechnung für November 2025, Bert");
        // Without an IBAN the receiver's slip still carries line, amount and reference, but
        // holder, IBAN and code stay empty.
        const QString carlaOhne =
            QStringLiteral("Dora -> Carla: 7,50|7,50|||") + zweck + QStringLiteral("Dora|");
        QTest::newRow("no receiver with an IBAN: no slips")
            << QStringList{"", "", "", ""} << QStringList();
        // Bert receives nothing in these payments, so his account gives no slip anything to show.
        QTest::newRow("only a payer with an IBAN: no slips")
            << QStringList{"", "DE89370400440532013000", "", ""} << QStringList();
        // Only the check digits differ from the valid number, 88 instead of 89. The outcome must
        // be the same as with no IBAN at all, not a slip with a faulty account.
        QTest::newRow("an IBAN that fails the check counts as none")
            << QStringList{"DE88370400440532013000", "", "", ""} << QStringList();
        // A single usable account among the receivers is enough for slips for all three payments,
        // in the order of the payments. The second shows 12345.678 rounded alike in both places,
        // with a comma on the slip and a point in the code.
        QTest::newRow("one receiver with an IBAN: every payment gets its slip")
            << QStringList{"DE89370400440532013000", "", "", ""}
            << QStringList{annaMitIban,
                           QStringLiteral("Dora -> Anna: 12345,68|12345,68|Anna Berger|DE89 3704 "
                                          "0044 0532 0130 00|") +
                               zweck +
                               QStringLiteral("Dora|BCD/002/1/SCT//Anna Berger/"
                                              "DE89370400440532013000/EUR12345.68///Abrechnung "
                                              "für November 2025, Dora"),
                           carlaOhne};
        // Anna has a holder set but no IBAN, so her holder must not appear. Carla has an IBAN of
        // 21 characters and no holder: her name fills in, and the last group of her number is a
        // single digit.
        QTest::newRow("the receiver's name stands for a missing holder")
            << QStringList{"", "", "CH9300762011623852957", ""}
            << QStringList{QStringLiteral("Bert -> Anna: 45,00|45,00|||") + zweck +
                               QStringLiteral("Bert|"),
                           QStringLiteral("Dora -> Anna: 12345,68|12345,68|||") + zweck +
                               QStringLiteral("Dora|"),
                           QStringLiteral("Dora -> Carla: 7,50|7,50|Carla|CH93 0076 2011 6238 "
                                          "5295 7|") +
                               zweck +
                               QStringLiteral("Dora|BCD/002/1/SCT//Carla/CH9300762011623852957/"
                                              "EUR7.50///Abrechnung für November 2025, Dora")};
    }

    void ueberweisungen()
    {
        QFETCH(QStringList, ibans);
        QFETCH(QStringList, erwartet);

        TWGAusgaben haushalt;
        const QStringList namen = {"Anna", "Bert", "Carla", "Dora"};
        for (qsizetype i = 0; i < namen.size(); ++i) {
            TMiBeWoAusgaben* person = haushalt.Add();
            person->Name = namen[i];
            person->IBAN = ibans[i];
        }
        // Set in every row, whether or not Anna has an IBAN; the lookup relies on the loop above
        // having added her.
        haushalt.FindeName(QStringLiteral("Anna"))->Kontoinhaber = QStringLiteral("Anna Berger");
        const std::vector<TZahlung> zahlungen = {
            {QStringLiteral("Bert"), QStringLiteral("Anna"), 45.0},
            {QStringLiteral("Dora"), QStringLiteral("Anna"), 12345.678},
            {QStringLiteral("Dora"), QStringLiteral("Carla"), 7.5},
        };

        QStringList ergebnis;
        for (const TUeberweisung& u : UeberweisungenErstellen(
                 zahlungen, haushalt, QStringLiteral("Abrechnung für November 2025"), Deutsch))
            ergebnis.append(Beschreiben(u));
        // Comparing whole lists checks the number and the order of the slips along with their
        // contents.
        QCOMPARE(ergebnis, erwartet);
    }

    void nullBetrag_data()
    {
        QTest::addColumn<double>("klein");
        QTest::addColumn<QStringList>("erwartet");
        const QString zweck = QStringLiteral("Abrechnung für November 2025, ");
        const QString carla =
            QStringLiteral("Bert -> Carla: 10,00|10,00|Carla|CH93 0076 2011 6238 5295 7|") + zweck +
            QStringLiteral("Bert|BCD/002/1/SCT//Carla/CH9300762011623852957/EUR10.00///"
                           "Abrechnung für November 2025, Bert");
        // Carla's slip must survive: leaving out one payment must not take the others with it.
        QTest::newRow("a payment shown as 0,00 gets no slip") << 0.004 << QStringList{carla};
        QTest::newRow("just below half a cent") << 0.00499 << QStringList{carla};
        QTest::newRow("half a cent is shown as 0,01 and gets its slip")
            << 0.005
            << QStringList{QStringLiteral("Dora -> Anna: 0,01|0,01|Anna|DE89 3704 0044 0532 0130 "
                                          "00|") +
                               zweck +
                               QStringLiteral("Dora|BCD/002/1/SCT//Anna/DE89370400440532013000/"
                                              "EUR0.01///Abrechnung für November 2025, Dora"),
                           carla};
    }

    // A payment the proposal shows as 0,00 moves no money: its line stays in the proposal, but
    // it gets no slip.
    void nullBetrag()
    {
        QFETCH(double, klein);
        QFETCH(QStringList, erwartet);
        TWGAusgaben haushalt;
        for (const char* name : {"Anna", "Bert", "Carla", "Dora"})
            haushalt.Add()->Name = QString::fromLatin1(name);
        haushalt.FindeName(QStringLiteral("Anna"))->IBAN = Iban;
        haushalt.FindeName(QStringLiteral("Carla"))->IBAN = QStringLiteral("CH9300762011623852957");
        const QString titel = QStringLiteral("Abrechnung für November 2025");
        // Captures by reference, which holds because it is called only inside this test, while
        // household and title are alive.
        const auto beschreibungen = [&](const std::vector<TZahlung>& zahlungen) {
            QStringList ergebnis;
            for (const TUeberweisung& u :
                 UeberweisungenErstellen(zahlungen, haushalt, titel, Deutsch))
                ergebnis.append(Beschreiben(u));
            return ergebnis;
        };
        QCOMPARE(beschreibungen({{QStringLiteral("Dora"), QStringLiteral("Anna"), klein},
                                 {QStringLiteral("Bert"), QStringLiteral("Carla"), 10.0}}),
                 erwartet);
        // The only receiver with an account gets nothing but 0,00: no slips at all.
        if (erwartet.size() == 1) {
            // One expected slip marks the rows in which the small amount shows as 0,00. Dora has
            // no IBAN here, so Anna's account is the only one that could bring up slips, and a
            // payment of 0,00 must not count for that. With 0.005 it would count, hence the
            // condition.
            QCOMPARE(beschreibungen({{QStringLiteral("Dora"), QStringLiteral("Anna"), klein},
                                     {QStringLiteral("Bert"), QStringLiteral("Dora"), 10.0}}),
                     QStringList());
        }
    }

    // The slip shows what the code gives the bank: a long name cut as the code cuts it.
    void ueberweisungWieImCode()
    {
        TWGAusgaben haushalt;
        TMiBeWoAusgaben* anna = haushalt.Add();
        anna->Name = QString(80, u'A');
        anna->IBAN = Iban;
        // The payer is not added to the household: the name for the reference comes from the
        // payment alone.
        const QString zahler(150, u'B');
        const std::vector<TUeberweisung> slips = UeberweisungenErstellen(
            {{zahler, anna->Name, 5.0}}, haushalt, QStringLiteral("Abrechnung"), Deutsch);
        // A failed comparison leaves the test at once, so this also guards the accesses to
        // slips[0] below.
        QCOMPARE(slips.size(), size_t(1));
        QCOMPARE(slips[0].Kontoinhaber, QString(70, u'A'));
        // "Abrechnung, " takes 12 of the 140 characters, so 128 of the payer's 150 letters remain.
        QCOMPARE(slips[0].Verwendungszweck, QStringLiteral("Abrechnung, ") + QString(128, u'B'));
        // The limits belong to the code's fields; the line of the proposal keeps both names in
        // full.
        QCOMPARE(slips[0].Zeile,
                 zahler + QStringLiteral(" -> ") + anna->Name + QStringLiteral(": 5,00"));
    }
};

QTEST_GUILESS_MAIN(TestGiroCode)
#include "tst_girocode.moc"
