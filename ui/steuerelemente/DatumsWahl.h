#pragma once

#include "DatumsEingabe.h"

#include <QDateEdit>
#include <QLocale>

#include <functional>
#include <optional>

// A date picker for date values (see Datum.h). It shows and accepts dates only, in the locale's
// short date format with a four-digit year, edited part by part or picked from a drop-down
// calendar aligned to its left edge. Its value carries a time of day that the user never sees:
// a date chosen by the user or set with SetzeDatum replaces only the day and keeps the time of
// day held; SetzeWert sets the full value.
// OnChange runs after every change of the date by the user, OnCloseUp whenever the drop-down
// calendar closes. Values set by the program run neither.
// A date typed with digits counts as a whole, once it is complete (TDatumsEingabe): when its last
// part has been typed to its end, with Enter, and when the focus leaves the picker for another
// control. Until then the picker shows the digits as typed and keeps its value; Left, Right, Tab
// and a separator move between the parts, Backspace and Delete take back the part's digits,
// Escape the whole typing. Any other key, the mouse and the wheel take the typed date first and
// then act on it. The program's value replaces a date being typed.
// F4 and Alt+Down open the drop-down calendar, as a press on its arrow does.
// The mouse wheel steps the date only while the picker has the focus, which the wheel does not
// give it; over a picker without the focus the wheel goes on to the parent, as over a label.
// The drop-down calendar is a window of its own that takes a while to build: it is built by
// KalenderEinrichten, at the latest when it is opened.
class TDatumsWahl : public QDateEdit {
    Q_OBJECT

public:
    explicit TDatumsWahl(double wert, const QLocale& locale, QWidget* parent = nullptr);

    double Wert() const { return m_wert; }
    void SetzeWert(double wert);
    void SetzeDatum(const QDate& tag);
    // Builds the drop-down calendar in the picker's locale, once.
    void KalenderEinrichten();
    void KalenderOeffnen();
    // A date is being typed and not yet taken.
    bool Tippt() const { return m_getippt.has_value(); }
    // Takes a date being typed, as leaving the picker takes it, then what Qt's spin box holds
    // (QAbstractSpinBox::interpretText): before anything reads the value as the user left it.
    void interpretText();
    // Whether the field has a change of its own to take back (or, `wiederholen`, to do again),
    // as Ctrl+Z in a text field takes it back.
    bool HatEigenesRueckgaengig(bool wiederholen) const;

    std::function<void()> OnChange;
    std::function<void()> OnCloseUp;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void wheelEvent(QWheelEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void focusInEvent(QFocusEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;
    bool focusNextPrevChild(bool vor) override;

private:
    void DatumGeaendert(const QDate& tag);
    void KalenderStillhalten(bool still);
    void Anzeigen();
    // The keys of a date being typed; false for a key the typing leaves to Qt.
    bool Tippen(const QKeyEvent& ereignis);
    void GetipptZeigen();
    // Takes the typed date as the picker's: the user's change, if it is one.
    void TippenAbschliessen();
    void TippenVerwerfen();

    double m_wert;
    bool m_programmSetzt = false;
    QWidget* m_kalenderFenster = nullptr;
    std::optional<TDatumsEingabe> m_getippt;
};
