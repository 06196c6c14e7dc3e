#pragma once

#include <QString>

// A flatmate's bank account: the IBAN and the account holder's name, as a transfer needs them.

// The outcome of checking an IBAN: the IBAN as banks write it (no blanks, capital letters), or
// the German message that says what is wrong with the input.
struct TIbanPruefung {
    QString Iban;
    QString Fehler;
    bool Gueltig() const { return Fehler.isEmpty(); }
};

// Checks an IBAN as a bank does before it takes a transfer. Blanks are ignored (also the
// non-breaking ones a text copied from a web page or a PDF brings along) and small letters are
// taken as capitals; what remains must be letters A to Z and digits only, begin with the code of
// a country that has IBANs, have that country's length (both from the IBAN registry, ISO 13616)
// and pass the check of its two check digits (ISO 7064, mod 97). Check digits 00, 01 and 99 are
// never issued and fail the check too.
TIbanPruefung IbanPruefen(const QString& eingabe);

// The IBAN in groups of four characters, as it is printed: "DE89 3704 0044 0532 0130 00".
QString IbanInGruppen(const QString& iban);

// The most characters an account holder's name may have in a transfer.
inline constexpr qsizetype KontoinhaberHoechstLaenge = 70;
