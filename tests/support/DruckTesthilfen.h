#pragma once

#include "Bericht.h"
#include "Fehler.h"

#include <QList>
#include <QProcess>
#include <QStringList>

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
