#include "DatumsWahl.h"

#include "Datum.h"
#include "DatumsFormat.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QScopedValueRollback>
#include <QWheelEvent>

TDatumsWahl::TDatumsWahl(double wert, const QLocale& locale, QWidget* parent)
    : QDateEdit(parent), m_wert(wert)
{
    setLocale(locale);
    setDisplayFormat(DatumsFormat(locale));
    setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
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
}

bool TDatumsWahl::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::Hide && objekt == m_kalenderFenster && OnCloseUp)
        OnCloseUp();
    return QDateEdit::eventFilter(objekt, ereignis);
}

void TDatumsWahl::mousePressEvent(QMouseEvent* ereignis)
{
    // A press on the arrow opens the calendar.
    KalenderEinrichten();
    QDateEdit::mousePressEvent(ereignis);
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
