#pragma once

#include "IniDokument.h"

#include <QDate>
#include <QLocale>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class TEingaben;
class TNamenListe;
class TWGAusgaben;
struct TEingabenStand;
struct TZeitraum;

// What DatenLaden returns for a broken roster section.
inline const QString DoppelteNamenText = QStringLiteral(
    "Doppelte Namen unter [WG] in der Konfiguarationsdatei \"quendal_data.cfg\" vorhanden. "
    "Bitte manuell ändern und Programm erneut starten. Das Programm kann nicht starten!");
inline const QString UnbekannterFehlerText = QStringLiteral(
    "Unbekannter Fehler in der Konfiguarationsdatei \"quendal_data.cfg\". Datei mit einem "
    "Texteditor überprüfen und falls man da nichts findet, notfalls komplett löschen.Das "
    "Programm kann nicht starten!");

// Everything the data file fills at start-up and saves at the close: the period, the roster,
// one record per name and the two participant lists (included and not included).
struct TDatenStand {
    TZeitraum& Zeitraum;
    TNamenListe& NamenListe;
    TWGAusgaben& Haushalt;
    QStringList& Dabei;
    QStringList& NichtDabei;
};

// A value of a person's section that the load cannot read, as the file holds it. It counts
// nothing: an amount line is left out with its description and its recurring mark, absent days
// count as 0; the next save writes the section without it.
struct TUnlesbarerWert {
    QString Name;
    // "Ausgaben" for an amount line, "Fehltage" for the absent days.
    QString Schluessel;
    QString Text;
    // The description at the amount line's index; empty for the absent days.
    QString Beschreibung;
};

// What a load found in the file that it cannot take as the file holds it (DatenLaden).
struct TLadeBefund {
    // In roster order, each person's amount lines in file order, then the absent days.
    std::vector<TUnlesbarerWert> Werte;
    // Section lines without their "]", each read as the start of the section it names.
    std::vector<TOffenerKopf> OffeneKoepfe;
    // Where the file as it was is kept before the first write after this load: beside the data
    // file, "quendal_data_Sicherung_<day of the load>.cfg" (see SicherungsPfad). Empty when
    // nothing was found.
    QString Sicherung;

    bool Leer() const { return Werte.empty() && OffeneKoepfe.empty(); }
};

// The one message that tells the user of such a load: every value that does not read (the
// person, the text, its description), that they are not counted, every section line without its
// "]", and where the file as it was is kept. The empty text for an empty finding.
QString BefundText(const TLadeBefund& befund, const QString& dateiPfad);

// Where the file as it was is kept beside the data file `datenPfad` on `tag`: its name, then
// "_Sicherung_" and the day as yyyy-MM-dd, with the file's own extension, such as
// "quendal_data_Sicherung_2026-12-15.cfg". It lies beside the file in a sorted folder, says in
// German what it is and of which day, and opens in the same editor. A copy that is there already
// is never replaced: the next free name adds "_2", "_3" and so on.
QString SicherungsPfad(const QString& datenPfad, const QDate& tag);

// What a rewrite of the roster changed beyond the roster's own entries: the sections of the
// names it touched (the roster's, the person's), as they stood, and which of them stood in the
// file as it was loaded (see TDatenDatei). AbschnitteZuruecklegen puts them back.
struct TAbschnittsStand {
    // Case-folded.
    QSet<QString> Namen;
    std::vector<TAbschnittsKopie> Abschnitte;
    QSet<QString> Geladen;
};

// The data file quendal_data.cfg: Windows-1252 text in INI form with CR LF line ends, the
// sections BASISWERTE (period), WG (roster) and one per person. Every operation reads the file
// at the time of the call; each write is one transaction that leaves either the old or the new
// file, never a half-written one, and keeps sections and lines the program does not know.
//
// The file may be saved many times in a session, and every save leaves the sections in the
// order a single save at its moment would: the sections the file held when it was loaded stay in
// their places (the roster's until it is rewritten, a person's until the roster rewrite erases
// it), and the others, which that save would append, come after them, the period first, then the
// people in household order. So the file after the close is the one a session with no save before
// the close would leave.
class TDatenDatei {
public:
    explicit TDatenDatei(QString pfad);

    const QString& Pfad() const { return m_pfad; }

    // Loads the period, the roster, one record per name (in roster order) and the participant
    // lists into `stand`, whose containers are expected empty. Dates keep the time of day the
    // period holds; unreadable dates give `heute`. Dates and amounts are read in the file's own
    // forms and in those of `locale`, dates also in the short forms of American, British and C
    // settings (DateiDatumLesen, BetragAusDatei); the records hold the amounts with the
    // separator of `locale`. A line's recurring mark is "1" in Wiederkehrend, its entry at the
    // line's index; any other entry, a missing one and those beyond the lines mark nothing.
    // Returns the empty text, or the message of a broken roster section, after which the caller
    // ends the program without writing: the names read before the failure stay on the roster and
    // get their records. What the load cannot read it drops and reports in Befund(); the first
    // write after such a load keeps the file as it was first (Befund().Sicherung), once.
    QString DatenLaden(TDatenStand& stand, const QDate& heute, const QLocale& locale) const;
    // The same into the month's inputs, in one change (TEingaben::StandSetzen), with the locale of
    // `eingaben`; the period keeps the times of day it holds.
    QString DatenLaden(TEingaben& eingaben, const QDate& heute) const;

    // What the last DatenLaden found that it could not take as the file holds it.
    const TLadeBefund& Befund() const { return m_befund; }
    // Whether the file as it was has been kept as Befund().Sicherung.
    bool SicherungAngelegt() const { return m_sicherungAngelegt; }

    // Writes the period and every person's section, in household order; Dabei is 0 for the
    // names in `nichtDabei`; IBAN and Kontoinhaber are written when the record holds them and
    // removed when it does not, so that a file without bank accounts stays as it was. So is
    // Wiederkehrend, the recurring marks, one entry per amount line written ("1" for a line that
    // recurs, "0" otherwise, coded as Ausgaben), after Beschreibungen in a section the save
    // writes anew and at the end of one the file holds without it: written when a line written
    // recurs, removed when none does. Dates and
    // amounts go into the file in its own forms, whatever `locale` is (DateiDatumsText,
    // BetragFuerDatei). Amount lines that do not read are left out with their descriptions, and
    // a span of one day is written as its month, as the load would take them. Raises TFehler
    // "Unable to write to <path>" with the German reason on the next line when the file, or the
    // copy a load with a finding owes (Befund), cannot be written, and TFehler naming the text
    // when a value holds a character that Windows-1252 cannot encode; the file is then unchanged.
    void DatenSpeichern(const TZeitraum& zeitraum, const TWGAusgaben& haushalt,
                        const QStringList& nichtDabei, const QLocale& locale) const;
    // The same for the inputs as a value, each person's Dabei as it holds it.
    void DatenSpeichern(const TEingabenStand& stand, const QLocale& locale) const;
    void DatenSpeichern(const TEingaben& eingaben) const;

    // Erases the roster section and the section of `name`, then writes the roster section anew
    // from `namenListe`. Returns what it erased, for AbschnitteZuruecklegen. Raises as
    // DatenSpeichern does.
    TAbschnittsStand NamenListeSchreiben(const TNamenListe& namenListe, const QString& name) const;

    // A person renamed from `alt` to `neu`, in one write: the person's section takes the new name
    // where it stands (a section left under the new name goes), the roster section is written
    // anew from `namenListe`, and `stand`, the inputs after the rename, is saved as DatenSpeichern
    // saves it. Returns what it changed, for AbschnitteZuruecklegen. Raises as DatenSpeichern does.
    TAbschnittsStand NameUmbenennen(const TNamenListe& namenListe, const QString& alt,
                                    const QString& neu, const TEingabenStand& stand,
                                    const QLocale& locale) const;

    // The inputs become `stand`, which comes with a roster of its own (a kept month taken back),
    // in one write: the roster section is written anew from `namenListe`, the sections of the
    // names that leave the roster (`alteNamen`, the roster before) and of those that come onto it
    // are erased (a section left under a new name is no part of the person), and `stand` is saved
    // as DatenSpeichern saves it, so that the people who stay keep their sections where they
    // stand. Returns what it changed, for AbschnitteZuruecklegen: the sections of both rosters as
    // they stood, so that taking it back gives each of them back as it was. Raises as
    // DatenSpeichern does.
    TAbschnittsStand NamenListeErsetzen(const TNamenListe& namenListe, const QStringList& alteNamen,
                                        const TEingabenStand& stand, const QLocale& locale) const;

    // Takes back what a rewrite of the roster (`vorher`) changed, in one write: the sections of
    // the names it touched stand again as they stood before it, where they stood, and `stand`,
    // the inputs as they are to be after it, is saved as DatenSpeichern saves it. A rewrite
    // taken back is the last one: the others after it are taken back before. Raises as
    // DatenSpeichern does.
    void AbschnitteZuruecklegen(const TAbschnittsStand& vorher, const TEingabenStand& stand,
                                const QLocale& locale) const;

private:
    // One write of the file (IniAendern), after the copy that a load with a finding owes.
    void Aendern(const std::function<void(TIniDokument&)>& aenderung) const;
    // The sections of the file as loaded that are still in their places, case-folded; for an
    // object that has not loaded, those of the file as it first writes it.
    const QSet<QString>& Geladen(const TIniDokument& dokument) const;
    // Keeps the file as it is now as Befund().Sicherung. Raises "Unable to write to <path>"
    // with the reason when it cannot: the file is then not written either.
    void SicherungAnlegen() const;

    QString m_pfad;
    // The object stands for the file from the load to the last write: what the load found is
    // kept for the writes that follow it, which are const as every access to the file is.
    mutable TLadeBefund m_befund;
    mutable QDate m_ladeTag;
    mutable bool m_sicherungFaellig = false;
    mutable bool m_sicherungAngelegt = false;
    mutable std::optional<QSet<QString>> m_geladen;
};

// Why the data file cannot hold a name, as a short German reason; the empty text when it can.
// The name is checked as given: callers remove leading and trailing blanks first
// (NameBereinigen).
QString NamensFehler(const QString& name);
QString NameBereinigen(const QString& name);

// Why an account holder's name cannot be given to a transfer or held by the data file, as a
// short German reason; the empty text when it can: 1 to KontoinhaberHoechstLaenge characters of
// Windows-1252, no control characters. Checked as given: callers remove leading and trailing
// blanks first (NameBereinigen), and take an empty holder as the person's own name.
QString KontoinhaberFehler(const QString& inhaber);

// The line-break coding of stored lists: CR becomes "#", LF becomes "*", and back.
void UmbruecheKodieren(QString& text);
void UmbruecheDekodieren(QString& text);

// A list as the value of Ausgaben or Beschreibungen: every entry followed by CR LF, then coded
// ("12,50#*3#*"); the empty list gives the empty text.
QString ListeKodieren(const QStringList& liste);
// The reverse: decoded, then split at every CR, LF and CR LF; a line break at the end adds no
// empty entry, and the empty text gives the empty list.
QStringList ListeDekodieren(const QString& wert);
