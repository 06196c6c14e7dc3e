#include "AuswahlBox.h"

#include <QWheelEvent>

TAuswahlBox::TAuswahlBox(QWidget* parent) : QComboBox(parent)
{
    // Tab and click, but not the wheel, give the focus.
    setFocusPolicy(Qt::StrongFocus);
}

void TAuswahlBox::wheelEvent(QWheelEvent* ereignis)
{
    // An ignored wheel event goes on to the parent.
    if (!hasFocus()) {
        ereignis->ignore();
        return;
    }
    QComboBox::wheelEvent(ereignis);
}
