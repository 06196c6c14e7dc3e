#include "Einstiege.h"

#include "HaushaltsStand.h"

#include "DatenDatei.h"
#include "Datum.h"
#include "DatumsText.h"
#include "Fehler.h"
#include "IniDokument.h"
#include "NamenListe.h"
#include "WGAusgaben.h"
#include "Windows1252.h"
#include "Zahlenlesen.h"
#include "Zahlentext.h"
#include "Zeitraum.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

#include <array>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

const QLocale Deutsch(QLocale::German, QLocale::Germany);
// Today for every load: far enough from any year boundary that two-digit years are unambiguous
// in both directions.
const QDate Heute(2026, 12, 15);

// The bytes as the writer must give them back: every line as it stood, each ended by CR LF;
// a line ends at CR LF, LF or a lone CR. Written without the reader's code on purpose.
QByteArray ZeilenMitCrLf(QByteArrayView bytes)
{
    QByteArray ergebnis;
    ergebnis.reserve(bytes.size() + bytes.size() / 8 + 2);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r') {
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            ergebnis.append("\r\n");
        } else if (c == '\n') {
            ergebnis.append("\r\n");
        } else {
            ergebnis.append(c);
        }
    }
    if (!bytes.isEmpty() && bytes.back() != '\r' && bytes.back() != '\n')
        ergebnis.append("\r\n");
    return ergebnis;
}

QString OhneBlanks(const QString& text)
{
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (anfang < ende && blank(text[anfang]))
        ++anfang;
    while (ende > anfang && blank(text[ende - 1]))
        --ende;
    return text.mid(anfang, ende - anfang);
}

// Windows-1252 bytes the file rule cannot tell from UTF-8: text that happens to be valid UTF-8,
// or that begins with the three characters of the UTF-8 byte-order mark ("ï»¿"). They read back
// as other text; no German text looks like either.
bool WieUtf8(QByteArrayView bytes)
{
    return IstUtf8Datei(bytes) || bytes.startsWith(QByteArrayView("\xEF\xBB\xBF"));
}

// A written value must be found under its section and key, also after the document has been
// written and read again; an erased section must be gone in both.
QString SchreibenUndLoeschenPruefen(const TIniDokument& dokument, const QString& abschnitt,
                                    const QString& schluessel, const QString& wert)
{
    TIniDokument arbeit = dokument;
    try {
        arbeit.TextSchreiben(abschnitt, schluessel, wert);
    } catch (const TFehler&) {
        // Names the file cannot hold are refused before anything changes.
        return {};
    }
    const QString erwartet = OhneBlanks(wert);
    const auto gelesen = arbeit.Wert(abschnitt, schluessel);
    if (gelesen != erwartet)
        return QStringLiteral("Geschriebener Wert nicht zurückgelesen: [%1] %2")
            .arg(abschnitt, schluessel);
    const QByteArray geschrieben = arbeit.AlsBytes();
    if (WieUtf8(geschrieben))
        return {};
    TIniDokument wieder = TIniDokument::AusBytes(geschrieben);
    if (wieder.Wert(abschnitt, schluessel) != erwartet) {
        return QStringLiteral("Geschriebener Wert nach Speichern und Lesen verändert: [%1] %2")
            .arg(abschnitt, schluessel);
    }

    wieder.AbschnittLoeschen(abschnitt);
    if (wieder.Wert(abschnitt, schluessel) || !wieder.AbschnittWerte(abschnitt).isEmpty())
        return QStringLiteral("Gelöschter Abschnitt noch lesbar: [%1]").arg(abschnitt);
    const QByteArray ohneBytes = wieder.AlsBytes();
    if (WieUtf8(ohneBytes))
        return {};
    const TIniDokument ohne = TIniDokument::AusBytes(ohneBytes);
    if (ohne.Wert(abschnitt, schluessel) || !ohne.AbschnittWerte(abschnitt).isEmpty())
        return QStringLiteral("Gelöschter Abschnitt nach Speichern wieder da: [%1]").arg(abschnitt);
    return {};
}

bool GleicheZahl(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

// What a load must give whatever the file holds.
QString LadungPruefen(const THaushaltsStand& s)
{
    if (s.Haushalt.Count() != s.NamenListe.Anzahl())
        return QStringLiteral("Nicht ein Datensatz je Name geladen");
    if (s.Dabei.size() + s.NichtDabei.size() != s.Haushalt.Count())
        return QStringLiteral("Teilnehmerlisten passen nicht zum Haushalt");
    for (int i = 0; i < s.Haushalt.Count(); ++i) {
        const TMiBeWoAusgaben* person = s.Haushalt.Items(i);
        if (person->Name != s.NamenListe.Eintrag(i))
            return QStringLiteral("Datensatz %1 nicht in Namensreihenfolge").arg(i);
        for (const QString& betrag : person->Ausgaben) {
            if (!BetragLesen(betrag, Deutsch))
                return QStringLiteral("Unlesbarer Betrag geladen: %1").arg(betrag);
        }
        // One mark at most per amount line, and none after the last recurring line.
        if (person->Wiederkehrend.size() > person->Ausgaben.size() ||
            (!person->Wiederkehrend.isEmpty() && !person->Wiederkehrend.last()))
            return QStringLiteral("Marken von %1 passen nicht zu den Zeilen").arg(person->Name);
    }
    if (!s.Zeitraum.GanzerMonat && TageZwischen(s.Zeitraum.Von, s.Zeitraum.Bis) <= 0)
        return QStringLiteral("Beliebiger Zeitraum mit Ende nicht nach dem Anfang geladen");
    return {};
}

// A saved and reloaded state must be the state that was saved, except for what the file
// format drops on purpose: descriptions beside no amount line.
QString GleichGeladen(const THaushaltsStand& vorher, const THaushaltsStand& nachher,
                      const QString& meldung, const QString& wie)
{
    const auto fehler = [&wie](const QString& was) { return wie + QStringLiteral(": ") + was; };
    if (!meldung.isEmpty())
        return fehler(QStringLiteral("Meldung beim Laden: ") + meldung);
    const TZeitraum& a = vorher.Zeitraum;
    const TZeitraum& b = nachher.Zeitraum;
    if (a.GanzerMonat != b.GanzerMonat)
        return fehler(QStringLiteral("Modus verändert"));
    if (TagVonWert(a.Von) != TagVonWert(b.Von)) {
        return fehler(QStringLiteral("Anfang verändert: %1 statt %2")
                          .arg(TagVonWert(b.Von).toString(Qt::ISODate),
                               TagVonWert(a.Von).toString(Qt::ISODate)));
    }
    if (!a.GanzerMonat && TagVonWert(a.Bis) != TagVonWert(b.Bis))
        return fehler(QStringLiteral("Ende verändert"));
    if (vorher.NamenListe.Namen() != nachher.NamenListe.Namen())
        return fehler(QStringLiteral("Namensliste verändert"));
    if (vorher.Dabei != nachher.Dabei || vorher.NichtDabei != nachher.NichtDabei)
        return fehler(QStringLiteral("Teilnahme verändert"));
    if (vorher.Haushalt.Count() != nachher.Haushalt.Count())
        return fehler(QStringLiteral("Zahl der Datensätze verändert"));
    for (int i = 0; i < vorher.Haushalt.Count(); ++i) {
        const TMiBeWoAusgaben* p = vorher.Haushalt.Items(i);
        const TMiBeWoAusgaben* q = nachher.Haushalt.Items(i);
        const QStringList beschreibungen =
            p->Ausgaben.isEmpty() ? QStringList() : p->Beschreibungen;
        if (p->Name != q->Name || p->Fehltage != q->Fehltage || p->Ausgaben != q->Ausgaben ||
            !GleicheZahl(p->Summe, q->Summe) || beschreibungen != q->Beschreibungen ||
            p->Wiederkehrend != q->Wiederkehrend)
            return fehler(QStringLiteral("Datensatz von %1 verändert").arg(p->Name));
    }
    return {};
}

bool DateiSchreiben(const QString& pfad, QByteArrayView bytes)
{
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           datei.write(bytes.data(), bytes.size()) == bytes.size();
}

QByteArray DateiInhalt(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

const std::array<QLocale, 8>& Locales()
{
    static const std::array<QLocale, 8> locales = {
        QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::French, QLocale::France),
        QLocale(QLocale::German, QLocale::Switzerland),
        QLocale(QLocale::English, QLocale::UnitedKingdom),
        QLocale(QLocale::Japanese, QLocale::Japan),
        QLocale(QLocale::Finnish, QLocale::Finland),
        QLocale::c(),
    };
    return locales;
}

// The amount rule as a pattern: blanks, sign, digits with at most one separator (at least a
// digit or the separator), an exponent whose digits may be missing, blanks.
const QRegularExpression& BetragsMuster(const QString& trenner)
{
    static QHash<QString, QRegularExpression> muster;
    auto stelle = muster.find(trenner);
    if (stelle == muster.end()) {
        const QString t = QRegularExpression::escape(trenner);
        stelle = muster.insert(
            trenner,
            QRegularExpression(QRegularExpression::anchoredPattern(
                QStringLiteral(" *[+-]?(?:[0-9]+(?:%1[0-9]*)?|%1[0-9]*)(?:[eE][+-]?[0-9]*)? *")
                    .arg(t))));
    }
    return *stelle;
}

// The digits before the separator without leading zeros.
qsizetype GanzeStellen(const QString& text, const QString& trenner)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('+') ||
                               text[i] == QLatin1Char('-') || text[i] == QLatin1Char('0')))
        ++i;
    qsizetype stellen = 0;
    while (i < text.size() && text[i].isDigit() && !QStringView(text).mid(i).startsWith(trenner))
        ++stellen, ++i;
    return stellen;
}

QString BetragsregelPruefen(const QString& text, const QLocale& locale)
{
    const QString trenner = locale.decimalPoint();
    const auto wert = BetragLesen(text, locale);
    const bool passt = BetragsMuster(trenner).match(text).hasMatch();
    if (wert) {
        if (!passt)
            return QStringLiteral("Betrag gelesen, der der Regel nicht folgt: „%1“").arg(text);
        if (!std::isfinite(*wert) || std::fabs(*wert) > static_cast<long double>(DBL_MAX))
            return QStringLiteral("Betrag außerhalb des double-Bereichs gelesen: „%1“").arg(text);
        return {};
    }
    // Only a value beyond the range of a double may fail a text that follows the rule: it
    // needs an exponent with digits or more than 308 digits before the separator.
    static const QRegularExpression exponent(QStringLiteral("[eE][+-]?[0-9]"));
    if (passt && !exponent.match(text).hasMatch() && GanzeStellen(text, trenner) <= 308)
        return QStringLiteral("Betrag nach der Regel nicht gelesen: „%1“").arg(text);
    return {};
}

bool NurZiffern(QStringView text, int basis)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool dezimal = u >= u'0' && u <= u'9';
        const bool hex = (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
        if (!dezimal && !(basis == 16 && hex))
            return false;
    }
    return !text.isEmpty();
}

// The integer rule, built on Qt's conversion instead of the program's own loop.
std::optional<qint32> GanzzahlNachRegel(const QString& text)
{
    QStringView rest(text);
    while (rest.startsWith(QLatin1Char(' ')))
        rest = rest.mid(1);
    QStringView hex;
    bool istHex = true;
    if (rest.startsWith(QLatin1String("0x")) || rest.startsWith(QLatin1String("0X")))
        hex = rest.mid(2);
    else if (rest.startsWith(QLatin1Char('$')) || rest.startsWith(QLatin1Char('x')) ||
             rest.startsWith(QLatin1Char('X')))
        hex = rest.mid(1);
    else
        istHex = false;

    bool ok = false;
    qlonglong wert = 0;
    if (istHex) {
        if (!NurZiffern(hex, 16))
            return std::nullopt;
        wert = hex.toLongLong(&ok, 16);
    } else {
        QStringView ziffern = rest;
        if (ziffern.startsWith(QLatin1Char('+')) || ziffern.startsWith(QLatin1Char('-')))
            ziffern = ziffern.mid(1);
        if (!NurZiffern(ziffern, 10))
            return std::nullopt;
        wert = rest.toLongLong(&ok, 10);
    }
    // A number too long for 64 bits is far beyond 32 bits too.
    if (!ok || wert < std::numeric_limits<qint32>::min() ||
        wert > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(wert);
}

QString DatumPruefen(const QString& text, const QLocale& locale)
{
    const auto tag = DatumLesen(text, locale, Heute);
    if (!tag)
        return {};
    if (!tag->isValid())
        return QStringLiteral("Ungültiges Datum gelesen aus „%1“").arg(text);
    // What the data file stores for a date must read back as that date.
    const QString geschrieben = DatumsText(*tag, locale);
    const auto wieder = DatumLesen(geschrieben, locale, Heute);
    if (wieder != tag) {
        return QStringLiteral("Datum %1 aus „%2“ geschrieben als „%3“ liest nicht zurück")
            .arg(tag->toString(Qt::ISODate), text, geschrieben);
    }
    return {};
}

// The three number texts of a double: they must read back by the amount rule as the value they
// round to. Beyond 1e300 the rounded digits may exceed the largest double, and these texts are
// only shown, never read again.
QString ZahlTextePruefen(double wert, const QLocale& locale)
{
    const QString texte[] = {ZahlText(wert, locale), BetragText(wert, locale),
                             VorschlagBetragText(wert, locale)};
    if (!std::isfinite(wert)) {
        const QString erwartet = std::isnan(wert) ? QStringLiteral("NAN")
                                 : wert < 0       ? QStringLiteral("-INF")
                                                  : QStringLiteral("INF");
        for (const QString& text : texte) {
            if (text != erwartet)
                return QStringLiteral("Nicht endlicher Wert als „%1“ gezeigt").arg(text);
        }
        return {};
    }
    const QString trenner = locale.decimalPoint();
    for (const QString& text : {texte[1], texte[2]}) {
        if (text.contains(QLatin1Char('E')))
            continue;
        const qsizetype stelle = text.lastIndexOf(trenner);
        if (stelle < 0 || text.size() - stelle - trenner.size() != 2)
            return QStringLiteral("Betrag %1 nicht mit zwei Nachkommastellen: „%2“")
                .arg(wert)
                .arg(text);
    }
    if (std::fabs(wert) > 1e300)
        return {};
    const double betrag = std::fabs(wert);
    const double kleinst = std::numeric_limits<double>::denorm_min();
    const double toleranz[] = {betrag * 6e-15 + kleinst,
                               std::max(0.005, betrag * 5e-6) * (1 + 1e-12) + kleinst,
                               0.005 * (1 + 1e-12) + betrag * 1e-16 + kleinst};
    for (int i = 0; i < 3; ++i) {
        const auto gelesen = BetragLesen(texte[i], locale);
        if (!gelesen)
            return QStringLiteral("Zahltext „%1“ von %2 liest nicht")
                .arg(texte[i])
                .arg(wert, 0, 'g', 17);
        if (std::fabs(static_cast<double>(*gelesen) - wert) > toleranz[i]) {
            return QStringLiteral("Zahltext „%1“ weicht zu weit von %2 ab")
                .arg(texte[i])
                .arg(wert, 0, 'g', 17);
        }
    }
    return {};
}

} // namespace

QString IniEinstieg(QByteArrayView bytes)
{
    const TIniDokument dokument =
        TIniDokument::AusBytes(QByteArray::fromRawData(bytes.data(), bytes.size()));
    // A Windows-1252 file comes back byte for byte; a file read as UTF-8 comes back as the same
    // lines in Windows-1252, or is refused when it holds a character that code page lacks.
    // A byte-order mark at the start is never part of the text.
    const QByteArrayView bom("\xEF\xBB\xBF");
    QByteArray erwartet = ZeilenMitCrLf(bytes.startsWith(bom) ? bytes.sliced(bom.size()) : bytes);
    const bool utf8 = IstUtf8Datei(bytes);
    if (utf8) {
        // The mark was cut off above; a second one is a character of the text.
        QStringDecoder dekodierer(QStringConverter::Utf8,
                                  QStringConverter::Flag::ConvertInitialBom);
        const QString text = dekodierer.decode(erwartet);
        if (ErstesFremdzeichen(text) >= 0) {
            try {
                dokument.AlsBytes();
            } catch (const TFehler&) {
                return {};
            }
            return QStringLiteral("Zeichen außerhalb von Windows-1252 geschrieben");
        }
        erwartet = NachWindows1252(text);
    }
    QByteArray geschrieben;
    try {
        geschrieben = dokument.AlsBytes();
    } catch (const TFehler& fehler) {
        return QStringLiteral("Gelesenes Dokument nicht schreibbar: ") + fehler.Meldung();
    }
    if (geschrieben != erwartet)
        return QStringLiteral("Geschriebene Zeilen weichen von den gelesenen ab");

    // The roster's entries name the person sections, as the data file uses them.
    const QStringList roster = dokument.AbschnittWerte(QStringLiteral("WG"));
    for (qsizetype i = 0; i < std::min<qsizetype>(roster.size(), 2); ++i) {
        const qsizetype gleich = roster[i].indexOf(QLatin1Char('='));
        const QString schluessel = roster[i].left(gleich);
        const QString name = roster[i].mid(gleich + 1);
        // Read as the data file reads them; only the sanitizers judge these two.
        dokument.TextLesen(name, QStringLiteral("Ausgaben"), QString(), TRaender::NurHinten);
        dokument.ZahlLesen(name, QStringLiteral("Fehltage"), 0);
        for (const QString& fehler :
             {SchreibenUndLoeschenPruefen(dokument, name, QStringLiteral("Fehltage"), name),
              SchreibenUndLoeschenPruefen(dokument, QStringLiteral("WG"), schluessel, name),
              SchreibenUndLoeschenPruefen(dokument, name, schluessel, schluessel)}) {
            if (!fehler.isEmpty())
                return fehler;
        }
    }
    return {};
}

QString DatenDateiEinstieg(QByteArrayView bytes, const QString& verzeichnis)
{
    const QString pfad = verzeichnis + QStringLiteral("/quendal_data.cfg");
    const QString neu = verzeichnis + QStringLiteral("/neu.cfg");
    if (!DateiSchreiben(pfad, bytes) || (QFile::exists(neu) && !QFile::remove(neu)))
        return QStringLiteral("Arbeitsdateien in %1 nicht schreibbar").arg(verzeichnis);

    THaushaltsStand erster(Deutsch);
    const QString meldung = erster.Laden(TDatenDatei(pfad), Heute);
    if (QString fehler = LadungPruefen(erster); !fehler.isEmpty())
        return fehler;
    // After a broken roster the program ends without writing.
    if (!meldung.isEmpty())
        return {};

    // A file read as UTF-8 may hold characters Windows-1252 lacks; the save refuses it then,
    // with a message, and changes nothing.
    const bool utf8 = IstUtf8Datei(bytes);
    if (utf8 && ErstesFremdzeichen(DateiTextLesen(bytes)) >= 0) {
        try {
            TDatenDatei(pfad).DatenSpeichern(erster.Zeitraum, erster.Haushalt, erster.NichtDabei,
                                             Deutsch);
        } catch (const TFehler&) {
            if (DateiInhalt(pfad) != bytes)
                return QStringLiteral("Abgelehntes Speichern hat die Datei verändert");
            return {};
        }
    }
    try {
        // The close: the same file, with every line the program does not know kept.
        TDatenDatei(pfad).DatenSpeichern(erster.Zeitraum, erster.Haushalt, erster.NichtDabei,
                                         Deutsch);
        if (WieUtf8(DateiInhalt(pfad)))
            return {};
        THaushaltsStand zweiter(Deutsch);
        const QString zweiteMeldung = zweiter.Laden(TDatenDatei(pfad), Heute);
        if (QString fehler =
                GleichGeladen(erster, zweiter, zweiteMeldung, QStringLiteral("Gleiche Datei"));
            !fehler.isEmpty())
            return fehler;

        // A new file holding only what the program writes.
        const TDatenDatei datei(neu);
        if (erster.NamenListe.Anzahl() > 0)
            datei.NamenListeSchreiben(erster.NamenListe, erster.NamenListe.Eintrag(0));
        if (WieUtf8(DateiInhalt(neu)))
            return {};
        datei.DatenSpeichern(erster.Zeitraum, erster.Haushalt, erster.NichtDabei, Deutsch);
        if (WieUtf8(DateiInhalt(neu)))
            return {};
        THaushaltsStand dritter(Deutsch);
        const QString dritteMeldung = dritter.Laden(datei, Heute);
        return GleichGeladen(erster, dritter, dritteMeldung, QStringLiteral("Neue Datei"));
    } catch (const TFehler& fehler) {
        return QStringLiteral("Geladener Stand nicht speicherbar: ") + fehler.Meldung();
    }
}

QString TextregelnEinstieg(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return {};
    const QLocale& locale = Locales()[static_cast<unsigned char>(bytes[0]) % Locales().size()];
    const QByteArrayView rest = bytes.sliced(1);
    const QString text = QString::fromUtf8(rest);

    if (QString fehler = BetragsregelPruefen(text, locale); !fehler.isEmpty())
        return fehler;
    if (GanzzahlLesen(text) != GanzzahlNachRegel(text))
        return QStringLiteral("Ganzzahlregel abweichend für „%1“").arg(text);
    if (QString fehler = DatumPruefen(text, locale); !fehler.isEmpty())
        return fehler;
    if (rest.size() >= 8) {
        double wert = 0;
        std::memcpy(&wert, rest.data(), sizeof wert);
        if (QString fehler = ZahlTextePruefen(wert, locale); !fehler.isEmpty())
            return fehler;
    }
    if (const auto betrag = BetragLesen(text, locale))
        return ZahlTextePruefen(static_cast<double>(*betrag), locale);
    return {};
}
