#include "Datum.h"
#include "Eingabemethode.h"
#include "Eingaben.h"
#include "Fensterprobe.h"
#include "Zahlenlesen.h"
#include "Zahlentext.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHash>
#include <QMenu>

namespace {

// Anna, Bert and Carla, all included, November 2026 (30 days).
const QString Drei =
    QStringLiteral("[WG]\n0=Anna\n1=Bert\n2=Carla\n"
                   "[BASISWERTE]\nDatum=10.11.2026\nGanzerMonat=Ja\nDatumBis=\n"
                   "[Anna]\nFehltage=0\nAusgaben=10#*20#*\nBeschreibungen=Brot#*Milch#*\nDabei=1\n"
                   "[Bert]\nFehltage=3\nAusgaben=5#*\nBeschreibungen=Bier#*\nDabei=1\n"
                   "[Carla]\nFehltage=0\nAusgaben=\nBeschreibungen=\nDabei=1\n");

// These texts are compared letter for letter. The first one is shown as a "Fehler" and the second
// as a "Nachricht", so tests that may see both walk through the whole list of dialog calls instead
// of asking for one kind; that checks their order as well.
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
    // Owns the probe, while the plain pointer beside it is a second view of the same object. Both
    // have to be set together, and the plain one may be used only between a start and cleanup.
    std::unique_ptr<TFensterProbe> besitz;

    TStringGrid* Raster() const { return probe->Control<TStringGrid>("SGrdWerte"); }
    TSortierteListe* Dabei() const { return probe->Control<TSortierteListe>("LBoxDabeiNamen"); }
    TSortierteListe* NichtDabei() const
    {
        return probe->Control<TSortierteListe>("ListBoxNichtNamen");
    }
    QString Label() const { return probe->Control<QLabel>("LblAusgabenFuer")->text(); }
    const TEingaben& Eingaben() const { return probe->fenster->Eingaben(); }
    const TMiBeWoAusgaben* Person(const char* name) const
    {
        return Eingaben().FindeName(QString::fromUtf8(name));
    }

    // An empty text means a start without a data file. The file has to be in place before the
    // window starts, because it is read then. When a test calls this twice, the new probe is built
    // first and the assignment then destroys the old one.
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
        // The answer must be waiting before the click, because the dialog is asked while the click
        // is being handled. The assignment also replaces answers left over from an earlier step.
        probe->dialoge.Eingaben = {name};
        probe->Klicken("SpdBtnNamenDazu");
    }

    // Puts the focus on a cell of the grid without opening it.
    void Zelle(int spalte, int zeile) const
    {
        // The current cell alone is not enough: the tests send later keys to the widget that has
        // the focus.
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
                TFensterProbe::Waehlen(Dabei(), schritt);
            }
        }
    }

private Q_SLOTS:
    // Runs after each data row, also after a failed one, so no window, dialog script or changed
    // record reaches the next row.
    void cleanup() { besitz.reset(); }

    void ersterNameInLeererListe()
    {
        Starten();
        NameHinzufuegen(QStringLiteral("Anna"));
        QCOMPARE(Dabei()->Eintraege(), QStringList{"Anna"});
        QCOMPARE(Dabei()->ItemIndex(), 0);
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
        QCOMPARE(Label(), QStringLiteral("Bert"));
        // New records go to the end of the household; the roster is sorted.
        QCOMPARE(Eingaben().PersonenAusgaben().Items(2)->Name, QStringLiteral("Carl"));
        QCOMPARE(probe->Text(), QStringLiteral("[WG]\n0=Anna\n1=Bert\n2=Carl\n"));
        QCOMPARE(probe->Feld("EditGesamtAnwesend"), QStringLiteral("93"));
    }

    void abgelehnteNamen_data()
    {
        QTest::addColumn<QString>("eingabe");
        // An empty text here means that no warning may appear, "*" means one warning that is not
        // the one about a duplicate, and anything else is the exact wording.
        QTest::addColumn<QString>("warnung");

        QTest::newRow("same name in other letter case") << "ANNA"
                                                        << "Name schon vorhanden.";
        QTest::newRow("same name with blanks around") << " Anna "
                                                      << "Name schon vorhanden.";
        QTest::newRow("cancel gives the empty text") << ""
                                                     << "";
        QTest::newRow("only blanks") << "   "
                                     << "";
        // A person's section carries the person's name as its heading, so such a name would fall
        // together with the roster's section. The lower case shows that letter case does not get
        // round the check.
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
        QCOMPARE(Eingaben().NamenListe().Namen(), QStringList{"Anna"});
        QCOMPARE(Dabei()->Eintraege(), QStringList{"Anna"});
        QCOMPARE(Eingaben().PersonenAusgaben().Count(), 1);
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
        QCOMPARE(Eingaben().NamenListe().Namen(), QStringList{"Anna"});
        QCOMPARE(Dabei()->Eintraege(), QStringList{"Anna"});
        QCOMPARE(Eingaben().PersonenAusgaben().Count(), 1);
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
        TFensterProbe::Waehlen(Dabei(), QStringLiteral("Carla"));
        QCOMPARE(Label(), QStringLiteral("Carla:"));
        QCOMPARE(probe->Raster(), QStringList{"|"});
        QCOMPARE(probe->Feld("EditFehltage"), QStringLiteral("0"));
        // Choosing Anna again shows her lines; Carla's one empty row showed her record as it
        // is, without lines, and leaves it so.
        TFensterProbe::Waehlen(Dabei(), QStringLiteral("Anna"));
        QCOMPARE(probe->Raster(), QStringList({"10|Brot", "20|Milch"}));
        QCOMPARE(Person("Carla")->Ausgaben, QStringList());
        QCOMPARE(probe->Feld("EditSummeAusgaben"), QStringLiteral("30"));
        // Clicking the shown name again shows nothing anew.
        Raster()->SetCells(1, 0, QStringLiteral("geändert"));
        TFensterProbe::Waehlen(Dabei(), QStringLiteral("Anna"));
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
        QCOMPARE(probe->Raster(), QStringList{"|"});
        QCOMPARE(probe->Geldwechsel().size(), 1);
        QVERIFY(probe->Geldwechsel()[0].startsWith(QStringLiteral("Berechnung macht keinen Sinn")));

        // Including Bert shows Bert's own lines; Carla keeps hers.
        TFensterProbe::Waehlen(NichtDabei(), QStringLiteral("Bert"));
        probe->Klicken("SpdBtnAktNameDazu");
        QVERIFY(Raster()->isEnabled());
        QCOMPARE(Label(), QStringLiteral("Bert:"));
        QCOMPARE(probe->Raster(), QStringList{"5|Bier"});
        QCOMPARE(Person("Carla")->Ausgaben, QStringList());

        // Including Anna while Bert is shown keeps Bert shown.
        TFensterProbe::Waehlen(NichtDabei(), QStringLiteral("Anna"));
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
        QCOMPARE(Eingaben().NamenListe().Namen(), QStringList({"Bert", "Carla"}));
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
        // Equal bytes show that the question comes before the first write.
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
        QCOMPARE(Eingaben().PersonenAusgaben().Count(), 0);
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
        QCOMPARE(Eingaben().NamenListe().Namen(), QStringList({"Anna", "Bert", "Carla"}));
        QCOMPARE(Dabei()->Eintraege(), QStringList({"Anna", "Bert", "Carla"}));
        QCOMPARE(Dabei()->ItemIndex(), 0);
        QCOMPARE(Label(), QStringLiteral("Anna:"));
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
        QCOMPARE(Eingaben().PersonenAusgaben().Count(), 3);
    }

    void betragTippen()
    {
        Starten(QStringLiteral("[WG]\n0=Anna\n1=Bert\n"));
        QCOMPARE(probe->Fokus(), Raster());
        probe->Tippen(QStringLiteral("12,50"));
        // The person's own sum is shown without trailing zeros, "12,5", while the total for all
        // has two decimals, "12,50". The record keeps the amount as typed, because that text goes
        // into the file.
        QCOMPARE(probe->Feld("EditSummeAusgaben"), QStringLiteral("12,5"));
        QCOMPARE(Person("Anna")->Summe, 12.5);
        QCOMPARE(Person("Anna")->Ausgaben, QStringList{"12,50"});
        QCOMPARE(probe->Feld("EditGesamtSumme"), QStringLiteral("12,50"));
        // Both are present for the full 31 days, so each bears 12,50 / 2 = 6,25, which Bert owes.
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
        // Enter moves on with the editor open, so the next amount can be typed straight away.
        // After Down this test file expects only the move.
        QVERIFY(Raster()->EditorOffen());
        probe->Tippen(QStringLiteral("7"));
        // The caret stands behind the 7, the end of the text, so Right leaves the cell for the
        // description column instead of moving the caret.
        probe->Taste(Qt::Key_Right);
        probe->Tippen(QStringLiteral("Milch"));
        QCOMPARE(probe->Raster(), QStringList({"5|", "7|Milch"}));
        // Amounts and descriptions are parallel lists joined by their index, so the first row
        // needs its empty entry: without it "Milch" would belong to the 5.
        QCOMPARE(Person("Anna")->Beschreibungen, QStringList({"", "Milch"}));
        QCOMPARE(Person("Anna")->Summe, 12.0);
    }

    void rechtsTaste_data()
    {
        QTest::addColumn<int>("spalte");
        QTest::addColumn<QString>("getippt");
        // Number of times Left is pressed after typing, which decides whether the caret stands at
        // the end of the text or inside it.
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
        // An empty text types nothing, so the cell stays closed for the rows that need it closed.
        probe->Tippen(getippt);
        for (int i = 0; i < links; ++i)
            probe->Taste(Qt::Key_Left);
        probe->Taste(Qt::Key_Right);
        QCOMPARE(Raster()->Col(), spalteDanach);
        QCOMPARE(Raster()->EditorOffen(), editorOffen);
        // The caret starts behind the text, goes back by the Left keys and forward by one: 2 - 2 +
        // 1 = 1 for "12" and 4 - 2 + 1 = 3 for "Brot".
        if (editorOffen)
            QCOMPARE(Raster()->Editor()->cursorPosition(), getippt.size() - links + 1);
        // The key may move the caret or the cell but must not alter the text on either way.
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
        // One Up from row 2 leads to row 0, not to row 1: the empty row goes and the current cell
        // still moves up past the last filled one.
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
        // On a closed cell this key takes out the whole row, description included, and the rows
        // below move up.
        probe->Taste(Qt::Key_Delete);
        QCOMPARE(probe->Raster(), QStringList({"5|Brot", "9|Bier"}));
        QCOMPARE(Person("Anna")->Ausgaben, QStringList({"5", "9"}));
        QCOMPARE(Person("Anna")->Beschreibungen, QStringList({"Brot", "Bier"}));
        // 5 + 9 = 14: the sum follows the deletion at once, without another entry.
        QCOMPARE(probe->Feld("EditSummeAusgaben"), QStringLiteral("14"));
        // The removed row's texts do not come back in a new row.
        probe->Taste(Qt::Key_Down);
        QCOMPARE(probe->Raster(), QStringList({"5|Brot", "9|Bier", "|"}));
    }

    void einzigeZeileLoeschen()
    {
        Starten(QStringLiteral("[WG]\n0=Anna\n[Anna]\nAusgaben=5#*\nBeschreibungen=Brot#*\n"));
        // No cell is chosen first, since the grid has the focus after a start and its first cell
        // is current.
        probe->Taste(Qt::Key_Delete);
        QCOMPARE(probe->Raster(), QStringList{"|"});
        QCOMPARE(probe->Feld("EditSummeAusgaben"), QStringLiteral("0"));
        // The last row is emptied, not removed, so one empty text stays in the record, just as for
        // a person who never had entries.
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

        // Every character is checked as it comes: the 1 is accepted, the point is refused and
        // taken out, and the 5 then joins the 1, which gives "15" and one message.
        QTest::newRow("decimal point under German settings") << "1.5"
                                                             << "15" << QStringList{NurZahlen};
        QTest::newRow("decimal comma") << "1,5"
                                       << "1,5" << QStringList{};
        QTest::newRow("hash becomes a blank that is no amount")
            << "#"
            << "" << QStringList({CodeZeichen, NurZahlen});
        // The star is turned into a blank before the number check, and "12 " still passes as an
        // amount. Hence one message here, but two for a lone "#", whose blank is no amount.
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
        // In the last row the text up to the e stays below the limit and raises no message. The
        // final 1 would make it almost 1E16, so that character alone is taken away again.
        probe->Tippen(getippt);
        QCOMPARE(Raster()->Cells(0, 0), zelle);
        QStringList gezeigt;
        // Collects the dialogs of all kinds in the order they came. as_const keeps the loop from
        // detaching the list, which Qt's containers would otherwise do for a copy that is shared.
        for (const auto& aufruf : std::as_const(probe->dialoge.Aufrufe))
            gezeigt.append(aufruf.Text);
        QCOMPARE(gezeigt, meldungen);
    }

    void minusVorDenBetrag()
    {
        // A negative amount is typed in order, the sign first; it can also be put before the
        // digits afterwards, as the help page tells.
        Starten(QStringLiteral("[WG]\n0=Anna\n1=Bert\n"));
        probe->Tippen(QStringLiteral("-"));
        QVERIFY(probe->dialoge.Aufrufe.isEmpty());
        QCOMPARE(Raster()->Cells(0, 0), QStringLiteral("-"));
        // The sign alone counts as nothing, and blocks nothing: the digits after it reach the
        // record.
        QCOMPARE(probe->Feld("EditSummeAusgaben"), QStringLiteral("0"));
        probe->Tippen(QStringLiteral("3,5"));
        QCOMPARE(Person("Anna")->Ausgaben, QStringList{"-3,5"});
        QCOMPARE(probe->Feld("EditSummeAusgaben"), QStringLiteral("-3,5"));
        QCOMPARE(probe->Geldwechsel(), QStringList{"Anna -> Bert: 1,75"});
        probe->Taste(Qt::Key_Down);
        probe->Tippen(QStringLiteral("3"));
        probe->Taste(Qt::Key_Home);
        probe->Tippen(QStringLiteral("+"));
        QVERIFY(probe->dialoge.Aufrufe.isEmpty());
        QCOMPARE(Person("Anna")->Ausgaben, QStringList({"-3,5", "+3"}));
        QCOMPARE(probe->Feld("EditSummeAusgaben"), QStringLiteral("-0,5"));
    }

    void vorzeichenAllein_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("schritte");
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<int>("meldungen");

        QTest::newRow("minus taken back with Escape") << "-"
                                                      << "Esc" << 1 << 0;
        QTest::newRow("plus left with Enter") << "+"
                                              << "Enter" << 1 << 1;
        QTest::newRow("minus on the last row, Down adds no row") << "-"
                                                                 << "Down Esc" << 1 << 0;
        QTest::newRow("minus, Right to the description") << "-"
                                                         << "Right" << 1 << 1;
        QTest::newRow("minus, another cell clicked") << "-"
                                                     << "Klick" << 1 << 1;
        QTest::newRow("minus, another person shown") << "-"
                                                     << "Bert Anna" << 1 << 1;
        QTest::newRow("blanks and a sign pasted, Escape") << "*  -"
                                                          << "Esc" << 1 << 0;
    }

    void vorzeichenAllein()
    {
        // A sign that no digit follows is no amount: the cell closed on it holds nothing, with
        // the message about numbers once (Escape takes it back without one), and nothing is
        // pending that blocks the next keys.
        QFETCH(QString, eingabe);
        QFETCH(QString, schritte);
        QFETCH(int, zeilen);
        QFETCH(int, meldungen);
        Starten(QStringLiteral("[WG]\n0=Anna\n1=Bert\n"));
        if (eingabe.startsWith(QLatin1Char('*'))) {
            QGuiApplication::clipboard()->setText(eingabe.mid(1));
            probe->Taste(Qt::Key_F2);
            QTest::keyClick(probe->Fokus(), Qt::Key_V, Qt::ControlModifier);
        } else {
            probe->Tippen(eingabe);
        }
        QVERIFY(probe->dialoge.Aufrufe.isEmpty());
        QVERIFY(Raster()->EditorOffen());
        Schritte(schritte);
        QCOMPARE(probe->dialoge.Texte(QStringLiteral("Fehler")),
                 meldungen ? QStringList{NurZahlen} : QStringList());
        QCOMPARE(probe->dialoge.Aufrufe.size(), meldungen);
        QCOMPARE(Raster()->Cells(0, 0), QString());
        QCOMPARE(Raster()->RowCount(), zeilen);
        Zelle(0, 0);
        probe->Tippen(QStringLiteral("4"));
        QCOMPARE(Person("Anna")->Ausgaben.first(), QStringLiteral("4"));
        QCOMPARE(probe->Feld("EditSummeAusgaben"), QStringLiteral("4"));
    }

    void vorzeichenNachLeerzeichen()
    {
        // Blanks may stand before the sign (a pasted " -"); the digit that follows makes it an
        // amount.
        Starten(QStringLiteral("[WG]\n0=Anna\n1=Bert\n"));
        probe->Taste(Qt::Key_F2);
        QGuiApplication::clipboard()->setText(QStringLiteral(" -"));
        QTest::keyClick(probe->Fokus(), Qt::Key_V, Qt::ControlModifier);
        probe->Tippen(QStringLiteral("2"));
        probe->Taste(Qt::Key_Return);
        QVERIFY(probe->dialoge.Aufrufe.isEmpty());
        QCOMPARE(Raster()->Cells(0, 0), QStringLiteral(" -2"));
        QCOMPARE(Person("Anna")->Summe, -2.0);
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
        QTest::newRow("amount with a currency sign pasted over the amount") << "F2"
                                                                            << "12 €" << true;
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
        // A word missing from the table gives key 0 and no failure, so a new data row with another
        // key needs an entry above.
        for (const QString& schritt : schritte.split(QLatin1Char(' ')))
            probe->Taste(tasten.value(schritt));
        if (einfuegen) {
            QGuiApplication::clipboard()->setText(eingabe);
            // The keys go to whatever has the focus, which is the open editor after F2.
            QTest::keyClick(probe->Fokus(), Qt::Key_V, Qt::ControlModifier);
        } else {
            probe->Tippen(eingabe);
        }
        QCOMPARE(probe->dialoge.Texte(QStringLiteral("Fehler")), QStringList{NurZahlen});
        // Counts dialogs of every kind, so a second message of another sort would be noticed as
        // well.
        QCOMPARE(probe->dialoge.Aufrufe.size(), 1);
        QCOMPARE(Raster()->Cells(0, 0), QStringLiteral("100,00"));
        // Escape closes the cell and Enter goes on into a new row: nothing more is taken away,
        // and no further message comes.
        for (const Qt::Key taste : {Qt::Key_Escape, Qt::Key_Return}) {
            probe->Taste(taste);
            QCOMPARE(Raster()->Cells(0, 0), QStringLiteral("100,00"));
        }
        // Enter went on into a new row, as it does from a valid amount.
        QCOMPARE(Raster()->RowCount(), 2);
        QCOMPARE(probe->dialoge.Aufrufe.size(), 1);
        QCOMPARE(Person("Anna")->Ausgaben.first(), QStringLiteral("100,00"));
        QCOMPARE(probe->Feld("EditSummeAusgaben"), QStringLiteral("100"));
        QVERIFY(probe->Schliessen());
        // The empty row that Enter added is not written: the list ends after the one amount.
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
        // The text comes from the second row although its cell was never opened.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("20"));
        QGuiApplication::clipboard()->setText(ablage);
        Zelle(0, 0);
        QTest::keyClick(probe->Fokus(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Raster()->Cells(0, 0), zelle);
        // Pasting on a closed cell must not leave an editor behind, unlike typing, which opens
        // one.
        QVERIFY(!Raster()->EditorOffen());
        QStringList gezeigt;
        for (const auto& aufruf : std::as_const(probe->dialoge.Aufrufe))
            gezeigt.append(aufruf.Text);
        QCOMPARE(gezeigt, meldungen);
        // The record already holds the new text, without the cell being left or another key being
        // pressed.
        QCOMPARE(Person("Anna")->Ausgaben, QStringList({zelle, "20"}));
        // The expected sum is worked out from the cell: 20 + 7,5 = 27,5, then 20 + 10 = 30 after
        // the refused text, and 20 + 7 = 27 for "7 ". The dereference needs the expected cell text
        // to be an amount, so a new data row must keep to that.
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
        // The character is replaced and not dropped, so the text keeps its length and the words
        // stay apart.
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
        QTest::newRow("pasted into a description") << 1 << true << "Brot\tund *Milch"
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
        probe->Taste(Qt::Key_End);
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
        QTest::newRow("a blank before the number") << " 3" << 3 << " 3" << false;
        QTest::newRow("blanks before the sign") << "  -2" << -2 << "  -2" << false;
        QTest::newRow("a blank alone keeps the days") << " " << 4 << " " << false;
        QTest::newRow("a blank after the number empties the field") << "3 " << 3 << "" << true;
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
        // Emptying the field changes nothing in the record yet, so the 4 is still there when the
        // first character arrives.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, getippt);
        QCOMPARE(Person("Anna")->Fehltage, fehltage);
        QCOMPARE(edit->text(), feld);
        QCOMPARE(probe->dialoge.Texte(QStringLiteral("Fehler")),
                 meldung ? QStringList{"Nur ganze Zahlen erlaubt bei den Fehltagen!"}
                         : QStringList{});
        // Bert has no absent days, so the total equals Anna's number, also for -2.
        QCOMPARE(probe->Feld("EditGesamtFehltage"), QString::number(fehltage));
    }

    void leeresFehltagefeldZeigtDenGespeichertenWert_data()
    {
        QTest::addColumn<QString>("rest");
        QTest::newRow("all digits deleted") << "";
        QTest::newRow("a sign left") << "-";
        QTest::newRow("blanks and a sign left") << "  +";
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
        // Removes the 5 just typed, so that the field holds nothing but the rest given by the data
        // row.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, rest);
        QCOMPARE(edit->text(), rest);
        QCOMPARE(Person("Anna")->Fehltage, 5);
        // Moving the focus away is what brings the stored number back; until then the text is left
        // alone, so that a user can clear the field and type anew.
        Raster()->setFocus();
        QCOMPARE(edit->text(), QStringLiteral("5"));
        QCOMPARE(probe->Feld("EditGesamtFehltage"), QStringLiteral("5"));
        // Neither an empty field nor a lone sign counts as wrong input, so no message may come.
        QVERIFY(probe->dialoge.Aufrufe.isEmpty());
    }

    void fehltageOhneGezeigtePerson()
    {
        // Ada is excluded, so nobody is shown; the field still shows her 9 days. What is typed
        // there now goes into no record: Ada, included again, still has 9, also in the file.
        Starten(QStringLiteral("[WG]\n0=Ada\n1=Ben\n[Ada]\nFehltage=9\nDabei=1\n"
                               "[Ben]\nFehltage=1\nDabei=0\n"));
        QCOMPARE(probe->Feld("EditFehltage"), QStringLiteral("9"));
        TFensterProbe::Waehlen(Dabei(), QStringLiteral("Ada"));
        probe->Klicken("SpdBtnAktNameRaus");
        QCOMPARE(Label(), QStringLiteral("(niemand)"));
        auto* edit = probe->Control<QLineEdit>("EditFehltage");
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("3"));
        QCOMPARE(edit->text(), QStringLiteral("3"));
        QCOMPARE(Person("Ada")->Fehltage, 9);
        QCOMPARE(Person("Ben")->Fehltage, 1);
        TFensterProbe::Waehlen(NichtDabei(), QStringLiteral("Ada"));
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
        // Starten cannot be used in this test: the locale has to change after the probe is built
        // and before its window starts and reads the file.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        probe->Datei(
            QStringLiteral("[WG]\n0=Anna\n1=Bert\n[BASISWERTE]\nDatum=10.11.2025\n"
                           "GanzerMonat=Ja\nDatumBis=\n[Anna]\nFehltage=0\n"
                           "Ausgaben=100,00#*50#*\nBeschreibungen=Miete#*Strom#*\nDabei=1\n"));
        probe->Starten();
        // Just the separator is adapted. The two decimals of "100,00" are kept, and "50" gets
        // none.
        QCOMPARE(probe->Raster(), QStringList({"100.00|Miete", "50|Strom"}));
        QCOMPARE(probe->Feld("EditSummeAusgaben"), QStringLiteral("150"));
        QCOMPARE(probe->fenster->windowTitle(), QStringLiteral("Abrechnung für November 2025"));
        Zelle(0, 1);
        probe->Taste(Qt::Key_Down);
        probe->Tippen(QStringLiteral("2,5"));
        QCOMPARE(probe->dialoge.Texte(QStringLiteral("Fehler")), QStringList{NurZahlen});
        // The comma is taken out as it is typed, so the 2 and the 5 end up side by side.
        QCOMPARE(Raster()->Cells(0, 2), QStringLiteral("25"));
        // Selects the text of the open cell, so that the next characters replace "25" instead of
        // being added to it.
        QTest::keyClick(probe->Fokus(), Qt::Key_A, Qt::ControlModifier);
        probe->Tippen(QStringLiteral("2.5"));
        // 100 + 50 + 2.5 = 152.5, written with the point of the current settings.
        QCOMPARE(probe->Feld("EditSummeAusgaben"), QStringLiteral("152.5"));
        QVERIFY(probe->Schliessen());
        // The new amount is saved with a comma, although it was typed and shown with a point. The
        // third description is empty but keeps its own end mark, so both lists have three entries.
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
        TFensterProbe::Waehlen(Dabei(), QStringLiteral("Bert"));
        TFensterProbe::Waehlen(Dabei(), QStringLiteral("Anna"));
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
        // The tests tell the two kinds of question apart by their buttons, not just by their text.
        QCOMPARE(probe->dialoge.Aufrufe.last().Knoepfe, TFrageKnoepfe::JaNein);
        QCOMPARE(Person("Anna")->Summe, 30.0);

        probe->dialoge.Antworten = {true};
        probe->Klicken("SpdBtnLoeschen");
        for (const char* name : {"Anna", "Bert", "Carla"}) {
            // The list itself is empty here, without the one empty text that a shown row leaves
            // behind.
            QVERIFY(Person(name)->Ausgaben.isEmpty());
            QCOMPARE(Person(name)->Fehltage, 0);
            QCOMPARE(Person(name)->Summe, 0.0);
        }
        QCOMPARE(probe->Raster(), QStringList{"|"});
        QCOMPARE(probe->Feld("EditFehltage"), QStringLiteral("0"));
        QCOMPARE(probe->Feld("EditSummeAusgaben"), QStringLiteral("0"));
        QCOMPARE(Label(), QStringLiteral("Anna:"));
        QCOMPARE(Dabei()->Anzahl(), 3);
        // The date does not stay at the file's 10.11.2026 but goes to the day the tests run under
        // as today, which is why the period below has December's 31 days.
        QCOMPARE(TagVonWert(probe->Control<TDatumsWahl>("DateTimePicker")->Wert()),
                 QDate(2026, 12, 15));
        QCOMPARE(probe->Feld("EditTageImZeitraum"), QStringLiteral("31"));
        QCOMPARE(probe->Feld("EditGesamtSumme"), QStringLiteral("0,00"));
        // With nothing spent nobody owes anything, so the list of transfers is empty.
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
        const QString name = Label().chopped(1);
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
        // The same steps without those that open an editor. It is empty where opening and leaving
        // the editor is all that happens, so that plain starting and closing gives the expected
        // file.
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
        // The expected text comes from a run of the program itself, because choosing a person or
        // clearing the inputs changes the file for its own reasons; what counts is that an opened
        // editor adds nothing.
        Schritte(ohneEditor);
        QVERIFY(probe->Schliessen());
        // Kept as a copy, because the next start replaces the probe together with its file.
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
        // Asks for the record at each call, since the loop below starts a new window and the
        // records of the first are gone by then.
        const auto spalteDerPerson = [this, spalte] {
            return spalte == 0 ? Person("Anna")->Ausgaben : Person("Anna")->Beschreibungen;
        };
        // The first pass types the text with keys and the second commits it through the input
        // method. Both are held to the same expectations, so the typed pass serves as the
        // yardstick.
        for (const bool festgelegt : {false, true}) {
            Starten(Drei);
            const QStringList vorher = spalteDerPerson();
            Zelle(spalte, 0);
            if (festgelegt) {
                Eingabemethode(text);
                // The commit alone arrives without a key, so the record must still be as it was,
                // even though the cell may show the new text.
                QCOMPARE(spalteDerPerson(), vorher);
                // This release brings the change into the record, as it does after ordinary
                // typing.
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
            // The editor and the cell below it have to show the same text, also after a refusal,
            // when both go back to "10".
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
        QCOMPARE(Label(), QStringLiteral("Émile:"));
        QCOMPARE(probe->Raster(), QStringList{"8|"});
        QCOMPARE(Person("Anna")->Ausgaben, QStringList());
    }

    void anderePersonBeginntBeimErstenBetrag()
    {
        // Tab from a description to the list, Down to the next person, Shift+Tab back: what is
        // typed then is the new person's first amount, not a description.
        Starten(Drei);
        Zelle(1, 1);
        probe->Taste(Qt::Key_F2);
        probe->Tippen(QStringLiteral("e"));
        probe->Taste(Qt::Key_Tab);
        QCOMPARE(probe->Fokus(), Dabei());
        probe->Taste(Qt::Key_Down);
        QCOMPARE(Label(), QStringLiteral("Bert:"));
        QTest::keyClick(probe->Fokus(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(probe->Fokus(), Raster());
        QCOMPARE(Raster()->Col(), 0);
        QCOMPARE(Raster()->Row(), 0);
        probe->Tippen(QStringLiteral("25,80"));
        QCOMPARE(Person("Bert")->Ausgaben, QStringList{"25,80"});
        QCOMPARE(Person("Bert")->Beschreibungen, QStringList{"Bier"});
        QCOMPARE(Person("Anna")->Beschreibungen, QStringList({"Brot", "e"}));
        QVERIFY(probe->dialoge.Aufrufe.isEmpty());
        // Including somebody shows the same person again: the cell stays where it is.
        Dabei()->SetItemIndex(Dabei()->Suchen(QStringLiteral("Carla")));
        probe->Klicken("SpdBtnAktNameRaus");
        TFensterProbe::Waehlen(Dabei(), QStringLiteral("Bert"));
        Zelle(1, 0);
        TFensterProbe::Waehlen(NichtDabei(), QStringLiteral("Carla"));
        probe->Klicken("SpdBtnAktNameDazu");
        QCOMPARE(Label(), QStringLiteral("Bert:"));
        QCOMPARE(Raster()->Col(), 1);
    }

    void beschreibungIstKeinBetrag()
    {
        // A description whose cell closes as the mouse goes on to an amount is no amount: it
        // stays whole, without a message.
        Starten(Drei);
        Zelle(1, 0);
        probe->Tippen(QStringLiteral("Brötchen"));
        const QRect betrag = Raster()->visualRect(Raster()->model()->index(1, 0));
        QTest::mouseClick(Raster()->viewport(), Qt::LeftButton, {}, betrag.center());
        QVERIFY(!Raster()->EditorOffen());
        QCOMPARE(Raster()->Cells(1, 0), QStringLiteral("Brötchen"));
        QVERIFY(probe->dialoge.Aufrufe.isEmpty());
        probe->Tippen(QStringLiteral("4"));
        QCOMPARE(Person("Anna")->Ausgaben, QStringList({"10", "4"}));
        QCOMPARE(Person("Anna")->Beschreibungen, QStringList({"Brötchen", "Milch"}));
    }

    void zeileOhneBetrag()
    {
        // A description without an amount stays in the record while the program runs, and the
        // window says below the grid that the data file cannot keep it; nothing asks.
        Starten(QStringLiteral("[WG]\n0=Anna\n1=Bert\n[Anna]\nAusgaben=5#*\n"
                               "Beschreibungen=Brot#*\n"));
        auto* hinweis = probe->Control<QLabel>("LblZeilenOhneBetrag");
        QVERIFY(hinweis->isHidden());
        const int hoehe = Raster()->height();
        Zelle(0, 0);
        probe->Taste(Qt::Key_Down);
        probe->Taste(Qt::Key_Right);
        probe->Tippen(QStringLiteral("Milch"));
        const QString text = QStringLiteral(
            "Zeile 2 hat eine Beschreibung, aber keinen Betrag: sie wird nicht gespeichert.");
        QVERIFY(hinweis->isVisible());
        QCOMPARE(hinweis->text(), text);
        QCOMPARE(Raster()->accessibleDescription(), text);
        // The note takes the grid's lowest rows and no more of the panel.
        QVERIFY(Raster()->height() < hoehe);
        QVERIFY(Raster()->geometry().bottom() < hinweis->geometry().top());
        QCOMPARE(hinweis->geometry().bottom(), Raster()->parentWidget()->height() - 1);
        QCOMPARE(Person("Anna")->Ausgaben, QStringList({"5", ""}));
        QCOMPARE(Person("Anna")->Beschreibungen, QStringList({"Brot", "Milch"}));
        // Up on that last row keeps it: it is not empty. (Enter closes the cell: its amount is
        // empty, so no row is added.)
        probe->Taste(Qt::Key_Return);
        probe->Taste(Qt::Key_Up);
        QCOMPARE(probe->Raster(), QStringList({"5|Brot", "|Milch"}));
        // Another person shown and Anna again: the row is there, and so is the note.
        TFensterProbe::Waehlen(Dabei(), QStringLiteral("Bert"));
        QVERIFY(hinweis->isHidden());
        QCOMPARE(Raster()->height(), hoehe);
        TFensterProbe::Waehlen(Dabei(), QStringLiteral("Anna"));
        QCOMPARE(probe->Raster(), QStringList({"5|Brot", "|Milch"}));
        QVERIFY(hinweis->isVisible());
        // Several rows are named together.
        Raster()->SetCells(0, 0, QString());
        Zelle(0, 0);
        probe->Taste(Qt::Key_Escape);
        QCOMPARE(hinweis->text(), QStringLiteral("Die Zeilen 1 und 2 haben eine Beschreibung, aber "
                                                 "keinen Betrag: sie werden nicht gespeichert."));
        QVERIFY(probe->dialoge.Aufrufe.isEmpty());
        QVERIFY(probe->Schliessen());
        QVERIFY(probe->Text().contains(QStringLiteral("[Anna]\nAusgaben=\nBeschreibungen=\n")));
    }

    void zeilenOhneBetragNennen_data()
    {
        QTest::addColumn<QString>("ausgaben");
        QTest::addColumn<QString>("beschreibungen");
        QTest::addColumn<QString>("hinweis");

        QTest::newRow("two rows") << "#*5#*#*"
                                  << "a#*b#*c#*"
                                  << "Die Zeilen 1 und 3 haben eine Beschreibung, aber keinen "
                                     "Betrag: sie werden nicht gespeichert.";
        QTest::newRow("six rows, four named")
            << "#*#*#*#*#*#*"
            << "a#*b#*c#*d#*e#*f#*"
            << "Die Zeilen 1, 2, 3, 4 und 2 weitere haben eine Beschreibung, aber keinen Betrag: "
               "sie werden nicht gespeichert.";
        QTest::newRow("a blank description is none") << "#*5#*"
                                                     << " #*b#*"
                                                     << "";
    }

    void zeilenOhneBetragNennen()
    {
        // The file holds the rows: a pasted column without amounts would give them. The first
        // load drops such rows; here they come from the grid.
        QFETCH(QString, ausgaben);
        QFETCH(QString, beschreibungen);
        QFETCH(QString, hinweis);
        Starten(QStringLiteral("[WG]\n0=Anna\n1=Bert\n"));
        const QStringList betraege = ausgaben.split(QStringLiteral("#*"));
        const QStringList texte = beschreibungen.split(QStringLiteral("#*"));
        Raster()->SetRowCount(static_cast<int>(betraege.size()) - 1);
        Raster()->SpalteSetzen(0, betraege);
        Raster()->SpalteSetzen(1, texte);
        Zelle(0, 0);
        probe->Taste(Qt::Key_Escape);
        auto* label = probe->Control<QLabel>("LblZeilenOhneBetrag");
        QCOMPARE(label->isVisible(), !hinweis.isEmpty());
        QCOMPARE(label->text(), hinweis);
        if (!hinweis.isEmpty())
            QVERIFY(label->height() >= label->heightForWidth(label->width()));
    }

    void fehltageAusserhalbDesZeitraums()
    {
        // February 2027 has 28 days. Absent days below 0 or beyond them are taken as typed,
        // and said at the field and on the page "Ergebnisse"; the same when the period shrinks
        // below the days typed.
        Starten(QStringLiteral("[WG]\n0=Anna\n1=Bert\n2=Carla\n[BASISWERTE]\nDatum=10.03.2027\n"
                               "GanzerMonat=Ja\nDatumBis=\n[Bert]\nFehltage=30\n"
                               "[Carla]\nFehltage=45\nDabei=0\n"));
        auto* amFeld = probe->Control<QLabel>("LblFehltageWarnung");
        auto* ergebnisse = probe->Control<QLabel>("LblFehltageErgebnisse");
        auto* edit = probe->Control<QLineEdit>("EditFehltage");
        QCOMPARE(probe->Feld("EditTageImZeitraum"), QStringLiteral("31"));
        QVERIFY(amFeld->isHidden());
        QVERIFY(ergebnisse->text().isEmpty());

        // The period shortened to February: Bert's 30 days are too many. Anna is shown.
        auto* von = probe->Control<TDatumsWahl>("DateTimePicker");
        von->setFocus();
        von->setSelectedSection(QDateTimeEdit::MonthSection);
        QTest::keyClick(von, Qt::Key_Down);
        QCOMPARE(probe->Feld("EditTageImZeitraum"), QStringLiteral("28"));
        QVERIFY(amFeld->isHidden());
        const QString nurBert = QStringLiteral("Fehltage außerhalb von 0 bis 28, den Tagen des "
                                               "Zeitraums: Bert (30). Die Anteile sind so nicht "
                                               "sinnvoll.");
        QCOMPARE(ergebnisse->text(), nurBert);
        QCOMPARE(probe->Control<QWidget>("SgrdPlusMinus")->accessibleDescription(), nurBert);
        probe->Seite(1);
        QVERIFY(ergebnisse->isVisible());
        probe->Seite(0);

        // Anna's typed days: 40 and -1 are said at the field, 28 is not.
        const auto tippen = [&](const QString& tage) {
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, tage);
        };
        tippen(QStringLiteral("40"));
        QCOMPARE(Person("Anna")->Fehltage, 40);
        QVERIFY(amFeld->isVisible());
        QCOMPARE(amFeld->text(), QStringLiteral("Mehr als die 28 Tage des Zeitraums!"));
        QCOMPARE(edit->accessibleDescription(), amFeld->text());
        QCOMPARE(ergebnisse->text(), QStringLiteral("Fehltage außerhalb von 0 bis 28, den Tagen "
                                                    "des Zeitraums: Anna (40), Bert (30). Die "
                                                    "Anteile sind so nicht sinnvoll."));
        tippen(QStringLiteral("28"));
        QVERIFY(amFeld->isHidden());
        QCOMPARE(edit->accessibleDescription(), QString());
        QCOMPARE(ergebnisse->text(), nurBert);
        tippen(QStringLiteral("-1"));
        QCOMPARE(amFeld->text(), QStringLiteral("Weniger als 0 Fehltage!"));
        QVERIFY(ergebnisse->text().contains(QStringLiteral("Anna (-1), Bert (30)")));
        // The field speaks of the person shown, the page of those included.
        TFensterProbe::Waehlen(Dabei(), QStringLiteral("Bert"));
        QCOMPARE(amFeld->text(), QStringLiteral("Mehr als die 28 Tage des Zeitraums!"));
        probe->Klicken("SpdBtnAktNameRaus");
        QCOMPARE(Label(), QStringLiteral("Anna:"));
        QCOMPARE(amFeld->text(), QStringLiteral("Weniger als 0 Fehltage!"));
        QVERIFY(ergebnisse->text().contains(QStringLiteral(": Anna (-1). ")));
        tippen(QStringLiteral("0"));
        QVERIFY(amFeld->isHidden());
        QVERIFY(ergebnisse->text().isEmpty());
        QVERIFY(probe->dialoge.Aufrufe.isEmpty());
        // Nothing is refused: the settlement takes the days as typed.
        QVERIFY(probe->Schliessen());
        QVERIFY(probe->Text().contains(QStringLiteral("[Bert]\nFehltage=30\n")));
    }

    void einfuegenAusTabelle_data()
    {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("wie");
        QTest::addColumn<QString>("ablage");
        QTest::addColumn<QStringList>("raster");
        QTest::addColumn<QStringList>("meldungen");

        // Anna's rows before: 10 Brot, 20 Milch. "Spalte Zeile" of the cell pasted into.
        QTest::newRow("one column from the first row, the closed cell")
            << "0 0"
            << "Strg+V"
            << "12,50\n3,20\n7,00\n"
            << QStringList({"12,50|Brot", "3,20|Milch", "7,00|"}) << QStringList{};
        QTest::newRow("two columns with Windows line ends")
            << "0 0"
            << "Strg+V"
            << "12,50\tBrot\r\n3,20\tMilch, frisch\r\n"
            << QStringList({"12,50|Brot", "3,20|Milch, frisch"}) << QStringList{};
        QTest::newRow("one line with two fields")
            << "0 0"
            << "Strg+V"
            << "4,99\tKäse" << QStringList({"4,99|Käse", "20|Milch"}) << QStringList{};
        QTest::newRow("from the second row on, over an amount and below the grid")
            << "0 1"
            << "Strg+V"
            << "1\n2\n"
            << QStringList({"10|Brot", "1|Milch", "2|"}) << QStringList{};
        QTest::newRow("in the open cell")
            << "0 0"
            << "F2 Strg+V"
            << "8\n9" << QStringList({"8|Brot", "9|Milch"}) << QStringList{};
        QTest::newRow("by the open cell's context menu")
            << "0 0"
            << "Menue"
            << "8\tWein\n9" << QStringList({"8|Wein", "9|Milch"}) << QStringList{};
        QTest::newRow("lines that do not read are left out and named in one message")
            << "0 0"
            << "Strg+V"
            << "5\nfünf\n\n1.234,50\tMiete\n\tTrinkgeld\n1e20\n6"
            << QStringList({"5|Brot", "6|Milch"})
            << QStringList{NurZahlen + QStringLiteral(" Nicht eingefügt:\nZeile 2: „fünf“\n"
                                                      "Zeile 4: „1.234,50“\nZeile 5: kein "
                                                      "Betrag\nZeile 6: „1e20“ ab einer "
                                                      "Billiarde")};
        QTest::newRow("code characters in a description become blanks")
            << "0 0"
            << "Strg+V"
            << "3\tA#B\n4\tC" << QStringList({"3|A B", "4|C"}) << QStringList{CodeZeichen};
        QTest::newRow("into the description column")
            << "1 0"
            << "Strg+V"
            << "Wurst\nKäse\tfein\nObst\n"
            << QStringList({"10|Wurst", "20|Käse fein", "|Obst"}) << QStringList{};
    }

    void einfuegenAusTabelle()
    {
        // Lines copied from a spreadsheet become rows from the current row on, each amount
        // checked; the record, the sum and the results follow at once, also when the mouse
        // alone pasted.
        QFETCH(QString, vorher);
        QFETCH(QString, wie);
        QFETCH(QString, ablage);
        QFETCH(QStringList, raster);
        QFETCH(QStringList, meldungen);
        Starten(QStringLiteral("[WG]\n0=Anna\n1=Bert\n[Anna]\nAusgaben=10#*20#*\n"
                               "Beschreibungen=Brot#*Milch#*\n"));
        const QStringList zelle = vorher.split(QLatin1Char(' '));
        Zelle(zelle[0].toInt(), zelle[1].toInt());
        QGuiApplication::clipboard()->setText(ablage);
        for (const QString& schritt : wie.split(QLatin1Char(' '))) {
            if (schritt == u"F2") {
                probe->Taste(Qt::Key_F2);
            } else if (schritt == u"Strg+V") {
                QTest::keyClick(probe->Fokus(), Qt::Key_V, Qt::ControlModifier);
            } else {
                Raster()->EditorOeffnen();
                QLineEdit* editor = Raster()->Editor();
                QContextMenuEvent ereignis(QContextMenuEvent::Mouse, editor->rect().center(),
                                           editor->mapToGlobal(editor->rect().center()));
                QApplication::sendEvent(editor, &ereignis);
                auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QVERIFY(menue);
                auto* einfuegen = menue->findChild<QAction*>(QStringLiteral("edit-paste"));
                QVERIFY(einfuegen);
                einfuegen->trigger();
                menue->close();
            }
        }
        QCOMPARE(probe->Raster(), raster);
        QStringList gezeigt;
        for (const auto& aufruf : std::as_const(probe->dialoge.Aufrufe))
            gezeigt.append(aufruf.Text);
        QCOMPARE(gezeigt, meldungen);
        // The current cell stays where the paste began.
        QCOMPARE(Raster()->Row(), zelle[1].toInt());
        QCOMPARE(Person("Anna")->Ausgaben, Raster()->Spalte(0));
        QCOMPARE(Person("Anna")->Beschreibungen, Raster()->Spalte(1));
        double summe = 0;
        for (const QString& betrag : Raster()->Spalte(0)) {
            if (const auto wert = BetragAnnehmen(betrag, QLocale()))
                summe = ZurSummeAddieren(summe, *wert);
        }
        QCOMPARE(probe->Feld("EditSummeAusgaben"), ZahlText(summe, QLocale()));
        QCOMPARE(probe->Feld("EditGesamtSumme"), BetragText(summe, QLocale()));
        // Every amount the grid holds now is one: nothing is pending that blocks the next keys.
        for (const QString& betrag : Raster()->Spalte(0))
            QVERIFY2(betrag.isEmpty() || BetragAnnehmen(betrag, QLocale()), qPrintable(betrag));
    }

    void abgeschnitteneTexteImHinweis()
    {
        // A description or a name cut at its cell's edge shows whole as the tool tip; a text
        // that fits leaves the grid's own hint.
        const QString lang = QStringLiteral("Getränke für das Sommerfest im Hof <b>Grill</b>");
        const QString name = QStringLiteral("Maximiliane-Charlotte von Hohenzollern-Sigmaringen");
        Starten(QStringLiteral("[WG]\n0=Anna\n1=%1\n[Anna]\nAusgaben=5#*7#*\n"
                               "Beschreibungen=%2#*Brot#*\n")
                    .arg(name, lang));
        const auto hinweis = &TFensterProbe::TipUeber;
        const QString ganz = hinweis(Raster(), 1, 0);
        QVERIFY2(ganz.contains(lang.toHtmlEscaped()), qPrintable(ganz));
        QCOMPARE(hinweis(Raster(), 1, 1), QStringLiteral("Hier die Beträge eingeben"));
        probe->Seite(1);
        auto* tabelle = probe->Control<TStringGrid>("SgrdPlusMinus");
        QCOMPARE(tabelle->Cells(0, 2), name);
        // A result row's tip is the line that explains it, which begins with the name whole.
        QVERIFY(hinweis(tabelle, 0, 2).startsWith(name + QStringLiteral(": 31 Anwesenheitstage")));
        QVERIFY(hinweis(tabelle, 0, 1).startsWith(QStringLiteral("Anna: 31 Anwesenheitstage")));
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
        TFensterProbe::Waehlen(Dabei(), QStringLiteral("Jonas"));
        QCOMPARE(probe->Raster(), QStringList{"|"});
        Raster()->setFocus();
        probe->Tippen(QStringLiteral("15,75"));

        // Lea: nothing paid, away 10 days; excluded and included again on the way.
        TFensterProbe::Waehlen(Dabei(), QStringLiteral("Lea"));
        fehltage->setFocus();
        fehltage->selectAll();
        QTest::keyClicks(fehltage, QStringLiteral("10"));
        probe->Klicken("SpdBtnAktNameRaus");
        QCOMPARE(Label(), QStringLiteral("Jonas:"));
        QCOMPARE(probe->Ergebnistabelle().size(), 3);
        TFensterProbe::Waehlen(NichtDabei(), QStringLiteral("Lea"));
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
        TFensterProbe::Waehlen(Dabei(), QStringLiteral("Mia"));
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
