// Each row of the results page says how the person's share and shortfall come about: as the
// tool tip of the row's cells, as what a screen reader says with each cell, and below the current
// cell when the keys move to the row. The lines are worked out by hand here.
#include "Fensterprobe.h"

#include <QAccessible>

namespace {

QString Kopf(const QString& datum)
{
    return QStringLiteral("[BASISWERTE]\nDatum=%1\nGanzerMonat=Ja\nDatumBis=\n").arg(datum);
}

QString Person(const QString& name, int fehltage, const QString& ausgaben, bool dabei = true)
{
    return QStringLiteral("[%1]\nFehltage=%2\nAusgaben=%3\nBeschreibungen=%4\nDabei=%5\n")
        .arg(name)
        .arg(fehltage)
        .arg(ausgaben.isEmpty() ? QString() : ausgaben + QStringLiteral("#*"),
             ausgaben.isEmpty() ? QString() : QStringLiteral("#*"))
        .arg(dabei ? 1 : 0);
}

// What a screen reader says with the cell of the data row `zeile` (0 the first below the heading).
QString Beschreibung(TStringGrid* grid, int spalte, int zeile)
{
    QAccessibleTableInterface* tabelle =
        QAccessible::queryAccessibleInterface(grid)->tableInterface();
    QAccessibleInterface* zelle = tabelle ? tabelle->cellAt(zeile, spalte) : nullptr;
    return zelle ? zelle->text(QAccessible::Description) : QStringLiteral("(keine Zelle)");
}

} // namespace

class TestErgebnisErklaerung : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void zeilen_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QStringList>("zeilen");
        // A, B, C and D in November 2026 (30 days); E on record but not included. 260,00 over
        // 105 presence days: 2,47619 a day gives every share to the cent.
        QTest::newRow("the worked example")
            << QStringLiteral("[WG]\n0=A\n1=B\n2=C\n3=D\n4=E\n") + Kopf("10.11.2026") +
                   Person("A", 0, "150") + Person("B", 10, "") + Person("C", 5, "90") +
                   Person("D", 0, "20") + Person("E", 0, "35,50", false)
            << QStringList{
                   "A: 30 Anwesenheitstage × 2,47619 = 74,29; ausgegeben 150,00; Fehlbetrag 75,71",
                   "B: 20 Anwesenheitstage × 2,47619 = 49,52; ausgegeben 0,00; Fehlbetrag -49,52",
                   "C: 25 Anwesenheitstage × 2,47619 = 61,90; ausgegeben 90,00; Fehlbetrag 28,10",
                   "D: 30 Anwesenheitstage × 2,47619 = 74,29; ausgegeben 20,00; Fehlbetrag -54,29"};
        // The table keeps its empty row: it says nothing.
        QTest::newRow("nobody included")
            << QStringLiteral("[WG]\n0=Anna\n1=Bert\n") + Kopf("10.11.2026") +
                   Person("Anna", 0, "10", false) + Person("Bert", 0, "5", false)
            << QStringList{QString()};
        QTest::newRow("one person")
            << QStringLiteral("[WG]\n0=Anna\n1=Bert\n") + Kopf("10.11.2026") +
                   Person("Anna", 0, "10") + Person("Bert", 0, "5", false)
            << QStringList{QString()};
        // Both away all month: no rate, and each shortfall is what the person spent.
        QTest::newRow("zero presence days")
            << QStringLiteral("[WG]\n0=Anna\n1=Bert\n") + Kopf("10.11.2026") +
                   Person("Anna", 30, "15,50") + Person("Bert", 30, "4")
            << QStringList{"Anna: 0 Anwesenheitstage × 0,00 = 0,00; ausgegeben 15,50; "
                           "Fehlbetrag 15,50",
                           "Bert: 0 Anwesenheitstage × 0,00 = 0,00; ausgegeben 4,00; "
                           "Fehlbetrag 4,00"};
        // December, 31 days: 27,50 over 59 presence days is 0,4661... a day; 0,47 would give
        // 14,57 for Anna, 0,466 gives both shares to the cent.
        QTest::newRow("a negative amount")
            << QStringLiteral("[WG]\n0=Anna\n1=Bert\n") + Kopf("01.12.2026") +
                   Person("Anna", 0, "-12,5") + Person("Bert", 3, "40")
            << QStringList{"Anna: 31 Anwesenheitstage × 0,466 = 14,45; ausgegeben -12,50; "
                           "Fehlbetrag -26,95",
                           "Bert: 28 Anwesenheitstage × 0,466 = 13,05; ausgegeben 40,00; "
                           "Fehlbetrag 26,95"};
    }

    void zeilen()
    {
        QFETCH(QString, datei);
        QFETCH(QStringList, zeilen);
        TFensterProbe probe;
        probe.Datei(datei);
        probe.Starten();
        probe.Seite(1);
        auto* tabelle = probe.Control<TStringGrid>("SgrdPlusMinus");
        QCOMPARE(tabelle->RowCount(), 1 + zeilen.size());
        for (int zeile = 0; zeile < zeilen.size(); ++zeile) {
            for (int spalte = 0; spalte < tabelle->ColCount(); ++spalte) {
                QCOMPARE(TFensterProbe::TipUeber(tabelle, spalte, zeile + 1), zeilen[zeile]);
                QCOMPARE(Beschreibung(tabelle, spalte, zeile), zeilen[zeile]);
            }
        }
        // The column headers are no person's.
        QAccessibleTableInterface* zugang =
            QAccessible::queryAccessibleInterface(tabelle)->tableInterface();
        for (QAccessibleInterface* kopf :
             zugang->cellAt(0, 0)->tableCellInterface()->columnHeaderCells())
            QCOMPARE(kopf->text(QAccessible::Description), QString());
    }

    void tastatur()
    {
        // The table reached by Tab shows the line of its current row, and every row the arrows
        // move to shows its own; the rows of the table stay as they are.
        TFensterProbe probe;
        probe.Datei(QStringLiteral("[WG]\n0=Anna\n1=Bert\n2=Carla\n") + Kopf("10.11.2026") +
                    Person("Anna", 0, "10") + Person("Bert", 0, "") + Person("Carla", 0, ""));
        probe.Starten();
        probe.Seite(1);
        auto* tabelle = probe.Control<TStringGrid>("SgrdPlusMinus");
        const QList<QStringList> vorher = probe.Ergebnistabelle();
        const QStringList erwartet = {
            "Anna: 30 Anwesenheitstage × 0,111 = 3,33; ausgegeben 10,00; Fehlbetrag 6,67",
            "Bert: 30 Anwesenheitstage × 0,111 = 3,33; ausgegeben 0,00; Fehlbetrag -3,33",
            "Carla: 30 Anwesenheitstage × 0,111 = 3,33; ausgegeben 0,00; Fehlbetrag -3,33"};
        QToolTip::hideText();
        tabelle->setFocus(Qt::TabFocusReason);
        QVERIFY(tabelle->hasFocus());
        QCOMPARE(tabelle->Row(), 1);
        QTRY_COMPARE(QToolTip::text(), erwartet[0]);
        for (int zeile : {2, 3}) {
            QTest::keyClick(tabelle, Qt::Key_Down);
            QCOMPARE(tabelle->Row(), zeile);
            QTRY_COMPARE(QToolTip::text(), erwartet[zeile - 1]);
        }
        QTest::keyClick(tabelle, Qt::Key_Up);
        QTRY_COMPARE(QToolTip::text(), erwartet[1]);
        QCOMPARE(probe.Ergebnistabelle(), vorher);
    }

    void nachAenderung()
    {
        // The line follows the inputs: a changed amount is in it at once.
        TFensterProbe probe;
        probe.Datei(QStringLiteral("[WG]\n0=Anna\n1=Bert\n") + Kopf("10.11.2026") +
                    Person("Anna", 0, "") + Person("Bert", 0, "20"));
        probe.Starten();
        auto* raster = probe.Control<TStringGrid>("SGrdWerte");
        raster->setFocus();
        probe.Tippen(QStringLiteral("40"));
        probe.Taste(Qt::Key_Return);
        probe.Seite(1);
        auto* tabelle = probe.Control<TStringGrid>("SgrdPlusMinus");
        QCOMPARE(Beschreibung(tabelle, 1, 0),
                 QStringLiteral("Anna: 30 Anwesenheitstage × 1,00 = 30,00; ausgegeben 40,00; "
                                "Fehlbetrag 10,00"));
    }
};

QTEST_MAIN(TestErgebnisErklaerung)
#include "tst_ergebniserklaerung.moc"
