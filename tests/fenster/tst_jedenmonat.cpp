// The lines that come every month: a line of the amount grid is marked "Jeden Monat" with Ctrl+M
// or from its context menu, as a step of its own; the mark is seen and said in the grid, stays
// with its line through typing, deleting a row, a paste and showing another person, and is kept
// in the data file under the person's key "Wiederkehrend".
#include "Fensterprobe.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>

namespace {

// Anna with three lines, none marked; Bert with one.
const QString Haushalt = QStringLiteral(
    "[WG]\n0=Anna\n1=Bert\n"
    "[BASISWERTE]\nDatum=10.11.2026\nGanzerMonat=Ja\nDatumBis=\n"
    "[Anna]\nFehltage=0\nAusgaben=10#*500#*20#*\nBeschreibungen=Brot#*Miete#*Obst#*\nDabei=1\n"
    "[Bert]\nFehltage=0\nAusgaben=30#*\nBeschreibungen=Bier#*\nDabei=1\n");

} // namespace

class TestJedenMonat : public QObject {
    Q_OBJECT

    std::unique_ptr<TFensterProbe> probe;

    TStringGrid* Raster() const { return probe->Control<TStringGrid>("SGrdWerte"); }
    QList<bool> Marken(const char* name) const
    {
        return probe->fenster->Eingaben().FindeName(QString::fromLatin1(name))->Wiederkehrend;
    }
    QString Rueckgaengig() const { return probe->Control<QAction>("BefehlRueckgaengig")->text(); }

    // The current cell of the grid, which has the focus, as a click makes it.
    void Zelle(int spalte, int zeile) const
    {
        Raster()->setFocus();
        Raster()->SetCurrent(spalte, zeile);
    }

    // Ctrl+M on row `zeile`.
    void Markieren(int zeile) const
    {
        Zelle(0, zeile);
        QTest::keyClick(probe->Fokus(), Qt::Key_M, Qt::ControlModifier);
    }

    void Waehlen(const QString& name) const
    {
        auto* liste = probe->Control<TSortierteListe>("LBoxDabeiNamen");
        const int stelle = liste->Suchen(name);
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                          liste->visualItemRect(liste->item(stelle)).center());
    }

private Q_SLOTS:
    void init()
    {
        probe = std::make_unique<TFensterProbe>();
        probe->speicherVerzug = 600000;
        probe->Datei(Haushalt);
        probe->Starten();
    }
    void cleanup() { probe.reset(); }

    // Ctrl+M sets the mark of the current row and takes it off again, each a step of its own;
    // the row is drawn with it and a screen reader says it with each of its cells.
    void mitDerTaste()
    {
        Markieren(1);
        QCOMPARE(Marken("Anna"), (QList<bool>{false, true}));
        QVERIFY(Raster()->Markiert(1));
        QVERIFY(!Raster()->Markiert(0));
        QCOMPARE(Rueckgaengig(), QStringLiteral("Rückgängig: Jeden Monat bei Anna"));
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(Raster());
        QVERIFY(zugang && zugang->tableInterface());
        QCOMPARE(zugang->tableInterface()->cellAt(1, 1)->text(QAccessible::Name),
                 QStringLiteral("Miete, jeden Monat"));
        QCOMPARE(zugang->tableInterface()->cellAt(0, 1)->text(QAccessible::Name),
                 QStringLiteral("Brot"));

        Markieren(1);
        QCOMPARE(Marken("Anna"), QList<bool>());
        QCOMPARE(Rueckgaengig(), QStringLiteral("Rückgängig: Nicht mehr jeden Monat bei Anna"));
        probe->Control<QAction>("BefehlRueckgaengig")->trigger();
        QCOMPARE(Marken("Anna"), (QList<bool>{false, true}));
        QVERIFY(Raster()->Markiert(1));
        probe->Control<QAction>("BefehlRueckgaengig")->trigger();
        QCOMPARE(Marken("Anna"), QList<bool>());
        QVERIFY(!Raster()->Markiert(1));
    }

    // The context menu of a cell has the entry, checked where the row is marked.
    void imKontextmenue()
    {
        const auto menueBei = [this](int zeile) {
            const QPoint stelle = Raster()->visualRect(Raster()->model()->index(zeile, 1)).center();
            QContextMenuEvent ereignis(QContextMenuEvent::Mouse, stelle,
                                       Raster()->viewport()->mapToGlobal(stelle));
            QApplication::sendEvent(Raster()->viewport(), &ereignis);
            auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menue ? menue->findChild<QAction*>(QStringLiteral("JedenMonatEintrag"))
                         : nullptr;
        };
        QAction* eintrag = menueBei(2);
        QVERIFY(eintrag);
        QVERIFY(eintrag->isCheckable());
        QVERIFY(!eintrag->isChecked());
        QVERIFY(eintrag->text().startsWith(QStringLiteral("Jeden Monat\t")));
        eintrag->trigger();
        QApplication::activePopupWidget()->close();
        QCOMPARE(Marken("Anna"), (QList<bool>{false, false, true}));
        QCOMPARE(Rueckgaengig(), QStringLiteral("Rückgängig: Jeden Monat bei Anna"));

        eintrag = menueBei(2);
        QVERIFY(eintrag && eintrag->isChecked());
        eintrag->trigger();
        QApplication::activePopupWidget()->close();
        QCOMPARE(Marken("Anna"), QList<bool>());
    }

    // What is typed before the mark is a step of its own, taken into the record first.
    void nachDemTippen()
    {
        Zelle(0, 1);
        TFensterProbe::Tippen(QStringLiteral("6"));
        QVERIFY(Raster()->EditorOffen());
        QTest::keyClick(probe->Fokus(), Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(probe->fenster->Eingaben().FindeName(QStringLiteral("Anna"))->Ausgaben,
                 QStringList({"10", "6", "20"}));
        QCOMPARE(Marken("Anna"), (QList<bool>{false, true}));
        probe->Control<QAction>("BefehlRueckgaengig")->trigger();
        QCOMPARE(Marken("Anna"), QList<bool>());
        QCOMPARE(probe->fenster->Eingaben().FindeName(QStringLiteral("Anna"))->Ausgaben,
                 QStringList({"10", "6", "20"}));
    }

    // The marked line (Miete, row 1) keeps its mark through every change of the grid around it,
    // and goes where the line goes.
    void markeBleibtBeiDerZeile_data()
    {
        QTest::addColumn<QString>("aenderung");
        QTest::addColumn<QStringList>("raster");
        QTest::addColumn<QList<bool>>("marken");
        QTest::newRow("typing in the rows around it")
            << "tippen" << QStringList{"17|Brot", "500|Miete", "20|Obst", "8|"}
            << QList<bool>{false, true};
        QTest::newRow("a row above it deleted")
            << "loeschen" << QStringList{"500|Miete", "20|Obst"} << QList<bool>{true};
        QTest::newRow("the last row deleted")
            << "letzteLoeschen" << QStringList{"10|Brot", "500|Miete"} << QList<bool>{false, true};
        QTest::newRow("a block pasted below it")
            << "einfuegen" << QStringList{"10|Brot", "500|Miete", "1|Zucker", "2|Salz"}
            << QList<bool>{false, true};
        QTest::newRow("another person shown and Anna again")
            << "personen" << QStringList{"10|Brot", "500|Miete", "20|Obst"}
            << QList<bool>{false, true};
        QTest::newRow("a restart") << "neustart" << QStringList{"10|Brot", "500|Miete", "20|Obst"}
                                   << QList<bool>{false, true};
    }

    void markeBleibtBeiDerZeile()
    {
        QFETCH(QString, aenderung);
        QFETCH(QStringList, raster);
        QFETCH(QList<bool>, marken);
        Markieren(1);
        if (aenderung == QLatin1String("tippen")) {
            Zelle(0, 0);
            TFensterProbe::Tippen(QStringLiteral("17"));
            QTest::keyClick(probe->Fokus(), Qt::Key_Down);
            QTest::keyClick(probe->Fokus(), Qt::Key_Down);
            QTest::keyClick(probe->Fokus(), Qt::Key_Down);
            TFensterProbe::Tippen(QStringLiteral("8"));
        } else if (aenderung == QLatin1String("loeschen")) {
            Zelle(0, 0);
            QTest::keyClick(probe->Fokus(), Qt::Key_Delete);
        } else if (aenderung == QLatin1String("letzteLoeschen")) {
            Zelle(0, 2);
            QTest::keyClick(probe->Fokus(), Qt::Key_Delete);
        } else if (aenderung == QLatin1String("einfuegen")) {
            QGuiApplication::clipboard()->setText(QStringLiteral("1\tZucker\n2\tSalz\n"));
            Zelle(0, 2);
            QTest::keyClick(probe->Fokus(), Qt::Key_V, Qt::ControlModifier);
        } else if (aenderung == QLatin1String("personen")) {
            Waehlen(QStringLiteral("Bert"));
            QCOMPARE(probe->Raster(), QStringList{"30|Bier"});
            QVERIFY(!Raster()->Markiert(0));
            QCOMPARE(Marken("Bert"), QList<bool>());
            Waehlen(QStringLiteral("Anna"));
        } else {
            QVERIFY(probe->Schliessen());
            // Anna's one key; Bert, without marks, has none.
            const QString text = probe->Text();
            QCOMPARE(text.count(QStringLiteral("Wiederkehrend")), 1);
            const qsizetype anna = text.indexOf(QStringLiteral("[Anna]"));
            QVERIFY(text.indexOf(QStringLiteral("\nWiederkehrend=0#*1#*0#*\n")) > anna);
            QVERIFY(text.indexOf(QStringLiteral("[Bert]")) < anna ||
                    text.indexOf(QStringLiteral("[Bert]")) >
                        text.indexOf(QStringLiteral("Wiederkehrend")));
            probe->fenster.reset();
            probe->Starten();
        }
        QCOMPARE(probe->Raster(), raster);
        QCOMPARE(Marken("Anna"), marken);
        for (int zeile = 0; zeile < Raster()->RowCount(); ++zeile)
            QCOMPARE(Raster()->Markiert(zeile), marken.value(zeile));
    }

    // Where nobody is shown, or on the results page, there is no line to mark: the command is off.
    void nurMitGezeigterPerson()
    {
        auto* befehl = probe->Control<QAction>("BefehlJedenMonat");
        QVERIFY(befehl->isEnabled());
        QCOMPARE(befehl->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
        probe->Seite(1);
        QVERIFY(!befehl->isEnabled());
    }
};

QTEST_MAIN(TestJedenMonat)
#include "tst_jedenmonat.moc"
