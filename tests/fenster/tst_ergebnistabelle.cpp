// The result table is refilled in place (rows and cells that stay are overwritten, unchanged
// cells left alone). Whatever an earlier run left in it, a run must end with the table that a
// fresh window shows for the same household: the same rows and texts, nothing left over, and
// the current row on the first row, scrolled into view when it had to move there.
#include "Fensterprobe.h"

#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int Personen = 40;

QString Name(int i)
{
    return QStringLiteral("Person %1").arg(i, 2, 10, QLatin1Char('0'));
}

QString Betrag(int i, bool andere)
{
    return andere ? QStringLiteral("%1,25").arg((i * 53) % 100)
                  : QStringLiteral("%1,50").arg((i * 37) % 100);
}

// The household with the first `dabei` people included.
QString Datei(int dabei, bool andereBetraege)
{
    QString text = QStringLiteral("[WG]\n");
    for (int i = 0; i < Personen; ++i)
        text += QStringLiteral("%1=%2\n").arg(i).arg(Name(i));
    text += QStringLiteral("[BASISWERTE]\nDatum=01.11.2026\nGanzerMonat=Ja\nDatumBis=\n");
    for (int i = 0; i < Personen; ++i) {
        text += QStringLiteral("[%1]\nFehltage=%2\nAusgaben=%3#*\nBeschreibungen=#*\nDabei=%4\n")
                    .arg(Name(i))
                    .arg(i % 4)
                    .arg(Betrag(i, andereBetraege))
                    .arg(i < dabei ? 1 : 0);
    }
    return text;
}

} // namespace

class TestErgebnistabelle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tabelleWieFrischGefuellt_data()
    {
        QTest::addColumn<int>("vorher");
        QTest::addColumn<int>("nachher");
        QTest::addColumn<bool>("andereBetraege");
        QTest::addColumn<bool>("letzteZeile");
        QTest::newRow("from 40 included down to 3") << 40 << 3 << false << true;
        QTest::newRow("from 3 included up to 40") << 3 << 40 << false << true;
        QTest::newRow("from 40 included down to 1, too few") << 40 << 1 << false << true;
        QTest::newRow("from 1 included up to 40") << 1 << 40 << false << true;
        QTest::newRow("40 included with other amounts, last row chosen")
            << 40 << 40 << true << true;
        QTest::newRow("40 included with other amounts, first row chosen")
            << 40 << 40 << true << false;
        QTest::newRow("from 2 included down to none") << 2 << 0 << true << true;
    }

    void tabelleWieFrischGefuellt()
    {
        QFETCH(int, vorher);
        QFETCH(int, nachher);
        QFETCH(bool, andereBetraege);
        QFETCH(bool, letzteZeile);

        TFensterProbe frisch;
        frisch.Datei(Datei(nachher, andereBetraege));
        frisch.Starten();

        TFensterProbe probe;
        probe.Datei(Datei(vorher, false));
        probe.Starten();
        probe.Seite(1);
        auto* tabelle = probe.Control<TStringGrid>("SgrdPlusMinus");
        // The user has chosen the last or the first row and scrolled to the end of the table.
        tabelle->SetRow(letzteZeile ? tabelle->RowCount() - 1 : 1);
        tabelle->verticalScrollBar()->setValue(tabelle->verticalScrollBar()->maximum());
        const int geschoben = tabelle->verticalScrollBar()->value();

        // Back on the page "Eingaben" the user gives the window the participants and amounts of
        // the fresh one: every click and every key release refills the table.
        probe.Seite(0);
        auto* dabei = probe.Control<TSortierteListe>("LBoxDabeiNamen");
        auto* nichtDabei = probe.Control<TSortierteListe>("ListBoxNichtNamen");
        for (int i = 0; i < Personen; ++i) {
            if (i < nachher && dabei->Suchen(Name(i)) < 0) {
                TFensterProbe::Waehlen(nichtDabei, Name(i));
                probe.Klicken("SpdBtnAktNameDazu");
            }
            if (i >= nachher && dabei->Suchen(Name(i)) >= 0) {
                TFensterProbe::Waehlen(dabei, Name(i));
                probe.Klicken("SpdBtnAktNameRaus");
            }
        }
        if (andereBetraege) {
            auto* raster = probe.Control<TStringGrid>("SGrdWerte");
            for (int i = 0; i < nachher; ++i) {
                TFensterProbe::Waehlen(dabei, Name(i));
                raster->setFocus();
                raster->SetCurrent(0, 0);
                TFensterProbe::Tippen(Betrag(i, true));
                // Enter closes the cell and keeps the amount (Escape would take it back).
                TFensterProbe::Taste(Qt::Key_Return);
            }
        }
        QVERIFY(probe.dialoge.Aufrufe.isEmpty());
        probe.Seite(1);

        QCOMPARE(probe.Ergebnistabelle(), frisch.Ergebnistabelle());
        QCOMPARE(probe.Geldwechsel(), frisch.Geldwechsel());
        QCOMPARE(tabelle->Row(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(tabelle->verticalScrollBar()->value(),
                 letzteZeile ? 0 : std::min(geschoben, tabelle->verticalScrollBar()->maximum()));
    }
};

QTEST_MAIN(TestErgebnistabelle)
#include "tst_ergebnistabelle.moc"
