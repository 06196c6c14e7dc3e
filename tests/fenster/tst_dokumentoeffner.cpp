/*
 * Checks TDesktopOeffner without starting a real viewer, by comparing its return value with the
 * addresses that reach a recording handler. Before each test function or data row, init() empties
 * the record and registers the handler for the "file" scheme; cleanup() removes it again. The test
 * then prepares a path in a fresh temporary folder, makes the call and expects either that one
 * address or none.
 */
#include "DokumentOeffner.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// Takes the place of the desktop's viewer for file addresses and notes what it was given.
class TBetrachter : public QObject {
    Q_OBJECT

public:
    QList<QUrl> Geoeffnet;

public Q_SLOTS:
    void Oeffnen(const QUrl& adresse) { Geoeffnet.append(adresse); }
};

} // namespace

// Opening the help page: only a file that is there is handed on, under its literal path; and
// showing a folder: only a folder that is there.
class TestDokumentOeffner : public QObject {
    Q_OBJECT

private:
    TBetrachter m_betrachter;

private Q_SLOTS:
    void init()
    {
        m_betrachter.Geoeffnet.clear();
        // Qt finds the handler method by this name at run time, so Oeffnen must stay a slot taking
        // a QUrl; renaming it would still compile.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_betrachter, "Oeffnen");
    }

    // The registration is process-wide and holds a plain pointer to m_betrachter, so it must not
    // outlive the test object.
    void cleanup() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    void oeffnen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("anlegen");

        QTest::newRow("a file that is there") << "quendal.htm" << true;
        QTest::newRow("a name that looks like a variable is taken literally")
            << "$HOME %TEMP%.htm" << true;
        QTest::newRow("a file that is missing") << "quendal.htm" << false;
    }

    void oeffnen()
    {
        QFETCH(QString, name);
        QFETCH(bool, anlegen);

        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        const QString pfad = ordner.filePath(name);
        if (anlegen) {
            QFile datei(pfad);
            // Opening for writing creates the file, which stays empty; datei closes it at the end
            // of this block, before the call under test.
            QVERIFY(datei.open(QIODevice::WriteOnly));
        }

        TDesktopOeffner oeffner;
        QCOMPARE(oeffner.Oeffnen(pfad), anlegen);
        // With "$HOME %TEMP%.htm", an expanded variable would give a different address and fail
        // the comparison.
        const QList<QUrl> erwartet =
            anlegen ? QList<QUrl>{QUrl::fromLocalFile(pfad)} : QList<QUrl>{};
        QCOMPARE(m_betrachter.Geoeffnet, erwartet);
    }

    void einOrdnerIstKeinDokument()
    {
        TDesktopOeffner oeffner;
        // The temporary folder exists, so a check for existence alone would not pass here.
        QVERIFY(!oeffner.Oeffnen(QDir::tempPath()));
        QVERIFY(m_betrachter.Geoeffnet.isEmpty());
    }

    void ordnerOeffnen_data()
    {
        QTest::addColumn<QString>("was");
        QTest::addColumn<bool>("geoeffnet");
        QTest::newRow("a folder that is there") << "Ordner" << true;
        QTest::newRow("a file is no folder") << "Datei" << false;
        QTest::newRow("a folder that is missing") << "fehlt" << false;
    }

    void ordnerOeffnen()
    {
        QFETCH(QString, was);
        QFETCH(bool, geoeffnet);

        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        const QString pfad = ordner.filePath(QStringLiteral("Quendal-Abrechnungen"));
        // "fehlt" matches neither branch, so nothing exists at pfad.
        if (was == u"Ordner") {
            QVERIFY(QDir().mkdir(pfad));
        } else if (was == u"Datei") {
            QFile datei(pfad);
            QVERIFY(datei.open(QIODevice::WriteOnly));
        }

        TDesktopOeffner oeffner;
        QCOMPARE(oeffner.OrdnerOeffnen(pfad), geoeffnet);
        const QList<QUrl> erwartet =
            geoeffnet ? QList<QUrl>{QUrl::fromLocalFile(pfad)} : QList<QUrl>{};
        QCOMPARE(m_betrachter.Geoeffnet, erwartet);
    }
};

QTEST_GUILESS_MAIN(TestDokumentOeffner)
#include "tst_dokumentoeffner.moc"
