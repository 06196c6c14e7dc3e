#include "Geldwechsel.h"

#include "WGAusgaben.h"
#include "Zahlentext.h"

#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace {

// Balances ordered by (Saldo, index): the last element is the record with the largest Saldo,
// and among equal balances the last in creation order. That is exactly whom the linear
// selections of TWGAusgaben pick, for creditors (largest positive) as for debtors (negative
// and closest to zero), but a pass costs log n instead of n.
using TSalden = std::set<std::pair<double, int>>;

void Einordnen(TSalden& glaeubiger, TSalden& schuldner, double saldo, int index)
{
    if (saldo > 0)
        glaeubiger.emplace(saldo, index);
    else if (saldo < 0)
        schuldner.emplace(saldo, index);
}

} // namespace

QString GeldwechselZeile(const QString& schuldner, const QString& glaeubiger, double betrag,
                         const QLocale& locale)
{
    return schuldner + QStringLiteral(" -> ") + glaeubiger + QStringLiteral(": ") +
           VorschlagBetragText(betrag, locale);
}

QStringList GeldwechselZeilen(const std::vector<TZahlung>& zahlungen, const QLocale& locale)
{
    QStringList zeilen;
    zeilen.reserve(static_cast<qsizetype>(zahlungen.size()));
    for (const TZahlung& zahlung : zahlungen)
        zeilen.append(
            GeldwechselZeile(zahlung.Schuldner, zahlung.Glaeubiger, zahlung.Betrag, locale));
    return zeilen;
}

QStringList GeldwechselVorschlagen(TWGAusgaben& haushalt, const QLocale& locale)
{
    return GeldwechselZeilen(GeldwechselZahlungen(haushalt), locale);
}

std::vector<TZahlung> GeldwechselZahlungen(TWGAusgaben& haushalt)
{
    haushalt.SaldoVorbereiten();
    std::vector<TZahlung> zahlungen;
    if (haushalt.Count() < 2)
        return zahlungen;

    std::vector<TMiBeWoAusgaben*> personen;
    personen.reserve(static_cast<size_t>(haushalt.Count()));
    TSalden glaeubiger;
    TSalden schuldner;
    for (int i = 0; i < haushalt.Count(); ++i) {
        personen.push_back(haushalt.Items(i));
        Einordnen(glaeubiger, schuldner, personen.back()->Saldo, i);
    }

    while (!glaeubiger.empty() && !schuldner.empty()) {
        const auto [gIndex, sIndex] =
            std::pair(glaeubiger.rbegin()->second, schuldner.rbegin()->second);
        glaeubiger.erase(std::prev(glaeubiger.end()));
        schuldner.erase(std::prev(schuldner.end()));
        TMiBeWoAusgaben* g = personen[static_cast<size_t>(gIndex)];
        TMiBeWoAusgaben* s = personen[static_cast<size_t>(sIndex)];

        double betrag = 0;
        if (std::fabs(s->Saldo) > g->Saldo) {
            betrag = g->Saldo;
            s->Saldo = s->Saldo + g->Saldo;
            g->Saldo = 0;
        } else {
            betrag = std::fabs(s->Saldo);
            g->Saldo = g->Saldo - betrag;
            s->Saldo = 0;
        }
        zahlungen.push_back({s->Name, g->Name, betrag});

        Einordnen(glaeubiger, schuldner, g->Saldo, gIndex);
        Einordnen(glaeubiger, schuldner, s->Saldo, sIndex);
    }
    return zahlungen;
}
