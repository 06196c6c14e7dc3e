// Loading and saving the data file of a large household: 1 000 people with 100 amount lines
// each, about 3.5 MB. The window loads at start-up and saves at the close, so both should stay
// far below what a user notices.
#include "DatenDatei.h"
#include "Datum.h"
#include "NamenListe.h"
#include "WGAusgaben.h"
#include "Zeitraum.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QLocale Deutsch(QLocale::German, QLocale::Germany);

struct TGrosserHaushalt {
    TZeitraum Zeitraum;
    TNamenListe NamenListe{Deutsch};
    TWGAusgaben Haushalt;
    QStringList Dabei;
    QStringList NichtDabei;

    QString Laden(const TDatenDatei& datei)
    {
        TDatenStand stand{Zeitraum, NamenListe, Haushalt, Dabei, NichtDabei};
        return datei.DatenLaden(stand, QDate(2025, 11, 15), Deutsch);
    }
};

// Writes the roster and the people of the household into a new data file.
void DateiAnlegen(const TDatenDatei& datei, int personen, int zeilen)
{
    QRandomGenerator zufall(42);
    TGrosserHaushalt h;
    for (int i = 0; i < personen; ++i) {
        const QString name =
            QStringLiteral("Mitbewohnerin Nummer %1").arg(i, 5, 10, QLatin1Char('0'));
        h.NamenListe.Hinzufuegen(name);
        TMiBeWoAusgaben* p = h.Haushalt.Add();
        p->Name = name;
        p->Fehltage = zufall.bounded(10);
        for (int k = 0; k < zeilen; ++k) {
            p->Ausgaben.append(Deutsch.toString(zufall.bounded(10000) / 100.0, 'f', 2));
            p->Beschreibungen.append(QStringLiteral("Einkauf für die WG Nr. %1").arg(k));
        }
        if (i % 7 == 0)
            h.NichtDabei.append(name);
    }
    datei.NamenListeSchreiben(h.NamenListe, h.NamenListe.Eintrag(0));
    datei.DatenSpeichern(h.Zeitraum, h.Haushalt, h.NichtDabei, Deutsch);
}

void BM_DatenLaden(benchmark::State& state)
{
    QTemporaryDir verzeichnis;
    const TDatenDatei datei(verzeichnis.filePath(QStringLiteral("quendal_data.cfg")));
    DateiAnlegen(datei, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        auto h = std::make_unique<TGrosserHaushalt>();
        benchmark::DoNotOptimize(h->Laden(datei));
        // Tearing the household down is not part of the load.
        state.PauseTiming();
        h.reset();
        state.ResumeTiming();
    }
}

void BM_DatenSpeichern(benchmark::State& state)
{
    QTemporaryDir verzeichnis;
    const TDatenDatei datei(verzeichnis.filePath(QStringLiteral("quendal_data.cfg")));
    DateiAnlegen(datei, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    TGrosserHaushalt h;
    h.Laden(datei);
    for (auto _ : state)
        datei.DatenSpeichern(h.Zeitraum, h.Haushalt, h.NichtDabei, Deutsch);
}

} // namespace

BENCHMARK(BM_DatenLaden)->Args({1000, 100})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DatenSpeichern)->Args({1000, 100})->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
