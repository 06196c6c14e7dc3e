// The checks after every action: the participant lists, the current person and the grid, the
// shortfalls, the print button and the results shown (the bank accounts' in FahrerBank.cpp);
// and what an action may change, taken before it runs.
#include "ZufallsFahrer.h"

#include "Abrechnung.h"
#include "FahrerIntern.h"
#include "Fensterprobe.h"
#include "MiBeWoAusgaben.h"
#include "NamenListe.h"
#include "WGAusgaben.h"
#include "Windows1252.h"
#include "Zahlenlesen.h"
#include "Zahlentext.h"

#include "SortierteListe.h"
#include "StringGrid.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace FahrerIntern;

namespace {

// The grid shows the person's lines: one row per amount (one empty row for none), each with the
// description and the mark of its row.
bool ZeigtZeilen(const TStringGrid& raster, const TMiBeWoAusgaben& person)
{
    // The amounts alone decide how many rows count; a description past the last amount is left out
    // of the comparison. value() gives an empty text past the end, so a record without amounts
    // matches one row of two empty cells.
    const int zeilen = std::max(static_cast<int>(person.Ausgaben.size()), 1);
    bool gleich = raster.RowCount() == zeilen;
    for (int zeile = 0; gleich && zeile < zeilen; ++zeile) {
        gleich =
            raster.Cells(0, zeile) == person.Ausgaben.value(zeile) &&
            raster.Cells(1, zeile) ==
                (zeile < person.Ausgaben.size() ? person.Beschreibungen.value(zeile) : QString()) &&
            raster.Markiert(zeile) == IstWiederkehrend(person.Wiederkehrend, zeile);
    }
    return gleich;
}

// One empty row: what the grid holds for nobody and for no lines.
bool RasterLeer(const TStringGrid& raster)
{
    return raster.RowCount() == 1 && raster.Cells(0, 0).isEmpty() && raster.Cells(1, 0).isEmpty();
}

} // namespace

// Finds the shown person by what the user can read, the accessible name of the label, and looks it
// up in the records. "Anna:" is tried as "Anna" first and then as it stands, so a name that itself
// ends in a colon is found as well. Null comes back for "(niemand)", for an unknown name and for a
// person who is not included.
const TMiBeWoAusgaben* TZufallsFahrer::Gezeigt() const
{
    const TDURavaduvoreForm* f = m_probe->fenster.get();
    const QString label = Teil<QLabel>(f, "LblAusgabenFuer")->accessibleName();
    if (label == QLatin1String("(niemand)"))
        return nullptr;
    const TEingaben& eingaben = f->Eingaben();
    // The name and ":"; the name alone right after the first name of an empty roster.
    for (const QString& name :
         {label.endsWith(QLatin1Char(':')) ? label.chopped(1) : QString(), label}) {
        const TMiBeWoAusgaben* person = name.isEmpty() ? nullptr : eingaben.FindeName(name);
        if (person && person->Dabei)
            return person;
    }
    return nullptr;
}

// Keeps m_akt, the driver's own idea of the window's current person, in step with the window. A
// shown person always becomes the current one. While nobody is shown, the last one stays current
// as long as the record exists, which is why m_akt and Gezeigt() can differ and the checks treat
// them separately.
void TZufallsFahrer::AktNachfuehren()
{
    // Inputs replaced as a whole (a close, or its step taken back) are new records: the window's
    // current person is the one of the same name, where there is one.
    if (std::exchange(m_allesErsetzt, false)) {
        // The old pointer belongs to records that were replaced, so only the remembered name can
        // lead to the new one. The exchange clears the flag, and the lookup happens once per
        // replacement.
        m_akt = m_aktName.isEmpty() ? nullptr : m_probe->fenster->Eingaben().FindeName(m_aktName);
    }
    if (const TMiBeWoAusgaben* gezeigt = Gezeigt()) {
        m_akt = gezeigt;
        m_aktName = gezeigt->Name;
        return;
    }
    const TWGAusgaben& haushalt = m_probe->fenster->Eingaben().PersonenAusgaben();
    bool da = false;
    // Only addresses are compared here. m_akt may point to a record that has been deleted, so it
    // must not be followed until it is found in the household.
    for (int i = 0; i < haushalt.Count() && !da; ++i)
        da = haushalt.Items(i) == m_akt;
    if (!da)
        m_akt = nullptr;
    m_aktName = m_akt ? m_akt->Name : QString();
}

// Takes the state an action is judged against. The records are keyed by their address and their
// contents copied, so a check can find the same record again after the action, even under a new
// name, and see what changed in it. TasteImRaster is not filled in here.
TZufallsFahrer::TSchnappschuss TZufallsFahrer::Aufnehmen() const
{
    TSchnappschuss schnappschuss;
    const TDURavaduvoreForm* fenster = m_probe->fenster.get();
    schnappschuss.Start = m_starts;
    schnappschuss.Gezeigt = Gezeigt();
    schnappschuss.Akt = m_akt;
    const TWGAusgaben& haushalt = fenster->Eingaben().PersonenAusgaben();
    for (int i = 0; i < haushalt.Count(); ++i) {
        const TMiBeWoAusgaben* person = haushalt.Items(i);
        schnappschuss.Personen.insert(person,
                                      {person->Ausgaben, person->Beschreibungen, person->Fehltage,
                                       person->IBAN, person->Kontoinhaber});
    }
    schnappschuss.Namen = fenster->Eingaben().NamenListe().Namen();
    schnappschuss.Rueckgaengig = Teil<QAction>(fenster, "BefehlRueckgaengig")->text();
    schnappschuss.Zeitraum = fenster->Eingaben().Zeitraum();
    schnappschuss.FruehereOffen = Fruehere() != nullptr;
    schnappschuss.Verlaufsstelle = Verlauf()->index();
    return schnappschuss;
}

// A person's lines as the grid shows them: one row per amount (one empty row for none), each
// with the description of its row or none.
TZufallsFahrer::TPersonStand TZufallsFahrer::WieImRaster(const TPersonStand& stand)
{
    // Only the amounts and descriptions are filled in; absent days and account keep their
    // defaults, so results may be compared by these two lists alone. A record with no amounts
    // gives one empty amount and one empty description. Amounts {"5"} without descriptions give
    // {"5"} and {""}.
    TPersonStand gezeigt;
    const qsizetype zeilen = std::max<qsizetype>(stand.Ausgaben.size(), 1);
    for (qsizetype zeile = 0; zeile < zeilen; ++zeile) {
        gezeigt.Ausgaben.append(stand.Ausgaben.value(zeile));
        gezeigt.Beschreibungen.append(
            zeile < stand.Ausgaben.size() ? stand.Beschreibungen.value(zeile) : QString());
    }
    return gezeigt;
}

// Runs the checks one after the other and returns the first finding. ListenPruefen comes first
// because the later ones build on it: Gezeigt() relies on the Dabei mark, and several checks skip
// a name without a record, which is harmless only once the lists are known to match the records.
// UebernahmePruefen and BlockPruefen are not part of this chain, as they hold only after certain
// inputs.
TBefund TZufallsFahrer::Pruefen(const TSchnappschuss& vorher, const TAktion& aktion) const
{
    TBefund befund = ListenPruefen();
    if (!befund.Gefunden())
        befund = AktPersonPruefen(vorher, aktion);
    if (!befund.Gefunden())
        befund = FehlbetraegePruefen();
    if (!befund.Gefunden())
        befund = DruckknopfPruefen();
    if (!befund.Gefunden())
        befund = ErgebnisPruefen();
    if (!befund.Gefunden())
        befund = KontenPruefen(vorher);
    if (!befund.Gefunden())
        befund = BankbefehlPruefen();
    if (!befund.Gefunden())
        befund = OrdnerPruefen(vorher);
    if (!befund.Gefunden())
        befund = HinweisePruefen();
    if (!befund.Gefunden())
        befund = UmbenennenPruefen(vorher);
    return befund;
}

// Builds two lists of texts in the same order, `soll` from the fresh computation and `ist` from
// the window: five totals, one line per participant with its cells joined by "|", then the lines
// about the money to hand over. Comparing texts instead of numbers covers the formatting too.
TBefund TZufallsFahrer::ErgebnisPruefen() const
{
    // The settlement computed afresh from a copy of the records, as the window's own run would
    // compute it: every change of an input has ended with that run.
    const TDURavaduvoreForm* f = m_probe->fenster.get();
    // The computation works on a copy, so a check can never alter the records it judges. The Dabei
    // mark is not copied; who takes part is given to Abrechnen as the list of names shown.
    TWGAusgaben kopie;
    const TWGAusgaben& haushalt = f->Eingaben().PersonenAusgaben();
    for (int i = 0; i < haushalt.Count(); ++i) {
        const TMiBeWoAusgaben* person = haushalt.Items(i);
        TMiBeWoAusgaben* neu = kopie.Add();
        neu->Name = person->Name;
        // The sum is taken over as the record holds it. Whether it fits the amounts is not decided
        // here but in UebernahmePruefen.
        neu->Summe = person->Summe;
        neu->Fehltage = person->Fehltage;
        neu->Fehlbetrag = person->Fehlbetrag;
        neu->Sollte = person->Sollte;
    }
    const QLocale locale;
    const TAbrechnungsErgebnis e =
        Abrechnen(kopie, Teil<TSortierteListe>(f, "LBoxDabeiNamen")->Eintraege(),
                  f->Eingaben().Zeitraum(), locale);
    QStringList soll = {GanzzahlText(e.TageImZeitraum), GanzzahlText(e.GesamtAnwesend),
                        GanzzahlText(e.GesamtFehltage), BetragText(e.GesamtSumme, locale),
                        BetragText(e.Tagessatz, locale)};
    QStringList ist = {Teil<QLineEdit>(f, "EditTageImZeitraum")->text(),
                       Teil<QLineEdit>(f, "EditGesamtAnwesend")->text(),
                       Teil<QLineEdit>(f, "EditGesamtFehltage")->text(),
                       Teil<QLineEdit>(f, "EditGesamtSumme")->text(),
                       Teil<QLineEdit>(f, "EditTagessatz")->text()};
    for (const TErgebnisZeile& zeile : e.Zeilen) {
        soll.append(zeile.Name + QLatin1Char('|') + BetragText(zeile.Summe, locale) +
                    QLatin1Char('|') + BetragText(zeile.Sollte, locale) + QLatin1Char('|') +
                    BetragText(zeile.Fehlbetrag, locale));
    }
    // Row 0 holds no participant's result. Without any results the table is not read at all, since
    // even an empty row would give "|||" and count as a difference.
    for (int zeile = 1;
         zeile < Teil<TStringGrid>(f, "SgrdPlusMinus")->RowCount() && !e.Zeilen.empty(); ++zeile) {
        QStringList zellen;
        for (int spalte = 0; spalte < 4; ++spalte)
            zellen.append(Teil<TStringGrid>(f, "SgrdPlusMinus")->Cells(spalte, zeile));
        ist.append(zellen.join(QLatin1Char('|')));
    }
    soll.append(e.Geldwechsel);
    const QString memo = Teil<QPlainTextEdit>(f, "MemoGeld")->toPlainText();
    if (!memo.isEmpty())
        ist.append(memo.split(QLatin1Char('\n')));
    // Runs to the end of the longer list, so a line too many on either side is found. value()
    // gives an empty text past the end, which makes an empty last line equal to none.
    for (qsizetype i = 0; i < std::max(soll.size(), ist.size()); ++i) {
        if (soll.value(i) != ist.value(i)) {
            return Befund("Ergebnis", QStringLiteral("Die Ergebnisse sind nicht die der Eingaben: "
                                                     "gezeigt „%1“, berechnet „%2“")
                                          .arg(Kurz(ist.value(i)), Kurz(soll.value(i))));
        }
    }
    return {};
}

// Proves that roster, participant lists and records describe the same people. Each name must stand
// in exactly one list, no list may hold a foreign name, there must be as many records as names,
// and each name must have its record. With distinct names, the last two together leave no record
// without a name.
TBefund TZufallsFahrer::ListenPruefen() const
{
    const TDURavaduvoreForm* f = m_probe->fenster.get();
    const QStringList namen = f->Eingaben().NamenListe().Namen();
    const TWGAusgaben& haushalt = f->Eingaben().PersonenAusgaben();
    // operator[] creates the counter with 0 at its first use. It holds a maximum, and Laufen joins
    // the sessions in the same way.
    qint64& meiste = m_zaehler[MeisteNamen];
    meiste = std::max<qint64>(meiste, namen.size());
    const QStringList dabei = Teil<TSortierteListe>(f, "LBoxDabeiNamen")->Eintraege();
    const QStringList nicht = Teil<TSortierteListe>(f, "ListBoxNichtNamen")->Eintraege();
    for (const QString& name : namen) {
        const qsizetype anzahl = dabei.count(name) + nicht.count(name);
        // 0 means the name got lost from the lists, 2 that it stands in both or twice in one.
        if (anzahl != 1) {
            return Befund("Listen", QStringLiteral("„%1“ steht %2-mal in den Teilnehmerlisten")
                                        .arg(Kurz(name))
                                        .arg(anzahl));
        }
    }
    for (const QString& name : dabei + nicht) {
        if (!namen.contains(name)) {
            return Befund("Listen",
                          QStringLiteral("„%1“ steht in einer Teilnehmerliste, nicht im Namensbuch")
                              .arg(Kurz(name)));
        }
    }
    if (haushalt.Count() != namen.size()) {
        return Befund(
            "Listen",
            QStringLiteral("%1 Datensätze für %2 Namen").arg(haushalt.Count()).arg(namen.size()));
    }
    for (const QString& name : namen) {
        const TMiBeWoAusgaben* person = haushalt.FindeName(name);
        if (!person)
            return Befund("Listen", QStringLiteral("„%1“ hat keinen Datensatz").arg(Kurz(name)));
        // The lists show who is included.
        if (person->Dabei != dabei.contains(name)) {
            return Befund(
                "Listen",
                QStringLiteral("„%1“ steht in der falschen Teilnehmerliste").arg(Kurz(name)));
        }
    }
    return {};
}

// Has two halves. The first judges the right part of the window as it stands now: label, grid,
// absent days and sum. The second compares the records with the snapshot to find lines that went
// into the wrong person; it is skipped after a restart, when the old addresses mean nothing, and
// after a step of the history ran.
TBefund TZufallsFahrer::AktPersonPruefen(const TSchnappschuss& vorher, const TAktion& aktion) const
{
    const TDURavaduvoreForm* f = m_probe->fenster.get();
    const TWGAusgaben& haushalt = f->Eingaben().PersonenAusgaben();
    const TMiBeWoAusgaben* akt = Gezeigt();
    const TStringGrid* raster = Teil<TStringGrid>(f, "SGrdWerte");
    // What the right part shows belongs to the shown person: the label names it (the name alone
    // right after the first name of an empty roster), the absent days and the sum are its own.
    // A long name is cut short with "…" within the panel; its accessible name keeps it whole.
    const QString label = Teil<QLabel>(f, "LblAusgabenFuer")->accessibleName();
    const QString gekuerzt = Teil<QLabel>(f, "LblAusgabenFuer")->text();
    // For the accessible name "Maximiliane:" the text "Maximil…" passes, because what stands
    // before the "…" begins the full name. Any other difference is a finding.
    if (gekuerzt != label &&
        !(gekuerzt.endsWith(QStringLiteral("…")) && label.startsWith(gekuerzt.chopped(1)))) {
        return Befund("Anzeige", QStringLiteral("Die Beschriftung „%1“ ist nicht „%2“")
                                     .arg(Kurz(gekuerzt), Kurz(label)));
    }
    if (!akt && label != QLatin1String("(niemand)")) {
        return Befund("Anzeige", QStringLiteral("Die Beschriftung „%1“ nennt niemanden, der dabei "
                                                "ist")
                                     .arg(Kurz(label)));
    }
    // Asks for m_akt, not for the shown person: while nobody is shown the current person may
    // remain, and the grid may then still hold that person's lines. Only without a current person
    // must it be empty.
    if (!m_akt && !RasterLeer(*raster)) {
        return Befund("AktPerson",
                      QStringLiteral("Ohne aktuelle Person zeigt das Raster %1 Zeilen, „%2“")
                          .arg(raster->RowCount())
                          .arg(Kurz(raster->Cells(0, 0) + QLatin1Char('|') + raster->Cells(1, 0))));
    }
    // The grid takes input exactly while an included person is shown.
    if (raster->isEnabled() != (akt != nullptr)) {
        return Befund("Raster", QStringLiteral("Das Raster ist %1, gezeigt „%2“")
                                    .arg(raster->isEnabled() ? QStringLiteral("frei")
                                                             : QStringLiteral("gesperrt"),
                                         akt ? Kurz(akt->Name) : QStringLiteral("-")));
    }
    if (akt) {
        // A text that does not read as a whole number has no value to compare, so the field is
        // left unjudged for that moment.
        const auto fehltage = GanzzahlLesen(Teil<QLineEdit>(f, "EditFehltage")->text());
        if (fehltage && *fehltage != akt->Fehltage) {
            return Befund("Anzeige", QStringLiteral("Das Feld zeigt %1 Fehltage, „%2“ hat %3")
                                         .arg(*fehltage)
                                         .arg(Kurz(akt->Name))
                                         .arg(akt->Fehltage));
        }
        const QString summe = Teil<QLineEdit>(f, "EditSummeAusgaben")->text();
        if (summe != ZahlText(akt->Summe, QLocale())) {
            return Befund("Anzeige",
                          QStringLiteral("Das Feld zeigt die Summe %1, „%2“ hat %3")
                              .arg(summe, Kurz(akt->Name), ZahlText(akt->Summe, QLocale())));
        }
    }
    // Every amount in the grid reads: what the check refuses goes again at once. A sign alone
    // is an amount being typed, in the open cell only.
    for (int zeile = 0; zeile < raster->RowCount(); ++zeile) {
        const QString betrag = raster->Cells(0, zeile);
        const bool offen = raster->EditorOffen() && raster->Col() == 0 && raster->Row() == zeile;
        if (offen && NurVorzeichen(betrag))
            continue;
        if (!betrag.isEmpty() && !BetragAnnehmen(betrag, QLocale())) {
            return Befund("Raster", QStringLiteral("Die Betragszelle %1 hält „%2“, keinen Betrag")
                                        .arg(zeile)
                                        .arg(Kurz(betrag)));
        }
    }
    // A step taken back or done again changes what that step changed, whoever is shown.
    if (vorher.Start != m_starts || m_verlaufLief)
        return {};

    // Clearing all inputs by its button or by its key.
    const bool allesGeloescht =
        (aktion.Name == QLatin1String("EingabenLoeschen") &&
         aktion.Argument == QLatin1String("ja")) ||
        (aktion.Name == QLatin1String("Befehl") && aktion.Argument == QLatin1String("Ctrl+L ja"));
    // While nobody is shown, the fields write into no record.
    if (!vorher.Gezeigt && !akt && !allesGeloescht) {
        // The record of m_akt is covered here too, although the next loop leaves it out, since
        // somebody can be current while nobody is shown. A record missing from the snapshot is new
        // and has no earlier state to compare.
        for (int i = 0; i < haushalt.Count(); ++i) {
            const TMiBeWoAusgaben* person = haushalt.Items(i);
            const auto alt = vorher.Personen.constFind(person);
            if (alt == vorher.Personen.constEnd())
                continue;
            if (person->Fehltage != alt->Fehltage || person->Ausgaben != alt->Ausgaben ||
                person->Beschreibungen != alt->Beschreibungen) {
                return Befund("Niemand",
                              QStringLiteral("„%1“ hat sich geändert, während niemand gezeigt war")
                                  .arg(Kurz(person->Name)));
            }
        }
    }
    // The grid may write into the person who was current before the action or is current after it.
    // For every other record that existed before, a change of the lines needs one of the two
    // excuses below.
    for (int i = 0; i < haushalt.Count(); ++i) {
        const TMiBeWoAusgaben* person = haushalt.Items(i);
        const auto alt = vorher.Personen.constFind(person);
        if (alt == vorher.Personen.constEnd() || person == vorher.Akt || person == m_akt)
            continue;
        if (person->Ausgaben == alt->Ausgaben && person->Beschreibungen == alt->Beschreibungen)
            continue;
        // A person shown in passing (a command that shows the entry with the focus frame before
        // it acts) gets the grid back as it showed the lines: one empty row for none.
        TPersonStand neu;
        neu.Ausgaben = person->Ausgaben;
        neu.Beschreibungen = person->Beschreibungen;
        const TPersonStand neuImRaster = WieImRaster(neu);
        const TPersonStand altImRaster = WieImRaster(*alt);
        // The change is accepted if the new lines are just what the grid would give back and the
        // old ones looked the same in it. A record going from no lines to {""} and {""} passes.
        // One going from no lines to {"5"} does not, because the old lines showed as an empty row.
        if (neu.Ausgaben == neuImRaster.Ausgaben &&
            neu.Beschreibungen == neuImRaster.Beschreibungen &&
            neuImRaster.Ausgaben == altImRaster.Ausgaben &&
            neuImRaster.Beschreibungen == altImRaster.Beschreibungen)
            continue;
        // The second excuse: after clearing, the amounts may be gone while the descriptions are as
        // before. A change of the descriptions along with it is still reported.
        if (allesGeloescht && person->Ausgaben.isEmpty() &&
            person->Beschreibungen == alt->Beschreibungen)
            continue;
        return Befund("Raster",
                      QStringLiteral("Die Zeilen von „%1“ haben sich geändert, obwohl „%1“ weder "
                                     "vorher noch nachher die aktuelle Person war")
                          .arg(Kurz(person->Name)));
    }

    // Looks at a person who became the shown one during this action. The grid must have taken over
    // that person's lines, not written the former person's lines into the record. A person added
    // by the action is not in the snapshot and is passed over.
    if (akt && akt != vorher.Akt && vorher.Personen.contains(akt)) {
        const TPersonStand& alt = vorher.Personen.value(akt);
        // A release in the grid may have stored the new person's lines as the grid shows them.
        const TPersonStand imRaster = WieImRaster(alt);
        // After a key in the grid the lines may have been stored in the form the grid shows, so no
        // lines may have become one empty line. Any other change of content still counts as a
        // finding.
        const bool gezeigtGespeichert = vorher.TasteImRaster &&
                                        akt->Ausgaben == imRaster.Ausgaben &&
                                        akt->Beschreibungen == imRaster.Beschreibungen;

        if ((akt->Ausgaben != alt.Ausgaben || akt->Beschreibungen != alt.Beschreibungen) &&
            !gezeigtGespeichert) {
            return Befund("Raster", QStringLiteral("Das Raster ging in die neu gezeigte Person "
                                                   "„%1“")
                                        .arg(Kurz(akt->Name)));
        }
        // Compares amounts and descriptions like ZeigtZeilen, but without the marks of the rows.
        const int zeilen = std::max(static_cast<int>(akt->Ausgaben.size()), 1);
        bool gleich = raster->RowCount() == zeilen;
        for (int zeile = 0; gleich && zeile < zeilen; ++zeile) {
            gleich =
                raster->Cells(0, zeile) == akt->Ausgaben.value(zeile) &&
                raster->Cells(1, zeile) ==
                    (zeile < akt->Ausgaben.size() ? akt->Beschreibungen.value(zeile) : QString());
        }
        if (!gleich) {
            return Befund("Raster",
                          QStringLiteral("Das Raster zeigt nicht die Zeilen der neu gezeigten "
                                         "Person „%1“")
                              .arg(Kurz(akt->Name)));
        }
    }
    return {};
}

// Checks that input in the grid has reached the record of the shown person, lines and sum alike.
// It judges nothing when nobody is shown or while an amount that does not read stands in the grid,
// for then the record may rightly lag behind.
TBefund TZufallsFahrer::UebernahmePruefen() const
{
    const TDURavaduvoreForm* f = m_probe->fenster.get();
    const TMiBeWoAusgaben* akt = Gezeigt();
    if (!akt)
        return {};
    // A refused amount that stands in the grid blocks the key releases until the cell changes
    // (every check after an action sees to it that none stands there).
    for (const QString& betrag : Teil<TStringGrid>(f, "SGrdWerte")->Spalte(0)) {
        // A sign alone does not stop the check, as it is an amount being typed and adds nothing to
        // the sum.
        if (!betrag.isEmpty() && !NurVorzeichen(betrag) && !BetragAnnehmen(betrag, QLocale()))
            return {};
    }
    // Counted after the early returns, so the number tells how often the comparison was really
    // made.
    ++m_zaehler[QStringLiteral("Übernahmen geprüft")];
    // The record holds the grid's lines, or lines the grid shows alike (none for one empty row),
    // which it kept.
    const TStringGrid* raster = Teil<TStringGrid>(f, "SGrdWerte");
    if (!ZeigtZeilen(*raster, *akt)) {
        return Befund("Raster", QStringLiteral("Nach einer Taste im Raster hält „%1“ nicht die "
                                               "Zeilen des Rasters")
                                    .arg(Kurz(akt->Name)));
    }
    // The sum is that of the amounts that read, from the first row to the last as the grid
    // forms it, or from the last to the first as the load formed it; a sign alone counts as
    // nothing.
    double vorwaerts = 0;
    // Adding doubles in another order can change the last digits: in plain addition 0.1 + 0.2 +
    // 0.3 gives 0.6000000000000001, but 0.3 + 0.2 + 0.1 gives 0.6. With both orders formed, the
    // sum can be compared exactly, without a tolerance that might hide a small error.
    double rueckwaerts = 0;
    for (qsizetype i = 0; i < akt->Ausgaben.size(); ++i) {
        if (const auto wert = BetragAnnehmen(akt->Ausgaben.at(i), QLocale()))
            vorwaerts = ZurSummeAddieren(vorwaerts, *wert);
        // The index runs in mirror image: of three amounts, i = 0 reads the one at 2.
        if (const auto wert =
                BetragAnnehmen(akt->Ausgaben.at(akt->Ausgaben.size() - 1 - i), QLocale()))
            rueckwaerts = ZurSummeAddieren(rueckwaerts, *wert);
    }
    if (akt->Summe != vorwaerts && akt->Summe != rueckwaerts) {
        return Befund("Summe", QStringLiteral("„%1“ hat die Summe %2, die Beträge ergeben %3")
                                   .arg(Kurz(akt->Name))
                                   .arg(akt->Summe)
                                   .arg(vorwaerts));
    }
    return {};
}

// Works out anew which hints the window has to show and compares in both directions, so a missing
// hint and a needless one are both findings. The hints are the note on rows without an amount, the
// warning beside the absent days of the shown person, and the one on the results for all
// participants.
TBefund TZufallsFahrer::HinweisePruefen() const
{
    const TDURavaduvoreForm* f = m_probe->fenster.get();
    const TStringGrid* raster = Teil<TStringGrid>(f, "SGrdWerte");
    QList<int> ohneBetrag;
    for (int zeile = 0; zeile < raster->RowCount(); ++zeile) {
        // A row counts if it has a description that is more than blanks and an amount that does
        // not read. Rows are numbered from 1 in the note, from 0 in the grid.
        if (!raster->Cells(1, zeile).trimmed().isEmpty() &&
            !BetragAnnehmen(raster->Cells(0, zeile), QLocale()))
            ohneBetrag.append(zeile + 1);
    }
    // The note names the first of them first.
    const QString anfang =
        ohneBetrag.isEmpty() ? QString()
        : ohneBetrag.size() == 1
            ? QStringLiteral("Zeile %1 hat ").arg(ohneBetrag.first())
            : QStringLiteral("Die Zeilen %1%2")
                  .arg(ohneBetrag.first())
                  .arg(ohneBetrag.size() == 2 ? QStringLiteral(" und ") : QStringLiteral(", "));
    // Only the start of the note is compared: "Zeile 1 hat " for row 1 alone, "Die Zeilen 1 und "
    // for rows 1 and 3, "Die Zeilen 1, " for three or more. The rest of its wording is free.
    const QLabel* notiz = Teil<QLabel>(f, "LblZeilenOhneBetrag");
    // isHidden() tells whether the label itself was hidden. isVisible() would also be false while
    // its page is not the one in front, and the check would then fail without cause. With no such
    // rows `anfang` is empty, and every text starts with it.
    if (notiz->isHidden() != ohneBetrag.isEmpty() || !notiz->text().startsWith(anfang)) {
        return Befund("Hinweis", QStringLiteral("Zeilen ohne Betrag %1, unter dem Raster steht "
                                                "„%2“")
                                     .arg(ohneBetrag.size())
                                     .arg(notiz->isHidden() ? QString() : Kurz(notiz->text())));
    }
    if (!ohneBetrag.isEmpty())
        ++m_zaehler[QStringLiteral("Zeilen ohne Betrag gezeigt")];

    // The length of the period is read from the field on the screen, which ErgebnisPruefen has
    // compared with the computed one earlier in the chain.
    const int tage = Teil<QLineEdit>(f, "EditTageImZeitraum")->text().toInt();
    const auto ausserhalb = [tage](const TMiBeWoAusgaben* person) {
        return person->Fehltage < 0 || person->Fehltage > tage;
    };
    const TMiBeWoAusgaben* akt = Gezeigt();
    const bool gezeigt = akt != nullptr;
    const bool amFeld = gezeigt && ausserhalb(akt);
    // Hidden and needed must be opposites, so equality is the finding. With 31 days, 0 to 31
    // absent days need no warning; -1 and 32 do.
    if (Teil<QLabel>(f, "LblFehltageWarnung")->isHidden() == amFeld) {
        return Befund("Hinweis",
                      QStringLiteral("Fehltage %1 bei %2 Tagen, am Feld steht „%3“")
                          .arg(gezeigt ? QString::number(akt->Fehltage) : QStringLiteral("-"))
                          .arg(tage)
                          .arg(Teil<QLabel>(f, "LblFehltageWarnung")->text()));
    }
    // This warning depends on all participants, not on who is shown, and it is judged by whether
    // the label has a text, not by whether it is hidden.
    QStringList draussen;
    for (const QString& name : Teil<TSortierteListe>(f, "LBoxDabeiNamen")->Eintraege()) {
        const TMiBeWoAusgaben* person = f->Eingaben().FindeName(name);
        if (person && ausserhalb(person))
            draussen.append(name);
    }
    if (Teil<QLabel>(f, "LblFehltageErgebnisse")->text().isEmpty() != draussen.isEmpty()) {
        return Befund("Hinweis",
                      QStringLiteral("%1 Beteiligte mit Fehltagen außerhalb, auf den Ergebnissen "
                                     "steht „%2“")
                          .arg(draussen.size())
                          .arg(Kurz(Teil<QLabel>(f, "LblFehltageErgebnisse")->text())));
    }
    if (!draussen.isEmpty())
        ++m_zaehler[QStringLiteral("Fehltage außerhalb gezeigt")];
    return {};
}

namespace {

// As the window makes a pasted field storable: every character the data file cannot hold, and
// the codes of the line breaks, become blanks.
bool Ersetzen(QString& feld)
{
    // Each character is judged by itself and replaced one for one, so the length of the field
    // stays the same. The caller learns only whether anything was replaced, not how much.
    bool ersetzt = false;
    for (QChar& zeichen : feld) {
        if (zeichen == QLatin1Char('#') || zeichen == QLatin1Char('*') ||
            zeichen.category() == QChar::Other_Control ||
            ErstesFremdzeichen(QStringView(&zeichen, 1)) >= 0) {
            zeichen = QLatin1Char(' ');
            ersetzt = true;
        }
    }
    return ersetzt;
}

} // namespace

// Works out what the grid must hold after `text` is pasted. It starts from the present cells and
// the current row and column, so it has to be called before the paste; BlockPruefen compares
// afterwards. No value means that nothing is expected as a block: the grid is disabled or not
// visible, or the text is not a block for the current column.
std::optional<TZufallsFahrer::TBlockErwartung>
TZufallsFahrer::BlockErwarten(const QString& text) const
{
    const TStringGrid* raster = Teil<TStringGrid>(m_probe->fenster.get(), "SGrdWerte");
    if (!raster->isEnabled() || !raster->isVisible())
        return std::nullopt;
    const int spalte = raster->Col();
    // The driver's own reading of a block: lines split at CR LF, CR or LF, a line break at the
    // end ending the last line, fields split at tabs.
    QString zeilen = text;
    zeilen.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    zeilen.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Without a line break only a tab makes a block, and only from the amount column, where it
    // separates amount and description.
    if (!zeilen.contains(QLatin1Char('\n')) && !(spalte == 0 && zeilen.contains(QLatin1Char('\t'))))
        return std::nullopt;
    if (zeilen.endsWith(QLatin1Char('\n')))
        zeilen.chop(1);
    TBlockErwartung erwartet{raster->Spalte(0), raster->Spalte(1), {}, false};
    int ziel = raster->Row();
    const QStringList liste = zeilen.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < liste.size(); ++i) {
        QStringList felder = liste[i].split(QLatin1Char('\t'));
        // A blank line takes no row and is not refused, but it still counts for the numbers of the
        // lines after it.
        if (felder.join(QString()).trimmed().isEmpty())
            continue;
        // Ersetzen stands on the left of ||, so it runs for each field. The other way round, the
        // first replacement would keep the remaining fields from being treated. This happens
        // before the amount is judged, so a line that is then refused can set Ersetzt too.
        for (QString& feld : felder)
            erwartet.Ersetzt = Ersetzen(feld) || erwartet.Ersetzt;
        if (spalte == 0 && !BetragAnnehmen(felder.first(), QLocale())) {
            erwartet.Abgelehnt.append(static_cast<int>(i + 1));
            continue;
        }
        // A block may reach past the last row. Both columns grow together, so one index serves
        // both.
        while (erwartet.Betraege.size() <= ziel) {
            erwartet.Betraege.append(QString());
            erwartet.Beschreibungen.append(QString());
        }
        if (spalte == 0) {
            // The description is replaced only if the line has a second field: "7" keeps what
            // stood in the row, "5\tBrot\tButter" makes it "Brot Butter".
            erwartet.Betraege[ziel] = felder.first();
            if (felder.size() > 1)
                erwartet.Beschreibungen[ziel] = felder.mid(1).join(QLatin1Char(' '));
        } else {
            // Starting in the description column, the whole line is description, and the amount
            // already in the row stays.
            erwartet.Beschreibungen[ziel] = felder.join(QLatin1Char(' '));
        }
        ++ziel;
    }
    return erwartet;
}

// Compares the paste with the expectation in three steps: the cells of the grid, the record of the
// shown person, then the messages. The messages are counted exactly, so the dialogs recorded by
// the probe must be those of this paste alone.
TBefund TZufallsFahrer::BlockPruefen(const TBlockErwartung& erwartet) const
{
    const TDURavaduvoreForm* f = m_probe->fenster.get();
    ++m_zaehler[QStringLiteral("Blöcke eingefügt")];
    if (Teil<TStringGrid>(f, "SGrdWerte")->Spalte(0) != erwartet.Betraege ||
        Teil<TStringGrid>(f, "SGrdWerte")->Spalte(1) != erwartet.Beschreibungen) {
        QStringList raster;
        for (int zeile = 0; zeile < Teil<TStringGrid>(f, "SGrdWerte")->RowCount(); ++zeile)
            raster.append(Teil<TStringGrid>(f, "SGrdWerte")->Cells(0, zeile) + QLatin1Char('|') +
                          Teil<TStringGrid>(f, "SGrdWerte")->Cells(1, zeile));
        QStringList soll;
        for (qsizetype zeile = 0; zeile < erwartet.Betraege.size(); ++zeile)
            soll.append(erwartet.Betraege[zeile] + QLatin1Char('|') +
                        erwartet.Beschreibungen[zeile]);
        return Befund("Einfügen", QStringLiteral("Das Raster hält [%1], erwartet [%2]")
                                      .arg(Kurz(raster.join(QStringLiteral("; "))),
                                           Kurz(soll.join(QStringLiteral("; ")))));
    }
    // The record holds what the grid shows (no lines for one empty row).
    if (const TMiBeWoAusgaben* akt = Gezeigt();
        akt && !ZeigtZeilen(*Teil<TStringGrid>(f, "SGrdWerte"), *akt)) {
        return Befund("Einfügen", QStringLiteral("„%1“ hält nach dem Einfügen nicht die Zeilen "
                                                 "des Rasters")
                                      .arg(Kurz(akt->Name)));
    }
    const QStringList fehler = m_probe->dialoge.Texte(QStringLiteral("Fehler"));
    const QStringList nachrichten = m_probe->dialoge.Texte(QStringLiteral("Nachricht"));
    if (erwartet.Abgelehnt.isEmpty()) {
        // Without refused lines there must be no error, and one message exactly if characters were
        // replaced by blanks.
        if (!fehler.isEmpty() || nachrichten.size() != (erwartet.Ersetzt ? 1 : 0)) {
            return Befund("Einfügen", QStringLiteral("%1 Fehler und %2 Nachrichten nach einem "
                                                     "Block ohne abgelehnte Zeile")
                                          .arg(fehler.size())
                                          .arg(nachrichten.size()));
        }
        return {};
    }
    ++m_zaehler[QStringLiteral("Blöcke mit abgelehnten Zeilen")];
    // All refused lines share a single error. Replaced characters get no message of their own in
    // this case, even if Ersetzt is set.
    if (fehler.size() != 1 || !nachrichten.isEmpty())
        return Befund("Einfügen", QStringLiteral("%1 Fehler und %2 Nachrichten für abgelehnte "
                                                 "Zeilen statt einer Meldung")
                                      .arg(fehler.size())
                                      .arg(nachrichten.size()));
    // The message names the lines refused, the first ten of them.
    for (qsizetype i = 0; i < std::min<qsizetype>(erwartet.Abgelehnt.size(), 10); ++i) {
        // The colon belongs to the search, so "Zeile 1:" is not found in "Zeile 12:". An eleventh
        // refused line is not looked for.
        if (!fehler.first().contains(QStringLiteral("Zeile %1:").arg(erwartet.Abgelehnt[i]))) {
            return Befund("Einfügen", QStringLiteral("Die Meldung „%1“ nennt Zeile %2 nicht")
                                          .arg(Kurz(fehler.first()))
                                          .arg(erwartet.Abgelehnt[i]));
        }
    }
    return {};
}

// Checks two rules about the shortfalls: whoever is not included has none, and those of the
// participants cancel each other out. The first is compared with 0 exactly, since no rounding
// enters there; the second needs a tolerance.
TBefund TZufallsFahrer::FehlbetraegePruefen() const
{
    const TDURavaduvoreForm* f = m_probe->fenster.get();
    for (const QString& name : Teil<TSortierteListe>(f, "ListBoxNichtNamen")->Eintraege()) {
        const TMiBeWoAusgaben* person = f->Eingaben().FindeName(name);
        if (person && person->Fehlbetrag != 0) {
            return Befund("Fehlbetrag",
                          QStringLiteral("„%1“ ist nicht dabei und hat den Fehlbetrag %2")
                              .arg(Kurz(name))
                              .arg(person->Fehlbetrag));
        }
    }
    const QStringList dabei = Teil<TSortierteListe>(f, "LBoxDabeiNamen")->Eintraege();
    // With fewer than two participants, or nobody present on any day, there is nothing to share
    // out. A field that does not read as a whole number also gives 0 and ends the check here.
    if (dabei.size() < 2 || Teil<QLineEdit>(f, "EditGesamtAnwesend")->text().toLongLong() == 0)
        return {};
    double summe = 0;
    double groesse = 0;
    for (const QString& name : dabei) {
        const TMiBeWoAusgaben* person = f->Eingaben().FindeName(name);
        if (!person)
            continue;
        summe += person->Fehlbetrag;
        // Measures how much money went into the shortfalls. Their own sum would not do, since it
        // is close to 0 by design. With 2000 in total here the sum may be off by 0.000002; below 1
        // the limit stays at 1e-9.
        groesse += std::abs(person->Summe) + std::abs(person->Sollte);
    }
    // Counts only the cases with money in them, as with zeros throughout the rule holds by itself.
    if (groesse != 0)
        ++m_zaehler[QStringLiteral("Fehlbeträge mit Geld geprüft")];
    // The shares add up to the total in exact arithmetic; in doubles every term carries a
    // rounding error relative to the amounts involved.
    if (!(std::abs(summe) <= 1e-9 * std::max(1.0, groesse))) {
        // The condition is a negated <=, not a >, so a sum that is not a number lands here as
        // well: every such comparison with NaN is false.
        return Befund("Summe", QStringLiteral("Die Fehlbeträge der %1 Beteiligten ergeben %2 "
                                              "(Anwesenheitstage %3, Summe %4)")
                                   .arg(dabei.size())
                                   .arg(summe)
                                   .arg(Teil<QLineEdit>(f, "EditGesamtAnwesend")->text(),
                                        Teil<QLineEdit>(f, "EditGesamtSumme")->text()));
    }
    return {};
}

// The print button must be enabled exactly when the results page is in front and at least two
// people take part, so a button wrongly enabled is as much a finding as one wrongly disabled.
TBefund TZufallsFahrer::DruckknopfPruefen() const
{
    const TDURavaduvoreForm* f = m_probe->fenster.get();
    const bool soll = Teil<QTabWidget>(f, "PageControl")->currentWidget() ==
                          Teil<QWidget>(f, "TabSheetErgebnisse") &&
                      Teil<TSortierteListe>(f, "LBoxDabeiNamen")->Anzahl() >= 2;
    if (Teil<QToolButton>(f, "SpdBtnDrucken")->isEnabled() != soll) {
        return Befund("Druckknopf", QStringLiteral("Der Druckknopf ist %1, Seite %2, %3 dabei")
                                        .arg(Teil<QToolButton>(f, "SpdBtnDrucken")->isEnabled()
                                                 ? QStringLiteral("an")
                                                 : QStringLiteral("aus"))
                                        .arg(Teil<QTabWidget>(f, "PageControl")->currentIndex())
                                        .arg(Teil<TSortierteListe>(f, "LBoxDabeiNamen")->Anzahl()));
    }
    return {};
}
