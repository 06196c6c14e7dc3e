// The keystroke path of the amount grid: a key released in the grid takes the shown person's
// amounts over, recomputes the settlement and refills every result control before the handler
// returns. Measured in the real window (offscreen) on a household loaded from a data file:
// from sending the release to the grid until the handler has returned, one release per
// iteration; the counters give the median and the 90th percentile over all releases. Before
// each release (untimed) the first amount of the shown person changes between two values, as
// when a digit has been typed, so that every release changes the sum, every share and the
// proposal. The
// variant "MitZeichnen" also lets the event loop lay out and paint what changed.
// Goals: under 1 ms for 20 people, under one frame (16 ms) for 1 000.
#include "Dialoge.h"
#include "DokumentOeffner.h"
#include "Drucker.h"
#include "Haushaltsdatei.h"
#include "QuendalMain.h"
#include "StringGrid.h"
#include "Uhr.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Nothing of these is reached on the keystroke path; an error dialog would end the run.
class TStilleDialoge : public TDialoge {
public:
    void Fehler(const QString& text) override { qFatal("Fehler: %s", qPrintable(text)); }
    void Warnung(const QString& text) override { qFatal("Warnung: %s", qPrintable(text)); }
    bool Frage(const QString&, TFrageKnoepfe, bool) override { return false; }
    void Nachricht(const QString& text) override { qFatal("Nachricht: %s", qPrintable(text)); }
    QString Eingabe(const QString&, const QString&, const QString& vorgabe) override
    {
        return vorgabe;
    }
};

class TKeinDrucker : public TDrucker {
public:
    void SchriftName(const QString&) override {}
    void SchriftGroesse(int) override {}
    void SchriftFett(bool) override {}
    void Hochformat() override {}
    QStringList Schriften() const override { return {}; }
    void KanalOeffnen() override {}
    void Schreiben(const QString&) override {}
    void ZeileEnde() override {}
    void Leeren() override {}
    void KanalSchliessen() override {}
    void NeueSeite() override {}
    void CodeBlock(const TCodeBild&, double, const QStringList&) override {}
    void Grafik(double, double, const TMaler&) override {}
    void ZeilenZusammenhalten(int) override {}
};

class TKeinOeffner : public TDokumentOeffner {
public:
    bool Oeffnen(const QString&) override { return true; }
    bool OrdnerOeffnen(const QString&) override { return true; }
};

// The window on a generated household in a directory of its own.
struct TFenster {
    QTemporaryDir Verzeichnis;
    TStilleDialoge Dialoge;
    TKeinDrucker Drucker;
    TSystemUhr Uhr;
    TKeinOeffner Oeffner;
    std::unique_ptr<TDURavaduvoreForm> Form;
    TStringGrid* Raster = nullptr;

    TFenster(int personen, int zeilen)
    {
        HaushaltsdateiAnlegen(Verzeichnis.filePath(QStringLiteral("quendal_data.cfg")), personen,
                              zeilen);
        TUmgebung umgebung;
        umgebung.ProgrammPfad = Verzeichnis.path() + QLatin1Char('/');
        umgebung.Locale = QLocale(QLocale::German, QLocale::Germany);
        umgebung.Dialoge = &Dialoge;
        umgebung.Drucker = &Drucker;
        umgebung.Uhr = &Uhr;
        umgebung.Oeffner = &Oeffner;
        Form = std::make_unique<TDURavaduvoreForm>(umgebung);
        // Until the page "Ergebnisse" has been made, after the window's first picture.
        while (!Form->findChild<QWidget*>(QStringLiteral("SgrdPlusMinus")))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        Raster = Form->findChild<TStringGrid*>(QStringLiteral("SGrdWerte"));
    }
    ~TFenster()
    {
        // Nothing is saved: the window goes without its close.
        Form.reset();
    }
};

double Perzentil(std::vector<double> werte, double anteil)
{
    if (werte.empty())
        return 0;
    const auto stelle = static_cast<size_t>(anteil * static_cast<double>(werte.size() - 1));
    std::nth_element(werte.begin(), werte.begin() + static_cast<std::ptrdiff_t>(stelle),
                     werte.end());
    return werte[stelle];
}

void Messen(benchmark::State& state, bool zeichnen)
{
    const int personen = static_cast<int>(state.range(0));
    TFenster fenster(personen, static_cast<int>(state.range(1)));
    auto* ergebnis = fenster.Form->findChild<TStringGrid*>(QStringLiteral("SgrdPlusMinus"));
    std::vector<double> zeiten;
    bool umschalten = false;
    for (auto _ : state) {
        state.PauseTiming();
        umschalten = !umschalten;
        fenster.Raster->SetCells(0, 0,
                                 umschalten ? QStringLiteral("1234,5") : QStringLiteral("17"));
        state.ResumeTiming();
        QKeyEvent los(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
        const auto anfang = std::chrono::steady_clock::now();
        QCoreApplication::sendEvent(fenster.Raster, &los);
        if (zeichnen)
            QCoreApplication::processEvents();
        const auto ende = std::chrono::steady_clock::now();
        zeiten.push_back(std::chrono::duration<double, std::milli>(ende - anfang).count());
    }
    // Every included person has a row below the heading.
    const int dabei = personen - (personen + 3) / 7;
    if (ergebnis->RowCount() != 1 + dabei)
        state.SkipWithError("Die Ergebnistabelle wurde nicht gefüllt.");
    state.counters["Median_ms"] = Perzentil(zeiten, 0.5);
    state.counters["P90_ms"] = Perzentil(zeiten, 0.9);
}

void BM_TasteLosgelassen(benchmark::State& state)
{
    Messen(state, false);
}

void BM_TasteLosgelassenMitZeichnen(benchmark::State& state)
{
    Messen(state, true);
}

} // namespace

BENCHMARK(BM_TasteLosgelassen)
    ->ArgNames({"Personen", "Zeilen"})
    ->Args({20, 100})
    ->Args({1000, 100})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);
BENCHMARK(BM_TasteLosgelassenMitZeichnen)
    ->ArgNames({"Personen", "Zeilen"})
    ->Args({20, 100})
    ->Args({1000, 100})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);

int main(int argc, char** argv)
{
    // Offscreen unless a platform is chosen: the benchmark needs no display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication anwendung(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
