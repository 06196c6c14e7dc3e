// Every report kept: each report the real window prints or saves as a PDF file is also kept as
// a PDF file, beside the data of a copy of the program and in the documents folder of an
// installed one; a report of the same period replaces the older copy, and a copy that cannot be
// kept leaves the print as it was and says why. Ctrl+O shows that folder in the file manager.
#include "DateiGrenze.h"
#include "DruckTesthilfen.h"
#include "Fensterprobe.h"
#include "Haushalte.h"
#include "Heimordner.h"
#include "Schreibschutz.h"

#include <QAction>
#include <QDir>
#include <QStandardPaths>

#include <optional>

namespace {

const QString Name = QStringLiteral("Abrechnung November 2026.pdf");

QStringList Dateien(const QString& ordner)
{
    return QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

bool PdfWerkzeugDa()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

} // namespace

class TestAblage : public QObject {
    Q_OBJECT

    THeimOrdner m_heim;

    // The window on the results page; as an installed program when asked, whose data folder is
    // then the probe's folder, as it is for a copy.
    static void Starten(TFensterProbe& probe, bool installiert)
    {
        if (installiert) {
            const QString bin = probe.verzeichnis.filePath(QStringLiteral("bin"));
            QVERIFY(QDir().mkpath(bin));
            probe.programmVerzeichnis = bin;
            probe.installationsVerzeichnis = bin;
            probe.benutzerDatenVerzeichnis = probe.verzeichnis.path();
        }
        probe.Datei(HaushaltMonat);
        probe.Starten();
        probe.Seite(1);
    }

    QString Ablage(const TFensterProbe& probe, bool installiert) const
    {
        return installiert
                   ? QDir(m_heim.Dokumente()).filePath(QStringLiteral("Quendal-Abrechnungen"))
                   : probe.verzeichnis.filePath(QStringLiteral("Abrechnungen"));
    }

private Q_SLOTS:
    void initTestCase() { m_heim.Einrichten(); }

    void kopieJedesBerichts_data()
    {
        QTest::addColumn<bool>("installiert");
        QTest::newRow("a copy keeps them beside its data") << false;
        QTest::newRow("an installed program in the documents folder") << true;
    }

    void kopieJedesBerichts()
    {
        QFETCH(bool, installiert);
        if (!PdfWerkzeugDa())
            QSKIP("pdftotext (poppler-utils) is not installed; the PDF cannot be read back");
        TFensterProbe probe;
        Starten(probe, installiert);
        const QString ordner = Ablage(probe, installiert);
        QVERIFY(!QFileInfo::exists(ordner));

        probe.Klicken("SpdBtnDrucken");
        QCOMPARE(probe.drucker.Auftraege.size(), 1);
        QCOMPARE(probe.dialoge.Aufrufe.size(), 0);
        QCOMPARE(Dateien(ordner), QStringList{Name});
        const QString kopie = QDir(ordner).filePath(Name);
        QCOMPARE(OhneEinzug(SeitenText(kopie).value(0)),
                 WiePdfText(probe.drucker.Seiten().value(0)));

        // Printed again after a change: the copy of the same period is replaced, nothing else
        // is left in the folder.
        probe.Control<QLineEdit>("EditFehltage")->setText(QStringLiteral("3"));
        probe.Klicken("SpdBtnDrucken");
        QCOMPARE(probe.dialoge.Aufrufe.size(), 0);
        QVERIFY(probe.drucker.Texte().contains(QStringLiteral("  Gesamtfehltage   : 3")));
        QCOMPARE(Dateien(ordner), QStringList{Name});
        QCOMPARE(OhneEinzug(SeitenText(kopie).value(0)),
                 WiePdfText(probe.drucker.Seiten().value(0)));

        // The report saved as a PDF file where there is no printer is kept too.
        probe.Control<QLineEdit>("EditFehltage")->setText(QStringLiteral("4"));
        QTemporaryDir anderswo;
        probe.AlsPdfDrucken(anderswo.filePath(QStringLiteral("bericht.pdf")));
        QCOMPARE(probe.dialoge.Texte(QStringLiteral("Warnung")), QStringList());
        QCOMPARE(Dateien(anderswo.path()), QStringList{"bericht.pdf"});
        QCOMPARE(Dateien(ordner), QStringList{Name});
        QVERIFY(SeitenText(kopie).value(0).contains(QStringLiteral("Gesamtfehltage   : 4")));
    }

    // The PDF file the user chose may be the copy itself: it is written once.
    void pdfDateiIstDieKopie()
    {
        TFensterProbe probe;
        Starten(probe, false);
        const QString ordner = Ablage(probe, false);
        QVERIFY(QDir().mkpath(ordner));
        probe.AlsPdfDrucken(QDir(ordner).filePath(Name));
        QCOMPARE(probe.drucker.PdfAnfragen, 1);
        QCOMPARE(probe.dialoge.Texte(QStringLiteral("Warnung")), QStringList());
        QCOMPARE(Dateien(ordner), QStringList{Name});
    }

    void kopieScheitert_data()
    {
        QTest::addColumn<bool>("druckerDa");
        QTest::addColumn<QString>("getan");
        QTest::newRow("printed") << true << QStringLiteral("Der Bericht wurde gedruckt");
        QTest::newRow("saved as a PDF file")
            << false << QStringLiteral("Der Bericht wurde als PDF-Datei gespeichert");
    }

    // A folder in which no copy can be kept: the report is out all the same, and the user is
    // told why its copy is missing.
    void kopieScheitert()
    {
        QFETCH(bool, druckerDa);
        QFETCH(QString, getan);
        TFensterProbe probe;
        Starten(probe, false);
        const QString ordner = Ablage(probe, false);
        QVERIFY(DateiSchreiben(ordner, "kein Ordner"));
        QTemporaryDir anderswo;
        const QString pdf = anderswo.filePath(QStringLiteral("bericht.pdf"));
        probe.drucker.DruckerDa = druckerDa;
        probe.dialoge.Antworten = {true};
        probe.dialoge.Dateien = {pdf};
        probe.Klicken("SpdBtnDrucken");

        QCOMPARE(probe.dialoge.Texte(QStringLiteral("Fehler")), QStringList());
        QCOMPARE(probe.dialoge.Texte(QStringLiteral("Warnung")),
                 QStringList{getan + QStringLiteral(", nur seine Kopie fehlt: Der Bericht konnte "
                                                    "nicht als PDF-Datei \"%1/%2\" gespeichert "
                                                    "werden. \"%1\" ist kein Ordner.")
                                         .arg(ordner, Name)});
        if (druckerDa) {
            QCOMPARE(probe.drucker.Auftraege.size(), 1);
            QVERIFY(probe.drucker.Texte().size() > 20);
        } else {
            QCOMPARE(Dateien(anderswo.path()), QStringList{"bericht.pdf"});
        }
        QCOMPARE(DateiInhalt(ordner), QByteArray("kein Ordner"));
        QCOMPARE(Dateien(probe.verzeichnis.path()),
                 QStringList({"Abrechnungen", "quendal_data.cfg", "quendal_data.cfg.lock"}));
    }

    void kopieNichtZuSchreiben_data()
    {
        QTest::addColumn<bool>("kopieDa");
        QTest::addColumn<bool>("plattVoll");
        QTest::addColumn<QString>("grund");
        const QString voll =
            QStringLiteral("Die Datei konnte nicht vollständig geschrieben werden. Sie würde "
                           "größer, als das System einer Datei erlaubt.");
        const QString geschuetzt = QStringLiteral(
            "Im Ordner \"%1\" kann keine Datei angelegt werden. Es fehlt das Recht, dort zu "
            "schreiben.");
        QTest::newRow("the first copy on a full disk") << false << true << voll;
        QTest::newRow("a good copy on a full disk") << true << true << voll;
        QTest::newRow("the first copy in a read-only folder") << false << false << geschuetzt;
        QTest::newRow("a good copy in a read-only folder") << true << false << geschuetzt;
    }

    // A copy that cannot be written whole leaves no file, and a good copy of the same period
    // stays as it was, byte for byte; the report is printed all the same, and the user is told.
    void kopieNichtZuSchreiben()
    {
        QFETCH(bool, kopieDa);
        QFETCH(bool, plattVoll);
        QFETCH(QString, grund);
        TFensterProbe probe;
        Starten(probe, false);
        const QString ordner = Ablage(probe, false);
        const QString kopie = QDir(ordner).filePath(Name);
        QByteArray vorher;
        if (kopieDa) {
            probe.Klicken("SpdBtnDrucken");
            vorher = DateiInhalt(kopie);
            QVERIFY(vorher.startsWith("%PDF-") && vorher.size() > 4096);
        } else {
            QVERIFY(QDir().mkpath(ordner));
        }
        QCOMPARE(probe.dialoge.Aufrufe.size(), 0);

        probe.Control<QLineEdit>("EditFehltage")->setText(QStringLiteral("3"));
        {
            // Far less than the report, more than the lock file beside the data.
            std::optional<TDateiGrenze> grenze;
            std::optional<TSchreibschutz> schutz;
            if (plattVoll) {
                grenze.emplace(1024);
                QVERIFY(grenze->Aktiv());
            } else {
                schutz.emplace(probe.verzeichnis.path(), QStringList{ordner});
                QVERIFY(schutz->Aktiv());
            }
            probe.Klicken("SpdBtnDrucken");
        }

        QCOMPARE(probe.dialoge.Texte(QStringLiteral("Fehler")), QStringList());
        QCOMPARE(probe.dialoge.Texte(QStringLiteral("Warnung")),
                 QStringList{QStringLiteral("Der Bericht wurde gedruckt, nur seine Kopie fehlt: "
                                            "Der Bericht konnte nicht als PDF-Datei \"%1\" "
                                            "gespeichert werden. ")
                                 .arg(kopie) +
                             QString(grund).replace(QStringLiteral("%1"), ordner)});
        QCOMPARE(probe.drucker.Auftraege.size(), kopieDa ? 2 : 1);
        QVERIFY(probe.drucker.Texte().contains(QStringLiteral("  Gesamtfehltage   : 3")));
        QCOMPARE(Dateien(ordner), kopieDa ? QStringList{Name} : QStringList());
        if (kopieDa)
            QVERIFY(DateiInhalt(kopie) == vorher);

        // Once there is room again, the copy is kept as always.
        probe.dialoge.Vergessen();
        probe.Klicken("SpdBtnDrucken");
        QCOMPARE(probe.dialoge.Aufrufe.size(), 0);
        QCOMPARE(Dateien(ordner), QStringList{Name});
        QVERIFY(DateiInhalt(kopie) != vorher);
    }

    void ordnerOeffnen_data()
    {
        QTest::addColumn<bool>("installiert");
        QTest::addColumn<bool>("schonDa");
        QTest::newRow("a copy's folder before the first report") << false << false;
        QTest::newRow("a copy's folder with reports in it") << false << true;
        QTest::newRow("an installed program's folder before the first report") << true << false;
    }

    // Ctrl+O hands the folder to the file manager, on either page; a folder not made yet is made
    // first, so that the user sees where the reports go.
    void ordnerOeffnen()
    {
        QFETCH(bool, installiert);
        QFETCH(bool, schonDa);
        TFensterProbe probe;
        Starten(probe, installiert);
        const QString ordner = Ablage(probe, installiert);
        // The documents folder is the test program's: an earlier test may have kept reports.
        QVERIFY(QDir(ordner).removeRecursively());
        if (schonDa) {
            QVERIFY(QDir().mkpath(ordner));
            QVERIFY(DateiSchreiben(QDir(ordner).filePath(Name), "%PDF"));
        }
        auto* befehl = probe.Control<QAction>("BefehlAblageOeffnen");
        QCOMPARE(befehl->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
        QCOMPARE(befehl->text(), QStringLiteral("Ordner der Abrechnungen öffnen"));

        QTest::keyClick(TFensterProbe::Fokus(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(probe.oeffner.Ordner, QStringList{ordner});
        QVERIFY(QFileInfo(ordner).isDir());
        QCOMPARE(Dateien(ordner), schonDa ? QStringList{Name} : QStringList());
        probe.Seite(0);
        QTest::keyClick(TFensterProbe::Fokus(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(probe.oeffner.Ordner, QStringList({ordner, ordner}));
        QCOMPARE(probe.dialoge.Aufrufe.size(), 0);
        QCOMPARE(probe.oeffner.Pfade, QStringList());
    }

    void ordnerNichtZuOeffnen_data()
    {
        QTest::addColumn<bool>("dateiStattOrdner");
        QTest::addColumn<QString>("grund");
        QTest::newRow("a file in the folder's place")
            << true << "An seiner Stelle liegt eine Datei.";
        QTest::newRow("no file manager takes it")
            << false << "Es ist kein Dateimanager eingerichtet, der ihn zeigt.";
    }

    // A folder that cannot be shown is named with the reason.
    void ordnerNichtZuOeffnen()
    {
        QFETCH(bool, dateiStattOrdner);
        QFETCH(QString, grund);
        TFensterProbe probe;
        Starten(probe, false);
        const QString ordner = Ablage(probe, false);
        if (dateiStattOrdner)
            QVERIFY(DateiSchreiben(ordner, "kein Ordner"));
        probe.oeffner.OrdnerGelingt = false;

        QTest::keyClick(TFensterProbe::Fokus(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(probe.dialoge.Texte(QStringLiteral("Warnung")),
                 QStringList{QStringLiteral("Der Ordner der Abrechnungen \"%1\" kann nicht "
                                            "geöffnet werden. ")
                                 .arg(ordner) +
                             grund});
        QCOMPARE(probe.oeffner.Ordner, dateiStattOrdner ? QStringList() : QStringList{ordner});
        if (dateiStattOrdner)
            QCOMPARE(DateiInhalt(ordner), QByteArray("kein Ordner"));
    }
};

QTEST_MAIN(TestAblage)
#include "tst_ablage.moc"
