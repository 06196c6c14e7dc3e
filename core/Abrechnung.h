#pragma once

#include "Geldwechsel.h"
#include "Zeitraum.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <vector>

class TWGAusgaben;

// One row of the result table: an included person's sum, share and shortfall.
struct TErgebnisZeile {
    QString Name;
    double Summe = 0;
    double Sollte = 0;
    double Fehlbetrag = 0;
    // The days of the period on which the person was there: the period's days minus the absent
    // days, the factor of the share.
    qint64 Anwesend = 0;
};

// Everything one settlement computes, for the window to show.
struct TAbrechnungsErgebnis {
    quint16 TageImZeitraum = 0;
    // 64 bits: the sums of 32-bit absent days never wrap around.
    qint64 GesamtAnwesend = 0;
    qint64 GesamtFehltage = 0;
    double GesamtSumme = 0;
    double Tagessatz = 0;
    // One row per included record, in the household's order; empty without GenugLeute.
    std::vector<TErgebnisZeile> Zeilen;
    // At least two names are included.
    bool GenugLeute = false;
    // The proposal lines, or the one notice line without GenugLeute.
    QStringList Geldwechsel;
    // The payments of the proposal, one per line; none without GenugLeute.
    std::vector<TZahlung> Zahlungen;
};

inline const QString ZuWenigLeuteText = QStringLiteral(
    "Berechnung macht keinen Sinn, weil momentan weniger als zwei Leute in der Berechnung "
    "berücksichtigt werden.");

// The whole settlement, from scratch: the period's days, the presence days, the totals, the
// daily rate, every included person's share and shortfall, and the proposal of payments.
// Writes GesamtSumme, GesamtFehltage and Tagessatz into the household and Sollte, Fehlbetrag
// and Saldo into the records as the settlement defines them. A record is included when its
// Name stands in `dabei`, ignoring letter case.
TAbrechnungsErgebnis Abrechnen(TWGAusgaben& haushalt, const QStringList& dabei,
                               const TZeitraum& zeitraum, const QLocale& locale);
