#pragma once

#include <QList>
#include <QWidget>

// The controls the Tab key reaches in the window, on the page shown, in their order.
inline QList<QWidget*> Tabstopps(QWidget* fenster)
{
    QList<QWidget*> stopps;
    QWidget* control = fenster;
    do {
        control = control->nextInFocusChain();
        if (control->isVisible() && control->isEnabled() && !control->focusProxy() &&
            (control->focusPolicy() & Qt::TabFocus) && control->window() == fenster)
            stopps.append(control);
    } while (control != fenster);
    return stopps;
}
