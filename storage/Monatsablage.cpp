/*
 * Lists the settlements kept in a folder and reads their inputs back. AbgelegteMonate pairs data
 * files and reports by their common name and gives each data file to MonatsDateiLesen, which
 * checks the file and its date before it loads anything. A file refused there does not end the
 * listing: its reason goes into Fehler and the entry stays in the list.
 */
#include "Monatsablage.h"

#include "DatenDatei.h"
#include "Datum.h"
#include "DatumsText.h"
#include "IniDatei.h"
#include "NamenListe.h"
#include "WGAusgaben.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>

#include <algorithm>

TMonatsDatei MonatsDateiLesen(const QString& pfad, const QDate& heute, const QLocale& locale)
{
    const std::optional<TIniDokument> dokument = IniLesen(pfad);
    // IniLesen gives an empty document for a missing file, so the second test is needed to report
    // that file as unreadable too.
    if (!dokument || !QFileInfo(pfad).isFile())
        return {std::nullopt, QStringLiteral("Die Datei kann nicht gelesen werden.")};
    // The load takes a missing date for today's: a file without one is no kept settlement.
    const QString datum =
        dokument->TextLesen(QStringLiteral("BASISWERTE"), QStringLiteral("Datum"), QString());
    if (!DateiDatumLesen(datum, locale, heute))
        return {std::nullopt, QStringLiteral("Die Datei nennt keinen Zeitraum einer Abrechnung.")};

    TZeitraum zeitraum;
    TNamenListe namenListe(locale);
    TWGAusgaben haushalt;
    QStringList dabei;
    QStringList nichtDabei;
    // The load fills the locals named here through `stand`; the period, the household and the
    // absent names are read from them afterwards.
    TDatenStand stand{zeitraum, namenListe, haushalt, dabei, nichtDabei};
    if (!TDatenDatei(pfad).DatenLaden(stand, heute, locale).isEmpty()) {
        return {std::nullopt,
                QStringLiteral("Die Namensliste der Datei ist beschädigt (doppelte oder "
                               "unzulässige Namen).")};
    }
    // Made after the load, so that it takes the period of the file and not the initial one.
    TEingabenStand eingaben{zeitraum, {}};
    for (int i = 0; i < haushalt.Count(); ++i) {
        const TMiBeWoAusgaben* p = haushalt.Items(i);
        // Whoever is not listed as absent counts as present, also a person who stands in neither
        // list.
        eingaben.Personen.push_back({p->Name, p->Ausgaben, p->Beschreibungen, p->Fehltage, p->Summe,
                                     !nichtDabei.contains(p->Name), p->IBAN, p->Kontoinhaber});
    }
    return {eingaben, QString()};
}

std::vector<TAbgelegterMonat> AbgelegteMonate(const QString& ordner, const QDate& heute,
                                              const QLocale& locale)
{
    // By name: a data file and a report of one period go together.
    QMap<QString, TAbgelegterMonat> monate;
    const QFileInfoList dateien = QDir(ordner).entryInfoList(
        {QStringLiteral("Abrechnung *.cfg"), QStringLiteral("Abrechnung *.pdf")},
        QDir::Files | QDir::Readable | QDir::Hidden, QDir::Name);
    for (const QFileInfo& datei : dateien) {
        // Cuts at the last dot alone, so dots within a period survive: "Abrechnung 1.11.cfg" gives
        // "Abrechnung 1.11".
        const QString name = datei.completeBaseName();
        // The first file of a name creates the entry, the second one fills in its other path.
        TAbgelegterMonat& monat = monate[name];
        monat.Name = name;
        if (datei.suffix() == QLatin1String("cfg"))
            monat.Datendatei = datei.absoluteFilePath();
        else
            monat.Bericht = datei.absoluteFilePath();
    }

    std::vector<TAbgelegterMonat> liste;
    liste.reserve(static_cast<size_t>(monate.size()));
    for (TAbgelegterMonat& monat : monate) {
        // The name's period is a fallback: it stays when there is no data file or when that file
        // does not read.
        monat.Zeitraum = ZeitraumAusAbrechnungsName(monat.Name, locale);
        if (!monat.Datendatei.isEmpty()) {
            TMonatsDatei gelesen = MonatsDateiLesen(monat.Datendatei, heute, locale);
            monat.Fehler = gelesen.Fehler;
            monat.Stand = std::move(gelesen.Stand);
            if (monat.Stand)
                monat.Zeitraum = monat.Stand->Zeitraum;
        }
        liste.push_back(std::move(monat));
    }
    // The map hands the entries over by name and the stable sort keeps that order among equals.
    // Two entries without a period compare as equal; November, unknown, December becomes December,
    // November, unknown.
    std::stable_sort(liste.begin(), liste.end(), [](const auto& a, const auto& b) {
        if (a.Zeitraum.has_value() != b.Zeitraum.has_value())
            return a.Zeitraum.has_value();
        return a.Zeitraum && TagesTeil(a.Zeitraum->Von) > TagesTeil(b.Zeitraum->Von);
    });
    return liste;
}
