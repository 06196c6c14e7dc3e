#include "Ueberweisungen.h"

#include "Bankverbindung.h"
#include "GiroCode.h"
#include "WGAusgaben.h"
#include "Zahlentext.h"

#include <QList>

#include <algorithm>

namespace {

// A payment that the proposal shows as 0,00 (a balance below half a cent) moves no money: its
// line stays in the proposal, but no slip asks anybody to transfer nothing. Judged by the line's
// own rounding, as the slip would show the amount.
bool ZeigtNull(double betrag)
{
    return VorschlagBetragText(betrag, QLocale::c()) == QLatin1String("0.00");
}

} // namespace

std::vector<TUeberweisung> UeberweisungenErstellen(const std::vector<TZahlung>& zahlungen,
                                                   const TWGAusgaben& haushalt,
                                                   const QString& zeitraumTitel,
                                                   const QLocale& locale)
{
    std::vector<TUeberweisung> ueberweisungen;
    ueberweisungen.reserve(zahlungen.size());
    for (const TZahlung& zahlung : zahlungen) {
        if (ZeigtNull(zahlung.Betrag))
            continue;
        TUeberweisung u;
        u.Zeile = GeldwechselZeile(zahlung.Schuldner, zahlung.Glaeubiger, zahlung.Betrag, locale);
        u.Betrag = VorschlagBetragText(zahlung.Betrag, locale);
        u.Verwendungszweck = zeitraumTitel + QStringLiteral(", ") + zahlung.Schuldner;
        const TMiBeWoAusgaben* empfaenger = haushalt.FindeName(zahlung.Glaeubiger);
        const TIbanPruefung iban = IbanPruefen(empfaenger ? empfaenger->IBAN : QString());
        if (iban.Gueltig()) {
            u.Kontoinhaber =
                empfaenger->Kontoinhaber.isEmpty() ? empfaenger->Name : empfaenger->Kontoinhaber;
            u.Iban = IbanInGruppen(iban.Iban);
            u.GiroCode =
                GiroCodeDaten(u.Kontoinhaber, iban.Iban, zahlung.Betrag, u.Verwendungszweck);
            // The slip shows the holder and the reference as the code gives them to the bank:
            // cut where they are too long for it.
            if (!u.GiroCode.isEmpty()) {
                const QList<QByteArray> zeilen = u.GiroCode.split('\n');
                u.Kontoinhaber = QString::fromUtf8(zeilen.value(5));
                u.Verwendungszweck = QString::fromUtf8(zeilen.value(10));
            }
        }
        ueberweisungen.push_back(std::move(u));
    }
    const bool bankDa = std::any_of(ueberweisungen.begin(), ueberweisungen.end(),
                                    [](const TUeberweisung& u) { return !u.Iban.isEmpty(); });
    if (!bankDa)
        ueberweisungen.clear();
    return ueberweisungen;
}
