#pragma once

#include "Abrechnung.h"
#include "Bericht.h"
#include "Erklaerung.h"
#include "Fehler.h"
#include "WGAusgaben.h"
#include "Zahlentext.h"
#include "Zeitraum.h"

#include <QDate>
#include <QDir>
#include <QList>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>

// The results of November 2025 with Anna, who paid 120,00, and Bert, who paid 30,00, both never
// absent, as the results page shows them.
inline TBericht BeispielBericht()
{
    TBericht bericht;
    bericht.Titel = QStringLiteral("Abrechnung für November 2025");
    bericht.Tabelle = {
        {QStringLiteral("Name"), QStringLiteral("Ausgaben"), QStringLiteral("Sollte"),
         QStringLiteral("Fehlbetrag")},
        {QStringLiteral("Anna"), QStringLiteral("120,00"), QStringLiteral("75,00"),
         QStringLiteral("45,00")},
        {QStringLiteral("Bert"), QStringLiteral("30,00"), QStringLiteral("75,00"),
         QStringLiteral("-45,00")},
    };
    bericht.Tagessatz = QStringLiteral("2,50");
    bericht.GesamtSumme = QStringLiteral("150,00");
    bericht.TageImZeitraum = QStringLiteral("30");
    bericht.GesamtFehltage = QStringLiteral("0");
    bericht.Geldwechsel = {QStringLiteral("Bert -> Anna: 45,00")};
    return bericht;
}

struct TBerichtPerson {
    QString Name;
    double Summe = 0;
    qint32 Fehltage = 0;
};

// The report of November 2025 (30 days) for these people, all included, as the window hands it
// over: the results as the page shows them, the proposal and the explanation.
inline TBericht AbrechnungsBericht(const QList<TBerichtPerson>& personen)
{
    const QLocale locale(QLocale::German, QLocale::Germany);
    TWGAusgaben haushalt;
    QStringList dabei;
    for (const TBerichtPerson& p : personen) {
        TMiBeWoAusgaben* person = haushalt.Add();
        person->Name = p.Name;
        person->Summe = p.Summe;
        person->Fehltage = p.Fehltage;
        dabei.append(p.Name);
    }
    TZeitraum zeitraum;
    zeitraum.Von = zeitraum.Bis = QDate(1899, 12, 30).daysTo(QDate(2025, 11, 1)) + 0.5;
    const TAbrechnungsErgebnis e = Abrechnen(haushalt, dabei, zeitraum, locale);

    TBericht bericht;
    bericht.Titel = ZeitraumText(zeitraum, locale);
    bericht.Tabelle = {{QStringLiteral("Name"), QStringLiteral("Ausgaben"),
                        QStringLiteral("Sollte"), QStringLiteral("Fehlbetrag")}};
    for (const TErgebnisZeile& zeile : e.Zeilen) {
        bericht.Tabelle.append({zeile.Name, BetragText(zeile.Summe, locale),
                                BetragText(zeile.Sollte, locale),
                                BetragText(zeile.Fehlbetrag, locale)});
    }
    bericht.Tagessatz = BetragText(e.Tagessatz, locale);
    bericht.GesamtSumme = BetragText(e.GesamtSumme, locale);
    bericht.TageImZeitraum = GanzzahlText(e.TageImZeitraum);
    bericht.GesamtFehltage = GanzzahlText(e.GesamtFehltage);
    bericht.Geldwechsel = e.Geldwechsel;
    bericht.Erklaerung = AbrechnungErklaeren(e, locale);
    return bericht;
}

// The German message of the error the call raises; a null text when it raises none.
template <class F> QString Fehlermeldung(F&& aufruf)
{
    try {
        aufruf();
    } catch (const TFehler& fehler) {
        return fehler.Meldung();
    }
    return {};
}

// What a program prints on its standard output; the empty text when it fails.
inline QString Ausgabe(const QString& programm, const QStringList& argumente)
{
    QProcess prozess;
    prozess.start(programm, argumente);
    if (!prozess.waitForFinished(-1) || prozess.exitStatus() != QProcess::NormalExit ||
        prozess.exitCode() != 0)
        return {};
    return QString::fromUtf8(prozess.readAllStandardOutput());
}

// The text of every page as pdftotext lays it out, without trailing blanks and without the empty
// lines at a page's end. pdftotext ends each page with a form feed.
inline QList<QStringList> SeitenText(const QString& pdf)
{
    QStringList seiten =
        Ausgabe(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
            .split(u'\f');
    seiten.removeLast();
    QList<QStringList> ergebnis;
    for (const QString& seite : seiten) {
        QStringList zeilen = seite.split(u'\n');
        for (QString& zeile : zeilen) {
            while (zeile.endsWith(u' '))
                zeile.chop(1);
        }
        while (!zeilen.isEmpty() && zeilen.last().isEmpty())
            zeilen.removeLast();
        ergebnis.append(zeilen);
    }
    return ergebnis;
}

// pdftotext begins each line at the left edge of the page's text, so the report's indent of two
// blanks does not show; it is removed from the lines compared alike.
inline QStringList OhneEinzug(QStringList zeilen)
{
    for (QString& zeile : zeilen) {
        while (zeile.startsWith(u' '))
            zeile.remove(0, 1);
    }
    return zeilen;
}

// The printed lines of a page as pdftotext -layout gives them back: it begins at the page's
// first text, at the left edge of the text, and drops the blanks at the ends of lines.
inline QStringList WiePdfText(QStringList zeilen)
{
    while (!zeilen.isEmpty() && zeilen.first().isEmpty())
        zeilen.removeFirst();
    for (QString& zeile : zeilen) {
        while (zeile.endsWith(u' '))
            zeile.chop(1);
    }
    return OhneEinzug(zeilen);
}

// The page of the example report (Anna 120,00, Bert 30,00, 30 days) as pdftotext reads it back:
// it starts at the first text of the page, so the two empty lines at the top do not show.
inline QStringList BeispielSeite(const QString& titel, const QString& datum)
{
    const QString trenner =
        QStringLiteral("---------------------------------------------------------------");
    return {titel,
            trenner,
            QString(),
            QStringLiteral("Name                           Ausgaben   Sollte     Fehlbetrag"),
            QStringLiteral("Anna                           120,00     75,00      45,00"),
            QStringLiteral("Bert                           30,00      75,00      -45,00"),
            trenner,
            QString(),
            QStringLiteral("Tagessatz        : 2,50"),
            QStringLiteral("Gesamtsumme      : 150,00"),
            QStringLiteral("Tage im Zeitraum : 30"),
            QStringLiteral("Gesamtfehltage   : 0"),
            QString(),
            trenner,
            QString(),
            QStringLiteral("So könnte man das Geld austauschen:"),
            QString(),
            QStringLiteral("Bert -> Anna: 45,00"),
            QString(),
            trenner,
            QString(),
            QStringLiteral("Erstellt mit \"Quendal 1.1\" am ") + datum};
}

inline bool HatCodeWerkzeuge()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty();
}

// The contents of the GiroCodes on a page (from 1) of the PDF file, as a phone would read them:
// the page is rendered at 200 dpi by pdftoppm and the codes read by zbarimg, byte for byte (zbar
// would otherwise guess a character set for them). zbarimg writes the codes' bytes one after the
// other, so they are told apart by the "BCD" line every GiroCode begins with. Sorted, as zbarimg
// finds them in no fixed order.
inline QList<QByteArray> GiroCodesLesen(const QString& pdf, int seite)
{
    QTemporaryDir ordner;
    const QString bild = ordner.filePath(QStringLiteral("seite"));
    const QString nummer = QString::number(seite);
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-f"), nummer,
                    QStringLiteral("-l"), nummer, QStringLiteral("-png"),
                    QStringLiteral("-singlefile"), pdf, bild});
    if (!pdftoppm.waitForFinished(-1) || pdftoppm.exitCode() != 0)
        throw TFehler(QStringLiteral("pdftoppm konnte die Seite nicht zeichnen."));
    QProcess zbarimg;
    zbarimg.start(QStringLiteral("zbarimg"),
                  {QStringLiteral("-q"), QStringLiteral("--raw"), QStringLiteral("-Sbinary"),
                   QStringLiteral("--nodbus"), bild + QStringLiteral(".png")});
    // Exit status 4: no code on the page.
    if (!zbarimg.waitForFinished(-1) || (zbarimg.exitCode() != 0 && zbarimg.exitCode() != 4))
        throw TFehler(QStringLiteral("zbarimg konnte das Bild nicht lesen."));
    const QByteArray alles = zbarimg.readAllStandardOutput();
    QList<QByteArray> codes;
    for (qsizetype anfang = alles.indexOf("BCD\n"); anfang >= 0;) {
        const qsizetype naechster = alles.indexOf("BCD\n", anfang + 1);
        codes.append(alles.mid(anfang, naechster < 0 ? -1 : naechster - anfang));
        anfang = naechster;
    }
    if (codes.isEmpty() && !alles.isEmpty())
        codes.append(alles);
    std::sort(codes.begin(), codes.end());
    return codes;
}
