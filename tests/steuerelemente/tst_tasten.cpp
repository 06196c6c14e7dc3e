/*
 * Feeds Qt key values through TastenCode and compares the number that comes back with a table.
 * QtTest runs tastenCode once for each row of tastenCode_data, so another key needs just another
 * row.
 */
#include "Tasten.h"

#include <QTest>

// The key codes the grid's handlers receive for Qt's keys.
class TestTasten : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tastenCode_data()
    {
        QTest::addColumn<int>("qtTaste");
        QTest::addColumn<int>("code");

        QTest::newRow("a letter gives its upper-case code") << int(Qt::Key_A) << 65;
        QTest::newRow("the last letter") << int(Qt::Key_Z) << 90;
        QTest::newRow("a digit gives its code") << int(Qt::Key_7) << 55;
        QTest::newRow("Return is Enter") << int(Qt::Key_Return) << 13;
        QTest::newRow("Enter on the keypad is Enter") << int(Qt::Key_Enter) << 13;
        QTest::newRow("Shift+Tab is the Tab key") << int(Qt::Key_Backtab) << 9;
        QTest::newRow("arrow up") << int(Qt::Key_Up) << 38;
        QTest::newRow("arrow right") << int(Qt::Key_Right) << 39;
        QTest::newRow("arrow down") << int(Qt::Key_Down) << 40;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << 46;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 8;
        QTest::newRow("F2") << int(Qt::Key_F2) << 113;
        QTest::newRow("a key without a code") << int(Qt::Key_NumberSign) << 0;
        // Qt numbers this key 196, the Latin-1 code of Ä. Handing that number through as it does
        // for A would give a wrong code, hence the 0.
        QTest::newRow("a letter with an accent has no code") << int(Qt::Key_Adiaeresis) << 0;
    }

    void tastenCode()
    {
        QFETCH(int, qtTaste);
        QFETCH(int, code);
        QCOMPARE(int(TastenCode(qtTaste)), code);
    }
};

// No application object is created, so TastenCode has to work without one.
QTEST_APPLESS_MAIN(TestTasten)
#include "tst_tasten.moc"
