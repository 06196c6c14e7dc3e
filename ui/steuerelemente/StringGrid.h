#pragma once

#include <QIcon>
#include <QStringList>
#include <QTableWidget>

#include <functional>
#include <optional>

class QLineEdit;
class QMenu;
class TKopfZeilen;
class TZellenEditor;

// A grid of text cells with an in-place cell editor, giving a QTableWidget the behaviour the
// window's handlers rely on:
// - Rows and columns are numbered from 0; there is always at least one row, and setting the
//   row count to 0 or less gives one row. When the row count drops below the current row, the
//   current cell moves to the last row, same column. Rows cut off are dropped with their texts.
// - A key pressed on the grid first runs OnKeyDown; the grid's own handling of the same key
//   follows from the current cell as the handler left it: Up and Down move one row, Left and
//   Right one column, Page Up and Page Down a page, never beyond the first or last row or
//   column; Enter is not moved by the grid; Tab leaves the grid.
// - Typing a character or Backspace on a cell whose editor is closed opens the editor with the
//   cell's whole text selected and hands it the character, which so replaces the text; F2 opens
//   the editor too. While the editor is open, Up, Down, Page Up and Page Down go to the grid as
//   above (handler first, then the move); every other key first runs OnKeyDown and is then
//   handled by the editor (Left, Right, Home and End move the caret, Delete deletes a
//   character). Tab leaves the grid.
// - Every key release on the grid or in its editor runs OnKeyUp. Every typed character first
//   runs OnKeyPress, which may replace it; the character it leaves is then processed.
// - Text committed by an input method (a composed character such as é from a dead key) counts
//   as typed characters, each through OnKeyPress: on a closed cell it opens the editor as typing
//   does, in the open editor it goes in at the caret. It runs neither OnKeyDown nor OnKeyUp
//   itself (the release of the key that ended the composition runs OnKeyUp), and it never moves
//   the current cell: the grid has no keyboard search.
// - The Enter character, after OnKeyDown of Enter, opens the editor when it is closed and
//   closes it when it is open. Moving the current cell closes an open editor; so Enter that
//   moves to another row ends with the editor open in the new current cell.
// - While the editor is open, every change of its text by the user (typing, deleting,
//   cutting, pasting) first writes the whole text into the cell and then runs OnSetEditText
//   with the cell's column, row and text; closing the editor reports the final text once more
//   (after the current cell has moved, when a move closed it). Texts the program puts into
//   cells are not reported; a text put into the cell whose editor is open shows in the editor
//   at once.
// - OnKeyDown may change the key code. Setting it to 0 keeps the grid and its editor from
//   acting on the key itself (no move, no F2, no Escape, no editing key in the editor); a
//   character the key types still arrives through OnKeyPress and is processed. OnKeyPress may
//   set the character to '\0' to swallow it. OnKeyUp runs once per release, not for the
//   releases of auto-repeat.
// - Escape closes an open editor and brings back the text the cell held when it opened: the
//   cell's text is put back and the close reports it. A click on the current cell, or a double
//   click on a cell, opens the editor.
// - With the editor closed, Ctrl+C copies the current cell's text, and Ctrl+V replaces it with
//   the clipboard's text (editable grids only) as a paste into its opened editor would: the
//   change is reported as every change of the editor is, and the editor closes again.
// - A paste of a block of cells, a text copied from a spreadsheet (see Block), goes to
//   OnZellenEinfuegen where that is set, whether by Ctrl+V on the closed cell, by Ctrl+V in the
//   open editor or by the entry of the editor's context menu; the handler places it from the
//   current cell on. The open editor stays open and shows what the handler put into its cell.
// - A cell whose text is cut at its right edge shows the whole text as its tool tip; the other
//   cells show the grid's tool tip. A row with a hint (ZeilenHinweis) shows the hint as the tool
//   tip of its cells instead, after the cell's whole text where the hint does not hold it; the
//   keys show it too: a move of the current cell to another row by a key, and the focus coming
//   by the keyboard, show the hint of the current row below its cell.
// - A row of a read-only grid whose cells are all empty is not drawn highlighted.
// - A row may carry a mark (the amount lines that come every month): the row is drawn tinted with
//   the mark's picture at the start of its last cell, and a screen reader says the mark's name
//   after the text of each of its cells.
// - A context menu asked for on a cell (the right mouse button, the menu key) is filled by
//   OnKontextMenue for the cell's row, after the cell under the mouse has become current as a
//   click makes it; the open cell's menu gets those entries below its own.
// Errors raised by the handlers are the caller's to catch: the window runs each of them
// through its error guard.
class TStringGrid : public QTableWidget {
    Q_OBJECT

public:
    explicit TStringGrid(int spalten, int zeilen, QWidget* parent = nullptr);
    ~TStringGrid() override;

    std::function<void(quint16& taste, Qt::KeyboardModifiers umschalt)> OnKeyDown;
    std::function<void(quint16& taste, Qt::KeyboardModifiers umschalt)> OnKeyUp;
    std::function<void(QChar& zeichen)> OnKeyPress;
    std::function<void(int spalte, int zeile, const QString& text)> OnSetEditText;
    // A block pasted at the cell: its lines, each split at its tabs (Block).
    std::function<void(int spalte, int zeile, const QList<QStringList>& zeilen)> OnZellenEinfuegen;
    // The hint of a row, asked for whenever it is shown: the tool tip of the row's cells, and
    // their description for assistive technology (Zugang.h). Empty for a row without one.
    std::function<QString(int zeile)> ZeilenHinweis;
    QString Hinweis(int zeile) const;
    // The entries of the context menu of a cell in row `zeile`; a closed cell has no menu without
    // them.
    std::function<void(QMenu& menue, int zeile)> OnKontextMenue;

    // The cells a pasted text fills when it is put at a cell of column `spalte`: a text that
    // holds a line break (CR, LF or CR LF), or a tab while a column follows `spalte`, is a block
    // of lines, each split at its tabs; a line break at its end ends its last line. Any other
    // text is the text of one cell: none.
    std::optional<QList<QStringList>> Block(const QString& text, int spalte) const;

    int RowCount() const { return rowCount(); }
    void SetRowCount(int anzahl);
    int ColCount() const { return columnCount(); }
    int Row() const;
    int Col() const;
    // Makes the cell current; the move closes an open editor. A cell outside the grid or in
    // a heading row gives the nearest cell that can be current.
    void SetCurrent(int spalte, int zeile);
    void SetRow(int zeile) { SetCurrent(Col(), zeile); }
    void SetCol(int spalte) { SetCurrent(spalte, Row()); }

    // A cell outside the grid reads as empty and takes no text.
    QString Cells(int spalte, int zeile) const;
    void SetCells(int spalte, int zeile, const QString& text);

    // The column as a list, one entry per row, an empty cell giving an empty entry.
    QStringList Spalte(int spalte) const;
    // Writes rows 0 to n - 1 of the column, stopping at the last row of the grid.
    void SpalteSetzen(int spalte, const QStringList& texte);
    // Empties the cells of the column in all rows.
    void SpalteLeeren(int spalte);

    // The marks of the rows. A mark belongs to the row's place: rows cut off take theirs along,
    // rows added have none, and texts put into cells (SetCells) leave the marks where they are.
    bool Markiert(int zeile) const;
    void SetMarkiert(int zeile, bool markiert);
    // One entry per row from row 0; rows beyond the list are not marked, entries beyond the rows
    // belong to none.
    QList<bool> Marken() const;
    void SetMarken(const QList<bool>& marken);
    // How a mark shows: its picture, drawn at its own size, and the words a screen reader says.
    void SetMarke(const QIcon& bild, const QString& name);
    const QString& MarkenName() const { return m_markenName; }

    // Rows at the top that act as headings: not selectable, not editable, painted like
    // buttons, and kept in view above the rows that scroll. The result table has one.
    void SetFixedRows(int anzahl);
    int FixedRows() const { return m_festeZeilen; }
    // The column's name as assistive technology reads it (Zugang.h): the name given by
    // SetSpaltenNamen, else the texts of its heading rows that are not empty, joined by a blank.
    // The grid shows neither as a header of its own: a grid without heading rows has its
    // headings in labels above it; one whose headings span columns names each column whole.
    QString SpaltenName(int spalte) const;
    void SetSpaltenNamen(const QStringList& namen);
    // Whether typing edits cells; the result table is read-only and selects whole rows.
    void SetEditierbar(bool editierbar);
    bool Editierbar() const { return m_editierbar; }
    void SetZeilenHoehe(int pixel);

    bool EditorOffen() const;
    QLineEdit* Editor() const;
    void EditorOeffnen();
    void EditorSchliessen();
    // Takes back the change of the open editor's text that was reported last (called from
    // OnSetEditText): the cell and the editor show the text as it was before it, with the caret
    // where the change began. False when there is nothing to take back: the editor is closed,
    // or the report was no change (the report of a closing editor).
    bool AenderungZuruecknehmen();

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void keyReleaseEvent(QKeyEvent* ereignis) override;
    void inputMethodEvent(QInputMethodEvent* ereignis) override;
    void keyboardSearch(const QString& suche) override;
    void currentChanged(const QModelIndex& aktuell, const QModelIndex& vorher) override;
    void selectionChanged(const QItemSelection& gewaehlt,
                          const QItemSelection& abgewaehlt) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    bool focusNextPrevChild(bool vor) override;
    void focusInEvent(QFocusEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;
    bool viewportEvent(QEvent* ereignis) override;

private:
    friend class TZellenEditor;
    // Key handling shared by the grid and its open editor: every key press of either ends here.
    void TasteGedrueckt(QKeyEvent* ereignis);
    void TasteLosgelassen(QKeyEvent* ereignis);
    // The typed character after OnKeyDown and the grid's own move: OnKeyPress, then its effect.
    // `taste` is the key that typed it, none for text committed by an input method.
    void ZeichenGetippt(QChar zeichen, const QKeyEvent* taste);
    // Text of an input method for the open editor.
    void EingabemethodeImEditor(QInputMethodEvent* ereignis);
    void Bewegen(quint16 taste, Qt::KeyboardModifiers umschalt);
    int SeitenHoehe() const;
    void EditorTextGeaendert(const QString& text);
    // Ctrl+C and Ctrl+V on the closed current cell.
    void Kopieren() const;
    void Einfuegen();
    // The paste of the open editor: a block goes to OnZellenEinfuegen, any other text into the
    // editor.
    void EditorEinfuegen();
    // Hands the clipboard's text to OnZellenEinfuegen when it is a block; false when it is not
    // or nobody takes blocks.
    bool BlockEinfuegen();
    // The cell's text is wider than the cell shows.
    bool Abgeschnitten(const QModelIndex& index) const;
    // What the cell shows as its tool tip; empty for the grid's own.
    QString ZellenHinweis(const QModelIndex& index) const;
    // The current row's hint below the current cell, for the keyboard.
    void HinweisZeigen();
    void EditorPlatzieren();
    void ZelleSchreiben(int spalte, int zeile, const QString& text);
    QTableWidgetItem* ZelleAnlegen(int spalte, int zeile, const QString& text);
    bool ZelleGibtEs(int spalte, int zeile) const;
    bool IstKopfZeile(const QModelIndex& index) const;
    // The context menu at `wo` (global) with the entries OnKontextMenue gives for the row, and
    // `eigene` above them (the open cell's own); none when there is nothing in it.
    void KontextMenueZeigen(QMenu* eigene, int zeile, const QPoint& wo);

    TZellenEditor* m_editor = nullptr;
    // Shows the heading rows as the column header; they stay hidden among the grid's own rows.
    TKopfZeilen* m_kopf = nullptr;
    int m_zeilenHoehe = 24;
    int m_editorSpalte = -1;
    int m_editorZeile = -1;
    // The open editor's text before the change reported last.
    QString m_textVorher;
    // The cell's text when the editor opened, which Escape brings back.
    QString m_textBeimOeffnen;
    int m_festeZeilen = 0;
    bool m_editierbar = true;
    // Set by a press on the current cell: the release opens the editor.
    bool m_klickAufAktuelle = false;
    QIcon m_markenBild;
    QString m_markenName;
};
