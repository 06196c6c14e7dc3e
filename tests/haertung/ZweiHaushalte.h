#pragma once

#include "Datum.h"
#include "NamenListe.h"
#include "WGAusgaben.h"
#include "Zeitraum.h"

#include <QLocale>
#include <QStringList>

// The two households that the save-abort test writes in turn into one data file: A with 50
// people in whole-month mode, B with 80 people, longer amount lists and any span. A's people
// are B's first 50, so that both saves touch the same sections and the file alternates
// between two fixed contents (a save keeps the sections it does not write).
struct THaushaltsStand {
    TZeitraum Zeitraum;
    TWGAusgaben Haushalt;
    QStringList NichtDabei;
};

inline const QLocale AbbruchLocale(QLocale::German, QLocale::Germany);

inline QString AbbruchName(int i)
{
    return QStringLiteral("Mitbewohner %1").arg(i, 2, 10, QLatin1Char('0'));
}

// The roster of both households: B's 80 names.
inline void AbbruchNamen(TNamenListe& namen)
{
    for (int i = 0; i < 80; ++i)
        namen.Hinzufuegen(AbbruchName(i));
}

inline void AbbruchHaushalt(THaushaltsStand& stand, char version)
{
    const bool a = version == 'A';
    stand.Zeitraum.GanzerMonat = a;
    stand.Zeitraum.Von = DatumsWert(a ? QDate(2025, 11, 1) : QDate(2026, 2, 3), 0.25);
    stand.Zeitraum.Bis = DatumsWert(QDate(2026, 2, 27), 0.5);
    const int personen = a ? 50 : 80;
    const int zeilen = a ? 3 : 12;
    for (int i = 0; i < personen; ++i) {
        TMiBeWoAusgaben* person = stand.Haushalt.Add();
        person->Name = AbbruchName(i);
        person->Fehltage = a ? i % 5 : (i * 7) % 11;
        for (int k = 0; k < zeilen; ++k) {
            const int cent = a ? 100 * i + k : 7919 * (i + 1) + 131 * k;
            person->Ausgaben.append(AbbruchLocale.toString(cent / 100.0, 'f', 2));
            person->Beschreibungen.append(a ? QStringLiteral("Einkauf %1").arg(k)
                                            : QStringLiteral("Rechnung Nr. %1 für die WG").arg(k));
        }
        if (i % (a ? 9 : 5) == 0)
            stand.NichtDabei.append(person->Name);
    }
}
