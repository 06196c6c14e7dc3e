// The window's life beyond its own close: one window per data file, and the end of the desktop
// session (a terminate or hang-up signal, the session manager's request to save), in the real
// window with scripted dialogs.
#include "DateiGrenze.h"
#include "Fensterprobe.h"
#include "Haushalte.h"
#include "WGAusgaben.h"

#include <QDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTimer>

#include <csignal>

namespace {

// Anna and Bert without any amounts yet, in November 2026.
const QString OhneBetraege =
    QStringLiteral("[WG]\n0=Anna\n1=Bert\n"
                   "[BASISWERTE]\nDatum=10.11.2026\nGanzerMonat=Ja\nDatumBis=\n");

// What Anna's section reads after 12,50 has been typed into her empty grid.
const QString AnnaMitBetrag =
    QStringLiteral("[Anna]\nFehltage=0\nAusgaben=12,50#*\nBeschreibungen=#*\nDabei=1\n");

// The reason line of a save beyond the limit of TDateiGrenze.
const QString ZuGross =
    QStringLiteral("\nDie Datei wäre größer, als der Datenträger oder das System erlaubt.");

// The ends the session asked for, recorded instead of ending the test.
struct TEnden {
    QList<int> Status;
    TSitzungsende::TBeenden Beenden()
    {
        return [this](int status) { Status.append(status); };
    }
};

// A session manager whose answers the test chooses.
class TTestVerwalter : public TSitzungsVerwalter {
public:
    explicit TTestVerwalter(bool darf) : m_darf(darf) {}
    int Gefragt = 0;
    bool Abgebrochen = false;
    bool DarfFragen() override
    {
        ++Gefragt;
        return m_darf;
    }
    void Abbrechen() override { Abgebrochen = true; }

private:
    bool m_darf;
};

QStringList Arten(const TSkriptDialoge& dialoge)
{
    QStringList arten;
    for (const TSkriptDialoge::TAufruf& aufruf : dialoge.Aufrufe)
        arten.append(aufruf.Art);
    return arten;
}

} // namespace

class TestSitzung : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void zweitesFensterAufDerselbenDatei()
    {
        TFensterProbe probe;
        probe.Datei(HaushaltMonat);
        probe.Starten();
        const QString sperrDatei = probe.DateiPfad() + QStringLiteral(".lock");
        QVERIFY(QFileInfo::exists(sperrDatei));
        const QByteArray vorher = probe.Bytes();

        TSkriptDialoge zweiteDialoge;
        TUmgebung umgebung = probe.Umgebung();
        umgebung.Dialoge = &zweiteDialoge;
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("anderen Quendal-Fenster")));
        auto zweites = std::make_unique<TDURavaduvoreForm>(umgebung);
        QVERIFY(zweites->StartFehlgeschlagen());
        QVERIFY(!zweites->isVisible());
        QCOMPARE(Arten(zweiteDialoge), QStringList{"Fehler"});
        QVERIFY(zweiteDialoge.Aufrufe[0].Text.startsWith(
            QStringLiteral("Die Datendatei \"%1\" ist schon in einem anderen Quendal-Fenster "
                           "geöffnet.")
                .arg(QDir::toNativeSeparators(probe.DateiPfad()))));
        // Nothing was read: no person, no roster.
        QCOMPARE(zweites->Eingaben().PersonenAusgaben().Count(), 0);
        // Neither its close nor the end of the session writes.
        zweites->close();
        QCOMPARE(zweites->SitzungSpeichern(), QString());
        zweites.reset();
        QCOMPARE(probe.Bytes(), vorher);
        QVERIFY(QFileInfo::exists(sperrDatei));

        // The first window keeps its lock and saves as before; when it goes, so does the lock.
        probe.Control<QLineEdit>("EditFehltage")->setText(QStringLiteral("4"));
        QVERIFY(probe.Schliessen());
        QVERIFY(probe.Text().contains(QStringLiteral("[Anna]\nFehltage=4\n")));
        probe.fenster.reset();
        QVERIFY(!QFileInfo::exists(sperrDatei));
        zweiteDialoge.Vergessen();
        TDURavaduvoreForm drittes(umgebung);
        QVERIFY(!drittes.StartFehlgeschlagen());
        QVERIFY(zweiteDialoge.Aufrufe.isEmpty());
    }

    void signalSpeichert_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("terminate at logout or shutdown") << int(SIGTERM);
        QTest::newRow("hang-up of the terminal or session") << int(SIGHUP);
        QTest::newRow("Ctrl+C in the terminal") << int(SIGINT);
    }

    void signalSpeichert()
    {
        QFETCH(int, signal);
        TFensterProbe probe;
        probe.Datei(OhneBetraege);
        TEnden enden;
        TSitzungsende sitzungsende(enden.Beenden());
        probe.Starten();
        sitzungsende.Fenster(probe.fenster.get());
        probe.Tippen(QStringLiteral("12,50"));
        QVERIFY(!probe.Text().contains(QStringLiteral("12,50")));

        QCOMPARE(::raise(signal), 0);
        QTRY_COMPARE(enden.Status, QList<int>{0});
        QVERIFY(sitzungsende.Verlangt());
        QVERIFY2(probe.Text().contains(AnnaMitBetrag), qPrintable(probe.Text()));
        QVERIFY(probe.dialoge.Aufrufe.isEmpty());
    }

    void signalWartetBisDerDialogZuIst()
    {
        // A handler waits in a dialog when the signal comes: the dialog is closed as with
        // Cancel, and the save runs only once the handler's dialog has returned.
        TFensterProbe probe;
        probe.Datei(OhneBetraege);
        TEnden enden;
        TSitzungsende sitzungsende(enden.Beenden());
        probe.Starten();
        sitzungsende.Fenster(probe.fenster.get());
        probe.Tippen(QStringLiteral("12,50"));

        QDialog dialog(probe.fenster.get());
        dialog.setModal(true);
        QTimer::singleShot(0, &dialog, [] { ::raise(SIGTERM); });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(enden.Status.isEmpty());
        QVERIFY(!probe.Text().contains(QStringLiteral("12,50")));
        QTRY_COMPARE(enden.Status, QList<int>{0});
        QVERIFY(probe.Text().contains(AnnaMitBetrag));
    }

    void signalMitGescheitertemSpeichern()
    {
        // Nobody may be there to answer: the error goes to the standard error output, the
        // program ends with status 1, and the previous file stays whole.
        TFensterProbe probe;
        probe.Datei(HaushaltMonat);
        TEnden enden;
        TSitzungsende sitzungsende(enden.Beenden());
        probe.Starten();
        sitzungsende.Fenster(probe.fenster.get());
        probe.Control<QLineEdit>("EditFehltage")->setText(QStringLiteral("4"));
        const QByteArray vorher = probe.Bytes();

        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Unable to write to ") +
                                                      probe.DateiPfad() + ZuGross));
        {
            TDateiGrenze grenze(16);
            QVERIFY(grenze.Aktiv());
            QCOMPARE(::raise(SIGTERM), 0);
            QTRY_COMPARE(enden.Status, QList<int>{1});
        }
        QCOMPARE(probe.Bytes(), vorher);
        QVERIFY(probe.dialoge.Aufrufe.isEmpty());
    }

    void sitzungsverwalterFragtZuSpeichern_data()
    {
        QTest::addColumn<bool>("scheitert");
        QTest::addColumn<bool>("darfFragen");
        QTest::addColumn<bool>("trotzdemBeenden");
        QTest::addColumn<bool>("abgebrochen");
        QTest::addColumn<QStringList>("dialoge");

        QTest::newRow("saved, nobody asked") << false << true << false << false << QStringList();
        QTest::newRow("failed, the user keeps the window and stops the logout")
            << true << true << false << true << QStringList{"Fehler", "Frage"};
        QTest::newRow("failed, the user ends without the changes")
            << true << true << true << false << QStringList{"Fehler", "Frage"};
        QTest::newRow("failed, the session ends without asking")
            << true << false << false << false << QStringList();
    }

    void sitzungsverwalterFragtZuSpeichern()
    {
        QFETCH(bool, scheitert);
        QFETCH(bool, darfFragen);
        QFETCH(bool, trotzdemBeenden);
        QFETCH(bool, abgebrochen);
        QFETCH(QStringList, dialoge);

        TFensterProbe probe;
        probe.Datei(OhneBetraege);
        TEnden enden;
        TSitzungsende sitzungsende(enden.Beenden());
        probe.Starten();
        sitzungsende.Fenster(probe.fenster.get());
        probe.Tippen(QStringLiteral("12,50"));
        const QByteArray vorher = probe.Bytes();
        probe.dialoge.Antworten = {trotzdemBeenden};

        TTestVerwalter verwalter(darfFragen);
        if (scheitert) {
            QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Unable to write to ") +
                                                          probe.DateiPfad() + ZuGross));
            TDateiGrenze grenze(16);
            QVERIFY(grenze.Aktiv());
            sitzungsende.DatenSichern(verwalter);
        } else {
            sitzungsende.DatenSichern(verwalter);
        }

        QCOMPARE(Arten(probe.dialoge), dialoge);
        if (!dialoge.isEmpty()) {
            QVERIFY(probe.dialoge.Aufrufe[1].NeinAlsVorgabe);
            QVERIFY(probe.dialoge.Aufrufe[1].Text.startsWith(
                QStringLiteral("Die Daten konnten nicht gespeichert werden.")));
        }
        QCOMPARE(verwalter.Abgebrochen, abgebrochen);
        // The user is asked for only when there is something to ask.
        QCOMPARE(verwalter.Gefragt, scheitert ? 1 : 0);
        if (scheitert)
            QCOMPARE(probe.Bytes(), vorher);
        else
            QVERIFY(probe.Text().contains(AnnaMitBetrag));
        // The session manager ends the program, not the request: the window stays.
        QVERIFY(enden.Status.isEmpty());
        QVERIFY(probe.fenster->isVisible());
    }
};

QTEST_MAIN(TestSitzung)
#include "tst_sitzung.moc"
