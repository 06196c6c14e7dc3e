#include "Bericht.h"

#include "Drucker.h"
#include "QrCode.h"

#include <QDate>
#include <QLocale>

namespace {

// The report's layout: its typewriter face and sizes in points, the width of the separating
// lines and of the table's columns in characters.
const QString TextSchrift = QStringLiteral("Courier New");
constexpr int TextGroesse = 12;
constexpr int SchlussGroesse = 10;
constexpr int TrennlinienBreite = BerichtBreite - 2;
constexpr int NamensSpalte = 30;
constexpr int ZahlenSpalte = 10;

QString Trennlinie()
{
    return QStringLiteral("  ") + QString(TrennlinienBreite, u'-');
}

// The closing line uses a decorative font when the printer has one, else "Arial". The printer's
// font list may spell a name in any letter case.
QString SchlussSchrift(const QStringList& schriften)
{
    for (const QString& name : {QStringLiteral("Kids"), QStringLiteral("Bard"),
                                QStringLiteral("CosmicTwo"), QStringLiteral("Freak")}) {
        if (schriften.contains(name, Qt::CaseInsensitive))
            return name;
    }
    return QStringLiteral("Arial");
}

void ZeileSchreiben(TDrucker& drucker, const QString& text)
{
    drucker.Schreiben(text);
    drucker.ZeileEnde();
}

// Everything between opening and closing the channel.
void Inhalt(TDrucker& drucker, const TBericht& bericht, const QDate& heute, const QLocale& locale)
{
    drucker.ZeileEnde();
    drucker.ZeileEnde();

    drucker.SchriftFett(true);
    ZeileSchreiben(drucker, QStringLiteral("  ") + bericht.Titel);
    ZeileSchreiben(drucker, Trennlinie());
    drucker.ZeileEnde();
    ZeileSchreiben(drucker, TabellenZeile(bericht.Tabelle.value(0)));
    drucker.SchriftFett(false);

    for (qsizetype zeile = 1; zeile < bericht.Tabelle.size(); ++zeile)
        ZeileSchreiben(drucker, TabellenZeile(bericht.Tabelle[zeile]));
    ZeileSchreiben(drucker, Trennlinie());
    drucker.ZeileEnde();

    ZeileSchreiben(drucker, QStringLiteral("  Tagessatz        : ") + bericht.Tagessatz);
    ZeileSchreiben(drucker, QStringLiteral("  Gesamtsumme      : ") + bericht.GesamtSumme);
    ZeileSchreiben(drucker, QStringLiteral("  Tage im Zeitraum : ") + bericht.TageImZeitraum);
    ZeileSchreiben(drucker, QStringLiteral("  Gesamtfehltage   : ") + bericht.GesamtFehltage);
    drucker.ZeileEnde();

    ZeileSchreiben(drucker, Trennlinie());
    drucker.ZeileEnde();
    ZeileSchreiben(drucker, QStringLiteral("  So könnte man das Geld austauschen:"));
    drucker.ZeileEnde();
    for (const QString& zeile : bericht.Geldwechsel)
        ZeileSchreiben(drucker, QStringLiteral("  ") + zeile);

    drucker.ZeileEnde();
    ZeileSchreiben(drucker, Trennlinie());
    drucker.ZeileEnde();

    // The two blanks are drawn in the text's size before the size changes, so the closing line
    // keeps the height of the report's text.
    drucker.SchriftName(SchlussSchrift(drucker.Schriften()));
    drucker.Schreiben(QStringLiteral("  "));
    drucker.Leeren();
    drucker.SchriftGroesse(SchlussGroesse);
    // The closing line names version 1.1 whatever the program's version.
    drucker.Schreiben(QStringLiteral("  Erstellt mit \"Quendal 1.1\" am ") +
                      locale.toString(heute, QStringLiteral("dd. MMMM yyyy")));
    drucker.Leeren();
}

// A slip beside its GiroCode: who pays whom how much, and what the code gives the bank. Without
// a code the same lines stand on their own, after the report's indent.
QStringList UeberweisungsZeilen(const TUeberweisung& u)
{
    return {u.Zeile, QStringLiteral("Kontoinhaber     : ") + u.Kontoinhaber,
            QStringLiteral("IBAN             : ") + u.Iban,
            QStringLiteral("Betrag           : ") + u.Betrag + QStringLiteral(" EUR"),
            QStringLiteral("Verwendungszweck : ") + u.Verwendungszweck};
}

void UeberweisungSchreiben(TDrucker& drucker, const TUeberweisung& u)
{
    if (!u.GiroCode.isEmpty()) {
        drucker.Schreiben(QStringLiteral("  "));
        drucker.CodeBlock(QrCodeBild(u.GiroCode), GiroCodeKanteMm, UeberweisungsZeilen(u));
        return;
    }
    if (u.Iban.isEmpty()) {
        ZeileSchreiben(drucker, QStringLiteral("  ") + u.Zeile);
        ZeileSchreiben(drucker, QStringLiteral("  keine Bankverbindung hinterlegt"));
        return;
    }
    for (const QString& zeile : UeberweisungsZeilen(u))
        ZeileSchreiben(drucker, QStringLiteral("  ") + zeile);
    ZeileSchreiben(drucker, QStringLiteral("  Für diesen Betrag gibt es keinen GiroCode."));
}

// A further page, begun as the report's first page: two empty lines, the bold heading over its
// line, an empty line. The font is set in full again, as the report ended in the closing font.
void SeiteBeginnen(TDrucker& drucker, const QString& titel)
{
    drucker.NeueSeite();
    drucker.SchriftName(TextSchrift);
    drucker.SchriftGroesse(TextGroesse);
    drucker.ZeileEnde();
    drucker.ZeileEnde();
    drucker.SchriftFett(true);
    ZeileSchreiben(drucker, QStringLiteral("  ") + titel);
    ZeileSchreiben(drucker, Trennlinie());
    drucker.ZeileEnde();
    drucker.SchriftFett(false);
}

// A paragraph within the report's width, after its indent; `haengend` indents the lines after
// its first further, so that the items of a list stand out.
void AbsatzSchreiben(TDrucker& drucker, const QString& text, bool haengend = false)
{
    const QString einzug = QStringLiteral("  ");
    for (const QString& zeile :
         Umbrechen(text, einzug, haengend ? einzug + QStringLiteral("  ") : einzug))
        ZeileSchreiben(drucker, zeile);
}

// The rate first, as each person's share is reckoned with it; then the people, the totals, the
// way the proposal is made, and the cents in which its payments differ from the table.
void ErklaerungSchreiben(TDrucker& drucker, const TErklaerung& erklaerung)
{
    SeiteBeginnen(drucker, ErklaerungTitel);
    AbsatzSchreiben(drucker, erklaerung.Tagessatz);
    drucker.ZeileEnde();
    for (const QString& person : erklaerung.Personen)
        AbsatzSchreiben(drucker, person, true);
    drucker.ZeileEnde();
    AbsatzSchreiben(drucker, erklaerung.Summen);
    drucker.ZeileEnde();
    AbsatzSchreiben(drucker, erklaerung.Verfahren);
    drucker.ZeileEnde();
    if (erklaerung.Cent.isEmpty())
        AbsatzSchreiben(drucker, CentStimmenText);
    for (const QString& cent : erklaerung.Cent)
        AbsatzSchreiben(drucker, cent, true);
}

// The page of transfer slips.
void UeberweisungenSchreiben(TDrucker& drucker, const TBericht& bericht)
{
    SeiteBeginnen(drucker, QStringLiteral("Überweisungen"));
    ZeileSchreiben(drucker,
                   QStringLiteral("  Die Banking-App füllt die Überweisung aus, wenn sie den"));
    ZeileSchreiben(drucker, QStringLiteral("  GiroCode scannt (Foto- oder QR-Überweisung)."));
    drucker.ZeileEnde();
    for (const TUeberweisung& u : bericht.Ueberweisungen) {
        UeberweisungSchreiben(drucker, u);
        drucker.ZeileEnde();
    }
}

} // namespace

void BerichtSchreiben(TDrucker& drucker, const TBericht& bericht, const QDate& heute,
                      const QLocale& locale)
{
    KanalSchreiben(drucker, [&] {
        Inhalt(drucker, bericht, heute, locale);
        if (!bericht.Erklaerung.Personen.isEmpty())
            ErklaerungSchreiben(drucker, bericht.Erklaerung);
        if (!bericht.Ueberweisungen.empty())
            UeberweisungenSchreiben(drucker, bericht);
    });
}

void KanalSchreiben(TDrucker& drucker, const std::function<void()>& inhalt)
{
    // The font is set in full each time: the previous print ended in the closing font.
    drucker.SchriftName(TextSchrift);
    drucker.SchriftGroesse(TextGroesse);
    drucker.SchriftFett(false);
    drucker.Hochformat();

    try {
        drucker.KanalOeffnen();
        inhalt();
    } catch (...) {
        // The pages drawn so far are still printed. The user is told of the error that stopped
        // the print, not of one the close may add to it.
        try {
            drucker.KanalSchliessen();
        } catch (...) {
        }
        throw;
    }
    drucker.KanalSchliessen();
}

QString TabellenZeile(const QStringList& zellen)
{
    return QStringLiteral("  ") + zellen.value(0).leftJustified(NamensSpalte) + u' ' +
           zellen.value(1).leftJustified(ZahlenSpalte) + u' ' +
           zellen.value(2).leftJustified(ZahlenSpalte) + u' ' +
           zellen.value(3).leftJustified(ZahlenSpalte);
}

QStringList Umbrechen(const QString& text, const QString& einzug, const QString& fortsetzung)
{
    QStringList zeilen;
    QString zeile = einzug;
    bool frisch = true; // no word on the line yet
    // Blanks next to each other give empty words: within a line they stay, at the beginning of a
    // line and at a break they go.
    for (const QString& wort : text.split(u' ')) {
        if (!frisch && zeile.size() + 1 + wort.size() > BerichtBreite) {
            while (zeile.endsWith(u' '))
                zeile.chop(1);
            zeilen.append(zeile);
            zeile = fortsetzung;
            frisch = true;
        }
        if (frisch && wort.isEmpty())
            continue;
        zeile += frisch ? wort : u' ' + wort;
        frisch = false;
    }
    zeilen.append(zeile);
    return zeilen;
}
