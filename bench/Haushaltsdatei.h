/*
 * Builds a made-up household in memory and lets TDatenDatei write it to `pfad`, the roster first
 * and then the people; the fixed seed makes equal arguments give equal amounts and absent days.
 */
#pragma once

#include "DatenDatei.h"
#include "Datum.h"
#include "NamenListe.h"
#include "WGAusgaben.h"
#include "Zeitraum.h"

#include <QLocale>
#include <QRandomGenerator>

// Writes a data file for the benchmarks: `personen` people with `zeilen` amount lines each,
// every seventh not included, in whole-month mode for November 2025.
inline void HaushaltsdateiAnlegen(const QString& pfad, int personen, int zeilen)
{
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    QRandomGenerator zufall(42);
    TZeitraum zeitraum;
    zeitraum.Von = DatumsWert(QDate(2025, 11, 1), 0.5);
    TNamenListe namen(deutsch);
    TWGAusgaben haushalt;
    QStringList nichtDabei;
    for (int i = 0; i < personen; ++i) {
        const QString name =
            QStringLiteral("Mitbewohnerin Nummer %1").arg(i, 5, 10, QLatin1Char('0'));
        namen.Hinzufuegen(name);
        TMiBeWoAusgaben* p = haushalt.Add();
        p->Name = name;
        p->Fehltage = zufall.bounded(10);
        for (int k = 0; k < zeilen; ++k) {
            // A drawn 1234 becomes 12.34 and is stored as the German text "12,34"; amounts run
            // from 0,00 to 99,99.
            p->Ausgaben.append(deutsch.toString(zufall.bounded(10000) / 100.0, 'f', 2));
            p->Beschreibungen.append(QStringLiteral("Einkauf für die WG Nr. %1").arg(k));
        }
        // With 20 people the indices 3, 10 and 17 are left out; with fewer than four nobody is.
        if (i % 7 == 3)
            nichtDabei.append(name);
    }
    const TDatenDatei datei(pfad);
    // The roster is written with its first entry, so without people there is nothing to pass and
    // this step is left out.
    if (personen > 0)
        datei.NamenListeSchreiben(namen, namen.Eintrag(0));
    datei.DatenSpeichern(zeitraum, haushalt, nichtDabei, deutsch);
}
