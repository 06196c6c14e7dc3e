/*
 * Checks how INI text is read, changed and written back, from single lookups up to whole files on
 * disk. Most cases are tables: bytes are parsed into a document, changes are applied to it, and
 * the bytes it gives back are compared exactly, so line ends, code page and untouched lines are
 * tested along with the value. The code page functions are also tested alone, since a document
 * passes through them on its way in and out. The later tests go through devices and file paths,
 * where a failed write has to leave the old file as it was. Each test builds its own document or
 * temporary folder, so the order of the tests does not matter.
 */
#include "DateiGrenze.h"
#include "Dateihilfen.h"
#include "Fehler.h"
#include "FehlerGeraet.h"
#include "IniDatei.h"
#include "IniDokument.h"
#include "Windows1252.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// Lets a table column and QFETCH carry an optional text. The tests need it to tell an entry that
// is absent from one whose value is empty.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// Applies changes given as "schreiben|section|key|value", "loeschen|section" or
// "entfernen|section|key".
void Anwenden(TIniDokument& dokument, const QStringList& aenderungen)
{
    // Changes run in the order given, and later ones see the result of earlier ones: erasing WG
    // and then writing WG 0 puts the section at the end of the file.
    for (const QString& aenderung : aenderungen) {
        // Empty parts are kept, so "schreiben|A|x|" has four parts and writes an empty value. A
        // value in these tables cannot hold a "|" itself.
        const QStringList teile = aenderung.split(QLatin1Char('|'));
        // The optional fifth part names the key after which a new key is to stand; value(4) gives
        // an empty text when the part is absent. The last branch takes every other word as an
        // erase, so a mistyped command would erase the section it names.
        if (teile[0] == QLatin1String("schreiben"))
            dokument.TextSchreiben(teile[1], teile[2], teile[3], teile.value(4));
        else if (teile[0] == QLatin1String("entfernen"))
            dokument.SchluesselLoeschen(teile[1], teile[2]);
        else
            dokument.AbschnittLoeschen(teile[1]);
    }
}

} // namespace

// The INI document, its Windows-1252 bytes and the file layer with its transactions.
class TestIniDokument : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the bytes of a file, the section and key asked for, and the value expected.
    // The cells must be streamed in the order in which the columns are added.
    void wertLesen_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("abschnitt");
        QTest::addColumn<QString>("schluessel");
        // True trims blanks at the end of the value alone, false trims both ends. Coded lists need
        // the first, because their leading blanks belong to the text.
        QTest::addColumn<bool>("nurHinten");
        QTest::addColumn<std::optional<QString>>("erwartet");

        // An optional without a value stands for "no such entry". It differs from the empty text
        // that "DatumBis=" is expected to give.
        const std::optional<QString> fehlt;
        QTest::newRow("section and key ignoring letter case")
            << QByteArray("[Anna]\r\nFehltage=2\r\n") << "ANNA"
            << "fehltage" << false << std::optional<QString>("2");
        // The byte C4 is "Ä" in Windows-1252 and has to match a small "ä", so ignoring case must
        // cover more than the ASCII letters.
        QTest::newRow("umlaut section ignoring letter case")
            << QByteArray("[\xc4RGER]\r\nx=1\r\n") << "ärger"
            << "X" << false << std::optional<QString>("1");
        QTest::newRow("blanks around key and value")
            << QByteArray("[Anna]\r\n  Fehltage = 2 \t\r\n") << "Anna"
            << "Fehltage" << false << std::optional<QString>("2");
        QTest::newRow("blanks around the section name")
            << QByteArray("  [ Anna ]  \r\nx=1\r\n") << "Anna"
            << "x" << false << std::optional<QString>("1");
        QTest::newRow("line feeds only") << QByteArray("[A]\nx=1\n[B]\nx=2\n") << "B"
                                         << "x" << false << std::optional<QString>("2");
        QTest::newRow("carriage returns only") << QByteArray("[A]\rx=1\r[B]\rx=2") << "B"
                                               << "x" << false << std::optional<QString>("2");
        QTest::newRow("blank lines between the entries")
            << QByteArray("[A]\r\n\r\n\r\nx=1\r\n\r\n") << "A"
            << "x" << false << std::optional<QString>("1");
        // Of "  Brot#* " and its tab, the blank and the tab at the end go while the two blanks in
        // front stay.
        QTest::newRow("coded list keeps its leading blanks")
            << QByteArray("[A]\r\nBeschreibungen=  Brot#* \t\r\n") << "A"
            << "Beschreibungen" << true << std::optional<QString>("  Brot#*");
        QTest::newRow("empty value is a value")
            << QByteArray("[A]\r\nDatumBis=\r\n") << "A"
            << "DatumBis" << false << std::optional<QString>("");
        // The first equals sign ends the key; the later ones are part of the value, so "x=b=c" is
        // the key x with the value "b=c".
        QTest::newRow("value holding equals signs")
            << QByteArray("[A]\r\nx=b=c\r\n") << "A"
            << "x" << false << std::optional<QString>("b=c");
        QTest::newRow("first of two equal keys") << QByteArray("[A]\r\nx=1\r\nX=2\r\n") << "A"
                                                 << "x" << false << std::optional<QString>("1");
        // The lookup settles on the first section of the name. The x in the second one is not
        // found, even though the first has no x at all.
        QTest::newRow("first of two sections of one name")
            << QByteArray("[A]\r\ny=1\r\n[a]\r\nx=2\r\n") << "A"
            << "x" << false << fehlt;
        QTest::newRow("Windows-1252 bytes")
            << QByteArray("[J\xfcrgen]\r\nx=\x80 \x9f\xdf\r\n") << "Jürgen"
            << "x" << false << std::optional<QString>("€ Ÿß");
        QTest::newRow("missing key") << QByteArray("[A]\r\ny=1\r\n") << "A"
                                     << "x" << false << fehlt;
        QTest::newRow("missing section") << QByteArray("[A]\r\nx=1\r\n") << "B"
                                         << "x" << false << fehlt;
        QTest::newRow("key of another section") << QByteArray("[A]\r\n[B]\r\nx=1\r\n") << "A"
                                                << "x" << false << fehlt;
        // Lines above the first header have no section. They must not be counted to the section
        // that follows them.
        QTest::newRow("entry before the first section belongs to none")
            << QByteArray("x=1\r\n[A]\r\n") << "A"
            << "x" << false << fehlt;
        QTest::newRow("comment line is no entry") << QByteArray("[A]\r\n;x=1\r\n") << "A"
                                                  << "x" << false << fehlt;
        QTest::newRow("empty file") << QByteArray() << "A"
                                    << "x" << false << fehlt;

        // The old service cut values at 2047 characters and lost the last amount lines.
        const QString lang = QString(5000, QLatin1Char('7')) + QStringLiteral("#*");
        // The value has 5002 characters, 5000 digits and the closing "#*". The y=1 after it makes
        // sure that the long line also ends where it should.
        QTest::newRow("long value read in full")
            << QByteArray("[A]\r\nAusgaben=" + lang.toLatin1() + "\r\ny=1\r\n") << "A"
            << "Ausgaben" << true << std::optional<QString>(lang);
    }

    void wertLesen()
    {
        QFETCH(QByteArray, datei);
        QFETCH(QString, abschnitt);
        QFETCH(QString, schluessel);
        QFETCH(bool, nurHinten);
        QFETCH(std::optional<QString>, erwartet);

        // Both ways of reading are held against the same expectation. TextLesen may fall back to
        // "Vorgabe" just where Wert finds no entry, so the row with the empty value must give an
        // empty text and not the default.
        const TIniDokument dokument = TIniDokument::AusBytes(datei);
        const auto raender = nurHinten ? TRaender::NurHinten : TRaender::Beide;
        QCOMPARE(dokument.Wert(abschnitt, schluessel, raender), erwartet);
        QCOMPARE(dokument.TextLesen(abschnitt, schluessel, QStringLiteral("Vorgabe"), raender),
                 erwartet.value_or(QStringLiteral("Vorgabe")));
    }

    // The default asked for is 77, a number that no row holds as its value, so a 77 can only come
    // from the fallback.
    void zahlLesen_data()
    {
        QTest::addColumn<QByteArray>("zeile");
        QTest::addColumn<int>("erwartet");

        QTest::newRow("decimal number") << QByteArray("x=12") << 12;
        QTest::newRow("negative number with blanks") << QByteArray("x = -3 ") << -3;
        // A dollar sign marks a hexadecimal number: 1F is 1 * 16 + 15 = 31.
        QTest::newRow("hexadecimal number") << QByteArray("x=$1F") << 31;
        QTest::newRow("text gives the default") << QByteArray("x=abc") << 77;
        QTest::newRow("empty value gives the default") << QByteArray("x=") << 77;
        // 2147483648 is one more than the largest signed 32-bit number. It has to give the default
        // and must not wrap round to a negative number.
        QTest::newRow("beyond 32 bits gives the default") << QByteArray("x=2147483648") << 77;
        QTest::newRow("missing key gives the default") << QByteArray("y=1") << 77;
    }

    void zahlLesen()
    {
        QFETCH(QByteArray, zeile);
        QFETCH(int, erwartet);
        // The section is written as A and asked for as "a", so numbers too are found without
        // regard to letter case.
        const TIniDokument dokument = TIniDokument::AusBytes("[A]\r\n" + zeile + "\r\n");
        QCOMPARE(dokument.ZahlLesen(QStringLiteral("a"), QStringLiteral("x"), 77), erwartet);
    }

    void abschnittWerte()
    {
        // The first section holds one line for each case: blanks around key and value, a comment
        // that contains an equals sign, a line without one, a blank line, and a value with an
        // equals sign of its own. A second section of the same name follows.
        const TIniDokument dokument = TIniDokument::AusBytes(
            "[WG]\r\n b = Bert \r\n; 9=Kommentar\r\nohne Gleichheitszeichen\r\n\r\n"
            "a=Anna=Maria\r\n[Anna]\r\nx=1\r\n[wg]\r\n0=Zweiter Abschnitt\r\n");
        // Entries come in file order, not sorted, and rejoined as "key=value" without the blanks.
        // The comment and the line without an equals sign drop out, and the second [wg] is not
        // merged in.
        QCOMPARE(dokument.AbschnittWerte(QStringLiteral("wg")),
                 QStringList({QStringLiteral("b=Bert"), QStringLiteral("a=Anna=Maria")}));
        QCOMPARE(dokument.AbschnittWerte(QStringLiteral("Fehlt")), QStringList());
    }

    // Each row gives the file before, the changes in the notation of Anwenden, and the exact bytes
    // after. Input with bare line feeds is used on purpose in several rows, as the output must
    // have CR LF regardless.
    void schreiben_data()
    {
        QTest::addColumn<QByteArray>("vorher");
        QTest::addColumn<QStringList>("aenderungen");
        QTest::addColumn<QByteArray>("nachher");

        QTest::newRow("new key in a new section in an empty file")
            << QByteArray() << QStringList{"schreiben|WG|0|Anna"}
            << QByteArray("[WG]\r\n0=Anna\r\n");
        // The header stays [A] although the change says "a", while the entry line is written anew
        // and takes the caller's spelling X. The x in section B must not be touched.
        QTest::newRow("value replaced in place")
            << QByteArray("[A]\r\nx=1\r\ny=2\r\n[B]\r\nx=3\r\n") << QStringList{"schreiben|a|X|neu"}
            << QByteArray("[A]\r\nX=neu\r\ny=2\r\n[B]\r\nx=3\r\n");
        QTest::newRow("hand-edited entry rewritten without blanks")
            << QByteArray("[A]\n  Fehltage = 2 \n") << QStringList{"schreiben|A|Fehltage|3"}
            << QByteArray("[A]\r\nFehltage=3\r\n");
        // The place is after the last entry, not at the end of the section: the blank line and the
        // comment above [B] stay next to [B].
        QTest::newRow("new key after the last entry of its section")
            << QByteArray("[A]\r\nx=1\r\n\r\n; zu B\r\n[B]\r\ny=2\r\n")
            << QStringList{"schreiben|A|z|3"}
            << QByteArray("[A]\r\nx=1\r\nz=3\r\n\r\n; zu B\r\n[B]\r\ny=2\r\n");
        // The fifth part, X, is matched without regard to case, so z goes right behind x=1 and
        // before y=2.
        QTest::newRow("new key right after the key it follows")
            << QByteArray("[A]\r\nx=1\r\ny=2\r\n[B]\r\nx=3\r\n") << QStringList{"schreiben|A|z|3|X"}
            << QByteArray("[A]\r\nx=1\r\nz=3\r\ny=2\r\n[B]\r\nx=3\r\n");
        QTest::newRow("new key at the end without the key it follows")
            << QByteArray("[A]\r\nx=1\r\n") << QStringList{"schreiben|A|z|3|w"}
            << QByteArray("[A]\r\nx=1\r\nz=3\r\n");
        // The place asked for counts for new keys alone. z already stands last, so it keeps that
        // place although the change names x as the key before it.
        QTest::newRow("a key that stands replaced in place, not moved")
            << QByteArray("[A]\r\nx=1\r\ny=2\r\nz=3\r\n") << QStringList{"schreiben|A|z|4|x"}
            << QByteArray("[A]\r\nx=1\r\ny=2\r\nz=4\r\n");
        QTest::newRow("new key right after the header of an empty section")
            << QByteArray("[A]\r\n\r\n[B]\r\n") << QStringList{"schreiben|A|z|3"}
            << QByteArray("[A]\r\nz=3\r\n\r\n[B]\r\n");
        // The last line of the input has no line end. It must get one before the new header, or
        // the file would read "x=1[B]".
        QTest::newRow("new section at the end of the file")
            << QByteArray("[A]\r\nx=1") << QStringList{"schreiben|B|y|2"}
            << QByteArray("[A]\r\nx=1\r\n[B]\r\ny=2\r\n");
        QTest::newRow("empty value written as an empty entry")
            << QByteArray("[A]\r\nx=1\r\n") << QStringList{"schreiben|A|x|"}
            << QByteArray("[A]\r\nx=\r\n");
        QTest::newRow("leading blank of a value written")
            << QByteArray() << QStringList{"schreiben|A|Beschreibungen| Brot#*"}
            << QByteArray("[A]\r\nBeschreibungen= Brot#*\r\n");
        QTest::newRow("section erased with all its lines")
            << QByteArray("[A]\r\nx=1\r\n; Notiz\r\n\r\n[B]\r\ny=2\r\n")
            << QStringList{"loeschen|a"} << QByteArray("[B]\r\ny=2\r\n");
        // Erasing differs here from reading: it takes each section of the name, while a lookup
        // stops at the first. If the second stayed, its old x=2 would come to light once the first
        // was gone.
        QTest::newRow("every section of the name erased")
            << QByteArray("[A]\r\nx=1\r\n[B]\r\n[a]\r\nx=2\r\n") << QStringList{"loeschen|A"}
            << QByteArray("[B]\r\n");
        // The document stays the same, but the bytes do not: writing turns the bare line feeds
        // into CR LF even when nothing was changed.
        QTest::newRow("erasing a missing section changes nothing")
            << QByteArray("[A]\nx=1\n") << QStringList{"loeschen|B"}
            << QByteArray("[A]\r\nx=1\r\n");
        QTest::newRow("key removed ignoring letter case, the lines around it kept")
            << QByteArray("[A]\r\nx=1\r\n; Notiz\r\nIBAN=DE89\r\ny=2\r\n")
            << QStringList{"entfernen|a|iban"} << QByteArray("[A]\r\nx=1\r\n; Notiz\r\ny=2\r\n");
        // Both lines have to go. If just the first were removed, the second would become the one
        // that is read, and the key would seem to return with the value 2.
        QTest::newRow("a key that stands twice removed twice")
            << QByteArray("[A]\r\nx=1\r\nx=2\r\ny=3\r\n") << QStringList{"entfernen|A|x"}
            << QByteArray("[A]\r\ny=3\r\n");
        // Removing a key stays within the first section of the name, the same one that a lookup
        // uses. The x=2 in the second section is left alone.
        QTest::newRow("a key of the first of two sections of one name removed")
            << QByteArray("[A]\r\nx=1\r\n[a]\r\nx=2\r\n") << QStringList{"entfernen|A|x"}
            << QByteArray("[A]\r\n[a]\r\nx=2\r\n");
        QTest::newRow("removing a missing key or section changes nothing")
            << QByteArray("[A]\nx=1\n") << QStringList{"entfernen|A|y", "entfernen|B|x"}
            << QByteArray("[A]\r\nx=1\r\n");
        QTest::newRow("the last key removed leaves the section")
            << QByteArray("[A]\r\nx=1\r\n[B]\r\n") << QStringList{"entfernen|A|x"}
            << QByteArray("[A]\r\n[B]\r\n");
        QTest::newRow("erased section written anew at the end")
            << QByteArray("[WG]\r\n0=Anna\r\n[Anna]\r\nx=1\r\n")
            << QStringList{"loeschen|WG", "schreiben|WG|0|Anna", "schreiben|WG|1|Bert"}
            << QByteArray("[Anna]\r\nx=1\r\n[WG]\r\n0=Anna\r\n1=Bert\r\n");
        QTest::newRow("section found ignoring case keeps its header")
            << QByteArray("[ anna ]\r\nx=1\r\n") << QStringList{"schreiben|Anna|y|2"}
            << QByteArray("[ anna ]\r\nx=1\r\ny=2\r\n");
        // A "[" followed by nothing but a blank names no section, and "]x" is no header either, so
        // section A stays open across them. The change therefore finds x=1 below those lines and
        // leaves the odd lines byte for byte.
        QTest::newRow("lines not understood kept as they are")
            << QByteArray("vorne=1\r\n; Kommentar\r\n[A]\r\n  \t \r\nM\xfcll ohne Zeichen\r\n"
                          "[ \r\n]x\r\nx=1\r\n")
            << QStringList{"schreiben|A|x|2"}
            << QByteArray("vorne=1\r\n; Kommentar\r\n[A]\r\n  \t \r\nM\xfcll ohne Zeichen\r\n"
                          "[ \r\n]x\r\nx=2\r\n");
        // The byte-order mark is not written back, and the two bytes C3 BC for "ü" become the
        // single byte FC. The section is found by its decoded name.
        QTest::newRow("a file saved as UTF-8 is written in Windows-1252")
            << QByteArray("\xef\xbb\xbf; M\xc3\xbcll\r\n[J\xc3\xbcrgen]\r\nx=1\r\n")
            << QStringList{"schreiben|Jürgen|x|2"}
            << QByteArray("; M\xfcll\r\n[J\xfcrgen]\r\nx=2\r\n");
        QTest::newRow("line feeds come back as CR LF")
            << QByteArray("[A]\nx=1\n\n[B]\ny=2") << QStringList()
            << QByteArray("[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
        QTest::newRow("written umlauts in Windows-1252")
            << QByteArray() << QStringList{"schreiben|Jürgen|Beschreibungen|Öl für 5 €#*"}
            << QByteArray("[J\xfcrgen]\r\nBeschreibungen=\xd6l f\xfcr 5 \x80#*\r\n");
    }

    void schreiben()
    {
        QFETCH(QByteArray, vorher);
        QFETCH(QStringList, aenderungen);
        QFETCH(QByteArray, nachher);

        TIniDokument dokument = TIniDokument::AusBytes(vorher);
        Anwenden(dokument, aenderungen);
        QCOMPARE(dokument.AlsBytes(), nachher);
    }

    // A section line typed without its "]" opens the section it names: the lines below it are
    // that person's, not the previous section's, where they would be read as nobody's or, for
    // a key the previous section lacks, as its own.
    void offenerKopf_data()
    {
        // The columns are the file before, the changes, the values to be read after them as
        // "section|key|value" with "-" for a missing entry, the bytes after, and the open headers
        // as "line|text as typed|name".
        QTest::addColumn<QByteArray>("vorher");
        QTest::addColumn<QStringList>("aenderungen");
        QTest::addColumn<QStringList>("gelesen");
        QTest::addColumn<QByteArray>("nachher");
        QTest::addColumn<QStringList>("offen");

        const QByteArray datei("[Anna]\r\nx=1\r\n[Ben\r\nx=2\r\nIBAN=DE02\r\n[Carla]\r\nx=3\r\n");
        // The IBAN below "[Ben" must be missing from Anna and present for Ben. Without this rule
        // Anna, who has none, would be read with Ben's bank account.
        QTest::newRow("lines below it are the named section's")
            << datei << QStringList()
            << QStringList{"Anna|x|1", "Anna|IBAN|-", "Ben|x|2", "ben|IBAN|DE02"} << datei
            << QStringList{"3|[Ben|Ben"};
        // Writing into the section closes its header as "[Ben]". The open header is still expected
        // in the list, because the list is taken before the changes run.
        QTest::newRow("written by the program, the header gets its bracket")
            << datei << QStringList{"schreiben|Ben|x|5"} << QStringList{"Ben|x|5"}
            << QByteArray("[Anna]\r\nx=1\r\n[Ben]\r\nx=5\r\nIBAN=DE02\r\n[Carla]\r\nx=3\r\n")
            << QStringList{"3|[Ben|Ben"};
        QTest::newRow("a write into another section leaves it as typed")
            << datei << QStringList{"schreiben|Anna|x|7"} << QStringList{"Ben|x|2"}
            << QByteArray("[Anna]\r\nx=7\r\n[Ben\r\nx=2\r\nIBAN=DE02\r\n[Carla]\r\nx=3\r\n")
            << QStringList{"3|[Ben|Ben"};
        QTest::newRow("blanks around the name, before any other section")
            << QByteArray("; Notiz\n  [ Ben  \nx=2\n") << QStringList{"schreiben|Ben|y|1"}
            << QStringList{"Ben|x|2"} << QByteArray("; Notiz\r\n[Ben]\r\nx=2\r\ny=1\r\n")
            << QStringList{"2|  [ Ben  |Ben"};
        QTest::newRow("erased with the name")
            << datei << QStringList{"loeschen|ben"} << QStringList{"Ben|x|-", "Anna|x|1"}
            << QByteArray("[Anna]\r\nx=1\r\n[Carla]\r\nx=3\r\n") << QStringList{"3|[Ben|Ben"};
        // With no name after the bracket no section is opened. The x below still belongs to Anna,
        // and nothing is reported.
        QTest::newRow("a bracket alone names nothing")
            << QByteArray("[Anna]\r\n[\r\nx=1\r\n") << QStringList() << QStringList{"Anna|x|1"}
            << QByteArray("[Anna]\r\n[\r\nx=1\r\n") << QStringList();
    }

    void offenerKopf()
    {
        QFETCH(QByteArray, vorher);
        QFETCH(QStringList, aenderungen);
        QFETCH(QStringList, gelesen);
        QFETCH(QByteArray, nachher);
        QFETCH(QStringList, offen);

        TIniDokument dokument = TIniDokument::AusBytes(vorher);
        // The open headers are collected before the changes are applied, since a write into such a
        // section gives it its bracket.
        QStringList koepfe;
        for (const TOffenerKopf& kopf : dokument.OffeneKoepfe())
            koepfe.append(QStringLiteral("%1|%2|%3").arg(kopf.Zeile).arg(kopf.Text, kopf.Name));
        QCOMPARE(koepfe, offen);
        Anwenden(dokument, aenderungen);
        for (const QString& erwartet : gelesen) {
            const QStringList teile = erwartet.split(QLatin1Char('|'));
            // A missing entry is turned into "-" so that one comparison covers both cases. A real
            // value of "-" could not be told from a missing one in this table.
            QCOMPARE(dokument.Wert(teile[0], teile[1]).value_or(QStringLiteral("-")), teile[2]);
        }
        QCOMPARE(dokument.AlsBytes(), nachher);
        // What the program wrote reads back the same.
        const TIniDokument wieder = TIniDokument::AusBytes(nachher);
        // The same expectations are checked on a document parsed from the bytes, because the one
        // in memory could be right while its written form is read differently.
        for (const QString& erwartet : gelesen) {
            const QStringList teile = erwartet.split(QLatin1Char('|'));
            QCOMPARE(wieder.Wert(teile[0], teile[1]).value_or(QStringLiteral("-")), teile[2]);
        }
    }

    // Sections taken out and put back stand as they stood, byte for byte: a comment inside, a
    // header without its "]", a name that stands twice; a renamed section keeps its lines.
    void abschnitteZuruecklegen()
    {
        const QByteArray text = "vorne\r\n[WG]\r\n0=Anna\r\n[Anna]\r\nFehltage=1\r\n; Notiz\r\n"
                                "\r\n[Ben\r\nx=2\r\n[anna]\r\ny=3\r\n[Carla]\r\nz=4\r\n";
        TIniDokument dokument = TIniDokument::AusBytes(text);
        QCOMPARE(dokument.AbschnittsNamen(), QStringList({"WG", "Anna", "Ben", "anna", "Carla"}));
        // The names are given in small letters and match without regard to case, so "anna" stands
        // for both [Anna] and [anna]. Together with the open [Ben that makes three copies.
        const QSet<QString> namen = {QStringLiteral("anna"), QStringLiteral("ben")};
        const std::vector<TAbschnittsKopie> kopien = dokument.AbschnitteKopieren(namen);
        QCOMPARE(kopien.size(), size_t(3));
        // Places count from 0 over the sections, and the line "vorne" above the first header is
        // not counted: WG is 0 and Anna is 1.
        QCOMPARE(kopien[0].Stelle, 1);
        // A copy holds the lines as they stood, header first, with the comment and the blank line
        // at the end. Without those the bytes could not come back the same.
        QCOMPARE(kopien[0].Zeilen, QStringList({"[Anna]", "Fehltage=1", "; Notiz", ""}));
        dokument.AbschnitteLoeschen(namen);
        // A section is added and erased again between taking out and putting back. Such a passing
        // change must leave no trace in the bytes compared below.
        dokument.TextSchreiben(QStringLiteral("Dora"), QStringLiteral("w"), QStringLiteral("5"));
        QCOMPARE(dokument.AbschnittsNamen(), QStringList({"WG", "Carla", "Dora"}));
        dokument.AbschnitteLoeschen({QStringLiteral("dora")});
        // The copies go back in the order in which they were taken. Only WG and Carla are left, so
        // Anna at place 1 lands between them, and the later copies find the sections before them
        // already in place.
        for (const TAbschnittsKopie& kopie : kopien)
            dokument.AbschnittEinsetzen(kopie);
        QCOMPARE(dokument.AlsBytes(), text);
        // With two sections of one name, their order decides what is read. Fehltage is found again
        // because [Anna] stands before [anna] as it did at first.
        QCOMPARE(dokument.TextLesen(QStringLiteral("ANNA"), QStringLiteral("Fehltage"), {}),
                 QStringLiteral("1"));
        // A place beyond the sections there are now is the end.
        dokument.AbschnittEinsetzen({99, {QStringLiteral("[Emil]"), QStringLiteral("v=6")}});
        QCOMPARE(dokument.AbschnittsNamen().constLast(), QStringLiteral("Emil"));
        // The first line of a copy has to be a section header. A bare "x=1" is refused, as it
        // would otherwise fall to whatever section stands before it.
        QVERIFY_THROWS_EXCEPTION(TFehler,
                                 dokument.AbschnittEinsetzen({0, {QStringLiteral("x=1")}}));

        // A rename answers true when the section was found and false when there is none. A name
        // that could not be read back, such as "C]", raises an error instead.
        QVERIFY(dokument.AbschnittUmbenennen(QStringLiteral("ben"), QStringLiteral("Berta")));
        QVERIFY(!dokument.AbschnittUmbenennen(QStringLiteral("Fritz"), QStringLiteral("Franz")));
        QVERIFY_THROWS_EXCEPTION(
            TFehler, dokument.AbschnittUmbenennen(QStringLiteral("Carla"), QStringLiteral("C]")));
        // The renamed header had no closing bracket and now gets one, while its line x=2 and the
        // section after it stay in place.
        QVERIFY(dokument.AlsBytes().contains("[Berta]\r\nx=2\r\n[anna]"));
    }

    void jedesByteBleibt()
    {
        // Every byte but the line ends, in a line the reader does not understand and in a
        // value: read and written again they stay the same bytes.
        QByteArray zeile;
        // Besides the line ends, "=" and "[" are left out as well, because they have a meaning in
        // INI syntax; 252 byte values remain. In rising order no UTF-8 lead byte is followed by a
        // continuation byte, so the text cannot pass for UTF-8. The last byte is FF, which is no
        // blank, so trimming the end of the value takes nothing.
        for (int b = 0; b < 256; ++b) {
            if (b != '\r' && b != '\n' && b != '=' && b != '[')
                zeile.append(static_cast<char>(b));
        }
        const QByteArray datei = "Zeile " + zeile + "\r\n[A]\r\nx=" + zeile + "\r\n";
        TIniDokument dokument = TIniDokument::AusBytes(datei);
        // The value goes through text and back: it is read as x and written as y. Trimming is
        // limited to the end so that the front of the value stays complete.
        dokument.TextSchreiben(
            QStringLiteral("A"), QStringLiteral("y"),
            *dokument.Wert(QStringLiteral("A"), QStringLiteral("x"), TRaender::NurHinten));
        QCOMPARE(dokument.AlsBytes(), datei + "y=" + zeile + "\r\n");
    }

    void windows1252_data()
    {
        QTest::addColumn<QString>("text");
        // The index of the first character that Windows-1252 has no byte for, or -1 when the whole
        // text can be written.
        QTest::addColumn<int>("fremdAb");

        QTest::newRow("ASCII and Latin-1") << QStringLiteral("Grüße, Ærø ÿ") << -1;
        QTest::newRow("the characters of 0x80 to 0x9F")
            << QStringLiteral("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ") << -1;
        // Windows-1252 gives the byte 81 no character. It is mapped to the control character of
        // the same number, so that such a byte in a file survives reading and writing.
        QTest::newRow("undefined byte as its control character") << QStringLiteral("a\u0081") << -1;
        // U+0080 cannot be written as the byte 80, since that byte reads back as the euro sign. It
        // therefore counts as foreign, here at index 2.
        QTest::newRow("control character whose byte is the euro sign")
            << QStringLiteral("ab\u0080") << 2;
        QTest::newRow("Cyrillic letter") << QStringLiteral("Jа") << 1;
        QTest::newRow("Polish letter") << QStringLiteral("Łukasz") << 0;
        // The emoji takes two UTF-16 units. The index is that of the first one, right after the
        // "x".
        QTest::newRow("emoji outside the basic plane") << QStringLiteral("x😀") << 1;
        // The 300 letters fill the indexes 0 to 299 and "ä" is at 300, so the Cyrillic letter is
        // at 301. The long run makes sure that the search does not stop early.
        QTest::newRow("Cyrillic letter after a long Latin-1 run")
            << QString(300, QLatin1Char('a')) + QStringLiteral("äЖ") << 301;
    }

    void windows1252()
    {
        QFETCH(QString, text);
        QFETCH(int, fremdAb);
        // The expected index is converted because QCOMPARE wants the same type on both sides.
        QCOMPARE(ErstesFremdzeichen(text), qsizetype(fremdAb));
        if (fremdAb < 0) {
            QCOMPARE(AusWindows1252(NachWindows1252(text)), text);
            // One byte for each UTF-16 unit, so nothing was dropped or spelled out with several
            // characters on the way.
            QCOMPARE(NachWindows1252(text).size(), text.size());
        } else {
            QVERIFY_THROWS_EXCEPTION(TFehler, NachWindows1252(text));
        }
    }

    void fremdzeichenWerdenNichtErsetzt()
    {
        TIniDokument dokument;
        // The document accepts the foreign character; the error comes when the bytes are made. The
        // message has to name the character with its code and show the line it stands in, so that
        // a user can find it.
        dokument.TextSchreiben(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("Tee ☕"));
        try {
            dokument.AlsBytes();
            QFAIL("a character outside Windows-1252 was written");
        } catch (const TFehler& fehler) {
            QVERIFY2(fehler.Meldung().contains(QStringLiteral("„☕“ (U+2615)")),
                     qPrintable(fehler.Meldung()));
            QVERIFY(fehler.Meldung().contains(QStringLiteral("x=Tee ☕")));
        }
        // The device has room for 1000 bytes, so the failure comes from the text and not from the
        // device. Nothing may have reached the device, which means that the bytes have to be
        // complete before the first one is written.
        TFehlerGeraet geraet(1000);
        geraet.open(QIODevice::WriteOnly);
        QVERIFY_THROWS_EXCEPTION(TFehler, IniSchreiben(dokument, geraet));
        QVERIFY(geraet.Geschrieben().isEmpty());
    }

    // The file rule for the code page: Windows-1252 unless the bytes are plainly UTF-8.
    void dateiTextLesen_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");

        // The mark is dropped even though the rest is no UTF-8: C4 opens a two-byte sequence, but
        // the "n" after it cannot continue one. The byte is then read as "Ä" of Windows-1252.
        QTest::newRow("byte-order mark before text that is no UTF-8")
            << QByteArray("\xEF\xBB\xBF[WG]\r\n0=\xC4nne") << QStringLiteral("[WG]\r\n0=Änne");
        // E4 would open a three-byte UTF-8 sequence, and "r" cannot continue it.
        QTest::newRow("an umlaut before a plain letter is Windows-1252")
            << QByteArray("B\xE4r") << QStringLiteral("Bär");
        QTest::newRow("euro sign of Windows-1252") << QByteArray("\x80") << QStringLiteral("€");
        QTest::newRow("UTF-8 with an umlaut and a character Windows-1252 lacks")
            << QByteArray("\xC3\x84 \xE2\x98\xBA") << QStringLiteral("Ä ☺");
        // The program's own file: its bytes pair up as UTF-8 of characters it never writes.
        QTest::newRow("Windows-1252 that pairs up as UTF-8 of other characters")
            << QByteArray("Fu\xDF\x80 \xC4\xA0") << QStringLiteral("Fuß€ Ä\u00A0");
        // The bytes E2 98 BA are valid UTF-8 for the same face as in the row with "Ä". There the
        // "Ä", which Windows-1252 also has, speaks for UTF-8; here nothing does, so they are read
        // as three Windows-1252 characters.
        QTest::newRow("UTF-8 of characters Windows-1252 lacks alone is Windows-1252")
            << QByteArray("\xE2\x98\xBA") << QStringLiteral("â˜º");
        QTest::newRow("cut UTF-8 sequence is Windows-1252")
            << QByteArray("\xC3") << QStringLiteral("Ã");
        // Just the first three bytes count as the mark. The second mark stays as U+FEFF, and the
        // text is read as UTF-8 although Windows-1252 has no such character, so a mark at the
        // front is enough to settle it.
        QTest::newRow("a second mark is a character")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx") << QStringLiteral("\uFEFFx");
        QTest::newRow("empty file") << QByteArray() << QString();
    }

    void dateiTextLesen()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(DateiTextLesen(bytes), text);
    }

    // The rows go beyond line breaks: each is a text that would not read back as it was written.
    // The value "1\n[WG]" would open a section of its own, and the key "x=y" would come back as x
    // with the value "y=1".
    void zeilenbruchImWertWirdAbgelehnt_data()
    {
        QTest::addColumn<QString>("abschnitt");
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QString>("wert");

        QTest::newRow("line feed in a value") << "A"
                                              << "x"
                                              << "1\n[WG]";
        QTest::newRow("carriage return in a section name") << "A\rB"
                                                           << "x"
                                                           << "1";
        QTest::newRow("closing bracket in a section name") << "A]B"
                                                           << "x"
                                                           << "1";
        // Blanks around a section name are trimmed when a file is read, so "A " would come back as
        // "A" and run into the section that already has that name.
        QTest::newRow("blank at the end of a section name") << "A "
                                                            << "x"
                                                            << "1";
        QTest::newRow("equals sign in a key") << "A"
                                              << "x=y"
                                              << "1";
        QTest::newRow("empty key") << "A"
                                   << ""
                                   << "1";
    }

    void zeilenbruchImWertWirdAbgelehnt()
    {
        QFETCH(QString, abschnitt);
        QFETCH(QString, schluessel);
        QFETCH(QString, wert);
        TIniDokument dokument = TIniDokument::AusBytes("[A]\r\ny=1\r\n");
        QVERIFY_THROWS_EXCEPTION(TFehler, dokument.TextSchreiben(abschnitt, schluessel, wert));
        // The refusal has to come before any change to the document. Otherwise a bad key or name
        // could leave a new header or half an entry behind, which the next write would put into
        // the file.
        QCOMPARE(dokument.AlsBytes(), QByteArray("[A]\r\ny=1\r\n"));
    }

    void geraetSchreiben_data()
    {
        // The number of bytes the device takes before it fails. The last two rows lie on either
        // side of the 22 bytes that the test writes.
        QTest::addColumn<qint64>("grenze");
        QTest::addColumn<bool>("gelingt");

        QTest::newRow("device that takes nothing") << qint64(0) << false;
        QTest::newRow("device full in the middle") << qint64(9) << false;
        QTest::newRow("device full one byte short") << qint64(21) << false;
        QTest::newRow("device with room for everything") << qint64(22) << true;
    }

    void geraetSchreiben()
    {
        QFETCH(qint64, grenze);
        QFETCH(bool, gelingt);
        const QByteArray inhalt("[WG]\r\n0=Anna\r\n1=Bert\r\n");
        // Guards the table: 6 bytes for the header line and 8 for each entry. If this text
        // changes, the limits 21 and 22 in the rows have to change with it.
        QCOMPARE(inhalt.size(), 22);

        TFehlerGeraet geraet(grenze);
        geraet.open(QIODevice::WriteOnly);
        // A device that fails gives false, whereas a character that cannot be written raises an
        // error.
        QCOMPARE(IniSchreiben(TIniDokument::AusBytes(inhalt), geraet), gelingt);
        // At this level nothing is taken back: with a limit of 9 the device is left with "[WG]",
        // its line end and "0=A". Keeping the old content is up to the function that works on a
        // path.
        QCOMPARE(geraet.Geschrieben(), inhalt.left(grenze));
    }

    void dateiLesen()
    {
        QBuffer puffer;
        puffer.setData("[A]\nx=1\n");
        puffer.open(QIODevice::ReadOnly);
        QCOMPARE(IniLesen(puffer).AlsBytes(), QByteArray("[A]\r\nx=1\r\n"));

        QTemporaryDir verzeichnis;
        const QString pfad = verzeichnis.filePath(QStringLiteral("quendal_data.cfg"));
        // A missing file counts as an empty document and not as a failure, and reading must not
        // create it.
        const std::optional<TIniDokument> fehlend = IniLesen(pfad);
        QVERIFY(fehlend);
        QCOMPARE(fehlend->AlsBytes(), QByteArray());
        QVERIFY(!QFile::exists(pfad));

        QVERIFY(DateiSchreiben(pfad, "[A]\r\nx=1\r\n"));
        QCOMPARE(IniLesen(pfad)->TextLesen(QStringLiteral("A"), QStringLiteral("x"), QString()),
                 QStringLiteral("1"));
    }

    void aendernSchreibtDieGanzeDatei()
    {
        QTemporaryDir verzeichnis;
        const QString pfad = verzeichnis.filePath(QStringLiteral("quendal_data.cfg"));
        QVERIFY(DateiSchreiben(pfad, "; Notiz\n[A]\nx=1\n"));
        // IniAendern hands the parsed file to the function and writes the result back to the same
        // path. The function itself does no saving.
        IniAendern(pfad, [](TIniDokument& d) {
            d.TextSchreiben(QStringLiteral("A"), QStringLiteral("y"), QStringLiteral("2"));
        });
        QCOMPARE(DateiInhalt(pfad), QByteArray("; Notiz\r\n[A]\r\nx=1\r\ny=2\r\n"));
        // The listing shows that no further visible file is left in the folder after the write.
        QCOMPARE(QDir(verzeichnis.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("quendal_data.cfg")});
    }

    void aenderungDieWirftSchreibtNichts()
    {
        QTemporaryDir verzeichnis;
        const QString pfad = verzeichnis.filePath(QStringLiteral("quendal_data.cfg"));
        QVERIFY(DateiSchreiben(pfad, "[A]\nx=1\n"));
        // The section is erased first, so a write of a half-finished state would be noticed. As
        // the document accepts the foreign character, the error arises when the bytes are made,
        // after the function has returned.
        QVERIFY_THROWS_EXCEPTION(TFehler, IniAendern(pfad, [](TIniDokument& d) {
                                     d.AbschnittLoeschen(QStringLiteral("A"));
                                     d.TextSchreiben(QStringLiteral("B"), QStringLiteral("x"),
                                                     QStringLiteral("Tee ☕"));
                                 }));
        // The bare line feeds are the proof that the file was not written again, since each write
        // would have turned them into CR LF.
        QCOMPARE(DateiInhalt(pfad), QByteArray("[A]\nx=1\n"));
    }

    void schreibFehler_data()
    {
        QTest::addColumn<bool>("verzeichnisIstDatei");
        QTest::newRow("disk full while writing") << false;
        QTest::newRow("directory of the file is a plain file") << true;
    }

    void schreibFehler()
    {
        QFETCH(bool, verzeichnisIstDatei);
        QTemporaryDir verzeichnis;
        QString pfad = verzeichnis.filePath(QStringLiteral("quendal_data.cfg"));
        const QByteArray alt("[A]\r\nx=1\r\n");
        QVERIFY(DateiSchreiben(pfad, alt));
        // The path now leads through the data file as if it were a folder, so the file below it
        // can be neither made nor opened.
        if (verzeichnisIstDatei)
            pfad = verzeichnis.filePath(QStringLiteral("quendal_data.cfg/quendal_data.cfg"));

        // The new value alone has 8192 characters and goes well beyond the limit of 1024 bytes set
        // below, while the old content of 10 bytes stays under it.
        const auto aenderung = [](TIniDokument& d) {
            d.TextSchreiben(QStringLiteral("A"), QStringLiteral("lang"),
                            QString(8192, QLatin1Char('x')));
        };
        try {
            // The limit lives inside the try block and is destroyed before the handler runs, so
            // the checks that follow are outside its scope. The row with the wrong folder sets no
            // real limit, so that its failure comes from the path alone.
            TDateiGrenze grenze(verzeichnisIstDatei ? RLIM_INFINITY : 1024);
            QVERIFY(grenze.Aktiv());
            IniAendern(pfad, aenderung);
            QFAIL("the write did not fail");
        } catch (const TFehler& fehler) {
            // The reason must fit the cause. For the wrong folder it names the part of the path
            // that is a plain file, not the whole path, which already stands in the first line of
            // the message.
            const QString grund =
                verzeichnisIstDatei
                    ? QStringLiteral("„%1“ ist eine Datei und kein Ordner.")
                          .arg(verzeichnis.filePath(QStringLiteral("quendal_data.cfg")))
                    : QStringLiteral("Die Datei wäre größer, als der Datenträger oder das System "
                                     "erlaubt.");
            QCOMPARE(fehler.Meldung(), QStringLiteral("Unable to write to ") + pfad + '\n' + grund);
        }
        // The original path is read here and not pfad, which in the second row points below the
        // file. In both rows the old bytes must be intact and no partly written file may lie
        // beside them.
        QCOMPARE(DateiInhalt(verzeichnis.filePath(QStringLiteral("quendal_data.cfg"))), alt);
        QCOMPARE(QDir(verzeichnis.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("quendal_data.cfg")});
    }
};

// The tests need no graphical session, so they run with a core application alone. The moc include
// has to stay below, because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestIniDokument)
#include "tst_inidokument.moc"
