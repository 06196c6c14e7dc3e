// Closing the settled period with "Abrechnung abschließen": its data file is kept byte for byte
// beside its report in the reports' folder, a file the program opens as its data file; the next
// period begins with the lines that come every month; a period closed before is replaced only
// when the user says so; a file that cannot be kept leaves the period open; and the whole is one
// step that "Rückgängig" takes back.
#include "Fensterprobe.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

namespace {

// November 2026 with a rent that comes every month: Anna's 500 (Miete) is marked, her 120 (Brot)
// is not; both were absent some days; Bert has a bank account.
const QString Monat =
    QStringLiteral("[WG]\n0=Anna\n1=Bert\n"
                   "[BASISWERTE]\nDatum=10.11.2026\nGanzerMonat=Ja\nDatumBis=\n"
                   "[Anna]\nFehltage=3\nAusgaben=500#*120#*\nBeschreibungen=Miete#*Brot#*\n"
                   "Wiederkehrend=1#*0#*\nDabei=1\n"
                   "[Bert]\nFehltage=2\nAusgaben=30#*\nBeschreibungen=Bier#*\nDabei=1\n"
                   "IBAN=DE89370400440532013000\n");

// The same household in the span of 15 days from 1 to 15 November 2026, Bert not included.
const QString Spanne =
    QStringLiteral("[WG]\n0=Anna\n1=Bert\n"
                   "[BASISWERTE]\nDatum=01.11.2026\nGanzerMonat=Nein\nDatumBis=15.11.2026\n"
                   "[Anna]\nFehltage=3\nAusgaben=500#*120#*\nBeschreibungen=Miete#*Brot#*\n"
                   "Wiederkehrend=1#*0#*\nDabei=1\n"
                   "[Bert]\nFehltage=2\nAusgaben=30#*\nBeschreibungen=Bier#*\nDabei=0\n"
                   "IBAN=DE89370400440532013000\n");

QString Ablage(const TFensterProbe& probe)
{
    return probe.verzeichnis.filePath(QStringLiteral("Abrechnungen"));
}

QString Kept(const TFensterProbe& probe, const QString& name)
{
    return QDir(Ablage(probe)).filePath(name);
}

// What a person's inputs are, as a line to compare.
QString Person(const TEingaben& eingaben, const QString& name)
{
    const TPersonDaten p = eingaben.PersonDaten(name);
    QStringList marken;
    for (const bool marke : p.Wiederkehrend)
        marken.append(marke ? QStringLiteral("1") : QStringLiteral("0"));
    return QStringLiteral("%1 [%2] [%3] [%4] Fehltage %5 Dabei %6 %7")
        .arg(p.Name, p.Ausgaben.join(u','), p.Beschreibungen.join(u','), marken.join(u','))
        .arg(p.Fehltage)
        .arg(p.Dabei)
        .arg(p.IBAN);
}

QString Titel(const TFensterProbe& probe)
{
    return ZeitraumText(probe.fenster->Eingaben().Zeitraum(), QLocale());
}

} // namespace

class TestAbschluss : public QObject {
    Q_OBJECT

    // The window with the save as you go far off: the data file stays as the close left it.
    static void Starten(TFensterProbe& probe, const QString& datei)
    {
        probe.speicherVerzug = 600000;
        probe.Datei(datei);
        probe.Starten();
    }

private Q_SLOTS:
    // Closed at once, before the page "Ergebnisse" is made: the report is kept all the same, with
    // the settlement of the period closed.
    void abschliessenVorDerErgebnisseite()
    {
        TFensterProbe probe;
        probe.speicherVerzug = 600000;
        probe.Datei(Monat);
        probe.fenster = std::make_unique<TDURavaduvoreForm>(probe.Umgebung());
        probe.dialoge.Antworten = {true};
        probe.fenster->AbrechnungAbschliessen();
        QVERIFY(QFileInfo(Kept(probe, QStringLiteral("Abrechnung November 2026.pdf"))).size() > 0);
        QVERIFY(QFileInfo::exists(Kept(probe, QStringLiteral("Abrechnung November 2026.cfg"))));
        QCOMPARE(Titel(probe), QStringLiteral("Abrechnung für Dezember 2026"));
    }

    // The period is kept in both files, and the next one begins with the recurring lines: after
    // a month the next month, after a span the span of as many days that follows it.
    void abschliessen_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("naechster");
        QTest::newRow("a whole month") << Monat << "Abrechnung für November 2026"
                                       << "Abrechnung November 2026"
                                       << "Abrechnung für Dezember 2026";
        QTest::newRow("a span of 15 days") << Spanne << "Abrechnung vom 01.11.2026 bis 15.11.2026"
                                           << "Abrechnung 01.11.2026 bis 15.11.2026"
                                           << "Abrechnung vom 16.11.2026 bis 30.11.2026";
    }

    void abschliessen()
    {
        QFETCH(QString, datei);
        QFETCH(QString, titel);
        QFETCH(QString, name);
        QFETCH(QString, naechster);
        TFensterProbe probe;
        Starten(probe, datei);
        // Typed and not yet saved: the kept file holds it all the same.
        auto* raster = probe.Control<TStringGrid>("SGrdWerte");
        raster->setFocus();
        raster->SetCurrent(0, 1);
        TFensterProbe::Tippen(QStringLiteral("4"));
        QCOMPARE(probe.fenster->Eingaben().PersonDaten(QStringLiteral("Anna")).Ausgaben,
                 QStringList({"500", "4"}));
        const TEingabenStand vorher = probe.fenster->Eingaben().Stand();

        probe.dialoge.Antworten = {true};
        probe.Klicken("SpdBtnAbschliessen");
        QCOMPARE(probe.dialoge.Aufrufe.size(), 1);
        QCOMPARE(probe.dialoge.Aufrufe[0].Art, QStringLiteral("Frage"));
        QCOMPARE(probe.dialoge.Aufrufe[0].Text, titel + QStringLiteral(" abschließen?"));
        QVERIFY(!probe.dialoge.Aufrufe[0].NeinAlsVorgabe);

        // The data file as it stood at the close, byte for byte, beside the report.
        const QByteArray kept = DateiInhalt(Kept(probe, name + QStringLiteral(".cfg")));
        QCOMPARE(kept, probe.Bytes());
        QVERIFY(kept.contains("Ausgaben=500#*4#*\r\n"));
        QVERIFY(QFileInfo(Kept(probe, name + QStringLiteral(".pdf"))).size() > 0);

        // The next period: the same people, participation and accounts, no absent days, and only
        // the lines that come every month.
        const TEingaben& eingaben = probe.fenster->Eingaben();
        QCOMPARE(Titel(probe), naechster);
        QCOMPARE(probe.fenster->windowTitle(), naechster);
        QCOMPARE(Person(eingaben, QStringLiteral("Anna")),
                 QStringLiteral("Anna [500] [Miete] [1] Fehltage 0 Dabei 1 "));
        QCOMPARE(Person(eingaben, QStringLiteral("Bert")),
                 QStringLiteral("Bert [] [] [] Fehltage 0 Dabei %1 DE89370400440532013000")
                     .arg(vorher.Personen[1].Dabei));
        QCOMPARE(probe.Raster(), QStringList{"500|Miete"});
        QVERIFY(raster->Markiert(0));
        QCOMPARE(probe.Feld("EditFehltage"), QStringLiteral("0"));
        QCOMPARE(probe.Feld("EditSummeAusgaben"), QStringLiteral("500"));

        // The kept file opens as the data file of the period closed.
        TFensterProbe alt;
        alt.DateiBytes(kept);
        alt.Starten();
        QCOMPARE(Titel(alt), titel);
        TEingaben geschlossen;
        geschlossen.StandSetzen(vorher);
        for (const TPersonDaten& person : vorher.Personen)
            QCOMPARE(Person(alt.fenster->Eingaben(), person.Name),
                     Person(geschlossen, person.Name));

        // One step: taken back, the period closed is there again as it was; the kept files stay.
        auto* rueck = probe.Control<QAction>("BefehlRueckgaengig");
        QCOMPARE(rueck->text(),
                 QStringLiteral("Rückgängig: ") + titel + QStringLiteral(" abschließen"));
        rueck->trigger();
        QVERIFY(probe.fenster->Eingaben().Stand() == vorher);
        QCOMPARE(probe.fenster->windowTitle(), titel);
        QCOMPARE(probe.Raster().first(), QStringLiteral("500|Miete"));
        QCOMPARE(DateiInhalt(Kept(probe, name + QStringLiteral(".cfg"))), kept);
        probe.Control<QAction>("BefehlWiederholen")->trigger();
        QCOMPARE(Titel(probe), naechster);
    }

    // No to the question changes nothing and keeps nothing.
    void neinAendertNichts()
    {
        TFensterProbe probe;
        Starten(probe, Monat);
        const TEingabenStand vorher = probe.fenster->Eingaben().Stand();
        const QByteArray bytes = probe.Bytes();
        probe.dialoge.Antworten = {false};
        QTest::keyClick(probe.Fokus(), Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(probe.dialoge.Texte(QStringLiteral("Frage")),
                 QStringList{"Abrechnung für November 2026 abschließen?"});
        QVERIFY(probe.fenster->Eingaben().Stand() == vorher);
        QCOMPARE(probe.Bytes(), bytes);
        QVERIFY(!QFileInfo::exists(Ablage(probe)));
        QVERIFY(!probe.Control<QAction>("BefehlRueckgaengig")->isEnabled());
    }

    // A period closed before is replaced only after a second question, whose default is No;
    // No leaves the kept file and the window as they were.
    void zweimalAbschliessen_data()
    {
        QTest::addColumn<bool>("ersetzen");
        QTest::newRow("No keeps the first copy") << false;
        QTest::newRow("Yes replaces it") << true;
    }

    void zweimalAbschliessen()
    {
        QFETCH(bool, ersetzen);
        TFensterProbe probe;
        Starten(probe, Monat);
        probe.dialoge.Antworten = {true};
        probe.Klicken("SpdBtnAbschliessen");
        const QString cfg = Kept(probe, QStringLiteral("Abrechnung November 2026.cfg"));
        const QByteArray erste = DateiInhalt(cfg);
        QVERIFY(!erste.isEmpty());
        probe.Control<QAction>("BefehlRueckgaengig")->trigger();
        QCOMPARE(Titel(probe), QStringLiteral("Abrechnung für November 2026"));
        // Corrected after the first close.
        auto* raster = probe.Control<TStringGrid>("SGrdWerte");
        raster->setFocus();
        raster->SetCurrent(0, 1);
        TFensterProbe::Tippen(QStringLiteral("7"));
        QTest::keyClick(raster, Qt::Key_Return);
        const TEingabenStand vorher = probe.fenster->Eingaben().Stand();
        const QString rueckText = probe.Control<QAction>("BefehlRueckgaengig")->text();

        probe.dialoge.Vergessen();
        probe.dialoge.Antworten = {true, ersetzen};
        probe.Klicken("SpdBtnAbschliessen");
        QCOMPARE(probe.dialoge.Aufrufe.size(), 2);
        QCOMPARE(probe.dialoge.Aufrufe[1].Text,
                 QStringLiteral("Die Abrechnung für November 2026 ist schon abgeschlossen. Die "
                                "aufbewahrte Abrechnung ersetzen?"));
        QVERIFY(probe.dialoge.Aufrufe[1].NeinAlsVorgabe);
        if (!ersetzen) {
            QCOMPARE(DateiInhalt(cfg), erste);
            QVERIFY(probe.fenster->Eingaben().Stand() == vorher);
            QCOMPARE(probe.Control<QAction>("BefehlRueckgaengig")->text(), rueckText);
        } else {
            QCOMPARE(DateiInhalt(cfg), probe.Bytes());
            QVERIFY(DateiInhalt(cfg).contains("Ausgaben=500#*7#*\r\n"));
            QCOMPARE(Titel(probe), QStringLiteral("Abrechnung für Dezember 2026"));
        }
    }

    // A file that cannot be kept: the message names it and says why, and the period stays
    // open, with no step to take back.
    void nichtAufbewahrbar_data()
    {
        QTest::addColumn<QString>("imWeg");
        QTest::addColumn<QString>("genannt");
        QTest::addColumn<int>("fragen");
        QTest::newRow("a file in the folder's place") << "Abrechnungen"
                                                      << "Abrechnung November 2026.pdf" << 1;
        QTest::newRow("a folder in the kept data file's place")
            << "Abrechnungen/Abrechnung November 2026.cfg"
            << "Abrechnung November 2026.cfg" << 2;
    }

    void nichtAufbewahrbar()
    {
        QFETCH(QString, imWeg);
        QFETCH(QString, genannt);
        QFETCH(int, fragen);
        TFensterProbe probe;
        Starten(probe, Monat);
        const QString pfad = probe.verzeichnis.filePath(imWeg);
        if (imWeg.endsWith(QLatin1String(".cfg")))
            QVERIFY(QDir().mkpath(pfad));
        else
            QVERIFY(DateiSchreiben(pfad, "kein Ordner"));
        const TEingabenStand vorher = probe.fenster->Eingaben().Stand();
        probe.dialoge.Antworten = {true, true};
        probe.Klicken("SpdBtnAbschliessen");
        QCOMPARE(probe.dialoge.Texte(QStringLiteral("Frage")).size(), fragen);
        const QStringList fehler = probe.dialoge.Texte(QStringLiteral("Fehler"));
        QCOMPARE(fehler.size(), 1);
        QVERIFY2(fehler[0].contains(genannt), qPrintable(fehler[0]));
        QVERIFY2(fehler[0].endsWith(
                     QStringLiteral("Die Abrechnung für November 2026 ist nicht abgeschlossen.")),
                 qPrintable(fehler[0]));
        QVERIFY(probe.fenster->Eingaben().Stand() == vorher);
        QVERIFY(!probe.Control<QAction>("BefehlRueckgaengig")->isEnabled());
        QCOMPARE(QFileInfo(pfad).isDir(), imWeg.endsWith(QLatin1String(".cfg")));
    }

    // The button is named as its command, beside the print button, and usable on both pages
    // with somebody on the roster; with nobody there is nothing to close.
    void knopf()
    {
        TFensterProbe probe;
        Starten(probe, Monat);
        auto* knopf = probe.Control<QToolButton>("SpdBtnAbschliessen");
        QVERIFY(knopf->isVisible());
        QCOMPARE(knopf->toolTip(), QStringLiteral("Abrechnung abschließen"));
        QCOMPARE(knopf->defaultAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
        QVERIFY(knopf->isEnabled());
        probe.Seite(1);
        QVERIFY(knopf->isEnabled());

        TFensterProbe leer;
        leer.Starten();
        QVERIFY(!leer.Control<QToolButton>("SpdBtnAbschliessen")->isEnabled());
    }
};

QTEST_MAIN(TestAbschluss)
#include "tst_abschluss.moc"
