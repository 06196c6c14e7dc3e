#pragma once

class QWidget;

// Read-only line edits and text edits of Qt 6.4 still insert the text an input method commits
// (a dead key followed by a letter, a compose sequence), though they refuse typed keys: a
// result field, the shown sum or a memo would change, and the printed report copies what they
// show. After this call the control drops such text, as it drops typed keys.
void EingabemethodeSperren(QWidget* control);
