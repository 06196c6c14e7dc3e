// Where the data file lies: in the user's data folder for a program that runs from its
// installation's bin folder, beside the program for every other copy; where the reports are
// kept; and the first write into a user folder that does not exist yet.
#include "Dateihilfen.h"
#include "DatenDatei.h"
#include "Datenort.h"
#include "NamenListe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestDatenort : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A small machine: an installation in usr/bin, a build folder, a copy whose folder
        // name only begins like the installation's, a link to the bin folder, and a home.
        QVERIFY(m_wurzel.isValid());
        for (const char* ordner : {"usr/bin", "usr/share/quendal", "bau/app", "usr/bin2"})
            QVERIFY(QDir(m_wurzel.path()).mkpath(QString::fromLatin1(ordner)));
        QVERIFY(QFile::link(Pfad("usr/bin"), Pfad("verweis")));
    }

    void datenVerzeichnis_data()
    {
        QTest::addColumn<QString>("programm");
        QTest::addColumn<QString>("installation");
        QTest::addColumn<bool>("installiert");

        QTest::newRow("program in the installed bin folder") << "usr/bin"
                                                             << "usr/bin" << true;
        QTest::newRow("installed folder with a trailing separator") << "usr/bin"
                                                                    << "usr/bin/" << true;
        QTest::newRow("program reached through a link") << "verweis"
                                                        << "usr/bin" << true;
        QTest::newRow("program reached through dot-dot") << "usr/share/quendal/../../bin"
                                                         << "usr/bin" << true;
        QTest::newRow("installed folder given through a link") << "usr/bin"
                                                               << "verweis" << true;
        QTest::newRow("program in the build folder") << "bau/app"
                                                     << "usr/bin" << false;
        QTest::newRow("folder that only begins like the installed one") << "usr/bin2"
                                                                        << "usr/bin" << false;
        QTest::newRow("program in the folder above the installed one") << "usr"
                                                                       << "usr/bin" << false;
        QTest::newRow("build that installs nowhere") << "usr/bin"
                                                     << "" << false;
        QTest::newRow("installed folder missing on this machine") << "fehlt/bin"
                                                                  << "fehlt/bin" << false;
    }

    void datenVerzeichnis()
    {
        QFETCH(QString, programm);
        QFETCH(QString, installation);
        QFETCH(bool, installiert);

        const QString programmVerzeichnis = Pfad(programm);
        const QString installationsVerzeichnis =
            installation.isEmpty() ? QString() : Pfad(installation);
        const QString benutzer = Pfad("home/.local/share/quendal");
        QCOMPARE(LaeuftInstalliert(programmVerzeichnis, installationsVerzeichnis), installiert);
        QCOMPARE(DatenVerzeichnis(programmVerzeichnis, installationsVerzeichnis, benutzer),
                 installiert ? benutzer + QLatin1Char('/')
                             : programmVerzeichnis + QLatin1Char('/'));
        // The reports go with the data of a copy, and into the documents of an installation.
        const QString dokumente = Pfad("home/Dokumente");
        QCOMPARE(AblageVerzeichnis(programmVerzeichnis, installationsVerzeichnis, dokumente),
                 installiert ? dokumente + QStringLiteral("/Quendal-Abrechnungen")
                             : programmVerzeichnis + QStringLiteral("/Abrechnungen"));
        // Only the data file's folder changes with the kind of program; the user's folders are
        // never made by asking.
        QVERIFY(!QFileInfo::exists(benutzer));
        QVERIFY(!QFileInfo::exists(dokumente));
    }

    void ersterSchreibvorgangLegtDenOrdnerAn_data()
    {
        QTest::addColumn<bool>("installiert");
        QTest::newRow("installed program") << true;
        QTest::newRow("program elsewhere") << false;
    }

    void ersterSchreibvorgangLegtDenOrdnerAn()
    {
        // The data file object at the folder the rule gives: the installed program writes its
        // first roster into the user's folder, which is made with it; the other writes beside
        // itself. Neither touches the other place.
        QFETCH(bool, installiert);
        QTemporaryDir wurzel;
        const QString programm = wurzel.filePath(QStringLiteral("prefix/bin"));
        const QString anderswo = wurzel.filePath(QStringLiteral("anderswo"));
        QVERIFY(QDir().mkpath(programm) && QDir().mkpath(anderswo));
        const QString benutzer = wurzel.filePath(QStringLiteral("home/.local/share/quendal"));

        const QString ordner =
            DatenVerzeichnis(programm, installiert ? programm : anderswo, benutzer);
        const TDatenDatei datei(ordner + QStringLiteral("quendal_data.cfg"));
        TNamenListe namen{QLocale(QLocale::German, QLocale::Germany)};
        namen.Hinzufuegen(QStringLiteral("Anna"));
        datei.NamenListeSchreiben(namen, QStringLiteral("Anna"));

        const QString erwartet =
            (installiert ? benutzer : programm) + QStringLiteral("/quendal_data.cfg");
        QCOMPARE(datei.Pfad(), erwartet);
        QCOMPARE(DateiInhalt(erwartet), QByteArray("[WG]\r\n0=Anna\r\n"));
        QCOMPARE(QDir(programm).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 installiert ? QStringList() : QStringList{QStringLiteral("quendal_data.cfg")});
        QCOMPARE(QFileInfo::exists(benutzer), installiert);
    }

private:
    QString Pfad(const QString& relativ) const { return m_wurzel.filePath(relativ); }
    QString Pfad(const char* relativ) const { return Pfad(QString::fromLatin1(relativ)); }

    QTemporaryDir m_wurzel;
};

QTEST_GUILESS_MAIN(TestDatenort)
#include "tst_datenort.moc"
