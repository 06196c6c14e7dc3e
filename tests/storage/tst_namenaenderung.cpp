#include "DateiGrenze.h"
#include "Dateihilfen.h"
#include "DatenDatei.h"
#include "Datum.h"
#include "Eingaben.h"
#include "Fehler.h"
#include "NamenAenderung.h"
#include "NamenListe.h"

#include <QDir>
#include <QFile>
#include <QLocale>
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
        QCOMPARE(entfernt->Entfernt.Daten.Fehltage, 2);
        QCOMPARE(entfernt->Entfernt.Stelle, 1);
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

    // Taken back, each change leaves the file byte for byte as it was before it, and done again,
    // as it was after it: the sections it erased or renamed stand where they stood. The file is
    // saved before and after, as it is while the window runs.
    void zuruecknehmenGibtDieDateiWieSieWar_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("neu");
        QTest::newRow("a name added over a section left under it") << "dazu"
                                                                   << "Dora"
                                                                   << "";
        QTest::newRow("a name added") << "dazu"
                                      << "Emil"
                                      << "";
        QTest::newRow("the first name of the roster removed") << "weg"
                                                              << "Anna"
                                                              << "";
        QTest::newRow("a name removed") << "weg"
                                        << "Bert"
                                        << "";
        QTest::newRow("a name renamed") << "um"
                                        << "Anna"
                                        << "Anja";
        QTest::newRow("a name renamed in letter case only") << "um"
                                                            << "Bert"
                                                            << "BERT";
        QTest::newRow("a name renamed to a section left over") << "um"
                                                               << "Carla"
                                                               << "Dora";
    }

    void zuruecknehmenGibtDieDateiWieSieWar()
    {
        QFETCH(QString, art);
        QFETCH(QString, name);
        QFETCH(QString, neu);
        const TDatenDatei datei(Pfad());
        TEingaben eingaben(Deutsch);
        QCOMPARE(datei.DatenLaden(eingaben, QDate(2026, 11, 20)), QString());
        // Bert's rent comes every month: its mark goes with his section wherever it goes.
        eingaben.ZeilenSetzen(QStringLiteral("Bert"), {"5", "400"}, {"Bier", "Miete"},
                              {false, true});
        datei.DatenSpeichern(eingaben);
        const QByteArray vorher = DateiInhalt(Pfad());
        QVERIFY(vorher.contains("[Bert]\r\nFehltage=2\r\nAusgaben=5#*400#*\r\n"
                                "Beschreibungen=Bier#*Miete#*\r\nWiederkehrend=0#*1#*\r\n"));
        const TEingabenStand standVorher = eingaben.Stand();

        std::optional<TStreichung> streichung;
        TAbschnittsStand abschnitte;
        if (art == u"dazu") {
            abschnitte = NameAufnehmen(eingaben, datei, name);
        } else if (art == u"weg") {
            streichung = NameStreichen(eingaben, datei, name);
            QVERIFY(streichung);
        } else {
            const auto umbenannt = NameUmbenennen(eingaben, datei, name, neu);
            QVERIFY(umbenannt);
            abschnitte = *umbenannt;
        }
        datei.DatenSpeichern(eingaben);
        const QByteArray nachher = DateiInhalt(Pfad());
        const TEingabenStand standNachher = eingaben.Stand();

        for (int runde = 0; runde < 2; ++runde) {
            if (art == u"dazu") {
                const TEingaben::TEntfernt entfernt =
                    AufnahmeZuruecknehmen(eingaben, datei, name, abschnitte);
                QCOMPARE(entfernt.Daten.Name, name);
                QVERIFY(eingaben.Stand() == standVorher);
                datei.DatenSpeichern(eingaben);
                QCOMPARE(DateiInhalt(Pfad()), vorher);
                abschnitte = AufnahmeWiederholen(eingaben, datei, entfernt);
            } else if (art == u"weg") {
                StreichungZuruecknehmen(eingaben, datei, *streichung);
                QVERIFY(eingaben.Stand() == standVorher);
                // In the one write: the person's section holds what the person has.
                QCOMPARE(DateiInhalt(Pfad()), vorher);
                streichung = NameStreichen(eingaben, datei, name);
            } else {
                UmbenennungZuruecknehmen(eingaben, datei, name, neu, abschnitte);
                QVERIFY(eingaben.Stand() == standVorher);
                QCOMPARE(DateiInhalt(Pfad()), vorher);
                abschnitte = *NameUmbenennen(eingaben, datei, name, neu);
            }
            QVERIFY(eingaben.Stand() == standNachher);
            datei.DatenSpeichern(eingaben);
            QCOMPARE(DateiInhalt(Pfad()), nachher);
        }
    }

    void umbenennen()
    {
        const TDatenDatei datei(Pfad());
        TEingaben eingaben(Deutsch);
        QCOMPARE(datei.DatenLaden(eingaben, QDate(2026, 11, 20)), QString());
        // The same name changes nothing; another person's, in any letter case, is refused.
        QVERIFY(!NameUmbenennen(eingaben, datei, QStringLiteral("Anna"), QStringLiteral("Anna")));
        QVERIFY_THROWS_EXCEPTION(TDuplikatFehler,
                                 NameUmbenennen(eingaben, datei, QStringLiteral("Anna"), "bert"));
        QVERIFY_THROWS_EXCEPTION(
            TFehler, NameUmbenennen(eingaben, datei, QStringLiteral("Anna"), "Anna [1]"));
        QCOMPARE(DateiInhalt(Pfad()), Datei);
        // The section keeps its place and its lines; the roster is rewritten.
        QVERIFY(NameUmbenennen(eingaben, datei, QStringLiteral("Bert"), QStringLiteral("Berta")));
        QCOMPARE(eingaben.NamenListe().Namen(), QStringList({"Anna", "Berta", "Carla"}));
        QCOMPARE(eingaben.PersonenAusgaben().Items(1)->Name, QStringLiteral("Berta"));
        QCOMPARE(DateiInhalt(Pfad()),
                 QByteArray("[BASISWERTE]\r\nDatum=01.11.2026\r\nGanzerMonat=Ja\r\nDatumBis=\r\n"
                            "[Anna]\r\nFehltage=1\r\nAusgaben=\r\nBeschreibungen=\r\n"
                            "Dabei=1\r\n[Berta]\r\nFehltage=2\r\nAusgaben=\r\n"
                            "Beschreibungen=\r\nDabei=1\r\n[Carla]\r\nFehltage=3\r\n"
                            "Ausgaben=\r\nBeschreibungen=\r\nDabei=1\r\n[dora]\r\n"
                            "Fehltage=9\r\n[WG]\r\n0=Anna\r\n1=Berta\r\n2=Carla\r\n"));
    }

    // Another roster in place of the whole, as a kept month taken back brings it: the people
    // who leave take their sections along, those who come get sections of their own (one left
    // under the name goes first), those who stay keep theirs where they stand; taken back, the
    // file is byte for byte as it was, done again as it was after.
    void andererStand_data()
    {
        QTest::addColumn<bool>("ausDerDatei");
        QTest::addColumn<QStringList>("namen");
        for (const bool ausDerDatei : {true, false}) {
            const char* wie = ausDerDatei ? "a file as loaded" : "a file begun in the session";
            QTest::addRow("people leave and come, %s", wie)
                << ausDerDatei << QStringList({"Anna", "Emil", "Dora"});
            QTest::addRow("the same roster, %s", wie)
                << ausDerDatei << QStringList({"Anna", "Bert", "Carla"});
            QTest::addRow("a name in other letter case, %s", wie)
                << ausDerDatei << QStringList({"ANNA", "Bert"});
            QTest::addRow("nobody, %s", wie) << ausDerDatei << QStringList();
        }
    }

    void andererStand()
    {
        QFETCH(bool, ausDerDatei);
        QFETCH(QStringList, namen);
        if (!ausDerDatei)
            QVERIFY(QFile::remove(Pfad()));
        const TDatenDatei datei(Pfad());
        TEingaben eingaben(Deutsch);
        QCOMPARE(datei.DatenLaden(eingaben, QDate(2026, 11, 20)), QString());
        if (!ausDerDatei) {
            for (const char* name : {"Anna", "Bert", "Carla"})
                NameAufnehmen(eingaben, datei, QString::fromLatin1(name));
        }
        // What a save of the people who stay may take away: Anna's bank account, Bert's marks.
        eingaben.BankverbindungSetzen(QStringLiteral("Anna"),
                                      QStringLiteral("DE89370400440532013000"), QString());
        eingaben.ZeilenSetzen(QStringLiteral("Bert"), {"5", "400"}, {"Bier", "Miete"},
                              {false, true});
        datei.DatenSpeichern(eingaben);
        const QByteArray vorher = DateiInhalt(Pfad());
        const TEingabenStand standVorher = eingaben.Stand();

        // The kept month: a span in October, each person with a line of his or her own.
        TEingabenStand stand;
        stand.Zeitraum.GanzerMonat = false;
        stand.Zeitraum.Von = DatumsWert(QDate(2026, 10, 1), 0.5);
        stand.Zeitraum.Bis = DatumsWert(QDate(2026, 10, 15), 0.5);
        stand.Zeitraum.LetztesVon = stand.Zeitraum.Von;
        for (const QString& name : namen) {
            TPersonDaten person;
            person.Name = name;
            person.Ausgaben = {QStringLiteral("7")};
            person.Beschreibungen = {name};
            person.Summe = 7;
            person.Fehltage = 1;
            stand.Personen.push_back(person);
        }

        TAbschnittsStand abschnitte = StandUebernehmen(eingaben, datei, stand);
        QVERIFY(eingaben.Stand() == stand);
        TNamenListe sortiert(Deutsch);
        for (const QString& name : namen)
            sortiert.Hinzufuegen(name);
        const QStringList roster = sortiert.Namen();
        QCOMPARE(eingaben.NamenListe().Namen(), roster);
        const QByteArray nachher = DateiInhalt(Pfad());
        // The write is the one a save of the inputs makes: nothing is left for it to change.
        datei.DatenSpeichern(eingaben);
        QCOMPARE(DateiInhalt(Pfad()), nachher);
        // The file loads into the kept month's inputs.
        {
            TEingaben geladen(Deutsch);
            QCOMPARE(TDatenDatei(Pfad()).DatenLaden(geladen, QDate(2026, 11, 20)), QString());
            QCOMPARE(geladen.NamenListe().Namen(), roster);
            for (const QString& name : namen)
                QCOMPARE(geladen.FindeName(name)->Beschreibungen, QStringList{name});
            QVERIFY(!geladen.GanzerMonat());
        }
        // No section of a person who left, and none left over under a name that came.
        const QString text = QString::fromLatin1(nachher);
        for (const QString& name : {QStringLiteral("Bert"), QStringLiteral("Carla")}) {
            if (!namen.contains(name))
                QVERIFY2(!text.contains('[' + name + ']'), qPrintable(name));
        }
        // A section left over under a name that does not come stays, as every rewrite of the
        // roster leaves it.
        QCOMPARE(text.contains(QStringLiteral("[dora]\r\nFehltage=9")),
                 ausDerDatei && !namen.contains(QStringLiteral("Dora")));
        if (namen.contains(QStringLiteral("Anna")) && ausDerDatei)
            QVERIFY(text.startsWith(QStringLiteral("[BASISWERTE]\r\nDatum=01.10.2026\r\n"
                                                   "GanzerMonat=Nein\r\nDatumBis=15.10.2026\r\n"
                                                   "[Anna]\r\nFehltage=1\r\nAusgaben=7#*\r\n")));

        for (int runde = 0; runde < 2; ++runde) {
            StandZuruecknehmen(eingaben, datei, standVorher, abschnitte);
            QVERIFY(eingaben.Stand() == standVorher);
            QCOMPARE(DateiInhalt(Pfad()), vorher);
            datei.DatenSpeichern(eingaben);
            QCOMPARE(DateiInhalt(Pfad()), vorher);
            abschnitte = StandUebernehmen(eingaben, datei, stand);
            QVERIFY(eingaben.Stand() == stand);
            QCOMPARE(DateiInhalt(Pfad()), nachher);
        }
    }

    // A roster the file cannot hold, or one with a name twice, changes nothing; so does a write
    // that fails.
    void andererStandAbgelehnt_data()
    {
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<bool>("schreibfehler");
        QTest::newRow("a name twice in other letter case")
            << QStringList({"Anna", "anna"}) << false;
        QTest::newRow("the name of the roster section") << QStringList({"Anna", "WG"}) << false;
        QTest::newRow("the disk full") << QStringList({"Anna", "Emil"}) << true;
    }

    void andererStandAbgelehnt()
    {
        QFETCH(QStringList, namen);
        QFETCH(bool, schreibfehler);
        const TDatenDatei datei(Pfad());
        TEingaben eingaben(Deutsch);
        QCOMPARE(datei.DatenLaden(eingaben, QDate(2026, 11, 20)), QString());
        const TEingabenStand vorher = eingaben.Stand();
        TEingabenStand stand;
        for (const QString& name : namen) {
            TPersonDaten person;
            person.Name = name;
            stand.Personen.push_back(person);
        }
        {
            TDateiGrenze grenze(schreibfehler ? 64 : RLIM_INFINITY);
            QVERIFY(grenze.Aktiv());
            QVERIFY_THROWS_EXCEPTION(TFehler, StandUebernehmen(eingaben, datei, stand));
        }
        QVERIFY(eingaben.Stand() == vorher);
        QCOMPARE(DateiInhalt(Pfad()), Datei);
    }

    // A write that fails takes nothing back: the inputs stay as they are, and so does the file.
    void zuruecknehmenMitSchreibfehlerAendertNichts()
    {
        const TDatenDatei datei(Pfad());
        TEingaben eingaben(Deutsch);
        QCOMPARE(datei.DatenLaden(eingaben, QDate(2026, 11, 20)), QString());
        const auto streichung = NameStreichen(eingaben, datei, QStringLiteral("Bert"));
        QVERIFY(streichung);
        const QByteArray vorher = DateiInhalt(Pfad());
        const TEingabenStand stand = eingaben.Stand();
        {
            TDateiGrenze grenze(64);
            QVERIFY(grenze.Aktiv());
            QVERIFY_THROWS_EXCEPTION(TFehler,
                                     StreichungZuruecknehmen(eingaben, datei, *streichung));
        }
        QVERIFY(eingaben.Stand() == stand);
        QCOMPARE(DateiInhalt(Pfad()), vorher);
        StreichungZuruecknehmen(eingaben, datei, *streichung);
        QCOMPARE(eingaben.FindeName(QStringLiteral("Bert"))->Fehltage, 2);
    }
};

QTEST_GUILESS_MAIN(TestNamenAenderung)
#include "tst_namenaenderung.moc"
