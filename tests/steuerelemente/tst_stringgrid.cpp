#include "StringGrid.h"
#include "Tasten.h"

#include "Eingabemethode.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <memory>
#include <stdexcept>

namespace {

// Keys written into a script: "{Name}" for a named key, any other character is typed.
const QHash<QString, Qt::Key>& BenannteTasten()
{
    // Built on the first call and kept until the program ends, so handing out a reference is fine.
    // A key missing here makes Tippen fail with its name.
    static const QHash<QString, Qt::Key> tasten = {
        {QStringLiteral("Enter"), Qt::Key_Return},  {QStringLiteral("Up"), Qt::Key_Up},
        {QStringLiteral("Down"), Qt::Key_Down},     {QStringLiteral("Left"), Qt::Key_Left},
        {QStringLiteral("Right"), Qt::Key_Right},   {QStringLiteral("Home"), Qt::Key_Home},
        {QStringLiteral("End"), Qt::Key_End},       {QStringLiteral("Del"), Qt::Key_Delete},
        {QStringLiteral("Bs"), Qt::Key_Backspace},  {QStringLiteral("F2"), Qt::Key_F2},
        {QStringLiteral("Esc"), Qt::Key_Escape},    {QStringLiteral("Tab"), Qt::Key_Tab},
        {QStringLiteral("PgDn"), Qt::Key_PageDown}, {QStringLiteral("PgUp"), Qt::Key_PageUp},
        {QStringLiteral("Ins"), Qt::Key_Insert},
    };
    return tasten;
}

// Sends the script key by key to the widget that has the focus, as the keyboard would.
void Tippen(const QString& skript)
{
    for (qsizetype i = 0; i < skript.size(); ++i) {
        // Looked up anew for each key, because a key can move the focus: the first typed character
        // opens the editor, and the next one has to go there instead of to the grid.
        QWidget* ziel = QApplication::focusWidget();
        QVERIFY2(ziel, "no widget has the focus");
        if (skript.at(i) == u'{') {
            // For "{F2}" at position 0 the brace closes at 3, so mid(1, 2) yields F2. Setting i to
            // 3 lets the loop's increment continue behind the brace.
            const qsizetype ende = skript.indexOf(u'}', i);
            const QString name = skript.mid(i + 1, ende - i - 1);
            QVERIFY2(BenannteTasten().contains(name), qPrintable(name));
            QTest::keyClick(ziel, BenannteTasten().value(name));
            i = ende;
        } else {
            // This overload takes a char, so scripts keep to plain ASCII. Accented letters reach
            // the grid through Eingabemethode instead.
            QTest::keyClick(ziel, skript.at(i).toLatin1());
        }
    }
}

// Column first, then row: "1/2" is column 1 in row 2. The log and the expected values share this
// order.
QString Zelle(const TStringGrid& grid)
{
    return QStringLiteral("%1/%2").arg(grid.Col()).arg(grid.Row());
}

} // namespace

// The string grid with its cell editor, driven through the keyboard and the mouse as the
// amount grid and the result table of the window are.
class TestStringGrid : public QObject {
    Q_OBJECT

private:
    // Owns the grid and the line edit as its children. The two raw pointers below become invalid
    // in cleanup and are set again in init.
    std::unique_ptr<QWidget> m_fenster;
    TStringGrid* m_grid = nullptr;
    QLineEdit* m_danach = nullptr;
    // Every handler call, with the current cell and whether the editor is open at that moment.
    QStringList m_protokoll;
    // The key code the key-down handler sets to 0, if any.
    quint16 m_nullTaste = 0;
    // Whether the key-down handler follows the window's rules for Enter, Down and Right.
    bool m_fensterRegeln = false;

    // Used by the handlers while a key is being processed, so it describes that moment: "0/1
    // offen" means that row 1 is current and its editor is open.
    QString Stand() const
    {
        return Zelle(*m_grid) + (m_grid->EditorOffen() ? QStringLiteral(" offen") : QString());
    }

    // Picks the report lines out of the log by their prefix, for tests where keys and characters
    // do not matter.
    QStringList Meldungen() const { return m_protokoll.filter(QStringLiteral("set ")); }

    // The window's rules: Enter walks down the rows, Down on the last row adds one, Right
    // flips the column twice, which leaves column 0 current.
    void FensterRegeln(quint16 taste)
    {
        // Taken before the rules run, so a row added below does not turn the old last row into an
        // ordinary one. On the last row Enter is left to the grid, which opens or closes the
        // editor there.
        const int letzte = m_grid->RowCount() - 1;
        if (taste == Taste::Enter && m_grid->Row() < letzte)
            m_grid->SetRow(m_grid->Row() + 1);
        // Just adds the row. The move into it is the grid's own and follows after the handler:
        // from 0/2 the count goes to 4 and the grid steps to 0/3.
        if (taste == Taste::Unten && m_grid->Row() == letzte)
            m_grid->SetRowCount(m_grid->RowCount() + 1);
        // The second test reads the column again, so starting from 0 it goes to 1 and back to 0.
        // Starting from 1 it goes to 0. In both cases the grid's own move to the right then ends
        // in column 1.
        if (taste == Taste::Rechts) {
            if (m_grid->Col() == 0)
                m_grid->SetCol(1);
            if (m_grid->Col() == 1)
                m_grid->SetCol(0);
        }
    }

private Q_SLOTS:
    // Gives a test three empty rows with 0/0 current, an empty log and the extra handler behaviour
    // switched off. Handlers are set before the window is shown, and the focus is set after it
    // became active, because the tests start typing at once.
    void init()
    {
        m_fenster = std::make_unique<QWidget>();
        auto* aufbau = new QVBoxLayout(m_fenster.get());
        m_grid = new TStringGrid(2, 3, m_fenster.get());
        m_grid->SetZeilenHoehe(16);
        m_grid->setColumnWidth(0, 50);
        m_grid->setColumnWidth(1, 152);
        m_grid->setFixedSize(208, 213);
        // Created after the grid, so it follows it in the default tab order. The Tab tests depend
        // on that.
        m_danach = new QLineEdit(m_fenster.get());
        aufbau->addWidget(m_grid);
        aufbau->addWidget(m_danach);
        m_protokoll.clear();
        m_nullTaste = 0;
        m_fensterRegeln = false;

        // The log line is written first and so shows the state before the handler acts. The key
        // code comes by reference, and setting it to 0 tells the grid to drop the key's own
        // action. With m_nullTaste at 0 no key is affected.
        m_grid->OnKeyDown = [this](quint16& taste, Qt::KeyboardModifiers) {
            m_protokoll.append(QStringLiteral("down %1 %2").arg(taste).arg(Stand()));
            if (m_fensterRegeln)
                FensterRegeln(taste);
            if (taste == m_nullTaste)
                taste = 0;
        };
        m_grid->OnKeyUp = [this](quint16& taste, Qt::KeyboardModifiers) {
            m_protokoll.append(QStringLiteral("up %1 %2").arg(taste).arg(Stand()));
        };
        // The character comes by reference as well. # becomes a blank to test replacement, and ~
        // becomes the null character to test swallowing. A carriage return is logged as \r to stay
        // readable.
        m_grid->OnKeyPress = [this](QChar& zeichen) {
            m_protokoll.append(QStringLiteral("press ") +
                               (zeichen == u'\r' ? QStringLiteral("\\r") : QString(zeichen)));
            if (zeichen == u'#')
                zeichen = u' ';
            if (zeichen == u'~')
                zeichen = QChar();
        };
        // The reported cell stands in front and the current cell behind the @. They differ when a
        // move triggered the report: "set 0/0 6 @1/2" tells of cell 0/0 after 1/2 became current.
        // Text and cell go into one arg call, so a percent sequence in the text is not replaced in
        // turn.
        m_grid->OnSetEditText = [this](int spalte, int zeile, const QString& text) {
            m_protokoll.append(QStringLiteral("set %1/%2 %3 @%4")
                                   .arg(spalte)
                                   .arg(zeile)
                                   .arg(text, Zelle(*m_grid)));
        };

        m_fenster->show();
        QVERIFY(QTest::qWaitForWindowActive(m_fenster.get()));
        m_grid->setFocus();
        QCOMPARE(QApplication::focusWidget(), m_grid);
    }

    // Deletes the grid and the line edit along with the window.
    void cleanup() { m_fenster.reset(); }

    void tippenInEineZelle_data()
    {
        QTest::addColumn<QString>("skript");
        QTest::addColumn<QString>("zelle");
        QTest::addColumn<bool>("offen");
        QTest::addColumn<QStringList>("meldungen");

        QTest::newRow("typing replaces the cell text")
            << "12"
            << "12" << true << QStringList{"set 0/0 1 @0/0", "set 0/0 12 @0/0"};
        QTest::newRow("backspace on a closed cell empties it")
            << "{Bs}"
            << "" << true << QStringList{"set 0/0  @0/0"};
        QTest::newRow("F2 opens the editor without changing the text")
            << "{F2}"
            << "alt" << true << QStringList{};
        QTest::newRow("End after F2 lets typing append")
            << "{F2}{End}9"
            << "alt9" << true << QStringList{"set 0/0 alt9 @0/0"};
        QTest::newRow("delete in the editor removes the character after the caret")
            << "{F2}{Home}{Del}"
            << "lt" << true << QStringList{"set 0/0 lt @0/0"};
        QTest::newRow("backspace in the editor removes the character before the caret")
            << "{F2}{End}{Bs}"
            << "al" << true << QStringList{"set 0/0 al @0/0"};
        QTest::newRow("left in the editor moves the caret, not the cell")
            << "{F2}{End}{Left}x"
            << "alxt" << true << QStringList{"set 0/0 alxt @0/0"};
        QTest::newRow("escape closes the editor and brings back the text it opened on")
            << "5{Esc}"
            << "alt" << false << QStringList{"set 0/0 5 @0/0", "set 0/0 alt @0/0"};
        QTest::newRow("escape after editing in the open editor brings back the cell's text")
            << "{F2}{End}9{Bs}{Bs}{Esc}"
            << "alt" << false
            << QStringList{"set 0/0 alt9 @0/0", "set 0/0 alt @0/0", "set 0/0 al @0/0",
                           "set 0/0 alt @0/0"};
        QTest::newRow("enter closes the editor with a last report")
            << "5{Enter}"
            << "5" << false << QStringList{"set 0/0 5 @0/0", "set 0/0 5 @0/0"};
        QTest::newRow("a character the handler replaces is typed as the replacement")
            << "1#2"
            << "1 2" << true
            << QStringList{"set 0/0 1 @0/0", "set 0/0 1  @0/0", "set 0/0 1 2 @0/0"};
        QTest::newRow("a replaced first character still replaces the text")
            << "#"
            << " " << true << QStringList{"set 0/0   @0/0"};
        QTest::newRow("a character the handler swallows changes nothing")
            << "1~2"
            << "12" << true << QStringList{"set 0/0 1 @0/0", "set 0/0 12 @0/0"};
        QTest::newRow("a swallowed first character leaves the editor closed")
            << "~"
            << "alt" << false << QStringList{};
    }

    void tippenInEineZelle()
    {
        QFETCH(QString, skript);
        QFETCH(QString, zelle);
        QFETCH(bool, offen);
        QFETCH(QStringList, meldungen);

        // Writing a cell from code makes no report, as the F2 row with its empty report list
        // proves.
        m_grid->SetCells(0, 0, QStringLiteral("alt"));
        Tippen(skript);

        QCOMPARE(m_grid->Cells(0, 0), zelle);
        QCOMPARE(m_grid->EditorOffen(), offen);
        // Focus and editor belong together: an open editor has the focus, and closing hands it
        // back to the grid. Tippen depends on this for its target.
        if (offen) {
            QCOMPARE(m_grid->Editor()->text(), zelle);
            QCOMPARE(QApplication::focusWidget(), m_grid->Editor());
        } else {
            QCOMPARE(QApplication::focusWidget(), m_grid);
        }
        // The window's rules are off in this test, so even Enter has to leave the current cell
        // where it is.
        QCOMPARE(Zelle(*m_grid), QStringLiteral("0/0"));
        QCOMPARE(Meldungen(), meldungen);
    }

    // Text committed by an input method (´ then e on many keyboards gives é) counts as typed
    // characters and never makes the current cell jump to a row that starts with it.
    void eingabemethode_data()
    {
        // Unlike meldungen above, protokoll is the complete log of the commit and also fixes where
        // the press lines stand.
        QTest::addColumn<QString>("skript");
        QTest::addColumn<QString>("vorlaeufig");
        QTest::addColumn<QString>("festgelegt");
        QTest::addColumn<QString>("zelle");
        QTest::addColumn<bool>("offen");
        QTest::addColumn<QStringList>("protokoll");

        QTest::newRow("a composed letter on a closed cell replaces its text")
            << ""
            << ""
            << "é"
            << "é" << true << QStringList{"press é", "set 0/0 é @0/0"};
        // On a closed cell the first character opens the editor and replaces the text, and the
        // second is appended. Its press line therefore comes after the first report.
        QTest::newRow("committed letters are typed one by one")
            << ""
            << ""
            << "éè"
            << "éè" << true
            << QStringList{"press é", "set 0/0 é @0/0", "press è", "set 0/0 éè @0/0"};
        QTest::newRow("a committed character the handler replaces is typed as the replacement")
            << ""
            << ""
            << "#"
            << " " << true << QStringList{"press #", "set 0/0   @0/0"};
        QTest::newRow("a committed character the handler swallows leaves the cell closed")
            << ""
            << ""
            << "~"
            << "alt" << false << QStringList{"press ~"};
        QTest::newRow("a composition in progress changes nothing")
            << ""
            << "´"
            << ""
            << "alt" << false << QStringList{};
        QTest::newRow("a composed letter in the open editor goes in at the caret")
            << "{F2}{End}"
            << ""
            << "é"
            << "alté" << true << QStringList{"press é", "set 0/0 alté @0/0"};
        // With the editor open, the whole commit passes the handler before anything is inserted:
        // two press lines, then one report. # turns into a blank at the caret, ~ disappears.
        QTest::newRow("a committed character in the open editor passes the handler")
            << "{F2}{Home}"
            << ""
            << "#~"
            << " alt" << true << QStringList{"press #", "press ~", "set 0/0  alt @0/0"};
    }

    void eingabemethode()
    {
        QFETCH(QString, skript);
        QFETCH(QString, vorlaeufig);
        QFETCH(QString, festgelegt);
        QFETCH(QString, zelle);
        QFETCH(bool, offen);
        QFETCH(QStringList, protokoll);

        m_grid->SetCells(0, 0, QStringLiteral("alt"));
        // Rows the item view's keyboard search would jump to.
        m_grid->SetCells(0, 1, QStringLiteral("#1"));
        m_grid->SetCells(0, 2, QStringLiteral("élan"));
        // The current cell comes to a cell that holds text, as in the window.
        m_grid->SetCurrent(0, 1);
        m_grid->SetCurrent(0, 0);
        Tippen(skript);
        // Drops the lines from opening the editor, so that the log holds nothing but what the
        // commit causes.
        m_protokoll.clear();

        // Committed text comes first here, then the preedit text, although the columns list them
        // the other way round.
        Eingabemethode(festgelegt, vorlaeufig);

        QCOMPARE(m_protokoll, protokoll);
        QCOMPARE(m_grid->Cells(0, 0), zelle);
        QCOMPARE(Stand(), offen ? QStringLiteral("0/0 offen") : QStringLiteral("0/0"));
        // The cast gives both branches a common type, because a line edit pointer and a grid
        // pointer do not convert to each other.
        QCOMPARE(QApplication::focusWidget(),
                 offen ? static_cast<QWidget*>(m_grid->Editor()) : m_grid);
        QCOMPARE(m_grid->Cells(0, 2), QStringLiteral("élan"));
    }

    void eingabemethodeNachFokuswechsel()
    {
        // The focus leaves the grid and comes back to the same cell, as at the window's start
        // or after a click into another field: a dead key still composes into the cell.
        m_danach->setFocus();
        m_grid->setFocus();
        QCOMPARE(QApplication::focusWidget(), m_grid);
        Eingabemethode(QStringLiteral("é"));
        // Cell 0/0 was left empty here, so the result is the committed letter alone, and the
        // opened editor proves that the grid took the text as typing.
        QCOMPARE(m_grid->Cells(0, 0), QStringLiteral("é"));
        QCOMPARE(Stand(), QStringLiteral("0/0 offen"));
    }

    // The handlers see each key in the order of the window's rules: key-down before the grid's
    // own move, the character after both, the change reports of a move once the new cell is
    // current, the key-up last.
    void reihenfolgeDerHandler_data()
    {
        // A log line such as "down 40 0/0" holds the key code and the state at that moment. Cell
        // 0/0 contains 5 in this test, so leaving its editor reports 5 even if nothing was typed.
        QTest::addColumn<int>("startZeile");
        QTest::addColumn<QString>("skript");
        QTest::addColumn<QStringList>("protokoll");
        QTest::addColumn<QString>("ende");

        // The key-down sees row 0 and the key-up row 1, so the move happened between the two.
        QTest::newRow("down moves after the handler")
            << 0 << "{Down}" << QStringList{"down 40 0/0", "up 40 0/1"} << "0/1";
        QTest::newRow("down on the last row moves into the row the handler added")
            << 2 << "{Down}" << QStringList{"down 40 0/2", "up 40 0/3"} << "0/3";
        QTest::newRow("up on the first row stays there")
            << 0 << "{Up}" << QStringList{"down 38 0/0", "up 38 0/0"} << "0/0";
        QTest::newRow("a typed character comes after key-down and before key-up")
            << 0 << "7"
            << QStringList{"down 55 0/0", "press 7", "set 0/0 7 @0/0", "up 55 0/0 offen"}
            << "0/0 offen";
        // The handler makes row 1 current first, and the carriage return then opens the editor
        // there. In the opposite order the editor would open in row 0.
        QTest::newRow("enter moved by the handler opens the editor in the new row")
            << 0 << "{Enter}" << QStringList{"down 13 0/0", "press \\r", "up 13 0/1 offen"}
            << "0/1 offen";
        // Moving the row inside the key-down handler closes the editor, so the report for 0/0
        // already names 0/1 as current. The carriage return then arrives with the editor closed
        // and opens it in 0/1.
        QTest::newRow("enter in the editor reports the text and reopens in the next row")
            << 0 << "3{Enter}"
            << QStringList{"down 51 0/0",     "press 3",           "set 0/0 3 @0/0",
                           "up 51 0/0 offen", "down 13 0/0 offen", "set 0/0 3 @0/1",
                           "press \\r",       "up 13 0/1 offen"}
            << "0/1 offen";
        // On row 2 the handler does not move, so the carriage return alone decides: the first
        // opens the editor, the second closes it and reports the empty text.
        QTest::newRow("enter on the last row toggles the editor in place")
            << 2 << "{Enter}{Enter}"
            << QStringList{"down 13 0/2", "press \\r",     "up 13 0/2 offen", "down 13 0/2 offen",
                           "press \\r",   "set 0/2  @0/2", "up 13 0/2"}
            << "0/2";
        QTest::newRow("up in the editor reports the text once the row above is current")
            << 1 << "4{Up}" << QStringList{"down 52 0/1",     "press 4",           "set 0/1 4 @0/1",
                                           "up 52 0/1 offen", "down 38 0/1 offen", "set 0/1 4 @0/0",
                                           "up 38 0/0"}
            << "0/0";
        // The three rows fit on one page, so a page down goes from row 0 to row 2.
        QTest::newRow("page down in the editor moves to the last row")
            << 0 << "{F2}{PgDn}"
            << QStringList{"down 113 0/0", "up 113 0/0 offen", "down 34 0/0 offen",
                           "set 0/0 5 @0/2", "up 34 0/2"}
            << "0/2";
        // The handler's first step to column 1 closes the editor, which is why the report says
        // @1/0. The handler then steps back to 0, and the grid's own move leads to 1/0 again.
        QTest::newRow("right in the editor closes it in the handler and moves to column 1")
            << 0 << "{F2}{Right}"
            << QStringList{"down 113 0/0", "up 113 0/0 offen", "down 39 0/0 offen",
                           "set 0/0 5 @1/0", "up 39 1/0"}
            << "1/0";
        // Qt passes a key that a widget ignores on to its parent, which is the way from the editor
        // to the grid. The handler must still see a single down 45 line.
        QTest::newRow("a key the editor has no use for runs the handler once")
            << 0 << "{F2}{Ins}"
            << QStringList{"down 113 0/0", "up 113 0/0 offen", "down 45 0/0 offen",
                           "up 45 0/0 offen"}
            << "0/0 offen";
        // The second press starts in column 1: the handler goes to 0 and the grid moves right to
        // 1, so both log lines of that press show 1/0.
        QTest::newRow("right in column 1 ends in column 1")
            << 0 << "{Right}{Right}"
            << QStringList{"down 39 0/0", "up 39 1/0", "down 39 1/0", "up 39 1/0"} << "1/0";
    }

    void reihenfolgeDerHandler()
    {
        QFETCH(int, startZeile);
        QFETCH(QString, skript);
        QFETCH(QStringList, protokoll);
        QFETCH(QString, ende);

        m_grid->SetCells(0, 0, QStringLiteral("5"));
        m_grid->SetCurrent(0, startZeile);
        // Switched on after the setup. Placing the cell text and the current cell writes no log
        // lines, so the log starts with the first key.
        m_fensterRegeln = true;
        Tippen(skript);

        QCOMPARE(m_protokoll, protokoll);
        QCOMPARE(Stand(), ende);
    }

    // The key with the code in taste is set to 0 wherever it occurs in the script. Other keys,
    // such as the F2 and Home before a Del, keep their effect.
    void nullGesetzteTaste_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("skript");
        QTest::addColumn<QString>("ende");
        QTest::addColumn<QString>("zelle");

        QTest::newRow("a zeroed down does not move") << int(Taste::Unten) << "{Down}"
                                                     << "0/0"
                                                     << "alt";
        QTest::newRow("a zeroed F2 does not open the editor") << int(Taste::F2) << "{F2}"
                                                              << "0/0"
                                                              << "alt";
        QTest::newRow("a zeroed delete leaves the editor's text alone")
            << int(Taste::Entf) << "{F2}{Home}{Del}"
            << "0/0 offen"
            << "alt";
        // Key-down carries the code of the key, here that of the letter A, while the character
        // reaches the grid through OnKeyPress. Zeroing the code therefore does not stop the
        // typing.
        QTest::newRow("a zeroed letter still types its character") << int('A') << "a"
                                                                   << "0/0 offen"
                                                                   << "a";
    }

    void nullGesetzteTaste()
    {
        QFETCH(int, taste);
        QFETCH(QString, skript);
        QFETCH(QString, ende);
        QFETCH(QString, zelle);

        m_grid->SetCells(0, 0, QStringLiteral("alt"));
        m_nullTaste = static_cast<quint16>(taste);
        Tippen(skript);

        QCOMPARE(Stand(), ende);
        QCOMPARE(m_grid->Cells(0, 0), zelle);
    }

    // Holding a key down makes Qt send press and release pairs marked as repeats. Each such press
    // has to move the cell, but just the final, unmarked release may reach the key-up handler.
    void wiederholteTastenLoesenKeinLoslassenAus()
    {
        // The current row goes 0, 1, 2 and stays at 2 with the third press, as that is the last
        // row. Three down lines and one up line remain. Events are built by hand to set the repeat
        // mark.
        for (const bool wiederholt : {true, true, false}) {
            QKeyEvent druck(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), wiederholt);
            QApplication::sendEvent(m_grid, &druck);
            QKeyEvent los(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier, QString(), wiederholt);
            QApplication::sendEvent(m_grid, &los);
        }
        QCOMPARE(m_protokoll,
                 (QStringList{"down 40 0/0", "down 40 0/1", "down 40 0/2", "up 40 0/2"}));
    }

    void tabVerlaesstDasGrid_data()
    {
        QTest::addColumn<QString>("skript");
        QTest::addColumn<QStringList>("meldungen");

        QTest::newRow("tab with the editor closed") << "{Tab}" << QStringList{};
        // The first report comes from typing and the second from closing. Both show @0/0, because
        // Tab leaves the grid without changing the current cell.
        QTest::newRow("tab with the editor open reports its text")
            << "4{Tab}" << QStringList{"set 0/0 4 @0/0", "set 0/0 4 @0/0"};
    }

    void tabVerlaesstDasGrid()
    {
        QFETCH(QString, skript);
        QFETCH(QStringList, meldungen);

        Tippen(skript);

        QCOMPARE(QApplication::focusWidget(), m_danach);
        QVERIFY(!m_grid->EditorOffen());
        QCOMPARE(Meldungen(), meldungen);
        // Tab must not show up as key-down. The blank after the 9 keeps codes that merely begin
        // with 9 from matching.
        QVERIFY(m_protokoll.filter(QStringLiteral("down 9 ")).isEmpty());
        QCOMPARE(Zelle(*m_grid), QStringLiteral("0/0"));
    }

    // Changes that are not typed are reported as well; the clipboard is in-process offscreen.
    void aenderungOhneTippen_data()
    {
        // Modifier and key travel as one value and are taken apart again for keyClick.
        QTest::addColumn<QKeyCombination>("taste");
        QTest::addColumn<QString>("zelle");

        QTest::newRow("pasting replaces the selected text")
            << QKeyCombination(Qt::ControlModifier, Qt::Key_V) << "7,5";
        QTest::newRow("cutting takes the selected text away")
            << QKeyCombination(Qt::ControlModifier, Qt::Key_X) << "";
    }

    void aenderungOhneTippen()
    {
        QFETCH(QKeyCombination, taste);
        QFETCH(QString, zelle);

        // Filled for both rows, although just the paste reads it. Setting it here also removes
        // what an earlier test left behind.
        QApplication::clipboard()->setText(QStringLiteral("7,5"));
        m_grid->SetCells(0, 1, QStringLiteral("12"));
        m_grid->SetCurrent(0, 1);
        // F2 opens the editor with its whole text selected, so pasting replaces 12 instead of
        // adding to it.
        Tippen(QStringLiteral("{F2}"));
        QTest::keyClick(QApplication::focusWidget(), taste.key(), taste.keyboardModifiers());

        QCOMPARE(m_grid->Cells(0, 1), zelle);
        // The editor is still open at this point, so there is a single report and no closing one
        // yet.
        QCOMPARE(Meldungen(), QStringList{QStringLiteral("set 0/1 %1 @0/1").arg(zelle)});
    }

    // eingabe is a key script, except for the marker *paste, which stands for Ctrl+V. schreibmarke
    // is the caret position expected once the change has been taken back.
    void aenderungZuruecknehmen_data()
    {
        QTest::addColumn<QString>("tasten");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<int>("schreibmarke");

        // Home and Right put the caret at 1 in 100,00. The x makes it 1x00,00, and taking it back
        // has to leave the caret at 1, not at the end.
        QTest::newRow("character typed in the middle") << "{F2}{Home}{Right}"
                                                       << "x" << 1;
        // The text has six characters, so the caret stands at 6.
        QTest::newRow("character typed at the end") << "{F2}{End}"
                                                    << "x" << 6;
        // The selected text starts at 0, so that is where the caret belongs after the old text has
        // come back.
        QTest::newRow("text pasted over the selection") << "{F2}"
                                                        << "*paste" << 0;
    }

    void aenderungZuruecknehmen()
    {
        // The report's handler takes back exactly the change it was told of; the caret stands
        // where the change began, and the closing report has nothing to take back.
        QFETCH(QString, tasten);
        QFETCH(QString, eingabe);
        QFETCH(int, schreibmarke);
        QList<bool> zurueck;
        // Replaces the logging handler, so this test reads its results from zurueck. The lambda
        // captures locals by reference, and the editor is closed by Enter while they still exist.
        m_grid->OnSetEditText = [&](int, int, const QString&) {
            zurueck.append(m_grid->AenderungZuruecknehmen());
        };
        m_grid->SetCells(0, 0, QStringLiteral("100,00"));
        Tippen(tasten);
        if (eingabe == u"*paste") {
            QApplication::clipboard()->setText(QStringLiteral("7\n13"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        } else {
            Tippen(eingabe);
        }
        QCOMPARE(m_grid->Cells(0, 0), QStringLiteral("100,00"));
        QCOMPARE(m_grid->Editor()->text(), QStringLiteral("100,00"));
        QCOMPARE(m_grid->Editor()->cursorPosition(), schreibmarke);
        Tippen(QStringLiteral("{Enter}"));
        // Two entries in total: true for the change and false for the closing report. It also
        // shows that taking a change back does not cause a report itself.
        QCOMPARE(zurueck, QList<bool>({true, false}));
        QCOMPARE(m_grid->Cells(0, 0), QStringLiteral("100,00"));
    }

    void kopierenUndEinfuegenInGeschlosseneZelle()
    {
        // Ctrl+C copies the cell that is not open; Ctrl+V replaces its text through the editor,
        // which reports the paste and closes again.
        m_grid->SetCells(0, 0, QStringLiteral("12"));
        m_grid->SetCells(1, 2, QStringLiteral("Brot"));
        // Sent straight to the grid, which has the focus while no editor is open.
        QTest::keyClick(m_grid, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("12"));
        m_grid->SetCurrent(1, 2);
        // Leaves just the lines of the paste for the comparisons that follow.
        m_protokoll.clear();
        QTest::keyClick(m_grid, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m_grid->Cells(1, 2), QStringLiteral("12"));
        QVERIFY(!m_grid->EditorOffen());
        // The paste's report, then the closing editor's.
        QCOMPARE(Meldungen(), QStringList({"set 1/2 12 @1/2", "set 1/2 12 @1/2"}));
        // An exact match without "offen": the editor has closed again before the key is released.
        QVERIFY(m_protokoll.contains(QStringLiteral("up 86 1/2")));
        // An empty clipboard changes nothing; a read-only grid copies but takes no paste.
        QApplication::clipboard()->clear();
        QTest::keyClick(m_grid, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m_grid->Cells(1, 2), QStringLiteral("12"));
        m_grid->SetEditierbar(false);
        m_grid->SetCells(0, 1, QStringLiteral("Anna"));
        m_grid->SetCurrent(0, 1);
        QTest::keyClick(m_grid, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Anna"));
        // The clipboard holds Anna by now, so the unchanged 12 proves that the read-only grid
        // refused the paste.
        m_grid->SetCurrent(1, 2);
        QTest::keyClick(m_grid, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m_grid->Cells(1, 2), QStringLiteral("12"));
        QVERIFY(!m_grid->EditorOffen());
    }

    void block_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<QString>("block");

        // The block as its lines joined by "|", their fields by "/"; "-" for a text of one cell.
        QTest::newRow("one column with a line break at the end") << "12,50\n3,20\n"
                                                                 << 0 << "12,50|3,20";
        QTest::newRow("two columns with CR LF") << "1\tBrot\r\n2\tMilch\r\n"
                                                << 0 << "1/Brot|2/Milch";
        QTest::newRow("old Mac line ends") << "1\r2" << 0 << "1|2";
        QTest::newRow("one line with a tab") << "1\tBrot" << 0 << "1/Brot";
        QTest::newRow("a tab in the last column is one cell") << "1\tBrot" << 1 << "-";
        QTest::newRow("a line break in the last column is a block")
            << "Brot\nMilch" << 1 << "Brot|Milch";
        QTest::newRow("one cell copied from a spreadsheet") << "7\n" << 0 << "7";
        QTest::newRow("an empty line inside stays") << "1\n\n2" << 0 << "1||2";
        QTest::newRow("a plain text") << "12,50" << 0 << "-";
        QTest::newRow("a line break alone") << "\n" << 0 << "";
    }

    void block()
    {
        QFETCH(QString, text);
        QFETCH(int, spalte);
        QFETCH(QString, block);
        const auto zeilen = m_grid->Block(text, spalte);
        if (block == u"-") {
            QVERIFY(!zeilen);
            return;
        }
        QVERIFY(zeilen);
        QStringList gelesen;
        for (const QStringList& felder : *zeilen)
            gelesen.append(felder.join(QLatin1Char('/')));
        QCOMPARE(gelesen.join(QLatin1Char('|')), block);
    }

    void blockEinfuegen_data()
    {
        QTest::addColumn<QString>("tasten");
        QTest::addColumn<bool>("menue");
        QTest::addColumn<bool>("offen");

        QTest::newRow("Ctrl+V on the closed cell") << "" << false << false;
        QTest::newRow("Ctrl+V in the open editor") << "{F2}" << false << true;
        QTest::newRow("the open editor's context menu") << "{F2}" << true << true;
    }

    void blockEinfuegen()
    {
        // A block goes to its handler with the current cell, however it is pasted; the editor
        // reports no paste of its own and stays as it was, showing what the handler wrote.
        QFETCH(QString, tasten);
        QFETCH(bool, menue);
        QFETCH(bool, offen);
        QStringList bloecke;
        m_grid->OnZellenEinfuegen = [&](int spalte, int zeile, const QList<QStringList>& zeilen) {
            bloecke.append(
                QStringLiteral("%1/%2 %3 Zeilen").arg(spalte).arg(zeile).arg(zeilen.size()));
            m_grid->SetCells(spalte, zeile, zeilen.first().first());
        };
        m_grid->SetCurrent(0, 1);
        Tippen(tasten);
        m_protokoll.clear();
        QApplication::clipboard()->setText(QStringLiteral("4\n5\n6"));
        if (menue) {
            QLineEdit* editor = m_grid->Editor();
            QContextMenuEvent ereignis(QContextMenuEvent::Mouse, editor->rect().center(),
                                       editor->mapToGlobal(editor->rect().center()));
            QApplication::sendEvent(editor, &ereignis);
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(popup);
            auto* einfuegen = popup->findChild<QAction*>(QStringLiteral("edit-paste"));
            QVERIFY(einfuegen);
            einfuegen->trigger();
            popup->close();
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(bloecke, QStringList{"0/1 3 Zeilen"});
        QCOMPARE(Meldungen(), QStringList{});
        QCOMPARE(m_grid->EditorOffen(), offen);
        QCOMPARE(m_grid->Cells(0, 1), QStringLiteral("4"));
        if (offen)
            QCOMPARE(m_grid->Editor()->text(), QStringLiteral("4"));
        // A text of one cell is pasted into it as before; without a handler a block is too.
        QApplication::clipboard()->setText(QStringLiteral("7"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m_grid->Cells(0, 1), offen ? QStringLiteral("47") : QStringLiteral("7"));
        m_grid->OnZellenEinfuegen = nullptr;
        m_grid->EditorSchliessen();
        QApplication::clipboard()->setText(QStringLiteral("8\n9"));
        QTest::keyClick(m_grid, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m_grid->Cells(0, 1), QStringLiteral("8\n9"));
        QCOMPARE(bloecke.size(), 1);
    }

    void abgeschnitteneZelleZeigtIhrenText()
    {
        // The tip over a cell: the whole text where the cell cuts it, else the grid's own.
        m_grid->setToolTip(QStringLiteral("Raster"));
        const QString lang = QStringLiteral("Ein Text, der in keine Spalte dieser Breite passt");
        m_grid->SetCells(1, 0, lang);
        m_grid->SetCells(1, 1, QStringLiteral("kurz"));
        m_grid->SetCells(0, 2, QStringLiteral("<b>fett</b> und mehr"));
        const auto hinweis = [this](int spalte, int zeile) {
            const QPoint stelle =
                m_grid->visualRect(m_grid->model()->index(zeile, spalte)).center();
            const QPoint global = m_grid->viewport()->mapToGlobal(stelle);
            const QString keiner = QStringLiteral("(kein Hinweis)");
            QToolTip::showText(global, keiner);
            QHelpEvent ereignis(QEvent::ToolTip, stelle, global);
            QApplication::sendEvent(m_grid->viewport(), &ereignis);
            return QToolTip::text() == keiner ? QString() : QToolTip::text();
        };
        QCOMPARE(hinweis(1, 0), lang);
        QCOMPARE(hinweis(1, 1), QStringLiteral("Raster"));
        QCOMPARE(hinweis(0, 1), QStringLiteral("Raster"));
        // A text that looks like markup shows as it is.
        QVERIFY(hinweis(0, 2).contains(QStringLiteral("&lt;b&gt;fett&lt;/b&gt; und mehr")));
        // The same in a read-only grid; a wider column takes the tip away.
        m_grid->SetEditierbar(false);
        m_grid->setToolTip(QString());
        QCOMPARE(hinweis(1, 0), lang);
        m_grid->setColumnWidth(1, 600);
        QCOMPARE(hinweis(1, 0), QString());
    }

    void programmTextErscheintImOffenenEditor()
    {
        Tippen(QStringLiteral("12"));
        // The editor is open in this very cell and has to show the new text at once. If it kept
        // 12, closing would write the old text back over 99.
        m_grid->SetCells(0, 0, QStringLiteral("99"));
        m_grid->SetCells(1, 0, QStringLiteral("Brot"));
        QCOMPARE(m_grid->Editor()->text(), QStringLiteral("99"));
        QCOMPARE(m_grid->Cells(0, 0), QStringLiteral("99"));
        QCOMPARE(m_grid->Cells(1, 0), QStringLiteral("Brot"));
        // Two reports for the typed 1 and 2 and none for the texts set by code.
        QCOMPARE(Meldungen().size(), 2);

        // The window's check shortens a rejected text from inside the report.
        m_grid->OnSetEditText = [this](int spalte, int zeile, const QString& text) {
            // Called from within the report, so SetCells runs while the editor is still handling
            // the typed character. The a makes 99a, which is cut to 99, and the 3 that follows
            // must land at the end and give 993.
            if (!text.isEmpty() && !text.back().isDigit())
                m_grid->SetCells(spalte, zeile, text.chopped(1));
        };
        Tippen(QStringLiteral("a3"));
        QCOMPARE(m_grid->Editor()->text(), QStringLiteral("993"));
        QCOMPARE(m_grid->Cells(0, 0), QStringLiteral("993"));
    }

    // zeilen and aktuell describe the grid before the change, and neu is the count asked for.
    // ergebnis and aktuellDanach are the count and the current row that must come out.
    void zeilenzahl_data()
    {
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<int>("aktuell");
        QTest::addColumn<int>("neu");
        QTest::addColumn<int>("ergebnis");
        QTest::addColumn<int>("aktuellDanach");

        QTest::newRow("zero rows give one row") << 3 << 2 << 0 << 1 << 0;
        QTest::newRow("a negative count gives one row") << 3 << 1 << -5 << 1 << 0;
        // Of five rows with row 4 current, rows 0 and 1 remain, so the current row becomes 1.
        QTest::newRow("cutting off the current row moves it to the last row")
            << 5 << 4 << 2 << 2 << 1;
        QTest::newRow("cutting off rows below the current row keeps it") << 5 << 1 << 3 << 3 << 1;
        QTest::newRow("growing keeps the current row") << 2 << 1 << 6 << 6 << 1;
    }

    void zeilenzahl()
    {
        QFETCH(int, zeilen);
        QFETCH(int, aktuell);
        QFETCH(int, neu);
        QFETCH(int, ergebnis);
        QFETCH(int, aktuellDanach);

        m_grid->SetRowCount(zeilen);
        for (int zeile = 0; zeile < zeilen; ++zeile)
            m_grid->SetCells(1, zeile, QStringLiteral("r%1").arg(zeile));
        // Follows SetRowCount, because the row has to exist before it can become current. Column 1
        // is used to show that the column survives the change.
        m_grid->SetCurrent(1, aktuell);

        m_grid->SetRowCount(neu);
        QCOMPARE(m_grid->RowCount(), ergebnis);
        QCOMPARE(m_grid->Row(), aktuellDanach);
        QCOMPARE(m_grid->Col(), 1);

        // Rows that were cut off come back empty.
        m_grid->SetRowCount(zeilen + 1);
        // With 5 rows cut to 2 the grid grows to 6 here: r0 and r1 are still there, rows 2 to 5
        // are empty. The smaller of the two counts also covers the growing case, where rows beyond
        // the filled ones have no text.
        for (int zeile = 0; zeile <= zeilen; ++zeile) {
            const QString text =
                zeile < std::min(ergebnis, zeilen) ? QStringLiteral("r%1").arg(zeile) : QString();
            QCOMPARE(m_grid->Cells(1, zeile), text);
        }
    }

    // A mark belongs to its row's place: texts put into cells leave it, rows cut off take it
    // along, rows added have none; it never shows as text.
    void markenGehoerenZurZeile()
    {
        m_grid->SpalteSetzen(0, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        m_grid->SetMarken({false, true, true, true});
        QCOMPARE(m_grid->Marken(), (QList<bool>{false, true, true}));
        m_grid->SetMarkiert(1, false);
        QCOMPARE(m_grid->Marken(), (QList<bool>{false, false, true}));
        m_grid->SetCells(0, 2, QStringLiteral("9"));
        m_grid->SetCells(1, 2, QString());
        QVERIFY(m_grid->Markiert(2));
        QCOMPARE(m_grid->Spalte(0), (QStringList{"1", "2", "9"}));
        QCOMPARE(m_grid->Spalte(1), (QStringList{"", "", ""}));
        // An empty row can be marked, and stays empty.
        m_grid->SetMarkiert(0, true);
        m_grid->SpalteLeeren(0);
        QCOMPARE(m_grid->Spalte(0), (QStringList{"", "", ""}));
        QCOMPARE(m_grid->Marken(), (QList<bool>{true, false, true}));
        m_grid->SetRowCount(2);
        m_grid->SetRowCount(4);
        QCOMPARE(m_grid->Marken(), (QList<bool>{true, false, false, false}));
        QVERIFY(!m_grid->Markiert(-1));
        QVERIFY(!m_grid->Markiert(9));
        m_grid->SetMarken({});
        QCOMPARE(m_grid->Marken(), (QList<bool>{false, false, false, false}));
        QVERIFY(Meldungen().isEmpty());
    }

    // A marked row is seen (tinted, the mark's picture in its last cell) and heard (each cell's
    // name ends with the mark's words, the open cell describes itself by them).
    void markeSiehtUndHoertMan()
    {
        QPixmap bild(12, 12);
        bild.fill(Qt::red);
        m_grid->SetMarke(QIcon(bild), QStringLiteral("jeden Monat"));
        m_grid->SpalteSetzen(0, {QStringLiteral("12,50"), QStringLiteral("3")});
        m_grid->SpalteSetzen(1, {QStringLiteral("Miete"), QStringLiteral("Brot")});
        const QImage ohne = m_grid->grab().toImage();
        m_grid->SetMarkiert(0, true);
        m_grid->SetCurrent(0, 2);
        QCoreApplication::processEvents();
        const QImage mit = m_grid->grab().toImage();
        const QRect betrag = m_grid->visualRect(m_grid->model()->index(0, 0));
        const QRect beschreibung = m_grid->visualRect(m_grid->model()->index(0, 1));
        const QPoint versatz = m_grid->viewport()->pos();
        // The tint: a corner of the amount cell is neither the base colour nor as it was.
        const QPoint ecke = betrag.topLeft() + versatz + QPoint(2, 2);
        QVERIFY(mit.pixelColor(ecke) != ohne.pixelColor(ecke));
        QVERIFY(mit.pixelColor(ecke) != m_grid->palette().color(QPalette::Base));
        // The picture at the start of the description.
        bool rot = false;
        for (int x = beschreibung.left(); x < beschreibung.left() + 20; ++x)
            rot = rot || mit.pixelColor(x + versatz.x(), beschreibung.center().y() + versatz.y()) ==
                             QColor(Qt::red);
        QVERIFY(rot);
        // The second row is drawn as before.
        const QRect zweite = m_grid->visualRect(m_grid->model()->index(1, 1)).translated(versatz);
        QCOMPARE(mit.copy(zweite), ohne.copy(zweite));

        QAccessibleTableInterface* tabelle =
            QAccessible::queryAccessibleInterface(m_grid)->tableInterface();
        QCOMPARE(tabelle->cellAt(0, 0)->text(QAccessible::Name),
                 QStringLiteral("12,50, jeden Monat"));
        QCOMPARE(tabelle->cellAt(0, 1)->text(QAccessible::Name),
                 QStringLiteral("Miete, jeden Monat"));
        QCOMPARE(tabelle->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("3"));
        m_grid->SetMarkiert(2, true);
        QCOMPARE(tabelle->cellAt(2, 1)->text(QAccessible::Name), QStringLiteral("jeden Monat"));
        m_grid->SetCurrent(1, 0);
        Tippen(QStringLiteral("{F2}"));
        QCOMPARE(m_grid->Editor()->accessibleDescription(), QStringLiteral("jeden Monat"));
        m_grid->SetMarkiert(0, false);
        QCOMPARE(m_grid->Editor()->accessibleDescription(), QString());
    }

    // The context menu of a cell: the handler fills it for the cell's row, which the right
    // button makes current first; the open cell's menu has its entries below its own. Without a
    // handler, or with nothing given, no menu comes.
    void kontextMenue()
    {
        QList<int> zeilen;
        m_grid->OnKontextMenue = [&zeilen](QMenu& menue, int zeile) {
            zeilen.append(zeile);
            menue.addAction(QStringLiteral("Jeden Monat"))
                ->setObjectName(QStringLiteral("Eintrag"));
        };
        const auto menueBei = [this](QWidget* ziel, QPoint stelle) {
            QContextMenuEvent ereignis(QContextMenuEvent::Mouse, stelle, ziel->mapToGlobal(stelle));
            QApplication::sendEvent(ziel, &ereignis);
            return qobject_cast<QMenu*>(QApplication::activePopupWidget());
        };
        QMenu* menue =
            menueBei(m_grid->viewport(), m_grid->visualRect(m_grid->model()->index(2, 1)).center());
        QVERIFY(menue);
        QCOMPARE(zeilen, QList<int>{2});
        QCOMPARE(Zelle(*m_grid), QStringLiteral("1/2"));
        QCOMPARE(menue->actions().size(), 1);
        menue->close();

        // The menu key on the grid: the current cell's row.
        m_grid->SetCurrent(0, 1);
        QContextMenuEvent taste(QContextMenuEvent::Keyboard, QPoint(1, 1),
                                m_grid->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(m_grid, &taste);
        QVERIFY(QApplication::activePopupWidget());
        QApplication::activePopupWidget()->close();
        QCOMPARE(zeilen, (QList<int>{2, 1}));

        Tippen(QStringLiteral("7"));
        menue = menueBei(m_grid->Editor(), m_grid->Editor()->rect().center());
        QVERIFY(menue);
        QCOMPARE(zeilen, (QList<int>{2, 1, 1}));
        QVERIFY(menue->findChild<QAction*>(QStringLiteral("edit-paste")));
        QCOMPARE(menue->actions().constLast()->objectName(), QStringLiteral("Eintrag"));
        menue->close();
        QVERIFY(m_grid->EditorOffen());

        m_grid->EditorSchliessen();
        m_grid->OnKontextMenue = [](QMenu&, int) {};
        QVERIFY(!menueBei(m_grid->viewport(),
                          m_grid->visualRect(m_grid->model()->index(0, 0)).center()));
        m_grid->OnKontextMenue = nullptr;
        QVERIFY(!menueBei(m_grid->viewport(),
                          m_grid->visualRect(m_grid->model()->index(0, 0)).center()));
    }

    void abgeschnittenerEditorMeldetSichVorher()
    {
        m_grid->SetCurrent(0, 2);
        Tippen(QStringLiteral("x"));
        m_protokoll.clear();

        m_grid->SetRowCount(1);

        // The report still names cell 0/2 with its text, while the current cell has already moved
        // to the one remaining row. A handler must therefore expect a row that is no longer in the
        // grid's range afterwards.
        QCOMPARE(m_protokoll, QStringList{QStringLiteral("set 0/2 x @0/0")});
        QVERIFY(!m_grid->EditorOffen());
        QCOMPARE(Zelle(*m_grid), QStringLiteral("0/0"));
        // The editor disappears together with its row, so the focus has to be given back or later
        // keys would go nowhere.
        QCOMPARE(QApplication::focusWidget(), m_grid);
    }

    void spalten()
    {
        // Four values for three rows: the fourth is dropped and the grid does not grow.
        m_grid->SpalteSetzen(0, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                 QStringLiteral("4")});
        m_grid->SpalteSetzen(1, {QStringLiteral("Brot")});
        QCOMPARE(m_grid->RowCount(), 3);
        QCOMPARE(m_grid->Spalte(0), (QStringList{"1", "2", "3"}));
        QCOMPARE(m_grid->Spalte(1), (QStringList{"Brot", "", ""}));

        m_grid->SpalteLeeren(0);
        QCOMPARE(m_grid->Spalte(0), (QStringList{"", "", ""}));
        QCOMPARE(m_grid->Spalte(1), (QStringList{"Brot", "", ""}));
        // Filling and emptying columns from code makes no reports, the same rule as for SetCells.
        QVERIFY(Meldungen().isEmpty());
    }

    void einFehlerImHandlerLaesstDasGridHeil()
    {
        Tippen(QStringLiteral("4"));
        // Installed after the typing, so the first report it meets is the closing one that
        // SetCurrent causes.
        m_grid->OnSetEditText = [](int, int, const QString&) {
            throw std::runtime_error("abgelehnt");
        };

        // The exception passes through SetCurrent to the caller. By then the move, the closing of
        // the editor and the typed 4 have to be complete, as the checks that follow demand.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, m_grid->SetCurrent(0, 1));

        QVERIFY(!m_grid->EditorOffen());
        QCOMPARE(Zelle(*m_grid), QStringLiteral("0/1"));
        QCOMPARE(m_grid->Cells(0, 0), QStringLiteral("4"));
        // An empty handler is allowed, and reports then go unheard. Typing and moving afterwards
        // prove that the grid works on after the exception.
        m_grid->OnSetEditText = nullptr;
        Tippen(QStringLiteral("8{Down}"));
        QCOMPARE(m_grid->Cells(0, 1), QStringLiteral("8"));
        QCOMPARE(Stand(), QStringLiteral("0/2"));
    }

    void mausWaehltUndOeffnet()
    {
        m_grid->SetCells(1, 2, QStringLiteral("Milch"));
        Tippen(QStringLiteral("6"));
        // Takes the column first like the grid's own methods, while the model's index wants the
        // row first.
        const auto mitte = [this](int spalte, int zeile) {
            return m_grid->visualRect(m_grid->model()->index(zeile, spalte)).center();
        };

        // A click on another cell closes the editor there and reports its text.
        QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, mitte(1, 2));
        // The click makes 1/2 current before the old cell is reported, hence the @1/2 in the
        // report for 0/0.
        QCOMPARE(Stand(), QStringLiteral("1/2"));
        QCOMPARE(Meldungen().last(), QStringLiteral("set 0/0 6 @1/2"));
        // The selection moves with the current cell, and the cell that was left must not stay
        // selected.
        QCOMPARE(m_grid->selectionModel()->selectedIndexes().size(), 1);

        // A second click on the current cell opens the editor.
        QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, mitte(1, 2));
        QCOMPARE(Stand(), QStringLiteral("1/2 offen"));
        QCOMPARE(m_grid->Editor()->text(), QStringLiteral("Milch"));
        // The editor has to cover its cell exactly.
        QCOMPARE(m_grid->Editor()->geometry(), m_grid->visualRect(m_grid->model()->index(2, 1)));

        // A double click on a cell that is not current does both steps at once: it closes the
        // editor in 1/2, makes 0/1 current and opens the editor there.
        QTest::mouseDClick(m_grid->viewport(), Qt::LeftButton, {}, mitte(0, 1));
        QCOMPARE(Stand(), QStringLiteral("0/1 offen"));
    }

    void editorFolgtDemBlaettern()
    {
        m_grid->SetRowCount(40);
        m_grid->SetCurrent(1, 20);
        Tippen(QStringLiteral("{F2}"));
        // The scroll bar counts in rows, so 3 steps shift the cell by 48 pixels at a row height of
        // 16. The open editor has to shift with it.
        m_grid->verticalScrollBar()->setValue(m_grid->verticalScrollBar()->value() - 3);
        QCOMPARE(m_grid->Editor()->geometry(), m_grid->visualRect(m_grid->model()->index(20, 1)));
    }

    void aussehen()
    {
        QVERIFY(m_grid->horizontalHeader()->isHidden());
        QVERIFY(m_grid->verticalHeader()->isHidden());
        QVERIFY(m_grid->showGrid());
        QCOMPARE(m_grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(m_grid->verticalScrollBar()->hasTracking());
        m_grid->SetRowCount(30);
        // Row 29 was added after SetZeilenHoehe had been called, so the height must also apply to
        // rows that come later.
        QCOMPARE(m_grid->rowHeight(0), 16);
        QCOMPARE(m_grid->rowHeight(29), 16);
        // The item view lays its rows out when the events are next processed; it scrolls by
        // whole rows.
        QCoreApplication::processEvents();
        // The integer division gives the number of whole rows that fit. For a viewport between 208
        // and 223 pixels high that is 13, which leaves 17 as the last scroll position.
        QCOMPARE(m_grid->verticalScrollBar()->maximum(), 30 - m_grid->viewport()->height() / 16);
        QCOMPARE(m_grid->selectionMode(), QAbstractItemView::SingleSelection);
    }

    // The headings look like a row of buttons between the grid's own lines.
    void kopfZeileSiehtAusWieKnoepfe()
    {
        // Lives on the stack although it has a parent. It is destroyed at the end of the test and
        // removes itself from the window, before cleanup deletes the window's remaining children.
        TStringGrid tabelle(2, 3, m_fenster.get());
        tabelle.SetFixedRows(1);
        tabelle.SetEditierbar(false);
        tabelle.SetZeilenHoehe(16);
        tabelle.setColumnWidth(0, 40);
        tabelle.setColumnWidth(1, 40);
        tabelle.resize(120, 100);
        tabelle.SetCells(0, 0, QStringLiteral("N"));
        tabelle.SetCells(0, 1, QStringLiteral("Anna"));
        tabelle.show();
        // Lets the pending layout take place, so that the heading has its final size when it is
        // grabbed.
        QCoreApplication::processEvents();

        // The heading is a separate header view, found by its object name. Changing that name in
        // the grid breaks this test and the next one.
        auto* kopf = tabelle.findChild<QHeaderView*>(QStringLiteral("kopfZeilen"));
        QVERIFY(kopf);
        const QImage bild = kopf->grab().toImage();
        const QImage zeilen = tabelle.viewport()->grab().toImage();
        const QPalette farben = tabelle.palette();
        // A heading fills 39 x 15 pixels: light edges at the top and left, dark ones at the
        // bottom and right, the button face inside.
        QCOMPARE(bild.pixel(0, 0), farben.color(QPalette::Active, QPalette::Light).rgb());
        // The light left edge ends at y = 13, because the dark bottom edge at y = 14 runs through
        // the corner.
        QCOMPARE(bild.pixel(0, 13), farben.color(QPalette::Active, QPalette::Light).rgb());
        QCOMPARE(bild.pixel(38, 14), farben.color(QPalette::Active, QPalette::Dark).rgb());
        // The dark right edge begins at y = 1, directly below the light top edge.
        QCOMPARE(bild.pixel(38, 1), farben.color(QPalette::Active, QPalette::Dark).rgb());
        // A point in the inner area to the right of the short text N, since a pixel of the letter
        // would have another colour.
        QCOMPARE(bild.pixel(30, 7), farben.color(QPalette::Active, QPalette::Button).rgb());
        // The grid's lines follow at x = 39 and y = 15, as between the cells below.
        QCOMPARE(bild.pixel(39, 7), zeilen.pixel(39, 7));
        QCOMPARE(bild.pixel(20, 15), zeilen.pixel(20, 15));
        // Without this check the two comparisons above would also pass if neither picture had any
        // lines.
        QVERIFY(bild.pixel(39, 7) != farben.color(QPalette::Active, QPalette::Base).rgb());
        // Beside the last column the grid's background shows.
        QCOMPARE(bild.pixel(bild.width() - 2, 7),
                 farben.color(QPalette::Active, QPalette::Base).rgb());
    }

    // The result table: a heading row that cannot be chosen, whole rows selected, read-only.
    void ergebnisTabelle()
    {
        TStringGrid tabelle(4, 3, m_fenster.get());
        tabelle.SetFixedRows(1);
        tabelle.SetEditierbar(false);
        tabelle.SetZeilenHoehe(16);
        tabelle.SetCells(0, 0, QStringLiteral("Name"));
        tabelle.SetCells(0, 1, QStringLiteral("Anna"));
        tabelle.SetCells(0, 2, QStringLiteral("Bert"));
        tabelle.show();
        tabelle.setFocus();
        // Row 0 is the fixed heading, so the first row that can be current is 1.
        QCOMPARE(tabelle.Row(), 1);

        // The selection model lists single cells. Reducing them to distinct row numbers lets a
        // test say which rows are selected, however many columns there are.
        const auto zeilenMitAuswahl = [&tabelle] {
            QList<int> zeilen;
            for (const QModelIndex& index : tabelle.selectionModel()->selectedIndexes()) {
                if (!zeilen.contains(index.row()))
                    zeilen.append(index.row());
            }
            return zeilen;
        };

        // In a read-only grid neither a character nor F2 or Enter opens the editor. Up and PgUp
        // start in row 1 and must not climb into the heading.
        Tippen(QStringLiteral("5{F2}{Enter}{Up}{PgUp}"));
        QCOMPARE(QApplication::focusWidget(), &tabelle);
        QVERIFY(!tabelle.EditorOffen());
        QCOMPARE(tabelle.Cells(0, 1), QStringLiteral("Anna"));
        QCOMPARE(tabelle.Row(), 1);

        // The click goes to the last column to show that the whole row is selected from any cell,
        // not just from the first.
        const QRect bert = tabelle.visualRect(tabelle.model()->index(2, 3));
        QTest::mouseClick(tabelle.viewport(), Qt::LeftButton, {}, bert.center());
        QCOMPARE(tabelle.Row(), 2);
        QCOMPARE(zeilenMitAuswahl(), QList<int>{2});
        // Four cells within the single row found above: the complete row and nothing else.
        QCOMPARE(tabelle.selectionModel()->selectedIndexes().size(), 4);

        // The heading stays above the rows while they scroll; clicks on it change nothing.
        tabelle.SetRowCount(40);
        tabelle.SetCurrent(0, 39);
        // Scroll range and heading position are brought up to date when events are processed, so
        // this has to come before the checks on them.
        QCoreApplication::processEvents();
        QVERIFY(tabelle.verticalScrollBar()->value() > 0);
        const auto* kopf = tabelle.findChild<QHeaderView*>(QStringLiteral("kopfZeilen"));
        QVERIFY(kopf && kopf->isVisible());
        // The heading takes its texts from row 0 of the same model. The section at x = 2 is column
        // 0 and so must read Name.
        QCOMPARE(tabelle.model()->index(0, kopf->logicalIndexAt(2)).data().toString(),
                 QStringLiteral("Name"));
        QCOMPARE(kopf->height(), 16);
        // QRect::bottom is the last row of pixels inside the rectangle, so one more gives the
        // first row below it, where the viewport must begin without a gap.
        QCOMPARE(kopf->geometry().bottom() + 1, tabelle.viewport()->geometry().top());
        QCOMPARE(kopf->geometry().width(), tabelle.viewport()->width());
        QCOMPARE(kopf->sectionSize(3), tabelle.columnWidth(3));
        // The heading's geometry is given in the table's coordinates, so the point fits clicks
        // sent to the table itself rather than to its viewport.
        const QPoint aufKopf = kopf->geometry().topLeft() + QPoint(70, 5);
        QTest::mouseClick(&tabelle, Qt::LeftButton, {}, aufKopf);
        QTest::mouseDClick(&tabelle, Qt::LeftButton, {}, aufKopf);
        QCOMPARE(tabelle.Row(), 39);
        QCOMPARE(zeilenMitAuswahl(), QList<int>{39});

        // One heading row and one ordinary row are the minimum here, so a count of 0 gives 2. The
        // grid without a heading row ends at 1. The current row 39 falls back to 1.
        tabelle.SetRowCount(0);
        QCOMPARE(tabelle.RowCount(), 2);
        QCOMPARE(tabelle.Row(), 1);
        Tippen(QStringLiteral("{Up}"));
        QCOMPARE(tabelle.Row(), 1);
        QCOMPARE(tabelle.Cells(0, 0), QStringLiteral("Name"));
    }
};

// Supplies main with a QApplication, which the widgets and the clipboard need before a test runs.
QTEST_MAIN(TestStringGrid)
#include "tst_stringgrid.moc"
