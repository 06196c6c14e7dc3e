#include "DatumsWahl.h"

#include "Datum.h"
#include "DatumsFormat.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QWheelEvent>

#include <utility>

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
    m_getippt.reset();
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

void TDatumsWahl::KalenderOeffnen()
{
    if (isReadOnly() || !isEnabled())
        return;
    TippenAbschliessen();
    KalenderEinrichten();
    // Qt opens the calendar only from a press on its arrow, found as Qt finds it.
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QPoint pfeil =
        style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this)
            .center();
    QMouseEvent druck(QEvent::MouseButtonPress, pfeil, mapToGlobal(pfeil), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QDateEdit::mousePressEvent(&druck);
}

void TDatumsWahl::interpretText()
{
    TippenAbschliessen();
    QDateEdit::interpretText();
}

bool TDatumsWahl::HatEigenesRueckgaengig(bool wiederholen) const
{
    return wiederholen ? lineEdit()->isRedoAvailable() : lineEdit()->isUndoAvailable();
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
    TippenAbschliessen();
    // A press on the arrow opens the calendar.
    KalenderEinrichten();
    QDateEdit::mousePressEvent(ereignis);
}

void TDatumsWahl::keyPressEvent(QKeyEvent* ereignis)
{
    const bool alt = ereignis->modifiers() == Qt::AltModifier;
    if ((ereignis->key() == Qt::Key_F4 && ereignis->modifiers() == Qt::NoModifier) ||
        (ereignis->key() == Qt::Key_Down && alt)) {
        KalenderOeffnen();
        ereignis->accept();
        return;
    }
    if (Tippen(*ereignis)) {
        ereignis->accept();
        return;
    }
    // The modifier keys come on their own before the key they modify.
    const int taste = ereignis->key();
    if (taste != Qt::Key_Shift && taste != Qt::Key_Control && taste != Qt::Key_Alt &&
        taste != Qt::Key_Meta && taste != Qt::Key_AltGr)
        TippenAbschliessen();
    QDateEdit::keyPressEvent(ereignis);
}

bool TDatumsWahl::Tippen(const QKeyEvent& ereignis)
{
    const Qt::KeyboardModifiers umschalt =
        ereignis.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const QString text = ereignis.text();
    const QChar zeichen = text.size() == 1 ? text.front() : QChar();
    const bool ziffer = zeichen >= u'0' && zeichen <= u'9';
    if (umschalt != Qt::NoModifier || isReadOnly())
        return false;
    if (!m_getippt) {
        // Digits in the locale's own (other than 0 to 9) are left to Qt.
        if (!ziffer || locale().zeroDigit() != QStringLiteral("0"))
            return false;
        m_getippt = TDatumsEingabe::Beginnen(displayFormat(), date(), currentSectionIndex(),
                                             minimumDate(), maximumDate());
        if (!m_getippt)
            return false;
    }
    TDatumsEingabe& getippt = *m_getippt;
    switch (ereignis.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        getippt.Wechseln(ereignis.key() == Qt::Key_Left ? -1 : 1);
        break;
    case Qt::Key_Home:
    case Qt::Key_End:
        getippt.TeilWaehlen(ereignis.key() == Qt::Key_Home ? 0 : 2);
        break;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        getippt.Zuruecknehmen();
        break;
    case Qt::Key_Escape:
        TippenVerwerfen();
        return true;
    default:
        if (ziffer) {
            if (getippt.Ziffer(zeichen) == TDatumsEingabe::TErgebnis::Fertig) {
                TippenAbschliessen();
                return true;
            }
        } else if (zeichen.isPrint() && !zeichen.isLetter()) {
            // A separator ends the part begun, as Qt has it.
            if (getippt.TeilBegonnen())
                getippt.Wechseln(1);
        } else if (!zeichen.isLetter()) {
            return false;
        }
        // Letters are refused, as Qt refuses them.
    }
    GetipptZeigen();
    return true;
}

bool TDatumsWahl::focusNextPrevChild(bool vor)
{
    // Tab goes from part to part; from the last one it takes the date and leaves the picker.
    if (m_getippt) {
        if (m_getippt->Wechseln(vor ? 1 : -1)) {
            GetipptZeigen();
            return true;
        }
        TippenAbschliessen();
    }
    return QDateEdit::focusNextPrevChild(vor);
}

void TDatumsWahl::focusInEvent(QFocusEvent* ereignis)
{
    QDateEdit::focusInEvent(ereignis);
    // Back from another window or a popup: Qt showed the value.
    if (m_getippt)
        GetipptZeigen();
}

void TDatumsWahl::focusOutEvent(QFocusEvent* ereignis)
{
    // Another window or a popup takes the focus only for a while; the typing goes on after it.
    const bool bleibt = ereignis->reason() == Qt::ActiveWindowFocusReason ||
                        ereignis->reason() == Qt::PopupFocusReason;
    if (!bleibt)
        TippenAbschliessen();
    QDateEdit::focusOutEvent(ereignis);
    if (m_getippt)
        GetipptZeigen();
}

void TDatumsWahl::wheelEvent(QWheelEvent* ereignis)
{
    // An ignored wheel event goes on to the parent.
    if (!hasFocus()) {
        ereignis->ignore();
        return;
    }
    TippenAbschliessen();
    QDateEdit::wheelEvent(ereignis);
}

void TDatumsWahl::GetipptZeigen()
{
    const TDatumsEingabe::TAnzeige anzeige = m_getippt->Anzeige();
    QLineEdit* feld = lineEdit();
    // Qt's spin box would read the text as its value at once, and its validator would mend the
    // digits of the part being typed into a date of its own ("31.02." into "28.02.").
    const QSignalBlocker still(feld);
    const QValidator* pruefer = feld->validator();
    feld->setValidator(nullptr);
    feld->setText(anzeige.Text);
    feld->setValidator(pruefer);
    if (m_getippt->TeilBegonnen())
        feld->setCursorPosition(anzeige.Anfang + anzeige.Laenge);
    else
        feld->setSelection(anzeige.Anfang, anzeige.Laenge);
}

void TDatumsWahl::TippenAbschliessen()
{
    if (!m_getippt)
        return;
    const TDatumsEingabe getippt = *std::exchange(m_getippt, std::nullopt);
    const QDate tag = getippt.Datum();
    const bool neu = tag != TagVonWert(m_wert);
    if (neu)
        m_wert = MitTag(m_wert, tag);
    Anzeigen();
    setSelectedSection(sectionAt(getippt.Teil()));
    if (neu && OnChange)
        OnChange();
}

void TDatumsWahl::TippenVerwerfen()
{
    const int teil = m_getippt ? m_getippt->Teil() : currentSectionIndex();
    m_getippt.reset();
    Anzeigen();
    setSelectedSection(sectionAt(teil));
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
    // The digits of a typing that gave the day shown, or none, still stand in the field.
    const QString text = textFromDateTime(dateTime());
    if (lineEdit()->text() != text) {
        const QSignalBlocker still(lineEdit());
        lineEdit()->setText(text);
    }
}
