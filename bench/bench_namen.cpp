// The roster and a participant list filled with 10 000 names in the order of a data file, and
// every name looked up in the roster once: what the start-up does with the names of a large
// household. Plain names ("Mitbewohnerin Nummer 01234") beside names with umlauts ("Mitbewohnerin
// Jürgen 01234"), whose order only the collation of the user's language knows.
#include "NamenListe.h"
#include "SortierteListe.h"

#include <QApplication>
#include <QLocale>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

namespace {

const QLocale Deutsch(QLocale::German, QLocale::Germany);

// `anzahl` different names in a shuffled order, as a roster section written by hand lists them.
QStringList Namen(int anzahl, bool umlaute)
{
    const QString mitte = umlaute ? QStringLiteral("Jürgen") : QStringLiteral("Nummer");
    QStringList namen;
    for (int i = 0; i < anzahl; ++i)
        namen.append(
            QStringLiteral("Mitbewohnerin %1 %2").arg(mitte).arg(i, 5, 10, QLatin1Char('0')));
    QRandomGenerator zufall(42);
    std::shuffle(namen.begin(), namen.end(), zufall);
    return namen;
}

void BM_NamenListe(benchmark::State& state)
{
    const QStringList namen = Namen(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        TNamenListe liste(Deutsch);
        for (const QString& name : namen)
            liste.Hinzufuegen(name);
        int gefunden = 0;
        for (const QString& name : namen)
            gefunden += liste.Suchen(name) >= 0;
        benchmark::DoNotOptimize(gefunden);
    }
}

void BM_SortierteListe(benchmark::State& state)
{
    const QStringList namen = Namen(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        TSortierteListe liste(Deutsch);
        for (const QString& name : namen)
            liste.Hinzufuegen(name);
        benchmark::DoNotOptimize(liste.count());
    }
}

} // namespace

BENCHMARK(BM_NamenListe)
    ->ArgNames({"Namen", "Umlaute"})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortierteListe)
    ->ArgNames({"Namen", "Umlaute"})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Offscreen unless a platform is chosen: the lists need no display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
