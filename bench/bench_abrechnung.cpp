// One settlement, including the proposal, for households of growing size.
#include "Abrechnung.h"
#include "Datum.h"
#include "WGAusgaben.h"
#include "Zahlenlesen.h"

#include <QLocale>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace {

// `anzahl` included people with 20 amounts each and a few absent days.
void Fuellen(TWGAusgaben& haushalt, QStringList& dabei, int anzahl)
{
    // The fixed seed gives the same amounts and absent days on every run, so timings of different
    // runs rest on equal input.
    QRandomGenerator zufall(42);
    const QLocale locale(QLocale::German, QLocale::Germany);
    for (int i = 0; i < anzahl; ++i) {
        TMiBeWoAusgaben* p = haushalt.Add();
        p->Name = QStringLiteral("Person %1").arg(i, 5, 10, QLatin1Char('0'));
        for (int k = 0; k < 20; ++k) {
            const QString betrag = locale.toString(zufall.bounded(10000) / 100.0, 'f', 2);
            p->Ausgaben.append(betrag);
            // The sum adds the value read back from the text, so it matches the stored line; an
            // unreadable text would add 0.
            p->Summe = ZurSummeAddieren(p->Summe, BetragLesen(betrag, locale).value_or(0));
        }
        p->Fehltage = zufall.bounded(10);
        dabei.append(p->Name);
    }
}

// The household is built once, before the loop, so filling it is not timed; every pass settles the
// same data.
void BM_Abrechnen(benchmark::State& state)
{
    TWGAusgaben haushalt;
    QStringList dabei;
    Fuellen(haushalt, dabei, static_cast<int>(state.range(0)));
    TZeitraum zeitraum;
    zeitraum.Von = DatumsWert(QDate(2025, 11, 1));
    const QLocale locale(QLocale::German, QLocale::Germany);
    for (auto _ : state) {
        TAbrechnungsErgebnis e = Abrechnen(haushalt, dabei, zeitraum, locale);
        // Keeps the compiler from dropping a result that nothing else reads.
        benchmark::DoNotOptimize(e);
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

// With 20 amounts each, these sizes mean 200, 20 000 and 200 000 amounts.
BENCHMARK(BM_Abrechnen)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
