#include "Zugang.h"

#include "StringGrid.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextBlock>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace {

// Where a control keeps what Zugang.h's calls tell of it.
const char* const ZusatzBeschriftungEigenschaft = "quendalZusatzBeschriftung";
const char* const GanzLesenEigenschaft = "quendalGanzLesen";

// The label that ZusatzBeschriften gave the control, if it is still there.
QWidget* ZusatzBeschriftung(const QObject* control)
{
    return control->property(ZusatzBeschriftungEigenschaft).value<QPointer<QWidget>>().data();
}

// The children of a grid's table, in this order: one column header per column, then the cells of
// the data rows, row by row. Data row 0 is the grid's first row below its heading rows.
int KindIndex(const TStringGrid& grid, int datenZeile, int spalte)
{
    // Data row -1 stands for the headers, so the row is shifted by one. With 3 columns, the header
    // of column 2 is child 2, cell (row 0, column 0) is child 3 and cell (row 1, column 2) is
    // child 8.
    return (datenZeile + 1) * grid.ColCount() + spalte;
}

int DatenZeilen(const TStringGrid& grid)
{
    // The floor of 0 matters when there are more heading rows than rows: a negative count would
    // spoil childCount() and the range checks built on it.
    return std::max(grid.RowCount() - grid.FixedRows(), 0);
}

// A child of a grid's table: a column header (datenZeile -1) or a cell. It stands for a place in
// the grid, not for a text: it reads the grid as it is whenever it is asked.
class TRasterKind : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TRasterKind(TStringGrid* grid, int datenZeile, int spalte)
        : m_grid(grid), m_zeile(datenZeile), m_spalte(spalte)
    {
    }

    // Tests the upper bounds only, because child() makes no child with a row below -1 or a
    // negative column. A header passes the row test even when the grid has no data rows; a cell
    // cut off by a smaller row count turns invalid.
    bool isValid() const override
    {
        const TStringGrid* grid = Grid();
        return grid && m_zeile < DatenZeilen(*grid) && m_spalte < grid->ColCount();
    }
    // The child has no QObject behind it, so Qt cannot find it through one; that is why
    // TRasterZugang::child() registers it and keeps its id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        const TStringGrid* grid = Grid();
        return grid ? grid->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        // Qt keeps one interface per object, so this gives the same TRasterZugang each time.
        // indexOfChild() depends on that when it compares pointers. A null grid gives a null
        // parent.
        return QAccessible::queryAccessibleInterface(Grid());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text art) const override
    {
        const TStringGrid* grid = Grid();
        if (!grid)
            return {};
        // A row's hint describes each of its cells: a screen reader says it with the cell.
        if (art == QAccessible::Description)
            return Kopf() ? QString() : grid->Hinweis(m_zeile + grid->FixedRows());
        if (art != QAccessible::Name)
            return {};
        if (Kopf())
            return grid->SpaltenName(m_spalte);
        const int zeile = m_zeile + grid->FixedRows();
        QString text = grid->Cells(m_spalte, zeile);
        // The mark is seen on the whole row: each of its cells says it after its text.
        if (grid->Markiert(zeile) && !grid->MarkenName().isEmpty())
            text += (text.isEmpty() ? QString() : QStringLiteral(", ")) + grid->MarkenName();
        return text;
    }

    // Gives screen coordinates, as the accessibility interface expects. An empty rectangle means
    // that the child has no place on the screen, such as a header while the column header is
    // hidden.
    QRect rect() const override
    {
        const TStringGrid* grid = Grid();
        if (!grid)
            return {};
        if (Kopf()) {
            const QHeaderView* kopf = grid->horizontalHeader();
            if (!kopf->isVisible())
                return {};
            // The position is relative to the header's viewport and already takes horizontal
            // scrolling into account, so it may be negative for a column scrolled out to the left.
            const QRect stelle(kopf->sectionViewportPosition(m_spalte), 0,
                               kopf->sectionSize(m_spalte), kopf->height());
            return QRect(kopf->viewport()->mapToGlobal(stelle.topLeft()), stelle.size());
        }
        const QRect stelle = grid->visualRect(Index());
        if (stelle.isEmpty())
            return {};
        return QRect(grid->viewport()->mapToGlobal(stelle.topLeft()), stelle.size());
    }

    QAccessible::Role role() const override
    {
        return Kopf() ? QAccessible::ColumnHeader : QAccessible::Cell;
    }

    QAccessible::State state() const override
    {
        QAccessible::State zustand;
        const TStringGrid* grid = Grid();
        if (!grid)
            return zustand;
        zustand.disabled = !grid->isEnabled();
        zustand.invisible = !grid->isVisible();
        // A header takes neither focus nor selection, so it leaves here before Index() is used,
        // which would give the place of a heading row or no place at all.
        if (Kopf()) {
            zustand.readOnly = true;
            return zustand;
        }
        const QModelIndex index = Index();
        zustand.focusable = grid->focusPolicy() != Qt::NoFocus;
        zustand.selectable = true;
        zustand.selected = isSelected();
        zustand.focused = grid->hasFocus() && grid->currentIndex() == index;
        zustand.editable = grid->Editierbar();
        zustand.readOnly = !grid->Editierbar();
        // A cell scrolled out of view still exists and can be asked for; it is marked offscreen as
        // well as invisible so that a reader can tell it from one that is hidden for good.
        if (!grid->viewport()->rect().intersects(grid->visualRect(index)))
            zustand.invisible = zustand.offscreen = true;
        return zustand;
    }

    void* interface_cast(QAccessible::InterfaceType art) override
    {
        // The cast has to name the second base class: its part of the object lies at another
        // address than the first, and a void pointer carries no type to correct that later.
        if (art == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override
    {
        const TStringGrid* grid = Grid();
        return grid && !Kopf() && grid->selectionModel()->isSelected(Index());
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        QAccessibleInterface* tabelle = parent();
        if (Kopf() || !tabelle)
            return {};
        // The headers are the first children of the table, so a column's number is also the child
        // index of its header.
        return {tabelle->child(m_spalte)};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_spalte; }
    // Gives -1 for a header, which KindIndex turns back into the header's own index.
    int rowIndex() const override { return m_zeile; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    // Null while the grid is being taken down: its base classes no longer make a TStringGrid.
    TStringGrid* Grid() const { return qobject_cast<TStringGrid*>(m_grid.data()); }
    bool Kopf() const { return m_zeile < 0; }
    // Requires a grid that is still there: the callers test Grid() first. They also rule out
    // headers, for which row -1 plus the heading rows would name a heading row. A place beyond the
    // grid gives an invalid index.
    QModelIndex Index() const
    {
        const TStringGrid* grid = Grid();
        return grid->model()->index(m_zeile + grid->FixedRows(), m_spalte);
    }

    // Turns null by itself when the grid is destroyed, since a screen reader may still hold this
    // child then. It is kept as a QObject, and Grid() checks the type at each use.
    QPointer<QObject> m_grid;
    // Counted from the first row below the heading rows; -1 marks a column header.
    int m_zeile;
    int m_spalte;
};

class TRasterZugang : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TRasterZugang(TStringGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    // The children are registered with Qt and would outlive the table if they were not deleted
    // here.
    ~TRasterZugang() override { Vergessen(); }

    bool isValid() const override { return Grid() && QAccessibleWidget::isValid(); }

    void* interface_cast(QAccessible::InterfaceType art) override
    {
        if (art == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(art);
    }

    int childCount() const override
    {
        const TStringGrid* grid = Grid();
        // The added row is the header row: 4 grid rows, one of them a heading, and 3 columns give
        // (3 + 1) * 3 = 12 children. Without data rows the headers remain.
        return grid ? (DatenZeilen(*grid) + 1) * grid->ColCount() : 0;
    }

    QAccessibleInterface* child(int index) const override
    {
        TStringGrid* grid = Grid();
        // Also guards the divisions below: a grid without columns has no children, so every index
        // is refused before ColCount() could be a divisor of 0.
        if (!grid || index < 0 || index >= childCount())
            return nullptr;
        if (const auto bekannt = m_kinder.constFind(index); bekannt != m_kinder.constEnd())
            return QAccessible::accessibleInterface(bekannt.value());
        // The reverse of KindIndex: with 3 columns, child 7 is data row 7 / 3 - 1 = 1 and column 7
        // % 3 = 1, while child 2 gives row -1, the header of column 2.
        auto* kind = new TRasterKind(grid, index / grid->ColCount() - 1, index % grid->ColCount());
        // Registering hands the child to Qt, which owns it from then on. It has to be deleted
        // through its id, as Vergessen() does, never with delete.
        m_kinder.insert(index, QAccessible::registerAccessibleInterface(kind));
        return kind;
    }

    int indexOfChild(const QAccessibleInterface* kind) const override
    {
        const TStringGrid* grid = Grid();
        if (!grid || !kind || kind->parent() != this)
            return -1;
        // tableCellInterface() is not a const method, hence the cast; nothing is changed. An
        // interface that has this table as its parent but is no cell or header gives null and so
        // has no index.
        const QAccessibleTableCellInterface* zelle =
            const_cast<QAccessibleInterface*>(kind)->tableCellInterface();
        if (!zelle)
            return -1;
        return KindIndex(*grid, zelle->rowIndex(), zelle->columnIndex());
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        TStringGrid* grid = Grid();
        if (!grid)
            return nullptr;
        const QPoint punkt(x, y);
        const QHeaderView* kopf = grid->horizontalHeader();
        // The column header lies outside the grid's viewport, so it is tested on its own before
        // the cells.
        if (kopf->isVisible() && kopf->rect().contains(kopf->mapFromGlobal(punkt))) {
            const int spalte = kopf->logicalIndexAt(kopf->viewport()->mapFromGlobal(punkt));
            // To the right of the last column logicalIndexAt gives -1, which is no child.
            return spalte >= 0 ? child(spalte) : nullptr;
        }
        const QModelIndex index = grid->indexAt(grid->viewport()->mapFromGlobal(punkt));
        // Without the row test, a heading row would be reckoned as a negative data row: grid row 0
        // with one heading row gives -1 and would answer with a column header.
        if (!index.isValid() || index.row() < grid->FixedRows())
            return nullptr;
        return child(KindIndex(*grid, index.row() - grid->FixedRows(), index.column()));
    }

    QAccessibleInterface* focusChild() const override
    {
        const TStringGrid* grid = Grid();
        if (!grid || !grid->hasFocus())
            return nullptr;
        const QModelIndex index = grid->currentIndex();
        // The heading rows have to be dropped here, because cellAt() would clamp their negative
        // row to 0 and report the first data cell as focused.
        if (!index.isValid() || index.row() < grid->FixedRows())
            return nullptr;
        return cellAt(index.row() - grid->FixedRows(), index.column());
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }

    QAccessibleInterface* cellAt(int zeile, int spalte) const override
    {
        const TStringGrid* grid = Grid();
        // An empty table has to leave before the clamping: std::clamp requires the lower bound not
        // to exceed the upper one, and 0 to -1 breaks that.
        if (!grid || rowCount() == 0 || columnCount() == 0)
            return nullptr;
        // Qt's AT-SPI bridge reckons some places from a child's index as if the table had no
        // header row, and asks for one row beyond the last; it does not expect no answer.
        zeile = std::clamp(zeile, 0, rowCount() - 1);
        // With 5 data rows, a request for row 5 thus answers with row 4, and a negative row or
        // column with the first.
        spalte = std::clamp(spalte, 0, columnCount() - 1);
        return child(KindIndex(*grid, zeile, spalte));
    }

    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> zellen;
        const TStringGrid* grid = Grid();
        if (!grid)
            return zellen;
        for (const QModelIndex& index : grid->selectionModel()->selectedIndexes()) {
            // Skips heading rows for the same reason as focusChild(): cellAt() would turn them
            // into cells of the first data row.
            if (index.row() >= grid->FixedRows())
                zellen.append(cellAt(index.row() - grid->FixedRows(), index.column()));
        }
        return zellen;
    }

    QString columnDescription(int spalte) const override
    {
        const TStringGrid* grid = Grid();
        return grid ? grid->SpaltenName(spalte) : QString();
    }
    QString rowDescription(int) const override { return {}; }
    int columnCount() const override
    {
        const TStringGrid* grid = Grid();
        return grid ? grid->ColCount() : 0;
    }
    int rowCount() const override
    {
        const TStringGrid* grid = Grid();
        return grid ? DatenZeilen(*grid) : 0;
    }

    QList<int> selectedRows() const override
    {
        QList<int> zeilen;
        if (const TStringGrid* grid = Grid()) {
            // Qt lists a row here only if all its columns are selected, so a single selected cell
            // in a grid of several columns gives no selected row.
            for (const QModelIndex& index : grid->selectionModel()->selectedRows()) {
                if (index.row() >= grid->FixedRows())
                    zeilen.append(index.row() - grid->FixedRows());
            }
        }
        return zeilen;
    }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    bool isRowSelected(int zeile) const override { return selectedRows().contains(zeile); }
    // Whole columns are never selected: the heading rows cannot be.
    QList<int> selectedColumns() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    bool isColumnSelected(int) const override { return false; }
    // The current cell is the user's to move, with the keys or the mouse.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }

    void modelChange(QAccessibleTableModelChangeEvent* ereignis) override
    {
        TStringGrid* grid = Grid();
        if (!grid)
            return;
        // The children stand for places; rows or columns that come or go move the places.
        if (ereignis->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged) {
            Vergessen();
            AktuelleZelleMelden(TMeldung::Fokus);
            return;
        }
        const QModelIndex aktuell = grid->currentIndex();
        if (aktuell.row() >= ereignis->firstRow() && aktuell.row() <= ereignis->lastRow() &&
            aktuell.column() >= ereignis->firstColumn() &&
            aktuell.column() <= ereignis->lastColumn())
            AktuelleZelleMelden(TMeldung::Name);
    }

    // Besides its label the grid has the one ZusatzBeschriften gave it, which a screen reader
    // says before the grid's name: whose amounts the grid holds.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation art) const override
    {
        auto beziehungen = QAccessibleWidget::relations(art);
        if (art & QAccessible::Label) {
            if (QWidget* beschriftung = ZusatzBeschriftung(widget())) {
                if (QAccessibleInterface* zugang =
                        QAccessible::queryAccessibleInterface(beschriftung))
                    beziehungen.append({zugang, QAccessible::Label});
            }
        }
        return beziehungen;
    }

private:
    enum class TMeldung { Keine, Name, Fokus };

    TStringGrid* Grid() const { return qobject_cast<TStringGrid*>(object()); }

    // The current cell changed under the focus without moving: its text (Delete on a row, a
    // paste) or its place among the rows (a row removed above or at it). Said once the grid's
    // change is done, as the focus on a new cell where rows came or went (a screen reader says
    // a focus it already has no more), else as the cell's new text. Not while the cell's editor
    // has the focus: that reads its own text.
    void AktuelleZelleMelden(TMeldung meldung)
    {
        TStringGrid* grid = Grid();
        if (!grid->hasFocus())
            return;
        const bool geplant = m_meldung != TMeldung::Keine;
        m_meldung = std::max(m_meldung, meldung);
        if (geplant)
            return;
        // The grid's reading is found anew: it is what the grid has when the call comes.
        QMetaObject::invokeMethod(
            grid,
            [grid] {
                auto* zugang =
                    static_cast<TRasterZugang*>(QAccessible::queryAccessibleInterface(grid));
                const TMeldung art = std::exchange(zugang->m_meldung, TMeldung::Keine);
                if (art == TMeldung::Fokus) {
                    ZelleMelden(grid);
                    return;
                }
                const QModelIndex aktuell = grid->currentIndex();
                if (!grid->hasFocus() || !aktuell.isValid() || aktuell.row() < grid->FixedRows())
                    return;
                QAccessibleEvent ereignis(grid, QAccessible::NameChanged);
                ereignis.setChild(
                    KindIndex(*grid, aktuell.row() - grid->FixedRows(), aktuell.column()));
                QAccessible::updateAccessibility(&ereignis);
            },
            Qt::QueuedConnection);
    }

    // Destroys the child objects, so pointers got from child() earlier must not be used
    // afterwards. The next call of child() makes new ones.
    void Vergessen()
    {
        for (const QAccessible::Id id : std::as_const(m_kinder))
            QAccessible::deleteAccessibleInterface(id);
        m_kinder.clear();
    }

    mutable QHash<int, QAccessible::Id> m_kinder;
    TMeldung m_meldung = TMeldung::Keine;
};

// Reads a tool button through its default action, which supplies name and shortcut. The action is
// fetched anew on each call and may be null by then, so the methods test it before use.
class TBefehlsknopfZugang : public QAccessibleWidget {
public:
    explicit TBefehlsknopfZugang(QToolButton* knopf) : QAccessibleWidget(knopf, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text art) const override
    {
        const QAction* befehl = Befehl();
        // A name set on the button itself wins; the action's icon text steps in only when there is
        // none.
        if (art == QAccessible::Name && widget()->accessibleName().isEmpty() && befehl)
            return befehl->iconText();
        if (art == QAccessible::Accelerator && befehl)
            return befehl->shortcut().toString();
        return QAccessibleWidget::text(art);
    }

    QAccessible::State state() const override
    {
        QAccessible::State zustand = QAccessibleWidget::state();
        // Shows the button as pressed just while it is held down, which includes the short press
        // that doAction() plays.
        zustand.pressed = Knopf()->isDown();
        return zustand;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override
    {
        if (name == pressAction()) {
            // A press on a disabled button does nothing, and it returns without asking the base
            // class, as the press has been dealt with.
            if (widget()->isEnabled())
                Knopf()->animateClick();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name == pressAction() && Befehl())
            return {Befehl()->shortcut().toString()};
        return QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    // The static cast holds because the constructor accepts nothing but a QToolButton.
    QToolButton* Knopf() const { return static_cast<QToolButton*>(widget()); }
    QAction* Befehl() const { return Knopf()->defaultAction(); }
};

// The choice of a closed TAuswahlBox is its name, its value and its text. Qt gives the choice as
// name and value only, and a screen reader looks for it in the selected entry of the drop-down
// list, which Qt's AT-SPI bridge cannot tell: it says the box's label and nothing of its choice.
class TAuswahlZugang : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TAuswahlZugang(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType art) override
    {
        if (art == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(art);
    }

    QString text(QAccessible::Text art) const override
    {
        // The label is the box's buddy (a relation), as Qt has it for a box on Linux.
        if (art == QAccessible::Name || art == QAccessible::Value)
            return Box()->currentText();
        return QAccessibleWidget::text(art);
    }
    // The drop-down list is a window of its own, read while it is open.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QAccessible::State state() const override
    {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.expandable = true;
        zustand.hasPopup = true;
        // Taken from the list itself, so it is right whether the user or doAction() opened it;
        // collapsed is derived from it so that the two never contradict each other.
        zustand.expanded = Box()->view()->isVisible();
        zustand.collapsed = !zustand.expanded;
        return zustand;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        if (name == showMenuAction())
            Box()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }

    // The choice as read-only text.
    QString text(int anfang, int ende) const override
    {
        // The end is exclusive and mid() takes a length, hence the difference: from 1 to 4 in
        // "Januar" gives the 3 characters "anu". An end beyond the text is cut to what is there.
        return Box()->currentText().mid(anfang, ende - anfang);
    }
    int characterCount() const override { return static_cast<int>(Box()->currentText().size()); }
    // Both results have to be written even without a selection, since the caller reads them; equal
    // offsets mean an empty range.
    void selection(int, int* anfang, int* ende) const override { *anfang = *ende = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // Reports the whole text as one run without attributes, so a reader going from run to run is
    // done after the first.
    QString attributes(int, int* anfang, int* ende) const override
    {
        *anfang = 0;
        *ende = characterCount();
        return {};
    }

private:
    QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }
};

// A line edit reads as Qt reads it, but its whole text is one run of attributes: Qt gives every
// offset a run that ends where it begins, and a screen reader that joins the runs to the line it
// speaks drops the last character ("0,8" for "0,83"). Its edits are made as a paste makes them,
// where Qt's set the whole text past the field's read-only state, its validator and the handlers
// of its edits (textEdited).
class TZeilenZugang : public QAccessibleWidget,
                      public QAccessibleTextInterface,
                      public QAccessibleEditableTextInterface {
public:
    explicit TZeilenZugang(QLineEdit* feld) : QAccessibleWidget(feld, QAccessible::EditableText)
    {
        // Tells of the objects that the field's text controls, as Qt does.
        addControllingSignal(QStringLiteral("textChanged(QString)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
        // The grey text goes and comes with the field's text, and the description with it.
        QObject::connect(feld, &QLineEdit::textChanged, feld,
                         [feld, leer = feld->text().isEmpty()](const QString& text) mutable {
                             const bool war = std::exchange(leer, text.isEmpty());
                             if (war == leer || feld->placeholderText().isEmpty())
                                 return;
                             QAccessibleEvent ereignis(feld, QAccessible::DescriptionChanged);
                             QAccessible::updateAccessibility(&ereignis);
                         });
    }

    void* interface_cast(QAccessible::InterfaceType art) override
    {
        if (art == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (art == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(art);
    }

    QString text(QAccessible::Text art) const override
    {
        const QString wert = art == QAccessible::Value ? Lesetext() : QString();
        if (!wert.isEmpty())
            return wert;
        const QString eigener = QAccessibleWidget::text(art);
        // What the empty field shows in grey, where it has no description of its own: the
        // default of the bank account's holder.
        if (art == QAccessible::Description && eigener.isEmpty() && Feld()->text().isEmpty())
            return Feld()->placeholderText();
        return eigener;
    }
    void setText(QAccessible::Text art, const QString& text) override
    {
        if (art == QAccessible::Value)
            replaceText(0, characterCount(), text);
        else
            QAccessibleWidget::setText(art, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State zustand = QAccessibleWidget::state();
        // A read-only field is also editable text, as Qt has it.
        zustand.editable = true;
        zustand.readOnly = Feld()->isReadOnly();
        zustand.passwordEdit = Feld()->echoMode() != QLineEdit::Normal;
        zustand.selectableText = true;
        return zustand;
    }

    QString text(int anfang, int ende) const override
    {
        return anfang > ende ? QString() : Lesetext().mid(anfang, ende - anfang);
    }
    int characterCount() const override { return static_cast<int>(Lesetext().size()); }
    QString attributes(int, int* anfang, int* ende) const override
    {
        *anfang = 0;
        *ende = characterCount();
        return {};
    }

    // Offset -2 stands for the caret.
    QString textBeforeOffset(int stelle, QAccessible::TextBoundaryType grenze, int* anfang,
                             int* ende) const override
    {
        return QAccessibleTextInterface::textBeforeOffset(Stelle(stelle), grenze, anfang, ende);
    }
    QString textAtOffset(int stelle, QAccessible::TextBoundaryType grenze, int* anfang,
                         int* ende) const override
    {
        return QAccessibleTextInterface::textAtOffset(Stelle(stelle), grenze, anfang, ende);
    }
    QString textAfterOffset(int stelle, QAccessible::TextBoundaryType grenze, int* anfang,
                            int* ende) const override
    {
        return QAccessibleTextInterface::textAfterOffset(Stelle(stelle), grenze, anfang, ende);
    }

    int cursorPosition() const override { return Feld()->cursorPosition(); }
    void setCursorPosition(int stelle) override { Feld()->setCursorPosition(stelle); }
    int selectionCount() const override { return Feld()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* anfang, int* ende) const override
    {
        *anfang = *ende = 0;
        if (index == 0 && Feld()->hasSelectedText()) {
            *anfang = Feld()->selectionStart();
            *ende = Feld()->selectionEnd();
        }
    }
    void setSelection(int index, int anfang, int ende) override
    {
        if (index == 0)
            Feld()->setSelection(anfang, ende - anfang);
    }
    void addSelection(int anfang, int ende) override { setSelection(0, anfang, ende); }
    void removeSelection(int index) override
    {
        if (index == 0)
            Feld()->deselect();
    }
    void scrollToSubstring(int anfang, int ende) override
    {
        Feld()->setCursorPosition(ende);
        Feld()->setCursorPosition(anfang);
    }

    QRect characterRect(int stelle) const override
    {
        QLineEdit* feld = Feld();
        const QString zeichen = text(stelle, stelle + 1);
        const QFontMetrics masse(feld->font());
        const int breite = masse.horizontalAdvance(zeichen);
        if (breite == 0)
            return {};
        // The caret's place takes in where the field has scrolled its text and how it aligns
        // it; a character lies as far from it as the texts between them are wide.
        const QRect schreibmarke = feld->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QString gezeigt = feld->displayText();
        const int x = schreibmarke.center().x() + masse.horizontalAdvance(gezeigt.left(stelle)) -
                      masse.horizontalAdvance(gezeigt.left(feld->cursorPosition()));
        const QRect ort(x, schreibmarke.top(), breite, masse.height());
        return QRect(feld->mapToGlobal(ort.topLeft()), ort.size());
    }
    int offsetAtPoint(const QPoint& punkt) const override
    {
        return Feld()->cursorPositionAt(Feld()->mapFromGlobal(punkt));
    }

    void deleteText(int anfang, int ende) override { Aendern(anfang, ende, {}); }
    void insertText(int stelle, const QString& text) override { Aendern(stelle, stelle, text); }
    void replaceText(int anfang, int ende, const QString& text) override
    {
        Aendern(anfang, ende, text);
    }

private:
    QLineEdit* Feld() const { return static_cast<QLineEdit*>(widget()); }

    // What the field shows of its text: a password as stars, no text where it echoes nothing.
    QString Lesetext() const
    {
        const QString text = Feld()->text();
        switch (Feld()->echoMode()) {
        case QLineEdit::Normal:
            return text;
        case QLineEdit::NoEcho:
            return {};
        default:
            return QString(text.size(), u'*');
        }
    }

    int Stelle(int stelle) const { return stelle == -2 ? cursorPosition() : stelle; }

    // Replaces the range by the text as a paste does (QLineEdit::insert, del for no text): the
    // field's validator, input mask and maximum length apply, the handlers of its edits run, and
    // the edit can be undone. A field that refuses typed keys refuses it.
    void Aendern(int anfang, int ende, const QString& neu)
    {
        QLineEdit* feld = Feld();
        if (feld->isReadOnly() || !feld->isEnabled())
            return;
        const int laenge = static_cast<int>(feld->text().size());
        anfang = std::clamp(anfang, 0, laenge);
        ende = std::clamp(ende, anfang, laenge);
        if (anfang == ende && neu.isEmpty())
            return; // del() would take the character after the caret
        if (anfang == ende)
            feld->setCursorPosition(anfang);
        else
            feld->setSelection(anfang, ende - anfang);
        if (neu.isEmpty())
            feld->del();
        else
            feld->insert(neu);
    }
};

// A memo (QPlainTextEdit) reads as Qt reads it, but a line is a line of its text, not a line
// the memo wrapped to its width: a payment of the proposal that the memo shows on two lines is
// one line, and a screen reader says it whole. A memo marked by GanzLesen is one line as a whole.
// Like a line edit's, the text is one run of attributes. The program's memos are read-only: it
// gives no interface to edit them.
class TMemoZugang : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TMemoZugang(QPlainTextEdit* memo) : QAccessibleWidget(memo, QAccessible::EditableText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType art) override
    {
        if (art == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(art);
    }

    // The text is the memo's content; its viewport and scroll bar are no controls of their own.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text art) const override
    {
        if (art == QAccessible::Value)
            return Text();
        return QAccessibleWidget::text(art);
    }

    QAccessible::State state() const override
    {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.multiLine = true;
        zustand.selectableText = true;
        zustand.readOnly = Memo()->isReadOnly();
        zustand.editable = !zustand.readOnly;
        return zustand;
    }

    QString text(int anfang, int ende) const override
    {
        return anfang > ende ? QString() : Text().mid(anfang, ende - anfang);
    }
    int characterCount() const override { return static_cast<int>(Text().size()); }
    QString attributes(int, int* anfang, int* ende) const override
    {
        *anfang = 0;
        *ende = characterCount();
        return {};
    }

    // Offset -2 stands for the caret.
    QString textBeforeOffset(int stelle, QAccessible::TextBoundaryType grenze, int* anfang,
                             int* ende) const override
    {
        if (Ganz(grenze)) {
            *anfang = *ende = 0;
            return {};
        }
        return QAccessibleTextInterface::textBeforeOffset(Stelle(stelle), grenze, anfang, ende);
    }
    QString textAtOffset(int stelle, QAccessible::TextBoundaryType grenze, int* anfang,
                         int* ende) const override
    {
        if (Ganz(grenze)) {
            *anfang = 0;
            *ende = characterCount();
            return Text();
        }
        return QAccessibleTextInterface::textAtOffset(Stelle(stelle), grenze, anfang, ende);
    }
    QString textAfterOffset(int stelle, QAccessible::TextBoundaryType grenze, int* anfang,
                            int* ende) const override
    {
        if (Ganz(grenze)) {
            *anfang = *ende = characterCount();
            return {};
        }
        return QAccessibleTextInterface::textAfterOffset(Stelle(stelle), grenze, anfang, ende);
    }

    int cursorPosition() const override { return Memo()->textCursor().position(); }
    void setCursorPosition(int stelle) override { setSelection(0, stelle, stelle); }
    int selectionCount() const override { return Memo()->textCursor().hasSelection() ? 1 : 0; }
    void selection(int index, int* anfang, int* ende) const override
    {
        *anfang = *ende = 0;
        const QTextCursor cursor = Memo()->textCursor();
        if (index == 0 && cursor.hasSelection()) {
            *anfang = cursor.selectionStart();
            *ende = cursor.selectionEnd();
        }
    }
    void setSelection(int index, int anfang, int ende) override
    {
        if (index != 0)
            return;
        const int laenge = characterCount();
        QTextCursor cursor = Memo()->textCursor();
        cursor.setPosition(std::clamp(anfang, 0, laenge));
        cursor.setPosition(std::clamp(ende, 0, laenge), QTextCursor::KeepAnchor);
        Memo()->setTextCursor(cursor);
    }
    void addSelection(int anfang, int ende) override { setSelection(0, anfang, ende); }
    void removeSelection(int index) override
    {
        if (index == 0)
            setCursorPosition(cursorPosition());
    }
    // The caret goes to the text, which brings it into view.
    void scrollToSubstring(int anfang, int ende) override { setSelection(0, ende, anfang); }

    QRect characterRect(int stelle) const override
    {
        QPlainTextEdit* memo = Memo();
        if (stelle < 0 || stelle >= characterCount())
            return {};
        QTextCursor cursor(memo->document());
        cursor.setPosition(stelle);
        const QRect ort = memo->cursorRect(cursor);
        const int breite = memo->fontMetrics().horizontalAdvance(Text().at(stelle));
        return QRect(memo->viewport()->mapToGlobal(ort.topLeft()),
                     QSize(std::max(breite, 1), ort.height()));
    }
    int offsetAtPoint(const QPoint& punkt) const override
    {
        QPlainTextEdit* memo = Memo();
        const QPoint ort = memo->viewport()->mapFromGlobal(punkt);
        if (!memo->viewport()->rect().contains(ort))
            return -1;
        return memo->cursorForPosition(ort).position();
    }

private:
    QPlainTextEdit* Memo() const { return static_cast<QPlainTextEdit*>(widget()); }
    QString Text() const { return Memo()->toPlainText(); }
    int Stelle(int stelle) const { return stelle == -2 ? cursorPosition() : stelle; }
    bool Ganz(QAccessible::TextBoundaryType grenze) const
    {
        return (grenze == QAccessible::LineBoundary || grenze == QAccessible::ParagraphBoundary) &&
               Memo()->property(GanzLesenEigenschaft).toBool();
    }
};

// An empty line edit that Tab reaches selects its empty text: Qt tells of that as a move of the
// caret, before it tells of the focus, and a screen reader takes the move for the focus and then
// says nothing of the field, neither its label nor its hint. The empty field gets the focus as
// from any other cause, which selects nothing and so tells of nothing but the focus.
class TLeeresFeldFokus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() != QEvent::FocusIn)
            return false;
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
        auto* feld = qobject_cast<QLineEdit*>(objekt);
        if (!feld || !feld->text().isEmpty() || !feld->inputMask().isEmpty() ||
            qobject_cast<QAbstractSpinBox*>(feld->parent()) ||
            (grund != Qt::TabFocusReason && grund != Qt::BacktabFocusReason &&
             grund != Qt::ShortcutFocusReason))
            return false;
        QFocusEvent ersatz(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(feld, &ersatz);
        return true;
    }
};

QAccessibleInterface* Zugangsfabrik(const QString& klasse, QObject* objekt)
{
    if (klasse == QLatin1String("TStringGrid"))
        return new TRasterZugang(static_cast<TStringGrid*>(objekt));
    if (klasse == QLatin1String("TAuswahlBox"))
        return new TAuswahlZugang(static_cast<QComboBox*>(objekt));
    // The line edit inside a spin box (the date pickers) is read through the box.
    if (klasse == QLatin1String("QLineEdit") && !qobject_cast<QAbstractSpinBox*>(objekt->parent()))
        return new TZeilenZugang(static_cast<QLineEdit*>(objekt));
    if (klasse == QLatin1String("QPlainTextEdit"))
        return new TMemoZugang(static_cast<QPlainTextEdit*>(objekt));
    if (klasse == QLatin1String("QToolButton")) {
        auto* knopf = static_cast<QToolButton*>(objekt);
        if (knopf->defaultAction() && !knopf->defaultAction()->shortcut().isEmpty())
            return new TBefehlsknopfZugang(knopf);
    }
    // A tab widget's stack only lays its pages out, and each page is a panel. Qt makes the stack
    // a layered pane, which a screen reader names on every move into a page, and a page a
    // filler, which it never names.
    if (klasse == QLatin1String("QStackedWidget") && qobject_cast<QTabWidget*>(objekt->parent()))
        return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Client);
    if (klasse == QLatin1String("QWidget") && qobject_cast<QStackedWidget*>(objekt->parent()) &&
        qobject_cast<QTabWidget*>(objekt->parent()->parent()))
        return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Pane);
    if (klasse == QLatin1String("QFrame")) {
        auto* rahmen = static_cast<QFrame*>(objekt);
        const bool linie =
            rahmen->frameShape() == QFrame::HLine || rahmen->frameShape() == QFrame::VLine;
        return new QAccessibleWidget(rahmen, linie ? QAccessible::Separator : QAccessible::Pane);
    }
    return nullptr;
}

} // namespace

void ZugangEinrichten()
{
    static const bool eingerichtet = [] {
        QAccessible::installFactory(Zugangsfabrik);
        QCoreApplication::instance()->installEventFilter(
            new TLeeresFeldFokus(QCoreApplication::instance()));
        return true;
    }();
    Q_UNUSED(eingerichtet);
}

void ZusatzBeschriften(QWidget* control, QWidget* beschriftung)
{
    control->setProperty(ZusatzBeschriftungEigenschaft,
                         QVariant::fromValue(QPointer<QWidget>(beschriftung)));
}

void GanzLesen(QPlainTextEdit* memo)
{
    memo->setProperty(GanzLesenEigenschaft, true);
}

void ZelleMelden(TStringGrid* grid)
{
    // Does no work while no assistive technology is listening. Without the focus test, a change in
    // a grid in the background would draw the reader away from the widget the user is in.
    if (!QAccessible::isActive() || !grid->hasFocus())
        return;
    const QModelIndex aktuell = grid->currentIndex();
    if (!aktuell.isValid() || aktuell.row() < grid->FixedRows())
        return;
    QAccessibleEvent ereignis(grid, QAccessible::Focus);
    // Has to be the number child() understands: with 3 columns and one heading row, the current
    // cell at grid row 2, column 1 is data row 1 and so child (1 + 1) * 3 + 1 = 7.
    ereignis.setChild(KindIndex(*grid, aktuell.row() - grid->FixedRows(), aktuell.column()));
    QAccessible::updateAccessibility(&ereignis);
}

void EintragMelden(QListWidget* liste)
{
    // currentRow() is -1 when the list has no current entry, and there is then no child to report.
    if (!QAccessible::isActive() || !liste->hasFocus() || liste->currentRow() < 0)
        return;
    // The child of Qt's reading of a list: its entries in their order.
    QAccessibleEvent ereignis(liste, QAccessible::Focus);
    ereignis.setChild(liste->currentRow());
    QAccessible::updateAccessibility(&ereignis);
}
