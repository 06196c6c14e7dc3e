#include "DatumsWahl.h"

#include "Datum.h"

#include <QApplication>
#include <QCalendarWidget>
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
    std::unique_ptr<TDatumsWahl> m_wahl;
    QStringList m_protokoll;

    void ZeitUnveraendert() const
    {
        QVERIFY(qAbs(ZeitAnteil(m_wahl->Wert()) - ZeitAnteil(Entwurf)) < 1e-9);
    }

    // Opens the calendar with a click on the drop-down arrow at the right end.
    QWidget* Aufklappen() const
    {
        QTest::mouseClick(m_wahl.get(), Qt::LeftButton, {},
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
    void init()
    {
        m_protokoll.clear();
        m_wahl = std::make_unique<TDatumsWahl>(Entwurf, Deutsch);
        m_wahl->OnChange = [this] {
            m_protokoll.append(QStringLiteral("change ") + m_wahl->date().toString(Qt::ISODate));
        };
        m_wahl->OnCloseUp = [this] { m_protokoll.append(QStringLiteral("closeup")); };
        m_wahl->show();
        m_wahl->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_wahl.get()));
        m_wahl->setFocus();
    }

    void cleanup() { m_wahl.reset(); }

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

    void nutzerAendertDasDatum_data()
    {
        QTest::addColumn<QDateTimeEdit::Section>("teil");
        QTest::addColumn<QString>("tasten");
        QTest::addColumn<QDate>("tag");
        QTest::addColumn<QStringList>("protokoll");

        QTest::newRow("up in the day part steps one day")
            << QDateTimeEdit::DaySection << "u" << QDate(1999, 10, 9)
            << QStringList{"change 1999-10-09"};
        QTest::newRow("down in the month part steps one month")
            << QDateTimeEdit::MonthSection << "d" << QDate(1999, 9, 8)
            << QStringList{"change 1999-09-08"};
        QTest::newRow("a typed year counts once it has four digits")
            << QDateTimeEdit::YearSection << "2024" << QDate(2024, 10, 8)
            << QStringList{"change 2024-10-08"};
        QTest::newRow("a year left unfinished changes nothing")
            << QDateTimeEdit::YearSection << "202\r" << QDate(1999, 10, 8) << QStringList{};
        QTest::newRow("a typed day counts once it cannot go on")
            << QDateTimeEdit::DaySection << "29" << QDate(1999, 10, 29)
            << QStringList{"change 1999-10-29"};
        QTest::newRow("a leading zero of the day waits for the next digit")
            << QDateTimeEdit::DaySection << "01" << QDate(1999, 10, 1)
            << QStringList{"change 1999-10-01"};
    }

    void nutzerAendertDasDatum()
    {
        QFETCH(QDateTimeEdit::Section, teil);
        QFETCH(QString, tasten);
        QFETCH(QDate, tag);
        QFETCH(QStringList, protokoll);

        m_wahl->setSelectedSection(teil);
        for (const QChar zeichen : tasten) {
            if (zeichen == u'u')
                QTest::keyClick(m_wahl.get(), Qt::Key_Up);
            else if (zeichen == u'd')
                QTest::keyClick(m_wahl.get(), Qt::Key_Down);
            else if (zeichen == u'\r')
                QTest::keyClick(m_wahl.get(), Qt::Key_Return);
            else
                QTest::keyClick(m_wahl.get(), zeichen.toLatin1());
        }

        QCOMPARE(m_protokoll, protokoll);
        QCOMPARE(TagVonWert(m_wahl->Wert()), tag);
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
        QTest::keyClick(m_wahl.get(), Qt::Key_Up);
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
        QTest::keyClick(m_wahl.get(), Qt::Key_Down);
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
