/*
 * Each data row gets a fresh form holding a line edit, a date picker and a combo box, and one
 * wheel turn goes to the picker or the box, with or without the focus. The two controls' handlers
 * write to a shared log and the form counts the turns that reach it. A row thus checks from
 * several sides who took the turn: the log, the shown values, the widget returned by RadDrehen and
 * the form's count.
 */
#include "AuswahlBox.h"
#include "Datum.h"
#include "DatumsWahl.h"
#include "Mausrad.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <memory>

namespace {

const QLocale Deutsch(QLocale::German, QLocale::Germany);

// A form that counts the turns of the wheel that reach it.
class TFormular : public QWidget {
public:
    int Drehungen = 0;

protected:
    void wheelEvent(QWheelEvent* ereignis) override
    {
        ++Drehungen;
        ereignis->accept();
    }
};

} // namespace

// The mouse wheel over the date pickers and the combo box: only the control that has the focus
// takes it; over any other the wheel goes on to the form, and no value changes behind the
// user's back.
class TestMausrad : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TFormular> m_formular;
    // The form owns this and the next two widgets as their parent, so the pointers are valid only
    // from init to cleanup.
    TDatumsWahl* m_datum = nullptr;
    TAuswahlBox* m_auswahl = nullptr;
    QLineEdit* m_feld = nullptr;
    QStringList m_protokoll;

    QString Werte() const
    {
        // The picker's time of day, 0.5 here, drops out: the start state reads "1999-10-08 Ganzer
        // Monat".
        return TagVonWert(m_datum->Wert()).toString(Qt::ISODate) + QLatin1Char(' ') +
               m_auswahl->currentText();
    }

private Q_SLOTS:
    void init()
    {
        m_protokoll.clear();
        m_formular = std::make_unique<TFormular>();
        auto* aufbau = new QVBoxLayout(m_formular.get());
        m_feld = new QLineEdit(m_formular.get());
        m_datum = new TDatumsWahl(DatumsWert(QDate(1999, 10, 8), 0.5), Deutsch, m_formular.get());
        m_datum->OnChange = [this] { m_protokoll.append(QStringLiteral("datum")); };
        m_auswahl = new TAuswahlBox(m_formular.get());
        m_auswahl->addItems(
            {QStringLiteral("Ganzer Monat"), QStringLiteral("Beliebiger Zeitraum")});
        // activated fires only for a choice by the user, so filling the box above logs nothing.
        connect(m_auswahl, &QComboBox::activated, this,
                [this] { m_protokoll.append(QStringLiteral("auswahl")); });
        aufbau->addWidget(m_feld);
        aufbau->addWidget(m_datum);
        aufbau->addWidget(m_auswahl);
        m_formular->show();
        QVERIFY(QTest::qWaitForWindowActive(m_formular.get()));
        // Gives the focus to a neutral control; the rows without focus rely on neither wheel
        // control having it.
        m_feld->setFocus();
        QCOMPARE(QApplication::focusWidget(), m_feld);
    }

    void cleanup() { m_formular.reset(); }

    void rad_data()
    {
        QTest::addColumn<QString>("steuer");
        QTest::addColumn<bool>("fokus");
        QTest::addColumn<QStringList>("protokoll");
        QTest::addColumn<QString>("werte");

        QTest::newRow("a date picker without the focus passes the wheel on")
            << "datum" << false << QStringList{} << "1999-10-08 Ganzer Monat";
        // The turn goes down: the date falls from the 8th to the 7th, and the box moves from its
        // first entry to its second.
        QTest::newRow("a date picker with the focus steps its date")
            << "datum" << true << QStringList{"datum"} << "1999-10-07 Ganzer Monat";
        QTest::newRow("a combo box without the focus passes the wheel on")
            << "auswahl" << false << QStringList{} << "1999-10-08 Ganzer Monat";
        QTest::newRow("a combo box with the focus changes its choice")
            << "auswahl" << true << QStringList{"auswahl"} << "1999-10-08 Beliebiger Zeitraum";
    }

    void rad()
    {
        QFETCH(QString, steuer);
        QFETCH(bool, fokus);
        QFETCH(QStringList, protokoll);
        QFETCH(QString, werte);

        QWidget* ziel = steuer == QLatin1String("datum") ? static_cast<QWidget*>(m_datum)
                                                         : static_cast<QWidget*>(m_auswahl);
        if (fokus)
            ziel->setFocus(Qt::TabFocusReason);
        // Read after the possible setFocus, so it is the target or the line edit, depending on the
        // row.
        QWidget* fokusVorher = QApplication::focusWidget();

        const QWidget* genommen = RadDrehen(ziel);

        QCOMPARE(m_protokoll, protokoll);
        QCOMPARE(Werte(), werte);
        // The wheel gives no focus.
        QCOMPARE(QApplication::focusWidget(), fokusVorher);
        QCOMPARE(genommen, fokus ? ziel : m_formular.get());
        // Exactly one turn must arrive when the control declines it; 0 would mean it was
        // swallowed, 2 that it was delivered twice.
        QCOMPARE(m_formular->Drehungen, fokus ? 0 : 1);
    }
};

QTEST_MAIN(TestMausrad)
#include "tst_mausrad.moc"
