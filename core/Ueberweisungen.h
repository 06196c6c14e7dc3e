#pragma once

#include "Geldwechsel.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <vector>

class TWGAusgaben;

// What the transfer slip of one proposed payment says.
struct TUeberweisung {
    // Who pays whom how much: the proposal's own line ("Bert -> Anna: 45,00").
    QString Zeile;
    // The amount as the line shows it ("45,00").
    QString Betrag;
    // The receiver's account holder (his or her name when no other is given) and IBAN in groups
    // of four; both empty when the receiver has no valid IBAN.
    QString Kontoinhaber;
    QString Iban;
    // "<period title>, <payer's name>". Holder and reference as the code gives them to the bank,
    // where there is a code: cut where they are longer than it allows.
    QString Verwendungszweck;
    // The GiroCode's contents; empty without an IBAN and for an amount the code cannot carry.
    QByteArray GiroCode;
};

// The slips of the proposed payments, in the proposal's order, with the bank accounts the
// household's records hold for the receivers; none for a payment the proposal shows as 0,00.
// None at all when not one receiver of a slip has a valid IBAN: the report then has no page of
// slips.
std::vector<TUeberweisung> UeberweisungenErstellen(const std::vector<TZahlung>& zahlungen,
                                                   const TWGAusgaben& haushalt,
                                                   const QString& zeitraumTitel,
                                                   const QLocale& locale);
