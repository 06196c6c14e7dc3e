#include "DateiGrenze.h"
#include "Dateihilfen.h"
#include "DatenDatei.h"
#include "Eingaben.h"
#include "Fehler.h"
#include "NamenAenderung.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QLocale Deutsch(QLocale::German, QLocale::Germany);

// Anna, Bert and Carla on the roster, each with a section of their own, and a section left over
// under the name Dora from an earlier roster.
const QByteArray Datei = "[WG]\r\n0=Anna\r\n1=Bert\r\n2=Carla\r\n"
                         "[BASISWERTE]\r\nDatum=01.11.2026\r\nGanzerMonat=Ja\r\nDatumBis=\r\n"
                         "[Anna]\r\nFehltage=1\r\n[Bert]\r\nFehltage=2\r\n[Carla]\r\nFehltage=3\r\n"
                         "[dora]\r\nFehltage=9\r\n";

// The inputs as the window holds them after loading Datei: Anna, Bert and Carla, with the
// absent days of their sections.
struct TWG {
    TEingaben Eingaben{Deutsch};

    TWG()
    {
        for (const char* name : {"Anna", "Bert", "Carla"})
            Eingaben.PersonAufnehmen(QString::fromLatin1(name));
        Eingaben.FehltageSetzen(QStringLiteral("Bert"), 2);
    }

    QStringList Namen() const { return Eingaben.NamenListe().Namen(); }
    QStringList Personen() const
    {
        QStringList namen;
        for (int i = 0; i < Eingaben.PersonenAusgaben().Count(); ++i)
            namen.append(Eingaben.PersonenAusgaben().Items(i)->Name);
        return namen;
    }
};

} // namespace

// Adding a name to the flat and taking one off: the inputs and the roster section of the data
// file change together, and a write that fails leaves both as they were.
class TestNamenAenderung : public QObject {
    Q_OBJECT

    QTemporaryDir verzeichnis;

    QString Pfad() const { return verzeichnis.filePath(QStringLiteral("quendal_data.cfg")); }

private Q_SLOTS:
    void init() { QVERIFY(DateiSchreiben(Pfad(), Datei)); }

    void aufnehmen()
    {
        TWG wg;
        NameAufnehmen(wg.Eingaben, TDatenDatei(Pfad()), QStringLiteral("Dora"));
        QCOMPARE(wg.Namen(), QStringList({"Anna", "Bert", "Carla", "Dora"}));
        // The new record is the last of the household, empty and included.
        QCOMPARE(wg.Personen(), QStringList({"Anna", "Bert", "Carla", "Dora"}));
        TPersonDaten dora;
        dora.Name = QStringLiteral("Dora");
        QVERIFY(wg.Eingaben.PersonDaten(QStringLiteral("Dora")) == dora);
        // The roster section is written at once; the section left under the name is gone.
        QCOMPARE(DateiInhalt(Pfad()),
                 QByteArray("[BASISWERTE]\r\nDatum=01.11.2026\r\nGanzerMonat=Ja\r\nDatumBis=\r\n"
                            "[Anna]\r\nFehltage=1\r\n[Bert]\r\nFehltage=2\r\n[Carla]\r\n"
                            "Fehltage=3\r\n[WG]\r\n0=Anna\r\n1=Bert\r\n2=Carla\r\n3=Dora\r\n"));
    }

    void streichen()
    {
        TWG wg;
        const TMiBeWoAusgaben* carla = wg.Eingaben.PersonenAusgaben().Items(2);
        const auto entfernt =
            NameStreichen(wg.Eingaben, TDatenDatei(Pfad()), QStringLiteral("Bert"));
        QVERIFY(entfernt);
        // What Bert had and where he stood, to bring him back.
        QCOMPARE(entfernt->Daten.Fehltage, 2);
        QCOMPARE(entfernt->Stelle, 1);
        QCOMPARE(wg.Namen(), QStringList({"Anna", "Carla"}));
        QCOMPARE(wg.Personen(), QStringList({"Anna", "Carla"}));
        QCOMPARE(wg.Eingaben.PersonenAusgaben().Items(1), carla);
        // The person's section goes with the name.
        QCOMPARE(DateiInhalt(Pfad()),
                 QByteArray("[BASISWERTE]\r\nDatum=01.11.2026\r\nGanzerMonat=Ja\r\nDatumBis=\r\n"
                            "[Anna]\r\nFehltage=1\r\n[Carla]\r\nFehltage=3\r\n[dora]\r\n"
                            "Fehltage=9\r\n[WG]\r\n0=Anna\r\n1=Carla\r\n"));
    }

    void abgelehnteNamenAendernNichts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("same name in other letter case") << "BERT"
                                                        << "Name schon vorhanden.";
        QTest::newRow("name of the roster section") << "wg"
                                                    << "Der Name „wg“ ist für die Datendatei "
                                                       "reserviert.";
        QTest::newRow("blank at the end") << "Dora "
                                          << "Der Name darf nicht mit einem Leerzeichen "
                                             "beginnen oder enden.";
    }

    void abgelehnteNamenAendernNichts()
    {
        QFETCH(QString, name);
        QFETCH(QString, meldung);
        TWG wg;
        try {
            NameAufnehmen(wg.Eingaben, TDatenDatei(Pfad()), name);
            QFAIL("the name was taken");
        } catch (const TFehler& fehler) {
            QCOMPARE(fehler.Meldung(), meldung);
        }
        QCOMPARE(wg.Namen(), QStringList({"Anna", "Bert", "Carla"}));
        QCOMPARE(wg.Personen(), QStringList({"Anna", "Bert", "Carla"}));
        QCOMPARE(DateiInhalt(Pfad()), Datei);
    }

    void unbekannteNamenWerdenNichtGestrichen()
    {
        TWG wg;
        const TDatenDatei datei(Pfad());
        // A name left in the file but not on the roster, one that is nowhere, and a roster name
        // in other letter case: names are exact.
        for (const char* name : {"dora", "Fritz", "anna"})
            QVERIFY2(!NameStreichen(wg.Eingaben, datei, QString::fromLatin1(name)), name);
        QCOMPARE(wg.Namen(), QStringList({"Anna", "Bert", "Carla"}));
        QCOMPARE(wg.Personen(), QStringList({"Anna", "Bert", "Carla"}));
        QCOMPARE(DateiInhalt(Pfad()), Datei);
    }

    void schreibFehlerAendertNichts_data()
    {
        QTest::addColumn<bool>("aufnehmen");
        QTest::addColumn<bool>("verzeichnisIstDatei");
        QTest::addColumn<QString>("name");

        QTest::newRow("adding with the disk full") << true << false << "Dora";
        QTest::newRow("adding into a directory that is a file") << true << true << "Dora";
        QTest::newRow("removing with the disk full") << false << false << "Bert";
        QTest::newRow("removing into a directory that is a file") << false << true << "Bert";
        QTest::newRow("removing the first name of the roster") << false << false << "Anna";
    }

    void schreibFehlerAendertNichts()
    {
        QFETCH(bool, aufnehmen);
        QFETCH(bool, verzeichnisIstDatei);
        QFETCH(QString, name);

        // Below a path whose directory is a file nothing can be created; a limit on the file
        // size makes every rewrite fail, also for root, under which the tests run.
        const QString pfad =
            verzeichnisIstDatei ? Pfad() + QStringLiteral("/quendal_data.cfg") : Pfad();
        const TDatenDatei datei(pfad);
        TWG wg;
        const TEingabenStand vorher = wg.Eingaben.Stand();
        const TWGAusgaben& haushalt = wg.Eingaben.PersonenAusgaben();
        const QList<const TMiBeWoAusgaben*> datensaetze = {haushalt.Items(0), haushalt.Items(1),
                                                           haushalt.Items(2)};
        try {
            TDateiGrenze grenze(verzeichnisIstDatei ? RLIM_INFINITY : 64);
            QVERIFY(grenze.Aktiv());
            if (aufnehmen)
                NameAufnehmen(wg.Eingaben, datei, name);
            else
                NameStreichen(wg.Eingaben, datei, name);
            QFAIL("the write did not fail");
        } catch (const TFehler& fehler) {
            // The first line as it always was, the German reason below it.
            const QString grund =
                verzeichnisIstDatei
                    ? QStringLiteral("„%1“ ist eine Datei und kein Ordner.").arg(Pfad())
                    : QStringLiteral("Die Datei wäre größer, als der Datenträger "
                                     "oder das System erlaubt.");
            QCOMPARE(fehler.Meldung(), QStringLiteral("Unable to write to ") + pfad + '\n' + grund);
        }
        QVERIFY(wg.Eingaben.Stand() == vorher);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(haushalt.Items(i), datensaetze[i]);
        QCOMPARE(DateiInhalt(Pfad()), Datei);
        QCOMPARE(QDir(verzeichnis.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("quendal_data.cfg")});

        // Once the file can be written, the same change goes through.
        if (!verzeichnisIstDatei) {
            if (aufnehmen)
                NameAufnehmen(wg.Eingaben, datei, name);
            else
                QVERIFY(NameStreichen(wg.Eingaben, datei, name));
            QCOMPARE(wg.Eingaben.NamenListe().Suchen(name) >= 0, aufnehmen);
        }
    }
};

QTEST_GUILESS_MAIN(TestNamenAenderung)
#include "tst_namenaenderung.moc"
