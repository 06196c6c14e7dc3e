#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// How much of the blanks around a value a read removes.
enum class TRaender {
    // Blanks and tabs on both sides: hand edits like "Fehltage = 2".
    Beide,
    // Only those at the end: the coded lists, whose first entry may begin with a blank.
    NurHinten,
};

// A section line typed without its closing "]", such as "[Ben": it opens the section named by
// the rest of the line, as the one who typed it meant.
struct TOffenerKopf {
    // The line's number in the text, from 1.
    qsizetype Zeile = 0;
    // The line as it stands.
    QString Text;
    // The name of the section it opens.
    QString Name;
};

// A section as it stood, with its place among the sections, to be put back (AbschnittEinsetzen).
struct TAbschnittsKopie {
    qsizetype Stelle = 0;
    // The header line and the section's lines, as they stand.
    QStringList Zeilen;

    friend bool operator==(const TAbschnittsKopie&, const TAbschnittsKopie&) = default;
};

// An INI text in memory, in the manner of the Windows profile files: "[Name]" opens a section,
// "key=value" is an entry, sections and keys are found ignoring letter case. Every line that is
// not rewritten stays as it was, also lines the reader does not understand (comments, stray
// text, entries before the first section) and the line structure around them; written lines
// are "key=value" without blanks. Sections that stand twice in a text are read and written
// through the first of them and erased together. A section line without its "]" opens the section
// it names (TOffenerKopf); it is written with its "]" once the program writes into that section,
// and stays as it was otherwise.
class TIniDokument {
public:
    // Reads the text of a file: lines end with CR LF, LF or a lone CR.
    static TIniDokument AusText(const QString& text);
    // Reads the bytes of a file: Windows-1252, or UTF-8 where an editor saved it so
    // (DateiTextLesen).
    static TIniDokument AusBytes(const QByteArray& bytes);
    // The whole text in Windows-1252, every line ended by CR LF. Raises TFehler naming the line
    // when it holds a character that the code page cannot encode.
    QByteArray AlsBytes() const;

    // The value of the first such key of the section, or nothing when the section or the key
    // is missing.
    std::optional<QString> Wert(const QString& abschnitt, const QString& schluessel,
                                TRaender raender = TRaender::Beide) const;
    QString TextLesen(const QString& abschnitt, const QString& schluessel, const QString& vorgabe,
                      TRaender raender = TRaender::Beide) const;
    // The value read by the integer rule; `vorgabe` when missing or not such a number.
    qint32 ZahlLesen(const QString& abschnitt, const QString& schluessel, qint32 vorgabe) const;
    // The entries of the section as lines key "=" value, in file order; empty when missing.
    QStringList AbschnittWerte(const QString& abschnitt) const;

    // Replaces the value of the key in place, or adds the key after the last entry of its
    // section (right after the key `nach` where the section has that one), or the section at the
    // end of the text. An empty value stays as an empty entry. Texts that would come back as
    // other lines (a line break anywhere, "]" or blanks at either end of a section name, "=" in
    // a key) raise TFehler.
    void TextSchreiben(const QString& abschnitt, const QString& schluessel, const QString& wert,
                       const QString& nach = QString());
    void ZahlSchreiben(const QString& abschnitt, const QString& schluessel, qint32 wert);
    // Removes every section of that name with all its lines; nothing when there is none.
    void AbschnittLoeschen(const QString& abschnitt);
    // Removes the key from the section that is read and written, every line of it where a hand
    // edit left it twice, so that no older value comes to light; nothing when there is none.
    void SchluesselLoeschen(const QString& abschnitt, const QString& schluessel);

    // The names of the sections as their headers give them, in text order.
    QStringList AbschnittsNamen() const;
    // Every section whose name, case-folded, is one of `gefaltet`, in text order.
    std::vector<TAbschnittsKopie> AbschnitteKopieren(const QSet<QString>& gefaltet) const;
    // Removes every section whose name, case-folded, is one of `gefaltet`.
    void AbschnitteLoeschen(const QSet<QString>& gefaltet);
    // Puts a copied section back at its place among the sections, at the end when there are
    // fewer sections now. Raises TFehler when the lines do not begin with a section's header.
    void AbschnittEinsetzen(const TAbschnittsKopie& kopie);
    // The first section of the name `alt` takes the name `neu` in a header of its own ("[neu]");
    // its lines stay as they are. False when there is no such section; a name that would come
    // back as another raises TFehler as TextSchreiben does.
    bool AbschnittUmbenennen(const QString& alt, const QString& neu);

    // The section lines without their "]" as the text was read, in text order.
    const std::vector<TOffenerKopf>& OffeneKoepfe() const { return m_offeneKoepfe; }

private:
    struct TZeile {
        // The line as it stands in the text, without its line end.
        QString Text;
        // For an entry: the key without blanks around it and where the value begins.
        QString Schluessel;
        qsizetype WertAnfang = -1;
        bool IstEintrag() const { return WertAnfang >= 0; }
    };
    struct TAbschnitt {
        QString Name;
        TZeile Kopf;
        // The header lacks its "]" (TOffenerKopf) and has not been written since.
        bool KopfOffen = false;
        std::vector<TZeile> Zeilen;
    };

    static TZeile ZeileLesen(QString text);
    static void AbschnittsnamePruefen(const QString& abschnitt);
    const TAbschnitt* Suchen(const QString& name) const;
    TAbschnitt* Suchen(const QString& name);
    void IndexErneuern() const;

    // Lines before the first section; no key of them can be read.
    std::vector<TZeile> m_vorspann;
    std::vector<TAbschnitt> m_abschnitte;
    std::vector<TOffenerKopf> m_offeneKoepfe;
    // Case-folded name to the index of the first section of that name; rebuilt after an erase.
    mutable QHash<QString, qsizetype> m_index;
    mutable bool m_indexGueltig = false;
};
