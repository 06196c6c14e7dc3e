#pragma once

#include <QCoreApplication>
#include <QWheelEvent>
#include <QWidget>

inline bool NimmtFokusVomRad(const QWidget* steuer)
{
    return (steuer->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus;
}

// One notch of the wheel towards the user over the middle of `steuer`, delivered as Qt delivers
// one from the mouse (QApplication::notify): the widget under the pointer, or the first of its
// parents whose focus policy (and its focus proxy's) includes the wheel, takes the focus; then
// the event goes to the widget under the pointer and on up its parents for as long as they
// ignore it. Qt does neither for an event a test sends, which is not spontaneous, so the walk is
// done here. Returns the widget that took the event, if any.
inline QWidget* RadDrehen(QWidget* steuer)
{
    const QPoint mitte = steuer->rect().center();
    QWidget* unter = steuer->childAt(mitte) ? steuer->childAt(mitte) : steuer;
    for (QWidget* w = unter; w; w = w->parentWidget()) {
        const QWidget* vertreter = w->focusProxy() ? w->focusProxy() : w;
        if (w->isEnabled() && NimmtFokusVomRad(w) && NimmtFokusVomRad(vertreter)) {
            w->setFocus(Qt::MouseFocusReason);
            break;
        }
        if (w->isWindow() || vertreter->hasFocus())
            break;
    }
    QPoint stelle = unter->mapFrom(steuer, mitte);
    for (QWidget* w = unter; w; w = w->parentWidget()) {
        QWheelEvent rad(stelle, w->mapToGlobal(stelle), QPoint(), QPoint(0, -120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w, &rad);
        if (rad.isAccepted())
            return w;
        if (w->isWindow())
            break;
        stelle = w->mapToParent(stelle);
    }
    return nullptr;
}
