/*
 * Drives a sorted list widget in a shown window and compares its order, its selected name and the
 * number of click handler runs with expected values. Qt Test calls init before a test function or
 * data row, so widget and click counter start fresh there, and cleanup destroys the widget again.
 * The functions ending in _data supply rows that the function of the same stem fetches by column
 * name. Tests fill the list, act on it through code, mouse, keys or an input method, then read the
 * selection back as a name. Selections made by code must leave the counter at 0, so later counts
 * stem from user input alone.
 */
#include "SortierteListe.h"

#include "Fehler.h"

#include "Eingabemethode.h"

#include <QApplication>
#include <QTest>

#include <memory>

namespace {

// Fixed here so that the expected order of umlauts does not depend on the locale of the machine
// that runs the tests.
const QLocale Deutsch(QLocale::German, QLocale::Germany);

} // namespace

// The participant lists: sorted filing, look-up ignoring case, the selection rules and which
// selections run the click handler.
class TestSortierteListe : public QObject {
    Q_OBJECT

private:
    // Owned per test: init makes a new list and cleanup releases it while the QApplication still
    // exists, as a widget needs.
    std::unique_ptr<TSortierteListe> m_liste;
    // Raised by the OnClick handler that init installs. It belongs to the test object, which
    // outlives the list, so init has to set it back to 0.
    int m_klicks = 0;

    // The positions returned by Hinzufuegen are dropped. The order given is not the order in the
    // list: Anna, Bert, Ärmel, Carl ends as Anna, Ärmel, Bert, Carl, so callers should not count
    // on their own order.
    void Fuellen(const QStringList& namen)
    {
        for (const QString& name : namen)
            m_liste->Hinzufuegen(name);
    }

    // Turns the selection into text, so that a test can name what it expects even after entries
    // have shifted. "-" stands for no selection, which works as long as no test files an entry of
    // that name.
    QString Gewaehlt() const
    {
        const int index = m_liste->ItemIndex();
        return index < 0 ? QStringLiteral("-") : m_liste->Eintrag(index);
    }

    // Item views receive mouse events on their viewport, and visualItemRect is given in viewport
    // coordinates, so both have to go together. The index must belong to an existing entry.
    void Klicken(int index)
    {
        QTest::mouseClick(m_liste->viewport(), Qt::LeftButton, {},
                          m_liste->visualItemRect(m_liste->item(index)).center());
    }

private Q_SLOTS:
    // Runs once before the tests and makes a default-constructed QLocale German too, not just the
    // locale handed to the list.
    void initTestCase() { QLocale::setDefault(Deutsch); }

    // The order matters: the handler is in place before the first input, and the window has to be
    // active before setFocus, or keys and input method text would have no focused list to go to. A
    // failed wait returns early, and Qt Test then skips the test function.
    void init()
    {
        m_klicks = 0;
        m_liste = std::make_unique<TSortierteListe>(Deutsch);
        m_liste->OnClick = [this] { ++m_klicks; };
        m_liste->resize(185, 89);
        m_liste->show();
        QVERIFY(QTest::qWaitForWindowActive(m_liste.get()));
        m_liste->setFocus();
    }

    void cleanup() { m_liste.reset(); }

    void einsortieren_data()
    {
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<QStringList>("ordnung");

        QTest::newRow("letter case does not count")
            << QStringList{"bert", "Anna", "carl"} << QStringList{"Anna", "bert", "carl"};
        // Plain code point order would put Ärmel behind Bert, because Ä lies beyond the ASCII
        // letters. The locale's order gives Anna, Ärmel, Bert, since n comes before r.
        QTest::newRow("umlauts sort with their base letter")
            << QStringList{"Bert", "Ärmel", "Anna"} << QStringList{"Anna", "Ärmel", "Bert"};
        QTest::newRow("a name that continues another sorts after it")
            << QStringList{"Annabel", "Anna"} << QStringList{"Anna", "Annabel"};
        // The blank takes part in the comparison. If it were skipped, Zoe would land behind Anna.
        QTest::newRow("a leading blank sorts first")
            << QStringList{"Anna", " Zoe"} << QStringList{" Zoe", "Anna"};
    }

    void einsortieren()
    {
        QFETCH(QStringList, namen);
        QFETCH(QStringList, ordnung);

        for (const QString& name : namen) {
            // The returned position holds just until the next insertion, so it is checked at once.
            // In the first row bert gets 0, then Anna takes 0 and bert moves to 1.
            const int stelle = m_liste->Hinzufuegen(name);
            QCOMPARE(m_liste->Eintrag(stelle), name);
        }
        QCOMPARE(m_liste->Eintraege(), ordnung);
        QCOMPARE(m_liste->Anzahl(), ordnung.size());
    }

    // treffer is the entry as it was filed, not as it was searched: BERT has to lead to Bert.
    void suchen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("treffer");

        QTest::newRow("the exact name") << "Bert"
                                        << "Bert";
        QTest::newRow("other letter case") << "BERT"
                                           << "Bert";
        QTest::newRow("umlaut in other letter case") << "ärmel"
                                                     << "Ärmel";
        QTest::newRow("only the start of a name") << "Ber"
                                                  << "";
        QTest::newRow("a name with a blank more") << "Bert "
                                                  << "";
        QTest::newRow("a name that is not there") << "Dora"
                                                  << "";
    }

    void suchen()
    {
        QFETCH(QString, name);
        QFETCH(QString, treffer);

        Fuellen({"Anna", "Bert", "Ärmel", "Carl"});
        const int index = m_liste->Suchen(name);
        // The expected position is taken from the sorted list instead of being written down: Ärmel
        // lands at 1 and pushes Bert to 2. For a text that is no entry indexOf gives -1, which is
        // also what Suchen must return for a miss.
        QCOMPARE(index, m_liste->Eintraege().indexOf(treffer));
        QCOMPARE(index >= 0 ? m_liste->Eintrag(index) : QString(), treffer);
    }

    // aktion holds the operation in its first character, + for adding and - for deleting, with the
    // name behind it. In gewaehlt and danach a lone "-" means no selection.
    void auswahlBleibtBeimNamen_data()
    {
        QTest::addColumn<QString>("gewaehlt");
        QTest::addColumn<QString>("aktion");
        QTest::addColumn<QString>("danach");

        QTest::newRow("adding a name before the selected one") << "Carl"
                                                               << "+Anton"
                                                               << "Carl";
        QTest::newRow("adding a name after the selected one") << "Carl"
                                                              << "+Dora"
                                                              << "Carl";
        QTest::newRow("deleting a name before the selected one") << "Carl"
                                                                 << "-Anna"
                                                                 << "Carl";
        QTest::newRow("deleting a name after the selected one") << "Anna"
                                                                << "-Carl"
                                                                << "Anna";
        QTest::newRow("deleting the selected name leaves no selection") << "Bert"
                                                                        << "-Bert"
                                                                        << "-";
        QTest::newRow("deleting the selected last name leaves no selection") << "Carl"
                                                                             << "-Carl"
                                                                             << "-";
        QTest::newRow("deleting with nothing selected selects nothing") << "-"
                                                                        << "-Bert"
                                                                        << "-";
        QTest::newRow("adding with nothing selected selects nothing") << "-"
                                                                      << "+Anton"
                                                                      << "-";
    }

    void auswahlBleibtBeimNamen()
    {
        QFETCH(QString, gewaehlt);
        QFETCH(QString, aktion);
        QFETCH(QString, danach);

        Fuellen({"Anna", "Bert", "Carl"});
        // For "-" the search finds no entry and returns -1, and SetItemIndex(-1) leaves the list
        // without a selection, so the rows for that case need no branch of their own.
        m_liste->SetItemIndex(m_liste->Suchen(gewaehlt));
        // The current entry, which the view moves on deletion, is the one that goes.
        m_liste->setCurrentRow(m_liste->Suchen(aktion.mid(1)), QItemSelectionModel::NoUpdate);

        if (aktion.startsWith(u'+'))
            m_liste->Hinzufuegen(aktion.mid(1));
        else
            m_liste->Loeschen(m_liste->Suchen(aktion.mid(1)));

        // Compared by name, not by index: adding Anton in front of Carl moves Carl from 2 to 3,
        // and the selection has to move along with it.
        QCOMPARE(Gewaehlt(), danach);
        // Asks the view itself, since ItemIndex reports a single position and would not reveal a
        // second entry that stayed selected.
        QVERIFY(m_liste->selectedItems().size() <= 1);
        QCOMPARE(m_klicks, 0);
    }

    void programmAuswahl()
    {
        Fuellen({"Anna", "Bert"});
        QCOMPARE(m_liste->ItemIndex(), -1);
        m_liste->SetItemIndex(1);
        QCOMPARE(Gewaehlt(), QStringLiteral("Bert"));
        m_liste->SetItemIndex(0);
        QCOMPARE(Gewaehlt(), QStringLiteral("Anna"));
        m_liste->SetItemIndex(-1);
        QCOMPARE(m_liste->ItemIndex(), -1);
        // With two entries 7 is past the end. SetItemIndex takes that as no selection, whereas
        // Eintrag throws a TFehler for a position that does not exist, as the last check shows for
        // 2.
        m_liste->SetItemIndex(7);
        QCOMPARE(m_liste->ItemIndex(), -1);
        QCOMPARE(m_klicks, 0);
        QVERIFY_THROWS_EXCEPTION(TFehler, m_liste->Eintrag(2));
    }

    void nutzerAuswahl()
    {
        Fuellen({"Anna", "Bert", "Carl"});
        // Also proves that the entries are laid out before the clicks below aim at their
        // rectangles.
        QCOMPARE(m_liste->visualItemRect(m_liste->item(0)).height(), 13);

        Klicken(1);
        QCOMPARE(Gewaehlt(), QStringLiteral("Bert"));
        QCOMPARE(m_klicks, 1);

        // Clicking the selected entry again runs the handler again.
        Klicken(1);
        QCOMPARE(Gewaehlt(), QStringLiteral("Bert"));
        QCOMPARE(m_klicks, 2);

        // Ctrl+click keeps its entry selected.
        QTest::mouseClick(m_liste->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          m_liste->visualItemRect(m_liste->item(1)).center());
        QCOMPARE(Gewaehlt(), QStringLiteral("Bert"));
        QCOMPARE(m_klicks, 3);

        // The right button and a click below the entries change nothing.
        QTest::mouseClick(m_liste->viewport(), Qt::RightButton, {},
                          m_liste->visualItemRect(m_liste->item(0)).center());
        // Three entries of 13 pixels fill 39 pixels from the top, so a point 2 pixels above the
        // viewport's bottom edge meets none of them.
        QTest::mouseClick(m_liste->viewport(), Qt::LeftButton, {},
                          QPoint(10, m_liste->viewport()->height() - 2));
        QCOMPARE(Gewaehlt(), QStringLiteral("Bert"));
        QCOMPARE(m_klicks, 3);

        // Keys go to the list itself, which holds the focus, while mouse events go to its
        // viewport. Down starts from Bert, the current entry after the clicks.
        QTest::keyClick(m_liste.get(), Qt::Key_Down);
        QCOMPARE(Gewaehlt(), QStringLiteral("Carl"));
        QCOMPARE(m_klicks, 4);

        // At the end of the list the selection stays and the handler does not run.
        QTest::keyClick(m_liste.get(), Qt::Key_Down);
        QCOMPARE(Gewaehlt(), QStringLiteral("Carl"));
        QCOMPARE(m_klicks, 4);

        QTest::keyClick(m_liste.get(), Qt::Key_Home);
        QCOMPARE(Gewaehlt(), QStringLiteral("Anna"));
        QCOMPARE(m_klicks, 5);

        // Like Ctrl+click, Ctrl+Space must not take the selection away. The number of handler runs
        // is left unchecked for this key.
        QTest::keyClick(m_liste.get(), Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(Gewaehlt(), QStringLiteral("Anna"));
    }

    // Typed letters and text committed by an input method move the selection to the next name
    // that starts with them, and that selection by keyboard runs the handler.
    void tastatursuche_data()
    {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("vorlaeufig");
        QTest::addColumn<QString>("festgelegt");
        QTest::addColumn<QString>("gewaehlt");
        QTest::addColumn<int>("klicks");

        QTest::newRow("a typed letter") << "b"
                                        << ""
                                        << ""
                                        << "Bert" << 1;
        // Sorted, Egon stands before Émile, so this row also proves that é does not stop at a name
        // with a plain e.
        QTest::newRow("a composed letter from an input method") << ""
                                                                << ""
                                                                << "é"
                                                                << "Émile" << 1;
        QTest::newRow("a committed capital finds the name in any letter case") << ""
                                                                               << ""
                                                                               << "É"
                                                                               << "Émile" << 1;
        QTest::newRow("a commit that starts no name") << ""
                                                      << ""
                                                      << "x"
                                                      << "Anna" << 0;
        // The text is still preedit text and not committed, so the search must not start yet.
        QTest::newRow("a composition in progress") << ""
                                                   << "´"
                                                   << ""
                                                   << "Anna" << 0;
    }

    void tastatursuche()
    {
        QFETCH(QString, getippt);
        QFETCH(QString, vorlaeufig);
        QFETCH(QString, festgelegt);
        QFETCH(QString, gewaehlt);
        QFETCH(int, klicks);

        Fuellen({"Anna", "Bert", "Egon", "Émile"});
        // Selecting by code does not count as a click, so klicks covers just what the input
        // causes. Rows without a match expect this Anna to stay selected.
        m_liste->SetItemIndex(0);

        // A row uses either key events or an input method event. The call takes the committed text
        // first, the reverse of the column order.
        if (!getippt.isEmpty())
            QTest::keyClicks(m_liste.get(), getippt);
        else
            Eingabemethode(festgelegt, vorlaeufig);

        QCOMPARE(Gewaehlt(), gewaehlt);
        QCOMPARE(m_klicks, klicks);
    }

    void tastatursucheNachFokuswechsel()
    {
        // The focus leaves the list and comes back, as when the user clicks into it again.
        Fuellen({"Anna", "Bert", "Émile"});
        m_liste->SetItemIndex(0);
        m_liste->clearFocus();
        m_liste->setFocus();
        // Makes sure the focus really came back; otherwise a failed search below would say nothing
        // about the list.
        QCOMPARE(QApplication::focusWidget(), m_liste.get());
        Eingabemethode(QStringLiteral("é"));
        QCOMPARE(Gewaehlt(), QStringLiteral("Émile"));
        QCOMPARE(m_klicks, 1);
    }
};

// Creates the QApplication before the test object, which widgets require. The moc include that
// follows is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestSortierteListe)
#include "tst_sortierteliste.moc"
