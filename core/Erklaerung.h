#pragma once

#include "Abrechnung.h"

#include <QLocale>
#include <QString>
#include <QStringList>

// The settlement in words, for a flatmate who wants to check it with a pencil: how each share
// comes about, that the shares add up to the amounts, how the proposal is made, and where its
// rounded payments differ from a shortfall as the table shows it.

// One included person: "Anna: 25 Anwesenheitstage × 0,83 = 20,75; ausgegeben 15,50;
// Fehlbetrag -5,25", with the daily rate as `tagessatz` gives it (ErklaerterTagessatz); the other
// numbers as the table shows them.
QString PersonErklaeren(const TErgebnisZeile& zeile, const QString& tagessatz,
                        const QLocale& locale);

// The daily rate for those lines: with two decimals, or with as many more as it takes for every
// person's presence days times the rate to give the share shown (a rate of 2,476190… times 30
// days is 74,29, which 30 × 2,48 would not give). One precision for all people, so that the
// lines read alike.
QString ErklaerterTagessatz(const TAbrechnungsErgebnis& ergebnis, const QLocale& locale);

struct TErklaerung {
    // One line per included person, in the table's order; none with fewer than two people.
    QStringList Personen;
    // How the daily rate comes about.
    QString Tagessatz;
    // The amounts add up to the shares, and the shortfalls to zero.
    QString Summen;
    // How the proposal pairs creditors and debtors.
    QString Verfahren;
    // One line per person whose rounded payments differ from the shortfall the table shows.
    QStringList Cent;
};

TErklaerung AbrechnungErklaeren(const TAbrechnungsErgebnis& ergebnis, const QLocale& locale);

// The heading of the explanation where it stands on a page of its own.
inline const QString ErklaerungTitel = QStringLiteral("So kommt die Abrechnung zustande");

// What stands in place of the cent lines when there are none.
inline const QString CentStimmenText =
    QStringLiteral("Alle Zahlungen stimmen auf den Cent mit den gezeigten Fehlbeträgen überein.");

// The sentence that says how the proposal is made.
inline const QString VerfahrenText = QStringLiteral(
    "So entsteht der Vorschlag: Wer am meisten zurückbekommt, wird zuerst bezahlt, und zwar von "
    "dem, der am wenigsten schuldet; jede Zahlung gleicht einen der beiden ganz aus, bis keiner "
    "mehr etwas schuldet oder zurückbekommt.");
