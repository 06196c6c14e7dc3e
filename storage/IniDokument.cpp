/*
 * Splits an INI text into lines grouped by section, answers reads, changes single lines and turns
 * the whole back into bytes. AusText passes lines that open no section to ZeileLesen, which notes
 * where key and value stand but keeps the line's own text; AlsBytes joins these texts again, so
 * untouched lines keep their wording. Reads and writes of entries reach their section through
 * Suchen and its index of case-folded names, built on demand. Code that shifts or renames sections
 * must mark that index as out of date. Texts to be written are checked before the first change, so
 * a refusal leaves the document as it was.
 */
#include "IniDokument.h"

#include "Fehler.h"
#include "Windows1252.h"
#include "Zahlenlesen.h"

#include <algorithm>
#include <utility>

namespace {

bool IstLeer(QChar c)
{
    // Just these two characters count as blanks; a no-break space, for one, stays part of a key,
    // name or value.
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// The result is a view into `text`, so it must be used or copied while that text still lives. A
// text of nothing but blanks gives an empty view, since both loops stop where the ends meet.
QStringView OhneRaender(QStringView text, TRaender raender)
{
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    if (raender == TRaender::Beide) {
        while (anfang < ende && IstLeer(text[anfang]))
            ++anfang;
    }
    while (ende > anfang && IstLeer(text[ende - 1]))
        --ende;
    return text.mid(anfang, ende - anfang);
}

// Equal ignoring letter case; case folding keeps the length, so most keys differ cheaply.
bool GleichOhneGross(const QString& a, const QString& b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

bool HatUmbruch(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

} // namespace

// An entry is a line with "=" that begins with neither ";" nor "[" after its blanks. The first "="
// divides it, so a value may hold more of them. "Fehltage = 2" gives the key "Fehltage" and
// WertAnfang 10; the value is cut from Text at each read, because the caller decides which blanks
// go.
TIniDokument::TZeile TIniDokument::ZeileLesen(QString text)
{
    TZeile zeile;
    const QStringView inhalt = OhneRaender(text, TRaender::Beide);
    if (!inhalt.startsWith(QLatin1Char(';')) && !inhalt.startsWith(QLatin1Char('['))) {
        const qsizetype gleich = text.indexOf(QLatin1Char('='));
        if (gleich >= 0) {
            zeile.Schluessel =
                OhneRaender(QStringView(text).left(gleich), TRaender::Beide).toString();
            zeile.WertAnfang = gleich + 1;
        }
    }
    // Moved last: `inhalt` and the key are taken from `text` above.
    zeile.Text = std::move(text);
    return zeile;
}

// One pass over the text. A line break at the very end closes the last line and does not open
// another, empty one.
TIniDokument TIniDokument::AusText(const QString& text)
{
    TIniDokument dokument;
    const QStringView alles(text);
    const qsizetype n = alles.size();
    qsizetype anfang = 0;
    qsizetype lf = -1;
    qsizetype nummer = 0;
    while (anfang < n) {
        ++nummer;
        // A line ends at LF, CR LF or a lone CR. The next LF is looked for only once the lines
        // have passed the last one, so that a file of lone CRs is not searched again per line.
        if (lf < anfang) {
            lf = alles.indexOf(QLatin1Char('\n'), anfang);
            // With no LF left, the end of the text stands in for it; `lf` then never falls behind
            // `anfang` again and the search is not repeated.
            if (lf < 0)
                lf = n;
        }
        const qsizetype cr = alles.mid(anfang, lf - anfang).indexOf(QLatin1Char('\r'));
        const qsizetype ende = cr < 0 ? lf : anfang + cr;
        QString zeileText = alles.mid(anfang, ende - anfang).toString();
        // Steps over the line end found. In "a\r\nb" the CR at 1 is followed by the LF at 2, so
        // the next line starts at 3; in "a\rb\n" the LF is at 3, the CR stands alone and the next
        // line starts at 2.
        anfang = cr < 0 || ende + 1 == lf ? lf + 1 : ende + 1;

        const QStringView inhalt = OhneRaender(zeileText, TRaender::Beide);
        // For a line that begins with "[" this is either above 0 or -1. Text behind the "]" is no
        // part of the name but stays in the header line: "[Ben] x" opens "Ben".
        const qsizetype zu = inhalt.indexOf(QLatin1Char(']'));
        // A "[" line without "]" names its section with the rest of the line; a "[" alone
        // names none and stays a line that is not understood.
        const QStringView name =
            OhneRaender(zu > 0 ? inhalt.mid(1, zu - 1) : inhalt.mid(1), TRaender::Beide);
        if (inhalt.startsWith(QLatin1Char('[')) && (zu > 0 || !name.isEmpty())) {
            TAbschnitt abschnitt;
            abschnitt.Name = name.toString();
            abschnitt.KopfOffen = zu < 0;
            // The record takes copies, so it has to be made before the line is moved into the
            // header. Later writes do not change it: it tells how the text was read.
            if (abschnitt.KopfOffen)
                dokument.m_offeneKoepfe.push_back({nummer, zeileText, abschnitt.Name});
            abschnitt.Kopf.Text = std::move(zeileText);
            dokument.m_abschnitte.push_back(std::move(abschnitt));
        } else if (dokument.m_abschnitte.empty()) {
            dokument.m_vorspann.push_back(ZeileLesen(std::move(zeileText)));
        } else {
            dokument.m_abschnitte.back().Zeilen.push_back(ZeileLesen(std::move(zeileText)));
        }
    }
    return dokument;
}

TIniDokument TIniDokument::AusBytes(const QByteArray& bytes)
{
    return AusText(DateiTextLesen(bytes));
}

// Works in two passes: the first collects the lines in text order and adds up their length, the
// second encodes them straight into a buffer of that size. One byte per character plus two for CR
// LF makes 10 bytes for "[A]" and "k=1".
QByteArray TIniDokument::AlsBytes() const
{
    std::vector<const TZeile*> zeilen;
    qsizetype laenge = 0;
    const auto merken = [&zeilen, &laenge](const TZeile& zeile) {
        zeilen.push_back(&zeile);
        laenge += zeile.Text.size() + 2;
    };
    for (const TZeile& zeile : m_vorspann)
        merken(zeile);
    for (const TAbschnitt& abschnitt : m_abschnitte) {
        merken(abschnitt.Kopf);
        for (const TZeile& zeile : abschnitt.Zeilen)
            merken(zeile);
    }

    // The buffer starts without defined content, so the lines below must fill exactly `laenge`
    // bytes.
    QByteArray bytes(laenge, Qt::Uninitialized);
    char* ziel = bytes.data();
    for (const TZeile* zeile : zeilen) {
        const qsizetype fremd = InWindows1252(zeile->Text, ziel);
        // A result from 0 up is the position of the character that could not be encoded; the
        // exception drops the half-filled buffer, so no caller gets part of a text.
        if (fremd >= 0) {
            throw TFehler(QStringLiteral("Die Zeile „%1“ enthält das Zeichen %2, das die "
                                         "Datendatei (Windows-1252) nicht speichern kann. Es "
                                         "wurde nichts gespeichert.")
                              .arg(zeile->Text, ZeichenFuerMeldung(zeile->Text, fremd)));
        }
        ziel += zeile->Text.size();
        *ziel++ = '\r';
        *ziel++ = '\n';
    }
    return bytes;
}

// Const because reads call it too; it changes the mutable index alone.
void TIniDokument::IndexErneuern() const
{
    m_index.clear();
    m_index.reserve(static_cast<qsizetype>(m_abschnitte.size()));
    // The first section of a name is the one that is read and written.
    for (size_t i = 0; i < m_abschnitte.size(); ++i) {
        const QString gefaltet = m_abschnitte[i].Name.toCaseFolded();
        if (!m_index.contains(gefaltet))
            m_index.insert(gefaltet, static_cast<qsizetype>(i));
    }
    m_indexGueltig = true;
}

// The index holds positions, the result is a pointer into m_abschnitte: it is good until a section
// is added, removed or inserted.
const TIniDokument::TAbschnitt* TIniDokument::Suchen(const QString& name) const
{
    if (!m_indexGueltig)
        IndexErneuern();
    const auto stelle = m_index.constFind(name.toCaseFolded());
    if (stelle == m_index.cend())
        return nullptr;
    return &m_abschnitte[static_cast<size_t>(*stelle)];
}

TIniDokument::TAbschnitt* TIniDokument::Suchen(const QString& name)
{
    // Casting const away is allowed here because this overload runs on a document that is not
    // const itself.
    return const_cast<TAbschnitt*>(std::as_const(*this).Suchen(name));
}

std::optional<QString> TIniDokument::Wert(const QString& abschnitt, const QString& schluessel,
                                          TRaender raender) const
{
    const TAbschnitt* gefunden = Suchen(abschnitt);
    if (!gefunden)
        return std::nullopt;
    for (const TZeile& zeile : gefunden->Zeilen) {
        if (zeile.IstEintrag() && GleichOhneGross(zeile.Schluessel, schluessel))
            return OhneRaender(QStringView(zeile.Text).mid(zeile.WertAnfang), raender).toString();
    }
    return std::nullopt;
}

// The default stands in for a missing key, not for an empty value: "key=" gives the empty text.
QString TIniDokument::TextLesen(const QString& abschnitt, const QString& schluessel,
                                const QString& vorgabe, TRaender raender) const
{
    return Wert(abschnitt, schluessel, raender).value_or(vorgabe);
}

qint32 TIniDokument::ZahlLesen(const QString& abschnitt, const QString& schluessel,
                               qint32 vorgabe) const
{
    const std::optional<QString> wert = Wert(abschnitt, schluessel);
    if (!wert)
        return vorgabe;
    return GanzzahlLesen(*wert).value_or(vorgabe);
}

// Keys that stand twice are listed twice, though Wert returns the first. Blanks around key and
// value go, so "Fehltage = 2" is listed as "Fehltage=2".
QStringList TIniDokument::AbschnittWerte(const QString& abschnitt) const
{
    QStringList werte;
    const TAbschnitt* gefunden = Suchen(abschnitt);
    if (!gefunden)
        return werte;
    for (const TZeile& zeile : gefunden->Zeilen) {
        if (zeile.IstEintrag()) {
            werte.append(zeile.Schluessel + QLatin1Char('=') +
                         OhneRaender(QStringView(zeile.Text).mid(zeile.WertAnfang), TRaender::Beide)
                             .toString());
        }
    }
    return werte;
}

// Shared by TextSchreiben and AbschnittUmbenennen, which call it before they change anything. A
// name "a]b" would come back as "a", and " a" as "a" too.
void TIniDokument::AbschnittsnamePruefen(const QString& abschnitt)
{
    // Such texts come only from a caller that skipped its checks; written as they are they
    // would turn into other lines when the file is read again.
    if (abschnitt.isEmpty() || HatUmbruch(abschnitt) || abschnitt.contains(QLatin1Char(']')) ||
        OhneRaender(abschnitt, TRaender::Beide) != abschnitt) {
        throw TFehler(QStringLiteral("Der Abschnitt „%1“ kann in der Datendatei nicht "
                                     "gespeichert werden.")
                          .arg(abschnitt));
    }
}

void TIniDokument::TextSchreiben(const QString& abschnitt, const QString& schluessel,
                                 const QString& wert, const QString& nach)
{
    AbschnittsnamePruefen(abschnitt);
    // A key "a=b" with the value 1 would come back as key "a" with the value "b=1"; a leading ";"
    // would make the line a comment and a leading "[" a section header.
    if (schluessel.isEmpty() || HatUmbruch(schluessel) || schluessel.contains(QLatin1Char('=')) ||
        OhneRaender(schluessel, TRaender::Beide) != schluessel ||
        schluessel.startsWith(QLatin1Char(';')) || schluessel.startsWith(QLatin1Char('['))) {
        throw TFehler(QStringLiteral("Der Schlüssel „%1“ kann in der Datendatei nicht "
                                     "gespeichert werden.")
                          .arg(schluessel));
    }
    if (HatUmbruch(wert)) {
        throw TFehler(QStringLiteral("Der Wert von „%1“ im Abschnitt „%2“ enthält einen "
                                     "Zeilenumbruch und kann nicht gespeichert werden.")
                          .arg(schluessel, abschnitt));
    }

    // Filled in as ZeileLesen would read the same line, so later reads find the entry without
    // parsing it again.
    TZeile neu;
    neu.Text = schluessel + QLatin1Char('=') + wert;
    neu.Schluessel = schluessel;
    neu.WertAnfang = schluessel.size() + 1;

    TAbschnitt* ziel = Suchen(abschnitt);
    if (!ziel) {
        TAbschnitt abschnittNeu;
        abschnittNeu.Name = abschnitt;
        abschnittNeu.Kopf.Text = QLatin1Char('[') + abschnitt + QLatin1Char(']');
        abschnittNeu.Zeilen.push_back(std::move(neu));
        m_abschnitte.push_back(std::move(abschnittNeu));
        // Suchen has just found no section of this name, so the one now at the end is the first of
        // its name. No other position moved, and one more index entry is enough.
        if (m_indexGueltig) {
            m_index.insert(abschnitt.toCaseFolded(),
                           static_cast<qsizetype>(m_abschnitte.size() - 1));
        }
        return;
    }

    // Written by the program, the section gets the header every reader takes for one.
    if (ziel->KopfOffen) {
        // The name comes from the section and not from the argument, so the spelling in the file
        // stays: writing to "BEN" turns "[Ben" into "[Ben]".
        ziel->Kopf.Text = QLatin1Char('[') + ziel->Name + QLatin1Char(']');
        ziel->KopfOffen = false;
    }
    // A new key goes after the last entry, so that blank lines and comments that close the
    // section stay in front of the next one.
    size_t einfuegen = 0;
    // The loop runs on after `nach` is found, because the key itself may stand further down and
    // must then be replaced there.
    std::optional<size_t> nachDem;
    for (size_t i = 0; i < ziel->Zeilen.size(); ++i) {
        TZeile& zeile = ziel->Zeilen[i];
        if (!zeile.IstEintrag())
            continue;
        if (GleichOhneGross(zeile.Schluessel, schluessel)) {
            // The whole line is replaced, with the caller's spelling of the key and without the
            // old blanks. A second line of the same key further down stays, but Wert stops at this
            // one.
            zeile = std::move(neu);
            return;
        }
        if (!nachDem && !nach.isEmpty() && GleichOhneGross(zeile.Schluessel, nach))
            nachDem = i + 1;
        einfuegen = i + 1;
    }
    // With the lines "a=1", "b=2" and a blank one, a new key goes to position 2, or to 1 when
    // `nach` is "a". In a section without entries it goes to 0, right below the header.
    einfuegen = nachDem.value_or(einfuegen);
    ziel->Zeilen.insert(ziel->Zeilen.begin() + static_cast<std::ptrdiff_t>(einfuegen),
                        std::move(neu));
}

void TIniDokument::ZahlSchreiben(const QString& abschnitt, const QString& schluessel, qint32 wert)
{
    TextSchreiben(abschnitt, schluessel, QString::number(wert));
}

// All sections of the name go at once; if one stayed, the next search would find it and bring its
// old values back.
void TIniDokument::AbschnittLoeschen(const QString& abschnitt)
{
    const QString gefaltet = abschnitt.toCaseFolded();
    const auto entfernt = std::erase_if(m_abschnitte, [&gefaltet](const TAbschnitt& a) {
        return a.Name.toCaseFolded() == gefaltet;
    });
    // The sections behind an erased one have moved up, so the stored positions no longer fit.
    if (entfernt > 0)
        m_indexGueltig = false;
}

QStringList TIniDokument::AbschnittsNamen() const
{
    QStringList namen;
    namen.reserve(static_cast<qsizetype>(m_abschnitte.size()));
    for (const TAbschnitt& abschnitt : m_abschnitte)
        namen.append(abschnitt.Name);
    return namen;
}

// Stelle counts among all sections of the document, before any is removed. Copies put back in this
// ascending order land where they were: from A, B, C without A and C, A goes to 0 and then C to 2.
std::vector<TAbschnittsKopie> TIniDokument::AbschnitteKopieren(const QSet<QString>& gefaltet) const
{
    std::vector<TAbschnittsKopie> kopien;
    for (size_t i = 0; i < m_abschnitte.size(); ++i) {
        const TAbschnitt& abschnitt = m_abschnitte[i];
        if (!gefaltet.contains(abschnitt.Name.toCaseFolded()))
            continue;
        TAbschnittsKopie kopie{static_cast<qsizetype>(i), {abschnitt.Kopf.Text}};
        for (const TZeile& zeile : abschnitt.Zeilen)
            kopie.Zeilen.append(zeile.Text);
        kopien.push_back(std::move(kopie));
    }
    return kopien;
}

// The names in `gefaltet` must be case-folded already: "Ben" in the set would match no section.
void TIniDokument::AbschnitteLoeschen(const QSet<QString>& gefaltet)
{
    const auto entfernt = std::erase_if(m_abschnitte, [&gefaltet](const TAbschnitt& a) {
        return gefaltet.contains(a.Name.toCaseFolded());
    });
    if (entfernt > 0)
        m_indexGueltig = false;
}

void TIniDokument::AbschnittEinsetzen(const TAbschnittsKopie& kopie)
{
    // The lines read as a text of their own give the section as it was read from the file; each
    // ends with its line break, so that an empty last line stays one.
    TIniDokument gelesen = AusText(kopie.Zeilen.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    // The lines must give exactly one section with nothing before its header. An empty list fails
    // as well, since it reads as one blank line before any section.
    if (gelesen.m_abschnitte.size() != 1 || !gelesen.m_vorspann.empty())
        throw TFehler(QStringLiteral("Ein Abschnitt der Datendatei kann nicht zurückgelegt "
                                     "werden."));
    const qsizetype stelle =
        std::clamp<qsizetype>(kopie.Stelle, 0, static_cast<qsizetype>(m_abschnitte.size()));
    // A header without "]" is still marked as open, because AusText has read it afresh.
    m_abschnitte.insert(m_abschnitte.begin() + stelle, std::move(gelesen.m_abschnitte.front()));
    // Later sections have moved back, and the inserted one may now be the first of its name.
    m_indexGueltig = false;
}

// Further sections named `alt` keep that name, and the next of them is then the one found under
// it. Whether `neu` is already in use is not looked at here.
bool TIniDokument::AbschnittUmbenennen(const QString& alt, const QString& neu)
{
    AbschnittsnamePruefen(neu);
    TAbschnitt* abschnitt = Suchen(alt);
    if (!abschnitt)
        return false;
    abschnitt->Name = neu;
    abschnitt->Kopf.Text = QLatin1Char('[') + neu + QLatin1Char(']');
    abschnitt->KopfOffen = false;
    m_indexGueltig = false;
    return true;
}

void TIniDokument::SchluesselLoeschen(const QString& abschnitt, const QString& schluessel)
{
    TAbschnitt* gefunden = Suchen(abschnitt);
    if (!gefunden)
        return;
    // The index can stay: it knows positions of sections, not of lines.
    std::erase_if(gefunden->Zeilen, [&schluessel](const TZeile& zeile) {
        return zeile.IstEintrag() && GleichOhneGross(zeile.Schluessel, schluessel);
    });
}
