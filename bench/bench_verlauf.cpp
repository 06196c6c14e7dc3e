// The month's inputs (core/Eingaben.h) and their undo steps (ui/fenster/Rueckgaengig.h) on a
// household of 1 000 people with 100 amount lines each, loaded from a data file: one operation
// of the inputs per iteration (BM_Operation), and one undo and one redo of a pushed step per
// iteration (BM_Schritt; the counters give the median of each alone). Each iteration changes
// the inputs back and forth between two states, so that every one changes something and is
// reported. The operations that the window's handlers do on the inputs alone, and their steps,
// are the goal: at most 1 ms each. Adding, removing and renaming a person write the data file at
// once (the roster), as the steps' undo and redo do: the "MitDatei" variants measure them with
// that write, which grows with the file.
#include "DatenDatei.h"
#include "Eingaben.h"
#include "Haushaltsdatei.h"
#include "NamenAenderung.h"
#include "Rueckgaengig.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QTemporaryDir>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int Personen = 1000;
constexpr int Zeilen = 100;

// The household in a directory of its own, loaded as the window loads it.
struct THaushalt {
    QTemporaryDir Verzeichnis;
    std::unique_ptr<TDatenDatei> Datei;
    TEingaben Eingaben{QLocale(QLocale::German, QLocale::Germany)};
    // A person in the middle of the household's order and roster, included.
    QString Name;

    THaushalt()
    {
        const QString pfad = Verzeichnis.filePath(QStringLiteral("quendal_data.cfg"));
        HaushaltsdateiAnlegen(pfad, Personen, Zeilen);
        Datei = std::make_unique<TDatenDatei>(pfad);
        if (!Datei->DatenLaden(Eingaben, QDate(2025, 11, 15)).isEmpty())
            qFatal("Die Haushaltsdatei lädt nicht.");
        Name = Eingaben.Dabei().at(Eingaben.DabeiAnzahl() / 2);
    }
};

double Median(std::vector<double> werte)
{
    if (werte.empty())
        return 0;
    const auto mitte = werte.begin() + static_cast<std::ptrdiff_t>(werte.size() / 2);
    std::nth_element(werte.begin(), mitte, werte.end());
    return *mitte;
}

double Millisekunden(const std::function<void()>& tun)
{
    const auto anfang = std::chrono::steady_clock::now();
    tun();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - anfang)
        .count();
}

// The person's lines with the first amount changed, as typing a digit changes them.
TZeilen Geaendert(TZeilen zeilen)
{
    zeilen.Ausgaben[0] = zeilen.Ausgaben[0] + QLatin1Char('1');
    zeilen.Summe += 1;
    return zeilen;
}

TZeitraum Anders(TZeitraum zeitraum)
{
    zeitraum.GanzerMonat = !zeitraum.GanzerMonat;
    return zeitraum;
}

// One operation per iteration, `hin` and `her` in turn.
void Operation(benchmark::State& state, const std::function<void(THaushalt&, bool)>& tun)
{
    THaushalt haushalt;
    int geaendert = 0;
    QObject::connect(&haushalt.Eingaben, &TEingaben::Geaendert, [&] { ++geaendert; });
    bool hin = false;
    for (auto _ : state) {
        hin = !hin;
        tun(haushalt, hin);
    }
    if (geaendert == 0)
        state.SkipWithError("Die Operation hat nichts geändert.");
}

// One step pushed done as the window pushes it; each iteration takes it back and does it again.
void Schritt(benchmark::State& state,
             const std::function<std::unique_ptr<QUndoCommand>(THaushalt&)>& machen)
{
    THaushalt haushalt;
    QUndoStack verlauf;
    verlauf.push(machen(haushalt).release());
    const TEingabenStand nachher = haushalt.Eingaben.Stand();
    std::vector<double> zurueck;
    std::vector<double> wieder;
    for (auto _ : state) {
        zurueck.push_back(Millisekunden([&] { verlauf.undo(); }));
        wieder.push_back(Millisekunden([&] { verlauf.redo(); }));
    }
    if (!(haushalt.Eingaben.Stand() == nachher))
        state.SkipWithError("Der Schritt führt nicht zum selben Stand.");
    state.counters["Rueckgaengig_ms"] = Median(zurueck);
    state.counters["Wiederholen_ms"] = Median(wieder);
}

void BM_Operation_Zeilen(benchmark::State& state)
{
    TZeilen a;
    TZeilen b;
    Operation(state, [&](THaushalt& h, bool hin) {
        if (a.Ausgaben.isEmpty()) {
            a = h.Eingaben.Zeilen(h.Name);
            b = Geaendert(a);
        }
        h.Eingaben.ZeilenSetzen(h.Name, hin ? b : a);
    });
}

// A key release in the grid: the lines as the grid holds them, the sum formed anew.
void BM_Operation_ZeilenMitSumme(benchmark::State& state)
{
    TZeilen a;
    TZeilen b;
    Operation(state, [&](THaushalt& h, bool hin) {
        if (a.Ausgaben.isEmpty()) {
            a = h.Eingaben.Zeilen(h.Name);
            b = Geaendert(a);
        }
        const TZeilen& z = hin ? b : a;
        h.Eingaben.ZeilenSetzen(h.Name, z.Ausgaben, z.Beschreibungen);
    });
}

void BM_Operation_Fehltage(benchmark::State& state)
{
    Operation(state,
              [](THaushalt& h, bool hin) { h.Eingaben.FehltageSetzen(h.Name, hin ? 3 : 4); });
}

void BM_Operation_Teilnahme(benchmark::State& state)
{
    Operation(state, [](THaushalt& h, bool hin) {
        hin ? h.Eingaben.Herausnehmen(h.Name) : h.Eingaben.Einbeziehen(h.Name);
    });
}

void BM_Operation_Bankverbindung(benchmark::State& state)
{
    Operation(state, [](THaushalt& h, bool hin) {
        h.Eingaben.BankverbindungSetzen(
            h.Name, hin ? QStringLiteral("DE02120300000000202051") : QString(), QString());
    });
}

void BM_Operation_Zeitraum(benchmark::State& state)
{
    Operation(state,
              [](THaushalt& h, bool) { h.Eingaben.ZeitraumSetzen(Anders(h.Eingaben.Zeitraum())); });
}

void BM_Operation_Umbenennen(benchmark::State& state)
{
    Operation(state, [](THaushalt& h, bool hin) {
        const QString neu = h.Name + QStringLiteral(" neu");
        hin ? h.Eingaben.PersonUmbenennen(h.Name, neu) : h.Eingaben.PersonUmbenennen(neu, h.Name);
    });
}

// Removing a person and bringing the person back: two operations per iteration.
void BM_Operation_EntfernenUndWiederherstellen(benchmark::State& state)
{
    Operation(state, [](THaushalt& h, bool) {
        h.Eingaben.PersonWiederherstellen(h.Eingaben.PersonEntfernen(h.Name));
    });
}

// Clearing every person's amounts and giving them back: two operations per iteration.
void BM_Operation_LoeschenUndWiederherstellen(benchmark::State& state)
{
    const QDateTime jetzt(QDate(2025, 11, 20), QTime(12, 0));
    Operation(state, [&](THaushalt& h, bool) {
        h.Eingaben.EingabenWiederherstellen(h.Eingaben.EingabenLoeschen(jetzt));
    });
}

void BM_Schritt_Zeilen(benchmark::State& state)
{
    Schritt(state, [](THaushalt& h) {
        const TZeilen vorher = h.Eingaben.Zeilen(h.Name);
        const TZeilen nachher = Geaendert(vorher);
        h.Eingaben.ZeilenSetzen(h.Name, nachher);
        return std::make_unique<TZeilenSchritt>(h.Eingaben, h.Name, vorher, nachher, 1,
                                                TZeilenAenderung::Tippen);
    });
}

void BM_Schritt_Fehltage(benchmark::State& state)
{
    Schritt(state, [](THaushalt& h) {
        const qint32 vorher = h.Eingaben.FindeName(h.Name)->Fehltage;
        return std::make_unique<TFehltageSchritt>(h.Eingaben, h.Name, vorher, vorher + 1, 1);
    });
}

void BM_Schritt_Teilnahme(benchmark::State& state)
{
    Schritt(state, [](THaushalt& h) {
        return std::make_unique<TTeilnahmeSchritt>(h.Eingaben, h.Name, false);
    });
}

void BM_Schritt_Bankverbindung(benchmark::State& state)
{
    Schritt(state, [](THaushalt& h) {
        return std::make_unique<TKontoSchritt>(
            h.Eingaben, h.Name, TKontoSchritt::TKonto{},
            TKontoSchritt::TKonto{QStringLiteral("DE02120300000000202051"), QString()});
    });
}

void BM_Schritt_Zeitraum(benchmark::State& state)
{
    Schritt(state, [](THaushalt& h) {
        const TZeitraum vorher = h.Eingaben.Zeitraum();
        return std::make_unique<TZeitraumSchritt>(h.Eingaben, vorher, Anders(vorher), 1);
    });
}

void BM_Schritt_EingabenLoeschen(benchmark::State& state)
{
    Schritt(state, [](THaushalt& h) {
        return std::make_unique<TLoeschenSchritt>(h.Eingaben,
                                                  QDateTime(QDate(2025, 11, 20), QTime(12, 0)));
    });
}

void BM_Schritt_EntfernenMitDatei(benchmark::State& state)
{
    Schritt(state, [](THaushalt& h) {
        std::optional<TStreichung> streichung = NameStreichen(h.Eingaben, *h.Datei, h.Name);
        return std::make_unique<TEntfernenSchritt>(h.Eingaben, *h.Datei, std::move(*streichung));
    });
}

void BM_Schritt_UmbenennenMitDatei(benchmark::State& state)
{
    Schritt(state, [](THaushalt& h) {
        const QString neu = h.Name + QStringLiteral(" neu");
        std::optional<TAbschnittsStand> vorher = NameUmbenennen(h.Eingaben, *h.Datei, h.Name, neu);
        return std::make_unique<TUmbenennenSchritt>(h.Eingaben, *h.Datei, h.Name, neu,
                                                    std::move(*vorher));
    });
}

} // namespace

BENCHMARK(BM_Operation_Zeilen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Operation_ZeilenMitSumme)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Operation_Fehltage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Operation_Teilnahme)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Operation_Bankverbindung)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Operation_Zeitraum)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Operation_Umbenennen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Operation_EntfernenUndWiederherstellen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Operation_LoeschenUndWiederherstellen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Schritt_Zeilen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Schritt_Fehltage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Schritt_Teilnahme)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Schritt_Bankverbindung)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Schritt_Zeitraum)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Schritt_EingabenLoeschen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Schritt_EntfernenMitDatei)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Schritt_UmbenennenMitDatei)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
