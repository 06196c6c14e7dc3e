#pragma once

#include "Eingaben.h"
#include "Zeitraum.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The months of a year side by side: for every settled month (the kept ones and the current one)
// its period, days, total, presence days and daily rate, and for each person what he or she paid,
// the share and the shortfall.

// One person in one month.
struct TPersonImMonat {
    // The person was on the month's roster and included.
    bool Dabei = false;
    double Summe = 0;
    // The share and the shortfall, computed only where at least two people were included.
    std::optional<double> Sollte;
    std::optional<double> Fehlbetrag;
};

struct TMonatImJahr {
    TZeitraum Zeitraum;
    // "November 2026", "01.11.2026 bis 15.11.2026".
    QString Titel;
    quint16 Tage = 0;
    qint64 Anwesend = 0;
    double GesamtSumme = 0;
    double Tagessatz = 0;
    // Nobody was included, or nobody's amounts add up to anything: the month is shown as such,
    // not left out.
    bool NiemandDabei = false;
    bool KeineBetraege = false;
    // One entry per name of the overview (TJahresuebersicht::Namen), in that order.
    std::vector<TPersonImMonat> Personen;
};

struct TJahresuebersicht {
    int Jahr = 0;
    // Every name that stands on a roster of the year's months, sorted as a roster sorts.
    QStringList Namen;
    // The months whose period begins in the year, by their start.
    std::vector<TMonatImJahr> Monate;
};

// The overview of `jahr` from the months' inputs; a month belongs to the year its period begins
// in. Months of other years are left out.
TJahresuebersicht JahresuebersichtErstellen(int jahr, const std::vector<TEingabenStand>& monate,
                                            const QLocale& locale);

// The years in which the months begin, newest first, each once.
QList<int> JahreDerMonate(const std::vector<TEingabenStand>& monate);
