// The print button on a machine without a printer: the report as a PDF file instead, written
// through the real printing facility's file output and read back with pdftotext.
#include "DateiGrenze.h"
#include "DruckTesthilfen.h"
#include "Fensterprobe.h"
#include "Haushalte.h"
#include "Heimordner.h"
#include "Schreibschutz.h"

#include <QDir>
#include <QStandardPaths>

#include <optional>

namespace {

// Compared word for word in pdfStattDrucker and again at the end of schreibenScheitert, so a new
// wording in the program has to be repeated here.
const QString KeinDruckerFrage =
    QStringLiteral("Es ist kein Drucker eingerichtet. Soll der Bericht stattdessen als PDF-Datei "
                   "gespeichert werden?");

// findExecutable searches the PATH and returns an empty string when it finds nothing. Only
// pdfStattDrucker depends on the tool, as it alone reads a PDF back.
bool PdfWerkzeugDa()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// Lists hidden entries and subfolders too, so that a leftover temporary file shows up whatever its
// name. The order by name makes two listings comparable with QCOMPARE.
QStringList Dateien(const QString& ordner)
{
    return QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

// The tests share nothing but the home folder; each builds its own TFensterProbe and, where it
// expects files, its own temporary folder.
class TestOhneDrucker : public QObject {
    Q_OBJECT

    THeimOrdner m_heim;

    QString Dokumente() const { return m_heim.Dokumente(); }

    // The window with a household, on the results page, on a machine without a printer.
    static void Starten(TFensterProbe& probe, const QString& datei)
    {
        // The data file is laid down before the window starts. The printer is taken away last,
        // which is early enough because it matters only once the print button is clicked.
        probe.Datei(datei);
        probe.Starten();
        probe.Seite(1);
        probe.drucker.DruckerDa = false;
    }

private Q_SLOTS:
    // Qt Test runs this once before the first test, so Dokumente() is valid in all of them.
    void initTestCase() { m_heim.Einrichten(); }

    void pdfStattDrucker_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("name");
        // The two households differ in their period, and the suggested file name follows it: a
        // whole month gives its name and year, a span gives its first and last day.
        QTest::newRow("whole month")
            << HaushaltMonat << QStringLiteral("Abrechnung November 2026.pdf");
        QTest::newRow("span of days")
            << HaushaltSpanne << QStringLiteral("Abrechnung 01.11.2026 bis 15.11.2026.pdf");
    }

    // Prints the same report twice from one window, first to the recording printer and then as a
    // PDF file, and compares the two page by page.
    void pdfStattDrucker()
    {
        QFETCH(QString, datei);
        QFETCH(QString, name);
        if (!PdfWerkzeugDa())
            QSKIP("pdftotext (poppler-utils) is not installed; the PDF cannot be read back");

        // The report as the printer gets it where there is one.
        TFensterProbe probe;
        Starten(probe, datei);
        probe.drucker.DruckerDa = true;
        probe.Klicken("SpdBtnDrucken");
        const QList<QStringList> gedruckt = probe.drucker.Seiten();
        // Guards the comparison at the end: two empty reports would be equal too, so the printed
        // one must have two pages and a first page of more than 20 lines.
        QCOMPARE(gedruckt.size(), 2);
        QVERIFY(gedruckt[0].size() > 20);
        // With a printer no dialog appears. The list is therefore still empty, and entries 0 and 1
        // below belong to the PDF run.
        QVERIFY(probe.dialoge.Aufrufe.isEmpty());

        QTemporaryDir ablage;
        const QString ziel = ablage.filePath(QStringLiteral("bericht.pdf"));
        probe.AlsPdfDrucken(ziel);

        QCOMPARE(probe.dialoge.Aufrufe.size(), 2);
        const TSkriptDialoge::TAufruf frage = probe.dialoge.Aufrufe[0];
        QCOMPARE(frage.Art, QStringLiteral("Frage"));
        QCOMPARE(frage.Text, KeinDruckerFrage);
        QCOMPARE(frage.Knoepfe, TFrageKnoepfe::JaNein);
        QVERIFY(!frage.NeinAlsVorgabe);
        const TSkriptDialoge::TAufruf dateiwahl = probe.dialoge.Aufrufe[1];
        QCOMPARE(dateiwahl.Art, QStringLiteral("Datei"));
        QCOMPARE(dateiwahl.Text, QDir(Dokumente()).filePath(name));
        QCOMPARE(dateiwahl.Titel,
                 QStringLiteral("Bericht als PDF-Datei speichern|PDF-Dateien (*.pdf)"));

        // Nothing went to the printer; the file holds the report, and nothing else is left.
        QCOMPARE(probe.drucker.Auftraege.size(), 1);
        QCOMPARE(Dateien(ablage.path()), QStringList{"bericht.pdf"});
        // The file has the pages the printer gets: the report and the page that explains it.
        const QList<QStringList> seiten = SeitenText(ziel);
        // Checked before the loop, which uses one index for both lists; QCOMPARE leaves the test
        // on a mismatch, so the index stays in range.
        QCOMPARE(seiten.size(), gedruckt.size());
        for (qsizetype seite = 0; seite < seiten.size(); ++seite)
            QCOMPARE(OhneEinzug(seiten[seite]), WiePdfText(gedruckt[seite]));
    }

    // The save dialog opens where the last report was saved in this session, under the name of
    // the period shown; in the documents folder at first, in the next session, and when that
    // folder has gone.
    void dateiwahlImLetztenOrdner()
    {
        TFensterProbe probe;
        Starten(probe, HaushaltMonat);
        // Gives the text of the latest dialog, which is the suggested path as long as the file
        // dialog came last. With no dialog at all, value(-1) yields an empty entry and the
        // comparison fails instead of the test crashing.
        const auto vorschlag = [&probe] {
            return probe.dialoge.Aufrufe.value(probe.dialoge.Aufrufe.size() - 1).Text;
        };
        QTemporaryDir ablage;
        const QString ordner = ablage.filePath(QStringLiteral("Berichte 2026"));
        QVERIFY(QDir().mkpath(ordner));
        probe.AlsPdfDrucken(QDir(ordner).filePath(QStringLiteral("november.pdf")));
        // The suggestion was made before the path was chosen, so this first dialog still names the
        // documents folder; the new folder shows up from the next one on.
        QCOMPARE(vorschlag(),
                 QDir(Dokumente()).filePath(QStringLiteral("Abrechnung November 2026.pdf")));
        QCOMPARE(Dateien(ordner), QStringList{"november.pdf"});

        // An empty path stands for Cancel in the file dialog: the suggestion is recorded, but
        // nothing is saved.
        probe.AlsPdfDrucken(QString());
        QCOMPARE(vorschlag(),
                 QDir(ordner).filePath(QStringLiteral("Abrechnung November 2026.pdf")));
        // Cancel keeps the folder, and another period keeps it too.
        probe.Seite(0);
        auto* art = probe.Control<QComboBox>("CBoxArt");
        art->setFocus();
        QTest::keyClick(art, Qt::Key_Down);
        probe.Seite(1);
        probe.AlsPdfDrucken(QString());
        // Folder and name are checked apart because they have different sources: the folder comes
        // from the last choice, the name from the period now shown.
        QCOMPARE(QFileInfo(vorschlag()).absolutePath(), ordner);
        QCOMPARE(QFileInfo(vorschlag()).fileName(),
                 QStringLiteral("Abrechnung 10.11.2026 bis 11.11.2026.pdf"));

        // A file that could not be written was still chosen there.
        const QString anderer = ablage.filePath(QStringLiteral("fehlt"));
        probe.AlsPdfDrucken(QDir(anderer).filePath(QStringLiteral("bericht.pdf")));
        QCOMPARE(probe.dialoge.Texte(QStringLiteral("Fehler")).size(), 1);
        // The folder must exist before the next dialog, since a remembered folder that is missing
        // gives way to the documents folder, as the removal below shows.
        QVERIFY(QDir().mkpath(anderer));
        probe.AlsPdfDrucken(QString());
        QCOMPARE(QFileInfo(vorschlag()).absolutePath(), anderer);
        QVERIFY(QDir(anderer).removeRecursively());
        probe.AlsPdfDrucken(QString());
        QCOMPARE(QFileInfo(vorschlag()).absolutePath(), Dokumente());

        // A second window stands for the next session. Its dialogs are counted afresh: entry 0 is
        // the question, entry 1 the file dialog.
        TFensterProbe naechste;
        Starten(naechste, HaushaltMonat);
        naechste.AlsPdfDrucken(QString());
        QCOMPARE(naechste.dialoge.Aufrufe.value(1).Text,
                 QDir(Dokumente()).filePath(QStringLiteral("Abrechnung November 2026.pdf")));
    }

    void neinOderAbbrechen_data()
    {
        // The answers are those to the yes/no question. In the second row the question is answered
        // with Yes and no path is set for the file dialog, which then counts as cancelled.
        QTest::addColumn<QList<bool>>("antworten");
        QTest::addColumn<QStringList>("dialoge");
        QTest::newRow("No to the question") << QList<bool>{false} << QStringList{"Frage"};
        QTest::newRow("Cancel in the file dialog")
            << QList<bool>{true} << QStringList{"Frage", "Datei"};
    }

    void neinOderAbbrechen()
    {
        QFETCH(QList<bool>, antworten);
        QFETCH(QStringList, dialoge);
        TFensterProbe probe;
        Starten(probe, HaushaltMonat);
        probe.dialoge.Antworten = antworten;
        // The documents folder is shared by all tests, so it is compared with its own earlier
        // state and not expected to be empty.
        const QStringList vorher = Dateien(Dokumente());
        probe.Klicken("SpdBtnDrucken");

        QStringList arten;
        for (const TSkriptDialoge::TAufruf& aufruf : probe.dialoge.Aufrufe)
            arten.append(aufruf.Art);
        QCOMPARE(arten, dialoge);
        // Stricter than looking for files: the PDF output must not even have been requested.
        QCOMPARE(probe.drucker.PdfAnfragen, 0);
        QVERIFY(probe.drucker.Auftraege.isEmpty());
        QCOMPARE(Dateien(Dokumente()), vorher);
    }

    void schreibenScheitert_data()
    {
        // The target is relative to the temporary folder, an empty old file means there is none,
        // and 0 means that printing itself does not fail. A %1 in the reason stands for the
        // temporary folder.
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<QByteArray>("alteDatei");
        QTest::addColumn<int>("zeileScheitert");
        QTest::addColumn<QString>("hindernis"); // "voll": a full disk; "gesperrt": read-only
        QTest::addColumn<QString>("grund");

        QTest::newRow("folder that does not exist")
            << QStringLiteral("fehlt/bericht.pdf") << QByteArray() << 0 << QString()
            << QStringLiteral("Den Ordner \"%1/fehlt\" gibt es nicht.");
        QTest::newRow("folder that is a file")
            << QStringLiteral("datei/bericht.pdf") << QByteArray() << 0 << QString()
            << QStringLiteral("\"%1/datei\" ist kein Ordner.");
        QTest::newRow("a folder in the file's place")
            << QStringLiteral("ordner.pdf") << QByteArray() << 0 << QString()
            << QStringLiteral("\"%1/ordner.pdf\" ist ein Ordner.");
        // The sixth ZeileEnde fails. The expected reason comes from the same class that raises the
        // error, so the two texts cannot drift apart.
        QTest::newRow("printing fails halfway")
            << QStringLiteral("bericht.pdf") << QByteArray() << 6 << QString()
            << TAufzeichnungsDrucker::FehlerText(QStringLiteral("ZeileEnde"), 6);
        QTest::newRow("printing fails halfway over an older report")
            << QStringLiteral("bericht.pdf") << QByteArray("%PDF alter Bericht") << 6 << QString()
            << TAufzeichnungsDrucker::FehlerText(QStringLiteral("ZeileEnde"), 6);
        const QString voll =
            QStringLiteral("Die Datei konnte nicht vollständig geschrieben werden. Sie würde "
                           "größer, als das System einer Datei erlaubt.");
        QTest::newRow("a full disk")
            << QStringLiteral("bericht.pdf") << QByteArray() << 0 << QStringLiteral("voll") << voll;
        QTest::newRow("a full disk over an older report")
            << QStringLiteral("bericht.pdf") << QByteArray("%PDF alter Bericht") << 0
            << QStringLiteral("voll") << voll;
        QTest::newRow("a read-only folder over an older report")
            << QStringLiteral("bericht.pdf") << QByteArray("%PDF alter Bericht") << 0
            << QStringLiteral("gesperrt")
            << QStringLiteral("Im Ordner \"%1\" kann keine Datei angelegt werden. Es fehlt das "
                              "Recht, dort zu schreiben.");
    }

    void schreibenScheitert()
    {
        QFETCH(QString, ziel);
        QFETCH(QByteArray, alteDatei);
        QFETCH(int, zeileScheitert);
        QFETCH(QString, hindernis);
        QFETCH(QString, grund);

        QTemporaryDir ablage;
        // Both obstacles are laid down for every row, also where the target does not touch them;
        // they are part of the listing taken below.
        QVERIFY(DateiSchreiben(ablage.filePath(QStringLiteral("datei")), "kein Ordner"));
        QVERIFY(QDir(ablage.path()).mkdir(QStringLiteral("ordner.pdf")));
        const QString pfad = ablage.filePath(ziel);
        if (!alteDatei.isEmpty())
            QVERIFY(DateiSchreiben(pfad, alteDatei));
        const QStringList vorher = Dateien(ablage.path());

        TFensterProbe probe;
        Starten(probe, HaushaltMonat);
        if (zeileScheitert > 0) {
            // Replaces the real PDF output by a recording printer that ignores the device it is
            // given and fails at the chosen line.
            probe.drucker.PdfFabrik = [zeileScheitert](QIODevice&) {
                auto drucker = std::make_unique<TAufzeichnungsDrucker>();
                drucker->FehlschlagenBei(QStringLiteral("ZeileEnde"), zeileScheitert);
                return drucker;
            };
        }
        {
            // The obstacles live only in this block. Their destructors lift them before the checks
            // below, which should see the folder under normal conditions.
            std::optional<TDateiGrenze> grenze;
            std::optional<TSchreibschutz> schutz;
            if (hindernis == u"voll") {
                grenze.emplace(1024);
                // If the limit did not take hold, the row would test an ordinary save, so that is
                // ruled out first.
                QVERIFY(grenze->Aktiv());
            } else if (hindernis == u"gesperrt") {
                schutz.emplace(ablage.path(), QStringList{ablage.path()});
                QVERIFY(schutz->Aktiv());
            }
            probe.AlsPdfDrucken(pfad);
        }

        // Exactly one error is expected. With a temporary folder /tmp/x the first row names
        // "/tmp/x/fehlt/bericht.pdf" and gives the reason that the folder "/tmp/x/fehlt" does not
        // exist. The reason is filled in beforehand, and arg() with two values does not replace
        // markers inside the inserted texts.
        QCOMPARE(probe.dialoge.Texte(QStringLiteral("Fehler")),
                 QStringList{
                     QStringLiteral("Der Bericht konnte nicht als PDF-Datei \"%1\" "
                                    "gespeichert werden. %2")
                         .arg(pfad, QString(grund).replace(QStringLiteral("%1"), ablage.path()))});
        // No partial or temporary file may remain. The names alone would not reveal an overwritten
        // older report, so its content is compared as well.
        QCOMPARE(Dateien(ablage.path()), vorher);
        if (!alteDatei.isEmpty())
            QCOMPARE(DateiInhalt(pfad), alteDatei);
        // The window goes on as before: the printer is still asked first next time.
        probe.dialoge.Vergessen();
        // The recorded dialogs were cleared just before, so the single question found here comes
        // from this click.
        probe.Klicken("SpdBtnDrucken");
        QCOMPARE(probe.dialoge.Texte(QStringLiteral("Frage")), QStringList{KeinDruckerFrage});
    }
};

// The tests drive real widgets and need the application object this macro creates.
QTEST_MAIN(TestOhneDrucker)
#include "tst_ohnedrucker.moc"
