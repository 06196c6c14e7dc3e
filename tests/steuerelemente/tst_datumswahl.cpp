#include "DatumsWahl.h"

#include "Datum.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {

// The start picker's value at design: 8 October 1999, 23:39:55.
constexpr double Entwurf = 36441.9860640046;

const QLocale Deutsch(QLocale::German, QLocale::Germany);

} // namespace

// The date picker: what it shows, which changes count as the user's, and the hidden time of
// day that every chosen date keeps.
class TestDatumsWahl : public QObject {
    Q_OBJECT

private:
    // The picker, and a field beside it that can take the focus, in a window of their own.
    std::unique_ptr<QWidget> m_fenster;
    TDatumsWahl* m_wahl = nullptr;
    QLineEdit* m_daneben = nullptr;
    QStringList m_protokoll;

    void Aufbauen(const QLocale& locale)
    {
        m_protokoll.clear();
        m_fenster = std::make_unique<QWidget>();
        m_fenster->resize(420, 80);
        m_wahl = new TDatumsWahl(Entwurf, locale, m_fenster.get());
        m_wahl->setGeometry(0, 0, 186, 21);
        m_daneben = new QLineEdit(m_fenster.get());
        m_daneben->setGeometry(0, 40, 186, 21);
        m_wahl->OnChange = [this] {
            m_protokoll.append(QStringLiteral("change ") + m_wahl->date().toString(Qt::ISODate));
        };
        m_wahl->OnCloseUp = [this] { m_protokoll.append(QStringLiteral("closeup")); };
        m_fenster->show();
        m_fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_fenster.get()));
        m_wahl->setFocus();
    }

    void Druecken(const QString& taste)
    {
        if (taste == QLatin1String("(weg)")) {
            m_daneben->setFocus(Qt::OtherFocusReason);
            return;
        }
        const QKeySequence folge = QKeySequence::fromString(taste);
        if (taste.size() > 1 && folge.count() == 1 && folge[0].key() != Qt::Key_unknown &&
            !taste.front().isDigit()) {
            QTest::keyClick(QApplication::focusWidget(), folge[0].key(),
                            folge[0].keyboardModifiers());
            return;
        }
        for (const QChar zeichen : taste)
            QTest::keyClick(QApplication::focusWidget(), zeichen.toLatin1());
    }

    void ZeitUnveraendert() const
    {
        QVERIFY(qAbs(ZeitAnteil(m_wahl->Wert()) - ZeitAnteil(Entwurf)) < 1e-9);
    }

    // Opens the calendar with a click on the drop-down arrow at the right end.
    QWidget* Aufklappen() const
    {
        QTest::mouseClick(m_wahl, Qt::LeftButton, {},
                          QPoint(m_wahl->width() - 6, m_wahl->height() / 2));
        return m_wahl->calendarWidget()->window();
    }

    // The centre of the cell of the open calendar that shows the given day of the shown month,
    // in its view's viewport.
    static QPoint TagImKalender(QCalendarWidget* kalender, int tag)
    {
        auto* tabelle = kalender->findChild<QTableView*>();
        if (!tabelle)
            return {};
        QAbstractItemModel* modell = tabelle->model();
        // Row 0 holds the names of the week days; the days of the neighbouring months show
        // numbers below 15 at the end and above 15 at the start, so day 20 is unique.
        for (int zeile = 1; zeile < modell->rowCount(); ++zeile) {
            for (int spalte = 0; spalte < modell->columnCount(); ++spalte) {
                const QModelIndex index = modell->index(zeile, spalte);
                if (index.data().toString() == QString::number(tag))
                    return tabelle->visualRect(index).center();
            }
        }
        return {};
    }

private Q_SLOTS:
    void init() { Aufbauen(Deutsch); }

    void cleanup() { m_fenster.reset(); }

    void anzeige_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");

        QTest::newRow("German settings") << Deutsch << "08.10.1999";
        QTest::newRow("US settings")
            << QLocale(QLocale::English, QLocale::UnitedStates) << "10/8/1999";
        QTest::newRow("British settings")
            << QLocale(QLocale::English, QLocale::UnitedKingdom) << "08/10/1999";
    }

    void anzeige()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);

        TDatumsWahl wahl(Entwurf, locale);
        QCOMPARE(wahl.text(), text);
        QVERIFY(wahl.calendarPopup());
        QCOMPARE(wahl.Wert(), Entwurf);
    }

    void grenzen()
    {
        QCOMPARE(m_wahl->minimumDate(), QDate(100, 1, 1));
        QCOMPARE(m_wahl->maximumDate(), QDate(9999, 12, 31));
        QCOMPARE(m_wahl->text(), QStringLiteral("08.10.1999"));

        // A day beyond the range is shown as the nearest day, and the value follows it.
        m_wahl->SetzeDatum(QDate(50, 6, 1));
        QCOMPARE(m_wahl->date(), QDate(100, 1, 1));
        QCOMPARE(TagVonWert(m_wahl->Wert()), QDate(100, 1, 1));
        QCOMPARE(m_wahl->text(), QStringLiteral("01.01.0100"));
        ZeitUnveraendert();
        QVERIFY(m_protokoll.isEmpty());
    }

    // Keys as the user presses them: a key's name ("Up", "Tab", "Alt+Down"), or characters
    // typed one by one; "(weg)" gives the focus to the field beside the picker.
    void nutzerAendertDasDatum_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QDate>("anfang");
        QTest::addColumn<QDateTimeEdit::Section>("teil");
        QTest::addColumn<QStringList>("tasten");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("tag");
        QTest::addColumn<QStringList>("protokoll");
        using S = QDateTimeEdit::Section;
        const QDate oktober(1999, 10, 8);
        const QDate februar(2027, 2, 10);
        const auto zeile = [](const char* fall, const QDate& anfang, S teil,
                              const QStringList& tasten, const char* text, const QDate& tag,
                              const QStringList& protokoll, const QLocale& locale = Deutsch) {
            QTest::newRow(fall) << locale << anfang << teil << tasten << QString::fromLatin1(text)
                                << tag << protokoll;
        };

        zeile("up in the day part steps one day", oktober, S::DaySection, {"Up"}, "09.10.1999",
              QDate(1999, 10, 9), {"change 1999-10-09"});
        zeile("down in the month part steps one month", oktober, S::MonthSection, {"Down"},
              "08.09.1999", QDate(1999, 9, 8), {"change 1999-09-08"});
        zeile("a typed year counts once it has four digits", oktober, S::YearSection, {"2024"},
              "08.10.2024", QDate(2024, 10, 8), {"change 2024-10-08"});
        zeile("a year left unfinished changes nothing", oktober, S::YearSection, {"202", "Return"},
              "08.10.1999", oktober, {});
        zeile("a year below the pickers' years is refused", oktober, S::YearSection,
              {"0099", "(weg)"}, "08.10.1999", oktober, {});

        // A typed date counts once it is complete, not at each digit.
        zeile("a typed day waits for the rest of the date", oktober, S::DaySection, {"29"},
              "29.10.1999", oktober, {});
        zeile("a typed day counts when the picker is left", oktober, S::DaySection, {"29", "(weg)"},
              "29.10.1999", QDate(1999, 10, 29), {"change 1999-10-29"});
        zeile("a typed day counts with Enter", oktober, S::DaySection, {"14", "Return"},
              "14.10.1999", QDate(1999, 10, 14), {"change 1999-10-14"});
        zeile("day, month and year typed in one go count once", QDate(2027, 1, 20), S::DaySection,
              {"14022027"}, "14.02.2027", QDate(2027, 2, 14), {"change 2027-02-14"});
        zeile("a leading zero of the day waits for the next digit", oktober, S::DaySection, {"0"},
              "0.10.1999", oktober, {});
        zeile("a single digit waits for the next one", februar, S::DaySection, {"3"}, "3.02.2027",
              februar, {});
        zeile("the day is not measured against the month shown", februar, S::DaySection, {"31"},
              "31.02.2027", februar, {});
        zeile("a day typed before its month keeps its digits", februar, S::DaySection,
              {"3112", "(weg)"}, "31.12.2027", QDate(2027, 12, 31), {"change 2027-12-31"});
        zeile("a day beyond the month's last is its last day", februar, S::DaySection,
              {"31", "(weg)"}, "28.02.2027", QDate(2027, 2, 28), {"change 2027-02-28"});
        zeile("a separator ends the part begun", februar, S::DaySection, {"3.4.2028"}, "03.04.2028",
              QDate(2028, 4, 3), {"change 2028-04-03"});
        zeile("a separator after a full part does not skip the next one", februar, S::DaySection,
              {"14.03.2027"}, "14.03.2027", QDate(2027, 3, 14), {"change 2027-03-14"});
        zeile("Tab goes from part to part and takes the date from the last", oktober, S::DaySection,
              {"3", "Tab", "4", "Tab"}, "03.04.1999", QDate(1999, 4, 3), {"change 1999-04-03"});
        zeile("Left goes back a part", februar, S::DaySection, {"14", "Left", "2", "(weg)"},
              "02.02.2027", QDate(2027, 2, 2), {"change 2027-02-02"});
        zeile("Backspace takes back the part's digits", oktober, S::DaySection,
              {"1", "Backspace", "(weg)"}, "08.10.1999", oktober, {});
        zeile("Escape forgets what was typed", februar, S::DaySection, {"3112", "Esc", "(weg)"},
              "10.02.2027", februar, {});
        zeile("a day above 31 is refused", oktober, S::DaySection, {"35", "(weg)"}, "03.10.1999",
              QDate(1999, 10, 3), {"change 1999-10-03"});
        zeile("a month above 12 is refused", oktober, S::MonthSection, {"13", "(weg)"},
              "08.01.1999", QDate(1999, 1, 8), {"change 1999-01-08"});
        zeile("a day of 00 is refused", oktober, S::DaySection, {"00", "(weg)"}, "08.10.1999",
              oktober, {});
        zeile("letters are refused", oktober, S::DaySection, {"1a5", "(weg)"}, "15.10.1999",
              QDate(1999, 10, 15), {"change 1999-10-15"});
        zeile("a step takes the typed date first", oktober, S::DaySection, {"14", "Up"},
              "14.11.1999", QDate(1999, 11, 14), {"change 1999-10-14", "change 1999-11-14"});
        zeile("US settings: month, day and year", oktober, S::MonthSection, {"12312027"},
              "12/31/2027", QDate(2027, 12, 31), {"change 2027-12-31"},
              QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void nutzerAendertDasDatum()
    {
        QFETCH(QLocale, locale);
        QFETCH(QDate, anfang);
        QFETCH(QDateTimeEdit::Section, teil);
        QFETCH(QStringList, tasten);
        QFETCH(QString, text);
        QFETCH(QDate, tag);
        QFETCH(QStringList, protokoll);

        Aufbauen(locale);
        m_wahl->SetzeDatum(anfang);
        m_wahl->setSelectedSection(teil);
        for (const QString& taste : tasten)
            Druecken(taste);

        QCOMPARE(m_wahl->text(), text);
        QCOMPARE(m_protokoll, protokoll);
        QCOMPARE(TagVonWert(m_wahl->Wert()), tag);
        ZeitUnveraendert();
    }

    // A date being typed is taken before anything reads the value as the user left it, and
    // the program's value replaces it.
    void getipptesDatum()
    {
        m_wahl->SetzeDatum(QDate(2027, 2, 10));
        m_wahl->setSelectedSection(QDateTimeEdit::DaySection);
        Druecken(QStringLiteral("3112"));
        QVERIFY(m_wahl->Tippt());
        m_wahl->interpretText();
        QVERIFY(!m_wahl->Tippt());
        QCOMPARE(m_protokoll, QStringList{"change 2027-12-31"});
        QCOMPARE(m_wahl->text(), QStringLiteral("31.12.2027"));

        m_wahl->setSelectedSection(QDateTimeEdit::DaySection);
        Druecken(QStringLiteral("14"));
        QCOMPARE(m_wahl->text(), QStringLiteral("14.12.2027"));
        m_wahl->SetzeDatum(QDate(2026, 5, 1));
        QVERIFY(!m_wahl->Tippt());
        QCOMPARE(m_wahl->text(), QStringLiteral("01.05.2026"));
        Druecken(QStringLiteral("(weg)"));
        QCOMPARE(m_protokoll, QStringList{"change 2027-12-31"});
        QCOMPARE(TagVonWert(m_wahl->Wert()), QDate(2026, 5, 1));
    }

    // Another window taking the focus for a while does not end the typing.
    void tippenUeberdauertAnderesFenster()
    {
        m_wahl->SetzeDatum(QDate(2027, 1, 20));
        m_wahl->setSelectedSection(QDateTimeEdit::DaySection);
        Druecken(QStringLiteral("14"));
        QFocusEvent weg(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(m_wahl, &weg);
        QFocusEvent zurueck(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(m_wahl, &zurueck);
        QVERIFY(m_wahl->Tippt());
        QCOMPARE(m_wahl->text(), QStringLiteral("14.01.2027"));
        Druecken(QStringLiteral("022027"));
        QCOMPARE(m_protokoll, QStringList{"change 2027-02-14"});
    }

    // F4 and Alt+Down open the calendar, as the press on its arrow does; a date being typed is
    // taken first.
    void kalenderMitTaste_data()
    {
        QTest::addColumn<QString>("taste");
        QTest::newRow("F4") << "F4";
        QTest::newRow("Alt+Down") << "Alt+Down";
    }

    void kalenderMitTaste()
    {
        QFETCH(QString, taste);
        m_wahl->setSelectedSection(QDateTimeEdit::DaySection);
        Druecken(QStringLiteral("20"));
        Druecken(taste);
        QWidget* aufklapp = m_wahl->calendarWidget()->window();
        QVERIFY(aufklapp->isVisible());
        QCOMPARE(QApplication::activePopupWidget(), aufklapp);
        QCOMPARE(m_protokoll, QStringList{"change 1999-10-20"});
        QCOMPARE(m_wahl->calendarWidget()->selectedDate(), QDate(1999, 10, 20));
        // Below the picker at its left edge, as from the arrow.
        const QPoint linksUnten = m_wahl->mapToGlobal(m_wahl->rect().bottomLeft());
        QVERIFY(qAbs(aufklapp->x() - linksUnten.x()) <= 2);
        QVERIFY(aufklapp->y() >= linksUnten.y());

        auto* tabelle = m_wahl->calendarWidget()->findChild<QTableView*>();
        QTest::keyClick(tabelle, Qt::Key_Right);
        QTest::keyClick(tabelle, Qt::Key_Return);
        QVERIFY(!aufklapp->isVisible());
        QCOMPARE(TagVonWert(m_wahl->Wert()), QDate(1999, 10, 21));
        QCOMPARE(m_protokoll.last(), QStringLiteral("closeup"));
        ZeitUnveraendert();
    }

    void programmSetztOhneHandler()
    {
        m_wahl->SetzeDatum(QDate(2024, 2, 29));
        QCOMPARE(m_wahl->date(), QDate(2024, 2, 29));
        QCOMPARE(TagVonWert(m_wahl->Wert()), QDate(2024, 2, 29));
        ZeitUnveraendert();

        const double voll = DatumsWert(QDate(2023, 1, 15), 0.25);
        m_wahl->SetzeWert(voll);
        QCOMPARE(m_wahl->Wert(), voll);
        QCOMPARE(m_wahl->text(), QStringLiteral("15.01.2023"));

        QVERIFY(m_protokoll.isEmpty());

        // The next change by the user keeps the time of day the program set.
        m_wahl->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClick(m_wahl, Qt::Key_Up);
        QCOMPARE(m_wahl->Wert(), DatumsWert(QDate(2023, 1, 16), 0.25));
    }

    void kalenderAuswahl()
    {
        m_wahl->resize(400, m_wahl->height());
        // The calendar is built by the first press on the picker, in the picker's locale.
        QVERIFY(!m_wahl->findChild<QCalendarWidget*>());
        QWidget* aufklapp = Aufklappen();
        QVERIFY(aufklapp->isVisible());
        QCOMPARE(m_wahl->calendarWidget()->locale(), Deutsch);
        // Below the picker at its left edge; the offscreen windows' frames add 2 pixels.
        const QPoint linksUnten = m_wahl->mapToGlobal(m_wahl->rect().bottomLeft());
        QVERIFY(qAbs(aufklapp->x() - linksUnten.x()) <= 2);
        QVERIFY(aufklapp->y() >= linksUnten.y());

        const QPoint tag = TagImKalender(m_wahl->calendarWidget(), 20);
        QVERIFY(!tag.isNull());
        QTest::mouseClick(m_wahl->calendarWidget()->findChild<QTableView*>()->viewport(),
                          Qt::LeftButton, {}, tag);

        QVERIFY(!aufklapp->isVisible());
        QCOMPARE(m_protokoll, (QStringList{"change 1999-10-20", "closeup"}));
        QCOMPARE(TagVonWert(m_wahl->Wert()), QDate(1999, 10, 20));
        ZeitUnveraendert();
    }

    // The closed calendar does not hear of the date's changes (assistive technology would take
    // each for a move of the focus into it); opened, it shows the picker's day and the keys
    // move from there.
    void kalenderFolgtDemDatum()
    {
        m_wahl->SetzeDatum(QDate(2026, 11, 30));
        m_wahl->setSelectedSection(QDateTimeEdit::MonthSection);
        QTest::keyClick(m_wahl, Qt::Key_Down);
        QCOMPARE(m_wahl->date(), QDate(2026, 10, 30));

        QWidget* aufklapp = Aufklappen();
        QVERIFY(aufklapp->isVisible());
        QCalendarWidget* kalender = m_wahl->calendarWidget();
        QCOMPARE(kalender->selectedDate(), QDate(2026, 10, 30));
        auto* tabelle = kalender->findChild<QTableView*>();
        QCOMPARE(tabelle->currentIndex().data().toString(), QStringLiteral("30"));
        QTest::keyClick(tabelle, Qt::Key_Right);
        QTest::keyClick(tabelle, Qt::Key_Return);

        QVERIFY(!aufklapp->isVisible());
        QCOMPARE(m_wahl->date(), QDate(2026, 10, 31));
        QCOMPARE(m_protokoll.last(), QStringLiteral("closeup"));
        QVERIFY(m_protokoll.contains(QStringLiteral("change 2026-10-31")));
    }

    void kalenderOhneAuswahlGeschlossen()
    {
        QWidget* aufklapp = Aufklappen();
        QVERIFY(aufklapp->isVisible());
        QTest::keyClick(m_wahl->calendarWidget()->findChild<QTableView*>(), Qt::Key_Escape);

        QVERIFY(!aufklapp->isVisible());
        QCOMPARE(m_protokoll, QStringList{QStringLiteral("closeup")});
        QCOMPARE(m_wahl->Wert(), Entwurf);
    }
};

QTEST_MAIN(TestDatumsWahl)
#include "tst_datumswahl.moc"
