#pragma once

#include <QDateEdit>
#include <QLocale>

#include <functional>

// A date picker for date values (see Datum.h). It shows and accepts dates only, in the locale's
// short date format with a four-digit year, edited part by part or picked from a drop-down
// calendar aligned to its left edge. Its value carries a time of day that the user never sees:
// a date chosen by the user or set with SetzeDatum replaces only the day and keeps the time of
// day held; SetzeWert sets the full value.
// OnChange runs after every change of the date by the user, OnCloseUp whenever the drop-down
// calendar closes. Values set by the program run neither.
// The mouse wheel steps the date only while the picker has the focus, which the wheel does not
// give it; over a picker without the focus the wheel goes on to the parent, as over a label.
// The drop-down calendar is a window of its own that takes a while to build: it is built by
// KalenderEinrichten, at the latest when a mouse button or a key is pressed on the picker, before
// Qt opens it.
class TDatumsWahl : public QDateEdit {
    Q_OBJECT

public:
    explicit TDatumsWahl(double wert, const QLocale& locale, QWidget* parent = nullptr);

    double Wert() const { return m_wert; }
    void SetzeWert(double wert);
    void SetzeDatum(const QDate& tag);
    // Builds the drop-down calendar in the picker's locale, once.
    void KalenderEinrichten();

    std::function<void()> OnChange;
    std::function<void()> OnCloseUp;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void wheelEvent(QWheelEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void DatumGeaendert(const QDate& tag);
    void KalenderStillhalten(bool still);
    void Anzeigen();

    double m_wert;
    bool m_programmSetzt = false;
    QWidget* m_kalenderFenster = nullptr;
};
