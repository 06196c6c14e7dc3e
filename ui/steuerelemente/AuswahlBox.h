#pragma once

#include <QComboBox>

// A combo box whose choice the mouse wheel changes only while it has the focus, which the wheel
// does not give it; over a box without the focus the wheel goes on to the parent, as over a
// label. So turning the wheel over a form never changes a choice behind the user's back.
class TAuswahlBox : public QComboBox {
    Q_OBJECT

public:
    explicit TAuswahlBox(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* ereignis) override;
};
