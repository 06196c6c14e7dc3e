#include "DatumsWahl.h"

#include "Datum.h"
#include "DatumsFormat.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTableView>
#include <QWheelEvent>

TDatumsWahl::TDatumsWahl(double wert, const QLocale& locale, QWidget* parent)
    : QDateEdit(parent), m_wert(wert)
{
    setLocale(locale);
    setDisplayFormat(DatumsFormat(locale));
    setDateRange(QDate(ErstesJahr, 1, 1), QDate(LetztesJahr, 12, 31));
    setCalendarPopup(true);
    // Tab and click, but not the wheel, give the focus.
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QDateEdit::dateChanged, this, [this](QDate tag) { DatumGeaendert(tag); });
    Anzeigen();
}

void TDatumsWahl::SetzeWert(double wert)
{
    m_wert = wert;
    Anzeigen();
}

void TDatumsWahl::SetzeDatum(const QDate& tag)
{
    SetzeWert(MitTag(m_wert, tag));
}

void TDatumsWahl::KalenderEinrichten()
{
    if (m_kalenderFenster)
        return;
    QCalendarWidget* kalender = calendarWidget();
    kalender->setLocale(locale());
    m_kalenderFenster = kalender->window();
    m_kalenderFenster->installEventFilter(this);
    KalenderStillhalten(true);
}

bool TDatumsWahl::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == m_kalenderFenster) {
        if (ereignis->type() == QEvent::Show)
            KalenderStillhalten(false);
        if (ereignis->type() == QEvent::Hide) {
            KalenderStillhalten(true);
            if (OnCloseUp)
                OnCloseUp();
        }
    }
    return QDateEdit::eventFilter(objekt, ereignis);
}

void TDatumsWahl::KalenderStillhalten(bool still)
{
    // The closed calendar follows every change of the date, and its table would tell assistive
    // technology each time that its day had the focus: a screen reader would leave the control
    // the user is in for a calendar nobody sees. While the calendar is closed its table does not
    // hear of the moves; it shows the day its selection holds when it opens.
    if (auto* tabelle = calendarWidget()->findChild<QTableView*>())
        tabelle->selectionModel()->blockSignals(still);
}

void TDatumsWahl::mousePressEvent(QMouseEvent* ereignis)
{
    // A press on the arrow opens the calendar.
    KalenderEinrichten();
    QDateEdit::mousePressEvent(ereignis);
}

void TDatumsWahl::keyPressEvent(QKeyEvent* ereignis)
{
    // F4 or Alt+Down opens the calendar.
    KalenderEinrichten();
    QDateEdit::keyPressEvent(ereignis);
}

void TDatumsWahl::wheelEvent(QWheelEvent* ereignis)
{
    // An ignored wheel event goes on to the parent.
    if (!hasFocus()) {
        ereignis->ignore();
        return;
    }
    QDateEdit::wheelEvent(ereignis);
}

void TDatumsWahl::DatumGeaendert(const QDate& tag)
{
    // Qt reports the same day again when Enter tidies up a part still being typed.
    if (m_programmSetzt || !tag.isValid() || tag == TagVonWert(m_wert))
        return;
    m_wert = MitTag(m_wert, tag);
    if (OnChange)
        OnChange();
}

void TDatumsWahl::Anzeigen()
{
    {
        // The change signal this raises is not the user's.
        const QScopedValueRollback programmSetzt(m_programmSetzt, true);
        setDate(TagVonWert(m_wert));
    }
    // A day beyond the picker's range is shown clamped; the value follows what is shown.
    if (date() != TagVonWert(m_wert))
        m_wert = MitTag(m_wert, date());
}
