#pragma once

// The random driver's own judgement of bank input, and random IBANs to feed it: written apart
// from the program's checks, so that comparing the two finds a wrong check on either side.

#include <QString>

#include <optional>

class TZufall;

// The IBAN in the text as banks write it (no blanks, capital letters), or nothing when a bank
// would refuse it. Blanks (the space separators of Unicode, the non-breaking ones among them)
// are ignored and the letters a to z taken as capitals; what remains are letters A to Z and
// digits, starting with a country code of the IBAN registry and as long as that country's
// IBANs; the check digits are 02 to 98, as the computation gives them, and the whole passes
// ISO 7064 mod 97-10. A tab or a line break is no blank here but a character an IBAN cannot
// hold.
std::optional<QString> GueltigeIban(const QString& text);

// Whether the text holds no IBAN at all: nothing, or blanks alone (the blanks GueltigeIban
// ignores). Such an input takes the account away.
bool IbanLeer(const QString& text);

// Whether a transfer and the data file take the text as an account holder's name: 1 to 70
// characters once the blanks at either end are gone, every one printable and held by
// Windows-1252.
bool KontoinhaberGueltig(const QString& text);

// An IBAN as a user enters it, with what the generator made of it.
struct TIbanEingabe {
    QString Text;
    // "gültig", or how it was spoilt: "Ziffer geändert", "falsche Länge", "Länge eines anderen
    // Landes", "unbekanntes Land", "falsches Zeichen", "Doppelgänger" (a letter or digit in a
    // form from outside A to Z and 0 to 9), "Buchstaben als Prüfziffern", "nie vergebene
    // Prüfziffern", "leer".
    QString Art;
    bool Gueltig = false;
};

// A random IBAN of one of a few countries, from random account numbers with the right check
// digits, written with random blanks and case; three in five of them spoilt in one way, each of
// the spoilt kinds wrong in that way alone (a wrong length, an unknown country or letters as
// check digits still add up to a remainder of 1).
TIbanEingabe ZufallsIban(TZufall& zufall);
