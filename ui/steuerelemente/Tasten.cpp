/*
 * Translates Qt key values into the 16-bit codes of the Taste namespace, passing letters and
 * digits through unchanged and mapping the other supported keys one by one.
 */
#include "Tasten.h"

#include <Qt>

quint16 TastenCode(int qtTaste)
{
    // Letters and digits carry their upper-case ASCII code in Qt as in the key codes.
    if ((qtTaste >= Qt::Key_A && qtTaste <= Qt::Key_Z) ||
        (qtTaste >= Qt::Key_0 && qtTaste <= Qt::Key_9))
        return static_cast<quint16>(qtTaste);

    // Qt's values for these keys lie above 0xFFFF, so a plain cast would cut them: Qt::Key_Return,
    // 0x01000004, would become 4 instead of 13. Space alone would survive the cast.
    switch (qtTaste) {
    case Qt::Key_Backspace:
        return Taste::Rueck;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: // Shift+Tab: the Tab key with Shift held
        return Taste::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Taste::Enter;
    case Qt::Key_Shift:
        return Taste::Umschalt;
    case Qt::Key_Control:
        return Taste::Strg;
    case Qt::Key_Alt:
        return Taste::Alt;
    case Qt::Key_Escape:
        return Taste::Escape;
    case Qt::Key_Space:
        return Taste::Leertaste;
    case Qt::Key_PageUp:
        return Taste::BildAuf;
    case Qt::Key_PageDown:
        return Taste::BildAb;
    case Qt::Key_End:
        return Taste::Ende;
    case Qt::Key_Home:
        return Taste::Pos1;
    case Qt::Key_Left:
        return Taste::Links;
    case Qt::Key_Up:
        return Taste::Oben;
    case Qt::Key_Right:
        return Taste::Rechts;
    case Qt::Key_Down:
        return Taste::Unten;
    case Qt::Key_Insert:
        return Taste::Einfg;
    case Qt::Key_Delete:
        return Taste::Entf;
    case Qt::Key_F2:
        return Taste::F2;
    // No constant in Taste is 0, so a caller can tell a key without a code from every listed one.
    default:
        return 0;
    }
}
