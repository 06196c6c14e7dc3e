/*
 * An event filter, owned by the control it watches, takes input-method events away before the
 * control's own handler sees them.
 */
#include "NurLesen.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {

class TEingabemethodeSperre : public QObject {
public:
    explicit TEingabemethodeSperre(QObject* control) : QObject(control) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        // The whole event is dropped, so text still being composed does not appear either.
        if (ereignis->type() == QEvent::InputMethod) {
            ereignis->accept();
            return true;
        }
        return QObject::eventFilter(objekt, ereignis);
    }
};

} // namespace

void EingabemethodeSperren(QWidget* control)
{
    // The filter belongs to the control and goes with it.
    control->installEventFilter(new TEingabemethodeSperre(control));
}
