/*
 * Events of the control and focus changes anywhere in the application both lead to one method,
 * which decides afresh whether the frame shows and where. It remembers nothing from earlier calls,
 * so repeated ones do no harm. Painting fills four bars along the frame's own edges.
 */
#include "FokusRahmen.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace {

// The frame's width, and its colour: that of the frame Fusion draws around a focused line edit.
constexpr int Breite = 2;

QColor Rahmenfarbe(const QPalette& farben)
{
    return farben.color(QPalette::Active, QPalette::Highlight).darker(125);
}

} // namespace

// The control needs its parent beforehand: as its sibling, the frame can take over its geometry
// unconverted.
TFokusRahmen::TFokusRahmen(QWidget* control) : QWidget(control->parentWidget()), m_control(control)
{
    setObjectName(control->objectName() + QStringLiteral("Fokusrahmen"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    control->installEventFilter(this);
    // The filter on the control sees no focus events of widgets inside it; this signal covers
    // them.
    connect(qApp, &QApplication::focusChanged, this, [this] { Folgen(); });
    Folgen();
}

bool TFokusRahmen::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == m_control) {
        switch (ereignis->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::EnabledChange:
            Folgen();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void TFokusRahmen::Folgen()
{
    QWidget* fokus = QApplication::focusWidget();
    // The pointer turns null when the control is destroyed.
    const bool zeigen = m_control && m_control->isVisible() && fokus &&
                        (fokus == m_control || m_control->isAncestorOf(fokus));
    if (zeigen) {
        setGeometry(m_control->geometry());
        raise();
    }
    setVisible(zeigen);
}

void TFokusRahmen::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    maler.setPen(Qt::NoPen);
    maler.setBrush(Rahmenfarbe(palette()));
    const QRect r = rect();
    maler.drawRect(0, 0, r.width(), Breite);
    maler.drawRect(0, r.height() - Breite, r.width(), Breite);
    // The side bars skip the corners: at height 20 they start at 2 and are 16 high.
    maler.drawRect(0, Breite, Breite, r.height() - 2 * Breite);
    maler.drawRect(r.width() - Breite, Breite, Breite, r.height() - 2 * Breite);
}
