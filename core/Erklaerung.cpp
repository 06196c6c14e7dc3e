/*
 * Puts a finished settlement into German sentences whose arithmetic can be repeated from the
 * printed numbers. Where the rounding matters, it therefore compares the shown texts, or reads
 * them back into numbers, instead of using the exact values. AbrechnungErklaeren leads: it fixes
 * one precision of the daily rate for all people, forms their lines with it, and then adds the
 * rate, the totals, the procedure and the cent differences. The functions keep no state and only
 * read the result.
 */
#include "Erklaerung.h"

#include "Zahlenlesen.h"
#include "Zahlentext.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

// The value a shown amount text stands for: what a reader of the table or the proposal sees.
double GezeigterWert(const QString& text, const QLocale& locale)
{
    // A text that does not read counts as 0.
    return static_cast<double>(BetragLesen(text, locale).value_or(0));
}

// The daily rate with `stellen` decimals, without grouping, with the locale's separator.
QString SatzText(double tagessatz, int stellen, const QLocale& locale)
{
    QLocale ohneGruppen = locale;
    // Set on a copy, so the caller's locale keeps its own number options.
    ohneGruppen.setNumberOptions(QLocale::OmitGroupSeparator);
    return ohneGruppen.toString(tagessatz, 'f', stellen);
}

} // namespace

// Tries 2 to 9 decimals and takes the first that fits all people. For a rate of 2,476190… and 30
// days the share shows 74,29: 2,48 gives 74,40 and 2,476 gives 74,28, but 2,4762 gives 74,286,
// shown as 74,29, so the rate reads 2,4762.
QString ErklaerterTagessatz(const TAbrechnungsErgebnis& ergebnis, const QLocale& locale)
{
    constexpr int Hoechstens = 10;
    for (int stellen = 2; stellen < Hoechstens; ++stellen) {
        const QString text = SatzText(ergebnis.Tagessatz, stellen, locale);
        const double gerundet = GezeigterWert(text, locale);
        const auto stimmt = [&](const TErgebnisZeile& zeile) {
            // Compares the texts rather than the numbers, since a difference that rounding hides
            // does not matter to the reader.
            return BetragText(static_cast<double>(zeile.Anwesend) * gerundet, locale) ==
                   BetragText(zeile.Sollte, locale);
        };
        if (std::all_of(ergebnis.Zeilen.begin(), ergebnis.Zeilen.end(), stimmt))
            return text;
    }
    // Ten decimals are the last resort and are not checked against the shares.
    return SatzText(ergebnis.Tagessatz, Hoechstens, locale);
}

QString PersonErklaeren(const TErgebnisZeile& zeile, const QString& tagessatz,
                        const QLocale& locale)
{
    // One call of arg with all the texts fills the places in a single pass, so a name that
    // contains something like %2 stays as it is.
    return QStringLiteral("%1: %2 Anwesenheitstage × %3 = %4; ausgegeben %5; Fehlbetrag %6")
        .arg(zeile.Name, GanzzahlText(zeile.Anwesend), tagessatz, BetragText(zeile.Sollte, locale),
             BetragText(zeile.Summe, locale), BetragText(zeile.Fehlbetrag, locale));
}

namespace {

QString TagessatzErklaeren(const TAbrechnungsErgebnis& e, const QLocale& locale)
{
    // Without presence days there is no quotient to show, so a sentence stands in for the
    // division.
    if (e.GesamtAnwesend == 0) {
        return QStringLiteral("Tagessatz: Zusammen gibt es keinen Anwesenheitstag, also keinen "
                              "Tagessatz (0,00); jeder Fehlbetrag ist so groß wie die eigenen "
                              "Ausgaben.");
    }
    return QStringLiteral("Tagessatz: %1 Gesamtsumme / %2 Anwesenheitstage = %3 pro Tag und Kopf")
        .arg(BetragText(e.GesamtSumme, locale), GanzzahlText(e.GesamtAnwesend),
             SatzText(e.Tagessatz, 6, locale));
}

// Adds the exact values and rounds only the totals. Three shares of 3,333… show as 3,33 each,
// which would add up to 9,99, while the total here shows 10,00.
QString SummenErklaeren(const TAbrechnungsErgebnis& e, const QLocale& locale)
{
    double anteile = 0;
    double fehlbetraege = 0;
    for (const TErgebnisZeile& zeile : e.Zeilen) {
        anteile += zeile.Sollte;
        fehlbetraege += zeile.Fehlbetrag;
    }
    return QStringLiteral("Summe der Ausgaben %1 = Summe der Anteile %2; die Fehlbeträge "
                          "zusammen: %3")
        .arg(BetragText(e.GesamtSumme, locale), BetragText(anteile, locale),
             BetragText(fehlbetraege, locale));
}

// What the rounded payments of the proposal settle for each person, against the shortfall as the
// table shows it: each payment is rounded to the cent on its own, each shortfall too.
QStringList CentErklaeren(const TAbrechnungsErgebnis& e, const QLocale& locale)
{
    // What each person receives, less what the person pays. The sign is that of the shortfall:
    // positive for someone who gets money back, negative for someone who owes.
    QHash<QString, double> ausgleich;
    for (const TZahlung& zahlung : e.Zahlungen) {
        const double betrag = GezeigterWert(VorschlagBetragText(zahlung.Betrag, locale), locale);
        ausgleich[zahlung.Glaeubiger] += betrag;
        ausgleich[zahlung.Schuldner] -= betrag;
    }
    QStringList zeilen;
    for (const TErgebnisZeile& zeile : e.Zeilen) {
        const QString gezeigt = BetragText(zeile.Fehlbetrag, locale);
        // A person without a payment has no entry and gets 0.
        const double vorschlag = ausgleich.value(zeile.Name);
        // If one of three people spent 10,00, the shortfall of 6,666… shows as 6,67, but the two
        // payments of 3,33 bring 6,66, so the line names a difference of 0,01.
        const double unterschied = std::fabs(vorschlag - GezeigterWert(gezeigt, locale));
        // Amounts in whole cents differ by at least 0,01 or not at all; half a cent as the limit
        // keeps tiny errors of the floating-point sums out.
        if (unterschied < 0.005)
            continue;
        // Stays for a balance of 0, as when a shortfall shows a cent but no payment settles it.
        QString wie = QStringLiteral("ist laut Vorschlag ausgeglichen");
        if (vorschlag > 0) {
            wie = QStringLiteral("bekommt laut Vorschlag %1")
                      .arg(VorschlagBetragText(vorschlag, locale));
        } else if (vorschlag < 0) {
            wie = QStringLiteral("zahlt laut Vorschlag %1")
                      .arg(VorschlagBetragText(-vorschlag, locale));
        }
        zeilen.append(QStringLiteral("%1 %2, der Fehlbetrag zeigt %3 (%4 Unterschied durch "
                                     "Rundung).")
                          .arg(zeile.Name, wie, gezeigt, VorschlagBetragText(unterschied, locale)));
    }
    return zeilen;
}

} // namespace

TErklaerung AbrechnungErklaeren(const TAbrechnungsErgebnis& ergebnis, const QLocale& locale)
{
    TErklaerung erklaerung;
    // With too few people there is no proposal to explain: only the rate and the notice in place
    // of the procedure are filled, and the other fields stay empty.
    if (!ergebnis.GenugLeute) {
        erklaerung.Tagessatz = TagessatzErklaeren(ergebnis, locale);
        erklaerung.Verfahren = ZuWenigLeuteText;
        return erklaerung;
    }
    const QString tagessatz = ErklaerterTagessatz(ergebnis, locale);
    for (const TErgebnisZeile& zeile : ergebnis.Zeilen)
        erklaerung.Personen.append(PersonErklaeren(zeile, tagessatz, locale));
    erklaerung.Tagessatz = TagessatzErklaeren(ergebnis, locale);
    erklaerung.Summen = SummenErklaeren(ergebnis, locale);
    erklaerung.Verfahren = VerfahrenText;
    erklaerung.Cent = CentErklaeren(ergebnis, locale);
    return erklaerung;
}
