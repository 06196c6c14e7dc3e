#pragma once

#include <QPointer>
#include <QWidget>

// A frame in the highlight colour around a control while the keyboard focus is in it, in the
// control or in a widget inside it (a grid's cell editor), as the style draws one around a
// focused line edit. Fusion draws none around a list or a grid, and their selected entry looks
// the same with the focus and without: nobody could see where the keys go. The frame lies over
// the control's edge, beside it in its parent, and takes no mouse input; it goes with the control.
class TFokusRahmen : public QWidget {
    Q_OBJECT

public:
    explicit TFokusRahmen(QWidget* control);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;

private:
    void Folgen();

    QPointer<QWidget> m_control;
};
