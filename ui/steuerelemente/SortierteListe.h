#pragma once

#include "NamenListe.h"

#include <QListWidget>
#include <QLocale>
#include <QStringList>

#include <functional>

// A list box of names, sorted by the roster's comparison (TNamenVergleich), single selection.
// - Hinzufuegen files a name at its sorted place; duplicates are the caller's concern.
// - Suchen finds the entry whose whole text equals the name ignoring letter case, or -1.
// - At most one entry is selected; ItemIndex is -1 when none is. Deleting the selected entry
//   leaves no selection; adding or deleting another entry keeps the selection on the same name.
// - Eintrag raises TFehler for an index outside the list; Loeschen ignores one, and
//   SetItemIndex with one selects nothing.
// - SetItemIndex from the program runs no handler. The user's selection by mouse or keyboard
//   runs OnClick, also when the user clicks the entry that is already selected. Typed letters,
//   and text committed by an input method, select the next name that starts with them (Qt's
//   keyboard search); that is a selection by keyboard too.
class TSortierteListe : public QListWidget {
    Q_OBJECT

public:
    explicit TSortierteListe(const QLocale& locale, QWidget* parent = nullptr);

    int Hinzufuegen(const QString& name);
    int Suchen(const QString& name) const;
    void Loeschen(int index);
    int Anzahl() const { return count(); }
    QString Eintrag(int index) const;
    QStringList Eintraege() const;

    int ItemIndex() const;
    void SetItemIndex(int index);
    // With the focus in the list and no entry selected, selects the entry that has the focus
    // frame (the current one, where Tab into the list leaves it), as Space would; runs no
    // handler. True when it selected one.
    bool AktuellenWaehlen();

    std::function<void()> OnClick;

protected:
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void inputMethodEvent(QInputMethodEvent* ereignis) override;
    void currentChanged(const QModelIndex& aktuell, const QModelIndex& vorher) override;
    void focusInEvent(QFocusEvent* ereignis) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* ereignis) const override;

private:
    // Runs a step of Qt's own handling of the user's input; a selection it moved runs OnClick.
    void WahlDesBenutzers(const std::function<void()>& schritt);

    TNamenVergleich m_vergleich;
};
