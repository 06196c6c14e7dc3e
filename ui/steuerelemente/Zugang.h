#pragma once

class QListWidget;
class QPlainTextEdit;
class QWidget;
class TStringGrid;

// What assistive technology (a screen reader on the AT-SPI bus) reads of the controls where Qt's
// own reading falls short. ZugangEinrichten installs it, once per program, before such controls
// are made:
// - A grid (TStringGrid) is a table of its data rows, each cell named by its text (and the mark
//   of its row, TStringGrid::SetMarke), described by its row's hint (TStringGrid::ZeilenHinweis)
//   and headed by its column's name (TStringGrid::SpaltenName); its heading rows are the column
//   headers, not rows of data. Qt reads a table view's heading rows as data, heads its columns
//   "1", "2", ... from the header that the grid does not paint, and adds a column of row numbers.
// - The choice of a TAuswahlBox is also its text: a screen reader says it with the box's label.
//   Qt's AT-SPI bridge cannot tell which entry of the drop-down list is selected, where the
//   screen reader looks for it.
// - A QToolButton that shows an action with a key (setDefaultAction) is named by the action's
//   text and gives the action's key as the key of its press; Qt's button gives only a key of
//   its own.
// - A plain QFrame is a panel, or a separator where it is drawn as a line. Qt calls it a frame,
//   the role of a top-level window: a screen reader then takes every control inside a panel for
//   part of a window that is not active, and says nothing when it gets the focus.
// - A line edit's whole text is one run of text attributes, which a screen reader joins into the
//   line it says. Qt gives every offset a run that ends where it begins, and the screen reader
//   drops the last character: "0,8" for "0,83". Assistive technology edits a line edit as a paste
//   does, so that its validator and the handlers of its edits see the edit; a read-only field
//   refuses it, where Qt sets the whole text, past every check. The line edit of a spin box (a
//   date picker) stays as Qt reads it.
// - The pages of a tab widget are panels, which a screen reader names (by their accessible
//   names) as the focus moves onto another page.
// - A memo (QPlainTextEdit) is read by the lines of its text, not by the lines it wraps them to;
//   its text is one run of attributes.
// - A line edit without a description of its own is described, while it is empty, by the grey
//   text it then shows (its placeholder).
// - An empty line edit that Tab reaches is told of as focused, and of nothing else: Qt told of
//   the empty selection that Tab makes first, as a move of the caret, and a screen reader took
//   that for the focus and said nothing of the field.
// - A grid whose current cell changes under the focus without moving (Delete on a row, a row
//   removed above it) tells of the cell anew.
void ZugangEinrichten();

// The control (a grid) is also labelled by `beschriftung`, whose accessible name a screen reader
// says with the control's own: the amount grid by the label of the person whose amounts it
// holds. The label's name is read as it stands whenever it is asked.
void ZusatzBeschriften(QWidget* control, QWidget* beschriftung);

// A screen reader reads the memo's whole text as one line: a text broken into short lines only
// to fit the memo (the hints beside the amount grid).
void GanzLesen(QPlainTextEdit* memo);

// Tells assistive technology that the grid's current cell has the focus. The grid calls it when
// its current cell changes while it has the focus, and when it gets the focus.
void ZelleMelden(TStringGrid* grid);

// Tells assistive technology that the list's current entry has the focus, as Qt does when the
// current entry changes but not when the list gets the focus: a screen reader then says the list
// and not the entry the keys start from. The list calls it after it got the focus.
void EintragMelden(QListWidget* liste);
