#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <vector>

class TWGAusgaben;

// One payment of the proposal: the debtor pays the creditor the amount.
struct TZahlung {
    QString Schuldner;
    QString Glaeubiger;
    double Betrag = 0;
};

// The proposal of payments that evens the shortfalls out: Saldo := Fehlbetrag for every
// record, then, pass by pass, the greatest creditor (TWGAusgaben::GroessterGlaeubiger) and
// the smallest debtor (TWGAusgaben::KleinsterSchuldner) settle as much as closes one of the two
// balances, until no creditor or no debtor is left. The payments in the order of the passes.
std::vector<TZahlung> GeldwechselZahlungen(TWGAusgaben& haushalt);

// The proposal as its lines, one per payment, "B -> A: 49,52".
QStringList GeldwechselVorschlagen(TWGAusgaben& haushalt, const QLocale& locale);
QStringList GeldwechselZeilen(const std::vector<TZahlung>& zahlungen, const QLocale& locale);

// One proposal line: debtor " -> " creditor ": " amount.
QString GeldwechselZeile(const QString& schuldner, const QString& glaeubiger, double betrag,
                         const QLocale& locale);
