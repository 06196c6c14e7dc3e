#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

class TNamenListe;
class TWGAusgaben;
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

// The data file quendal_data.cfg: Windows-1252 text in INI form with CR LF line ends, the
// sections BASISWERTE (period), WG (roster) and one per person. Every operation reads the file
// at the time of the call; each write is one transaction that leaves either the old or the new
// file, never a half-written one, and keeps sections and lines the program does not know.
class TDatenDatei {
public:
    explicit TDatenDatei(QString pfad);

    const QString& Pfad() const { return m_pfad; }

    // Loads the period, the roster, one record per name (in roster order) and the participant
    // lists into `stand`, whose containers are expected empty. Dates keep the time of day the
    // period holds; unreadable dates give `heute`. Dates and amounts are read in the file's own
    // forms and in those of `locale`, dates also in the short forms of American, British and C
    // settings (DateiDatumLesen, BetragAusDatei); the records hold the amounts with the
    // separator of `locale`. Returns the empty text, or the message of a broken roster section,
    // after which the caller ends the program without writing: the names read before the
    // failure stay on the roster and get their records.
    QString DatenLaden(TDatenStand& stand, const QDate& heute, const QLocale& locale) const;

    // Writes the period and every person's section, in household order; Dabei is 0 for the
    // names in `nichtDabei`; IBAN and Kontoinhaber are written when the record holds them and
    // removed when it does not, so that a file without bank accounts stays as it was. Dates and
    // amounts go into the file in its own forms, whatever `locale` is (DateiDatumsText,
    // BetragFuerDatei). Amount lines that do not read are left out with their descriptions, and
    // a span of one day is written as its month, as the load would take them. Raises TFehler
    // "Unable to write to <path>" when the file cannot be written, and TFehler naming the text
    // when a value holds a character that Windows-1252 cannot encode; the file is then unchanged.
    void DatenSpeichern(const TZeitraum& zeitraum, const TWGAusgaben& haushalt,
                        const QStringList& nichtDabei, const QLocale& locale) const;

    // Erases the roster section and the section of `name`, then writes the roster section anew
    // from `namenListe`. Raises as DatenSpeichern does.
    void NamenListeSchreiben(const TNamenListe& namenListe, const QString& name) const;

private:
    QString m_pfad;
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
