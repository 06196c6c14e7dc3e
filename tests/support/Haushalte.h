#pragma once

#include <QString>

// Small households as data files (LF line ends, for TFensterProbe::Datei), shared by the window
// tests.

// Two people in November 2026 (30 days), both included and never absent: Anna paid 120,00,
// Bert 30,00.
inline const QString HaushaltMonat =
    QStringLiteral("[WG]\n0=Anna\n1=Bert\n"
                   "[BASISWERTE]\nDatum=10.11.2026\nGanzerMonat=Ja\nDatumBis=\n"
                   "[Anna]\nFehltage=0\nAusgaben=120#*\nBeschreibungen=#*\nDabei=1\n"
                   "[Bert]\nFehltage=0\nAusgaben=30#*\nBeschreibungen=#*\nDabei=1\n");

// A household of three in a span of 15 days (1 to 15 November 2026), Bert not included.
inline const QString HaushaltSpanne = QStringLiteral(
    "[WG]\n0=Bert\n1=Carla\n2=Anna\n"
    "[BASISWERTE]\nDatum=01.11.2026\nGanzerMonat=Nein\nDatumBis=15.11.2026\n"
    "[Bert]\nFehltage=0\nAusgaben=99#*\nBeschreibungen=Bier#*\nDabei=0\n"
    "[Carla]\nFehltage=5\nAusgaben=30#*\nBeschreibungen=Obst#*\nDabei=1\n"
    "[Anna]\nFehltage=2\nAusgaben=12,50#*3#*\nBeschreibungen=Brot#*Milch#*\nDabei=1\n");

// Four people in November 2026 (30 days), all included and never absent, two with bank
// accounts: Anna paid 300,00, Bert nothing, Carla 200,00, Jürgen 100,00. Each should have paid
// 150,00, so the proposal is "Jürgen -> Anna: 50,00", "Bert -> Anna: 100,00" and
// "Bert -> Carla: 50,00": two payments to Anna, who has an IBAN typed in by hand and an account
// holder of her own, and one to Carla, who has none. Bert's account receives nothing.
inline const QString HaushaltMitKonten = QStringLiteral(
    "[WG]\n0=Anna\n1=Bert\n2=Carla\n3=Jürgen\n"
    "[BASISWERTE]\nDatum=10.11.2026\nGanzerMonat=Ja\nDatumBis=\n"
    "[Anna]\nFehltage=0\nAusgaben=300#*\nBeschreibungen=#*\nDabei=1\n"
    "IBAN=de89 3704 0044 0532 0130 00\nKontoinhaber=Anna Müller-Lüdenscheidt\n"
    "[Bert]\nFehltage=0\nAusgaben=\nBeschreibungen=\nDabei=1\nIBAN=CH9300762011623852957\n"
    "[Carla]\nFehltage=0\nAusgaben=200#*\nBeschreibungen=#*\nDabei=1\n"
    "[Jürgen]\nFehltage=0\nAusgaben=100#*\nBeschreibungen=#*\nDabei=1\n");
