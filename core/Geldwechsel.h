#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class TWGAusgaben;

// The proposal of payments that evens the shortfalls out: Saldo := Fehlbetrag for every
// record, then, pass by pass, the greatest creditor (TWGAusgaben::GroessterGlaeubiger) and
// the smallest debtor (TWGAusgaben::KleinsterSchuldner) settle as much as closes one of the two
// balances, until no creditor or no debtor is left. One line per payment, "B -> A: 49,52".
QStringList GeldwechselVorschlagen(TWGAusgaben& haushalt, const QLocale& locale);

// One proposal line: debtor " -> " creditor ": " amount.
QString GeldwechselZeile(const QString& schuldner, const QString& glaeubiger, double betrag,
                         const QLocale& locale);
