#pragma once

#include "DatenDatei.h"
#include "NamenListe.h"
#include "WGAusgaben.h"
#include "Zeitraum.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

// Everything a load of the data file fills, owned in one place as the window owns it: the
// period, the roster, one record per name and the two participant lists. For the tests of the
// data file and the fuzz targets, which load, compare and save such states without a window.
struct THaushaltsStand {
    explicit THaushaltsStand(const QLocale& locale = QLocale(QLocale::German, QLocale::Germany))
        : NamenListe(locale), Locale(locale)
    {
    }

    TZeitraum Zeitraum;
    TNamenListe NamenListe;
    TWGAusgaben Haushalt;
    QStringList Dabei;
    QStringList NichtDabei;
    QLocale Locale;

    // Loads the file as the window does; the message a broken roster gives, else empty.
    QString Laden(const TDatenDatei& datei, const QDate& heute)
    {
        TDatenStand stand{Zeitraum, NamenListe, Haushalt, Dabei, NichtDabei};
        return datei.DatenLaden(stand, heute, Locale);
    }

    // A new person on the roster, included unless `dabei` says otherwise.
    TMiBeWoAusgaben* Person(const QString& name, bool dabei = true)
    {
        TMiBeWoAusgaben* person = Haushalt.Add();
        person->Name = name;
        NamenListe.Hinzufuegen(name);
        (dabei ? Dabei : NichtDabei).append(name);
        return person;
    }
};
