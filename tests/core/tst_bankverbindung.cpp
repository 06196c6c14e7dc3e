/*
 * Feeds IBANs as people type or paste them to the check and compares the cleaned IBAN or the exact
 * German error text. A result carries one or the other: a valid input gives an empty Fehler and
 * the IBAN in capitals without blanks, a wrong one gives a message and an empty Iban. The wrong
 * inputs also fix the order of the checks, since many of them break more than one rule and only
 * one message is expected. The last test splits a cleaned IBAN into groups for display.
 */
#include "Bankverbindung.h"

#include <QTest>

// The IBAN as a bank checks it, and the IBAN in groups of four.
class TestBankverbindung : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void gueltigeIbans_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("iban");

        QTest::newRow("German, in groups") << "DE89 3704 0044 0532 0130 00"
                                           << "DE89370400440532013000";
        QTest::newRow("German, small letters and no blanks") << "de89370400440532013000"
                                                             << "DE89370400440532013000";
        // Blanks count for nothing wherever they stand, at the ends or inside a group. The length
        // is taken from the 20 characters that remain.
        QTest::newRow("Austrian, blanks anywhere") << "  AT61 19043 002345 73201 "
                                                   << "AT611904300234573201";
        QTest::newRow("Swiss, 21 characters") << "CH93 0076 2011 6238 5295 7"
                                              << "CH9300762011623852957";
        QTest::newRow("French, letters in the account") << "fr14 2004 1010 0505 0001 3m02 606"
                                                        << "FR1420041010050500013M02606";
        QTest::newRow("British, bank code in letters") << "gb82 West 1234 5698 7654 32"
                                                       << "GB82WEST12345698765432";
        QTest::newRow("Dutch") << "NL91ABNA0417164300"
                               << "NL91ABNA0417164300";
        QTest::newRow("Belgian, the shortest in the EU") << "BE68 5390 0754 7034"
                                                         << "BE68539007547034";
        // The 15 characters here and the 32 of Saint Lucia show that the length has to be looked
        // up by country; one common length would reject valid IBANs.
        QTest::newRow("Norwegian, the shortest of all") << "NO93 8601 1117 947"
                                                        << "NO9386011117947";
        QTest::newRow("Maltese, 31 characters") << "MT84 MALT 0110 0001 2345 MTLC AST0 01S"
                                                << "MT84MALT011000012345MTLCAST001S";
        QTest::newRow("Saint Lucian, the longest") << "LC55 HEMM 0001 0001 0012 0012 0002 3015"
                                                   << "LC55HEMM000100010012001200023015";
        // 02 and 98 are the ends of the range of check digits. The same two accounts return among
        // the wrong IBANs with 99 and 01, which differ from these by 97 and so pass the bare
        // remainder test.
        QTest::newRow("check digits 02") << "DE02 1203 0000 0000 2020 51"
                                         << "DE02120300000000202051";
        QTest::newRow("check digits 98") << "DE98 3704 0044 0532 0000 34"
                                         << "DE98370400440532000034";
        QTest::newRow("non-breaking blanks and a tab from a copied text")
            << "DE89\u00a03704\u00a00044\t0532 0130 00"
            << "DE89370400440532013000";
    }

    void gueltigeIbans()
    {
        QFETCH(QString, eingabe);
        QFETCH(QString, iban);
        const TIbanPruefung pruefung = IbanPruefen(eingabe);
        // Compared before Gueltig(), so that a failing row shows the message and not merely that
        // the IBAN was refused.
        QCOMPARE(pruefung.Fehler, QString());
        QVERIFY(pruefung.Gueltig());
        QCOMPARE(pruefung.Iban, iban);
    }

    void falscheIbans_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("fehler");

        const QString pruefziffern = QStringLiteral("Die Prüfziffern der IBAN stimmen nicht.");
        QTest::newRow("one digit wrong") << "DE89 3704 0044 0532 0130 01" << pruefziffern;
        // Length and characters are still right after the swap from 0130 to 0103, so only the
        // remainder can reveal it.
        QTest::newRow("two digits swapped") << "DE89 3704 0044 0532 0103 00" << pruefziffern;
        // For the remainder the check digits stand at the end of the number. A valid IBAN leaves 1
        // when divided by 97, so 88 in place of 89 leaves 0.
        QTest::newRow("wrong check digits") << "DE88 3704 0044 0532 0130 00" << pruefziffern;
        // 01 and 98, 99 and 02 leave the same remainders; 01 and 99 are never issued.
        QTest::newRow("check digits 01 that pass mod 97")
            << "DE01 3704 0044 0532 0000 34" << pruefziffern;
        QTest::newRow("check digits 99 that pass mod 97")
            << "DE99 1203 0000 0000 2020 51" << pruefziffern;
        // Letters are allowed characters and the length is right, so this needs a check of its
        // own. In the remainder letters would simply be turned into numbers.
        QTest::newRow("letters in place of check digits")
            << "DEAB 3704 0044 0532 0130 00" << pruefziffern;
        // The length is checked before the check digits, which gives the more helpful message. The
        // number in the text counts characters without blanks: five groups of four and one more
        // make 21.
        QTest::newRow("one digit missing") << "DE89 3704 0044 0532 0130 0"
                                           << "Die IBAN hat für DE 22 Stellen, nicht 21.";
        QTest::newRow("one digit too many") << "DE89 3704 0044 0532 0130 000"
                                            << "Die IBAN hat für DE 22 Stellen, nicht 23.";
        QTest::newRow("Austrian length for a Swiss IBAN")
            << "CH93 0076 2011 6238 5295"
            << "Die IBAN hat für CH 21 Stellen, nicht 20.";
        // Two letters are enough to find the country, and the message names it in capitals
        // although the input is small.
        QTest::newRow("country code alone") << "de"
                                            << "Die IBAN hat für DE 22 Stellen, nicht 2.";
        // An unknown country is reported before any length, because there is no expected length
        // for it.
        QTest::newRow("unknown country") << "XX89 3704 0044 0532 0130 00"
                                         << "Eine IBAN mit dem Ländercode XX gibt es nicht.";
        QTest::newRow("United States have no IBAN")
            << "us12 3456 7890"
            << "Eine IBAN mit dem Ländercode US gibt es nicht.";
        QTest::newRow("digits first")
            << "89 3704 0044 0532 0130 00"
            << "Die IBAN beginnt mit dem Ländercode aus zwei Buchstaben, zum Beispiel DE.";
        // Too short to hold a country code, so the message is about the code and not about the
        // length.
        QTest::newRow("one letter") << "D"
                                    << "Die IBAN beginnt mit dem Ländercode aus zwei Buchstaben, "
                                       "zum Beispiel DE.";
        QTest::newRow("hyphens")
            << "DE89-3704-0044-0532-0130-00"
            << "Die IBAN darf nur Buchstaben von A bis Z und Ziffern enthalten, nicht „-“.";
        // The forbidden character is reported first, even though it also spoils the country code.
        // In the same way the hyphens are named before the excess length.
        QTest::newRow("umlaut")
            << "DÜ89 3704 0044 0532 0130 00"
            << "Die IBAN darf nur Buchstaben von A bis Z und Ziffern enthalten, nicht „Ü“.";
        // A character that cannot be seen is given by its code instead of in quotes. Unlike the
        // tab, it does not count as a blank.
        QTest::newRow("control character")
            << "DE89\u00073704"
            << "Die IBAN darf nur Buchstaben von A bis Z und Ziffern enthalten, nicht U+0007.";
        // QString holds this emoji as two units. The message must quote both together, since half
        // of the pair is not a readable character.
        QTest::newRow("emoji as one character")
            << "DE89 😀"
            << "Die IBAN darf nur Buchstaben von A bis Z und Ziffern enthalten, nicht „😀“.";
        QTest::newRow("empty") << ""
                               << "Die IBAN ist leer.";
        // Blanks are removed before the test for emptiness, so this gives the same message as no
        // input.
        QTest::newRow("blanks only") << "   "
                                     << "Die IBAN ist leer.";
    }

    void falscheIbans()
    {
        QFETCH(QString, eingabe);
        QFETCH(QString, fehler);
        const TIbanPruefung pruefung = IbanPruefen(eingabe);
        QCOMPARE(pruefung.Fehler, fehler);
        QVERIFY(!pruefung.Gueltig());
        // The cleaned text is not handed out after an error, so a caller cannot store a wrong IBAN
        // by overlooking Fehler.
        QCOMPARE(pruefung.Iban, QString());
    }

    void inGruppen_data()
    {
        QTest::addColumn<QString>("iban");
        QTest::addColumn<QString>("gruppen");
        QTest::newRow("German") << "DE89370400440532013000"
                                << "DE89 3704 0044 0532 0130 00";
        // 16 characters fill four groups exactly, and no blank may follow the last one. The 22 of
        // a German IBAN leave a final group of two, the 15 of a Norwegian one a group of three.
        QTest::newRow("Belgian, whole groups") << "BE68539007547034"
                                               << "BE68 5390 0754 7034";
        QTest::newRow("Norwegian") << "NO9386011117947"
                                   << "NO93 8601 1117 947";
        QTest::newRow("empty") << ""
                               << "";
    }

    void inGruppen()
    {
        QFETCH(QString, iban);
        QFETCH(QString, gruppen);
        QCOMPARE(IbanInGruppen(iban), gruppen);
    }
};

// Runs the tests without a graphical interface. The moc file is included below because the class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestBankverbindung)
#include "tst_bankverbindung.moc"
