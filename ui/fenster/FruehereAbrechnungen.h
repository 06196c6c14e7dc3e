#pragma once

#include "Monatsablage.h"

#include <QDialog>
#include <QLocale>
#include <QString>

#include <vector>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// The row of a kept month as the list shows it and a screen reader says it: one sentence with the
// period, the total, the daily rate and the people included; for a report alone what its name
// tells; for a data file that does not read its file name and that it does not (the details say
// why).
QString MonatsZeile(const TAbgelegterMonat& monat, const QLocale& locale);
// The chosen month in full: the period and its days, the total, the daily rate, who was included
// and who not, each included person's figures as the results page shows them, the proposed
// payments, and the files it is kept in.
QString MonatsEinzelheiten(const TAbgelegterMonat& monat, const QLocale& locale);

// The dialog "Frühere Abrechnungen": every month kept in the reports' folder, newest first, one
// row each, and the chosen one's details in a read-only text below. Enter (or a double-click) on
// a row and the button "Bericht öffnen" ask for its report (BerichtOeffnen), the button
// "Zurückholen" for the month taken back into the window (Zurueckholen); Escape closes. It only
// reads the folder: the window does what the user asks for.
class TFruehereAbrechnungen : public QDialog {
    Q_OBJECT

public:
    TFruehereAbrechnungen(std::vector<TAbgelegterMonat> monate, const QString& ordner,
                          const QLocale& locale, QWidget* eltern = nullptr);

    // The month of the row chosen; none in an empty folder.
    const TAbgelegterMonat* Gewaehlt() const;

Q_SIGNALS:
    void BerichtOeffnen();
    void Zurueckholen();

private:
    void WahlZeigen();

    std::vector<TAbgelegterMonat> m_monate;
    QLocale m_locale;
    QListWidget* m_liste = nullptr;
    QPlainTextEdit* m_einzelheiten = nullptr;
    QPushButton* m_oeffnen = nullptr;
    QPushButton* m_zurueckholen = nullptr;
};
