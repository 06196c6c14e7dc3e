#pragma once

#include <QByteArray>
#include <QString>

// The contents of a GiroCode: the EPC QR code (EPC069-12, version 002) that banking apps scan to
// fill in a SEPA credit transfer. Twelve lines at most, separated by LF, in UTF-8:
//   BCD, 002, 1 (UTF-8), SCT, the BIC (empty: the IBAN names the bank), the account holder (at
//   most 70 characters), the IBAN, the amount ("EUR49.52"), the purpose code (empty), the
//   structured reference (empty), the reference text (at most 140 characters).
// The optional twelfth line (a note to the payer) is left out, and nothing follows the reference
// text: the standard allows no separator after the last line that is there.

// The most bytes a GiroCode may hold.
inline constexpr qsizetype GiroCodeHoechstBytes = 331;

// The amount as the code gives it: "EUR" and the amount with a point and two decimals, rounded
// exactly as the proposal line rounds it ("EUR49.52"). Empty for an amount a transfer by
// GiroCode cannot have: 0,00 (after rounding) or more than 999 999 999,99, or none at all.
QString GiroCodeBetrag(double betrag);

// The contents of the code for a transfer of `betrag` to the account `iban` of `inhaber`, with
// `verwendungszweck` as the reference text. The IBAN is expected as IbanPruefen gives it. Texts
// longer than their line allows are cut at a character (the holder at 70, the reference at 140
// characters, and the reference further where the code would exceed 331 bytes); a line break in
// a text becomes a blank, so that it cannot end its line early. Empty when GiroCodeBetrag is.
QByteArray GiroCodeDaten(const QString& inhaber, const QString& iban, double betrag,
                         const QString& verwendungszweck);
