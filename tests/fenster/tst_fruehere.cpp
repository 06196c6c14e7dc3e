// The dialog "Frühere Abrechnungen" (Ctrl+G): every month kept in the reports' folder, newest
// first, with its figures; a report opened from it; a month taken back into the window, the
// current one kept first, as one step of the history; and nothing in the folder changed.
#include "Dateihilfen.h"
#include "Fensterprobe.h"
#include "Haushalte.h"
#include "Monatsablage.h"
#include "Schreibschutz.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>

#include <optional>

namespace {

// The current month: December 2026, Dora on the roster, whom none of the kept months knows.
const QString Dezember =
    QStringLiteral("[WG]\n0=Anna\n1=Bert\n2=Dora\n"
                   "[BASISWERTE]\nDatum=01.12.2026\nGanzerMonat=Ja\nDatumBis=\n"
                   "[Anna]\nFehltage=0\nAusgaben=60#*\nBeschreibungen=Miete#*\nDabei=1\n"
                   "[Bert]\nFehltage=3\nAusgaben=\nBeschreibungen=\nDabei=1\n"
                   "[Dora]\nFehltage=0\nAusgaben=30#*\nBeschreibungen=Strom#*\nDabei=1\n");

// A span of 15 days in October: Carla absent 5 days paid 30, Anna absent 2 days paid 15,50, Bert
// not included. 23 presence days, total 45,50, rate 1,978…; Anna should pay 25,717…, Carla
// 19,782…; so Anna pays Carla 10,22.
const QString Oktober = QStringLiteral(
    "[WG]\n0=Bert\n1=Carla\n2=Anna\n"
    "[BASISWERTE]\nDatum=01.10.2026\nGanzerMonat=Nein\nDatumBis=15.10.2026\n"
    "[Bert]\nFehltage=0\nAusgaben=99#*\nBeschreibungen=Bier#*\nDabei=0\n"
    "[Carla]\nFehltage=5\nAusgaben=30#*\nBeschreibungen=Obst#*\nDabei=1\n"
    "[Anna]\nFehltage=2\nAusgaben=12,50#*3#*\nBeschreibungen=Brot#*Milch#*\nDabei=1\n");

// The roster names one person twice: the file does not read as a settlement.
const QString August =
    QStringLiteral("[WG]\n0=Anna\n1=anna\n"
                   "[BASISWERTE]\nDatum=01.08.2026\nGanzerMonat=Ja\nDatumBis=\n");

QByteArray AlsDatei(const QString& text)
{
    QString crlf = text;
    crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return NachWindows1252(crlf);
}

const QStringList Zeilen = {
    QStringLiteral("November 2026: Gesamtsumme 150,00, Tagessatz 2,50, dabei Anna und Bert."),
    QStringLiteral("01.10.2026 bis 15.10.2026: Gesamtsumme 45,50, Tagessatz 1,98, dabei Anna "
                   "und Carla."),
    QStringLiteral("September 2026: nur der Bericht als PDF-Datei."),
    QStringLiteral("„Abrechnung August 2026.cfg“ kann nicht gelesen werden."),
    QStringLiteral("Abrechnung von früher: nur der Bericht als PDF-Datei, Zeitraum unbekannt."),
};

} // namespace

class TestFruehere : public QObject {
    Q_OBJECT

    std::unique_ptr<TFensterProbe> probe;

    QString Ordner() const { return probe->verzeichnis.filePath(QStringLiteral("Abrechnungen")); }
    QString ImOrdner(const QString& name) const { return QDir(Ordner()).filePath(name); }

    // Every file of the folder with its bytes.
    QMap<QString, QByteArray> Ablage() const
    {
        QMap<QString, QByteArray> dateien;
        for (const QString& name : QDir(Ordner()).entryList(QDir::Files | QDir::Hidden))
            dateien.insert(name, DateiInhalt(ImOrdner(name)));
        return dateien;
    }

    // The window on the data file `datei` (December unless given), beside the kept months.
    void Starten(const QString& datei = Dezember)
    {
        probe = std::make_unique<TFensterProbe>();
        probe->speicherVerzug = 10;
        QVERIFY(QDir().mkpath(Ordner()));
        const QMap<QString, QByteArray> dateien = {
            {QStringLiteral("Abrechnung November 2026.cfg"), AlsDatei(HaushaltMonat)},
            {QStringLiteral("Abrechnung November 2026.pdf"), QByteArray("%PDF-1.4 November")},
            {QStringLiteral("Abrechnung 01.10.2026 bis 15.10.2026.cfg"), AlsDatei(Oktober)},
            {QStringLiteral("Abrechnung September 2026.pdf"), QByteArray("%PDF-1.4 September")},
            {QStringLiteral("Abrechnung August 2026.cfg"), AlsDatei(August)},
            {QStringLiteral("Abrechnung von früher.pdf"), QByteArray("%PDF-1.4 alt")},
        };
        for (auto it = dateien.begin(); it != dateien.end(); ++it)
            QVERIFY(DateiSchreiben(ImOrdner(it.key()), it.value()));
        probe->Datei(datei);
        probe->Starten();
    }

    QDialog* Dialog() const { return probe->Control<QDialog>("FruehereAbrechnungen"); }
    QListWidget* Liste() const { return probe->Control<QListWidget>("ListAbrechnungen"); }
    QString Einzelheiten() const
    {
        return probe->Control<QPlainTextEdit>("MemoEinzelheiten")->toPlainText();
    }
    QAction* Befehl(const char* name) const { return probe->Control<QAction>(name); }

    // Ctrl+G from the window, as the user opens the dialog.
    void Oeffnen()
    {
        QTest::keyClick(probe->fenster.get(), Qt::Key_G, Qt::ControlModifier);
        QVERIFY(Dialog());
        QVERIFY(Dialog()->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), Liste());
    }

    // A button's mnemonic, as the user presses it: the button clicks a moment later, as it
    // shows itself pressed first.
    void Kuerzel(Qt::Key taste)
    {
        QTest::keyClick(Liste(), taste, Qt::AltModifier);
        QTest::qWait(200);
    }

    // Chooses the row of the month whose row begins so.
    void Waehlen(const QString& anfang)
    {
        for (int i = 0; i < Liste()->count(); ++i) {
            if (Liste()->item(i)->text().startsWith(anfang)) {
                Liste()->setCurrentRow(i);
                return;
            }
        }
        QFAIL(qPrintable(anfang));
    }

    static QStringList Texte(const QListWidget* liste)
    {
        QStringList texte;
        for (int i = 0; i < liste->count(); ++i)
            texte.append(liste->item(i)->text());
        return texte;
    }

    // The inputs as a file of that text loads them.
    TEingabenStand Geladen(const QString& pfad) const
    {
        return MonatsDateiLesen(pfad, QDate(2026, 12, 15), QLocale())
            .Stand.value_or(TEingabenStand{});
    }

private Q_SLOTS:
    void cleanup() { probe.reset(); }

    // Newest first by the period's start; a report alone with what its name tells; a file that
    // does not read by its name and why; a name that tells nothing last. The figures as the
    // results page shows them, computed here by hand.
    void auflistung()
    {
        Starten();
        const QMap<QString, QByteArray> vorher = Ablage();
        Oeffnen();
        QCOMPARE(Texte(Liste()), Zeilen);
        QCOMPARE(Liste()->currentRow(), 0);
        QCOMPARE(Einzelheiten(), QStringLiteral("Abrechnung für November 2026\n"
                                                "Tage im Zeitraum: 30\n"
                                                "Gesamtsumme: 150,00\n"
                                                "Tagessatz: 2,50\n"
                                                "Gesamtfehltage: 0\n"
                                                "Dabei: Anna und Bert\n"
                                                "\n"
                                                "Anna: Ausgaben 120,00, Sollte 75,00, Fehlbetrag "
                                                "45,00\n"
                                                "Bert: Ausgaben 30,00, Sollte 75,00, Fehlbetrag "
                                                "-45,00\n"
                                                "\n"
                                                "So könnte man das Geld austauschen:\n"
                                                "Bert -> Anna: 45,00\n"
                                                "\n"
                                                "Datendatei: Abrechnung November 2026.cfg\n"
                                                "Bericht: Abrechnung November 2026.pdf"));
        QVERIFY(probe->Control<QPushButton>("BtnBerichtOeffnen")->isEnabled());
        QVERIFY(probe->Control<QPushButton>("BtnZurueckholen")->isEnabled());

        // The arrows choose; the details follow.
        QTest::keyClick(Liste(), Qt::Key_Down);
        QCOMPARE(Einzelheiten(), QStringLiteral("Abrechnung vom 01.10.2026 bis 15.10.2026\n"
                                                "Tage im Zeitraum: 15\n"
                                                "Gesamtsumme: 45,50\n"
                                                "Tagessatz: 1,98\n"
                                                "Gesamtfehltage: 7\n"
                                                "Dabei: Anna und Carla\n"
                                                "Nicht dabei: Bert\n"
                                                "\n"
                                                "Anna: Ausgaben 15,50, Sollte 25,72, Fehlbetrag "
                                                "-10,22\n"
                                                "Carla: Ausgaben 30,00, Sollte 19,78, Fehlbetrag "
                                                "10,22\n"
                                                "\n"
                                                "So könnte man das Geld austauschen:\n"
                                                "Anna -> Carla: 10,22\n"
                                                "\n"
                                                "Datendatei: Abrechnung 01.10.2026 bis "
                                                "15.10.2026.cfg\n"
                                                "Bericht: keiner aufbewahrt."));
        QVERIFY(!probe->Control<QPushButton>("BtnBerichtOeffnen")->isEnabled());
        QVERIFY(probe->Control<QPushButton>("BtnZurueckholen")->isEnabled());

        QTest::keyClick(Liste(), Qt::Key_Down);
        QVERIFY(Einzelheiten().contains(QStringLiteral("nur der Bericht aufbewahrt")));
        QVERIFY(probe->Control<QPushButton>("BtnBerichtOeffnen")->isEnabled());
        QVERIFY(!probe->Control<QPushButton>("BtnZurueckholen")->isEnabled());

        QTest::keyClick(Liste(), Qt::Key_Down);
        QVERIFY(Einzelheiten().startsWith(QStringLiteral("Die Datei „%1“ kann nicht gelesen "
                                                         "werden.\nDie Namensliste der Datei ist "
                                                         "beschädigt")
                                              .arg(ImOrdner("Abrechnung August 2026.cfg"))));
        QVERIFY(!probe->Control<QPushButton>("BtnBerichtOeffnen")->isEnabled());
        QVERIFY(!probe->Control<QPushButton>("BtnZurueckholen")->isEnabled());
        // Taking back what does not read does nothing, also when asked for.
        probe->dialoge.Antworten = {true};
        Kuerzel(Qt::Key_Z);
        QVERIFY(probe->dialoge.Aufrufe.isEmpty());

        QTest::keyClick(Liste(), Qt::Key_End);
        QCOMPARE(Liste()->currentRow(), 4);
        QTest::keyClick(Liste(), Qt::Key_Home);
        QCOMPARE(Liste()->currentRow(), 0);

        // Escape closes; the folder is as it was.
        QTest::keyClick(Liste(), Qt::Key_Escape);
        QTRY_VERIFY(!Dialog() || !Dialog()->isVisible());
        QCOMPARE(Ablage(), vorher);
        QCOMPARE(probe->Text(), Dezember);
    }

    // Enter, a double-click and the button's mnemonic open the chosen month's report through the
    // desktop; a month without one says so.
    void berichtOeffnen()
    {
        Starten();
        Oeffnen();
        QTest::keyClick(Liste(), Qt::Key_Return);
        QCOMPARE(probe->oeffner.Pfade, QStringList{ImOrdner("Abrechnung November 2026.pdf")});
        QTest::keyClick(Liste(), Qt::Key_Down);
        QTest::keyClick(Liste(), Qt::Key_Enter);
        QCOMPARE(probe->oeffner.Pfade.size(), 1);
        QCOMPARE(probe->dialoge.Texte(QStringLiteral("Nachricht")).size(), 1);
        QVERIFY(probe->dialoge.Texte(QStringLiteral("Nachricht"))
                    .constFirst()
                    .contains(QStringLiteral("kein Bericht aufbewahrt")));
        QTest::keyClick(Liste(), Qt::Key_Down);
        Kuerzel(Qt::Key_F);
        QCOMPARE(probe->oeffner.Pfade.size(), 2);
        QCOMPARE(probe->oeffner.Pfade.last(), ImOrdner("Abrechnung September 2026.pdf"));
        // A double-click on a row, as Enter.
        const QRect zeile = Liste()->visualItemRect(Liste()->item(0));
        QTest::mouseClick(Liste()->viewport(), Qt::LeftButton, {}, zeile.center());
        QTest::mouseDClick(Liste()->viewport(), Qt::LeftButton, {}, zeile.center());
        QCOMPARE(probe->oeffner.Pfade.size(), 3);
        QCOMPARE(probe->oeffner.Pfade.last(), ImOrdner("Abrechnung November 2026.pdf"));
        // The dialog stays, for the next one.
        QVERIFY(Dialog()->isVisible());
        QVERIFY(probe->dialoge.Texte(QStringLiteral("Warnung")).isEmpty());
    }

    // A month taken back: the current one kept first, byte for byte; the kept month's inputs
    // and roster in the window and the file; undo brings the current month back, the data file
    // byte for byte, and redo the kept one again. Nothing in the folder is changed or removed.
    void zurueckholen_data()
    {
        QTest::addColumn<QByteArray>("schonDa");
        QTest::addColumn<QString>("kopie");
        QTest::newRow("under the name of its period")
            << QByteArray() << QStringLiteral("Abrechnung Dezember 2026.cfg");
        QTest::newRow("the name taken by another file")
            << QByteArray("[WG]\r\n0=Eva\r\n")
            << QStringLiteral("Abrechnung Dezember 2026 (2).cfg");
    }

    void zurueckholen()
    {
        QFETCH(QByteArray, schonDa);
        QFETCH(QString, kopie);
        Starten();
        if (!schonDa.isEmpty())
            QVERIFY(DateiSchreiben(ImOrdner("Abrechnung Dezember 2026.cfg"), schonDa));
        const QMap<QString, QByteArray> vorher = Ablage();
        const TEingabenStand dezember = probe->fenster->Eingaben().Stand();
        Oeffnen();
        Waehlen(QStringLiteral("November 2026"));

        probe->dialoge.Antworten = {true};
        Kuerzel(Qt::Key_Z);
        QCOMPARE(probe->dialoge.Texte(QStringLiteral("Frage")),
                 QStringList{QStringLiteral("Die Abrechnung für November 2026 zum Korrigieren ins "
                                            "Fenster zurückholen? Die jetzige Abrechnung für "
                                            "Dezember 2026 wird vorher als „%1“ im Ordner der "
                                            "Abrechnungen aufbewahrt. „Rückgängig“ bringt die "
                                            "jetzigen Eingaben wieder.")
                                 .arg(kopie)});
        QVERIFY(!probe->dialoge.Aufrufe.constFirst().NeinAlsVorgabe);
        QVERIFY(probe->dialoge.Texte(QStringLiteral("Fehler")).isEmpty());
        QTRY_VERIFY(!Dialog() || !Dialog()->isVisible());
        // The window manager gives the window the keys back; the headless platform does not.
        probe->fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(probe->fenster.get()));

        // The current month kept as its data file stood, a data file that loads as it.
        QMap<QString, QByteArray> nachher = vorher;
        const QByteArray gespeichert = DateiInhalt(ImOrdner(kopie));
        nachher.insert(kopie, gespeichert);
        QCOMPARE(Ablage(), nachher);
        QCOMPARE(Geladen(ImOrdner(kopie)), dezember);

        // The window holds November, roster and all, and shows it.
        const TEingabenStand november = Geladen(ImOrdner("Abrechnung November 2026.cfg"));
        QCOMPARE(probe->fenster->Eingaben().Stand(), november);
        QCOMPARE(probe->Control<TSortierteListe>("LBoxDabeiNamen")->Eintraege(),
                 (QStringList{"Anna", "Bert"}));
        QCOMPARE(probe->fenster->windowTitle(), QStringLiteral("Abrechnung für November 2026"));
        QCOMPARE(probe->Feld("EditGesamtSumme"), QStringLiteral("150,00"));
        QCOMPARE(probe->Control<QTabWidget>("PageControl")->currentIndex(), 0);
        QTest::qWait(50);
        const QByteArray zurueckgeholt = probe->Bytes();
        QCOMPARE(Geladen(probe->DateiPfad()), november);
        QVERIFY(!probe->Text().contains(QStringLiteral("[Dora]")));
        QCOMPARE(Befehl("BefehlRueckgaengig")->text(),
                 QStringLiteral("Rückgängig: November 2026 zurückholen"));

        // Undo: December again, the file byte for byte as it was kept.
        QTest::keyClick(probe->fenster.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(probe->fenster->Eingaben().Stand(), dezember);
        QCOMPARE(probe->Control<TSortierteListe>("LBoxDabeiNamen")->Eintraege(),
                 (QStringList{"Anna", "Bert", "Dora"}));
        QCOMPARE(probe->Feld("EditGesamtSumme"), QStringLiteral("90,00"));
        QCOMPARE(probe->Bytes(), gespeichert);
        QTest::qWait(50);
        QCOMPARE(probe->Bytes(), gespeichert);

        // Redo: November again.
        QTest::keyClick(probe->fenster.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(probe->fenster->Eingaben().Stand(), november);
        QTest::qWait(50);
        QCOMPARE(probe->Bytes(), zurueckgeholt);

        QCOMPARE(Ablage(), nachher);
        QVERIFY(probe->dialoge.Texte(QStringLiteral("Fehler")).isEmpty());
        QVERIFY(probe->dialoge.Texte(QStringLiteral("Warnung")).isEmpty());
    }

    // No to the question changes nothing; a current month kept already as it stands is not
    // kept again.
    void zurueckholenAbgelehntUndSchonAufbewahrt()
    {
        Starten();
        const TEingabenStand dezember = probe->fenster->Eingaben().Stand();
        Oeffnen();
        Kuerzel(Qt::Key_Z);
        QCOMPARE(probe->dialoge.Texte(QStringLiteral("Frage")).size(), 1);
        QVERIFY(Dialog()->isVisible());
        QVERIFY(!QFileInfo::exists(ImOrdner("Abrechnung Dezember 2026.cfg")));
        QCOMPARE(probe->fenster->Eingaben().Stand(), dezember);
        QVERIFY(!Befehl("BefehlRueckgaengig")->isEnabled());

        // The month kept as it is now, then asked again: it is kept already.
        QVERIFY(DateiSchreiben(ImOrdner("Abrechnung Dezember 2026.cfg"), probe->Bytes()));
        const QMap<QString, QByteArray> vorher = Ablage();
        probe->dialoge.Antworten = {true};
        Kuerzel(Qt::Key_Z);
        QVERIFY(probe->dialoge.Texte(QStringLiteral("Frage"))
                    .last()
                    .contains(QStringLiteral("ist schon als „Abrechnung Dezember 2026.cfg“")));
        QCOMPARE(Ablage(), vorher);
        QCOMPARE(probe->fenster->Eingaben().Stand(),
                 Geladen(ImOrdner("Abrechnung November 2026.cfg")));
    }

    // The current person left out last, so that nobody is shown, is included in the month taken
    // back: the window shows that person, and the absent days typed go into the one shown. Undo
    // leaves nobody shown again.
    void zurueckgeholtZeigtDieAktuellePerson()
    {
        Starten(QStringLiteral("[WG]\n0=Anna\n1=Bert\n"
                               "[BASISWERTE]\nDatum=01.12.2026\nGanzerMonat=Ja\nDatumBis=\n"
                               "[Anna]\nFehltage=0\nAusgaben=\nBeschreibungen=\nDabei=1\n"
                               "[Bert]\nFehltage=0\nAusgaben=\nBeschreibungen=\nDabei=0\n"));
        auto* name = probe->Control<QLabel>("LblAusgabenFuer");
        QCOMPARE(name->accessibleName(), QStringLiteral("Anna:"));
        QTest::keyClick(probe->fenster.get(), Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(name->accessibleName(), QStringLiteral("(niemand)"));
        Oeffnen();
        Waehlen(QStringLiteral("November 2026"));
        probe->dialoge.Antworten = {true};
        Kuerzel(Qt::Key_Z);
        QTRY_VERIFY(!Dialog() || !Dialog()->isVisible());
        probe->fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(probe->fenster.get()));

        QCOMPARE(name->accessibleName(), QStringLiteral("Anna:"));
        QVERIFY(probe->Control<TStringGrid>("SGrdWerte")->isEnabled());
        QCOMPARE(probe->Raster(), QStringList{QStringLiteral("120|")});
        QCOMPARE(probe->Control<TSortierteListe>("LBoxDabeiNamen")->ItemIndex(), 0);
        QTest::mouseClick(probe->Control<QLineEdit>("EditFehltage"), Qt::LeftButton);
        probe->Control<QLineEdit>("EditFehltage")->selectAll();
        probe->Tippen(QStringLiteral("4"));
        QCOMPARE(probe->fenster->Eingaben().FindeName(QStringLiteral("Anna"))->Fehltage, 4);
        QCOMPARE(probe->fenster->Eingaben().FindeName(QStringLiteral("Bert"))->Fehltage, 0);

        // Back to December: Anna is left out again, and nobody is shown.
        QTest::keyClick(probe->fenster.get(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(probe->fenster.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(probe->Control<TSortierteListe>("LBoxDabeiNamen")->Eintraege(), QStringList());
        QCOMPARE(name->accessibleName(), QStringLiteral("(niemand)"));
        QVERIFY(!probe->Control<TStringGrid>("SGrdWerte")->isEnabled());
    }

    // The current month cannot be kept (a folder without write permission): the warning says
    // why and that nothing was taken back, and nothing changes, in the window, the data file or
    // the folder.
    void aufbewahrenMisslingt()
    {
        Starten();
        const TEingabenStand dezember = probe->fenster->Eingaben().Stand();
        Oeffnen();
        probe->dialoge.Antworten = {true};
        const QMap<QString, QByteArray> vorher = Ablage();
        QByteArray datei;
        {
            TSchreibschutz schutz(probe->verzeichnis.path(), {Ordner()});
            QVERIFY(schutz.Aktiv());
            Kuerzel(Qt::Key_Z);
            datei = probe->Bytes();
        }
        const QStringList warnungen = probe->dialoge.Texte(QStringLiteral("Warnung"));
        QCOMPARE(warnungen.size(), 1);
        QVERIFY2(warnungen.constFirst().startsWith(
                     QStringLiteral("Die Abrechnung kann nicht als „%1“ aufbewahrt werden: ")
                         .arg(ImOrdner("Abrechnung Dezember 2026.cfg"))),
                 qPrintable(warnungen.constFirst()));
        QVERIFY(warnungen.constFirst().endsWith(
            QStringLiteral("\n\nDie Abrechnung für November 2026 wurde deshalb nicht "
                           "zurückgeholt; die Eingaben sind, wie sie waren.")));
        QVERIFY(probe->dialoge.Texte(QStringLiteral("Fehler")).isEmpty());
        QCOMPARE(probe->fenster->Eingaben().Stand(), dezember);
        QCOMPARE(Geladen(probe->DateiPfad()), dezember);
        QCOMPARE(Ablage(), vorher);
        QVERIFY(!Befehl("BefehlRueckgaengig")->isEnabled());
        QVERIFY(Dialog()->isVisible());
    }

    // Without a name on the roster there is nothing to keep: the question says nothing of it,
    // no file is kept, and undo gives the empty roster back.
    void ohneNamenNichtsAufzubewahren()
    {
        const QString leer =
            QStringLiteral("[BASISWERTE]\nDatum=01.12.2026\nGanzerMonat=Ja\nDatumBis=\n");
        Starten(leer);
        const TEingabenStand vorher = probe->fenster->Eingaben().Stand();
        const QMap<QString, QByteArray> ablage = Ablage();
        Oeffnen();
        probe->dialoge.Antworten = {true};
        Kuerzel(Qt::Key_Z);
        QCOMPARE(probe->dialoge.Texte(QStringLiteral("Frage")),
                 QStringList{QStringLiteral("Die Abrechnung für November 2026 zum Korrigieren ins "
                                            "Fenster zurückholen? „Rückgängig“ bringt die "
                                            "jetzigen Eingaben wieder.")});
        QCOMPARE(Ablage(), ablage);
        QCOMPARE(probe->fenster->Eingaben().Stand(),
                 Geladen(ImOrdner("Abrechnung November 2026.cfg")));
        probe->fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(probe->fenster.get()));
        QTest::keyClick(probe->fenster.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(probe->fenster->Eingaben().Stand(), vorher);
        QVERIFY(probe->Control<TSortierteListe>("LBoxDabeiNamen")->Eintraege().isEmpty());
        QVERIFY(probe->dialoge.Texte(QStringLiteral("Fehler")).isEmpty());
    }

    // A folder without kept months: the dialog says so, and nothing can be chosen.
    void leererOrdner()
    {
        probe = std::make_unique<TFensterProbe>();
        probe->Datei(Dezember);
        probe->Starten();
        QTest::keyClick(probe->fenster.get(), Qt::Key_G, Qt::ControlModifier);
        QVERIFY(Dialog());
        QCOMPARE(Liste()->count(), 0);
        QCOMPARE(probe->Control<QLabel>("LblAbrechnungen")->text(),
                 QStringLiteral("Im Ordner „%1“ ist noch keine Abrechnung aufbewahrt.")
                     .arg(QDir::toNativeSeparators(Ordner())));
        QVERIFY(!probe->Control<QPushButton>("BtnBerichtOeffnen")->isEnabled());
        QVERIFY(!probe->Control<QPushButton>("BtnZurueckholen")->isEnabled());
        QTest::keyClick(Liste(), Qt::Key_Return);
        QVERIFY(probe->oeffner.Pfade.isEmpty());
        QVERIFY(!QFileInfo::exists(Ordner()));
    }

    // Every control of the dialog has a name for the screen reader; the rows are read as they
    // are shown.
    void zugang()
    {
        Starten();
        Oeffnen();
        for (const char* name : {"ListAbrechnungen", "MemoEinzelheiten", "BtnBerichtOeffnen",
                                 "BtnZurueckholen", "BtnSchliessen"}) {
            QWidget* control = probe->Control(name);
            QVERIFY2(control, name);
            QVERIFY2(!control->accessibleName().isEmpty(), name);
        }
        QCOMPARE(probe->Control<QLabel>("LblAbrechnungen")->buddy(), Liste());
        QCOMPARE(probe->Control<QLabel>("LblEinzelheiten")->buddy(),
                 probe->Control("MemoEinzelheiten"));
        QVERIFY(probe->Control<QPlainTextEdit>("MemoEinzelheiten")->isReadOnly());

        // Tab from the list to the details, which keep no Tab of their own, then the buttons;
        // the labels' mnemonics lead to their controls.
        QTest::keyClick(Liste(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), probe->Control("MemoEinzelheiten"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), probe->Control("BtnBerichtOeffnen"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), Liste());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), probe->Control("MemoEinzelheiten"));
    }
};

QTEST_MAIN(TestFruehere)
#include "tst_fruehere.moc"
