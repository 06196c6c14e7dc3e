#include "StringGrid.h"

#include "KopfZeilen.h"
#include "Tasten.h"
#include "Zugang.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>

namespace {

// Where a cell keeps its row's mark.
constexpr int MarkenRolle = Qt::UserRole + 1;

// Draws the cells of an editable grid: a marked row tinted, between the base and the highlight so
// that it stands out and its text stays as readable, with the mark's picture at the start of its
// last cell. Other rows are drawn as Qt draws them.
class TMarkenZeichner : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QIcon Bild;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!index.data(MarkenRolle).toBool())
            return;
        const QColor grund = option->palette.color(QPalette::Base);
        const QColor licht = option->palette.color(QPalette::Highlight);
        option->backgroundBrush =
            QColor((4 * grund.red() + licht.red()) / 5, (4 * grund.green() + licht.green()) / 5,
                   (4 * grund.blue() + licht.blue()) / 5);
        if (index.column() == index.model()->columnCount() - 1 && !Bild.isNull()) {
            option->features |= QStyleOptionViewItem::HasDecoration;
            option->icon = Bild;
            option->decorationSize = Bild.availableSizes().value(0, option->decorationSize);
        }
    }
};

// Draws the cells of a read-only grid; a row whose cells are all empty is drawn without the
// highlight of its selection (the result table's one row when there is nothing to show).
class TLeereZeileOhneMarkierung : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* maler, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const QAbstractItemModel* model = index.model();
        for (int spalte = 0; spalte < model->columnCount(); ++spalte) {
            if (!model->index(index.row(), spalte).data().toString().isEmpty()) {
                QStyledItemDelegate::paint(maler, option, index);
                return;
            }
        }
        // The view has drawn the selected row's highlight beneath the cell already.
        maler->fillRect(option.rect, option.palette.brush(QPalette::Base));
        QStyleOptionViewItem ohne(option);
        ohne.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        QStyledItemDelegate::paint(maler, ohne, index);
    }
};

} // namespace

// The in-place editor of the current cell. It hands every key to the grid, which runs the
// handlers and decides whether the line edit's own key handling (Bearbeiten) follows.
class TZellenEditor : public QLineEdit {
public:
    explicit TZellenEditor(TStringGrid* grid) : QLineEdit(grid->viewport()), m_grid(grid)
    {
        setFrame(false);
        setTextMargins(1, 0, 1, 0);
        hide();
    }

    void Bearbeiten(QKeyEvent* ereignis) { QLineEdit::keyPressEvent(ereignis); }
    void Bearbeiten(QInputMethodEvent* ereignis) { QLineEdit::inputMethodEvent(ereignis); }

protected:
    void keyPressEvent(QKeyEvent* ereignis) override { m_grid->TasteGedrueckt(ereignis); }
    void contextMenuEvent(QContextMenuEvent* ereignis) override
    {
        // The line edit's own menu, whose paste takes a block as Ctrl+V does.
        QMenu* menue = createStandardContextMenu();
        menue->setAttribute(Qt::WA_DeleteOnClose);
        // The entry is the one connected to the line edit's paste.
        for (QAction* eintrag : menue->actions()) {
            // Qt connects it by the names of signal and slot.
            if (disconnect(eintrag, SIGNAL(triggered()), this, SLOT(paste()))) {
                eintrag->setObjectName(QStringLiteral("edit-paste"));
                connect(eintrag, &QAction::triggered, this, [this] { m_grid->EditorEinfuegen(); });
            }
        }
        m_grid->KontextMenueZeigen(menue, m_grid->m_editorZeile, ereignis->globalPos());
    }
    void keyReleaseEvent(QKeyEvent* ereignis) override { m_grid->TasteLosgelassen(ereignis); }
    void inputMethodEvent(QInputMethodEvent* ereignis) override
    {
        m_grid->EingabemethodeImEditor(ereignis);
    }

private:
    TStringGrid* m_grid;
};

namespace {

bool IstZeilenSchritt(quint16 taste)
{
    return taste == Taste::Oben || taste == Taste::Unten || taste == Taste::BildAuf ||
           taste == Taste::BildAb;
}

bool IstSchritt(quint16 taste)
{
    return IstZeilenSchritt(taste) || taste == Taste::Links || taste == Taste::Rechts ||
           taste == Taste::Pos1 || taste == Taste::Ende;
}

// The character a key press types, as the key handlers see it: Enter gives '\r', Backspace
// '\b', other keys the first printable character of their text; keys held with Ctrl or Alt
// (but not both, which is AltGr on some systems) type nothing.
QChar GetipptesZeichen(const QKeyEvent& ereignis)
{
    const Qt::KeyboardModifiers umschalt = ereignis.modifiers();
    const bool strg = umschalt.testFlag(Qt::ControlModifier);
    const bool alt = umschalt.testFlag(Qt::AltModifier);
    if (strg != alt || umschalt.testFlag(Qt::MetaModifier))
        return {};
    switch (ereignis.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return u'\r';
    case Qt::Key_Backspace:
        return u'\b';
    default:
        break;
    }
    const QString text = ereignis.text();
    if (!text.isEmpty() && text.at(0).isPrint())
        return text.at(0);
    return {};
}

// A tool tip that shows the text as it is, also a text that Qt would take for markup.
QString TextAlsHinweis(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

} // namespace

TStringGrid::TStringGrid(int spalten, int zeilen, QWidget* parent)
    : QTableWidget(std::max(zeilen, 1), std::max(spalten, 1), parent)
{
    ZugangEinrichten();
    m_kopf = new TKopfZeilen(this);
    m_kopf->setMinimumSectionSize(1);
    m_kopf->setDefaultSectionSize(64);
    setHorizontalHeader(m_kopf);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(24);
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setCornerButtonEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    verticalScrollBar()->setTracking(true);
    // Editing runs through our own editor, which does not swallow Enter and Tab the way the
    // item view's delegate editors do.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setItemDelegate(new TMarkenZeichner(this));
    m_editor = new TZellenEditor(this);
    connect(m_editor, &QLineEdit::textEdited, this,
            [this](const QString& text) { EditorTextGeaendert(text); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { EditorPlatzieren(); });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this] { EditorPlatzieren(); });

    setCurrentCell(0, 0);
}

TStringGrid::~TStringGrid()
{
    // The editor goes with the viewport after this object is gone; it must report nothing.
    m_editorSpalte = -1;
    m_editorZeile = -1;
}

int TStringGrid::Row() const
{
    const QModelIndex aktuell = currentIndex();
    return aktuell.isValid() ? aktuell.row() : std::min(m_festeZeilen, rowCount() - 1);
}

int TStringGrid::Col() const
{
    const QModelIndex aktuell = currentIndex();
    return aktuell.isValid() ? aktuell.column() : 0;
}

void TStringGrid::SetCurrent(int spalte, int zeile)
{
    spalte = std::clamp(spalte, 0, columnCount() - 1);
    zeile = std::clamp(zeile, std::min(m_festeZeilen, rowCount() - 1), rowCount() - 1);
    const QModelIndex aktuell = currentIndex();
    if (aktuell.isValid() && aktuell.row() == zeile && aktuell.column() == spalte)
        return;
    // currentChanged closes an open editor once the new cell is current.
    setCurrentCell(zeile, spalte);
}

void TStringGrid::SetRowCount(int anzahl)
{
    const int neu = std::max(anzahl, m_festeZeilen + 1);
    if (neu == rowCount())
        return;
    // The current cell leaves the rows that go first; that also closes an editor in them
    // while its cell still exists for the report.
    if (Row() >= neu)
        SetCurrent(Col(), neu - 1);
    setRowCount(neu);
    if (!currentIndex().isValid())
        SetCurrent(0, m_festeZeilen);
}

bool TStringGrid::ZelleGibtEs(int spalte, int zeile) const
{
    return spalte >= 0 && spalte < columnCount() && zeile >= 0 && zeile < rowCount();
}

bool TStringGrid::IstKopfZeile(const QModelIndex& index) const
{
    return index.isValid() && index.row() < m_festeZeilen;
}

QString TStringGrid::Cells(int spalte, int zeile) const
{
    if (!ZelleGibtEs(spalte, zeile))
        return {};
    const QTableWidgetItem* zelle = item(zeile, spalte);
    return zelle ? zelle->text() : QString();
}

QTableWidgetItem* TStringGrid::ZelleAnlegen(int spalte, int zeile, const QString& text)
{
    auto* zelle = new QTableWidgetItem;
    zelle->setFlags(zeile < m_festeZeilen ? Qt::ItemIsEnabled
                                          : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    zelle->setText(text);
    setItem(zeile, spalte, zelle);
    return zelle;
}

void TStringGrid::ZelleSchreiben(int spalte, int zeile, const QString& text)
{
    QTableWidgetItem* zelle = item(zeile, spalte);
    if (!zelle) {
        if (!text.isEmpty())
            ZelleAnlegen(spalte, zeile, text);
        return;
    }
    if (zelle->text() != text)
        zelle->setText(text);
}

bool TStringGrid::Markiert(int zeile) const
{
    const QTableWidgetItem* zelle = ZelleGibtEs(0, zeile) ? item(zeile, 0) : nullptr;
    return zelle && zelle->data(MarkenRolle).toBool();
}

void TStringGrid::SetMarkiert(int zeile, bool markiert)
{
    if (!ZelleGibtEs(0, zeile) || zeile < m_festeZeilen || Markiert(zeile) == markiert)
        return;
    // Every cell of the row holds it: each draws it and reads it, and a change of it is told
    // for the cell that is current, whichever column that is.
    for (int spalte = 0; spalte < columnCount(); ++spalte) {
        QTableWidgetItem* zelle = item(zeile, spalte);
        if (!zelle && !markiert)
            continue;
        if (!zelle)
            zelle = ZelleAnlegen(spalte, zeile, QString());
        zelle->setData(MarkenRolle, markiert);
    }
    if (EditorOffen() && zeile == m_editorZeile)
        m_editor->setAccessibleDescription(markiert ? m_markenName : QString());
}

QList<bool> TStringGrid::Marken() const
{
    QList<bool> marken;
    marken.reserve(rowCount());
    for (int zeile = 0; zeile < rowCount(); ++zeile)
        marken.append(Markiert(zeile));
    return marken;
}

void TStringGrid::SetMarken(const QList<bool>& marken)
{
    for (int zeile = m_festeZeilen; zeile < rowCount(); ++zeile)
        SetMarkiert(zeile, marken.value(zeile));
}

void TStringGrid::SetMarke(const QIcon& bild, const QString& name)
{
    m_markenName = name;
    if (auto* zeichner = dynamic_cast<TMarkenZeichner*>(itemDelegate()))
        zeichner->Bild = bild;
    viewport()->update();
}

void TStringGrid::SetCells(int spalte, int zeile, const QString& text)
{
    if (!ZelleGibtEs(spalte, zeile))
        return;
    ZelleSchreiben(spalte, zeile, text);
    if (EditorOffen() && spalte == m_editorSpalte && zeile == m_editorZeile &&
        m_editor->text() != text)
        m_editor->setText(text);
}

QStringList TStringGrid::Spalte(int spalte) const
{
    QStringList texte;
    texte.reserve(rowCount());
    for (int zeile = 0; zeile < rowCount(); ++zeile)
        texte.append(Cells(spalte, zeile));
    return texte;
}

void TStringGrid::SpalteSetzen(int spalte, const QStringList& texte)
{
    const int anzahl = std::min(static_cast<int>(texte.size()), rowCount());
    for (int zeile = 0; zeile < anzahl; ++zeile)
        SetCells(spalte, zeile, texte.at(zeile));
}

void TStringGrid::SpalteLeeren(int spalte)
{
    for (int zeile = 0; zeile < rowCount(); ++zeile)
        SetCells(spalte, zeile, QString());
}

void TStringGrid::SetFixedRows(int anzahl)
{
    m_festeZeilen = std::max(anzahl, 0);
    if (rowCount() <= m_festeZeilen)
        setRowCount(m_festeZeilen + 1);
    for (int zeile = 0; zeile < rowCount(); ++zeile) {
        const bool kopf = zeile < m_festeZeilen;
        setRowHidden(zeile, kopf);
        for (int spalte = 0; spalte < columnCount(); ++spalte) {
            QTableWidgetItem* zelle = item(zeile, spalte);
            if (!zelle && kopf) {
                zelle = new QTableWidgetItem;
                setItem(zeile, spalte, zelle);
            }
            if (zelle)
                zelle->setFlags(kopf ? Qt::ItemIsEnabled
                                     : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        }
    }
    if (Row() < m_festeZeilen)
        SetCurrent(Col(), m_festeZeilen);
    m_kopf->Zeigen(m_festeZeilen, m_zeilenHoehe);
    updateGeometries();
}

QString TStringGrid::SpaltenName(int spalte) const
{
    const QString name =
        model()->headerData(spalte, Qt::Horizontal, Qt::AccessibleTextRole).toString();
    if (!name.isEmpty())
        return name;
    QStringList kopf;
    for (int zeile = 0; zeile < m_festeZeilen; ++zeile) {
        if (const QString text = Cells(spalte, zeile); !text.isEmpty())
            kopf.append(text);
    }
    return kopf.join(QLatin1Char(' '));
}

void TStringGrid::SetSpaltenNamen(const QStringList& namen)
{
    for (int spalte = 0; spalte < std::min(static_cast<int>(namen.size()), columnCount());
         ++spalte) {
        // Only the name for assistive technology: a header item without a display text keeps
        // the item view from heading the column with its number.
        auto* kopf = new QTableWidgetItem;
        kopf->setData(Qt::AccessibleTextRole, namen.at(spalte));
        setHorizontalHeaderItem(spalte, kopf);
    }
}

void TStringGrid::SetEditierbar(bool editierbar)
{
    m_editierbar = editierbar;
    if (!editierbar)
        setItemDelegate(new TLeereZeileOhneMarkierung(this));
    setAttribute(Qt::WA_InputMethodEnabled, editierbar);
    if (!editierbar)
        EditorSchliessen();
    setSelectionBehavior(editierbar ? QAbstractItemView::SelectItems
                                    : QAbstractItemView::SelectRows);
    const QModelIndex aktuell = currentIndex();
    if (aktuell.isValid())
        selectionModel()->select(
            aktuell, QItemSelectionModel::ClearAndSelect |
                         (editierbar ? QItemSelectionModel::NoUpdate : QItemSelectionModel::Rows));
}

void TStringGrid::SetZeilenHoehe(int pixel)
{
    m_zeilenHoehe = std::max(pixel, 1);
    verticalHeader()->setDefaultSectionSize(m_zeilenHoehe);
    for (int zeile = m_festeZeilen; zeile < rowCount(); ++zeile)
        setRowHeight(zeile, m_zeilenHoehe);
    m_kopf->Zeigen(m_festeZeilen, m_zeilenHoehe);
    updateGeometries();
}

bool TStringGrid::EditorOffen() const
{
    return m_editorZeile >= 0;
}

QLineEdit* TStringGrid::Editor() const
{
    return m_editor;
}

void TStringGrid::EditorOeffnen()
{
    if (!m_editierbar || EditorOffen())
        return;
    const int spalte = Col();
    const int zeile = Row();
    if (!ZelleGibtEs(spalte, zeile) || zeile < m_festeZeilen)
        return;
    scrollTo(currentIndex());
    m_editorSpalte = spalte;
    m_editorZeile = zeile;
    // A screen reader names the open cell by its column.
    m_editor->setAccessibleName(SpaltenName(spalte));
    // The mark of the row too, after the text.
    m_editor->setAccessibleDescription(Markiert(zeile) ? m_markenName : QString());
    m_textVorher = Cells(spalte, zeile);
    m_textBeimOeffnen = m_textVorher;
    m_editor->setText(m_textVorher);
    m_editor->selectAll();
    EditorPlatzieren();
    m_editor->show();
    m_editor->setFocus(Qt::OtherFocusReason);
}

void TStringGrid::EditorSchliessen()
{
    if (!EditorOffen())
        return;
    const int spalte = m_editorSpalte;
    const int zeile = m_editorZeile;
    const QString text = m_editor->text();
    m_editorSpalte = -1;
    m_editorZeile = -1;
    // The grid takes the focus back before the editor hides; hiding a focused widget would
    // move the focus on to the next control.
    if (window()->focusWidget() == m_editor)
        setFocus(Qt::OtherFocusReason);
    m_editor->hide();
    if (ZelleGibtEs(spalte, zeile))
        ZelleSchreiben(spalte, zeile, text);
    if (OnSetEditText)
        OnSetEditText(spalte, zeile, text);
}

void TStringGrid::EditorTextGeaendert(const QString& text)
{
    if (!EditorOffen())
        return;
    const int spalte = m_editorSpalte;
    const int zeile = m_editorZeile;
    // The cell holds the editor's text as it was before this change.
    m_textVorher = Cells(spalte, zeile);
    ZelleSchreiben(spalte, zeile, text);
    if (OnSetEditText)
        OnSetEditText(spalte, zeile, text);
}

bool TStringGrid::AenderungZuruecknehmen()
{
    if (!EditorOffen())
        return false;
    const QString jetzt = m_editor->text();
    if (jetzt == m_textVorher)
        return false;
    // The change began where the two texts first differ: the caret stood there before a
    // character was typed, or at the start of what a paste replaced.
    qsizetype anfang = 0;
    while (anfang < jetzt.size() && anfang < m_textVorher.size() &&
           jetzt[anfang] == m_textVorher[anfang])
        ++anfang;
    ZelleSchreiben(m_editorSpalte, m_editorZeile, m_textVorher);
    m_editor->setText(m_textVorher);
    m_editor->setCursorPosition(static_cast<int>(anfang));
    return true;
}

void TStringGrid::Kopieren() const
{
    QGuiApplication::clipboard()->setText(Cells(Col(), Row()));
}

std::optional<QList<QStringList>> TStringGrid::Block(const QString& text, int spalte) const
{
    QString zeilen = text;
    zeilen.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    zeilen.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const bool mehrereSpalten = spalte + 1 < columnCount() && zeilen.contains(QLatin1Char('\t'));
    if (!zeilen.contains(QLatin1Char('\n')) && !mehrereSpalten)
        return std::nullopt;
    // A spreadsheet ends what it copies with a line break.
    if (zeilen.endsWith(QLatin1Char('\n')))
        zeilen.chop(1);
    QList<QStringList> block;
    for (const QString& zeile : zeilen.split(QLatin1Char('\n')))
        block.append(zeile.split(QLatin1Char('\t')));
    return block;
}

bool TStringGrid::BlockEinfuegen()
{
    if (!OnZellenEinfuegen || !m_editierbar)
        return false;
    const auto block = Block(QGuiApplication::clipboard()->text(), Col());
    if (!block)
        return false;
    OnZellenEinfuegen(Col(), Row(), *block);
    return true;
}

void TStringGrid::EditorEinfuegen()
{
    if (!BlockEinfuegen())
        m_editor->paste();
}

void TStringGrid::Einfuegen()
{
    if (QGuiApplication::clipboard()->text().isEmpty() || BlockEinfuegen())
        return;
    EditorOeffnen();
    if (!EditorOffen())
        return;
    // Through the editor, whose paste the grid reports and the handlers check.
    m_editor->selectAll();
    m_editor->paste();
    EditorSchliessen();
}

void TStringGrid::EditorPlatzieren()
{
    if (!EditorOffen())
        return;
    m_editor->setGeometry(visualRect(model()->index(m_editorZeile, m_editorSpalte)));
}

void TStringGrid::TasteGedrueckt(QKeyEvent* ereignis)
{
    ereignis->accept();
    const Qt::KeyboardModifiers umschalt = ereignis->modifiers();
    const quint16 code = TastenCode(ereignis->key());
    quint16 taste = code;
    if (OnKeyDown)
        OnKeyDown(taste, umschalt);
    const bool verworfen = code != 0 && taste == 0;
    const QChar zeichen = GetipptesZeichen(*ereignis);

    // The handler may have closed the editor (by moving the current cell); the key is then
    // the grid's.
    if (EditorOffen()) {
        if (!verworfen && IstZeilenSchritt(taste)) {
            Bewegen(taste, umschalt);
        } else if (!zeichen.isNull()) {
            ZeichenGetippt(zeichen, ereignis);
        } else if (!verworfen) {
            if (taste == Taste::Escape) {
                // The typing goes, as if it never happened; setting the text is no change of the
                // user's (textEdited), and the close reports the text brought back.
                m_editor->setText(m_textBeimOeffnen);
                EditorSchliessen();
            } else if (ereignis->matches(QKeySequence::Paste)) {
                EditorEinfuegen();
            } else {
                m_editor->Bearbeiten(ereignis);
                // A key the line edit has no use for must not travel on to the grid, which
                // would run the handlers a second time.
                ereignis->accept();
            }
        }
        return;
    }

    if (!verworfen) {
        if (IstSchritt(taste))
            Bewegen(taste, umschalt);
        else if (taste == Taste::F2)
            EditorOeffnen();
        else if (ereignis->matches(QKeySequence::Copy))
            Kopieren();
        else if (ereignis->matches(QKeySequence::Paste) && m_editierbar)
            Einfuegen();
        else if (taste == Taste::Escape)
            // A closed cell has nothing to take back: the key is the window's, and closes a
            // dialog that holds the grid.
            ereignis->ignore();
    }
    if (!zeichen.isNull())
        ZeichenGetippt(zeichen, ereignis);
}

void TStringGrid::TasteLosgelassen(QKeyEvent* ereignis)
{
    ereignis->accept();
    if (ereignis->isAutoRepeat())
        return;
    quint16 taste = TastenCode(ereignis->key());
    if (OnKeyUp)
        OnKeyUp(taste, ereignis->modifiers());
}

void TStringGrid::ZeichenGetippt(QChar zeichen, const QKeyEvent* taste)
{
    QChar ergebnis = zeichen;
    if (OnKeyPress)
        OnKeyPress(ergebnis);
    if (ergebnis.isNull())
        return;
    if (ergebnis == u'\r') {
        if (EditorOffen())
            EditorSchliessen();
        else
            EditorOeffnen();
        return;
    }
    if (ergebnis != u'\b' && !ergebnis.isPrint())
        return;
    // On a closed cell the editor opens with the whole text selected, so the character
    // replaces it.
    EditorOeffnen();
    if (!EditorOffen())
        return;
    if (ergebnis == u'\b') {
        QKeyEvent rueck(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
        m_editor->Bearbeiten(&rueck);
    } else if (taste && ergebnis == zeichen) {
        QKeyEvent kopie(QEvent::KeyPress, taste->key(), taste->modifiers(), taste->text());
        m_editor->Bearbeiten(&kopie);
    } else {
        const Qt::KeyboardModifiers umschalt =
            taste ? taste->modifiers() & Qt::ShiftModifier : Qt::NoModifier;
        QKeyEvent ersatz(QEvent::KeyPress, Qt::Key_unknown, umschalt, QString(ergebnis));
        m_editor->Bearbeiten(&ersatz);
    }
}

void TStringGrid::inputMethodEvent(QInputMethodEvent* ereignis)
{
    // The item view would search the rows for the committed text and move the current cell
    // there. Here it counts as typed characters; a composition still going on shows nowhere
    // while the cell is closed, and its result arrives as committed text.
    ereignis->accept();
    if (EditorOffen()) {
        EingabemethodeImEditor(ereignis);
        return;
    }
    const QString text = ereignis->commitString();
    for (const QChar zeichen : text)
        ZeichenGetippt(zeichen, nullptr);
}

void TStringGrid::EingabemethodeImEditor(QInputMethodEvent* ereignis)
{
    // Committed text passes OnKeyPress character by character, as typed text does; the
    // composition and its place in the text stay the input method's.
    QString text;
    for (QChar zeichen : ereignis->commitString()) {
        if (OnKeyPress)
            OnKeyPress(zeichen);
        if (!zeichen.isNull())
            text.append(zeichen);
    }
    if (text == ereignis->commitString()) {
        m_editor->Bearbeiten(ereignis);
        return;
    }
    QInputMethodEvent gefiltert(ereignis->preeditString(), ereignis->attributes());
    gefiltert.setCommitString(text, ereignis->replacementStart(), ereignis->replacementLength());
    m_editor->Bearbeiten(&gefiltert);
}

int TStringGrid::SeitenHoehe() const
{
    const int hoehe = rowHeight(Row());
    return hoehe > 0 ? std::max(viewport()->height() / hoehe, 1) : 1;
}

void TStringGrid::Bewegen(quint16 taste, Qt::KeyboardModifiers umschalt)
{
    const bool strg = umschalt.testFlag(Qt::ControlModifier);
    int spalte = Col();
    int zeile = Row();
    switch (taste) {
    case Taste::Oben:
        --zeile;
        break;
    case Taste::Unten:
        ++zeile;
        break;
    case Taste::Links:
        --spalte;
        break;
    case Taste::Rechts:
        ++spalte;
        break;
    case Taste::BildAuf:
        zeile -= SeitenHoehe();
        break;
    case Taste::BildAb:
        zeile += SeitenHoehe();
        break;
    case Taste::Pos1:
        spalte = 0;
        if (strg)
            zeile = m_festeZeilen;
        break;
    case Taste::Ende:
        spalte = columnCount() - 1;
        if (strg)
            zeile = rowCount() - 1;
        break;
    default:
        return;
    }
    SetCurrent(spalte, zeile);
}

void TStringGrid::keyPressEvent(QKeyEvent* ereignis)
{
    const int zeile = currentIndex().row();
    TasteGedrueckt(ereignis);
    if (currentIndex().row() != zeile)
        HinweisZeigen();
}

void TStringGrid::keyReleaseEvent(QKeyEvent* ereignis)
{
    TasteLosgelassen(ereignis);
}

void TStringGrid::keyboardSearch(const QString&)
{
    // Typing edits the current cell; it never moves the current cell to a matching row.
}

void TStringGrid::currentChanged(const QModelIndex& aktuell, const QModelIndex& vorher)
{
    // The table view would tell assistive technology of the new cell by its own numbering of
    // the table's children, which Zugang.h does not share; the grid tells it below.
    QAbstractItemView::currentChanged(aktuell, vorher);
    // The item view takes input-method text only on cells its model calls editable, which our
    // cells are not (they are edited through our own editor). Input methods, Qt's handling of
    // dead keys included, send their text only to a widget that takes it.
    setAttribute(Qt::WA_InputMethodEnabled, m_editierbar);
    if (EditorOffen() && (aktuell.row() != m_editorZeile || aktuell.column() != m_editorSpalte))
        EditorSchliessen();
    ZelleMelden(this);
}

void TStringGrid::selectionChanged(const QItemSelection& gewaehlt, const QItemSelection& abgewaehlt)
{
    // As currentChanged: the table view's own messages would name the wrong cells.
    QAbstractItemView::selectionChanged(gewaehlt, abgewaehlt);
}

void TStringGrid::scrollContentsBy(int dx, int dy)
{
    QTableWidget::scrollContentsBy(dx, dy);
    EditorPlatzieren();
}

void TStringGrid::resizeEvent(QResizeEvent* ereignis)
{
    QTableWidget::resizeEvent(ereignis);
    EditorPlatzieren();
}

bool TStringGrid::focusNextPrevChild(bool vor)
{
    // Tab leaves the grid instead of walking its cells.
    EditorSchliessen();
    return QWidget::focusNextPrevChild(vor);
}

void TStringGrid::focusInEvent(QFocusEvent* ereignis)
{
    QTableWidget::focusInEvent(ereignis);
    // The item view decides anew on every focus whether it takes input-method text, by the
    // current cell's editable flag, which our cells never carry (see currentChanged).
    setAttribute(Qt::WA_InputMethodEnabled, m_editierbar);
    if (EditorOffen()) {
        m_editor->setFocus(ereignis->reason());
        return;
    }
    const Qt::FocusReason grund = ereignis->reason();
    if (grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason ||
        grund == Qt::ShortcutFocusReason)
        HinweisZeigen();
    // After the grid's own message that it has the focus, which follows this event.
    if (QAccessible::isActive())
        QMetaObject::invokeMethod(
            this, [this] { ZelleMelden(this); }, Qt::QueuedConnection);
}

void TStringGrid::mousePressEvent(QMouseEvent* ereignis)
{
    const QModelIndex ziel = indexAt(ereignis->position().toPoint());
    // Heading rows can be neither chosen nor selected.
    if (IstKopfZeile(ziel)) {
        ereignis->accept();
        return;
    }
    m_klickAufAktuelle =
        ereignis->button() == Qt::LeftButton && ziel.isValid() && ziel == currentIndex();
    QTableWidget::mousePressEvent(ereignis);
}

void TStringGrid::mouseReleaseEvent(QMouseEvent* ereignis)
{
    const bool oeffnen =
        m_klickAufAktuelle && indexAt(ereignis->position().toPoint()) == currentIndex();
    m_klickAufAktuelle = false;
    QTableWidget::mouseReleaseEvent(ereignis);
    if (oeffnen)
        EditorOeffnen();
}

void TStringGrid::mouseDoubleClickEvent(QMouseEvent* ereignis)
{
    const QModelIndex ziel = indexAt(ereignis->position().toPoint());
    if (IstKopfZeile(ziel)) {
        ereignis->accept();
        return;
    }
    QTableWidget::mouseDoubleClickEvent(ereignis);
    if (ereignis->button() == Qt::LeftButton && ziel.isValid() && ziel == currentIndex())
        EditorOeffnen();
}

bool TStringGrid::Abgeschnitten(const QModelIndex& index) const
{
    if (!index.isValid())
        return false;
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return false;
    // The item view draws a cell's text within this margin at either side.
    const int rand = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return fontMetrics().horizontalAdvance(text) > visualRect(index).width() - 2 * rand;
}

QString TStringGrid::Hinweis(int zeile) const
{
    if (!ZeilenHinweis || zeile < m_festeZeilen || zeile >= rowCount())
        return {};
    return ZeilenHinweis(zeile);
}

QString TStringGrid::ZellenHinweis(const QModelIndex& index) const
{
    if (!index.isValid() || IstKopfZeile(index))
        return {};
    const QString hinweis = Hinweis(index.row());
    if (!Abgeschnitten(index))
        return hinweis;
    const QString text = index.data().toString();
    if (hinweis.isEmpty())
        return text;
    return hinweis.contains(text) ? hinweis : text + u'\n' + hinweis;
}

bool TStringGrid::viewportEvent(QEvent* ereignis)
{
    if (ereignis->type() == QEvent::ToolTip) {
        const auto* hilfe = static_cast<QHelpEvent*>(ereignis);
        const QModelIndex index = indexAt(hilfe->pos());
        const QString hinweis = ZellenHinweis(index);
        if (!hinweis.isEmpty()) {
            QToolTip::showText(hilfe->globalPos(), TextAlsHinweis(hinweis), viewport(),
                               visualRect(index));
            return true;
        }
    }
    return QTableWidget::viewportEvent(ereignis);
}

void TStringGrid::HinweisZeigen()
{
    const QModelIndex aktuell = currentIndex();
    if (!hasFocus() || !aktuell.isValid() || IstKopfZeile(aktuell))
        return;
    const QString hinweis = Hinweis(aktuell.row());
    if (hinweis.isEmpty())
        return;
    const QRect zelle = visualRect(aktuell);
    QToolTip::showText(viewport()->mapToGlobal(zelle.bottomLeft() + QPoint(0, 2)),
                       TextAlsHinweis(hinweis), viewport(), zelle);
}

void TStringGrid::contextMenuEvent(QContextMenuEvent* ereignis)
{
    if (!OnKontextMenue || !m_editierbar) {
        QTableWidget::contextMenuEvent(ereignis);
        return;
    }
    ereignis->accept();
    if (ereignis->reason() != QContextMenuEvent::Mouse) {
        // The menu key: the current cell's menu, shown at the cell.
        const QRect zelle = visualRect(currentIndex());
        KontextMenueZeigen(nullptr, Row(), viewport()->mapToGlobal(zelle.center()));
        return;
    }
    const QModelIndex ziel = indexAt(viewport()->mapFromGlobal(ereignis->globalPos()));
    if (!ziel.isValid() || IstKopfZeile(ziel))
        return;
    SetCurrent(ziel.column(), ziel.row());
    KontextMenueZeigen(nullptr, ziel.row(), ereignis->globalPos());
}

void TStringGrid::KontextMenueZeigen(QMenu* eigene, int zeile, const QPoint& wo)
{
    QMenu* menue = eigene ? eigene : new QMenu(this);
    menue->setAttribute(Qt::WA_DeleteOnClose);
    if (OnKontextMenue && zeile >= 0) {
        if (eigene)
            menue->addSeparator();
        OnKontextMenue(*menue, zeile);
    }
    if (menue->actions().isEmpty()) {
        delete menue;
        return;
    }
    menue->popup(wo);
}

void TStringGrid::mouseMoveEvent(QMouseEvent* ereignis)
{
    // Dragging with a button held moves the current cell, but never into a heading row.
    if (ereignis->buttons() != Qt::NoButton &&
        IstKopfZeile(indexAt(ereignis->position().toPoint()))) {
        ereignis->accept();
        return;
    }
    QTableWidget::mouseMoveEvent(ereignis);
}
