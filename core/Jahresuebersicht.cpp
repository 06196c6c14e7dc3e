#include "Jahresuebersicht.h"

#include "Datum.h"
#include "NamenListe.h"

#include <QHash>

#include <algorithm>

namespace {

int JahrDes(const TEingabenStand& monat)
{
    return TagVonWert(monat.Zeitraum.Von).year();
}

TMonatImJahr MonatRechnen(const TEingabenStand& stand, const QStringList& namen,
                          const QLocale& locale)
{
    TEingaben eingaben(locale);
    eingaben.StandSetzen(stand);
    const TAbrechnungsErgebnis e = eingaben.Abrechnen();

    TMonatImJahr monat;
    monat.Zeitraum = stand.Zeitraum;
    monat.Titel = ZeitraumWorte(stand.Zeitraum, locale);
    monat.Tage = e.TageImZeitraum;
    monat.Anwesend = e.GesamtAnwesend;
    monat.GesamtSumme = e.GesamtSumme;
    monat.Tagessatz = e.Tagessatz;
    monat.NiemandDabei = eingaben.Dabei().isEmpty();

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
    bool betraege = false;
    monat.Personen.resize(static_cast<size_t>(namen.size()));
    for (qsizetype i = 0; i < namen.size(); ++i) {
        const QString schluessel = namen[i].toCaseFolded();
        const TMiBeWoAusgaben* person = personen.value(schluessel);
        if (!person || !person->Dabei)
            continue;
        TPersonImMonat& werte = monat.Personen[static_cast<size_t>(i)];
        werte.Dabei = true;
        werte.Summe = person->Summe;
        betraege = betraege || person->Summe != 0;
        if (const TErgebnisZeile* zeile = zeilen.value(schluessel)) {
            werte.Sollte = zeile->Sollte;
            werte.Fehlbetrag = zeile->Fehlbetrag;
        }
    }
    monat.KeineBetraege = !betraege;
    return monat;
}

} // namespace

TJahresuebersicht JahresuebersichtErstellen(int jahr, const std::vector<TEingabenStand>& monate,
                                            const QLocale& locale)
{
    TJahresuebersicht uebersicht;
    uebersicht.Jahr = jahr;
    std::vector<const TEingabenStand*> imJahr;
    TNamenListe namen(locale);
    for (const TEingabenStand& monat : monate) {
        if (JahrDes(monat) != jahr)
            continue;
        imJahr.push_back(&monat);
        for (const TPersonDaten& person : monat.Personen) {
            if (namen.Suchen(person.Name) < 0)
                namen.Hinzufuegen(person.Name);
        }
    }
    std::stable_sort(imJahr.begin(), imJahr.end(), [](const auto* a, const auto* b) {
        return TagesTeil(a->Zeitraum.Von) < TagesTeil(b->Zeitraum.Von);
    });
    uebersicht.Namen = namen.Namen();
    for (const TEingabenStand* monat : imJahr)
        uebersicht.Monate.push_back(MonatRechnen(*monat, uebersicht.Namen, locale));
    return uebersicht;
}

QList<int> JahreDerMonate(const std::vector<TEingabenStand>& monate)
{
    QList<int> jahre;
    for (const TEingabenStand& monat : monate) {
        if (!jahre.contains(JahrDes(monat)))
            jahre.append(JahrDes(monat));
    }
    std::sort(jahre.begin(), jahre.end(), std::greater<>());
    return jahre;
}
