#include "SortierteListe.h"

#include "Fehler.h"
#include "Zugang.h"

#include <QAccessible>

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include <algorithm>
#include <memory>
#include <ranges>

namespace {

constexpr int EintragsHoehe = 13;

// An entry with the comparison's key of its name, made once when the name is filed.
class TNamensEintrag : public QListWidgetItem {
public:
    static constexpr int Art = QListWidgetItem::UserType + 1;

    explicit TNamensEintrag(const QString& name)
        : QListWidgetItem(name, nullptr, Art), Schluessel(name)
    {
    }

    const TNamensSchluessel Schluessel;
};

// The key of an entry: the one it keeps where Hinzufuegen filed it.
TNamensSchluessel SchluesselVon(const QListWidgetItem* eintrag)
{
    if (eintrag->type() == TNamensEintrag::Art)
        return static_cast<const TNamensEintrag*>(eintrag)->Schluessel;
    return TNamensSchluessel(eintrag->text());
}

// Every entry one text line of the window's design height.
class TFesteHoehe : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize groesse = QStyledItemDelegate::sizeHint(option, index);
        groesse.setHeight(EintragsHoehe);
        return groesse;
    }
};

} // namespace

TSortierteListe::TSortierteListe(const QLocale& locale, QWidget* parent)
    : QListWidget(parent), m_vergleich(locale)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setUniformItemSizes(true);
    setItemDelegate(new TFesteHoehe(this));
    // A name wider than the list is cut short with "…"; the list never scrolls sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideRight);
    setAttribute(Qt::WA_InputMethodEnabled);
}

int TSortierteListe::Hinzufuegen(const QString& name)
{
    // After the entries that do not sort after the name, so equal names keep their order. The
    // entries are sorted (they all came in here), so upper_bound finds the place by halving:
    // start-up files every included name, and a walk over the list made that quadratic.
    auto eintrag = std::make_unique<TNamensEintrag>(name);
    const auto zeilen = std::views::iota(0, count());
    const auto davor = [this](const TNamensSchluessel& a, const TNamensSchluessel& b) {
        return m_vergleich(a, b) < 0;
    };
    const auto schluessel = [this](int zeile) { return SchluesselVon(item(zeile)); };
    const auto danach = std::ranges::upper_bound(zeilen, eintrag->Schluessel, davor, schluessel);
    const int stelle = danach == zeilen.end() ? count() : *danach;
    // Qt keeps the selection on its entry while rows are inserted.
    insertItem(stelle, eintrag.release());
    return stelle;
}

int TSortierteListe::Suchen(const QString& name) const
{
    for (int i = 0; i < count(); ++i) {
        if (NamenGleich(item(i)->text(), name))
            return i;
    }
    return -1;
}

void TSortierteListe::Loeschen(int index)
{
    if (index < 0 || index >= count())
        return;
    const int gewaehlt = ItemIndex();
    // The view would move the current entry, and in single selection the selection with it,
    // to a neighbour of the deleted entry; the selection stays on its name instead, or goes.
    delete takeItem(index);
    if (gewaehlt == index)
        SetItemIndex(-1);
    else if (gewaehlt >= 0)
        SetItemIndex(gewaehlt > index ? gewaehlt - 1 : gewaehlt);
    else
        SetItemIndex(-1);
}

QString TSortierteListe::Eintrag(int index) const
{
    if (index < 0 || index >= count())
        throw TFehler(QStringLiteral("Listenindex überschreitet das Maximum (%1)").arg(index));
    return item(index)->text();
}

QStringList TSortierteListe::Eintraege() const
{
    QStringList namen;
    namen.reserve(count());
    for (int i = 0; i < count(); ++i)
        namen.append(item(i)->text());
    return namen;
}

int TSortierteListe::ItemIndex() const
{
    const QModelIndexList gewaehlt = selectionModel()->selectedIndexes();
    return gewaehlt.isEmpty() ? -1 : gewaehlt.first().row();
}

void TSortierteListe::SetItemIndex(int index)
{
    if (index < 0 || index >= count()) {
        clearSelection();
        return;
    }
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

bool TSortierteListe::AktuellenWaehlen()
{
    if (!hasFocus() || ItemIndex() >= 0 || currentRow() < 0)
        return false;
    SetItemIndex(currentRow());
    return true;
}

void TSortierteListe::mousePressEvent(QMouseEvent* ereignis)
{
    // Only the left button selects, and a click beside the entries changes nothing.
    if (ereignis->button() != Qt::LeftButton || !itemAt(ereignis->position().toPoint())) {
        ereignis->accept();
        return;
    }
    QListWidget::mousePressEvent(ereignis);
    if (OnClick)
        OnClick();
}

void TSortierteListe::mouseMoveEvent(QMouseEvent* ereignis)
{
    // Dragging with the button held moves the selection too; that is the user's choice as well.
    WahlDesBenutzers([&] { QListWidget::mouseMoveEvent(ereignis); });
}

void TSortierteListe::keyPressEvent(QKeyEvent* ereignis)
{
    // Arrow keys and typed letters (the keyboard search jumps to the next name that starts
    // with them) move the selection.
    WahlDesBenutzers([&] { QListWidget::keyPressEvent(ereignis); });
}

void TSortierteListe::inputMethodEvent(QInputMethodEvent* ereignis)
{
    // Text committed by an input method (a composed É from a dead key) goes to the keyboard
    // search as typed letters do.
    WahlDesBenutzers([&] { QListWidget::inputMethodEvent(ereignis); });
}

void TSortierteListe::currentChanged(const QModelIndex& aktuell, const QModelIndex& vorher)
{
    QListWidget::currentChanged(aktuell, vorher);
    // The item view takes input-method text only on editable entries, and names are not
    // edited here. Input methods, Qt's handling of dead keys included, send their text only to
    // a widget that takes it; without it ´ then e would search for e.
    setAttribute(Qt::WA_InputMethodEnabled);
}

void TSortierteListe::focusInEvent(QFocusEvent* ereignis)
{
    QListWidget::focusInEvent(ereignis);
    // The item view decides this anew on every focus, by the current entry's editable flag.
    setAttribute(Qt::WA_InputMethodEnabled);
    // After the list's own message that it has the focus, which follows this event.
    if (QAccessible::isActive())
        QMetaObject::invokeMethod(
            this, [this] { EintragMelden(this); }, Qt::QueuedConnection);
}

void TSortierteListe::WahlDesBenutzers(const std::function<void()>& schritt)
{
    const int vorher = ItemIndex();
    schritt();
    if (ItemIndex() != vorher && ItemIndex() >= 0 && OnClick)
        OnClick();
}

QItemSelectionModel::SelectionFlags TSortierteListe::selectionCommand(const QModelIndex& index,
                                                                      const QEvent* ereignis) const
{
    const QItemSelectionModel::SelectionFlags befehl =
        QListWidget::selectionCommand(index, ereignis);
    // The user moves the selection but never takes it away, not even with Ctrl held.
    if (index.isValid() && (befehl.testFlag(QItemSelectionModel::Deselect) ||
                            befehl.testFlag(QItemSelectionModel::Toggle)))
        return QItemSelectionModel::ClearAndSelect;
    return befehl;
}
