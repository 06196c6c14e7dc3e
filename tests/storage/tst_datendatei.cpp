/*
 * Runs Qt Test cases against the household's data file, an ini-style text in Windows-1252 with CR
 * LF line ends. A test usually puts bytes or a copied sample into its own temporary folder, loads
 * them through a TDatenDatei into a THaushaltsStand or TEingaben, compares the state, then saves
 * and compares the raw bytes. Loads report trouble as a returned text, where an empty one means
 * success, while refused or failed writes throw TFehler. What a load finds unreadable stays with
 * the TDatenDatei object until its first write, so the tests of the kept copy load and save
 * through one object. The names are written to the roster before the sections that go with them.
 */
#include "BetragsText.h"
#include "DateiGrenze.h"
#include "Dateihilfen.h"
#include "DatenDatei.h"
#include "Datum.h"
#include "DatumsText.h"
#include "Eingaben.h"
#include "Fehler.h"
#include "HaushaltsStand.h"
#include "NamenAenderung.h"
#include "NamenListe.h"
#include "Schreibschutz.h"
#include "WGAusgaben.h"
#include "Zahlenlesen.h"
#include "Zeitraum.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Passed explicitly wherever a test names its settings, and also made the default locale below.
// The expected texts depend on it: amounts with a decimal comma, dates as day.month.year.
const QLocale Deutsch(QLocale::German, QLocale::Germany);

// Gives the path of a sample file. The macro has to expand to a string literal, because it is
// joined to the "/" at compile time. Tests copy a sample or read its bytes and never hand this
// path to a TDatenDatei, so no test can change a sample for the next one.
QString Probe(const QString& name)
{
    return QStringLiteral(QUENDAL_TESTDATEN "/") + name;
}

// A record as "name;absent days;sum;amount|amount;description|description".
QString Beschreiben(const TMiBeWoAusgaben& person)
{
    // The placeholders carry no L, so numbers come out in C form whatever the default locale is:
    // 12,50 and 3 give the sum "15.5" with a point. The last call fills %4 and %5 in one pass, so
    // a percent sign in an amount cannot be taken for the next placeholder.
    return QStringLiteral("%1;%2;%3;%4;%5")
        .arg(person.Name)
        .arg(person.Fehltage)
        .arg(person.Summe)
        .arg(person.Ausgaben.join(QLatin1Char('|')), person.Beschreibungen.join(QLatin1Char('|')));
}

// Gives one text per record in household order. Comparing the whole list checks the number of
// people, their order and their contents at once, and a failed QCOMPARE names the first index that
// differs.
QStringList Personen(const TWGAusgaben& haushalt)
{
    QStringList personen;
    for (int i = 0; i < haushalt.Count(); ++i)
        personen.append(Beschreiben(*haushalt.Items(i)));
    return personen;
}

} // namespace

// The data file: loading with its defaults and fallbacks, saving, the roster rewrite, the
// names and characters the file cannot hold, and failed writes.
class TestDatenDatei : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this slot once before the first test. Code that asks for QLocale() without
    // arguments then gets German settings on any machine; without it the results could depend on
    // the system the tests run on.
    void initTestCase() { QLocale::setDefault(Deutsch); }

    // Follows a new household from the first start to the second: load without a file, add two
    // people, write the roster, fill in a month, save, and load the result into a fresh state.
    void beispielDatei()
    {
        // The folder is new for the test and removed with this object, so the path below names a
        // file that does not exist yet.
        QTemporaryDir verzeichnis;
        const QString pfad = verzeichnis.filePath(QStringLiteral("quendal_data.cfg"));
        const TDatenDatei datei(pfad);

        // 15 November 2002, no data file yet.
        THaushaltsStand stand;
        // A missing file is no error: the message is empty and the day passed in as today becomes
        // the start of the period. Passing a fixed day rather than the real one keeps the saved
        // bytes the same on any date.
        QCOMPARE(stand.Laden(datei, QDate(2002, 11, 15)), QString());
        QVERIFY(!QFile::exists(pfad));
        QVERIFY(stand.Zeitraum.GanzerMonat);
        QCOMPARE(TagVonWert(stand.Zeitraum.Von), QDate(2002, 11, 15));

        // Each name goes into the state first and then into the file, since the roster is written
        // from the whole NamenListe. The second argument names the person just changed, whose old
        // section is erased by the rewrite; done after the month's data were saved, this would
        // lose them.
        for (const QString& name : {QStringLiteral("Anna"), QStringLiteral("Bert")}) {
            stand.Person(name);
            datei.NamenListeSchreiben(stand.NamenListe, name);
        }
        // The pointer leads into the household itself, so the changes below are what the save
        // sees. It is used without a check because the loop above has just added Anna.
        TMiBeWoAusgaben* anna = stand.Haushalt.FindeName(QStringLiteral("Anna"));
        // The amounts are kept as typed, as texts. They and the descriptions run in parallel:
        // entry 0 is 12,50 for Brot, entry 1 is 3 for Milch.
        anna->Ausgaben = QStringList{QStringLiteral("12,50"), QStringLiteral("3")};
        anna->Beschreibungen = QStringList{QStringLiteral("Brot"), QStringLiteral("Milch")};
        anna->Fehltage = 2;
        // A person stands in one of the two lists, so a move has to change both. The save is
        // handed only NichtDabei; if Bert were merely taken out of Dabei, he would still be
        // written as taking part.
        stand.Dabei.removeAll(QStringLiteral("Bert"));
        stand.NichtDabei.append(QStringLiteral("Bert"));
        // Up to here only the roster has reached the file, numbered from 0. The changes to Anna
        // and to the two lists exist in memory alone until the save below.
        QCOMPARE(DateiInhalt(pfad), QByteArray("[WG]\r\n0=Anna\r\n1=Bert\r\n"));

        datei.DatenSpeichern(stand.Zeitraum, stand.Haushalt, stand.NichtDabei, Deutsch);
        QCOMPARE(DateiInhalt(pfad), DateiInhalt(Probe(QStringLiteral("datei_beispiel.cfg"))));

        // A new state and a today in 2024 make sure that what is compared comes from the file. Had
        // the load fallen back to today, the period would read May 2024 instead of November 2002.
        THaushaltsStand gelesen;
        QCOMPARE(gelesen.Laden(datei, QDate(2024, 5, 1)), QString());
        QVERIFY(gelesen.Zeitraum.GanzerMonat);
        QCOMPARE(ZeitraumText(gelesen.Zeitraum, Deutsch),
                 QStringLiteral("Abrechnung für November 2002"));
        QCOMPARE(gelesen.NamenListe.Namen(), QStringList({"Anna", "Bert"}));
        // The sum is worked out by the load from the amount texts, 12.5 + 3 = 15.5. Bert has no
        // lines, so both his lists are empty and his text ends in two bare semicolons.
        QCOMPARE(Personen(gelesen.Haushalt),
                 QStringList({"Anna;2;15.5;12,50|3;Brot|Milch", "Bert;0;0;;"}));
        QCOMPARE(gelesen.Dabei, QStringList{"Anna"});
        QCOMPARE(gelesen.NichtDabei, QStringList{"Bert"});
    }

    // The month's inputs load as the window takes them, in one change, and save to the bytes
    // the household and its lists save to.
    void eingabenLadenUndSpeichern()
    {
        QTemporaryDir verzeichnis;
        const QString pfad = verzeichnis.filePath(QStringLiteral("quendal_data.cfg"));
        // QFile::copy refuses to replace an existing file, so the target must not exist yet; in
        // the new folder it does not. The copy can be written to while the sample stays as it is.
        QVERIFY(QFile::copy(Probe(QStringLiteral("datei_beispiel.cfg")), pfad));
        const TDatenDatei datei(pfad);
        THaushaltsStand stand;
        // The household loaded here is the yardstick: the same file, loaded with the same today
        // into TEingaben below, has to give the same period, names, records and lists.
        QCOMPARE(stand.Laden(datei, QDate(2024, 5, 1)), QString());

        TEingaben eingaben(Deutsch);
        int meldungen = 0;
        // Counts the change signals. The lambda holds the counter by reference, and the counter is
        // zero when the load starts, so any signal counted comes from that load.
        QObject::connect(&eingaben, &TEingaben::Geaendert, &eingaben,
                         [&meldungen](const TAenderung&) { ++meldungen; });
        QCOMPARE(datei.DatenLaden(eingaben, QDate(2024, 5, 1)), QString());
        // The load sets period, names, records and both lists, yet announces them as a single
        // change. A listener therefore never sees a half-loaded month, such as names without their
        // records.
        QCOMPARE(meldungen, 1);
        QVERIFY(eingaben.Zeitraum() == stand.Zeitraum);
        QCOMPARE(eingaben.NamenListe().Namen(), stand.NamenListe.Namen());
        QCOMPARE(Personen(eingaben.PersonenAusgaben()), Personen(stand.Haushalt));
        QCOMPARE(eingaben.Dabei(), stand.Dabei);
        QCOMPARE(eingaben.NichtDabei(), stand.NichtDabei);

        // The bytes are taken again after the load, which must not have touched the file. The save
        // then has to reproduce them although nothing was edited.
        const QByteArray geladen = DateiInhalt(pfad);
        datei.DatenSpeichern(eingaben);
        QCOMPARE(DateiInhalt(pfad), geladen);

        // A broken roster keeps the names read before it, as the household does.
        QVERIFY(DateiSchreiben(pfad, "[WG]\r\n0=Anna\r\n1=Bert\r\n2=anna\r\n"));
        TEingaben gebrochen(Deutsch);
        // The third entry "anna" equals "Anna" when case is ignored, which stops the roster with
        // the message. Anna and Bert were read before it and stay, each with a record, hence the
        // count of 2 below.
        QCOMPARE(datei.DatenLaden(gebrochen, QDate(2024, 5, 1)), DoppelteNamenText);
        QCOMPARE(gebrochen.NamenListe().Namen(), QStringList({"Anna", "Bert"}));
        QCOMPARE(gebrochen.PersonenAusgaben().Count(), 2);
    }

    // Each row names a sample file and the complete state expected after loading it. Rows without
    // a message must load cleanly, and rows with one also say what is kept in spite of it.
    void laden_data()
    {
        // Names and types of the columns must match the QFETCH lines in laden(), and each row has
        // to stream its values in this order. Qt Test checks that at run time, not when compiling.
        QTest::addColumn<QString>("probe");
        QTest::addColumn<QDate>("heute");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<bool>("ganzerMonat");
        QTest::addColumn<QDate>("von");
        QTest::addColumn<QDate>("bis");
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<QStringList>("personen");
        QTest::addColumn<QStringList>("dabei");
        QTest::addColumn<QStringList>("nichtDabei");

        // Far from the 2002 dates in the samples, so that a start taken from today and one read
        // from the file cannot be mistaken for each other.
        const QDate heute(2024, 3, 20);
        // The end picker's value at start-up, kept in whole-month mode.
        const QDate entwurfBis(1999, 12, 10);
        // Compared letter for letter, spelling and spacing included. Whoever changes the program's
        // message has to change this text with it.
        const QString doppelt = QStringLiteral(
            "Doppelte Namen unter [WG] in der Konfiguarationsdatei \"quendal_data.cfg\" "
            "vorhanden. Bitte manuell ändern und Programm erneut starten. Das Programm kann "
            "nicht starten!");
        // The general message, expected where the roster holds a name the file cannot store, as
        // opposed to a duplicate.
        const QString unbekannt = QStringLiteral(
            "Unbekannter Fehler in der Konfiguarationsdatei \"quendal_data.cfg\". Datei mit "
            "einem Texteditor überprüfen und falls man da nichts findet, notfalls komplett "
            "löschen.Das Programm kann nicht starten!");

        // Both dates unreadable: the end is not after the start, so the whole month.
        QTest::newRow("no data file")
            << QString() << heute << QString() << true << heute << heute << QStringList()
            << QStringList() << QStringList() << QStringList();
        // Whole-month mode needs the exact spelling "Ja". With "ja" the period is taken as a span,
        // and both its days, 1 and 30 November 2002, are read from the file.
        QTest::newRow("lower-case ja gives any span")
            << "datei_ganzermonat_klein.cfg" << heute << QString() << false << QDate(2002, 11, 1)
            << QDate(2002, 11, 30) << QStringList() << QStringList() << QStringList()
            << QStringList();
        // A span has to end on a later day than it starts. With both on 1 November the mode
        // changes to the whole month, but the end picker still takes the day that was read, unlike
        // in the rows that keep entwurfBis.
        QTest::newRow("end on the start's day gives the whole month")
            << "datei_bis_gleich_von.cfg" << heute << QString() << true << QDate(2002, 11, 1)
            << QDate(2002, 11, 1) << QStringList() << QStringList() << QStringList()
            << QStringList();
        // The same rule with the end a day too early: 31 October lies before 1 November. The mode
        // changes, while both days stay as read; they are neither swapped nor corrected.
        QTest::newRow("end before the start gives the whole month")
            << "datei_bis_vor_von.cfg" << heute << QString() << true << QDate(2002, 11, 1)
            << QDate(2002, 10, 31) << QStringList() << QStringList() << QStringList()
            << QStringList();
        // Each date that cannot be read is replaced by today. Start and end then fall on the same
        // day, which in turn gives the whole month. There is no message for it.
        QTest::newRow("unreadable dates give today and the whole month")
            << "datei_datum_unlesbar.cfg" << heute << QString() << true << heute << heute
            << QStringList() << QStringList() << QStringList() << QStringList();
        // People are taken from the values of the roster section, whatever stands left of the
        // equals sign. Both start with an empty record and count as taking part, since nothing in
        // the file says otherwise.
        QTest::newRow("roster keys are not read")
            << "datei_schluessel_buchstaben.cfg" << heute << QString() << true << QDate(2002, 11, 1)
            << entwurfBis << QStringList{"Anna", "Bert"} << QStringList{"Anna;0;0;;", "Bert;0;0;;"}
            << QStringList{"Anna", "Bert"} << QStringList();
        // The message does not mean an empty state. The period and the three names read before the
        // duplicate remain, and Anna's section is still loaded: 1 absent day and an amount of 5
        // for Brot.
        QTest::newRow("duplicate names stop the roster")
            << "datei_doppelte_namen.cfg" << heute << doppelt << true << QDate(2002, 11, 1)
            << entwurfBis << QStringList{"Anna", "Bert", "Carla"}
            << QStringList{"Anna;1;5;5;Brot", "Bert;0;0;;", "Carla;0;0;;"}
            << QStringList{"Anna", "Bert", "Carla"} << QStringList();
        // Here too, the names read before the stop are kept, in this case Bert alone, with an
        // empty record and taking part.
        QTest::newRow("name the file cannot hold stops the roster")
            << "datei_reservierter_name.cfg" << heute << unbekannt << true << QDate(2002, 11, 1)
            << entwurfBis << QStringList{"Bert"} << QStringList{"Bert;0;0;;"} << QStringList{"Bert"}
            << QStringList();
        // The remaining lines must keep their own descriptions, so amount and description are
        // dropped as a pair. Anna keeps 12.5 + 3 = 15.5, and Bert's 12.50 is shown as 12,50 under
        // the German default.
        QTest::newRow("amount lines that do not read go with their descriptions, a point reads")
            << "datei_betraege.cfg" << heute << QString() << true << QDate(2002, 11, 1)
            << entwurfBis << QStringList{"Anna", "Bert"}
            << QStringList{"Anna;0;15.5;12,50|3;Brot|Milch", "Bert;0;12.5;12,50;Kuchen"}
            << QStringList{"Anna", "Bert"} << QStringList();
        // Taking part is the default, and other values or a missing key leave it so. Carla alone
        // is left out, and her 3 absent days are loaded all the same.
        QTest::newRow("only a Dabei of 0 excludes")
            << "datei_dabei.cfg" << heute << QString() << true << QDate(2002, 11, 1) << entwurfBis
            << QStringList{"Anna", "Bert", "Carla", "Dora"}
            << QStringList{"Anna;0;0;;", "Bert;0;0;;", "Carla;3;0;;", "Dora;0;0;;"}
            << QStringList{"Anna", "Bert", "Dora"} << QStringList{"Carla"};
        // A roster line without a name is skipped rather than reported, so it neither adds a
        // nameless person nor stops the names after it.
        QTest::newRow("blank roster values name nobody")
            << "datei_leere_namenszeilen.cfg" << heute << QString() << true << QDate(2002, 11, 1)
            << entwurfBis << QStringList{"Anna", "Bert"} << QStringList{"Anna;0;0;;", "Bert;0;0;;"}
            << QStringList{"Anna", "Bert"} << QStringList();
        // Blanks in front of list entries survive: " 1,5" still reads as an amount, giving 1.5 + 2
        // = 3.5, and the description keeps its two leading blanks. Jürgen is left out but has his
        // record like anyone else.
        QTest::newRow("file edited by hand")
            << "datei_handbearbeitet.cfg" << heute << QString() << false << QDate(2002, 11, 1)
            << QDate(2002, 11, 30) << QStringList{"Änne", "Jürgen"}
            << QStringList{"Änne;16;0;;", "Jürgen;2;3.5; 1,5|2;  Brot mit Blank|Milch"}
            << QStringList{"Änne"} << QStringList{"Jürgen"};
    }

    // Loads the row's sample into a fresh state, compares each part of it, and finally checks that
    // the folder is as it was before the load.
    void laden()
    {
        QFETCH(QString, probe);
        QFETCH(QDate, heute);
        QFETCH(QString, meldung);
        QFETCH(bool, ganzerMonat);
        QFETCH(QDate, von);
        QFETCH(QDate, bis);
        QFETCH(QStringList, namen);
        QFETCH(QStringList, personen);
        QFETCH(QStringList, dabei);
        QFETCH(QStringList, nichtDabei);

        QTemporaryDir verzeichnis;
        const QString pfad = verzeichnis.filePath(QStringLiteral("quendal_data.cfg"));
        // The row without a sample leaves the folder empty, so the load meets a path where no file
        // exists.
        if (!probe.isEmpty())
            QVERIFY(QFile::copy(Probe(probe), pfad));
        // Taken before the load for the comparison at the end. It also works in the row without a
        // file, where the text DateiInhalt gives for an absent file must come back unchanged.
        const QByteArray vorher = DateiInhalt(pfad);

        THaushaltsStand stand;
        // A copy, not a reference, since the load changes stand.Zeitraum. It keeps the times of
        // day the period had before, which are compared further down.
        const TZeitraum entwurf = stand.Zeitraum;
        QCOMPARE(stand.Laden(TDatenDatei(pfad), heute), meldung);

        QCOMPARE(stand.Zeitraum.GanzerMonat, ganzerMonat);
        // The period's values hold a day and a time of day in one number. The row gives days only,
        // so the day part is compared here and the time part separately below.
        QCOMPARE(TagVonWert(stand.Zeitraum.Von), von);
        QCOMPARE(TagVonWert(stand.Zeitraum.Bis), bis);
        // Only the days are loaded; the pickers keep their times of day.
        QCOMPARE(ZeitAnteil(stand.Zeitraum.Von), ZeitAnteil(entwurf.Von));
        QCOMPARE(ZeitAnteil(stand.Zeitraum.Bis), ZeitAnteil(entwurf.Bis));
        // The remembered start has to move along with the loaded one. Left as it was, it would
        // still hold the start from before the load and differ from Von although nobody has
        // changed the period.
        QCOMPARE(stand.Zeitraum.LetztesVon, stand.Zeitraum.Von);
        QCOMPARE(stand.NamenListe.Namen(), namen);
        QCOMPARE(Personen(stand.Haushalt), personen);
        QCOMPARE(stand.Dabei, dabei);
        QCOMPARE(stand.NichtDabei, nichtDabei);
        // A load never writes.
        QCOMPARE(DateiInhalt(pfad), vorher);
        // Counts the files in the folder as well as comparing bytes, so that a temporary file or a
        // kept copy made during the load would be noticed.
        QCOMPARE(QDir(verzeichnis.path()).entryList(QDir::Files).size(), probe.isEmpty() ? 0 : 1);
    }

    // A file an editor saved as UTF-8 reads as the same text as the program's own
    // Windows-1252 file; the next save writes it in Windows-1252.
    void kodierungen_data()
    {
        // The three columns are the sample to load, the first person's record as text, and the
        // sample whose bytes the next save has to produce.
        QTest::addColumn<QString>("probe");
        QTest::addColumn<QString>("person");
        QTest::addColumn<QString>("gespeichert");

        // Umlauts and the euro sign are coded differently in Windows-1252 and UTF-8, so a wrong
        // guess at the encoding would show in this text. The three rows that use it must all save
        // to the same Windows-1252 file.
        const QString umlaute = QStringLiteral("Änne;1;3;3;Brötchen für 2 €");
        const QString windows = QStringLiteral("datei_windows1252.cfg");
        QTest::newRow("UTF-8 with byte-order mark") << "datei_utf8_bom.cfg" << umlaute << windows;
        QTest::newRow("UTF-8 without byte-order mark") << "datei_utf8.cfg" << umlaute << windows;
        QTest::newRow("Windows-1252 with umlauts") << windows << umlaute << windows;
        // Plain ASCII has the same bytes in both encodings, so the choice makes no difference, and
        // the saved file equals the loaded one.
        QTest::newRow("plain ASCII")
            << "datei_ascii.cfg" << QStringLiteral("Anne;1;3;3;Broetchen") << "datei_ascii.cfg";
        // "ß€" is DF 80 in Windows-1252, which is also valid UTF-8 (one NKo digit): the program
        // never writes such a character, so the file stays Windows-1252.
        QTest::newRow("Windows-1252 whose bytes pair up as UTF-8")
            << "datei_windows1252_utf8paare.cfg" << QStringLiteral("Anne;1;3;3;Fuß€")
            << "datei_windows1252_utf8paare.cfg";
    }

    // Loads a sample, checks the text, saves without an edit, compares the bytes with the expected
    // sample and loads the result once more to show that nothing was lost in the change of
    // encoding.
    void kodierungen()
    {
        QFETCH(QString, probe);
        QFETCH(QString, person);
        QFETCH(QString, gespeichert);

        QTemporaryDir verzeichnis;
        const QString pfad = verzeichnis.filePath(QStringLiteral("quendal_data.cfg"));
        QVERIFY(QFile::copy(Probe(probe), pfad));
        THaushaltsStand stand;
        QCOMPARE(stand.Laden(TDatenDatei(pfad), QDate(2024, 3, 20)), QString());
        QCOMPARE(Personen(stand.Haushalt).first(), person);

        // A new TDatenDatei for each step means that the save cannot rely on anything remembered
        // from the load, such as the encoding the file had. What is written follows from the state
        // and the file alone.
        TDatenDatei(pfad).DatenSpeichern(stand.Zeitraum, stand.Haushalt, stand.NichtDabei, Deutsch);
        QCOMPARE(DateiInhalt(pfad), DateiInhalt(Probe(gespeichert)));
        THaushaltsStand wieder;
        QCOMPARE(wieder.Laden(TDatenDatei(pfad), QDate(2024, 3, 20)), QString());
        QCOMPARE(Personen(wieder.Haushalt), Personen(stand.Haushalt));
    }

    void gelesenesWirdBereinigtGespeichert()
    {
        // Anna's line that does not read goes with its description at the next save; Bert's
        // 12.50, written under settings with a decimal point, is kept with a decimal comma.
        QTemporaryDir verzeichnis;
        const QString pfad = verzeichnis.filePath(QStringLiteral("quendal_data.cfg"));
        QVERIFY(QFile::copy(Probe(QStringLiteral("datei_betraege.cfg")), pfad));
        const TDatenDatei datei(pfad);
        THaushaltsStand stand;
        QCOMPARE(stand.Laden(datei, QDate(2024, 3, 20)), QString());
        // No edit is needed for the cleaning: the unreadable line was already dropped by the load,
        // so the state handed to the save no longer holds it.
        datei.DatenSpeichern(stand.Zeitraum, stand.Haushalt, stand.NichtDabei, Deutsch);
        // Each list entry ends in "#*", the last one too. DatumBis stays empty because the period
        // is a whole month and its end has no meaning.
        QCOMPARE(DateiInhalt(pfad),
                 QByteArray("[WG]\r\n0=Anna\r\n1=Bert\r\n[BASISWERTE]\r\nDatum=01.11.2002\r\n"
                            "GanzerMonat=Ja\r\nDatumBis=\r\n[Anna]\r\nFehltage=0\r\n"
                            "Ausgaben=12,50#*3#*\r\nBeschreibungen=Brot#*Milch#*\r\nDabei=1\r\n"
                            "[Bert]\r\nFehltage=0\r\nAusgaben=12,50#*\r\n"
                            "Beschreibungen=Kuchen#*\r\nDabei=1\r\n"));
    }

    // Each row gives the settings and the three amounts as they must appear under them. The middle
    // one has no separator and is the same in all rows.
    void andereEinstellungen_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("gezeigt");

        // The third amount carries blanks, a sign and an exponent. Just its separator may change
        // from row to row; the characters around it must come through as they are.
        QTest::newRow("German") << Deutsch << QStringList{"100,00", "50", " -3,5e1 "};
        QTest::newRow("American") << QLocale(QLocale::English, QLocale::UnitedStates)
                                  << QStringList{"100.00", "50", " -3.5e1 "};
        QTest::newRow("British") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                                 << QStringList{"100.00", "50", " -3.5e1 "};
        // Language alone does not decide the separator: Swiss German settings use a point where
        // the settings for Germany use a comma.
        QTest::newRow("Swiss German") << QLocale(QLocale::German, QLocale::Switzerland)
                                      << QStringList{"100.00", "50", " -3.5e1 "};
        QTest::newRow("C") << QLocale::c() << QStringList{"100.00", "50", " -3.5e1 "};
        // U+066B is the Arabic decimal separator and has no place in Windows-1252. It can be shown
        // in the window but has to become a comma again before the amounts are written. The digits
        // stay the ASCII ones of the file.
        QTest::newRow("Arabic, whose separator the file cannot hold")
            << QLocale(QLocale::Arabic, QLocale::Egypt)
            << QStringList{u"100\u066b00"_qs, "50", u" -3\u066b5e1 "_qs};
    }

    void andereEinstellungen()
    {
        // A German file loads under other settings with its amounts in their separator and its
        // period, and saves back to the same bytes.
        QFETCH(QLocale, locale);
        QFETCH(QStringList, gezeigt);
        // The literal is split after \xFC because a hex escape takes in as many hex digits as
        // follow it, and the "c" of "ck" is one. Joined, it would no longer be the single byte for
        // "ü".
        const QByteArray deutsch =
            "[WG]\r\n0=Anna\r\n[BASISWERTE]\r\nDatum=10.11.2025\r\nGanzerMonat=Nein\r\n"
            "DatumBis=20.11.2025\r\n[Anna]\r\nFehltage=2\r\nAusgaben=100,00#*50#* -3,5e1 #*\r\n"
            "Beschreibungen=Miete#*Strom#*zur\xFC"
            "ck#*\r\nDabei=1\r\n";
        QTemporaryDir verzeichnis;
        const QString pfad = verzeichnis.filePath(QStringLiteral("quendal_data.cfg"));
        QVERIFY(DateiSchreiben(pfad, deutsch));
        const TDatenDatei datei(pfad);
        TZeitraum zeitraum;
        TNamenListe namen(locale);
        TWGAusgaben haushalt;
        QStringList dabei;
        QStringList nichtDabei;
        // Ties the five variables together for the load. They are filled through it, as the checks
        // on zeitraum and haushalt below rely on, so they have to outlive it.
        TDatenStand stand{zeitraum, namen, haushalt, dabei, nichtDabei};
        // The same locale is given to the load and the save. The load turns the file's commas into
        // its separator and the save turns them back; with two different ones the texts would not
        // return to the same bytes.
        QCOMPARE(datei.DatenLaden(stand, QDate(2026, 12, 15), locale), QString());
        QCOMPARE(TagVonWert(zeitraum.Von), QDate(2025, 11, 10));
        QCOMPARE(TagVonWert(zeitraum.Bis), QDate(2025, 11, 20));
        QCOMPARE(haushalt.Items(0)->Ausgaben, gezeigt);
        // The exponent counts: -3,5e1 is -35, so the sum is 100 + 50 - 35 = 115. It does not
        // depend on the separator shown.
        QCOMPARE(haushalt.Items(0)->Summe, 115.0);
        datei.DatenSpeichern(zeitraum, haushalt, nichtDabei, locale);
        QCOMPARE(DateiInhalt(pfad), deutsch);
    }

    // Starts from a sample in an older form, saves it under German settings and requires that the
    // result means the same when it is loaded again.
    void aeltereAmerikanischeDatei()
    {
        // Saved by an earlier version under American settings and opened under German ones:
        // the period and the amounts stay, and the save writes the file in its German form,
        // which loads the same again.
        QTemporaryDir verzeichnis;
        const QString pfad = verzeichnis.filePath(QStringLiteral("quendal_data.cfg"));
        QVERIFY(QFile::copy(Probe(QStringLiteral("datei_amerikanisch_alt.cfg")), pfad));
        const TDatenDatei datei(pfad);
        const QDate heute(2026, 12, 15);
        // The locale is given to the state here instead of being left to the default, since
        // reading under German settings is what this test is about.
        THaushaltsStand stand(Deutsch);
        QCOMPARE(stand.Laden(datei, heute), QString());
        QVERIFY(!stand.Zeitraum.GanzerMonat);
        QCOMPARE(TagVonWert(stand.Zeitraum.Von), QDate(2025, 11, 10));
        QCOMPARE(TagVonWert(stand.Zeitraum.Bis), QDate(2025, 11, 20));
        // Anna has 100 + 50 = 150. Bert has 35.5 and -1e1, which is -10, so 25.5. The exponent
        // form itself is kept as text and not written out as -10.
        QCOMPARE(Personen(stand.Haushalt), QStringList({"Anna;2;150;100,00|50;Miete|Strom",
                                                        "Bert;0;25.5;35,50|-1e1;Brot|zurück"}));

        datei.DatenSpeichern(stand.Zeitraum, stand.Haushalt, stand.NichtDabei, Deutsch);
        // After the save nothing of the older form is left: dates are day.month.year with a
        // four-digit year, and amounts carry a decimal comma. The literal is split after \xFC for
        // the same reason as above, so that "c" does not join the escape.
        QCOMPARE(DateiInhalt(pfad),
                 QByteArray("[WG]\r\n0=Anna\r\n1=Bert\r\n[BASISWERTE]\r\nDatum=10.11.2025\r\n"
                            "GanzerMonat=Nein\r\nDatumBis=20.11.2025\r\n[Anna]\r\nFehltage=2\r\n"
                            "Ausgaben=100,00#*50#*\r\nBeschreibungen=Miete#*Strom#*\r\nDabei=1\r\n"
                            "[Bert]\r\nFehltage=0\r\nAusgaben=35,50#*-1e1#*\r\n"
                            "Beschreibungen=Brot#*zur\xFC"
                            "ck#*\r\nDabei=1\r\n"));
        THaushaltsStand wieder(Deutsch);
        QCOMPARE(wieder.Laden(datei, heute), QString());
        QCOMPARE(wieder.Zeitraum.Von, stand.Zeitraum.Von);
        QCOMPARE(wieder.Zeitraum.Bis, stand.Zeitraum.Bis);
        QCOMPARE(Personen(wieder.Haushalt), Personen(stand.Haushalt));
    }

    // Each row gives an amount as the file holds it, the settings, and the text to show under
    // them. An empty QString in the last column says that the text must be refused.
    void betragAusDatei_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("gezeigt");

        const QLocale us(QLocale::English, QLocale::UnitedStates);
        // The first four rows cross both separators with both settings. Point and comma are both
        // read as the decimal separator, and the result follows the settings, not the file.
        QTest::newRow("comma under German settings") << "12,50" << Deutsch << "12,50";
        QTest::newRow("point under German settings") << "12.50" << Deutsch << "12,50";
        QTest::newRow("comma under American settings") << "12,50" << us << "12.50";
        QTest::newRow("point under American settings") << "12.50" << us << "12.50";
        // A separator without digits is taken as an amount and is converted like any other, from
        // point to comma.
        QTest::newRow("lone separator") << "." << Deutsch << ",";
        QTest::newRow("whole number with exponent") << "1e3" << us << "1e3";
        // Neither the blanks nor the missing zero before the separator is tidied up, so that an
        // amount returns to the file as it was typed.
        QTest::newRow("blanks and sign kept") << " -,5 " << us << " -.5 ";
        // With two separators it is open which one is the decimal one, so the text is refused
        // rather than guessed at. The next row refuses thousands grouping on the same ground, even
        // where one reading looks likely.
        QTest::newRow("two separators read in no way") << "1,2.3" << Deutsch << QString();
        QTest::newRow("grouped thousands read in no way") << "1.234,5" << us << QString();
        // An exponent as such is accepted, as 1e3 above shows, but 1e15 lies beyond what counts as
        // an amount.
        QTest::newRow("a Billiarde is no amount") << "1e15" << Deutsch << QString();
        QTest::newRow("letters") << "abc" << us << QString();
        QTest::newRow("empty text") << "" << Deutsch << QString();
    }

    void betragAusDatei()
    {
        QFETCH(QString, text);
        QFETCH(QLocale, locale);
        QFETCH(QString, gezeigt);
        const std::optional<TDateiBetrag> betrag = BetragAusDatei(text, locale);
        // First checks whether the text was read at all. Refused rows end at the return below,
        // because betrag holds nothing to look into.
        QCOMPARE(betrag.has_value(), !gezeigt.isEmpty());
        if (!betrag)
            return;
        QCOMPARE(betrag->Text, gezeigt);
        // What the window shows reads as the same amount and goes back with a comma.
        QCOMPARE(BetragAnnehmen(gezeigt, locale), betrag->Wert);
        // replace() changes text itself, not a copy. After this line "12.50" has become "12,50",
        // and the next comparison relies on that, because the file's form is the one with a comma.
        // The two lines cannot change places.
        QCOMPARE(BetragAnnehmen(text.replace('.', ','), Deutsch), betrag->Wert);
        QCOMPARE(BetragFuerDatei(gezeigt, locale), text);
    }

    // Each row gives a date text from a file, the settings in force and the day expected. An
    // invalid QDate() says that the text must not be read as a date.
    void dateiDatumLesen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QDate>("tag");

        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale gb(QLocale::English, QLocale::UnitedKingdom);
        // The dotted form means day.month.year under any settings; this row and the next two read
        // it as 10 November under German, American and British ones.
        QTest::newRow("file's form under German settings")
            << "10.11.2025" << Deutsch << QDate(2025, 11, 10);
        QTest::newRow("file's form under American settings")
            << "10.11.2025" << us << QDate(2025, 11, 10);
        QTest::newRow("file's form with a two-digit year under British settings")
            << "10.11.25" << gb << QDate(2025, 11, 10);
        // Where the settings have a slash order of their own, that order goes first: 11/10 is 10
        // November under American settings, and in the next row 10/11 is the same day under
        // British ones.
        QTest::newRow("American form of an earlier version")
            << "11/10/2025" << us << QDate(2025, 11, 10);
        QTest::newRow("British form of an earlier version")
            << "10/11/2025" << gb << QDate(2025, 11, 10);
        QTest::newRow("C form of an earlier version")
            << "10 Nov 2025" << QLocale::c() << QDate(2025, 11, 10);
        // Files that earlier versions saved under American, British or C settings open
        // under any settings: slashes as month/day/year first, day/month/year after.
        QTest::newRow("American short form of an older file under German settings")
            << "11/10/2025" << Deutsch << QDate(2025, 11, 10);
        QTest::newRow("American form without leading zeros under German settings")
            << "1/5/2025" << Deutsch << QDate(2025, 1, 5);
        // Day/month would need a month 25, so the British order fails and month/day/year is tried
        // next. The settings give a preference, not a verdict.
        QTest::newRow("American form under British settings where day/month gives no date")
            << "11/25/2025" << gb << QDate(2025, 11, 25);
        // Month/day is tried first under German settings and fails on month 25, after which
        // day/month gives 25 November.
        QTest::newRow("British form where month/day gives no date")
            << "25/11/2025" << Deutsch << QDate(2025, 11, 25);
        QTest::newRow("British form under American settings where month/day gives no date")
            << "20/11/2025" << us << QDate(2025, 11, 20);
        // Both orders give a date here, 11 October and 10 November. The first one tried wins, so
        // under German settings it is 11 October.
        QTest::newRow("slashes that give a date both ways read as month/day/year")
            << "10/11/2025" << Deutsch << QDate(2025, 10, 11);
        // The English month name has to be understood under German settings too, so the reading
        // cannot depend on the month names of the locale in force.
        QTest::newRow("C short form of an older file under German settings")
            << "10 Nov 2025" << Deutsch << QDate(2025, 11, 10);
        QTest::newRow("C short form under American settings")
            << "5 Jan 2026" << us << QDate(2026, 1, 5);
        QTest::newRow("two-digit year in the American form")
            << "11/10/25" << Deutsch << QDate(2025, 11, 10);
        // The century comes from a window of a hundred years around the today passed by the test,
        // 15 December 2026. The year 99 falls to 1999, while 25 above and 24 below belong to the
        // 2000s.
        QTest::newRow("two-digit year of the last century in the American form")
            << "12/31/99" << Deutsch << QDate(1999, 12, 31);
        QTest::newRow("two-digit year of a leap day in the American form")
            << "2/29/00" << Deutsch << QDate(2000, 2, 29);
        QTest::newRow("two-digit year in the British form")
            << "31/12/24" << Deutsch << QDate(2024, 12, 31);
        // 2025 has no 29 February, and read the other way round there is no month 29. No order is
        // left, so the result is no date rather than 28 February or 1 March.
        QTest::newRow("leap day of a year without one in the American form")
            << "2/29/2025" << Deutsch << QDate();
        QTest::newRow("slashes that give a date in no order") << "13/13/2025" << Deutsch << QDate();
        QTest::newRow("not a date") << "xyz" << us << QDate();
    }

    void dateiDatumLesen()
    {
        QFETCH(QString, text);
        QFETCH(QLocale, locale);
        QFETCH(QDate, tag);
        // value_or turns "no value" into an invalid QDate, so one comparison covers both readable
        // and refused texts. The fixed today makes the two-digit years come out the same on any
        // date.
        QCOMPARE(DateiDatumLesen(text, locale, QDate(2026, 12, 15)).value_or(QDate()), tag);
        // Whatever form a date was read from, it is written back as dd.MM.yyyy without regard to
        // the settings. Rows without a date have nothing to write and are left out.
        if (tag.isValid())
            QCOMPARE(DateiDatumsText(tag), tag.toString(QStringLiteral("dd.MM.yyyy")));
    }

    // Each row sets up a state with something a load would drop or change, and names a piece of
    // the file that shows what the save made of it.
    void gespeichertesSpeichertGleich_data()
    {
        QTest::addColumn<QStringList>("ausgaben");
        QTest::addColumn<QStringList>("beschreibungen");
        QTest::addColumn<bool>("eintaegig");
        QTest::addColumn<QByteArray>("zeilen");

        // The empty second line goes together with its description, Milch, so the two lists keep
        // the same length in the file.
        QTest::newRow("an empty amount line is not written")
            << QStringList{"5", ""} << QStringList{"Brot", "Milch"} << false
            << QByteArray("Ausgaben=5#*\r\nBeschreibungen=Brot#*\r\n");
        // Here the first line is the one to go. The remaining amount 7 must still stand beside
        // Bier and not slip to Tee, the description of the dropped line.
        QTest::newRow("an amount that does not read goes with its description")
            << QStringList{"1x2", "7"} << QStringList{"Tee", "Bier"} << false
            << QByteArray("Ausgaben=7#*\r\nBeschreibungen=Bier#*\r\n");
        // The same limit as for reading: 1e15 is no amount, so writing it would make a file whose
        // next load drops the line.
        QTest::newRow("an amount of a Billiarde goes")
            << QStringList{"1e15", "3"} << QStringList{"", "Obst"} << false
            << QByteArray("Ausgaben=3#*\r\nBeschreibungen=Obst#*\r\n");
        QTest::newRow("only the grid's empty row")
            << QStringList{""} << QStringList{""} << false
            << QByteArray("Ausgaben=\r\nBeschreibungen=\r\n");
        // A load turns a span that starts and ends on one day into the whole month. The save does
        // this beforehand, otherwise the first and the second file would differ.
        QTest::newRow("a span of one day is written as its month")
            << QStringList{"4"} << QStringList{"Brot"} << true
            << QByteArray("GanzerMonat=Ja\r\nDatumBis=\r\n");
    }

    // A file the program writes loads into a state that saves to the same bytes: the save
    // leaves out what the load would drop or change.
    void gespeichertesSpeichertGleich()
    {
        QFETCH(QStringList, ausgaben);
        QFETCH(QStringList, beschreibungen);
        QFETCH(bool, eintaegig);
        QFETCH(QByteArray, zeilen);

        QTemporaryDir verzeichnis;
        const QString pfad = verzeichnis.filePath(QStringLiteral("quendal_data.cfg"));
        const TDatenDatei datei(pfad);
        THaushaltsStand stand;
        // For the row with the single day the period is a span; the others use the whole month,
        // where the end is not written.
        stand.Zeitraum.GanzerMonat = !eintaegig;
        stand.Zeitraum.Von = MitTag(stand.Zeitraum.Von, QDate(2026, 12, 15));
        // Built on Von and a little later, so that the end is greater as a number and still falls
        // on the same day. The save has to compare days; comparing the plain values would take
        // this for a proper span.
        stand.Zeitraum.Bis = MitTag(stand.Zeitraum.Von, QDate(2026, 12, 15)) + 0.01;
        TMiBeWoAusgaben* anna = stand.Person(QStringLiteral("Anna"));
        anna->Ausgaben = ausgaben;
        anna->Beschreibungen = beschreibungen;
        stand.Person(QStringLiteral("Bert"));
        // One rewrite is enough for both people, because it writes the whole list. It has to come
        // before the save, since it also erases the section of the name passed to it.
        datei.NamenListeSchreiben(stand.NamenListe, QStringLiteral("Bert"));
        datei.DatenSpeichern(stand.Zeitraum, stand.Haushalt, stand.NichtDabei, Deutsch);
        const QByteArray erste = DateiInhalt(pfad);
        // On failure the whole file is printed, which shows what was written in place of the
        // expected lines.
        QVERIFY2(erste.contains(zeilen), erste.constData());

        THaushaltsStand gelesen;
        // Today is 20 December here and the period starts on the 15th, so a start taken from today
        // instead of the file would change the bytes of the second save.
        QCOMPARE(gelesen.Laden(datei, QDate(2026, 12, 20)), QString());
        datei.DatenSpeichern(gelesen.Zeitraum, gelesen.Haushalt, gelesen.NichtDabei, Deutsch);
        QCOMPARE(DateiInhalt(pfad), erste);
    }

    // Rows vary the period and the number of amount lines; the people themselves are set up in the
    // test and are the same for all rows.
    void rundreise_data()
    {
        QTest::addColumn<bool>("ganzerMonat");
        QTest::addColumn<QDate>("von");
        QTest::addColumn<QDate>("bis");
        QTest::addColumn<int>("vieleZeilen");

        // The end lies before the start on purpose. A whole month writes no end, so this value
        // must do no harm, and the test does not compare it afterwards.
        QTest::newRow("whole month") << true << QDate(2024, 2, 29) << QDate(2023, 1, 1) << 1;
        QTest::newRow("any span across the year")
            << false << QDate(2023, 12, 31) << QDate(2024, 1, 1) << 1;
        // The file needs four digits for the year. Seen from 2024, a two-digit 55 would be read as
        // 2055 and not as 1955.
        QTest::newRow("span in another century")
            << false << QDate(1955, 6, 1) << QDate(2061, 6, 30) << 1;
        // Far beyond the 2047 characters the old service read of a value.
        QTest::newRow("many amount lines in long values")
            << true << QDate(2024, 3, 1) << QDate(2024, 3, 2) << 3000;
    }

    // Builds a household with awkward contents, writes roster and data, loads them into a second
    // state, and compares the two after bringing the first to what a load is meant to give.
    void rundreise()
    {
        QFETCH(bool, ganzerMonat);
        QFETCH(QDate, von);
        QFETCH(QDate, bis);
        QFETCH(int, vieleZeilen);

        THaushaltsStand stand;
        stand.Zeitraum.GanzerMonat = ganzerMonat;
        stand.Zeitraum.Von = MitTag(stand.Zeitraum.Von, von);
        stand.Zeitraum.Bis = MitTag(stand.Zeitraum.Bis, bis);

        // This pointer and the three like it are used again at the end of the test, after more
        // people were added. Adding a person must therefore leave the existing records where they
        // are.
        TMiBeWoAusgaben* juergen = stand.Person(QStringLiteral("Jürgen"));
        juergen->Fehltage = 3;
        // Different ways to write an amount: with a comma, whole, negative, with a capital E, and
        // without a digit before the comma. Each has to return as the same text.
        juergen->Ausgaben = QStringList{"12,50", "3", "-1,25", "1E2", ",5"};
        // Blanks at either end, an empty entry and typographic quotes are all content and must
        // survive. All characters here exist in Windows-1252, otherwise the save would refuse
        // them.
        juergen->Beschreibungen =
            QStringList{" Brot mit Blank vorne", "Milch  ", "", "Öl für 5 € – „gut“", "ß"};
        // The second argument false puts the person into NichtDabei, where Änne and Zoë are found
        // again after the load.
        TMiBeWoAusgaben* aenne = stand.Person(QStringLiteral("Änne Weiß"), false);
        // A negative number of absent days is stored and read back as it is, without being raised
        // to 0.
        aenne->Fehltage = -2;
        aenne->Ausgaben = QStringList{"7"};
        // After clearing, descriptions without amount lines are not kept.
        TMiBeWoAusgaben* oemer = stand.Person(QStringLiteral("Ömer"));
        oemer->Beschreibungen = QStringList{"alt"};
        oemer->Fehltage = 31;
        TMiBeWoAusgaben* viele = stand.Person(QStringLiteral("Zoë"), false);
        double summeViele = 0;
        for (int i = 0; i < vieleZeilen; ++i) {
            viele->Ausgaben.append(QStringLiteral("%1,25").arg(i));
            viele->Beschreibungen.append(QStringLiteral("Einkauf Nummer %1").arg(i));
            // Keeps the expected sum beside the texts: line i is "i,25". For 3000 lines that makes
            // 4498500 + 750 = 4499250. Quarters are exact in binary, so no rounding builds up.
            summeViele += i + 0.25;
        }

        QTemporaryDir verzeichnis;
        const TDatenDatei datei(verzeichnis.filePath(QStringLiteral("quendal_data.cfg")));
        // Each call writes the whole roster and erases the section of its name. All calls
        // therefore come before the save; one made after it would delete that person's data.
        for (const QString& name : stand.NamenListe.Namen())
            datei.NamenListeSchreiben(stand.NamenListe, name);
        datei.DatenSpeichern(stand.Zeitraum, stand.Haushalt, stand.NichtDabei, Deutsch);

        THaushaltsStand gelesen;
        QCOMPARE(gelesen.Laden(datei, QDate(2024, 3, 20)), QString());
        QCOMPARE(gelesen.Zeitraum.GanzerMonat, ganzerMonat);
        QCOMPARE(TagVonWert(gelesen.Zeitraum.Von), von);
        // For a whole month the file holds no end, so the loaded state keeps its own, and there is
        // nothing to compare it with.
        if (!ganzerMonat)
            QCOMPARE(TagVonWert(gelesen.Zeitraum.Bis), bis);
        QCOMPARE(gelesen.NamenListe.Namen(), stand.NamenListe.Namen());
        QCOMPARE(gelesen.Dabei, QStringList({"Jürgen", "Ömer"}));
        QCOMPARE(gelesen.NichtDabei, QStringList({"Änne Weiß", "Zoë"}));

        // From here on the first state is adjusted to what the load must give. Ömer has no amount
        // lines, so his description was not written.
        oemer->Beschreibungen.clear();
        // Summe is filled by a load, while this state had its amounts put in directly. The value
        // is worked out by hand: 12.5 + 3 - 1.25 + 100 + 0.5 = 114.75.
        juergen->Summe = 12.5 + 3 - 1.25 + 100 + 0.5;
        aenne->Summe = 7;
        viele->Summe = summeViele;
        // Records are looked up by name, because the loaded household follows the order of the
        // roster and the first one the order in which people were added.
        for (const QString& name : stand.NamenListe.Namen()) {
            QCOMPARE(Beschreiben(*gelesen.Haushalt.FindeName(name)),
                     Beschreiben(*stand.Haushalt.FindeName(name)));
        }
    }

    // Covers dates as they are typed under given settings. Each row brings its own today, because
    // that decides the century of a two-digit year.
    void datumLesen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QDate>("heute");
        QTest::addColumn<QDate>("erwartet");

        const QDate heute(2024, 3, 20);
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("four-digit year") << "15.11.2002" << Deutsch << heute << QDate(2002, 11, 15);
        // The plain reading of 02 would be the year 2. It has to be moved into the window around
        // today, which gives 2002.
        QTest::newRow("two-digit year is not the year 2")
            << "15.11.02" << Deutsch << heute << QDate(2002, 11, 15);
        // Written with four digits, a year below 100 is taken literally and refused. The window is
        // for two-digit years, so this does not become 2002. The row for 01.01.0100 marks the
        // lowest year accepted.
        QTest::newRow("year of the first century is not shown, so not read")
            << "04.03.0002" << Deutsch << heute << QDate();
        QTest::newRow("year below zero, typed into the file")
            << "5.1.-2002" << Deutsch << heute << QDate();
        QTest::newRow("first year the pickers show")
            << "01.01.0100" << Deutsch << heute << QDate(100, 1, 1);
        QTest::newRow("last year the pickers show")
            << "31.12.9999" << Deutsch << heute << QDate(9999, 12, 31);
        // The window runs from 50 years before today's year to 49 after it. For 2024 that is 1974
        // to 2073, so 74 is its first year and gives 1974.
        QTest::newRow("two-digit year at the window's start")
            << "01.01.74" << Deutsch << heute << QDate(1974, 1, 1);
        // The other edge: 73 is the last year of the window and gives 2073. One step further, 74
        // starts again at 1974.
        QTest::newRow("two-digit year at the window's end")
            << "31.12.73" << Deutsch << heute << QDate(2073, 12, 31);
        // With today in 2124 the window is 2074 to 2173, so 73 now means 2173. The bounds are
        // worked out from today and not fixed.
        QTest::newRow("window follows today")
            << "01.01.73" << Deutsch << QDate(2124, 1, 1) << QDate(2173, 1, 1);
        QTest::newRow("leap day of 2000 with two digits")
            << "29.02.00" << Deutsch << heute << QDate(2000, 2, 29);
        QTest::newRow("no leap day in 2001") << "29.02.01" << Deutsch << heute << QDate();
        // In 2090 the window is 2040 to 2139, so 00 stands for 2100, which is no leap year.
        // Whether 29 February exists has to be decided after the century is known, as the row for
        // 2000 shows.
        QTest::newRow("no leap day in 2100 with two digits")
            << "29.02.00" << Deutsch << QDate(2090, 1, 1) << QDate();
        QTest::newRow("day and month without leading zeros")
            << "5.1.2003" << Deutsch << heute << QDate(2003, 1, 5);
        // Years have two or four digits. Five digits here and three in the next row are refused,
        // not shortened or filled up.
        QTest::newRow("five-digit year") << "15.11.20021" << Deutsch << heute << QDate();
        QTest::newRow("three-digit year") << "15.11.200" << Deutsch << heute << QDate();
        QTest::newRow("not a date") << "xyz" << Deutsch << heute << QDate();
        QTest::newRow("empty text") << "" << Deutsch << heute << QDate();
        QTest::newRow("invalid day") << "32.01.2002" << Deutsch << heute << QDate();
        // The order follows the settings: under American ones the month comes first. The row below
        // adds the two-digit year, which goes through the same window.
        QTest::newRow("American order") << "11/15/2002" << us << heute << QDate(2002, 11, 15);
        QTest::newRow("American order with two digits")
            << "11/15/02" << us << heute << QDate(2002, 11, 15);
    }

    void datumLesen()
    {
        QFETCH(QString, text);
        QFETCH(QLocale, locale);
        QFETCH(QDate, heute);
        QFETCH(QDate, erwartet);
        // A refused text gives no value, which value_or turns into the invalid date that such rows
        // expect.
        QCOMPARE(DatumLesen(text, locale, heute).value_or(QDate()), erwartet);
    }

    // Each row gives the settings, a day, and the text to show for it. The test also reads the
    // text back, so a form that cannot be read again does not pass.
    void datumsText_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QDate>("tag");
        QTest::addColumn<QString>("text");

        QTest::newRow("German with four digits") << Deutsch << QDate(2002, 11, 15) << "15.11.2002";
        // The year is filled up to four digits. Shown as 102 it would have three, and a
        // three-digit year is not read.
        QTest::newRow("German in the second century")
            << Deutsch << QDate(102, 3, 4) << "04.03.0102";
        // The year gets four digits, while day and month keep the American habit of having no
        // leading zero.
        QTest::newRow("American with four digits")
            << QLocale(QLocale::English, QLocale::UnitedStates) << QDate(2002, 1, 5) << "1/5/2002";
        QTest::newRow("British format kept") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                                             << QDate(2002, 1, 5) << "05/01/2002";
    }

    void datumsText()
    {
        QFETCH(QLocale, locale);
        QFETCH(QDate, tag);
        QFETCH(QString, text);
        QCOMPARE(DatumsText(tag, locale), text);
        // Closes the circle: the shown text has to lead back to the same day. The years have four
        // digits, so the today passed here does not influence the result.
        QCOMPARE(DatumLesen(text, locale, QDate(2024, 3, 20)).value_or(QDate()), tag);
    }

    // Says which names may go into the file. A name serves there both as a roster value and as a
    // section heading in brackets, and the refusals follow from that and from the encoding.
    void namensFehler_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("erlaubt");

        QTest::newRow("plain name") << "Anna" << true;
        QTest::newRow("umlauts, ß and the euro sign") << "Jürgen Weiß €" << true;
        // Allowed, although both characters have a meaning elsewhere in such a file: the equals
        // sign splits key from value and the semicolon starts a comment. Within a roster value or
        // a heading they do no harm.
        QTest::newRow("equals sign and semicolon") << "A=B;C" << true;
        QTest::newRow("name of 255 characters") << QString(255, QLatin1Char('a')) << true;
        QTest::newRow("name that begins with WG") << "WG-Zimmer" << true;
        // The program keeps its own sections [WG] and [BASISWERTE]. A person of that name would
        // share the section, so the names are reserved, and without regard to case, as the next
        // two rows show.
        QTest::newRow("roster section") << "WG" << false;
        QTest::newRow("roster section in lower case") << "wg" << false;
        QTest::newRow("period section in mixed case") << "BasisWerte" << false;
        // A bracket within a heading would make its end ambiguous, so neither the opening nor the
        // closing one is accepted.
        QTest::newRow("opening bracket") << "Anna [alt" << false;
        QTest::newRow("closing bracket") << "Anna]" << false;
        QTest::newRow("line feed") << "An\nna" << false;
        QTest::newRow("carriage return") << "An\rna" << false;
        QTest::newRow("tab") << "An\tna" << false;
        // Being storable in Windows-1252 is not enough: control characters are refused even if the
        // encoding has a byte for them.
        QTest::newRow("control character Windows-1252 can hold") << "An\u0081na" << false;
        QTest::newRow("Polish letter") << "Łukasz" << false;
        QTest::newRow("emoji") << "Anna 😀" << false;
        // Refused here, although cleaning would take it away. The check judges the name as given,
        // so input has to go through NameBereinigen first.
        QTest::newRow("blank at the end") << "Anna " << false;
        QTest::newRow("empty name") << "" << false;
    }

    void namensFehler()
    {
        QFETCH(QString, name);
        QFETCH(bool, erlaubt);
        QCOMPARE(NamensFehler(name).isEmpty(), erlaubt);
    }

    // Cleaning removes blanks and tabs at both ends and leaves the one between the words. Cleaning
    // and then checking is the order to use: " Anna " passes this way and would fail without the
    // first step.
    void nameBereinigen()
    {
        QCOMPARE(NameBereinigen(QStringLiteral("  Anna Berta \t")), QStringLiteral("Anna Berta"));
        QVERIFY(NamensFehler(NameBereinigen(QStringLiteral(" Anna "))).isEmpty());
        // The message names the character and its code point, so that the user can find it even if
        // it looks like an ordinary letter.
        QVERIFY(NamensFehler(QStringLiteral("Łukasz")).contains(QStringLiteral("„Ł“ (U+0141)")));
    }

    // Each row pairs a value from the file with its list. The last column is false for values that
    // are understood when read but that the program does not write itself.
    void listenKodierung_data()
    {
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QStringList>("liste");
        QTest::addColumn<bool>("beideRichtungen");

        QTest::newRow("two amounts") << "12,50#*3#*" << QStringList{"12,50", "3"} << true;
        QTest::newRow("empty list") << "" << QStringList() << true;
        // An empty entry still has its end mark, which tells a list with one empty entry from a
        // list without entries.
        QTest::newRow("one empty entry") << "#*" << QStringList{""} << true;
        QTest::newRow("empty entry in the middle")
            << "a#*#*b#*" << QStringList{"a", "", "b"} << true;
        QTest::newRow("leading blank") << " Brot#*" << QStringList{" Brot"} << true;
        // In the coded form "#" stands for a carriage return and "*" for a line feed. Either of
        // them alone ends an entry too, but on writing it becomes "#*", hence false in the last
        // column.
        QTest::newRow("line feeds only") << "a*b*" << QStringList{"a", "b"} << false;
        QTest::newRow("carriage returns only") << "a#b#" << QStringList{"a", "b"} << false;
        // A missing mark after the last entry is forgiven on reading. On writing, the list gets
        // its closing "#*" again.
        QTest::newRow("no break after the last entry") << "a#*b" << QStringList{"a", "b"} << false;
        // Only "#*" in this order is one break. The other way round it is two, so an empty entry
        // follows "a".
        QTest::newRow("line feed before carriage return") << "a*#" << QStringList{"a", ""} << false;
    }

    void listenKodierung()
    {
        QFETCH(QString, wert);
        QFETCH(QStringList, liste);
        QFETCH(bool, beideRichtungen);
        QCOMPARE(ListeDekodieren(wert), liste);
        if (beideRichtungen)
            QCOMPARE(ListeKodieren(liste), wert);

        // Holds the three kinds of break in one text. Each is coded by its own characters and
        // turned back into just that kind, which is why the second conversion must restore the
        // text exactly. Both functions change their argument in place.
        QString text = QStringLiteral("a\r\nb\rc\n");
        UmbruecheKodieren(text);
        QCOMPARE(text, QStringLiteral("a#*b#c*"));
        UmbruecheDekodieren(text);
        QCOMPARE(text, QStringLiteral("a\r\nb\rc\n"));
    }

    // Rows with something in the last column have to be refused with a message containing that
    // part. The last row has none and must save.
    void fremdzeichenWerdenNichtGespeichert_data()
    {
        QTest::addColumn<QStringList>("ausgaben");
        QTest::addColumn<QStringList>("beschreibungen");
        QTest::addColumn<QString>("kontoinhaber");
        QTest::addColumn<QString>("meldungsteil");

        QTest::newRow("amount with a character outside Windows-1252")
            << QStringList{"3", "1☺"} << QStringList() << ""
            << "Der Betrag „1☺“ von Anna";
        QTest::newRow("description with an emoji")
            << QStringList{"3"} << QStringList{"Kaffee ☕"} << ""
            << "Die Beschreibung „Kaffee ☕“ von Anna enthält das Zeichen „☕“ (U+2615)";
        // There is one amount but two descriptions. The second belongs to no amount line and is
        // nevertheless checked, so the save is refused.
        QTest::newRow("description beyond the amount lines")
            << QStringList{"3"} << QStringList{"Brot", "Łódź"} << ""
            << "„Ł“ (U+0141)";
        // The account holder is checked as well, even if the person has no amount lines, and the
        // message says which kind of entry is meant.
        QTest::newRow("account holder with a Polish letter")
            << QStringList() << QStringList() << "Łucja Nowak"
            << "Der Kontoinhaber „Łucja Nowak“ von Anna enthält das Zeichen „Ł“ (U+0141)";
        // Without any amount line the descriptions are not written, so a character the file cannot
        // hold does not matter here. This differs from the row where at least one amount exists.
        QTest::newRow("description without amount lines is not saved")
            << QStringList() << QStringList{"Kaffee ☕"} << "" << QString();
    }

    void fremdzeichenWerdenNichtGespeichert()
    {
        QFETCH(QStringList, ausgaben);
        QFETCH(QStringList, beschreibungen);
        QFETCH(QString, kontoinhaber);
        QFETCH(QString, meldungsteil);

        QTemporaryDir verzeichnis;
        const QString pfad = verzeichnis.filePath(QStringLiteral("quendal_data.cfg"));
        QVERIFY(QFile::copy(Probe(QStringLiteral("datei_beispiel.cfg")), pfad));
        // The file has contents before the save, so that the comparison at the end shows whether a
        // refused save left it alone.
        const QByteArray vorher = DateiInhalt(pfad);

        THaushaltsStand stand;
        // The state is built from nothing and not loaded, so what Anna's section holds after a
        // successful save comes from this record: 0 absent days and empty lists.
        TMiBeWoAusgaben* anna = stand.Person(QStringLiteral("Anna"));
        anna->Ausgaben = ausgaben;
        anna->Beschreibungen = beschreibungen;
        anna->Kontoinhaber = kontoinhaber;
        const TDatenDatei datei(pfad);
        // The one row that saves is finished here. The rest of the test expects an exception and
        // would report a failure for it.
        if (meldungsteil.isEmpty()) {
            datei.DatenSpeichern(stand.Zeitraum, stand.Haushalt, stand.NichtDabei, Deutsch);
            QVERIFY(DateiInhalt(pfad).contains("[Anna]\r\nFehltage=0\r\nAusgaben=\r\n"
                                               "Beschreibungen=\r\nDabei=1\r\n"));
            return;
        }
        try {
            datei.DatenSpeichern(stand.Zeitraum, stand.Haushalt, stand.NichtDabei, Deutsch);
            // Reached only if the save returned without an exception. The catch block below takes
            // TFehler alone, so an exception of another type would not pass for the expected
            // refusal.
            QFAIL("a character outside Windows-1252 was saved");
        } catch (const TFehler& fehler) {
            QVERIFY2(fehler.Meldung().contains(meldungsteil), qPrintable(fehler.Meldung()));
        }
        // All texts have to be checked before the first byte is written. A check made while
        // writing could leave the file with part of the new data.
        QCOMPARE(DateiInhalt(pfad), vorher);
    }

    // The recurring marks in a person's section: one entry per amount line, "1" for a line that
    // recurs, coded as the amounts are. What the load makes of the key, and how the save writes
    // it again: for the lines it writes, and only when one of them recurs.
    void wiederkehrendLesen_data()
    {
        QTest::addColumn<QByteArray>("ausgaben");
        QTest::addColumn<QByteArray>("beschreibungen");
        // The key's line as the file holds it; empty for none.
        QTest::addColumn<QByteArray>("zeile");
        QTest::addColumn<QStringList>("geladen");
        // The loaded list ends with its last true, or is empty if there is none: "1#*0#*" gives
        // {true} and "0#*1#*" gives {false, true}. An index beyond its end therefore means a line
        // that does not recur, and it can be shorter than Ausgaben.
        QTest::addColumn<QList<bool>>("wiederkehrend");
        // The person's lines from Ausgaben on, as the save writes them.
        QTest::addColumn<QByteArray>("gespeichert");

        QTest::newRow("no key")
            << QByteArray("5#*7#*") << QByteArray("Brot#*Miete#*") << QByteArray()
            << QStringList{"5", "7"} << QList<bool>{}
            << QByteArray("Ausgaben=5#*7#*\r\nBeschreibungen=Brot#*Miete#*\r\nDabei=1\r\n");
        // Every line gets an entry as soon as one of them recurs, so the file holds the 0 of the
        // first line along with the 1 of the second.
        QTest::newRow("one entry per line")
            << QByteArray("5#*7#*") << QByteArray("Brot#*Miete#*")
            << QByteArray("Wiederkehrend=0#*1#*") << QStringList{"5", "7"}
            << QList<bool>{false, true}
            << QByteArray("Ausgaben=5#*7#*\r\nBeschreibungen=Brot#*Miete#*\r\n"
                          "Wiederkehrend=0#*1#*\r\nDabei=1\r\n");
        // The load adds nothing for the missing entries; the save does. One mark for three lines
        // becomes 1, 0, 0 in the file.
        QTest::newRow("fewer entries than lines: the others do not recur")
            << QByteArray("800#*5#*7#*") << QByteArray("Miete#*Brot#*Obst#*")
            << QByteArray("Wiederkehrend=1#*") << QStringList{"800", "5", "7"} << QList<bool>{true}
            << QByteArray("Ausgaben=800#*5#*7#*\r\nBeschreibungen=Miete#*Brot#*Obst#*\r\n"
                          "Wiederkehrend=1#*0#*0#*\r\nDabei=1\r\n");
        // There are two lines and four marks. The marks are cut to the number of lines, otherwise
        // the surplus ones would fall to lines added later.
        QTest::newRow("more entries than lines: those beyond are dropped")
            << QByteArray("5#*800#*") << QByteArray("Brot#*Miete#*")
            << QByteArray("Wiederkehrend=0#*1#*1#*1#*") << QStringList{"5", "800"}
            << QList<bool>{false, true}
            << QByteArray("Ausgaben=5#*800#*\r\nBeschreibungen=Brot#*Miete#*\r\n"
                          "Wiederkehrend=0#*1#*\r\nDabei=1\r\n");
        // The entry is compared as text, not as a number, so "01" does not count. On saving, each
        // of these becomes a plain 0, and the fifth line keeps its 1.
        QTest::newRow("anything but 1 is a line that does not recur")
            << QByteArray("1#*2#*3#*4#*5#*") << QByteArray()
            << QByteArray("Wiederkehrend=ja#*01#*2#*#*1#*") << QStringList{"1", "2", "3", "4", "5"}
            << QList<bool>{false, false, false, false, true}
            << QByteArray("Ausgaben=1#*2#*3#*4#*5#*\r\nBeschreibungen=\r\n"
                          "Wiederkehrend=0#*0#*0#*0#*1#*\r\nDabei=1\r\n");
        // Blanks around the equals sign and at the end of the line are not part of the value.
        // Without removing them, " 1" would not equal "1" and the first mark would be lost.
        QTest::newRow("blanks around the value, typed by hand")
            << QByteArray("5#*7#*") << QByteArray("Brot#*Miete#*")
            << QByteArray("Wiederkehrend = 1#*0#* ") << QStringList{"5", "7"} << QList<bool>{true}
            << QByteArray("Ausgaben=5#*7#*\r\nBeschreibungen=Brot#*Miete#*\r\n"
                          "Wiederkehrend=1#*0#*\r\nDabei=1\r\n");
        // A file without recurring lines keeps no key: it saves as one that never had it.
        QTest::newRow("no line recurs")
            << QByteArray("5#*7#*") << QByteArray("Brot#*Miete#*")
            << QByteArray("Wiederkehrend=0#*0#*") << QStringList{"5", "7"} << QList<bool>{}
            << QByteArray("Ausgaben=5#*7#*\r\nBeschreibungen=Brot#*Miete#*\r\nDabei=1\r\n");
        QTest::newRow("an empty value")
            << QByteArray("5#*") << QByteArray("Brot#*") << QByteArray("Wiederkehrend=")
            << QStringList{"5"} << QList<bool>{}
            << QByteArray("Ausgaben=5#*\r\nBeschreibungen=Brot#*\r\nDabei=1\r\n");
        // With no amount lines there is nothing to mark. Both marks are dropped, and the key
        // disappears at the next save.
        QTest::newRow("marks without amount lines")
            << QByteArray() << QByteArray() << QByteArray("Wiederkehrend=1#*1#*") << QStringList{}
            << QList<bool>{} << QByteArray("Ausgaben=\r\nBeschreibungen=\r\nDabei=1\r\n");
        // The load drops an amount that does not read with its description and its mark, so
        // that each line that stays keeps its own.
        QTest::newRow("lines that do not read take their marks along")
            << QByteArray("1.234,50#*3#*abc#*4#*") << QByteArray("Miete#*Brot#*Kuchen#*Strom#*")
            << QByteArray("Wiederkehrend=1#*0#*1#*1#*") << QStringList{"3", "4"}
            << QList<bool>{false, true}
            << QByteArray("Ausgaben=3#*4#*\r\nBeschreibungen=Brot#*Strom#*\r\n"
                          "Wiederkehrend=0#*1#*\r\nDabei=1\r\n");
        // The line is dropped first and the marks are looked at afterwards. The one that is left
        // is 0, so no list remains and no key is written.
        QTest::newRow("the only recurring line does not read")
            << QByteArray("1.234,50#*3#*") << QByteArray("Miete#*Brot#*")
            << QByteArray("Wiederkehrend=1#*0#*") << QStringList{"3"} << QList<bool>{}
            << QByteArray("Ausgaben=3#*\r\nBeschreibungen=Brot#*\r\nDabei=1\r\n");
    }

    // Builds a file around the row's lines, loads it, compares the marks and saves. The second
    // load and save show that the written form is stable.
    void wiederkehrendLesen()
    {
        QFETCH(QByteArray, ausgaben);
        QFETCH(QByteArray, beschreibungen);
        QFETCH(QByteArray, zeile);
        QFETCH(QStringList, geladen);
        QFETCH(QList<bool>, wiederkehrend);
        QFETCH(QByteArray, gespeichert);

        // The part the row does not change. It ends right before Ausgaben, so the saved file must
        // be this text followed by the row's last column.
        const QByteArray anfang = "[WG]\r\n0=Anna\r\n[BASISWERTE]\r\nDatum=01.11.2026\r\n"
                                  "GanzerMonat=Ja\r\nDatumBis=\r\n[Anna]\r\nFehltage=0\r\n";
        // Puts the marks between the descriptions and Dabei, the place where the save writes them.
        // Without a line of marks nothing is inserted, not even an empty line.
        const QByteArray datei = anfang + "Ausgaben=" + ausgaben +
                                 "\r\nBeschreibungen=" + beschreibungen + "\r\n" +
                                 (zeile.isEmpty() ? "" : zeile + "\r\n") + "Dabei=1\r\n";
        QTemporaryDir verzeichnis;
        const QString pfad = verzeichnis.filePath(QStringLiteral("quendal_data.cfg"));
        QVERIFY(DateiSchreiben(pfad, datei));
        const TDatenDatei daten(pfad);
        THaushaltsStand stand;
        QCOMPARE(stand.Laden(daten, QDate(2026, 12, 15)), QString());
        const TMiBeWoAusgaben* anna = stand.Haushalt.Items(0);
        QCOMPARE(anna->Ausgaben, geladen);
        // Compares the list itself, not what it means line by line. A load that filled it up with
        // false entries would fail here although the marks were the same.
        QCOMPARE(anna->Wiederkehrend, wiederkehrend);

        daten.DatenSpeichern(stand.Zeitraum, stand.Haushalt, stand.NichtDabei, Deutsch);
        QCOMPARE(DateiInhalt(pfad), anfang + gespeichert);
        // What is written loads as it was and saves to the same bytes.
        THaushaltsStand wieder;
        QCOMPARE(wieder.Laden(daten, QDate(2026, 12, 15)), QString());
        QCOMPARE(wieder.Haushalt.Items(0)->Wiederkehrend, wiederkehrend);
        daten.DatenSpeichern(wieder.Zeitraum, wieder.Haushalt, wieder.NichtDabei, Deutsch);
        QCOMPARE(DateiInhalt(pfad), anfang + gespeichert);
    }

    // The marks as the month's inputs change them, through the file: a line marked, lines moved
    // and deleted with their marks, lines the save leaves out, and no mark left, which gives the
    // file as it was without the key, byte for byte.
    void wiederkehrendSpeichern()
    {
        QTemporaryDir verzeichnis;
        const QString pfad = verzeichnis.filePath(QStringLiteral("quendal_data.cfg"));
        // Kept for the end of the test, where the file has to be exactly this again once the last
        // mark is gone.
        const QByteArray beispiel = DateiInhalt(Probe(QStringLiteral("datei_beispiel.cfg")));
        QVERIFY(DateiSchreiben(pfad, beispiel));
        const TDatenDatei datei(pfad);
        TEingaben eingaben(Deutsch);
        QCOMPARE(datei.DatenLaden(eingaben, QDate(2026, 12, 15)), QString());
        const QString anna = QStringLiteral("Anna");
        const QByteArray annaVorher = "[Anna]\r\nFehltage=2\r\n";
        // Saved, the file loads into the very inputs, marks and all.
        const auto speichernUndLaden = [&]() {
            // Saves, loads into new inputs and compares the complete states. This holds only while
            // each line can be read: the save leaves out the others, and the loaded state would
            // then be smaller. Steps with such lines below save directly instead.
            datei.DatenSpeichern(eingaben);
            TEingaben wieder(Deutsch);
            return datei.DatenLaden(wieder, QDate(2026, 12, 15)).isEmpty() &&
                   wieder.Stand() == eingaben.Stand();
        };

        // A section the file holds gets the key after the descriptions, where a section written
        // whole has it.
        QVERIFY(eingaben.ZeileWiederkehrendSetzen(anna, 1, true));
        // Index 1 is the second line, 3 for Milch, so the marks in the file must be 0 and then 1.
        QVERIFY(speichernUndLaden());
        QVERIFY(DateiInhalt(pfad).contains(annaVorher +
                                           "Ausgaben=12,50#*3#*\r\nBeschreibungen=Brot#*Milch#*\r\n"
                                           "Wiederkehrend=0#*1#*\r\nDabei=1\r\n[Bert]"));

        // Moved: each line takes its mark along, and the key keeps its place.
        eingaben.ZeilenSetzen(anna, {"3", "7", "12,50"}, {"Milch", "Tee", "Brot"},
                              {true, false, false});
        // ZeilenSetzen replaces amounts, descriptions and marks together, index by index. Milch
        // with its mark has moved from the second place to the first, so the marks now begin with
        // 1.
        QVERIFY(speichernUndLaden());
        QVERIFY(
            DateiInhalt(pfad).contains("Ausgaben=3#*7#*12,50#*\r\nBeschreibungen=Milch#*Tee#*Brot#*"
                                       "\r\nWiederkehrend=1#*0#*0#*\r\nDabei=1\r\n[Bert]"));

        // A line that does not read, and the grid's empty row, are left out with their marks.
        eingaben.ZeilenSetzen(anna, {"3", "x", "7", "9", ""},
                              {"Milch", "Kuchen", "Tee", "Obst", ""},
                              {true, true, false, true, true});
        // Of the marks 1, 1, 0, 1, 1 the second belongs to "x" and the fifth to the empty row.
        // What stays is 1, 0, 1 for the amounts 3, 7 and 9.
        datei.DatenSpeichern(eingaben);
        QVERIFY(
            DateiInhalt(pfad).contains("Ausgaben=3#*7#*9#*\r\nBeschreibungen=Milch#*Tee#*Obst#*\r\n"
                                       "Wiederkehrend=1#*0#*1#*\r\nDabei=1\r\n[Bert]"));
        // The only marked line is the one that cannot be read. It is left out, no mark remains,
        // and the key that the section already had must be removed from the file.
        eingaben.ZeilenSetzen(anna, {"3", "x"}, {"Milch", "Kuchen"}, {false, true});
        datei.DatenSpeichern(eingaben);
        QVERIFY(!DateiInhalt(pfad).contains("Wiederkehrend"));

        // Deleted with its mark: no line recurs, and the file is as it was.
        eingaben.ZeilenSetzen(anna, {"12,50", "3", "5"}, {"Brot", "Milch", "Bier"},
                              {false, false, true});
        // The mark is on the third line, which is then removed together with it. The file has the
        // key in between, so the comparison with the sample tests its removal too.
        QVERIFY(speichernUndLaden());
        QVERIFY(DateiInhalt(pfad).contains("Wiederkehrend=0#*0#*1#*\r\n"));
        eingaben.ZeilenSetzen(anna, {"12,50", "3"}, {"Brot", "Milch"}, {false, false});
        QVERIFY(speichernUndLaden());
        QCOMPARE(DateiInhalt(pfad), beispiel);

        // A person the file does not hold yet gets the key after the descriptions.
        NameAufnehmen(eingaben, datei, QStringLiteral("Carla"));
        // Comes after the name was taken into both the inputs and the file; the lines are set for
        // a person who already exists.
        eingaben.ZeilenSetzen(QStringLiteral("Carla"), {"400", "9"}, {"Miete", "Obst"},
                              {true, false});
        QVERIFY(speichernUndLaden());
        // The new person's section stands at the end of the file, and its keys have the same order
        // as in a section that received the marks later.
        QVERIFY(DateiInhalt(pfad).endsWith(
            "[Carla]\r\nFehltage=0\r\nAusgaben=400#*9#*\r\nBeschreibungen=Miete#*Obst#*\r\n"
            "Wiederkehrend=1#*0#*\r\nDabei=1\r\n"));
    }

    // Bank accounts in the people's sections: read as banks write them, written only where a
    // person has one, removed when cleared and with the person's section. Keys the program does
    // not know stay in their place, as they do for an older program that does not know these.
    void bankverbindungen()
    {
        QTemporaryDir verzeichnis;
        const QString pfad = verzeichnis.filePath(QStringLiteral("quendal_data.cfg"));
        QVERIFY(
            DateiSchreiben(pfad, DateiInhalt(Probe(QStringLiteral("datei_bankverbindung.cfg")))));
        const TDatenDatei datei(pfad);
        THaushaltsStand stand;
        QCOMPARE(stand.Laden(datei, QDate(2026, 12, 15)), QString());
        // Joins account number and holder so that one comparison covers both. The name must belong
        // to a person in the household, since the pointer is used without a check.
        const auto bank = [&stand](const char* name) {
            const TMiBeWoAusgaben* person = stand.Haushalt.FindeName(QString::fromLatin1(name));
            return person->IBAN + QLatin1Char('|') + person->Kontoinhaber;
        };
        // The account number is held without blanks between its groups, whatever grouping the file
        // uses.
        QCOMPARE(bank("Anna"), QStringLiteral("DE89370400440532013000|Anna Müller-Lüdenscheidt"));
        // Bert has an account number and no holder. The two are independent, and nothing is filled
        // in for the missing one.
        QCOMPARE(bank("Bert"), QStringLiteral("CH9300762011623852957|"));
        // Typed into the file by hand and wrong: kept as it stands, so that nothing is lost.
        QCOMPARE(bank("Carla"), QStringLiteral("DE00 1234|"));

        // Saved without any change, to see what the save makes of the accounts as they were read.
        datei.DatenSpeichern(stand.Zeitraum, stand.Haushalt, stand.NichtDabei, Deutsch);
        const QByteArray gespeichert = DateiInhalt(pfad);
        // Compares from Anna's heading to the end. The account keys follow Dabei, Farbe stays as a
        // key the program does not use, and a person without a holder gets no empty Kontoinhaber
        // line. The literal is split after \xfc since the "d" that follows is a hex digit.
        QCOMPARE(gespeichert.mid(gespeichert.indexOf("[Anna]")),
                 QByteArray("[Anna]\r\nFehltage=0\r\nAusgaben=120#*\r\nBeschreibungen=#*\r\n"
                            "Dabei=1\r\nIBAN=DE89370400440532013000\r\n"
                            "Kontoinhaber=Anna M\xfcller-L\xfc"
                            "denscheidt\r\nFarbe=blau\r\n"
                            "[Bert]\r\nFehltage=0\r\nAusgaben=30#*\r\nBeschreibungen=#*\r\n"
                            "Dabei=1\r\nIBAN=CH9300762011623852957\r\n"
                            "[Carla]\r\nFehltage=0\r\nAusgaben=\r\nBeschreibungen=\r\n"
                            "Dabei=1\r\nIBAN=DE00 1234\r\n"));
        THaushaltsStand wieder;
        QCOMPARE(wieder.Laden(datei, QDate(2026, 12, 15)), QString());
        // A second round through load and save must change nothing more, so the first save has
        // already brought the file into its final form.
        datei.DatenSpeichern(wieder.Zeitraum, wieder.Haushalt, wieder.NichtDabei, Deutsch);
        QCOMPARE(DateiInhalt(pfad), gespeichert);

        TMiBeWoAusgaben* anna = stand.Haushalt.FindeName(QStringLiteral("Anna"));
        // Empty texts mean that the person has no account. The save has to take the keys out of
        // the section, not leave them with empty values.
        anna->IBAN.clear();
        anna->Kontoinhaber.clear();
        stand.Haushalt.FindeName(QStringLiteral("Bert"))->Kontoinhaber = QStringLiteral("B. Braun");
        datei.DatenSpeichern(stand.Zeitraum, stand.Haushalt, stand.NichtDabei, Deutsch);
        const QByteArray geaendert = DateiInhalt(pfad);
        // With both account keys gone, the foreign key follows Dabei directly, and no blank line
        // is left in between.
        QVERIFY2(geaendert.contains("Dabei=1\r\nFarbe=blau\r\n[Bert]"), geaendert.constData());
        // The holder is new to Bert's section. It goes right after the account number and before
        // the next heading, in the same order as in Anna's section earlier.
        QVERIFY2(geaendert.contains("IBAN=CH9300762011623852957\r\nKontoinhaber=B. Braun\r\n"
                                    "[Carla]"),
                 geaendert.constData());

        // Only the roster is changed; the household still has Bert's record. The rewrite alone has
        // to remove his section, and with it his account, without waiting for the next save.
        stand.NamenListe.Loeschen(stand.NamenListe.Suchen(QStringLiteral("Bert")));
        datei.NamenListeSchreiben(stand.NamenListe, QStringLiteral("Bert"));
        const QByteArray ohneBert = DateiInhalt(pfad);
        QVERIFY(!ohneBert.contains("CH93"));
        QVERIFY(!ohneBert.contains("Braun"));
        QVERIFY(ohneBert.contains("IBAN=DE00 1234\r\n"));
    }

    void kontoinhaberFehler_data()
    {
        QTest::addColumn<QString>("inhaber");
        QTest::addColumn<QString>("fehler");

        QTest::newRow("plain name") << "Anna Berger"
                                    << "";
        // "#" and "*" are allowed although they code line breaks in the amount and description
        // lists. The holder is a single value, written without that coding, so the characters keep
        // their plain meaning.
        QTest::newRow("umlauts, hyphen, ampersand and hash") << "Müller & Söhne #2 *neu*"
                                                             << "";
        // The longest text accepted. The next row is one character longer and has to be refused,
        // with the actual length in the message.
        QTest::newRow("70 characters") << QString(70, u'a') << "";
        QTest::newRow("71 characters")
            << QString(71, u'a') << "Der Kontoinhaber darf höchstens 70 Zeichen haben, nicht 71.";
        QTest::newRow("empty") << ""
                               << "Der Kontoinhaber ist leer.";
        QTest::newRow("blank at the start")
            << " Anna"
            << "Der Kontoinhaber darf nicht mit einem Leerzeichen beginnen oder enden.";
        // A line break would end the value in the middle of the name. It shares its message with
        // other control characters, such as the tab in the next row.
        QTest::newRow("line break")
            << "Anna\nBerger"
            << "Der Kontoinhaber darf keinen Zeilenumbruch und kein Steuerzeichen enthalten.";
        QTest::newRow("tab")
            << "Anna\tBerger"
            << "Der Kontoinhaber darf keinen Zeilenumbruch und kein Steuerzeichen enthalten.";
        // The message has the character and its code point, and it says that the data file's
        // encoding is the reason.
        QTest::newRow("character outside Windows-1252")
            << "Łucja"
            << "Der Kontoinhaber enthält das Zeichen „Ł“ (U+0141), das die Datendatei "
               "(Windows-1252) nicht speichern kann.";
    }

    void kontoinhaberFehler()
    {
        QFETCH(QString, inhaber);
        QFETCH(QString, fehler);
        QCOMPARE(KontoinhaberFehler(inhaber), fehler);
    }

    // Saved any number of times while the session runs, the file ends as one save at the close
    // leaves it: sections the file did not hold follow those it held, the period first, then the
    // people in household order, and a roster rewritten lies before them; a person's keys stand
    // in one order, whichever came first. Each step of the scripts: "+Name" adds, "-Name"
    // removes, "Name=amount" types an amount, "Name!" marks the first line as coming every month,
    // "Name$" gives the person a bank account, "S" saves.
    void zwischendurchGespeichertWieAmEnde_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("schritte");
        // Has a hand-written comment in Anna's section, which must survive, and a section [dora]
        // that no roster name belongs to. The script that adds Dora has to deal with that
        // leftover, whose heading differs in case.
        const QByteArray vorhanden =
            "[WG]\r\n0=Anna\r\n1=Bert\r\n[BASISWERTE]\r\nDatum=01.11.2026\r\n"
            "GanzerMonat=Ja\r\nDatumBis=\r\n[Anna]\r\nFehltage=1\r\n; von Hand\r\n"
            "[Bert]\r\nFehltage=2\r\n[dora]\r\nFehltage=9\r\n";
        // Each script is used twice, with a new file and with the one above, which makes twelve
        // rows from six scripts.
        for (const char* datei : {"", "vorhanden"}) {
            const QByteArray bytes = *datei ? vorhanden : QByteArray();
            // The new file gets Anna and Bert first, as the existing one holds them.
            const auto zeile = [&](const char* was, const char* schritte) {
                // addRow takes a printf-style format and builds the row's name from the kind of
                // file and the script's description, so that the twelve names differ.
                QTest::addRow("%s, %s", *datei ? "an existing file" : "a new file", was)
                    << bytes
                    << (*datei ? QString() : QStringLiteral("+Anna S +Bert ")) +
                           QString::fromUtf8(schritte);
            };
            // Saves come at different moments: after a name was added, after an amount was typed
            // and after a second name. The sections are thus created one by one instead of all at
            // the end.
            zeile("add, type, add", "+Carla S Carla=5 S +Dora S");
            zeile("add, save, remove, add", "+Carla S Anna=3 S -Carla S +Emil S Emil=1");
            zeile("type, add, remove the first", "Anna=2 S +Carla S -Anna S Carla=7 S");
            // Carla and Bert are each removed and added again, and Bert comes back after the last
            // save of the script. His old section must not reappear, and his new one must take the
            // place it has with a single save.
            zeile("names removed and added again",
                  "+Carla S -Carla S +Carla Carla=4 S -Bert S +Bert");
            // This row and the next add the same two things to Anna's section in opposite order.
            // Both have to end with the keys in one and the same order.
            zeile("an account, then a mark", "Anna=3 S Anna$ S Anna! S");
            zeile("a mark, then an account", "Anna=3 S Anna! S Anna$ S");
        }
    }

    // Plays the row's script twice, once without and once with the saves in between, each time in
    // a new folder, and compares the two files at the end.
    void zwischendurchGespeichertWieAmEnde()
    {
        QFETCH(QByteArray, datei);
        QFETCH(QString, schritte);
        // Indexed by the loop's bool: 0 for the run that saves only at the end, 1 for the run that
        // saves in between.
        QByteArray ergebnis[2];
        for (const bool zwischendurch : {false, true}) {
            QTemporaryDir verzeichnis;
            const QString pfad = verzeichnis.filePath(QStringLiteral("quendal_data.cfg"));
            if (!datei.isEmpty())
                QVERIFY(DateiSchreiben(pfad, datei));
            const TDatenDatei daten(pfad);
            TEingaben eingaben(Deutsch);
            QCOMPARE(daten.DatenLaden(eingaben, QDate(2026, 11, 20)), QString());
            // The steps are separated by single blanks. A step's first character is looked at
            // before its last, and what matches none of the signs is taken as "Name=amount".
            for (const QString& schritt : schritte.split(QLatin1Char(' '))) {
                if (schritt == u"S") {
                    // The one difference between the two runs. Adding and removing names is handed
                    // the data file in both of them.
                    if (zwischendurch)
                        daten.DatenSpeichern(eingaben);
                } else if (schritt.startsWith(QLatin1Char('+'))) {
                    NameAufnehmen(eingaben, daten, schritt.mid(1));
                } else if (schritt.startsWith(QLatin1Char('-'))) {
                    // The removal must report success. A name mistyped in a script would otherwise
                    // go unnoticed and leave both runs equal for the wrong reason.
                    QVERIFY(NameStreichen(eingaben, daten, schritt.mid(1)));
                } else if (schritt.endsWith(QLatin1Char('!'))) {
                    QVERIFY(eingaben.ZeileWiederkehrendSetzen(schritt.chopped(1), 0, true));
                } else if (schritt.endsWith(QLatin1Char('$'))) {
                    QVERIFY(eingaben.BankverbindungSetzen(
                        schritt.chopped(1), QStringLiteral("DE89370400440532013000"), QString()));
                } else {
                    // Replaces the person's lines by a single one: "Carla=5" gives Carla the
                    // amount 5 without a description. An amount from an earlier step is gone
                    // afterwards.
                    eingaben.ZeilenSetzen(schritt.section(QLatin1Char('='), 0, 0),
                                          {schritt.section(QLatin1Char('='), 1)}, {});
                }
            }
            // Both runs end with a save, so the run without saves in between writes its whole
            // month here.
            daten.DatenSpeichern(eingaben);
            ergebnis[zwischendurch] = DateiInhalt(pfad);
        }
        QCOMPARE(ergebnis[1], ergebnis[0]);
    }

    // Each row has the file before, the names in the list, the name that was added or removed, and
    // the file afterwards.
    void namenListeSchreiben_data()
    {
        QTest::addColumn<QByteArray>("vorher");
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("nachher");

        // The old roster section is taken out and the new one is written behind the sections that
        // remain, so [WG] ends up after [Anna].
        QTest::newRow("removed name loses its section at once")
            << QByteArray("[WG]\r\n0=Anna\r\n1=Bert\r\n[Anna]\r\nFehltage=2\r\n[Bert]\r\n"
                          "Fehltage=1\r\n")
            << QStringList{"Anna"} << "Bert"
            << QByteArray("[Anna]\r\nFehltage=2\r\n[WG]\r\n0=Anna\r\n");
        // The section is found without regard to case: [carla] goes when Carla is added. Otherwise
        // the new person would start with somebody's 9 absent days.
        QTest::newRow("added name erases a section left under it")
            << QByteArray("[WG]\r\n0=Anna\r\n[carla]\r\nFehltage=9\r\n")
            << QStringList{"Carla", "Anna"} << "Carla"
            << QByteArray("[WG]\r\n0=Anna\r\n1=Carla\r\n");
        // The old keys "a" and "x" do not survive. The names are written in alphabetical order and
        // numbered without gaps, in whatever order the row lists them.
        QTest::newRow("roster keys written anew from 0")
            << QByteArray("[WG]\r\na=Bert\r\nx=Anna\r\n[BASISWERTE]\r\nDatum=01.11.2002\r\n")
            << QStringList{"Bert", "Anna", "Carla"} << "Carla"
            << QByteArray("[BASISWERTE]\r\nDatum=01.11.2002\r\n[WG]\r\n0=Anna\r\n1=Bert\r\n"
                          "2=Carla\r\n");
        // Without names not even an empty heading is left. Anna's section goes as well, while the
        // period stays.
        QTest::newRow("empty roster leaves no roster section")
            << QByteArray("[WG]\r\n0=Anna\r\n[Anna]\r\nx=1\r\n[BASISWERTE]\r\nDatum=1\r\n")
            << QStringList() << "Anna" << QByteArray("[BASISWERTE]\r\nDatum=1\r\n");
        // Comments, lines without an equals sign and blank lines are kept as text, with the blanks
        // around "=" untouched. Just the line ends change, from LF to CR LF.
        QTest::newRow("sections and lines of others kept")
            << QByteArray("; Notiz\n[Notizen]\nKaffee = 3 Tassen\nirgendwas\n\n[WG]\n0=Anna\n")
            << QStringList{"Anna", "Bert"} << "Bert"
            << QByteArray("; Notiz\r\n[Notizen]\r\nKaffee = 3 Tassen\r\nirgendwas\r\n\r\n"
                          "[WG]\r\n0=Anna\r\n1=Bert\r\n");
    }

    void namenListeSchreiben()
    {
        QFETCH(QByteArray, vorher);
        QFETCH(QStringList, namen);
        QFETCH(QString, name);
        QFETCH(QByteArray, nachher);

        QTemporaryDir verzeichnis;
        const QString pfad = verzeichnis.filePath(QStringLiteral("quendal_data.cfg"));
        QVERIFY(DateiSchreiben(pfad, vorher));
        TNamenListe namenListe(Deutsch);
        for (const QString& eintrag : namen)
            namenListe.Hinzufuegen(eintrag);
        // The call throws no matter what if a name cannot be stored; the rows here hold names that
        // can, so the bytes are compared directly.
        TDatenDatei(pfad).NamenListeSchreiben(namenListe, name);
        QCOMPARE(DateiInhalt(pfad), nachher);
    }

    void fremdeAbschnitteUeberlebenDasSpeichern()
    {
        QTemporaryDir verzeichnis;
        const QString pfad = verzeichnis.filePath(QStringLiteral("quendal_data.cfg"));
        // Four kinds of line the program has no use for: a comment, a key with blanks around "=",
        // a line without "=", and a blank line that closes the section.
        const QByteArray fremd("[Notizen]\r\n; nicht vom Programm\r\nKaffee = 3 Tassen\r\n"
                               "irgendwas\r\n\r\n");
        QVERIFY(DateiSchreiben(pfad, fremd + DateiInhalt(Probe("datei_beispiel.cfg"))));
        const TDatenDatei datei(pfad);
        THaushaltsStand stand;
        QCOMPARE(stand.Laden(datei, QDate(2024, 3, 20)), QString());
        // Adding a person makes both kinds of write necessary, the roster rewrite and the save,
        // and the foreign section must survive the two in a row.
        stand.Person(QStringLiteral("Carla"));
        datei.NamenListeSchreiben(stand.NamenListe, QStringLiteral("Carla"));
        datei.DatenSpeichern(stand.Zeitraum, stand.Haushalt, stand.NichtDabei, Deutsch);
        // The sample begins with its roster. The rewrite has moved that behind the other sections,
        // so the period now follows the foreign lines directly.
        QVERIFY(DateiInhalt(pfad).startsWith(fremd + "[BASISWERTE]\r\n"));
    }

    void unzulaessigeNamenWerdenNichtGeschrieben()
    {
        QTemporaryDir verzeichnis;
        const QString pfad = verzeichnis.filePath(QStringLiteral("quendal_data.cfg"));
        QVERIFY(QFile::copy(Probe(QStringLiteral("datei_beispiel.cfg")), pfad));
        const QByteArray vorher = DateiInhalt(pfad);
        const TDatenDatei datei(pfad);

        THaushaltsStand stand;
        stand.Person(QStringLiteral("Anna"));
        // The state accepts a name that the file refuses. The guard lies in the write, so both
        // kinds of write are tried below.
        stand.Person(QStringLiteral("wg"));
        QVERIFY_THROWS_EXCEPTION(TFehler,
                                 datei.NamenListeSchreiben(stand.NamenListe, QStringLiteral("wg")));
        // The save refuses as well, even though the roster rewrite was already turned down. Each
        // write has to check the names for itself.
        QVERIFY_THROWS_EXCEPTION(TFehler, datei.DatenSpeichern(stand.Zeitraum, stand.Haushalt,
                                                               stand.NichtDabei, Deutsch));
        // One comparison after both attempts is enough, since either of them would have changed
        // the bytes.
        QCOMPARE(DateiInhalt(pfad), vorher);
    }

    // A file edited by hand: a rent with thousands points, two amounts with a semicolon, a
    // section line without its "]" and absent days in words. The load says what it cannot read;
    // the first write keeps the file as it was beside it, once, and then leaves those lines out.
    void vonHandUnlesbar()
    {
        QTemporaryDir verzeichnis;
        const QString pfad = verzeichnis.filePath(QStringLiteral("quendal_data.cfg"));
        const QByteArray original =
            DateiInhalt(Probe(QStringLiteral("datei_von_hand_unlesbar.cfg")));
        QVERIFY(DateiSchreiben(pfad, original));
        const TDatenDatei datei(pfad);
        THaushaltsStand stand;
        // The message stays empty although parts of the file cannot be read. It is kept for errors
        // that stop the program; what was left out is reported through Befund().
        QCOMPARE(stand.Laden(datei, QDate(2026, 12, 15)), QString());

        // Ben's lines are Ben's, and his account is not taken for Anna's.
        QCOMPARE(
            Personen(stand.Haushalt),
            QStringList({"Anna;0;12;12,00;Brötchen", "Ben;2;8.5;8,50;Kaffee", "Carla;0;20;20;"}));
        // Guards against the section line without its bracket being skipped. The lines after it
        // would then be read as Anna's, and she would get Ben's account.
        QCOMPARE(stand.Haushalt.FindeName(QStringLiteral("Anna"))->IBAN, QString());
        QCOMPARE(stand.Haushalt.FindeName(QStringLiteral("Ben"))->IBAN,
                 QStringLiteral("DE89370400440532013000"));

        // Belongs to the latest load through this object, so it is read here, before the second
        // load further down.
        const TLadeBefund& befund = datei.Befund();
        QStringList werte;
        // Flattens each finding to one text, which lets a single comparison check all fields and
        // the order of the findings.
        for (const TUnlesbarerWert& wert : befund.Werte)
            werte.append(
                QStringList{wert.Name, wert.Schluessel, wert.Text, wert.Beschreibung}.join('|'));
        // A refused amount is reported with its description, so that the user can recognise the
        // line. Absent days have none, hence the bare bar at the end of Carla's entry.
        QCOMPARE(werte, QStringList({"Anna|Ausgaben|1.234,50|Miete",
                                     "Ben|Ausgaben|30;40|Strom und Gas", "Carla|Fehltage|zwei|"}));
        QCOMPARE(befund.OffeneKoepfe.size(), size_t(1));
        QCOMPARE(befund.OffeneKoepfe[0].Zeile, 14);
        QCOMPARE(befund.OffeneKoepfe[0].Text, QStringLiteral("[Ben"));
        // The copy's name is made from the file's name and the day passed as today. It is already
        // fixed by the load, so that the user can be told before anything is written.
        const QString sicherung =
            verzeichnis.filePath(QStringLiteral("quendal_data_Sicherung_2026-12-15.cfg"));
        QCOMPARE(befund.Sicherung, sicherung);
        // The load wrote nothing.
        QVERIFY(!datei.SicherungAngelegt());
        // The name of the copy is known at this point, but the copy itself must not exist yet.
        QCOMPARE(QDir(verzeichnis.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("quendal_data.cfg")});

        const QString text = BefundText(befund, pfad);
        // Checks the message piece by piece, not as a whole: the file, the amounts, the absent
        // days, the open heading, the copy's path and what the next write will do.
        for (const QString& teil :
             {QStringLiteral("In der Datendatei „%1“").arg(pfad),
              QStringLiteral("Diese Beträge werden nicht mitgerechnet:\n"
                             "• Anna: „1.234,50“, Beschreibung „Miete“\n"
                             "• Ben: „30;40“, Beschreibung „Strom und Gas“\n"),
              QStringLiteral("Diese Fehltage werden als 0 gezählt:\n• Carla: „zwei“"),
              QStringLiteral("„[Ben“ (Zeile 14)"), QStringLiteral("Abschnitts „Ben“"),
              QStringLiteral("als „%1“ auf").arg(sicherung),
              QStringLiteral("schreibt Quendal die Datei ohne diese Zeilen")}) {
            QVERIFY2(text.contains(teil), qPrintable(text));
        }

        // The first write after the load. It puts the copy in place before the data file loses the
        // lines that could not be read.
        datei.DatenSpeichern(stand.Zeitraum, stand.Haushalt, stand.NichtDabei, Deutsch);
        QVERIFY(datei.SicherungAngelegt());
        QCOMPARE(DateiInhalt(sicherung), original);
        // Ben's heading has its bracket again, the refused amounts are gone with their
        // descriptions, and Carla's days are 0. The \xf6 needs no split literal, as the "t" after
        // it is no hex digit.
        const QByteArray bereinigt =
            "[WG]\r\n0=Anna\r\n1=Ben\r\n2=Carla\r\n[BASISWERTE]\r\nDatum=01.11.2026\r\n"
            "GanzerMonat=Ja\r\nDatumBis=\r\n[Anna]\r\nFehltage=0\r\nAusgaben=12,00#*\r\n"
            "Beschreibungen=Br\xf6tchen#*\r\nDabei=1\r\n[Ben]\r\nFehltage=2\r\nAusgaben=8,50#*\r\n"
            "Beschreibungen=Kaffee#*\r\nDabei=1\r\nIBAN=DE89370400440532013000\r\n[Carla]\r\n"
            "Fehltage=0\r\nAusgaben=20#*\r\nBeschreibungen=#*\r\nDabei=1\r\n";
        QCOMPARE(DateiInhalt(pfad), bereinigt);

        // Kept once: later writes of the session leave the copy as it is.
        stand.Haushalt.FindeName(QStringLiteral("Anna"))->Fehltage = 3;
        datei.DatenSpeichern(stand.Zeitraum, stand.Haushalt, stand.NichtDabei, Deutsch);
        // Dora is in neither the roster nor the file, so the roster stays the same. The call is
        // there to have the other kind of write take place after the copy.
        datei.NamenListeSchreiben(stand.NamenListe, QStringLiteral("Dora"));
        QCOMPARE(DateiInhalt(sicherung), original);
        // The data file and one copy. A second copy would raise the number to three.
        QCOMPARE(QDir(verzeichnis.path()).entryList(QDir::Files).size(), 2);

        // The cleaned file loads without a finding, and its next write keeps nothing.
        THaushaltsStand wieder;
        // Today is a day later now. If a copy were made by mistake, it would carry the new date
        // and could not hide behind the first one, so the count at the end would show it.
        QCOMPARE(wieder.Laden(datei, QDate(2026, 12, 16)), QString());
        QVERIFY(datei.Befund().Leer());
        QCOMPARE(BefundText(datei.Befund(), pfad), QString());
        datei.DatenSpeichern(wieder.Zeitraum, wieder.Haushalt, wieder.NichtDabei, Deutsch);
        QCOMPARE(QDir(verzeichnis.path()).entryList(QDir::Files).size(), 2);
    }

    // The first write after such a load may be a roster rewrite: it keeps the file first as
    // well. A copy kept on an earlier day, or earlier the same day, is never replaced.
    void sicherungVorDemErstenSchreiben_data()
    {
        // The columns say which kind of write comes first, which copies already lie in the folder,
        // and what name the new copy must get.
        QTest::addColumn<bool>("namenListe");
        QTest::addColumn<QStringList>("schonDa");
        QTest::addColumn<QString>("sicherung");

        QTest::newRow("roster rewrite first")
            << true << QStringList() << "quendal_data_Sicherung_2026-12-15.cfg";
        // A copy of another day does not count as this load's copy. A new one is made under
        // today's date, and the old one stays.
        QTest::newRow("a copy of an earlier day stays")
            << false << QStringList{"quendal_data_Sicherung_2026-12-14.cfg"}
            << "quendal_data_Sicherung_2026-12-15.cfg";
        // The name without a number and the one ending in _2 are taken, so the next free number is
        // 3.
        QTest::newRow("copies of the same day are numbered")
            << false
            << QStringList{"quendal_data_Sicherung_2026-12-15.cfg",
                           "quendal_data_Sicherung_2026-12-15_2.cfg"}
            << "quendal_data_Sicherung_2026-12-15_3.cfg";
    }

    void sicherungVorDemErstenSchreiben()
    {
        QFETCH(bool, namenListe);
        QFETCH(QStringList, schonDa);
        QFETCH(QString, sicherung);

        QTemporaryDir verzeichnis;
        const QString pfad = verzeichnis.filePath(QStringLiteral("quendal_data.cfg"));
        // This sample has an amount that does not read, so the load owes a copy to the next write.
        QVERIFY(QFile::copy(Probe(QStringLiteral("datei_betraege.cfg")), pfad));
        const QByteArray original = DateiInhalt(pfad);
        // The contents differ from the data file, so that a copy written over one of these would
        // be recognised.
        for (const QString& name : schonDa)
            QVERIFY(DateiSchreiben(verzeichnis.filePath(name), "alt"));
        const TDatenDatei datei(pfad);
        THaushaltsStand stand;
        QCOMPARE(stand.Laden(datei, QDate(2026, 12, 15)), QString());
        // The free name is already found by the load, which has to look at the files in the folder
        // for it.
        QCOMPARE(datei.Befund().Sicherung, verzeichnis.filePath(sicherung));

        // Whichever write comes first has to make the copy. Carla is not in the roster, so the
        // rewrite leaves the names as they are.
        if (namenListe)
            datei.NamenListeSchreiben(stand.NamenListe, QStringLiteral("Carla"));
        else
            datei.DatenSpeichern(stand.Zeitraum, stand.Haushalt, stand.NichtDabei, Deutsch);
        QCOMPARE(DateiInhalt(verzeichnis.filePath(sicherung)), original);
        for (const QString& name : schonDa)
            QCOMPARE(DateiInhalt(verzeichnis.filePath(name)), QByteArray("alt"));
    }

    void sicherungScheitert()
    {
        // The copy cannot be written: the data file is not written either, the message says
        // why, and the copy is still owed to the next write.
        QTemporaryDir verzeichnis;
        const QString pfad = verzeichnis.filePath(QStringLiteral("quendal_data.cfg"));
        QVERIFY(QFile::copy(Probe(QStringLiteral("datei_von_hand_unlesbar.cfg")), pfad));
        const QByteArray original = DateiInhalt(pfad);
        const TDatenDatei datei(pfad);
        THaushaltsStand stand;
        QCOMPARE(stand.Laden(datei, QDate(2026, 12, 15)), QString());
        // Taken before the attempts, because the failure message is expected to name this path.
        const QString sicherung = datei.Befund().Sicherung;
        try {
            // Allows files of 64 bytes at most, which is too little for the copy. The object lives
            // inside the try block, so the limit is lifted when the exception leaves it, and the
            // second save below can succeed.
            TDateiGrenze grenze(64);
            QVERIFY(grenze.Aktiv());
            datei.DatenSpeichern(stand.Zeitraum, stand.Haushalt, stand.NichtDabei, Deutsch);
            QFAIL("the write did not fail");
        } catch (const TFehler& fehler) {
            // The first line names the data file and the second the copy, since the copy is what
            // failed. Both paths are filled in with a single call, so a percent sign in one of
            // them cannot disturb the other.
            QCOMPARE(fehler.Meldung(),
                     QStringLiteral("Unable to write to %1\nDie Sicherung „%2“ kann nicht angelegt "
                                    "werden: Die Datei wäre größer, als der Datenträger oder das "
                                    "System erlaubt. Ohne sie wird die Datendatei nicht "
                                    "überschrieben.")
                         .arg(pfad, sicherung));
        }
        QCOMPARE(DateiInhalt(pfad), original);
        QCOMPARE(QDir(verzeichnis.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("quendal_data.cfg")});
        // A failed attempt must not be taken for a copy made. If it were, the next write would
        // replace the data file with nothing kept.
        QVERIFY(!datei.SicherungAngelegt());

        // The same object and state, now without the limit: the copy is made up for first, and
        // then the data file is written.
        datei.DatenSpeichern(stand.Zeitraum, stand.Haushalt, stand.NichtDabei, Deutsch);
        QCOMPARE(DateiInhalt(sicherung), original);
        QVERIFY(DateiInhalt(pfad) != original);
    }

    // Every failed write says "Unable to write to <path>" as it always has, and why on the next
    // line; the file stays as it was and nothing is left beside it.
    void schreibFehler_data()
    {
        // Each row picks the kind of write, a keyword for the obstacle that the test then sets up,
        // and the second line of the message. The keywords have to match the comparisons in
        // schreibFehler().
        QTest::addColumn<bool>("namenListe");
        QTest::addColumn<QString>("ursache");
        QTest::addColumn<QString>("grund");

        const QString zuGross =
            QStringLiteral("Die Datei wäre größer, als der Datenträger oder das System erlaubt.");
        // %1 is filled in by the test, since the path of the temporary folder is not known while
        // the rows are made.
        const QString keinOrdner = QStringLiteral("„%1“ ist eine Datei und kein Ordner.");
        QTest::newRow("save with the disk full") << false << "Grenze" << zuGross;
        QTest::newRow("save into a directory that is a file")
            << false << "OrdnerIstDatei" << keinOrdner;
        QTest::newRow("save of a write-protected file") << false << "DateiGeschuetzt"
                                                        << "Die Datei ist schreibgeschützt.";
        QTest::newRow("save into a write-protected folder") << false << "OrdnerGeschuetzt"
                                                            << "Der Ordner ist schreibgeschützt.";
        QTest::newRow("save where a folder has the file's name")
            << false << "OrdnerStattDatei"
            << "An der Stelle der Datei steht ein Ordner.";
        // The roster rewrite meets the same obstacles and must give the same reasons as the save,
        // so that both report a failure alike.
        QTest::newRow("roster rewrite with the disk full") << true << "Grenze" << zuGross;
        QTest::newRow("roster rewrite into a directory that is a file")
            << true << "OrdnerIstDatei" << keinOrdner;
        QTest::newRow("roster rewrite of a write-protected file")
            << true << "DateiGeschuetzt"
            << "Die Datei ist schreibgeschützt.";
        QTest::newRow("roster rewrite into a write-protected folder")
            << true << "OrdnerGeschuetzt"
            << "Der Ordner ist schreibgeschützt.";
    }

    void schreibFehler()
    {
        QFETCH(bool, namenListe);
        QFETCH(QString, ursache);
        QFETCH(QString, grund);

        QTemporaryDir verzeichnis;
        // The one entry the folder has, whatever the obstacle. pfad is the path given to the
        // object under test and differs from it in the row where a file stands in place of a
        // folder.
        const QString alt = verzeichnis.filePath(QStringLiteral("quendal_data.cfg"));
        QByteArray vorher = DateiInhalt(Probe(QStringLiteral("datei_beispiel.cfg")));
        QString pfad = alt;
        if (ursache == u"OrdnerStattDatei") {
            // Puts a folder where the file should be. DateiInhalt gives the text below for it,
            // which lets the comparison at the end treat this row like the others.
            QVERIFY(QDir(verzeichnis.path()).mkdir(QStringLiteral("quendal_data.cfg")));
            vorher = "<fehlt>";
        } else {
            QVERIFY(DateiSchreiben(alt, vorher));
        }
        if (ursache == u"OrdnerIstDatei") {
            // Leads through the data file as if it were a folder, so nothing can be created there.
            // The reason then has to name that file and not the full path.
            pfad = alt + QStringLiteral("/quendal_data.cfg");
            grund = grund.arg(alt);
        }
        const TDatenDatei datei(pfad);

        // Enough names to make the new file larger than the limit.
        THaushaltsStand stand;
        // 200 names are enough for both kinds of write: the roster lines alone, such as "0=Person
        // 0", take at least 12 bytes each with their line end, together 2400 against a limit of
        // 1024.
        for (int i = 0; i < 200; ++i)
            stand.Person(QStringLiteral("Person %1").arg(i));
        try {
            // The limit object is created in all rows, with RLIM_INFINITY meaning no limit. This
            // keeps its life the same in each of them.
            TDateiGrenze grenze(ursache == u"Grenze" ? 1024 : RLIM_INFINITY);
            QVERIFY(grenze.Aktiv());
            QStringList geschuetzt;
            if (ursache == u"DateiGeschuetzt")
                geschuetzt.append(alt);
            if (ursache == u"OrdnerGeschuetzt")
                geschuetzt.append(verzeichnis.path());
            // With an empty list nothing is protected. Declared inside the try block, the
            // protection ends before the checks below and before the temporary folder is removed,
            // which a protected folder would hinder.
            TSchreibschutz schutz(verzeichnis.path(), geschuetzt);
            QVERIFY(schutz.Aktiv());
            if (namenListe)
                datei.NamenListeSchreiben(stand.NamenListe, QStringLiteral("Anna"));
            else
                datei.DatenSpeichern(stand.Zeitraum, stand.Haushalt, stand.NichtDabei, Deutsch);
            QFAIL("the write did not fail");
        } catch (const TFehler& fehler) {
            // Compares the whole message, so that neither a different path nor an extra line could
            // slip through.
            QCOMPARE(fehler.Meldung(), QStringLiteral("Unable to write to ") + pfad + '\n' + grund);
        }
        QCOMPARE(DateiInhalt(alt), vorher);
        // Folders are listed too, because in one row the entry is a folder. A single entry also
        // shows that no half-written temporary file was left behind.
        QCOMPARE(QDir(verzeichnis.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("quendal_data.cfg")});
    }
};

// Supplies main() with an application object that needs no display. The moc output is included
// after it because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestDatenDatei)
#include "tst_datendatei.moc"
