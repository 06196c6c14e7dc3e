#include "DatenDatei.h"

#include "Bankverbindung.h"
#include "BetragsText.h"
#include "Datum.h"
#include "DatumsText.h"
#include "Eingaben.h"
#include "Fehler.h"
#include "IniDatei.h"
#include "NamenListe.h"
#include "WGAusgaben.h"
#include "Windows1252.h"
#include "Zahlenlesen.h"
#include "Zeitraum.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <vector>

namespace {

const QString Basiswerte = QStringLiteral("BASISWERTE");
const QString WG = QStringLiteral("WG");
const QString IbanSchluessel = QStringLiteral("IBAN");
const QString KontoinhaberSchluessel = QStringLiteral("Kontoinhaber");
const QString WiederkehrendSchluessel = QStringLiteral("Wiederkehrend");

// An amount or a description that the code page cannot hold stops the save before anything
// is written; substituting another character would change the user's text unseen.
void ListePruefen(const QStringList& liste, const QString& art, const QString& name)
{
    for (const QString& eintrag : liste) {
        const qsizetype fremd = ErstesFremdzeichen(eintrag);
        if (fremd >= 0) {
            throw TFehler(QStringLiteral("%1 „%2“ von %3 enthält das Zeichen %4, das die "
                                         "Datendatei (Windows-1252) nicht speichern kann. Bitte "
                                         "das Zeichen ersetzen; es wurde nichts gespeichert.")
                              .arg(art, eintrag, name, ZeichenFuerMeldung(eintrag, fremd)));
        }
    }
}

void NamePruefen(const QString& name)
{
    const QString fehler = NamensFehler(name);
    if (!fehler.isEmpty()) {
        throw TFehler(QStringLiteral("„%1“ kann nicht als Name in der Datendatei stehen: %2")
                          .arg(name, fehler));
    }
}

// Drops the amount lines for which `lesen` gives no text, each with the description and the
// recurring mark at its index, from the last line to the first, and hands each dropped pair to
// `entfernt`; every other line becomes the text `lesen` gives.
template <class F, class G>
void UnlesbareZeilenEntfernen(QStringList& ausgaben, QStringList& beschreibungen,
                              QList<bool>& wiederkehrend, F&& lesen, G&& entfernt)
{
    for (qsizetype i = ausgaben.size() - 1; i >= 0; --i) {
        if (std::optional<QString> text = lesen(ausgaben[i])) {
            // Most texts come back as they are; writing them would copy every list.
            if (!text->isSharedWith(ausgaben[i]))
                ausgaben[i] = std::move(*text);
        } else {
            QString beschreibung;
            if (i < beschreibungen.size())
                beschreibung = beschreibungen.takeAt(i);
            if (i < wiederkehrend.size())
                wiederkehrend.removeAt(i);
            entfernt(ausgaben.takeAt(i), beschreibung);
        }
    }
}

// A record's amount lines as the file holds them, each with the description and the recurring
// mark at its index.
struct TDateiZeilen {
    QStringList Ausgaben;
    QStringList Beschreibungen;
    QList<bool> Wiederkehrend;
    // Every amount of the record as it would be written, also those that are left out.
    QStringList Geprueft;
};

// The lines that do not read under `locale` (the empty row a grid shows for a person without
// amounts, a rejected amount still in its cell) are left out, as the next load would drop them;
// the others are written with a decimal comma.
TDateiZeilen ZeilenFuerDatei(const TPersonDaten& person, const QLocale& locale)
{
    // Under settings with a decimal comma every text is in the file's form already.
    const bool wieInDerDatei = WieInDerDatei(locale);
    TDateiZeilen datei{person.Ausgaben, person.Beschreibungen, person.Wiederkehrend,
                       wieInDerDatei ? person.Ausgaben : QStringList()};
    UnlesbareZeilenEntfernen(
        datei.Ausgaben, datei.Beschreibungen, datei.Wiederkehrend,
        [&](const QString& text) -> std::optional<QString> {
            const bool lesbar = BetragAnnehmen(text, locale).has_value();
            if (wieInDerDatei)
                return lesbar ? std::optional<QString>(text) : std::nullopt;
            datei.Geprueft.append(lesbar ? BetragFuerDatei(text, locale) : text);
            return lesbar ? std::optional<QString>(datei.Geprueft.last()) : std::nullopt;
        },
        [](const QString&, const QString&) {});
    return datei;
}

// The recurring marks of `zeilen` amount lines: one entry per line, "1" for a line that recurs;
// any other entry, and a missing one, is a line that does not, and entries beyond the lines
// belong to none.
QList<bool> MarkenLesen(const TIniDokument& dokument, const QString& name, qsizetype zeilen)
{
    const QStringList eintraege =
        ListeDekodieren(dokument.TextLesen(name, WiederkehrendSchluessel, QString()));
    QList<bool> wiederkehrend;
    wiederkehrend.reserve(std::min(eintraege.size(), zeilen));
    for (qsizetype i = 0; i < eintraege.size() && i < zeilen; ++i)
        wiederkehrend.append(eintraege[i] == QLatin1String("1"));
    return wiederkehrend;
}

// The marks as the file holds them, "1#*0#*", one entry per amount line written; the empty text
// when no line written recurs, so that a file of a household without recurring lines stays as
// it was.
QString MarkenText(const TDateiZeilen& datei)
{
    QStringList eintraege;
    bool eine = false;
    eintraege.reserve(datei.Ausgaben.size());
    for (qsizetype i = 0; i < datei.Ausgaben.size(); ++i) {
        const bool wiederkehrend = IstWiederkehrend(datei.Wiederkehrend, i);
        eine = eine || wiederkehrend;
        eintraege.append(wiederkehrend ? QStringLiteral("1") : QStringLiteral("0"));
    }
    return eine ? ListeKodieren(eintraege) : QString();
}

void PersonLaden(const TIniDokument& dokument, const QString& name, TDatenStand& stand,
                 const QLocale& locale, TLadeBefund& befund)
{
    TMiBeWoAusgaben* person = stand.Haushalt.Add();
    person->Name = name;
    person->Fehltage = dokument.ZahlLesen(name, QStringLiteral("Fehltage"), 0);
    person->Ausgaben = ListeDekodieren(
        dokument.TextLesen(name, QStringLiteral("Ausgaben"), QString(), TRaender::NurHinten));
    person->Beschreibungen = ListeDekodieren(
        dokument.TextLesen(name, QStringLiteral("Beschreibungen"), QString(), TRaender::NurHinten));
    person->Wiederkehrend = MarkenLesen(dokument, name, person->Ausgaben.size());

    // From the last line to the first, as the sum has always been formed; a line that does not
    // read goes, and its description and mark with it, so that amount i keeps description i and
    // mark i. The record holds each amount with the user's separator, as the grid shows it and
    // reads it again. What goes is reported, unless the line held nothing at all.
    std::vector<TUnlesbarerWert> entfernt;
    UnlesbareZeilenEntfernen(
        person->Ausgaben, person->Beschreibungen, person->Wiederkehrend,
        [&](const QString& text) -> std::optional<QString> {
            std::optional<TDateiBetrag> betrag = BetragAusDatei(text, locale);
            if (!betrag)
                return std::nullopt;
            person->Summe = ZurSummeAddieren(person->Summe, betrag->Wert);
            return std::move(betrag->Text);
        },
        [&](const QString& text, const QString& beschreibung) {
            if (!text.trimmed().isEmpty() || !beschreibung.trimmed().isEmpty())
                entfernt.push_back({name, QStringLiteral("Ausgaben"), text, beschreibung});
        });
    befund.Werte.insert(befund.Werte.end(), entfernt.rbegin(), entfernt.rend());
    person->Wiederkehrend =
        MarkenBereinigen(std::move(person->Wiederkehrend), person->Ausgaben.size());
    // Absent days that are not a number count as 0, and the save writes 0; an empty value
    // loses nothing.
    const std::optional<QString> fehltage = dokument.Wert(name, QStringLiteral("Fehltage"));
    if (fehltage && !fehltage->isEmpty() && !GanzzahlLesen(*fehltage))
        befund.Werte.push_back({name, QStringLiteral("Fehltage"), *fehltage, QString()});

    person->Dabei = dokument.ZahlLesen(name, QStringLiteral("Dabei"), 1) != 0;
    (person->Dabei ? stand.Dabei : stand.NichtDabei).append(name);

    // An IBAN typed into the file by hand is taken as banks write it; one that fails the check
    // stays as it stands, so that the next save does not lose it.
    const QString iban = dokument.TextLesen(name, IbanSchluessel, QString());
    const TIbanPruefung pruefung = IbanPruefen(iban);
    person->IBAN = pruefung.Gueltig() ? pruefung.Iban : iban;
    person->Kontoinhaber = dokument.TextLesen(name, KontoinhaberSchluessel, QString());
}

// A key that holds a value only when there is one: a file whose people have no bank accounts
// keeps its lines as they were.
void WertOderKeiner(TIniDokument& dokument, const QString& abschnitt, const QString& schluessel,
                    const QString& wert, const QString& nach = QString())
{
    if (wert.isEmpty())
        dokument.SchluesselLoeschen(abschnitt, schluessel);
    else
        dokument.TextSchreiben(abschnitt, schluessel, wert, nach);
}

// The names as the sets of sections are kept, case-folded.
QSet<QString> Gefaltet(const QStringList& namen)
{
    QSet<QString> gefaltet;
    gefaltet.reserve(namen.size());
    for (const QString& name : namen)
        gefaltet.insert(name.toCaseFolded());
    return gefaltet;
}

void RosterSchreiben(TIniDokument& dokument, const TNamenListe& namenListe)
{
    for (int i = 0; i < namenListe.Anzahl(); ++i)
        dokument.TextSchreiben(WG, QString::number(i), namenListe.Eintrag(i));
}

// A save checked before anything is written: the inputs, their amount lines as they go into
// the file, and the period's mode as it is written.
struct TSpeicherPlan {
    const TEingabenStand& Stand;
    std::vector<TDateiZeilen> Zeilen;
    bool GanzerMonat = true;
};

TSpeicherPlan SpeichernVorbereiten(const TEingabenStand& stand, const QLocale& locale)
{
    // Only the lines the next load keeps are written, so that a file written here loads into
    // the same lines and saves again to the same bytes, under any settings.
    TSpeicherPlan plan{stand, {}, true};
    plan.Zeilen.reserve(stand.Personen.size());
    for (const TPersonDaten& person : stand.Personen) {
        NamePruefen(person.Name);
        plan.Zeilen.push_back(ZeilenFuerDatei(person, locale));
        if (!person.Ausgaben.isEmpty()) {
            // The amounts as they go into the file, with a comma whatever the user's
            // separator is.
            ListePruefen(plan.Zeilen.back().Geprueft, QStringLiteral("Der Betrag"), person.Name);
            ListePruefen(person.Beschreibungen, QStringLiteral("Die Beschreibung"), person.Name);
        }
        ListePruefen({person.Kontoinhaber}, QStringLiteral("Der Kontoinhaber"), person.Name);
    }
    // The load takes a span whose end does not lie on a later day than its start as the whole
    // month of the start: such a span (one day long, as clearing all inputs leaves it) is
    // written as that month, so that the file loads and saves again alike.
    const TZeitraum& zeitraum = stand.Zeitraum;
    plan.GanzerMonat =
        zeitraum.GanzerMonat || !(TagVonWert(zeitraum.Bis) > TagVonWert(zeitraum.Von));
    return plan;
}

// The period and every person's section into the document. The sections it writes that were not
// in the file as loaded (`geladen`) are written anew at the end, the period first, then the
// people in household order, as a save into the file as loaded appends them.
void SpeichernIn(TIniDokument& dokument, const TSpeicherPlan& plan, const QSet<QString>& geladen)
{
    const TEingabenStand& stand = plan.Stand;
    QSet<QString> neu;
    if (!geladen.contains(Basiswerte.toCaseFolded()))
        neu.insert(Basiswerte.toCaseFolded());
    for (const TPersonDaten& person : stand.Personen) {
        if (!geladen.contains(person.Name.toCaseFolded()))
            neu.insert(person.Name.toCaseFolded());
    }
    dokument.AbschnitteLoeschen(neu);

    const TZeitraum& zeitraum = stand.Zeitraum;
    dokument.TextSchreiben(Basiswerte, QStringLiteral("Datum"),
                           DateiDatumsText(TagVonWert(zeitraum.Von)));
    if (plan.GanzerMonat) {
        dokument.TextSchreiben(Basiswerte, QStringLiteral("GanzerMonat"), QStringLiteral("Ja"));
        dokument.TextSchreiben(Basiswerte, QStringLiteral("DatumBis"), QString());
    } else {
        dokument.TextSchreiben(Basiswerte, QStringLiteral("GanzerMonat"), QStringLiteral("Nein"));
        dokument.TextSchreiben(Basiswerte, QStringLiteral("DatumBis"),
                               DateiDatumsText(TagVonWert(zeitraum.Bis)));
    }

    for (size_t i = 0; i < stand.Personen.size(); ++i) {
        const TPersonDaten& person = stand.Personen[i];
        const QString& name = person.Name;
        dokument.ZahlSchreiben(name, QStringLiteral("Fehltage"), person.Fehltage);
        // Descriptions are kept only beside amounts: after clearing, a record may still hold
        // descriptions without a single amount line.
        const TDateiZeilen& datei = plan.Zeilen[i];
        QString ausgaben;
        QString beschreibungen;
        if (!datei.Ausgaben.isEmpty()) {
            ausgaben = ListeKodieren(datei.Ausgaben);
            beschreibungen = ListeKodieren(datei.Beschreibungen);
        }
        dokument.TextSchreiben(name, QStringLiteral("Ausgaben"), ausgaben);
        dokument.TextSchreiben(name, QStringLiteral("Beschreibungen"), beschreibungen);
        // Beside the lines it belongs to, also when it comes to a section that has the keys
        // after them already (the bank account): where it stands must not depend on when the
        // saves came.
        WertOderKeiner(dokument, name, WiederkehrendSchluessel, MarkenText(datei),
                       QStringLiteral("Beschreibungen"));
        dokument.ZahlSchreiben(name, QStringLiteral("Dabei"), person.Dabei ? 1 : 0);
        WertOderKeiner(dokument, name, IbanSchluessel, person.IBAN);
        WertOderKeiner(dokument, name, KontoinhaberSchluessel, person.Kontoinhaber);
    }
}

} // namespace

TDatenDatei::TDatenDatei(QString pfad) : m_pfad(std::move(pfad)) {}

QString TDatenDatei::DatenLaden(TDatenStand& stand, const QDate& heute, const QLocale& locale) const
{
    // A file that is there but cannot be read gives the defaults, as a missing one does; the
    // save at the close then reports that it cannot write it.
    const TIniDokument dokument = IniLesen(m_pfad).value_or(TIniDokument());

    TZeitraum& zeitraum = stand.Zeitraum;
    zeitraum.GanzerMonat = dokument.TextLesen(Basiswerte, QStringLiteral("GanzerMonat"),
                                              QString()) == QLatin1String("Ja");
    const QString von = dokument.TextLesen(Basiswerte, QStringLiteral("Datum"), QString());
    zeitraum.Von = MitTag(zeitraum.Von, DateiDatumLesen(von, locale, heute).value_or(heute));
    if (!zeitraum.GanzerMonat) {
        const QString bis = dokument.TextLesen(Basiswerte, QStringLiteral("DatumBis"), QString());
        zeitraum.Bis = MitTag(zeitraum.Bis, DateiDatumLesen(bis, locale, heute).value_or(heute));
        // Full values with the pickers' times of day: equal days give whole-month mode too.
        if (!(zeitraum.Bis > zeitraum.Von))
            zeitraum.GanzerMonat = true;
    }
    zeitraum.LetztesVon = zeitraum.Von;

    QString meldung;
    for (const QString& zeile : dokument.AbschnittWerte(WG)) {
        const QString name = zeile.mid(zeile.indexOf(QLatin1Char('=')) + 1);
        // A blank value, left by a hand edit, names nobody; the next roster rewrite drops it.
        if (name.trimmed().isEmpty())
            continue;
        try {
            // A name the file cannot hold (such as "WG") would share a section with the
            // program's own data; the file has been edited by hand.
            if (!NamensFehler(name).isEmpty()) {
                meldung = UnbekannterFehlerText;
                break;
            }
            stand.NamenListe.Hinzufuegen(name);
        } catch (const TDuplikatFehler&) {
            meldung = DoppelteNamenText;
            break;
        } catch (const std::exception&) {
            meldung = UnbekannterFehlerText;
            break;
        }
    }

    TLadeBefund befund;
    for (const QString& name : stand.NamenListe.Namen())
        PersonLaden(dokument, name, stand, locale, befund);
    befund.OffeneKoepfe = dokument.OffeneKoepfe();
    if (!befund.Leer())
        befund.Sicherung = SicherungsPfad(m_pfad, heute);
    m_ladeTag = heute;
    m_geladen = Gefaltet(dokument.AbschnittsNamen());
    m_sicherungFaellig = !befund.Leer();
    m_sicherungAngelegt = false;
    m_befund = std::move(befund);
    return meldung;
}

QString TDatenDatei::DatenLaden(TEingaben& eingaben, const QDate& heute) const
{
    TZeitraum zeitraum = eingaben.Zeitraum();
    TNamenListe namenListe(eingaben.Locale());
    TWGAusgaben haushalt;
    QStringList dabei;
    QStringList nichtDabei;
    TDatenStand geladen{zeitraum, namenListe, haushalt, dabei, nichtDabei};
    const QString meldung = DatenLaden(geladen, heute, eingaben.Locale());
    TEingabenStand stand{zeitraum, {}};
    stand.Personen.reserve(static_cast<size_t>(haushalt.Count()));
    for (int i = 0; i < haushalt.Count(); ++i) {
        const TMiBeWoAusgaben* person = haushalt.Items(i);
        stand.Personen.push_back({person->Name, person->Ausgaben, person->Beschreibungen,
                                  person->Fehltage, person->Summe, person->Dabei, person->IBAN,
                                  person->Kontoinhaber, person->Wiederkehrend});
    }
    eingaben.StandSetzen(stand);
    return meldung;
}

void TDatenDatei::Aendern(const std::function<void(TIniDokument&)>& aenderung) const
{
    // Before the first write that leaves out what the load could not read.
    if (m_sicherungFaellig)
        SicherungAnlegen();
    IniAendern(m_pfad, aenderung);
}

void TDatenDatei::SicherungAnlegen() const
{
    QFile datei(m_pfad);
    // A file that has gone since the load holds nothing to keep.
    if (!datei.exists()) {
        m_sicherungFaellig = false;
        return;
    }
    const QByteArray bytes = datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    if (!datei.isOpen() || datei.error() != QFileDevice::NoError)
        throw TFehler(SchreibFehlerText(m_pfad, NichtLesbarGrund(m_pfad)));
    // A copy made since the load under that name (by another program) is not replaced.
    if (QFileInfo::exists(m_befund.Sicherung))
        m_befund.Sicherung = SicherungsPfad(m_pfad, m_ladeTag);
    if (const QString grund = DateiErsetzen(bytes, m_befund.Sicherung); !grund.isEmpty()) {
        throw TFehler(SchreibFehlerText(
            m_pfad, QStringLiteral("Die Sicherung „%1“ kann nicht angelegt werden: %2 Ohne sie "
                                   "wird die Datendatei nicht überschrieben.")
                        .arg(QDir::toNativeSeparators(m_befund.Sicherung), grund)));
    }
    m_sicherungFaellig = false;
    m_sicherungAngelegt = true;
}

void TDatenDatei::DatenSpeichern(const TZeitraum& zeitraum, const TWGAusgaben& haushalt,
                                 const QStringList& nichtDabei, const QLocale& locale) const
{
    QSet<QString> nicht;
    for (const QString& name : nichtDabei)
        nicht.insert(name.toCaseFolded());
    TEingabenStand stand{zeitraum, {}};
    stand.Personen.reserve(static_cast<size_t>(haushalt.Count()));
    for (int i = 0; i < haushalt.Count(); ++i) {
        const TMiBeWoAusgaben* person = haushalt.Items(i);
        stand.Personen.push_back({person->Name, person->Ausgaben, person->Beschreibungen,
                                  person->Fehltage, person->Summe,
                                  !nicht.contains(person->Name.toCaseFolded()), person->IBAN,
                                  person->Kontoinhaber, person->Wiederkehrend});
    }
    DatenSpeichern(stand, locale);
}

void TDatenDatei::DatenSpeichern(const TEingaben& eingaben) const
{
    DatenSpeichern(eingaben.Stand(), eingaben.Locale());
}

void TDatenDatei::DatenSpeichern(const TEingabenStand& stand, const QLocale& locale) const
{
    const TSpeicherPlan plan = SpeichernVorbereiten(stand, locale);
    Aendern([&](TIniDokument& dokument) { SpeichernIn(dokument, plan, Geladen(dokument)); });
}

TAbschnittsStand TDatenDatei::NamenListeSchreiben(const TNamenListe& namenListe,
                                                  const QString& name) const
{
    NamePruefen(name);
    for (const QString& eintrag : namenListe.Namen())
        NamePruefen(eintrag);

    TAbschnittsStand vorher;
    vorher.Namen = {WG.toCaseFolded(), name.toCaseFolded()};
    Aendern([&](TIniDokument& dokument) {
        vorher.Abschnitte = dokument.AbschnitteKopieren(vorher.Namen);
        vorher.Geladen = Geladen(dokument) & vorher.Namen;
        dokument.AbschnittLoeschen(WG);
        dokument.AbschnittLoeschen(name);
        RosterSchreiben(dokument, namenListe);
    });
    *m_geladen -= vorher.Namen;
    return vorher;
}

TAbschnittsStand TDatenDatei::NameUmbenennen(const TNamenListe& namenListe, const QString& alt,
                                             const QString& neu, const TEingabenStand& stand,
                                             const QLocale& locale) const
{
    NamePruefen(neu);
    for (const QString& eintrag : namenListe.Namen())
        NamePruefen(eintrag);
    const TSpeicherPlan plan = SpeichernVorbereiten(stand, locale);

    const QString altGefaltet = alt.toCaseFolded();
    const QString neuGefaltet = neu.toCaseFolded();
    TAbschnittsStand vorher;
    vorher.Namen = {WG.toCaseFolded(), altGefaltet, neuGefaltet};
    QSet<QString> nachher;
    Aendern([&](TIniDokument& dokument) {
        vorher.Abschnitte = dokument.AbschnitteKopieren(vorher.Namen);
        vorher.Geladen = Geladen(dokument) & vorher.Namen;
        nachher = Geladen(dokument) - vorher.Namen;
        if (vorher.Geladen.contains(altGefaltet))
            nachher.insert(neuGefaltet);
        dokument.AbschnittLoeschen(WG);
        // A section left under the new name by an earlier roster is no part of the person.
        if (neuGefaltet != altGefaltet)
            dokument.AbschnittLoeschen(neu);
        // The person's section keeps its place and its lines; a second one of the old name,
        // edited in by hand, was never read and goes.
        dokument.AbschnittUmbenennen(alt, neu);
        if (neuGefaltet != altGefaltet)
            dokument.AbschnittLoeschen(alt);
        RosterSchreiben(dokument, namenListe);
        SpeichernIn(dokument, plan, nachher);
    });
    m_geladen = nachher;
    return vorher;
}

TAbschnittsStand TDatenDatei::NamenListeErsetzen(const TNamenListe& namenListe,
                                                 const QStringList& alteNamen,
                                                 const TEingabenStand& stand,
                                                 const QLocale& locale) const
{
    for (const QString& eintrag : namenListe.Namen())
        NamePruefen(eintrag);
    const TSpeicherPlan plan = SpeichernVorbereiten(stand, locale);

    // The names compared exactly: a name that comes back in other letter case gets its section
    // written anew under that spelling.
    const QStringList neueNamen = namenListe.Namen();
    QSet<QString> weg = {WG.toCaseFolded()};
    for (const QString& name : alteNamen) {
        if (!neueNamen.contains(name))
            weg.insert(name.toCaseFolded());
    }
    for (const QString& name : neueNamen) {
        if (!alteNamen.contains(name))
            weg.insert(name.toCaseFolded());
    }
    TAbschnittsStand vorher;
    // Those of the people who stay too: their saves may take keys away (a bank account, the
    // recurring marks), which only the copy of the section brings back in their places.
    vorher.Namen = weg | Gefaltet(alteNamen) | Gefaltet(neueNamen);
    QSet<QString> nachher;
    Aendern([&](TIniDokument& dokument) {
        vorher.Abschnitte = dokument.AbschnitteKopieren(vorher.Namen);
        vorher.Geladen = Geladen(dokument) & vorher.Namen;
        nachher = Geladen(dokument) - weg;
        dokument.AbschnitteLoeschen(weg);
        RosterSchreiben(dokument, namenListe);
        SpeichernIn(dokument, plan, nachher);
    });
    m_geladen = nachher;
    return vorher;
}

void TDatenDatei::AbschnitteZuruecklegen(const TAbschnittsStand& vorher,
                                         const TEingabenStand& stand, const QLocale& locale) const
{
    const TSpeicherPlan plan = SpeichernVorbereiten(stand, locale);
    QSet<QString> nachher;
    Aendern([&](TIniDokument& dokument) {
        nachher = (Geladen(dokument) - vorher.Namen) | vorher.Geladen;
        dokument.AbschnitteLoeschen(vorher.Namen);
        // In the order they stood, each at its place: the sections before it are those that
        // stood before it then.
        for (const TAbschnittsKopie& kopie : vorher.Abschnitte)
            dokument.AbschnittEinsetzen(kopie);
        SpeichernIn(dokument, plan, nachher);
    });
    m_geladen = nachher;
}

const QSet<QString>& TDatenDatei::Geladen(const TIniDokument& dokument) const
{
    if (!m_geladen)
        m_geladen = Gefaltet(dokument.AbschnittsNamen());
    return *m_geladen;
}

namespace {

// Why a text stored as it is (a name, an account holder; `wer` says which) cannot stand in the
// file: a control character would break its line or hide in it, and the code page lacks some
// characters.
QString ZeichenFehler(const QString& text, const QString& wer)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control) {
            return wer +
                   QStringLiteral(" darf keinen Zeilenumbruch und kein Steuerzeichen enthalten.");
        }
    }
    const qsizetype fremd = ErstesFremdzeichen(text);
    if (fremd >= 0) {
        return wer + QStringLiteral(" enthält das Zeichen %1, das die Datendatei (Windows-1252) "
                                    "nicht speichern kann.")
                         .arg(ZeichenFuerMeldung(text, fremd));
    }
    return QString();
}

} // namespace

QString NameBereinigen(const QString& name)
{
    return name.trimmed();
}

QString NamensFehler(const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("Der Name ist leer.");
    if (NamenGleich(name, Basiswerte) || NamenGleich(name, WG))
        return QStringLiteral("Der Name „%1“ ist für die Datendatei reserviert.").arg(name);
    if (NameBereinigen(name) != name)
        return QStringLiteral("Der Name darf nicht mit einem Leerzeichen beginnen oder enden.");
    if (name.contains(QLatin1Char('[')) || name.contains(QLatin1Char(']')))
        return QStringLiteral("Der Name darf die Zeichen „[“ und „]“ nicht enthalten.");
    return ZeichenFehler(name, QStringLiteral("Der Name"));
}

QString KontoinhaberFehler(const QString& inhaber)
{
    if (inhaber.isEmpty())
        return QStringLiteral("Der Kontoinhaber ist leer.");
    if (inhaber.size() > KontoinhaberHoechstLaenge) {
        return QStringLiteral("Der Kontoinhaber darf höchstens %1 Zeichen haben, nicht %2.")
            .arg(KontoinhaberHoechstLaenge)
            .arg(inhaber.size());
    }
    if (NameBereinigen(inhaber) != inhaber) {
        return QStringLiteral(
            "Der Kontoinhaber darf nicht mit einem Leerzeichen beginnen oder enden.");
    }
    return ZeichenFehler(inhaber, QStringLiteral("Der Kontoinhaber"));
}

namespace {

// Replaces every CR and LF of the text in place; a loop of its own because this runs over every
// amount and description of the household.
void Ersetzen(QString& text, char16_t cr, char16_t lf, char16_t fuerCr, char16_t fuerLf)
{
    char16_t* zeichen = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (zeichen[i] == cr)
            zeichen[i] = fuerCr;
        else if (zeichen[i] == lf)
            zeichen[i] = fuerLf;
    }
}

} // namespace

void UmbruecheKodieren(QString& text)
{
    Ersetzen(text, u'\r', u'\n', u'#', u'*');
}

void UmbruecheDekodieren(QString& text)
{
    Ersetzen(text, u'#', u'*', u'\r', u'\n');
}

QString ListeKodieren(const QStringList& liste)
{
    qsizetype laenge = 0;
    for (const QString& eintrag : liste)
        laenge += eintrag.size() + 2;
    QString text;
    text.reserve(laenge);
    for (const QString& eintrag : liste)
        text.append(eintrag).append(QLatin1String("\r\n"));
    UmbruecheKodieren(text);
    return text;
}

QStringList ListeDekodieren(const QString& wert)
{
    // Decoding and splitting in one pass: "#" and CR end an entry like a CR, "*" and LF like
    // an LF, and a CR-like character followed by an LF-like one is one line break.
    const auto istCr = [](char16_t c) { return c == u'#' || c == u'\r'; };
    const auto istLf = [](char16_t c) { return c == u'*' || c == u'\n'; };
    const QStringView text(wert);
    const char16_t* zeichen = text.utf16();
    const qsizetype n = text.size();

    qsizetype umbrueche = 0;
    for (qsizetype i = 0; i < n; ++i)
        umbrueche += istCr(zeichen[i]) || istLf(zeichen[i]);
    QStringList liste;
    liste.reserve(umbrueche + 1);

    qsizetype anfang = 0;
    while (anfang < n) {
        qsizetype ende = anfang;
        while (ende < n && !istCr(zeichen[ende]) && !istLf(zeichen[ende]))
            ++ende;
        liste.append(text.mid(anfang, ende - anfang).toString());
        anfang = ende;
        if (anfang < n && istCr(zeichen[anfang]))
            ++anfang;
        if (anfang < n && istLf(zeichen[anfang]))
            ++anfang;
    }
    return liste;
}

QString SicherungsPfad(const QString& datenPfad, const QDate& tag)
{
    const QFileInfo datei(datenPfad);
    const QString anfang = datei.absolutePath() + QLatin1Char('/') + datei.completeBaseName() +
                           QStringLiteral("_Sicherung_") + tag.toString(Qt::ISODate);
    const QString endung = datei.suffix().isEmpty() ? QString() : QLatin1Char('.') + datei.suffix();
    QString pfad = anfang + endung;
    for (int nummer = 2; QFileInfo::exists(pfad); ++nummer)
        pfad = anfang + QLatin1Char('_') + QString::number(nummer) + endung;
    return pfad;
}

namespace {

// Long lists are cut in the message; the copy holds every line.
constexpr qsizetype HoechstensGenannt = 20;

QString Zitat(const QString& text)
{
    return QStringLiteral("„") + text + QStringLiteral("“");
}

// The items as lines of a list, at most HoechstensGenannt of them.
QString Aufzaehlung(const QStringList& punkte)
{
    QString text;
    for (qsizetype i = 0; i < punkte.size() && i < HoechstensGenannt; ++i)
        text += QStringLiteral("\n• ") + punkte[i];
    if (punkte.size() > HoechstensGenannt) {
        text += QStringLiteral("\n• … und %1 weitere").arg(punkte.size() - HoechstensGenannt);
    }
    return text;
}

} // namespace

QString BefundText(const TLadeBefund& befund, const QString& dateiPfad)
{
    if (befund.Leer())
        return {};
    QStringList betraege;
    QStringList fehltage;
    for (const TUnlesbarerWert& wert : befund.Werte) {
        if (wert.Schluessel == QLatin1String("Fehltage")) {
            fehltage.append(wert.Name + QStringLiteral(": ") + Zitat(wert.Text));
        } else {
            betraege.append(wert.Name + QStringLiteral(": ") + Zitat(wert.Text) +
                            (wert.Beschreibung.trimmed().isEmpty()
                                 ? QStringLiteral(", ohne Beschreibung")
                                 : QStringLiteral(", Beschreibung ") + Zitat(wert.Beschreibung)));
        }
    }

    QString text =
        QStringLiteral("In der Datendatei %1 kann Quendal nicht alles lesen.")
            .arg(Zitat(QDir::toNativeSeparators(QFileInfo(dateiPfad).absoluteFilePath())));
    if (!betraege.isEmpty()) {
        text += QStringLiteral("\n\nDiese Beträge werden nicht mitgerechnet:") +
                Aufzaehlung(betraege) +
                QStringLiteral("\nBeträge stehen in der Datei mit Komma und ohne "
                               "Tausenderpunkte, etwa „1234,50“.");
    }
    if (!fehltage.isEmpty()) {
        text += QStringLiteral("\n\nDiese Fehltage werden als 0 gezählt:") + Aufzaehlung(fehltage);
    }
    for (const TOffenerKopf& kopf : befund.OffeneKoepfe) {
        text += QStringLiteral("\n\nDer Abschnittszeile %1 (Zeile %2) fehlt die schließende "
                               "Klammer „]“. Sie wird als Beginn des Abschnitts %3 gelesen.")
                    .arg(Zitat(kopf.Text.trimmed()))
                    .arg(kopf.Zeile)
                    .arg(Zitat(kopf.Name));
    }
    text += befund.Werte.empty()
                ? QStringLiteral("\n\nBeim nächsten Speichern, spätestens beim Beenden, schreibt "
                                 "Quendal die Datei neu.")
                : QStringLiteral("\n\nBeim nächsten Speichern, spätestens beim Beenden, schreibt "
                                 "Quendal die Datei ohne diese Zeilen.");
    text += QStringLiteral(" Vorher bewahrt es die Datei, wie sie jetzt ist, als %1 auf; dort "
                           "lassen sich die Zeilen nachsehen und richtig wieder eintragen.")
                .arg(Zitat(QDir::toNativeSeparators(befund.Sicherung)));
    return text;
}
