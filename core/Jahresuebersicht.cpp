/*
 * Turns the inputs of single months into the overview of one year, and that overview into a table
 * of texts. JahresuebersichtErstellen picks the months of the year, gathers the names of their
 * rosters, computes each month against that one list and adds the results up; JahresTabelle only
 * formats them. Entry i of a month's Personen, of the year's and of a table row belongs to
 * Namen[i], so the list must be complete before the first month is computed. A month without
 * inputs takes the same path with its period and its reason.
 */
#include "Jahresuebersicht.h"

#include "Datum.h"
#include "NamenListe.h"
#include "Zahlentext.h"

#include <QHash>

#include <algorithm>

namespace {

// A period from 28.12.2026 to 03.01.2027 counts as 2026 as a whole.
int JahrDes(const TZeitraum& zeitraum)
{
    return TagVonWert(zeitraum.Von).year();
}

TMonatImJahr MonatRechnen(const TJahresMonat& quelle, const QStringList& namen,
                          const QLocale& locale)
{
    TMonatImJahr monat;
    monat.Zeitraum = quelle.Stand ? quelle.Stand->Zeitraum : quelle.Zeitraum;
    monat.Titel = ZeitraumWorte(monat.Zeitraum, locale);
    monat.Tage = TageImZeitraum(monat.Zeitraum);
    monat.Laufend = quelle.Laufend;
    monat.Personen.resize(static_cast<size_t>(namen.size()));
    // Without inputs the figures stay 0 and nobody is Dabei, so the month adds nothing but its
    // days to the year. Personen already has its full size, as the sums and the table go by index.
    if (!quelle.Stand) {
        monat.OhneZahlen = quelle.OhneZahlen;
        return monat;
    }

    // A TEingaben of its own does the computing, so the source stays as it is. It and the result e
    // must outlive the two hashes below, which point into them.
    TEingaben eingaben(locale);
    eingaben.StandSetzen(*quelle.Stand);
    const TAbrechnungsErgebnis e = eingaben.Abrechnen();
    monat.Tage = e.TageImZeitraum;
    monat.Anwesend = e.GesamtAnwesend;
    monat.GesamtSumme = e.GesamtSumme;
    monat.Tagessatz = e.Tagessatz;
    monat.DabeiAnzahl = eingaben.DabeiAnzahl();
    monat.NiemandDabei = monat.DabeiAnzahl == 0;

    // A name may be spelt in other letter case in another month: it is the same person, as the
    // roster takes it.
    QHash<QString, const TErgebnisZeile*> zeilen;
    for (const TErgebnisZeile& zeile : e.Zeilen)
        zeilen.insert(zeile.Name.toCaseFolded(), &zeile);
    QHash<QString, const TMiBeWoAusgaben*> personen;
    for (int i = 0; i < eingaben.PersonenAusgaben().Count(); ++i) {
        const TMiBeWoAusgaben* person = eingaben.PersonenAusgaben().Items(i);
        personen.insert(person->Name.toCaseFolded(), person);
    }
    // Tests each person's sum, not the total: 5 and -5 cancel out but still count as amounts.
    bool betraege = false;
    for (qsizetype i = 0; i < namen.size(); ++i) {
        const QString schluessel = namen[i].toCaseFolded();
        const TMiBeWoAusgaben* person = personen.value(schluessel);
        if (!person || !person->Dabei)
            continue;
        TPersonImMonat& werte = monat.Personen[static_cast<size_t>(i)];
        werte.Dabei = true;
        werte.Summe = person->Summe;
        betraege = betraege || person->Summe != 0;
        // Without a result line the share and the shortfall stay empty, which the table shows as
        // blank cells, not as 0.
        if (const TErgebnisZeile* zeile = zeilen.value(schluessel)) {
            werte.Sollte = zeile->Sollte;
            werte.Fehlbetrag = zeile->Fehlbetrag;
        }
    }
    monat.KeineBetraege = !betraege;
    return monat;
}

// The sum stays empty until a first value arrives: empty, 30, empty, 20 gives 50, while nothing
// but empty values gives empty.
void Hinzuzaehlen(std::optional<double>& summe, const std::optional<double>& wert)
{
    if (wert)
        summe = summe.value_or(0) + *wert;
}

// `namen` must be the length the months were computed with, as the entries are added up by index.
// The rate comes from the sums, not from the months' rates: 300 over 30 days and 100 over 50 give
// 400 / 80 = 5, not the mean of 10 and 2.
TJahresSumme Zusammenzaehlen(const std::vector<TMonatImJahr>& monate, qsizetype namen)
{
    TJahresSumme summe;
    summe.Personen.resize(static_cast<size_t>(namen));
    for (const TMonatImJahr& monat : monate) {
        summe.Tage += monat.Tage;
        summe.Anwesend += monat.Anwesend;
        summe.GesamtSumme += monat.GesamtSumme;
        for (size_t i = 0; i < monat.Personen.size(); ++i) {
            const TPersonImMonat& person = monat.Personen[i];
            TPersonImMonat& jahr = summe.Personen[i];
            if (!person.Dabei)
                continue;
            jahr.Dabei = true;
            jahr.Summe += person.Summe;
            // A month without shares still adds to Summe, so over the year Fehlbetrag need not
            // equal Summe minus Sollte.
            Hinzuzaehlen(jahr.Sollte, person.Sollte);
            Hinzuzaehlen(jahr.Fehlbetrag, person.Fehlbetrag);
        }
    }
    // As a month's rate: none without presence days.
    if (summe.Anwesend != 0)
        summe.Tagessatz = summe.GesamtSumme / static_cast<double>(summe.Anwesend);
    return summe;
}

QString Hinweis(const TMonatImJahr& monat)
{
    QStringList hinweise;
    if (monat.Laufend)
        hinweise.append(LaufendText);
    // Only the first reason that holds is named. The order matters: where nobody is included
    // KeineBetraege is set as well, and would say less.
    if (!monat.OhneZahlen.isEmpty())
        hinweise.append(monat.OhneZahlen);
    else if (monat.NiemandDabei)
        hinweise.append(NiemandDabeiText);
    else if (monat.KeineBetraege)
        hinweise.append(KeineBetraegeText);
    if (monat.OhneZahlen.isEmpty() && monat.DabeiAnzahl == 1)
        hinweise.append(EinePersonText);
    return hinweise.join(QStringLiteral("; "));
}

// Gives three cells in every case, so that the row keeps in step with PersonenSpalten.
QStringList PersonenZellen(const TPersonImMonat& person, const QLocale& locale)
{
    if (!person.Dabei)
        return {NichtDabeiText, QString(), QString()};
    const auto betrag = [&](const std::optional<double>& wert) {
        return wert ? BetragText(*wert, locale) : QString();
    };
    return {BetragText(person.Summe, locale), betrag(person.Sollte), betrag(person.Fehlbetrag)};
}

} // namespace

std::vector<TJahresMonat> MitLaufendemMonat(std::vector<TJahresMonat> abgelegt,
                                            const TEingabenStand& laufend, const QLocale& locale)
{
    // The kept file holds the dates without their times of day, and the people as the load
    // gives them: the same month has the same name and the same people.
    const QString name = AbrechnungsName(laufend.Zeitraum, locale);
    // A kept month without inputs never matches, so the current one is then added beside it.
    const bool abgelegtWieLaufend =
        std::any_of(abgelegt.begin(), abgelegt.end(), [&](const TJahresMonat& monat) {
            return monat.Stand && AbrechnungsName(monat.Stand->Zeitraum, locale) == name &&
                   monat.Stand->Personen == laufend.Personen;
        });
    // The place at the end does not matter for the overview, which sorts by start.
    if (!abgelegtWieLaufend)
        abgelegt.push_back({laufend.Zeitraum, laufend, QString(), true});
    return abgelegt;
}

TJahresuebersicht JahresuebersichtErstellen(int jahr, const std::vector<TJahresMonat>& monate,
                                            const QLocale& locale)
{
    TJahresuebersicht uebersicht;
    uebersicht.Jahr = jahr;
    // Points into `monate`, which must not change while these pointers are in use.
    std::vector<const TJahresMonat*> imJahr;
    TNamenListe namen(locale);
    for (const TJahresMonat& monat : monate) {
        const TZeitraum& zeitraum = monat.Stand ? monat.Stand->Zeitraum : monat.Zeitraum;
        if (JahrDes(zeitraum) != jahr)
            continue;
        imJahr.push_back(&monat);
        if (!monat.Stand)
            continue;
        for (const TPersonDaten& person : monat.Stand->Personen) {
            // Hinzufuegen throws on a name already there, hence the search first. The spelling met
            // first, in the order of `monate`, is the one shown: "Anna" stays when "anna" follows.
            if (namen.Suchen(person.Name) < 0)
                namen.Hinzufuegen(person.Name);
        }
    }
    // Without the time of day, months starting on the same day compare equal, and the stable sort
    // leaves them in the order given.
    const auto von = [](const TJahresMonat* monat) {
        return TagesTeil(monat->Stand ? monat->Stand->Zeitraum.Von : monat->Zeitraum.Von);
    };
    std::stable_sort(imJahr.begin(), imJahr.end(),
                     [&](const auto* a, const auto* b) { return von(a) < von(b); });
    uebersicht.Namen = namen.Namen();
    for (const TJahresMonat* monat : imJahr)
        uebersicht.Monate.push_back(MonatRechnen(*monat, uebersicht.Namen, locale));
    uebersicht.Zusammen = Zusammenzaehlen(uebersicht.Monate, uebersicht.Namen.size());
    return uebersicht;
}

TJahresuebersicht JahresuebersichtErstellen(int jahr, const std::vector<TEingabenStand>& monate,
                                            const QLocale& locale)
{
    std::vector<TJahresMonat> quellen;
    quellen.reserve(monate.size());
    for (const TEingabenStand& stand : monate)
        quellen.push_back({stand.Zeitraum, stand, QString(), false});
    return JahresuebersichtErstellen(jahr, quellen, locale);
}

QList<int> JahreDerMonate(const std::vector<TJahresMonat>& monate)
{
    QList<int> jahre;
    for (const TJahresMonat& monat : monate) {
        const int jahr = JahrDes(monat.Stand ? monat.Stand->Zeitraum : monat.Zeitraum);
        if (!jahre.contains(jahr))
            jahre.append(jahr);
    }
    std::sort(jahre.begin(), jahre.end(), std::greater<>());
    return jahre;
}

QList<int> JahreDerMonate(const std::vector<TEingabenStand>& monate)
{
    std::vector<TJahresMonat> quellen;
    quellen.reserve(monate.size());
    // Only the period is needed for the year, so the inputs are not copied.
    for (const TEingabenStand& stand : monate)
        quellen.push_back({stand.Zeitraum, std::nullopt, QString(), false});
    return JahreDerMonate(quellen);
}

QList<TJahresZeile> JahresTabelle(const TJahresuebersicht& uebersicht, const QLocale& locale)
{
    QList<TJahresZeile> tabelle;
    for (const TMonatImJahr& monat : uebersicht.Monate) {
        TJahresZeile zeile;
        // Cells without figures are left blank, as 0,00 would read like a result; the days are
        // known all the same.
        const bool zahlen = monat.OhneZahlen.isEmpty();
        const auto wenn = [&](const QString& text) { return zahlen ? text : QString(); };
        zeile.Monat = {monat.Titel,
                       GanzzahlText(monat.Tage),
                       wenn(BetragText(monat.GesamtSumme, locale)),
                       wenn(GanzzahlText(monat.Anwesend)),
                       wenn(BetragText(monat.Tagessatz, locale)),
                       Hinweis(monat)};
        for (const TPersonImMonat& person : monat.Personen) {
            zeile.Personen.append(zahlen ? PersonenZellen(person, locale)
                                         : QStringList{QString(), QString(), QString()});
        }
        tabelle.append(zeile);
    }
    // The year's row is there even when no month is.
    const TJahresSumme& jahr = uebersicht.Zusammen;
    TJahresZeile zusammen;
    zusammen.Monat = {ZusammenText,
                      GanzzahlText(jahr.Tage),
                      BetragText(jahr.GesamtSumme, locale),
                      GanzzahlText(jahr.Anwesend),
                      BetragText(jahr.Tagessatz, locale),
                      QString()};
    for (const TPersonImMonat& person : jahr.Personen)
        zusammen.Personen.append(PersonenZellen(person, locale));
    tabelle.append(zusammen);
    return tabelle;
}
