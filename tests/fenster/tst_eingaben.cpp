#include "Datum.h"
#include "Eingabemethode.h"
#include "Fensterprobe.h"
#include "WGAusgaben.h"
#include "Zahlenlesen.h"
#include "Zahlentext.h"

#include <QClipboard>
#include <QHash>

namespace {

// Anna, Bert and Carla, all included, November 2026 (30 days).
const QString Drei =
    QStringLiteral("[WG]\n0=Anna\n1=Bert\n2=Carla\n"
                   "[BASISWERTE]\nDatum=10.11.2026\nGanzerMonat=Ja\nDatumBis=\n"
                   "[Anna]\nFehltage=0\nAusgaben=10#*20#*\nBeschreibungen=Brot#*Milch#*\nDabei=1\n"
                   "[Bert]\nFehltage=3\nAusgaben=5#*\nBeschreibungen=Bier#*\nDabei=1\n"
                   "[Carla]\nFehltage=0\nAusgaben=\nBeschreibungen=\nDabei=1\n");

const QString NurZahlen = QStringLiteral("Nur Zahlen und Dezimalkomma in dieser Liste erlaubt!");
const QString CodeZeichen = QStringLiteral("Die Zeichen \"*\" und \"#\" sind hier verboten!");
const QString ZuGross =
    QStringLiteral("Beträge ab einer Billiarde (1E15) sind in dieser Liste nicht erlaubt!");

} // namespace

// Editing a month in the real window: the roster, the participants, the amount grid and the
// absent days, typed and clicked as a user does, with dialogs answered by script.
class TestEingaben : public QObject {
    Q_OBJECT

    TFensterProbe* probe = nullptr;
    std::unique_ptr<TFensterProbe> besitz;

    TStringGrid* Raster() const { return probe->Control<TStringGrid>("SGrdWerte"); }
    TSortierteListe* Dabei() const { return probe->Control<TSortierteListe>("LBoxDabeiNamen"); }
    TSortierteListe* NichtDabei() const
    {
        return probe->Control<TSortierteListe>("ListBoxNichtNamen");
    }
    QString Label() const { return probe->Control<QLabel>("LblAusgabenFuer")->text(); }
    TMiBeWoAusgaben* Person(const char* name) const
    {
        return probe->fenster->PersonenAusgaben->FindeName(QString::fromUtf8(name));
    }

    void Starten(const QString& datei = QString())
    {
        besitz = std::make_unique<TFensterProbe>();
        probe = besitz.get();
        if (!datei.isEmpty())
            probe->Datei(datei);
        probe->Starten();
    }

    void NameHinzufuegen(const QString& name)
    {
        probe->dialoge.Eingaben = {name};
        probe->Klicken("SpdBtnNamenDazu");
    }

    // Clicks a name of a list box as the user does.
    static void Waehlen(TSortierteListe* liste, const QString& name)
    {
        const int index = liste->Suchen(name);
        QVERIFY2(index >= 0, qPrintable(name));
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                          liste->visualItemRect(liste->item(index)).center());
    }

    // Puts the focus on a cell of the grid without opening it.
    void Zelle(int spalte, int zeile) const
    {
        Raster()->setFocus();
        Raster()->SetCurrent(spalte, zeile);
    }

    // Runs steps separated by blanks: keys ("F2", "Esc", "Enter", "Down", "Right"), "Zeile2"
    // (the amount cell of the second row becomes current, closed), a click on a name of the
    // included list ("Bert", "Carla"), "Loeschen" (clear all inputs, answered Yes) and "Klick"
    // (a mouse click on the first row's description).
    void Schritte(const QString& schritte)
    {
        const QHash<QString, Qt::Key> tasten = {{QStringLiteral("F2"), Qt::Key_F2},
                                                {QStringLiteral("Esc"), Qt::Key_Escape},
                                                {QStringLiteral("Enter"), Qt::Key_Return},
                                                {QStringLiteral("Down"), Qt::Key_Down},
                                                {QStringLiteral("Right"), Qt::Key_Right}};
        for (const QString& schritt : schritte.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (tasten.contains(schritt)) {
                probe->Taste(tasten.value(schritt));
            } else if (schritt == u"Zeile2") {
                Zelle(0, 1);
            } else if (schritt == u"Loeschen") {
                probe->dialoge.Antworten = {true};
                probe->Klicken("SpdBtnLoeschen");
            } else if (schritt == u"Klick") {
                const QRect zelle = Raster()->visualRect(Raster()->model()->index(0, 1));
                QTest::mouseClick(Raster()->viewport(), Qt::LeftButton, {}, zelle.center());
            } else {
                Waehlen(Dabei(), schritt);
            }
        }
    }

private Q_SLOTS:
    void cleanup() { besitz.reset(); }

    void ersterNameInLeererListe()
    {
        Starten();
        NameHinzufuegen(QStringLiteral("Anna"));
        QCOMPARE(Dabei()->Eintraege(), QStringList{"Anna"});
        QCOMPARE(Dabei()->ItemIndex(), 0);
        QCOMPARE(probe->fenster->AktPerson, Person("Anna"));
        QCOMPARE(Label(), QStringLiteral("Anna"));
        QVERIFY(Raster()->isEnabled());
        QCOMPARE(probe->Raster(), QStringList{"|"});
        QCOMPARE(probe->Text(), QStringLiteral("[WG]\n0=Anna\n"));
        QCOMPARE(probe->dialoge.Aufrufe.first().Titel, QStringLiteral("Neuen Namen eingeben"));
        QCOMPARE(probe->dialoge.Aufrufe.first().Text, QStringLiteral("Name"));
    }

    void weitereNamenBleibenHinterDemGezeigten()
    {
        Starten();
        NameHinzufuegen(QStringLiteral("Bert"));
        NameHinzufuegen(QStringLiteral("Anna"));
        NameHinzufuegen(QStringLiteral("  Carl  "));
        QCOMPARE(Dabei()->Eintraege(), QStringList({"Anna", "Bert", "Carl"}));
        // Bert was added first and stays selected and shown.
        QCOMPARE(Dabei()->Eintrag(Dabei()->ItemIndex()), QStringLiteral("Bert"));
        QCOMPARE(probe->fenster->AktPerson, Person("Bert"));
        // New records go to the end of the household; the roster is sorted.
        QCOMPARE(probe->fenster->PersonenAusgaben->Items(2)->Name, QStringLiteral("Carl"));
        QCOMPARE(probe->Text(), QStringLiteral("[WG]\n0=Anna\n1=Bert\n2=Carl\n"));
        QCOMPARE(probe->Feld("EditGesamtAnwesend"), QStringLiteral("93"));
    }

    void abgelehnteNamen_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("warnung");

        QTest::newRow("same name in other letter case") << "ANNA"
                                                        << "Name schon vorhanden.";
        QTest::newRow("same name with blanks around") << " Anna "
                                                      << "Name schon vorhanden.";
        QTest::newRow("cancel gives the empty text") << ""
                                                     << "";
        QTest::newRow("only blanks") << "   "
                                     << "";
        QTest::newRow("name of the roster section") << "wg"
                                                    << "*";
        QTest::newRow("name of the period section") << "Basiswerte"
                                                    << "*";
        QTest::newRow("square bracket") << "Anna [2]"
                                        << "*";
        QTest::newRow("character outside Windows-1252") << "Łukasz"
                                                        << "*";
    }

    void abgelehnteNamen()
    {
        QFETCH(QString, eingabe);
        QFETCH(QString, warnung);
        Starten(QStringLiteral("[WG]\n0=Anna\n"));
        const QByteArray vorher = probe->Bytes();
        NameHinzufuegen(eingabe);
        const QStringList warnungen = probe->dialoge.Texte(QStringLiteral("Warnung"));
        if (warnung.isEmpty()) {
            QVERIFY(warnungen.isEmpty());
        } else {
            QCOMPARE(warnungen.size(), 1);
            // A name the file cannot hold is refused with its own reason.
            if (warnung != QStringLiteral("*"))
                QCOMPARE(warnungen[0], warnung);
            else
                QVERIFY(warnungen[0] != QStringLiteral("Name schon vorhanden."));
        }
        QCOMPARE(probe->fenster->NamenListe->Namen(), QStringList{"Anna"});
        QCOMPARE(Dabei()->Eintraege(), QStringList{"Anna"});
        QCOMPARE(probe->fenster->PersonenAusgaben->Count(), 1);
        QCOMPARE(probe->Bytes(), vorher);
    }

    void hinzufuegenMitSchreibfehlerAendertNichts()
    {
        Starten(QStringLiteral("[WG]\n0=Anna\n"));
        // From now on the data file's place is a directory: the roster cannot be written.
        QVERIFY(QFile::remove(probe->DateiPfad()));
        QVERIFY(QDir(probe->verzeichnis.path()).mkdir(QStringLiteral("quendal_data.cfg")));
        NameHinzufuegen(QStringLiteral("Bert"));
        QCOMPARE(probe->dialoge.Texte(QStringLiteral("Warnung")),
                 QStringList{QStringLiteral("Unable to write to ") + probe->DateiPfad() +
                             QStringLiteral("\nAn der Stelle der Datei steht ein Ordner.")});
        QCOMPARE(probe->fenster->NamenListe->Namen(), QStringList{"Anna"});
        QCOMPARE(Dabei()->Eintraege(), QStringList{"Anna"});
        QCOMPARE(probe->fenster->PersonenAusgaben->Count(), 1);
        // The name can be added once the file can be written again.
        QVERIFY(QDir(probe->verzeichnis.path()).rmdir(QStringLiteral("quendal_data.cfg")));
        NameHinzufuegen(QStringLiteral("Bert"));
        QCOMPARE(Dabei()->Eintraege(), QStringList({"Anna", "Bert"}));
    }

    void personWaehlenSpeichertDasRaster()
    {
        Starten(Drei);
        QCOMPARE(Label(), QStringLiteral("Anna:"));
        QCOMPARE(probe->Raster(), QStringList({"10|Brot", "20|Milch"}));
        Waehlen(Dabei(), QStringLiteral("Carla"));
        QCOMPARE(Label(), QStringLiteral("Carla:"));
        QCOMPARE(probe->Raster(), QStringList{"|"});
        QCOMPARE(probe->Feld("EditFehltage"), QStringLiteral("0"));
        // Choosing Anna again shows her lines; Carla's one empty row went into her record.
        Waehlen(Dabei(), QStringLiteral("Anna"));
        QCOMPARE(probe->Raster(), QStringList({"10|Brot", "20|Milch"}));
        QCOMPARE(Person("Carla")->Ausgaben, QStringList{QString()});
        QCOMPARE(probe->Feld("EditSummeAusgaben"), QStringLiteral("30"));
        // Clicking the shown name again shows nothing anew.
        Raster()->SetCells(1, 0, QStringLiteral("geändert"));
        Waehlen(Dabei(), QStringLiteral("Anna"));
        QCOMPARE(Raster()->Cells(1, 0), QStringLiteral("geändert"));
    }

    void ausschliessenUndEinbeziehen()
    {
        Starten(Drei);
        // Excluding the shown person shows the first included one.
        Dabei()->SetItemIndex(0);
        probe->Klicken("SpdBtnAktNameRaus");
        QCOMPARE(NichtDabei()->Eintraege(), QStringList{"Anna"});
        QCOMPARE(Label(), QStringLiteral("Bert:"));
        QCOMPARE(probe->Raster(), QStringList{"5|Bier"});
        QCOMPARE(Person("Anna")->Fehlbetrag, 0.0);
        QCOMPARE(probe->Ergebnistabelle().size(), 3);

        // Excluding everybody: the grid is disabled and still shows the last one's lines.
        probe->Klicken("SpdBtnAktNameRaus");
        probe->Klicken("SpdBtnAktNameRaus");
        QCOMPARE(Dabei()->Anzahl(), 0);
        QCOMPARE(Label(), QStringLiteral("(niemand)"));
        QVERIFY(!Raster()->isEnabled());
        QCOMPARE(probe->fenster->AktPerson, Person("Carla"));
        QCOMPARE(probe->Geldwechsel().size(), 1);
        QVERIFY(probe->Geldwechsel()[0].startsWith(QStringLiteral("Berechnung macht keinen Sinn")));

        // Including Bert shows Bert's own lines; Carla keeps hers.
        Waehlen(NichtDabei(), QStringLiteral("Bert"));
        probe->Klicken("SpdBtnAktNameDazu");
        QVERIFY(Raster()->isEnabled());
        QCOMPARE(Label(), QStringLiteral("Bert:"));
        QCOMPARE(probe->Raster(), QStringList{"5|Bier"});
        QCOMPARE(Person("Carla")->Ausgaben, QStringList{QString()});

        // Including Anna while Bert is shown keeps Bert shown.
        Waehlen(NichtDabei(), QStringLiteral("Anna"));
        probe->Klicken("SpdBtnAktNameDazu");
        QCOMPARE(Dabei()->Eintraege(), QStringList({"Anna", "Bert"}));
        QCOMPARE(Label(), QStringLiteral("Bert:"));
        QCOMPARE(Person("Anna")->Ausgaben, QStringList({"10", "20"}));
        // 30 days, Bert away 3: rate 35 / 57; Anna's share 30 × 35 / 57 = 18,42.
        QCOMPARE(probe->Geldwechsel(), QStringList{"Bert -> Anna: 11,58"});
    }

    void entfernenDesGezeigten()
    {
        Starten(Drei);
        probe->dialoge.Antworten = {true};
        Dabei()->SetItemIndex(0);
        probe->Klicken("SpdBtnNamenLoeschen");
        QCOMPARE(probe->dialoge.Texte(QStringLiteral("Frage")),
                 QStringList{"Anna wirklich aus der Liste löschen?"});
        QCOMPARE(probe->dialoge.Aufrufe.first().Knoepfe, TFrageKnoepfe::OkAbbrechen);
        QCOMPARE(Dabei()->Eintraege(), QStringList({"Bert", "Carla"}));
        QCOMPARE(Dabei()->ItemIndex(), 0);
        QCOMPARE(Label(), QStringLiteral("Bert:"));
        QCOMPARE(Person("Anna"), nullptr);
        QCOMPARE(probe->fenster->NamenListe->Namen(), QStringList({"Bert", "Carla"}));
        // The section goes at once, the roster is rewritten.
        const QString text = probe->Text();
        QVERIFY(text.endsWith(QStringLiteral("[WG]\n0=Bert\n1=Carla\n")));
        QVERIFY(!text.contains(QStringLiteral("[Anna]")));
    }

    void entfernenAbbrechenAendertNichts()
    {
        Starten(Drei);
        const QByteArray vorher = probe->Bytes();
        probe->dialoge.Antworten = {false};
        Dabei()->SetItemIndex(1);
        probe->Klicken("SpdBtnNamenLoeschen");
        QCOMPARE(Dabei()->Anzahl(), 3);
        QCOMPARE(probe->Bytes(), vorher);
    }

    void entfernenDesEinzigen()
    {
        Starten(QStringLiteral("[WG]\n0=Anna\n[Anna]\nFehltage=4\nAusgaben=7#*\n"));
        probe->dialoge.Antworten = {true};
        probe->Klicken("SpdBtnNamenLoeschen");
        QCOMPARE(Dabei()->Anzahl(), 0);
        QCOMPARE(Label(), QStringLiteral("(niemand)"));
        QVERIFY(!Raster()->isEnabled());
        QCOMPARE(probe->Raster(), QStringList{"|"});
        QCOMPARE(probe->Feld("EditFehltage"), QStringLiteral("0"));
        QCOMPARE(probe->Feld("EditSummeAusgaben"), QStringLiteral("0"));
        QCOMPARE(probe->fenster->AktPerson, nullptr);
        QCOMPARE(probe->fenster->PersonenAusgaben->Count(), 0);
        QCOMPARE(probe->Text(), QString());
        // Typing absent days now writes into no record.
        probe->Control<QLineEdit>("EditFehltage")->setText(QStringLiteral("9"));
        QVERIFY(probe->dialoge.Texte(QStringLiteral("Fehler")).isEmpty());
    }

    void entfernenMitSchreibfehlerAendertNichts()
    {
        Starten(Drei);
        QVERIFY(QFile::remove(probe->DateiPfad()));
        QVERIFY(QDir(probe->verzeichnis.path()).mkdir(QStringLiteral("quendal_data.cfg")));
        probe->dialoge.Antworten = {true};
        Dabei()->SetItemIndex(0);
        probe->Klicken("SpdBtnNamenLoeschen");
        QCOMPARE(probe->dialoge.Texte(QStringLiteral("Fehler")),
                 QStringList{QStringLiteral("Unable to write to ") + probe->DateiPfad() +
                             QStringLiteral("\nAn der Stelle der Datei steht ein Ordner.")});
        QCOMPARE(probe->fenster->NamenListe->Namen(), QStringList({"Anna", "Bert", "Carla"}));
        QCOMPARE(Dabei()->Eintraege(), QStringList({"Anna", "Bert", "Carla"}));
        QCOMPARE(Dabei()->ItemIndex(), 0);
        QCOMPARE(probe->fenster->AktPerson, Person("Anna"));
        QCOMPARE(probe->Raster(), QStringList({"10|Brot", "20|Milch"}));
    }

    void nurEingeschlosseneKoennenEntferntWerden()
    {
        Starten(Drei);
        Dabei()->SetItemIndex(0);
        probe->Klicken("SpdBtnAktNameRaus");
        Dabei()->SetItemIndex(-1);
        NichtDabei()->SetItemIndex(0);
        probe->Klicken("SpdBtnNamenLoeschen");
        QVERIFY(probe->dialoge.Aufrufe.isEmpty());
        QCOMPARE(probe->fenster->PersonenAusgaben->Count(), 3);
    }

    void betragTippen()
    {
        Starten(QStringLiteral("[WG]\n0=Anna\n1=Bert\n"));
        QCOMPARE(probe->Fokus(), Raster());
        probe->Tippen(QStringLiteral("12,50"));
        QCOMPARE(probe->Feld("EditSummeAusgaben"), QStringLiteral("12,5"));
        QCOMPARE(Person("Anna")->Summe, 12.5);
        QCOMPARE(Person("Anna")->Ausgaben, QStringList{"12,50"});
        QCOMPARE(probe->Feld("EditGesamtSumme"), QStringLiteral("12,50"));
        QCOMPARE(probe->Geldwechsel(), QStringList{"Bert -> Anna: 6,25"});
        // Down on a filled last row appends an empty row and moves into it.
        probe->Taste(Qt::Key_Down);
        QCOMPARE(Raster()->RowCount(), 2);
        QCOMPARE(Raster()->Row(), 1);
        // Down and Enter on an empty last row add nothing.
        probe->Taste(Qt::Key_Down);
        probe->Taste(Qt::Key_Return);
        QCOMPARE(Raster()->RowCount(), 2);
        QVERIFY(probe->dialoge.Aufrufe.isEmpty());
    }

    void enterLaeuftNachUnten()
    {
        Starten(QStringLiteral("[WG]\n0=Anna\n"));
        probe->Tippen(QStringLiteral("5"));
        probe->Taste(Qt::Key_Return);
        QCOMPARE(Raster()->RowCount(), 2);
        QCOMPARE(Raster()->Row(), 1);
        QVERIFY(Raster()->EditorOffen());
        probe->Tippen(QStringLiteral("7"));
        probe->Taste(Qt::Key_Right);
        probe->Tippen(QStringLiteral("Milch"));
        QCOMPARE(probe->Raster(), QStringList({"5|", "7|Milch"}));
        QCOMPARE(Person("Anna")->Beschreibungen, QStringList({"", "Milch"}));
        QCOMPARE(Person("Anna")->Summe, 12.0);
    }

    void rechtsTaste_data()
    {
        QTest::addColumn<int>("spalte");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<int>("links");
        QTest::addColumn<int>("spalteDanach");
        QTest::addColumn<bool>("editorOffen");

        QTest::newRow("closed cell in the amount column") << 0 << "" << 0 << 1 << false;
        QTest::newRow("closed cell in the description column") << 1 << "" << 0 << 1 << false;
        QTest::newRow("at the end of a typed amount") << 0 << "12" << 0 << 1 << false;
        QTest::newRow("inside a typed amount the caret moves") << 0 << "12" << 2 << 0 << true;
        QTest::newRow("inside a typed description the caret moves")
            << 1 << "Brot" << 2 << 1 << true;
    }

    void rechtsTaste()
    {
        QFETCH(int, spalte);
        QFETCH(QString, getippt);
        QFETCH(int, links);
        QFETCH(int, spalteDanach);
        QFETCH(bool, editorOffen);
        Starten(QStringLiteral("[WG]\n0=Anna\n"));
        Zelle(spalte, 0);
        probe->Tippen(getippt);
        for (int i = 0; i < links; ++i)
            probe->Taste(Qt::Key_Left);
        probe->Taste(Qt::Key_Right);
        QCOMPARE(Raster()->Col(), spalteDanach);
        QCOMPARE(Raster()->EditorOffen(), editorOffen);
        if (editorOffen)
            QCOMPARE(Raster()->Editor()->cursorPosition(), getippt.size() - links + 1);
        QCOMPARE(Raster()->Cells(spalte, 0), getippt);
    }

    void hochEntferntLeereLetzteZeile()
    {
        Starten(QStringLiteral("[WG]\n0=Anna\n[Anna]\nAusgaben=1#*2#*\n"));
        Zelle(0, 1);
        probe->Taste(Qt::Key_Down);
        QCOMPARE(Raster()->RowCount(), 3);
        QCOMPARE(Raster()->Row(), 2);
        probe->Taste(Qt::Key_Up);
        QCOMPARE(Raster()->RowCount(), 2);
        QCOMPARE(Raster()->Row(), 0);
        // With one empty row, Up changes nothing.
        Starten(QStringLiteral("[WG]\n0=Anna\n"));
        probe->Taste(Qt::Key_Up);
        QCOMPARE(Raster()->RowCount(), 1);
    }

    void zeileLoeschen()
    {
        Starten(QStringLiteral(
            "[WG]\n0=Anna\n[Anna]\nAusgaben=5#*7#*9#*\nBeschreibungen=Brot#*Milch#*Bier#*\n"));
        Zelle(0, 1);
        probe->Taste(Qt::Key_Delete);
        QCOMPARE(probe->Raster(), QStringList({"5|Brot", "9|Bier"}));
        QCOMPARE(Person("Anna")->Ausgaben, QStringList({"5", "9"}));
        QCOMPARE(Person("Anna")->Beschreibungen, QStringList({"Brot", "Bier"}));
        QCOMPARE(probe->Feld("EditSummeAusgaben"), QStringLiteral("14"));
        // The removed row's texts do not come back in a new row.
        probe->Taste(Qt::Key_Down);
        QCOMPARE(probe->Raster(), QStringList({"5|Brot", "9|Bier", "|"}));
    }

    void einzigeZeileLoeschen()
    {
        Starten(QStringLiteral("[WG]\n0=Anna\n[Anna]\nAusgaben=5#*\nBeschreibungen=Brot#*\n"));
        probe->Taste(Qt::Key_Delete);
        QCOMPARE(probe->Raster(), QStringList{"|"});
        QCOMPARE(probe->Feld("EditSummeAusgaben"), QStringLiteral("0"));
        QCOMPARE(Person("Anna")->Ausgaben, QStringList{QString()});
        QVERIFY(probe->Schliessen());
        // The section's keys are replaced where they stand; the empty line, which the next start
        // would drop, is not written.
        QVERIFY(probe->Text().contains(
            QStringLiteral("[Anna]\nAusgaben=\nBeschreibungen=\nFehltage=0\nDabei=1\n")));
    }

    void falscheBetraege_data()
    {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("zelle");
        QTest::addColumn<QStringList>("meldungen");

        QTest::newRow("decimal point under German settings") << "1.5"
                                                             << "15" << QStringList{NurZahlen};
        QTest::newRow("decimal comma") << "1,5"
                                       << "1,5" << QStringList{};
        QTest::newRow("hash becomes a blank that is no amount")
            << "#"
            << "" << QStringList({CodeZeichen, NurZahlen});
        QTest::newRow("blank after digits is an amount") << "12*"
                                                         << "12 " << QStringList{CodeZeichen};
        // Two amounts near the largest double would add up to infinity.
        QTest::newRow("amount of a Billiarde is refused")
            << "999999999999999,9e1"
            << "999999999999999,9e" << QStringList{ZuGross};
    }

    void falscheBetraege()
    {
        QFETCH(QString, getippt);
        QFETCH(QString, zelle);
        QFETCH(QStringList, meldungen);
        Starten(QStringLiteral("[WG]\n0=Anna\n"));
        probe->Tippen(getippt);
        QCOMPARE(Raster()->Cells(0, 0), zelle);
        QStringList gezeigt;
        for (const auto& aufruf : std::as_const(probe->dialoge.Aufrufe))
            gezeigt.append(aufruf.Text);
        QCOMPARE(gezeigt, meldungen);
    }

    void minusVorDenBetrag()
    {
        // A sign alone is no amount yet: typed first it goes again; put before the digits it
        // stays, as the help page tells.
        Starten(QStringLiteral("[WG]\n0=Anna\n1=Bert\n"));
        probe->Tippen(QStringLiteral("-"));
        QCOMPARE(probe->dialoge.Texte(QStringLiteral("Fehler")), QStringList{NurZahlen});
        QCOMPARE(Raster()->Cells(0, 0), QString());
        probe->dialoge.Vergessen();
        probe->Tippen(QStringLiteral("3"));
        probe->Taste(Qt::Key_Home);
        probe->Tippen(QStringLiteral("-"));
        QVERIFY(probe->dialoge.Aufrufe.isEmpty());
        QCOMPARE(Raster()->Cells(0, 0), QStringLiteral("-3"));
        QCOMPARE(Person("Anna")->Ausgaben, QStringList{"-3"});
        QCOMPARE(probe->Feld("EditSummeAusgaben"), QStringLiteral("-3"));
    }

    void buchstabeMittenInZahl()
    {
        Starten(QStringLiteral("[WG]\n0=Anna\n1=Bert\n"));
        probe->Tippen(QStringLiteral("123"));
        QCOMPARE(Person("Anna")->Summe, 123.0);
        probe->Taste(Qt::Key_Left);
        probe->Taste(Qt::Key_Left);
        probe->Tippen(QStringLiteral("x"));
        QCOMPARE(probe->dialoge.Texte(QStringLiteral("Fehler")), QStringList{NurZahlen});
        // The typed letter goes again, and only it: the amount is whole, and the caret stands
        // where the letter was typed.
        QCOMPARE(Raster()->Cells(0, 0), QStringLiteral("123"));
        QCOMPARE(Raster()->Editor()->text(), QStringLiteral("123"));
        QCOMPARE(Raster()->Editor()->cursorPosition(), 1);
        QVERIFY(!probe->fenster->EingabeFehler);
        QCOMPARE(Person("Anna")->Summe, 123.0);
        probe->Tippen(QStringLiteral("4"));
        QCOMPARE(Person("Anna")->Ausgaben, QStringList{"1423"});
        probe->Taste(Qt::Key_Down);
        QCOMPARE(Raster()->RowCount(), 2);
        QCOMPARE(probe->dialoge.Texte(QStringLiteral("Fehler")), QStringList{NurZahlen});
    }

    void falschesZeichenGehtGenau_data()
    {
        QTest::addColumn<QString>("schritte");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("einfuegen");

        QTest::newRow("letter after the first digit") << "F2 Home Right"
                                                      << "x" << false;
        QTest::newRow("letter at the end") << "F2 End"
                                           << "x" << false;
        QTest::newRow("second separator in the middle") << "F2 Home Right"
                                                        << "," << false;
        QTest::newRow("text with a line break pasted over the amount") << "F2"
                                                                       << "12\n13" << true;
        QTest::newRow("letters pasted into the middle") << "F2 Home Right"
                                                        << "ab" << true;
    }

    void falschesZeichenGehtGenau()
    {
        // Whatever is typed or pasted into an amount and makes it no number goes again, with
        // one message; the cell shows the amount the record and the file hold, and Enter and
        // Escape take nothing more.
        QFETCH(QString, schritte);
        QFETCH(QString, eingabe);
        QFETCH(bool, einfuegen);
        Starten(QStringLiteral("[WG]\n0=Anna\n1=Bert\n[Anna]\nAusgaben=100,00#*\n"));
        const QHash<QString, Qt::Key> tasten = {{QStringLiteral("F2"), Qt::Key_F2},
                                                {QStringLiteral("Home"), Qt::Key_Home},
                                                {QStringLiteral("End"), Qt::Key_End},
                                                {QStringLiteral("Right"), Qt::Key_Right}};
        for (const QString& schritt : schritte.split(QLatin1Char(' ')))
            probe->Taste(tasten.value(schritt));
        if (einfuegen) {
            QGuiApplication::clipboard()->setText(eingabe);
            QTest::keyClick(probe->Fokus(), Qt::Key_V, Qt::ControlModifier);
        } else {
            probe->Tippen(eingabe);
        }
        QCOMPARE(probe->dialoge.Texte(QStringLiteral("Fehler")), QStringList{NurZahlen});
        QCOMPARE(probe->dialoge.Aufrufe.size(), 1);
        QCOMPARE(Raster()->Cells(0, 0), QStringLiteral("100,00"));
        // Escape closes the cell and Enter goes on into a new row: nothing more is taken away,
        // and no further message comes.
        for (const Qt::Key taste : {Qt::Key_Escape, Qt::Key_Return}) {
            probe->Taste(taste);
            QCOMPARE(Raster()->Cells(0, 0), QStringLiteral("100,00"));
        }
        QCOMPARE(Raster()->RowCount(), 2);
        QCOMPARE(probe->dialoge.Aufrufe.size(), 1);
        QCOMPARE(Person("Anna")->Ausgaben.first(), QStringLiteral("100,00"));
        QCOMPARE(probe->Feld("EditSummeAusgaben"), QStringLiteral("100"));
        QVERIFY(probe->Schliessen());
        QVERIFY(probe->Text().contains(QStringLiteral("Ausgaben=100,00#*\n")));
    }

    void kopierenUndEinfuegenInGeschlosseneZelle_data()
    {
        QTest::addColumn<QString>("ablage");
        QTest::addColumn<QString>("zelle");
        QTest::addColumn<QStringList>("meldungen");

        QTest::newRow("an amount") << "7,5"
                                   << "7,5" << QStringList{};
        QTest::newRow("no amount") << "sieben"
                                   << "10" << QStringList{NurZahlen};
        QTest::newRow("a code character becomes a blank") << "7#"
                                                          << "7 " << QStringList{CodeZeichen};
    }

    void kopierenUndEinfuegenInGeschlosseneZelle()
    {
        // Ctrl+C and Ctrl+V on a cell that is not open copy and replace its text as a desktop
        // grid does; the pasted text is checked as typed text is.
        QFETCH(QString, ablage);
        QFETCH(QString, zelle);
        QFETCH(QStringList, meldungen);
        Starten(Drei);
        Zelle(0, 1);
        QTest::keyClick(probe->Fokus(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("20"));
        QGuiApplication::clipboard()->setText(ablage);
        Zelle(0, 0);
        QTest::keyClick(probe->Fokus(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Raster()->Cells(0, 0), zelle);
        QVERIFY(!Raster()->EditorOffen());
        QStringList gezeigt;
        for (const auto& aufruf : std::as_const(probe->dialoge.Aufrufe))
            gezeigt.append(aufruf.Text);
        QCOMPARE(gezeigt, meldungen);
        QCOMPARE(Person("Anna")->Ausgaben, QStringList({zelle, "20"}));
        QCOMPARE(probe->Feld("EditSummeAusgaben"),
                 ZahlText(20 + *BetragAnnehmen(zelle, QLocale()), QLocale()));
        // In a description any text goes in as it is.
        Zelle(1, 1);
        QGuiApplication::clipboard()->setText(QStringLiteral("Milch, frisch"));
        QTest::keyClick(probe->Fokus(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Person("Anna")->Beschreibungen, QStringList({"Brot", "Milch, frisch"}));
    }

    void codeZeichenInDerBeschreibung()
    {
        Starten(QStringLiteral("[WG]\n0=Anna\n"));
        Zelle(1, 0);
        probe->Tippen(QStringLiteral("A#B"));
        QCOMPARE(Raster()->Cells(1, 0), QStringLiteral("A B"));
        QCOMPARE(probe->dialoge.Texte(QStringLiteral("Nachricht")), QStringList{CodeZeichen});
        QCOMPARE(Person("Anna")->Beschreibungen, QStringList{"A B"});
    }

    void fremdeZeichenWerdenLeerzeichen_data()
    {
        QTest::addColumn<int>("spalte");
        QTest::addColumn<bool>("einfuegen");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("zelle");

        QTest::newRow("typed into a description") << 1 << false << "Łódź"
                                                  << " ód ";
        QTest::newRow("pasted into a description") << 1 << true << "Brot\nund *Milch"
                                                   << "Brot und  Milch";
        QTest::newRow("pasted into an amount") << 0 << true << "12#"
                                               << "12 ";
        QTest::newRow("euro sign is Windows-1252") << 1 << false << "5 €"
                                                   << "5 €";
    }

    void fremdeZeichenWerdenLeerzeichen()
    {
        QFETCH(int, spalte);
        QFETCH(bool, einfuegen);
        QFETCH(QString, text);
        QFETCH(QString, zelle);
        Starten(QStringLiteral("[WG]\n0=Anna\n"));
        Zelle(spalte, 0);
        if (einfuegen) {
            QGuiApplication::clipboard()->setText(text);
            probe->Taste(Qt::Key_F2);
            QTest::keyClick(probe->Fokus(), Qt::Key_V, Qt::ControlModifier);
        } else {
            probe->Tippen(text);
        }
        QCOMPARE(Raster()->Cells(spalte, 0), zelle);
        QCOMPARE(probe->dialoge.Texte(QStringLiteral("Nachricht")).isEmpty(), text == zelle);
        // The next key release stores exactly what the cell shows.
        probe->Taste(Qt::Key_Escape);
        QCOMPARE(Raster()->Cells(spalte, 0), zelle);
        QCOMPARE((spalte == 0 ? Person("Anna")->Ausgaben : Person("Anna")->Beschreibungen),
                 QStringList{zelle});
    }

    void fehltage_data()
    {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<int>("fehltage");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<bool>("meldung");

        QTest::newRow("three days") << "3" << 3 << "3" << false;
        QTest::newRow("negative days are taken as they are") << "-2" << -2 << "-2" << false;
        QTest::newRow("a letter empties the field") << "x" << 4 << "" << true;
    }

    void fehltage()
    {
        QFETCH(QString, getippt);
        QFETCH(int, fehltage);
        QFETCH(QString, feld);
        QFETCH(bool, meldung);
        Starten(QStringLiteral("[WG]\n0=Anna\n1=Bert\n[Anna]\nFehltage=4\n"));
        auto* edit = probe->Control<QLineEdit>("EditFehltage");
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, getippt);
        QCOMPARE(Person("Anna")->Fehltage, fehltage);
        QCOMPARE(edit->text(), feld);
        QCOMPARE(probe->dialoge.Texte(QStringLiteral("Fehler")),
                 meldung ? QStringList{"Nur ganze Zahlen erlaubt bei den Fehltagen!"}
                         : QStringList{});
        QCOMPARE(probe->Feld("EditGesamtFehltage"), QString::number(fehltage));
    }

    void leeresFehltagefeldZeigtDenGespeichertenWert_data()
    {
        QTest::addColumn<QString>("rest");
        QTest::newRow("all digits deleted") << "";
        QTest::newRow("a sign left") << "-";
    }

    void leeresFehltagefeldZeigtDenGespeichertenWert()
    {
        // While the field is being edited, an empty text keeps the stored number; when the field
        // is left empty, it shows that number again: it never shows one number and counts
        // another.
        QFETCH(QString, rest);
        Starten(QStringLiteral("[WG]\n0=Anna\n1=Bert\n"));
        auto* edit = probe->Control<QLineEdit>("EditFehltage");
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("5"));
        QCOMPARE(Person("Anna")->Fehltage, 5);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, rest);
        QCOMPARE(edit->text(), rest);
        QCOMPARE(Person("Anna")->Fehltage, 5);
        Raster()->setFocus();
        QCOMPARE(edit->text(), QStringLiteral("5"));
        QCOMPARE(probe->Feld("EditGesamtFehltage"), QStringLiteral("5"));
        QVERIFY(probe->dialoge.Aufrufe.isEmpty());
    }

    void fehltageOhneGezeigtePerson()
    {
        // Ada is excluded, so nobody is shown; the field still shows her 9 days. What is typed
        // there now goes into no record: Ada, included again, still has 9, also in the file.
        Starten(QStringLiteral("[WG]\n0=Ada\n1=Ben\n[Ada]\nFehltage=9\nDabei=1\n"
                               "[Ben]\nFehltage=1\nDabei=0\n"));
        QCOMPARE(probe->Feld("EditFehltage"), QStringLiteral("9"));
        Waehlen(Dabei(), QStringLiteral("Ada"));
        probe->Klicken("SpdBtnAktNameRaus");
        QCOMPARE(Label(), QStringLiteral("(niemand)"));
        auto* edit = probe->Control<QLineEdit>("EditFehltage");
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("3"));
        QCOMPARE(edit->text(), QStringLiteral("3"));
        QCOMPARE(Person("Ada")->Fehltage, 9);
        QCOMPARE(Person("Ben")->Fehltage, 1);
        Waehlen(NichtDabei(), QStringLiteral("Ada"));
        probe->Klicken("SpdBtnAktNameDazu");
        QCOMPARE(Label(), QStringLiteral("Ada:"));
        QCOMPARE(edit->text(), QStringLiteral("9"));
        QCOMPARE(Person("Ada")->Fehltage, 9);
        QVERIFY(probe->Schliessen());
        QVERIFY(probe->Text().contains(QStringLiteral("[Ada]\nFehltage=9\n")));
        QVERIFY(probe->Text().contains(QStringLiteral("[Ben]\nFehltage=1\n")));
    }

    void andereEinstellungen()
    {
        // Under American settings a German file shows its amounts with a decimal point, counts
        // them and takes amounts typed with a point; a comma is refused as it is typed. The
        // file keeps its German form.
        besitz = std::make_unique<TFensterProbe>();
        probe = besitz.get();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        probe->Datei(
            QStringLiteral("[WG]\n0=Anna\n1=Bert\n[BASISWERTE]\nDatum=10.11.2025\n"
                           "GanzerMonat=Ja\nDatumBis=\n[Anna]\nFehltage=0\n"
                           "Ausgaben=100,00#*50#*\nBeschreibungen=Miete#*Strom#*\nDabei=1\n"));
        probe->Starten();
        QCOMPARE(probe->Raster(), QStringList({"100.00|Miete", "50|Strom"}));
        QCOMPARE(probe->Feld("EditSummeAusgaben"), QStringLiteral("150"));
        QCOMPARE(probe->fenster->windowTitle(), QStringLiteral("Abrechnung für November 2025"));
        Zelle(0, 1);
        probe->Taste(Qt::Key_Down);
        probe->Tippen(QStringLiteral("2,5"));
        QCOMPARE(probe->dialoge.Texte(QStringLiteral("Fehler")), QStringList{NurZahlen});
        QCOMPARE(Raster()->Cells(0, 2), QStringLiteral("25"));
        QTest::keyClick(probe->Fokus(), Qt::Key_A, Qt::ControlModifier);
        probe->Tippen(QStringLiteral("2.5"));
        QCOMPARE(probe->Feld("EditSummeAusgaben"), QStringLiteral("152.5"));
        QVERIFY(probe->Schliessen());
        QVERIFY2(probe->Text().contains(QStringLiteral(
                     "Datum=10.11.2025\nGanzerMonat=Ja\nDatumBis=\n[Anna]\nFehltage=0\n"
                     "Ausgaben=100,00#*50#*2,5#*\nBeschreibungen=Miete#*Strom#*#*\n")),
                 qPrintable(probe->Text()));
    }

    void fehltageZiffernLoeschen()
    {
        Starten(QStringLiteral("[WG]\n0=Anna\n1=Bert\n"));
        auto* edit = probe->Control<QLineEdit>("EditFehltage");
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("12"));
        QCOMPARE(Person("Anna")->Fehltage, 12);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(Person("Anna")->Fehltage, 1);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QString());
        QCOMPARE(Person("Anna")->Fehltage, 1);
        Waehlen(Dabei(), QStringLiteral("Bert"));
        Waehlen(Dabei(), QStringLiteral("Anna"));
        QCOMPARE(edit->text(), QStringLiteral("1"));
    }

    void eingabenLoeschen()
    {
        Starten(Drei);
        // No changes nothing.
        probe->dialoge.Antworten = {false};
        probe->Klicken("SpdBtnLoeschen");
        QCOMPARE(probe->dialoge.Texte(QStringLiteral("Frage")),
                 QStringList{"Alle Eingaben löschen?"});
        QCOMPARE(probe->dialoge.Aufrufe.last().Knoepfe, TFrageKnoepfe::JaNein);
        QCOMPARE(Person("Anna")->Summe, 30.0);

        probe->dialoge.Antworten = {true};
        probe->Klicken("SpdBtnLoeschen");
        for (const char* name : {"Anna", "Bert", "Carla"}) {
            QVERIFY(Person(name)->Ausgaben.isEmpty());
            QCOMPARE(Person(name)->Fehltage, 0);
            QCOMPARE(Person(name)->Summe, 0.0);
        }
        QCOMPARE(probe->Raster(), QStringList{"|"});
        QCOMPARE(probe->Feld("EditFehltage"), QStringLiteral("0"));
        QCOMPARE(probe->Feld("EditSummeAusgaben"), QStringLiteral("0"));
        QCOMPARE(Label(), QStringLiteral("Anna:"));
        QCOMPARE(Dabei()->Anzahl(), 3);
        QCOMPARE(TagVonWert(probe->Control<TDatumsWahl>("DateTimePicker")->Wert()),
                 QDate(2026, 12, 15));
        QCOMPARE(probe->Feld("EditTageImZeitraum"), QStringLiteral("31"));
        QCOMPARE(probe->Feld("EditGesamtSumme"), QStringLiteral("0,00"));
        QVERIFY(probe->Geldwechsel().isEmpty());
        // Descriptions stay in the records but are neither shown nor saved.
        QVERIFY(probe->Schliessen());
        QVERIFY(probe->Text().contains(
            QStringLiteral("[Anna]\nFehltage=0\nAusgaben=\nBeschreibungen=\nDabei=1\n")));
    }

    void einfuegenMitDerMausGehtBeimSchliessenNichtVerloren_data()
    {
        QTest::addColumn<QString>("vorher");
        QTest::newRow("right after the start") << "";
        QTest::newRow("after all inputs were cleared with the cell open") << "F2 Loeschen";
        QTest::newRow("after another person was chosen with a cell open") << "Zeile2 F2 Bert";
    }

    void einfuegenMitDerMausGehtBeimSchliessenNichtVerloren()
    {
        // A paste through the editor's context menu changes the cell without a key: the close
        // takes it over.
        QFETCH(QString, vorher);
        Starten(Drei);
        Schritte(vorher);
        QGuiApplication::clipboard()->setText(QStringLiteral("42"));
        if (!Raster()->EditorOffen())
            Raster()->EditorOeffnen();
        Raster()->Editor()->selectAll();
        Raster()->Editor()->paste();
        QCOMPARE(Raster()->Cells(Raster()->Col(), Raster()->Row()), QStringLiteral("42"));
        const QString name = probe->fenster->AktPerson->Name;
        QVERIFY(probe->Schliessen());
        // The shown person's section, up to the next one.
        const QString abschnitt = probe->Text()
                                      .section(QStringLiteral("[%1]\n").arg(name), 1)
                                      .section(QLatin1Char('['), 0, 0);
        QVERIFY2(abschnitt.contains(QStringLiteral("Ausgaben=42#*")), qPrintable(probe->Text()));
    }

    void unveraendertesRasterBleibtBeimSchliessen_data()
    {
        QTest::addColumn<QString>("schritte");
        QTest::addColumn<QString>("ohneEditor");

        QTest::newRow("F2 and Escape") << "F2 Esc"
                                       << "";
        QTest::newRow("Enter into the next row and Escape") << "Enter Esc"
                                                            << "";
        QTest::newRow("Down out of an open amount") << "F2 Down"
                                                    << "";
        QTest::newRow("Right out of an open amount") << "F2 Right"
                                                     << "";
        QTest::newRow("another person chosen with the second row open") << "Zeile2 F2 Carla"
                                                                        << "Carla";
        QTest::newRow("all inputs cleared with the second row open") << "Zeile2 F2 Loeschen"
                                                                     << "Loeschen";
        QTest::newRow("all inputs cleared with the first row open, then another cell clicked")
            << "F2 Loeschen Klick"
            << "Loeschen Klick";
    }

    void unveraendertesRasterBleibtBeimSchliessen()
    {
        // Editors opened and closed without typing, by keys, the mouse or the program itself,
        // leave the file as the same steps without an open editor do.
        QFETCH(QString, schritte);
        QFETCH(QString, ohneEditor);
        Starten(Drei);
        Schritte(ohneEditor);
        QVERIFY(probe->Schliessen());
        const QString erwartet = probe->Text();

        Starten(Drei);
        Schritte(schritte);
        QVERIFY(probe->dialoge.Texte(QStringLiteral("Fehler")).isEmpty());
        QVERIFY(probe->Schliessen());
        QCOMPARE(probe->Text(), erwartet);
    }

    void eingabemethodeAufGeschlossenerZelle_data()
    {
        QTest::addColumn<int>("spalte");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("zelle");
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<QStringList>("gespeichert");

        QTest::newRow("a composed letter in a description")
            << 1 << "é"
            << "é" << QStringList{} << QStringList({"é", "Milch"});
        QTest::newRow("a code character in a description")
            << 1 << "#"
            << " " << QStringList{CodeZeichen} << QStringList({" ", "Milch"});
        QTest::newRow("a digit in an amount") << 0 << "7"
                                              << "7" << QStringList{} << QStringList({"7", "20"});
        // The letter replaced the selected amount; refused, it gives the amount back.
        QTest::newRow("a composed letter in an amount")
            << 0 << "é"
            << "10" << QStringList{NurZahlen} << QStringList({"10", "20"});
    }

    void eingabemethodeAufGeschlossenerZelle()
    {
        // Text an input method commits on a closed cell (é from a dead key) is taken as the
        // same characters typed: the editor opens with it, the checks run, and the record
        // follows at the release of the key that ended the composition.
        QFETCH(int, spalte);
        QFETCH(QString, text);
        QFETCH(QString, zelle);
        QFETCH(QStringList, meldungen);
        QFETCH(QStringList, gespeichert);
        const auto spalteDerPerson = [this, spalte] {
            return spalte == 0 ? Person("Anna")->Ausgaben : Person("Anna")->Beschreibungen;
        };
        for (const bool festgelegt : {false, true}) {
            Starten(Drei);
            const QStringList vorher = spalteDerPerson();
            Zelle(spalte, 0);
            if (festgelegt) {
                Eingabemethode(text);
                QCOMPARE(spalteDerPerson(), vorher);
                QTest::keyRelease(probe->Fokus(), Qt::Key_E);
            } else {
                probe->Tippen(text);
            }
            QStringList gezeigt;
            for (const auto& aufruf : std::as_const(probe->dialoge.Aufrufe))
                gezeigt.append(aufruf.Text);
            QCOMPARE(gezeigt, meldungen);
            QCOMPARE(Raster()->Row(), 0);
            QCOMPARE(Raster()->Col(), spalte);
            QVERIFY(Raster()->EditorOffen());
            QCOMPARE(Raster()->Editor()->text(), zelle);
            QCOMPARE(Raster()->Cells(spalte, 0), zelle);
            QCOMPARE(spalteDerPerson(), gespeichert);
        }
    }

    void eingabemethodeInDerListe()
    {
        // Keyboard search by a composed letter chooses and shows the person it finds.
        Starten(QStringLiteral("[WG]\n0=Anna\n1=Bert\n2=Émile\n[Émile]\nAusgaben=8#*\n"));
        Dabei()->setFocus();
        Eingabemethode(QStringLiteral("é"));
        QCOMPARE(Dabei()->Eintrag(Dabei()->ItemIndex()), QStringLiteral("Émile"));
        QCOMPARE(probe->fenster->AktPerson, Person("Émile"));
        QCOMPARE(Label(), QStringLiteral("Émile:"));
        QCOMPARE(probe->Raster(), QStringList{"8|"});
        QCOMPARE(Person("Anna")->Ausgaben, QStringList{QString()});
    }

    void einMonatVonAnfangBisEnde()
    {
        // A flat's month: three flatmates added, amounts and absent days typed, one excluded
        // and included again, the results checked against figures worked out by hand, then
        // the program closed and started again from the file it wrote.
        Starten();
        for (const QString& name :
             {QStringLiteral("Mia"), QStringLiteral("Jonas"), QStringLiteral("Lea")})
            NameHinzufuegen(name);
        QCOMPARE(Dabei()->Eintraege(), QStringList({"Jonas", "Lea", "Mia"}));
        QCOMPARE(Label(), QStringLiteral("Mia"));

        // Mia: 60,00 rent share and 24,30 food, away 6 days.
        Raster()->setFocus();
        probe->Tippen(QStringLiteral("60"));
        probe->Taste(Qt::Key_Right);
        probe->Tippen(QStringLiteral("Strom"));
        probe->Taste(Qt::Key_Return);
        Raster()->SetCurrent(0, Raster()->Row());
        probe->Tippen(QStringLiteral("24,30"));
        auto* fehltage = probe->Control<QLineEdit>("EditFehltage");
        fehltage->setFocus();
        fehltage->selectAll();
        QTest::keyClicks(fehltage, QStringLiteral("6"));
        QCOMPARE(probe->Feld("EditSummeAusgaben"), QStringLiteral("84,3"));

        // Jonas: 15,75, away 0 days.
        Waehlen(Dabei(), QStringLiteral("Jonas"));
        QCOMPARE(probe->Raster(), QStringList{"|"});
        Raster()->setFocus();
        probe->Tippen(QStringLiteral("15,75"));

        // Lea: nothing paid, away 10 days; excluded and included again on the way.
        Waehlen(Dabei(), QStringLiteral("Lea"));
        fehltage->setFocus();
        fehltage->selectAll();
        QTest::keyClicks(fehltage, QStringLiteral("10"));
        probe->Klicken("SpdBtnAktNameRaus");
        QCOMPARE(Label(), QStringLiteral("Jonas:"));
        QCOMPARE(probe->Ergebnistabelle().size(), 3);
        Waehlen(NichtDabei(), QStringLiteral("Lea"));
        probe->Klicken("SpdBtnAktNameDazu");

        // December 2026 has 31 days: presence 3 × 31 − 16 = 77 days; total 100,05;
        // rate 100,05 / 77 = 1,29935...; Mia 25 days 32,48, Jonas 31 days 40,28,
        // Lea 21 days 27,29.
        probe->Seite(1);
        QCOMPARE(probe->Feld("EditTageImZeitraum"), QStringLiteral("31"));
        QCOMPARE(probe->Feld("EditGesamtAnwesend"), QStringLiteral("77"));
        QCOMPARE(probe->Feld("EditGesamtFehltage"), QStringLiteral("16"));
        QCOMPARE(probe->Feld("EditGesamtSumme"), QStringLiteral("100,05"));
        QCOMPARE(probe->Feld("EditTagessatz"), QStringLiteral("1,30"));
        QCOMPARE(probe->Ergebnistabelle().mid(1),
                 QList<QStringList>({{"Mia", "84,30", "32,48", "51,82"},
                                     {"Jonas", "15,75", "40,28", "-24,53"},
                                     {"Lea", "0,00", "27,29", "-27,29"}}));
        QCOMPARE(probe->Geldwechsel(), QStringList({"Jonas -> Mia: 24,53", "Lea -> Mia: 27,29"}));
        QVERIFY(probe->Control<QWidget>("SpdBtnDrucken")->isEnabled());
        QVERIFY(probe->Schliessen());

        // Started again from the written file, everything is as it was; the records are in
        // roster order now.
        const QString datei = probe->Text();
        auto zweite = std::make_unique<TFensterProbe>();
        zweite->DateiBytes(probe->Bytes());
        besitz = std::move(zweite);
        probe = besitz.get();
        probe->Starten();
        QCOMPARE(Dabei()->Eintraege(), QStringList({"Jonas", "Lea", "Mia"}));
        QCOMPARE(Label(), QStringLiteral("Jonas:"));
        Waehlen(Dabei(), QStringLiteral("Mia"));
        QCOMPARE(probe->Raster(), QStringList({"60|Strom", "24,30|"}));
        QCOMPARE(probe->Feld("EditFehltage"), QStringLiteral("6"));
        QCOMPARE(probe->Feld("EditGesamtSumme"), QStringLiteral("100,05"));
        QCOMPARE(probe->Geldwechsel(), QStringList({"Jonas -> Mia: 24,53", "Lea -> Mia: 27,29"}));
        QVERIFY(probe->Schliessen());
        // Saved again, the file is the same: Lea's empty amount line, which the load would drop
        // as every line that is no amount, was not written in the first place.
        QVERIFY(datei.contains(QStringLiteral("[Lea]\nFehltage=10\nAusgaben=\nBeschreibungen=\n")));
        const QString zweiteDatei = probe->Text();
        QCOMPARE(zweiteDatei, datei);
        QVERIFY(zweiteDatei.contains(QStringLiteral(
            "[Mia]\nFehltage=6\nAusgaben=60#*24,30#*\nBeschreibungen=Strom#*#*\nDabei=1\n")));
    }
};

QTEST_MAIN(TestEingaben)
#include "tst_eingaben.moc"
