#include "FokusRahmen.h"
#include "SortierteListe.h"
#include "StringGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <memory>

// The focus frame: shown around its control exactly while the focus is in it, also in a widget
// inside it, drawn over the control's edge in the colour of a focused line edit's frame, and it
// lets the mouse through.
class TestFokusRahmen : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QWidget> m_fenster;
    TSortierteListe* m_liste = nullptr;
    TStringGrid* m_grid = nullptr;
    QLineEdit* m_feld = nullptr;

    TFokusRahmen* Rahmen(const QWidget* control) const
    {
        return m_fenster->findChild<TFokusRahmen*>(control->objectName() +
                                                   QStringLiteral("Fokusrahmen"));
    }

private Q_SLOTS:
    void init()
    {
        m_fenster = std::make_unique<QWidget>();
        m_fenster->resize(420, 300);
        m_liste = new TSortierteListe(QLocale(QLocale::German), m_fenster.get());
        m_liste->setObjectName(QStringLiteral("liste"));
        m_liste->setGeometry(10, 10, 185, 89);
        m_liste->Hinzufuegen(QStringLiteral("Anna"));
        m_grid = new TStringGrid(2, 2, m_fenster.get());
        m_grid->setObjectName(QStringLiteral("grid"));
        m_grid->setGeometry(210, 10, 200, 150);
        m_feld = new QLineEdit(m_fenster.get());
        m_feld->setGeometry(10, 200, 185, 21);
        new TFokusRahmen(m_liste);
        new TFokusRahmen(m_grid);
        m_fenster->show();
        QVERIFY(QTest::qWaitForWindowActive(m_fenster.get()));
    }

    void cleanup() { m_fenster.reset(); }

    void folgtDemFokus()
    {
        m_feld->setFocus();
        QVERIFY(Rahmen(m_liste)->isHidden());
        QVERIFY(Rahmen(m_grid)->isHidden());

        m_liste->setFocus(Qt::TabFocusReason);
        QVERIFY(Rahmen(m_liste)->isVisible());
        QCOMPARE(Rahmen(m_liste)->geometry(), m_liste->geometry());
        QVERIFY(Rahmen(m_grid)->isHidden());

        // The grid's cell editor is inside the grid: the frame stays.
        m_grid->setFocus(Qt::TabFocusReason);
        QVERIFY(Rahmen(m_liste)->isHidden());
        QVERIFY(Rahmen(m_grid)->isVisible());
        QTest::keyClick(m_grid, Qt::Key_7);
        QVERIFY(m_grid->EditorOffen());
        QCOMPARE(QApplication::focusWidget(), m_grid->Editor());
        QVERIFY(Rahmen(m_grid)->isVisible());

        // It follows its control and goes when the control is hidden.
        m_grid->setGeometry(220, 20, 180, 120);
        QCOMPARE(Rahmen(m_grid)->geometry(), m_grid->geometry());
        m_grid->hide();
        QVERIFY(Rahmen(m_grid)->isHidden());
    }

    // Drawn over the control's edge; the mouse goes through it to the control.
    void gezeichnet()
    {
        m_feld->setFocus();
        const QImage ohne = m_fenster->grab().toImage();
        m_liste->setFocus(Qt::TabFocusReason);
        const QImage mit = m_fenster->grab().toImage();
        const QColor farbe =
            m_fenster->palette().color(QPalette::Active, QPalette::Highlight).darker(125);
        const QRect rand = m_liste->geometry();
        for (const QPoint punkt : {rand.topLeft(), rand.topLeft() + QPoint(1, 1),
                                   rand.bottomRight(), QPoint(rand.center().x(), rand.top())}) {
            QCOMPARE(mit.pixelColor(punkt).rgb(), farbe.rgb());
            QVERIFY(ohne.pixelColor(punkt).rgb() != farbe.rgb());
        }
        // Inside the edge the list is as it was.
        const QPoint innen = rand.topLeft() + QPoint(3, 40);
        QCOMPARE(mit.pixelColor(innen), ohne.pixelColor(innen));
        QVERIFY(Rahmen(m_liste)->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(m_fenster->childAt(rand.topLeft() + QPoint(1, 30)), m_liste->viewport());
    }
};

QTEST_MAIN(TestFokusRahmen)
#include "tst_fokusrahmen.moc"
