// What assistive technology reads of the window: every control a user reaches is named as a
// person would say it, the commands by their hints with their keys, the grids are tables of their
// data rows headed by their columns' names, and the panels and pages are panels. The reading on
// the AT-SPI bus and what a screen reader makes of it are tested on a real X server
// (tests/fenster/x11/zugang_x11.sh).
#include "AuswahlBox.h"
#include "Fensterprobe.h"
#include "Haushalte.h"

#include <QAccessible>
#include <QAction>
#include <QStackedWidget>

namespace {

QAccessibleInterface* Zugang(QObject* objekt)
{
    return QAccessible::queryAccessibleInterface(objekt);
}

QString Name(QObject* objekt)
{
    QAccessibleInterface* zugang = Zugang(objekt);
    return zugang ? zugang->text(QAccessible::Name) : QStringLiteral("(none)");
}

// The controls the Tab key reaches on the page shown.
QList<QWidget*> Tabstopps(QWidget* fenster)
{
    QList<QWidget*> stopps;
    QWidget* control = fenster;
    do {
        control = control->nextInFocusChain();
        if (control->isVisible() && control->isEnabled() && !control->focusProxy() &&
            (control->focusPolicy() & Qt::TabFocus) && control->window() == fenster)
            stopps.append(control);
    } while (control != fenster);
    return stopps;
}

// The names of a table's column headers and the texts of its cells, row by row.
QStringList Kopf(QAccessibleTableInterface* tabelle)
{
    QStringList kopf;
    for (int spalte = 0; spalte < tabelle->columnCount(); ++spalte) {
        const QList<QAccessibleInterface*> zellen =
            tabelle->cellAt(0, spalte)->tableCellInterface()->columnHeaderCells();
        kopf.append(zellen.size() == 1 ? zellen.constFirst()->text(QAccessible::Name)
                                       : QStringLiteral("(%1 headers)").arg(zellen.size()));
    }
    return kopf;
}

QList<QStringList> Zeilen(QAccessibleTableInterface* tabelle)
{
    QList<QStringList> zeilen;
    for (int zeile = 0; zeile < tabelle->rowCount(); ++zeile) {
        QStringList zellen;
        for (int spalte = 0; spalte < tabelle->columnCount(); ++spalte)
            zellen.append(tabelle->cellAt(zeile, spalte)->text(QAccessible::Name));
        zeilen.append(zellen);
    }
    return zeilen;
}

} // namespace

class TestZugang : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void namen_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        const auto zeile = [](const char* control, const char* name) {
            QTest::newRow(control) << QString::fromLatin1(control) << QString::fromUtf8(name);
        };
        zeile("PageControl", "Seiten");
        zeile("TabSheetEingaben", "Eingaben");
        zeile("TabSheetErgebnisse", "Ergebnisse");
        zeile("CBoxArt", "Beliebiger Zeitraum");
        zeile("DateTimePicker", "von:");
        zeile("DateTimePickerBis", "bis");
        zeile("LBoxDabeiNamen", "In dieser Abrechnung dabei:");
        zeile("ListBoxNichtNamen", "Nicht dabei:");
        zeile("Memo1", "Hinweise");
        zeile("SGrdWerte", "Beträge und Beschreibungen");
        zeile("EditSummeAusgaben", "Summe:");
        zeile("EditFehltage", "Fehltage:");
        zeile("MemoInfo", "Programm und Datendatei");
        zeile("SgrdPlusMinus", "Gesamtergebnis:");
        zeile("MemoGeld", "Vorschlag für den Geldwechsel:");
        zeile("EditTagessatz", "Tagessatz:");
        zeile("EditGesamtSumme", "Gesamtsumme:");
        zeile("EditGesamtFehltage", "Gesamte Fehltage:");
        zeile("EditGesamtAnwesend", "Gesamte Anwesenheitstage:");
        zeile("EditTageImZeitraum", "Tage im Abrechnungszeitraum:");
    }

    void namen()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        TFensterProbe probe;
        probe.Datei(HaushaltSpanne);
        probe.Starten();
        QCOMPARE(Name(probe.Control(qPrintable(control))), name);
    }

    // The period choice is named by its choice and labelled by the label above it; its choice
    // is also its text, where a screen reader looks for it.
    void zeitraumWahl()
    {
        TFensterProbe probe;
        probe.Datei(HaushaltMonat);
        probe.Starten();
        QAccessibleInterface* wahl = Zugang(probe.fenster->CBoxArt);
        QCOMPARE(wahl->role(), QAccessible::ComboBox);
        QCOMPARE(wahl->text(QAccessible::Value), QStringLiteral("Ganzer Monat"));
        QAccessibleTextInterface* text = wahl->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Ganzer Monat"));
        const auto beschriftung = wahl->relations(QAccessible::Label);
        QCOMPARE(beschriftung.size(), 1);
        QCOMPARE(beschriftung.constFirst().first->object(), probe.fenster->Label8);

        probe.fenster->CBoxArt->setFocus();
        QTest::keyClick(probe.fenster->CBoxArt, Qt::Key_Down);
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Beliebiger Zeitraum"));
        // The start date's label turned to "von:", and so did its name.
        QCOMPARE(Name(probe.fenster->DateTimePicker), QStringLiteral("von:"));
    }

    // Every control the Tab key reaches, on both pages, says a name, and no name is a bare
    // number.
    void jederTabstoppBenannt()
    {
        TFensterProbe probe;
        probe.Datei(HaushaltSpanne);
        probe.Starten();
        for (const int seite : {0, 1}) {
            probe.Seite(seite);
            const QList<QWidget*> stopps = Tabstopps(probe.fenster.get());
            QVERIFY(stopps.size() >= 8);
            for (QWidget* control : stopps) {
                const QString name = Name(control);
                bool zahl = false;
                name.toInt(&zahl);
                QVERIFY2(!name.trimmed().isEmpty() && !zahl,
                         qPrintable(control->objectName() + QStringLiteral(": ") + name));
            }
        }
    }

    // A picture button is named by its command's text, tells its hint and gives the command's
    // key as the key of its press.
    void befehlsknoepfe_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("taste");
        const auto zeile = [](const char* knopf, const char* name, const char* taste) {
            QTest::newRow(knopf) << QString::fromLatin1(knopf) << QString::fromUtf8(name)
                                 << QString::fromLatin1(taste);
        };
        zeile("SpdBtnClose", "Beenden", "Ctrl+Q");
        zeile("SpdBtnLoeschen", "Eingaben löschen", "Ctrl+L");
        zeile("SpdBtnNamenDazu", "Jemand in die Liste aufnehmen", "Ctrl+N");
        zeile("SpdBtnNamenLoeschen", "Jemand fliegt raus aus der Liste", "Ctrl+R");
        zeile("SpdBtnDrucken", "Drucken", "Ctrl+P");
        zeile("SpdBtnHelp", "Hilfe anzeigen", "F1");
        zeile("SpdBtnAktNameDazu", "Jemanden in die Abrechnung einbeziehen", "Ctrl+I");
        zeile("SpdBtnAktNameRaus", "Jemanden aus der Abrechnung herausnehmen", "Ctrl+H");
    }

    void befehlsknoepfe()
    {
        QFETCH(QString, knopf);
        QFETCH(QString, name);
        QFETCH(QString, taste);
        TFensterProbe probe;
        probe.Datei(HaushaltMonat);
        probe.Starten();
        auto* control = probe.Control<QToolButton>(qPrintable(knopf));
        QCOMPARE(control->toolTip(), name);
        QAccessibleInterface* zugang = Zugang(control);
        QCOMPARE(zugang->role(), QAccessible::Button);
        QCOMPARE(zugang->text(QAccessible::Name), name);
        QCOMPARE(zugang->text(QAccessible::Description), name);
        QCOMPARE(zugang->text(QAccessible::Accelerator), taste);
        QAccessibleActionInterface* handlung = zugang->actionInterface();
        QVERIFY(handlung);
        QVERIFY(handlung->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QCOMPARE(handlung->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 QStringList{taste});
        // Drucken is disabled on the page "Eingaben": so says its reading.
        QCOMPARE(zugang->state().disabled, !control->isEnabled());
    }

    // The amount grid is a table of its rows with the columns "Beträge" and "Beschreibungen";
    // its cells read as they stand, also while one is being edited, whose editor is named by
    // its column.
    void betragsraster()
    {
        TFensterProbe probe;
        probe.Datei(HaushaltSpanne);
        probe.Starten();
        QAccessibleInterface* zugang = Zugang(probe.fenster->SGrdWerte);
        QCOMPARE(zugang->role(), QAccessible::Table);
        QAccessibleTableInterface* tabelle = zugang->tableInterface();
        QVERIFY(tabelle);
        QCOMPARE(Kopf(tabelle), (QStringList{"Beträge", "Beschreibungen"}));
        QCOMPARE(tabelle->columnDescription(1), QStringLiteral("Beschreibungen"));
        QCOMPARE(Zeilen(tabelle), (QList<QStringList>{{"12,50", "Brot"}, {"3", "Milch"}}));
        QCOMPARE(zugang->childCount(), 6);
        for (int i = 0; i < zugang->childCount(); ++i)
            QCOMPARE(zugang->indexOfChild(zugang->child(i)), i);
        QCOMPARE(zugang->child(0)->role(), QAccessible::ColumnHeader);
        QCOMPARE(zugang->child(2)->role(), QAccessible::Cell);
        QCOMPARE(zugang->child(2)->parent(), zugang);

        probe.fenster->SGrdWerte->setFocus();
        QTest::keyClick(probe.fenster->SGrdWerte, Qt::Key_Down);
        QCOMPARE(zugang->focusChild(), tabelle->cellAt(1, 0));
        QTest::keyClick(probe.fenster->SGrdWerte, Qt::Key_Right);
        TFensterProbe::Tippen(QStringLiteral("Käse"));
        QCOMPARE(probe.fenster->SGrdWerte->Editor()->accessibleName(),
                 QStringLiteral("Beschreibungen"));
        QCOMPARE(tabelle->cellAt(1, 1)->text(QAccessible::Name), QStringLiteral("Käse"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(tabelle->rowCount(), 3);
        QCOMPARE(zugang->childCount(), 8);
    }

    // The result table's heading row is its header: its rows are the people, and its columns
    // are headed "Name", "Ausgaben", "Sollte", "Fehlbetrag".
    void ergebnistabelle()
    {
        TFensterProbe probe;
        probe.Datei(HaushaltMonat);
        probe.Starten();
        probe.Seite(1);
        QAccessibleInterface* zugang = Zugang(probe.fenster->SgrdPlusMinus);
        QAccessibleTableInterface* tabelle = zugang->tableInterface();
        QVERIFY(tabelle);
        QCOMPARE(Kopf(tabelle), (QStringList{"Name", "Ausgaben", "Sollte", "Fehlbetrag"}));
        QCOMPARE(Zeilen(tabelle), (QList<QStringList>{{"Anna", "120,00", "75,00", "45,00"},
                                                      {"Bert", "30,00", "75,00", "-45,00"}}));
        QCOMPARE(zugang->childCount(), 12);
        for (int spalte = 0; spalte < 4; ++spalte) {
            QAccessibleInterface* kopf = zugang->child(spalte);
            QCOMPARE(kopf->role(), QAccessible::ColumnHeader);
            QVERIFY(!kopf->state().invisible);
        }
        // The selected row is the current one, as the table shows it.
        QCOMPARE(tabelle->selectedRows(), QList<int>{0});
    }

    // Panels, separators and pages are read as such: never as frames, which a screen reader
    // takes for windows of their own.
    void flaechen_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("rolle");
        const auto zeile = [](const char* control, QAccessible::Role rolle) {
            QTest::newRow(control) << QString::fromLatin1(control) << static_cast<int>(rolle);
        };
        zeile("PanelMonatsListe", QAccessible::Pane);
        zeile("PanelWerteProName", QAccessible::Pane);
        zeile("Panel1", QAccessible::Pane);
        zeile("PanelErgebnisse", QAccessible::Pane);
        zeile("PanelBottom", QAccessible::Pane);
        zeile("Bevel1", QAccessible::Separator);
        zeile("Bevel2", QAccessible::Separator);
        zeile("TabSheetEingaben", QAccessible::Pane);
        zeile("TabSheetErgebnisse", QAccessible::Pane);
    }

    void flaechen()
    {
        QFETCH(QString, control);
        QFETCH(int, rolle);
        TFensterProbe probe;
        probe.Starten();
        QCOMPARE(static_cast<int>(Zugang(probe.Control(qPrintable(control)))->role()), rolle);
        // The tab widget's stack of pages only lays them out.
        auto* stapel = probe.fenster->PageControl->findChild<QStackedWidget*>();
        QCOMPARE(Zugang(stapel)->role(), QAccessible::Client);
    }
};

QTEST_MAIN(TestZugang)
#include "tst_zugang.moc"
