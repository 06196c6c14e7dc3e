#pragma once

#include "Bericht.h"
#include "Fehler.h"

// The results of November 2025 with Anna, who paid 120,00, and Bert, who paid 30,00, both never
// absent, as the results page shows them.
inline TBericht BeispielBericht()
{
    TBericht bericht;
    bericht.Titel = QStringLiteral("Abrechnung für November 2025");
    bericht.Tabelle = {
        {QStringLiteral("Name"), QStringLiteral("Ausgaben"), QStringLiteral("Sollte"),
         QStringLiteral("Fehlbetrag")},
        {QStringLiteral("Anna"), QStringLiteral("120,00"), QStringLiteral("75,00"),
         QStringLiteral("45,00")},
        {QStringLiteral("Bert"), QStringLiteral("30,00"), QStringLiteral("75,00"),
         QStringLiteral("-45,00")},
    };
    bericht.Tagessatz = QStringLiteral("2,50");
    bericht.GesamtSumme = QStringLiteral("150,00");
    bericht.TageImZeitraum = QStringLiteral("30");
    bericht.GesamtFehltage = QStringLiteral("0");
    bericht.Geldwechsel = {QStringLiteral("Bert -> Anna: 45,00")};
    return bericht;
}

// The German message of the error the call raises; a null text when it raises none.
template <class F> QString Fehlermeldung(F&& aufruf)
{
    try {
        aufruf();
    } catch (const TFehler& fehler) {
        return fehler.Meldung();
    }
    return {};
}
