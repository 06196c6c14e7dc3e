// The history in the real window: every change of the inputs is a step that "Rückgängig" takes
// back and "Wiederholen" does again, named in the commands' texts; the typing of one edit is one
// step; Escape takes the open cell back; a field's own change is its own Ctrl+Z; renaming; and
// after every step taken back the window shows what came back.
#include "Fensterprobe.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>

#include <functional>

namespace {

// Anna with two lines and no bank account, Bert with one line and 3 absent days, Carla without
// lines, all included; Dora not included, with a bank account. November 2026.
const QString Vier =
    QStringLiteral("[WG]\n0=Anna\n1=Bert\n2=Carla\n3=Dora\n"
                   "[BASISWERTE]\nDatum=10.11.2026\nGanzerMonat=Ja\nDatumBis=\n"
                   "[Anna]\nFehltage=0\nAusgaben=10#*20#*\nBeschreibungen=Brot#*Milch#*\nDabei=1\n"
                   "[Bert]\nFehltage=3\nAusgaben=5#*\nBeschreibungen=Bier#*\nDabei=1\n"
                   "[Carla]\nFehltage=0\nAusgaben=\nBeschreibungen=\nDabei=1\n"
                   "[Dora]\nFehltage=1\nAusgaben=7#*\nBeschreibungen=Tee#*\nDabei=0\n"
                   "IBAN=DE02120300000000202051\n");

const QString Iban = QStringLiteral("DE89370400440532013000");

QKeySequence Rueck()
{
    return QKeySequence(Qt::CTRL | Qt::Key_Z);
}

QKeySequence Wieder()
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
}

} // namespace

class TestVerlauf : public QObject {
    Q_OBJECT

    std::unique_ptr<TFensterProbe> probe;

    const TEingaben& Eingaben() const { return probe->fenster->Eingaben(); }
    TStringGrid* Raster() const { return probe->Control<TStringGrid>("SGrdWerte"); }
    TSortierteListe* Dabei() const { return probe->Control<TSortierteListe>("LBoxDabeiNamen"); }
    TSortierteListe* NichtDabei() const
    {
        return probe->Control<TSortierteListe>("ListBoxNichtNamen");
    }
    QString Label() const { return probe->Control<QLabel>("LblAusgabenFuer")->text(); }
    QAction* Befehl(const char* name) const { return probe->Control<QAction>(name); }

    void Starten(const QString& datei = Vier)
    {
        probe = std::make_unique<TFensterProbe>();
        probe->Datei(datei);
        probe->Starten();
    }

    // The key pressed where the focus is, as the keyboard sends it.
    static void Druecken(const QKeySequence& taste)
    {
        QTest::keyClick(TFensterProbe::Fokus(), taste[0].key(), taste[0].keyboardModifiers());
    }

    // The cell becomes current, closed, with the focus in the grid.
    void Zelle(int spalte, int zeile) const
    {
        Raster()->setFocus();
        Raster()->SetCurrent(spalte, zeile);
    }

private Q_SLOTS:
    void cleanup() { probe.reset(); }

    // Each kind of change is one step: taken back, the inputs are as before it; done again, as
    // after it; and the file the close writes then is the one a session without the change
    // writes.
    void jederSchrittZurueckUndWieder_data()
    {
        QTest::addColumn<std::function<void(TestVerlauf&)>>("aendern");
        QTest::addColumn<QString>("schritt");

        const auto zeile = [](const char* was, const char* schritt,
                              std::function<void(TestVerlauf&)> aendern) {
            QTest::newRow(was) << aendern << QString::fromUtf8(schritt);
        };
        // Enter ends the cell's own typing, which Ctrl+Z would take back first.
        zeile("an amount typed", "Betrag bei Anna", [](TestVerlauf& t) {
            t.Zelle(0, 0);
            TFensterProbe::Tippen(QStringLiteral("7,5"));
            TFensterProbe::Taste(Qt::Key_Return);
        });
        zeile("a description typed", "Beschreibung bei Anna", [](TestVerlauf& t) {
            t.Zelle(1, 0);
            TFensterProbe::Tippen(QStringLiteral("Käse"));
            TFensterProbe::Taste(Qt::Key_Return);
        });
        zeile("a row deleted", "Zeile löschen bei Anna", [](TestVerlauf& t) {
            t.Zelle(0, 0);
            TFensterProbe::Taste(Qt::Key_Delete);
        });
        zeile("rows pasted", "Einfügen bei Anna", [](TestVerlauf& t) {
            t.Zelle(0, 1);
            QGuiApplication::clipboard()->setText(QStringLiteral("1,5\tÄpfel\n2\tBirnen\n"));
            Druecken(QKeySequence(Qt::CTRL | Qt::Key_V));
        });
        zeile("absent days typed", "Fehltage bei Anna", [](TestVerlauf& t) {
            auto* feld = t.probe->Control<QLineEdit>("EditFehltage");
            feld->setFocus();
            feld->selectAll();
            TFensterProbe::Tippen(QStringLiteral("12"));
            t.Raster()->setFocus();
        });
        zeile("the mode chosen", "Zeitraum", [](TestVerlauf& t) {
            auto* art = t.probe->Control<QComboBox>("CBoxArt");
            art->setFocus();
            TFensterProbe::Taste(Qt::Key_Down);
        });
        zeile("the month stepped", "Zeitraum", [](TestVerlauf& t) {
            auto* von = t.probe->Control<TDatumsWahl>("DateTimePicker");
            von->setFocus();
            von->setSelectedSection(QDateTimeEdit::MonthSection);
            TFensterProbe::Taste(Qt::Key_Down);
        });
        zeile("the shown person excluded", "Anna herausnehmen",
              [](TestVerlauf& t) { t.probe->Klicken("SpdBtnAktNameRaus"); });
        zeile("a person included", "Dora einbeziehen", [](TestVerlauf& t) {
            TFensterProbe::Waehlen(t.NichtDabei(), QStringLiteral("Dora"));
            t.probe->Klicken("SpdBtnAktNameDazu");
        });
        zeile("a name added", "Emil aufnehmen", [](TestVerlauf& t) {
            t.probe->dialoge.Eingaben = {QStringLiteral("Emil")};
            t.probe->Klicken("SpdBtnNamenDazu");
        });
        zeile("the shown person removed", "Anna entfernen", [](TestVerlauf& t) {
            t.probe->dialoge.Antworten = {true};
            t.probe->Klicken("SpdBtnNamenLoeschen");
        });
        zeile("a name renamed", "Umbenennen von Bert in Bertram", [](TestVerlauf& t) {
            t.Dabei()->setFocus();
            t.Dabei()->SetItemIndex(t.Dabei()->Suchen(QStringLiteral("Bert")));
            t.probe->dialoge.Eingaben = {QStringLiteral("Bertram")};
            TFensterProbe::Taste(Qt::Key_F2);
        });
        zeile("a bank account entered", "Bankverbindung von Anna", [](TestVerlauf& t) {
            t.probe->dialoge.Konten = {TBankdaten{Iban, QStringLiteral("Anna Alt")}};
            Druecken(QKeySequence(Qt::CTRL | Qt::Key_B));
        });
        zeile("all inputs cleared", "Eingaben löschen", [](TestVerlauf& t) {
            t.probe->dialoge.Antworten = {true};
            t.probe->Klicken("SpdBtnLoeschen");
        });
    }

    void jederSchrittZurueckUndWieder()
    {
        QFETCH(std::function<void(TestVerlauf&)>, aendern);
        QFETCH(QString, schritt);

        // The file a session without the change leaves.
        Starten();
        QVERIFY(probe->Schliessen());
        const QByteArray ohne = probe->Bytes();

        Starten();
        QVERIFY(!Befehl("BefehlRueckgaengig")->isEnabled());
        QCOMPARE(Befehl("BefehlRueckgaengig")->text(), QStringLiteral("Rückgängig"));
        const TEingabenStand vorher = Eingaben().Stand();
        aendern(*this);
        const TEingabenStand nachher = Eingaben().Stand();
        QVERIFY(!(nachher == vorher));
        QVERIFY(Befehl("BefehlRueckgaengig")->isEnabled());
        QCOMPARE(Befehl("BefehlRueckgaengig")->text(), QStringLiteral("Rückgängig: ") + schritt);
        QVERIFY(probe->dialoge.Texte(QStringLiteral("Fehler")).isEmpty());

        for (int runde = 0; runde < 2; ++runde) {
            Druecken(Rueck());
            QVERIFY(Eingaben().Stand() == vorher);
            QVERIFY(!Befehl("BefehlRueckgaengig")->isEnabled());
            QCOMPARE(Befehl("BefehlWiederholen")->text(),
                     QStringLiteral("Wiederholen: ") + schritt);
            Druecken(runde == 0 ? Wieder() : QKeySequence(Qt::CTRL | Qt::Key_Y));
            QVERIFY(Eingaben().Stand() == nachher);
            QVERIFY(!Befehl("BefehlWiederholen")->isEnabled());
        }
        Druecken(Rueck());
        QVERIFY(probe->dialoge.Texte(QStringLiteral("Fehler")).isEmpty());
        QVERIFY(probe->Schliessen());
        QCOMPARE(probe->Bytes(), ohne);
    }

    // What a step taken back changed is shown: the page "Eingaben", and the person it concerns,
    // also when another one is shown now or nobody is.
    void zeigtWasZurueckkam()
    {
        Starten();
        Zelle(0, 0);
        TFensterProbe::Tippen(QStringLiteral("8"));
        TFensterProbe::Waehlen(Dabei(), QStringLiteral("Bert"));
        probe->Seite(1);
        Druecken(Rueck());
        QCOMPARE(probe->Control<QTabWidget>("PageControl")->currentIndex(), 0);
        QCOMPARE(Label(), QStringLiteral("Anna:"));
        QCOMPARE(Dabei()->Eintrag(Dabei()->ItemIndex()), QStringLiteral("Anna"));
        QCOMPARE(probe->Raster(), QStringList({"10|Brot", "20|Milch"}));

        // Nobody left included: taking one exclusion back shows that person again.
        for (int i = 0; i < 3; ++i)
            probe->Klicken("SpdBtnAktNameRaus");
        QCOMPARE(Label(), QStringLiteral("(niemand)"));
        QVERIFY(!Raster()->isEnabled());
        Druecken(Rueck());
        QVERIFY(Raster()->isEnabled());
        QCOMPARE(Dabei()->Eintraege(), QStringList{QStringLiteral("Carla")});
        QCOMPARE(Label(), QStringLiteral("Carla:"));
        QCOMPARE(probe->Raster(), QStringList{"|"});

        // Taking back the inclusion of the shown person shows the first included one; the person
        // taken out is chosen in the other list.
        Druecken(Wieder());
        Druecken(Rueck());
        Druecken(Rueck());
        QCOMPARE(Dabei()->Eintraege(), QStringList({"Bert", "Carla"}));
        TFensterProbe::Waehlen(NichtDabei(), QStringLiteral("Dora"));
        probe->Klicken("SpdBtnAktNameDazu");
        TFensterProbe::Waehlen(Dabei(), QStringLiteral("Dora"));
        QCOMPARE(Label(), QStringLiteral("Dora:"));
        Druecken(Rueck());
        QCOMPARE(Label(), QStringLiteral("Bert:"));
        QCOMPARE(NichtDabei()->Eintrag(NichtDabei()->ItemIndex()), QStringLiteral("Dora"));
    }

    // The key releases of one cell's edit are one step; another cell, a deleted row and a paste
    // are steps of their own. Typing that ends as the cell began is none.
    void eineBearbeitungEinSchritt()
    {
        Starten();
        Zelle(0, 1);
        TFensterProbe::Tippen(QStringLiteral("12,5"));
        TFensterProbe::Taste(Qt::Key_Backspace);
        TFensterProbe::Tippen(QStringLiteral("75"));
        QCOMPARE(Eingaben().FindeName(QStringLiteral("Anna"))->Ausgaben,
                 QStringList({"10", "12,75"}));
        Zelle(1, 1);
        TFensterProbe::Tippen(QStringLiteral("Saft"));
        // The open cell takes its own typing back first; closed, the steps go.
        Druecken(Rueck());
        QVERIFY(Raster()->EditorOffen());
        QCOMPARE(probe->Raster(), QStringList({"10|Brot", "12,75|Milch"}));
        Druecken(Rueck());

        QCOMPARE(probe->Raster(), QStringList({"10|Brot", "20|Milch"}));
        QVERIFY(!Befehl("BefehlRueckgaengig")->isEnabled());

        // Typed and typed away again: nothing to take back.
        Zelle(1, 0);
        TFensterProbe::Taste(Qt::Key_F2);
        TFensterProbe::Taste(Qt::Key_End);
        TFensterProbe::Tippen(QStringLiteral("x"));
        TFensterProbe::Taste(Qt::Key_Backspace);
        QCOMPARE(probe->Raster(), QStringList({"10|Brot", "20|Milch"}));
        QVERIFY(!Befehl("BefehlRueckgaengig")->isEnabled());
        TFensterProbe::Taste(Qt::Key_Escape);

        // The absent days typed are one step until the field is left.
        auto* feld = probe->Control<QLineEdit>("EditFehltage");
        feld->setFocus();
        feld->selectAll();
        TFensterProbe::Tippen(QStringLiteral("12"));
        Raster()->setFocus();
        feld->setFocus();
        feld->selectAll();
        TFensterProbe::Tippen(QStringLiteral("4"));
        Raster()->setFocus();
        Druecken(Rueck());
        QCOMPARE(feld->text(), QStringLiteral("12"));
        Druecken(Rueck());
        QCOMPARE(feld->text(), QStringLiteral("0"));
        QVERIFY(!Befehl("BefehlRueckgaengig")->isEnabled());
    }

    // Escape in an open cell brings back the cell as it was when it opened, and the record
    // with it: nothing is left to take back.
    void escapeNimmtDieZelleZurueck()
    {
        Starten();
        Zelle(0, 0);
        TFensterProbe::Tippen(QStringLiteral("999"));
        QCOMPARE(Eingaben().FindeName(QStringLiteral("Anna"))->Ausgaben,
                 QStringList({"999", "20"}));
        QCOMPARE(probe->Feld("EditSummeAusgaben"), QStringLiteral("1019"));
        TFensterProbe::Taste(Qt::Key_Escape);
        QVERIFY(!Raster()->EditorOffen());
        QCOMPARE(Raster()->Cells(0, 0), QStringLiteral("10"));
        QCOMPARE(Eingaben().FindeName(QStringLiteral("Anna"))->Ausgaben, QStringList({"10", "20"}));
        QCOMPARE(probe->Feld("EditSummeAusgaben"), QStringLiteral("30"));
        QVERIFY(!Befehl("BefehlRueckgaengig")->isEnabled());
        QVERIFY(probe->dialoge.Aufrufe.isEmpty());
    }

    // In an open cell and in the absent-days field, Ctrl+Z first takes back the field's own
    // typing, as in every text field; with nothing of its own left, the window's step.
    void strgZImFeld()
    {
        Starten();
        auto* feld = probe->Control<QLineEdit>("EditFehltage");
        feld->setFocus();
        feld->selectAll();
        TFensterProbe::Tippen(QStringLiteral("6"));
        Zelle(0, 0);
        TFensterProbe::Taste(Qt::Key_F2);
        TFensterProbe::Taste(Qt::Key_End);
        TFensterProbe::Tippen(QStringLiteral("5"));
        QCOMPARE(Raster()->Editor()->text(), QStringLiteral("105"));
        Druecken(Rueck());
        QVERIFY(Raster()->EditorOffen());
        QCOMPARE(Raster()->Editor()->text(), QStringLiteral("10"));
        QCOMPARE(Eingaben().FindeName(QStringLiteral("Anna"))->Ausgaben.first(),
                 QStringLiteral("10"));
        QCOMPARE(feld->text(), QStringLiteral("6"));
        // The cell has nothing more of its own: the step before it goes.
        Druecken(Rueck());
        QCOMPARE(feld->text(), QStringLiteral("0"));
        QCOMPARE(Eingaben().FindeName(QStringLiteral("Anna"))->Fehltage, 0);

        feld->setFocus();
        feld->selectAll();
        TFensterProbe::Tippen(QStringLiteral("9"));
        Druecken(Rueck());
        QCOMPARE(feld->text(), QStringLiteral("0"));
        // The field's own undo went through its change handler: the record follows the field,
        // and the typing taken back so is no step.
        QCOMPARE(Eingaben().FindeName(QStringLiteral("Anna"))->Fehltage, 0);
        QVERIFY(!Befehl("BefehlRueckgaengig")->isEnabled());
    }

    // Renaming checks the new name as adding one does, takes everything the person has along,
    // and writes the roster and the person's section under the new name at once.
    void umbenennen_data()
    {
        QTest::addColumn<QString>("neu");
        QTest::addColumn<QString>("warnung");
        QTest::newRow("a new name") << "Doris"
                                    << "";
        QTest::newRow("the same person in other letter case") << "DORA"
                                                              << "";
        QTest::newRow("blanks around it go") << "  Doris "
                                             << "";
        QTest::newRow("another person's name in other letter case") << "anna"
                                                                    << "Name schon vorhanden.";
        QTest::newRow("the name of the roster section") << "wg"
                                                        << "*";
        QTest::newRow("a character outside Windows-1252") << "Łucja"
                                                          << "*";
        QTest::newRow("cancelled") << ""
                                   << "-";
    }

    void umbenennen()
    {
        QFETCH(QString, neu);
        QFETCH(QString, warnung);
        Starten();
        const QByteArray vorher = probe->Bytes();
        const TPersonDaten dora = Eingaben().PersonDaten(QStringLiteral("Dora"));
        // From the context menu of the list the person is not included in.
        const QRect zeile = NichtDabei()->visualItemRect(NichtDabei()->item(0));
        QContextMenuEvent ereignis(QContextMenuEvent::Mouse, zeile.center(),
                                   NichtDabei()->viewport()->mapToGlobal(zeile.center()));
        QApplication::sendEvent(NichtDabei()->viewport(), &ereignis);
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menue);
        QCOMPARE(menue->actions().size(), 2);
        probe->dialoge.Eingaben = {neu};
        QTest::mouseClick(menue, Qt::LeftButton, {},
                          menue->actionGeometry(menue->actions().at(1)).center());
        QCOMPARE(probe->dialoge.Aufrufe.first().Titel, QStringLiteral("Umbenennen"));
        QCOMPARE(probe->dialoge.Aufrufe.first().Text, QStringLiteral("Neuer Name"));
        const QStringList warnungen = probe->dialoge.Texte(QStringLiteral("Warnung"));
        if (!warnung.isEmpty()) {
            QVERIFY(Eingaben().PersonDaten(QStringLiteral("Dora")) == dora);
            QCOMPARE(NichtDabei()->Eintraege(), QStringList{QStringLiteral("Dora")});
            QCOMPARE(probe->Bytes(), vorher);
            QVERIFY(!Befehl("BefehlRueckgaengig")->isEnabled());
            if (warnung == u"-")
                QVERIFY(warnungen.isEmpty());
            else if (warnung != u"*")
                QCOMPARE(warnungen, QStringList{warnung});
            else
                QCOMPARE(warnungen.size(), 1);
            return;
        }
        QVERIFY(warnungen.isEmpty());
        const QString name = neu.trimmed();
        QCOMPARE(NichtDabei()->Eintraege(), QStringList{name});
        QCOMPARE(NichtDabei()->ItemIndex(), 0);
        TPersonDaten umbenannt = Eingaben().PersonDaten(name);
        QCOMPARE(umbenannt.Name, name);
        umbenannt.Name = dora.Name;
        QVERIFY(umbenannt == dora);
        // The section took the new name where it stood, with the account.
        const QString text = probe->Text();
        QVERIFY2(
            text.contains(QStringLiteral("[%1]\nFehltage=1\nAusgaben=7#*\nBeschreibungen=Tee#*\n"
                                         "Dabei=0\nIBAN=DE02120300000000202051\n")
                              .arg(name)),
            qPrintable(text));
        QVERIFY(text.endsWith(QStringLiteral("[WG]\n0=Anna\n1=Bert\n2=Carla\n3=%1\n").arg(name)));
        QVERIFY(!text.contains(QStringLiteral("[Dora]")));

        Druecken(Rueck());
        QCOMPARE(NichtDabei()->Eintraege(), QStringList{QStringLiteral("Dora")});
        QVERIFY(Eingaben().PersonDaten(QStringLiteral("Dora")) == dora);
        QVERIFY(probe->Text().contains(QStringLiteral("[Dora]\nFehltage=1")));
    }

    // The shown name follows a rename; so does a name the label shows alone.
    void umbenennenDesGezeigten()
    {
        Starten();
        Dabei()->setFocus();
        probe->dialoge.Eingaben = {QStringLiteral("Anja")};
        TFensterProbe::Taste(Qt::Key_F2);
        QCOMPARE(Label(), QStringLiteral("Anja:"));
        QCOMPARE(Dabei()->Eintraege(), QStringList({"Anja", "Bert", "Carla"}));
        QCOMPARE(Dabei()->Eintrag(Dabei()->ItemIndex()), QStringLiteral("Anja"));
        // Typing goes into the renamed record.
        Zelle(0, 0);
        TFensterProbe::Tippen(QStringLiteral("4"));
        QCOMPARE(Eingaben().FindeName(QStringLiteral("Anja"))->Ausgaben.first(),
                 QStringLiteral("4"));
        Druecken(Rueck());
        Druecken(Rueck());
        QCOMPARE(Label(), QStringLiteral("Anna:"));
        QCOMPARE(probe->Raster(), QStringList({"10|Brot", "20|Milch"}));
    }

    // A person removed and brought back has everything the person had, and the data file has
    // the roster and the person's section again at once.
    void entferntePersonKommtGanzZurueck()
    {
        Starten();
        probe->dialoge.Konten = {TBankdaten{Iban, QStringLiteral("Anna Alt")}};
        Druecken(QKeySequence(Qt::CTRL | Qt::Key_B));
        auto* feld = probe->Control<QLineEdit>("EditFehltage");
        feld->setFocus();
        feld->selectAll();
        TFensterProbe::Tippen(QStringLiteral("2"));
        // A change in the grid that no key release took over (a paste with the mouse alone)
        // goes with the person too.
        Raster()->SetCells(1, 1, QStringLiteral("Käse"));
        QVERIFY(probe->Schliessen());
        Starten(probe->Text());
        Raster()->SetCells(1, 1, QStringLiteral("Käse"));
        probe->dialoge.Antworten = {true};
        probe->Klicken("SpdBtnNamenLoeschen");
        QVERIFY(!Eingaben().FindeName(QStringLiteral("Anna")));
        QVERIFY(!probe->Text().contains(QStringLiteral("[Anna]")));
        QCOMPARE(Befehl("BefehlRueckgaengig")->text(),
                 QStringLiteral("Rückgängig: Anna entfernen"));

        Druecken(Rueck());
        const TPersonDaten anna = Eingaben().PersonDaten(QStringLiteral("Anna"));
        QCOMPARE(anna.Ausgaben, QStringList({"10", "20"}));
        QCOMPARE(anna.Beschreibungen, QStringList({"Brot", "Käse"}));
        QCOMPARE(anna.Fehltage, 2);
        QVERIFY(anna.Dabei);
        QCOMPARE(anna.IBAN, Iban);
        QCOMPARE(anna.Kontoinhaber, QStringLiteral("Anna Alt"));
        QCOMPARE(Eingaben().PersonenAusgaben().Items(0)->Name, QStringLiteral("Anna"));
        QCOMPARE(Label(), QStringLiteral("Anna:"));
        const QString text = probe->Text();
        QVERIFY2(text.startsWith(QStringLiteral("[WG]\n0=Anna\n1=Bert\n2=Carla\n3=Dora\n")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral(
                     "[Anna]\nFehltage=2\nAusgaben=10#*20#*\nBeschreibungen=Brot#*Käse#*\n"
                     "Dabei=1\nIBAN=DE89370400440532013000\nKontoinhaber=Anna Alt\n")),
                 qPrintable(text));
    }

    // A step whose file cannot be written is not taken back: its error is shown, the inputs
    // stay, and the command still offers it.
    void rueckgaengigOhneDatei()
    {
        Starten();
        probe->dialoge.Antworten = {true};
        probe->Klicken("SpdBtnNamenLoeschen");
        QVERIFY(QFile::rename(probe->DateiPfad(), probe->DateiPfad() + QStringLiteral(".weg")));
        QVERIFY(QDir(probe->verzeichnis.path()).mkdir(QStringLiteral("quendal_data.cfg")));
        const TEingabenStand stand = Eingaben().Stand();
        Druecken(Rueck());
        QCOMPARE(probe->dialoge.Texte(QStringLiteral("Fehler")),
                 QStringList{QStringLiteral("Unable to write to ") + probe->DateiPfad() +
                             QStringLiteral("\nAn der Stelle der Datei steht ein Ordner.")});
        QVERIFY(Eingaben().Stand() == stand);
        QCOMPARE(Befehl("BefehlRueckgaengig")->text(),
                 QStringLiteral("Rückgängig: Anna entfernen"));
        QVERIFY(QDir(probe->verzeichnis.path()).rmdir(QStringLiteral("quendal_data.cfg")));
        QVERIFY(QFile::rename(probe->DateiPfad() + QStringLiteral(".weg"), probe->DateiPfad()));
        Druecken(Rueck());
        QVERIFY(Eingaben().FindeName(QStringLiteral("Anna")));
    }
};

QTEST_MAIN(TestVerlauf)
#include "tst_verlauf.moc"
