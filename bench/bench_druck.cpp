// Printing the report of a large household with its transfer slips, as the print button does it:
// the report on the printer and its copy kept as a PDF file in the folder of the reports. 1 000
// people, of whom 999 pay one each, every receiver with a bank account: 999 slips with their
// GiroCodes. The printer is the real printing facility on Qt's printer engine for PDF files,
// writing into memory: on Linux Qt prints through CUPS by handing it such a PDF file. Beside it
// the report alone, without the copy.
#include "Bericht.h"
#include "GiroCode.h"
#include "PdfBericht.h"
#include "QtDrucker.h"

#include <QBuffer>
#include <QDate>
#include <QGuiApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

const QLocale Deutsch(QLocale::German, QLocale::Germany);

QString Name(int i)
{
    return QStringLiteral("Mitbewohnerin Nummer %1").arg(i, 5, 10, QLatin1Char('0'));
}

// The report of `personen` people; each but the first pays her a different amount.
TBericht Bericht(int personen)
{
    TBericht bericht;
    bericht.Titel = QStringLiteral("Abrechnung für November 2025");
    bericht.Tabelle.append({QStringLiteral("Name"), QStringLiteral("Ausgaben"),
                            QStringLiteral("Sollte"), QStringLiteral("Fehlbetrag")});
    const QString iban = QStringLiteral("DE89370400440532013000");
    for (int i = 0; i < personen; ++i) {
        const double betrag = 10 + i % 90 + (i % 100) / 100.0;
        const QString text = Deutsch.toString(betrag, 'f', 2);
        bericht.Tabelle.append(
            {Name(i), text, Deutsch.toString(2 * betrag, 'f', 2), QStringLiteral("-") + text});
        if (i == 0)
            continue;
        TUeberweisung u;
        u.Zeile = Name(i) + QStringLiteral(" -> ") + Name(0) + QStringLiteral(": ") + text;
        u.Betrag = text;
        u.Kontoinhaber = Name(0);
        u.Iban = QStringLiteral("DE89 3704 0044 0532 0130 00");
        u.Verwendungszweck = bericht.Titel + QStringLiteral(", ") + Name(i);
        u.GiroCode = GiroCodeDaten(u.Kontoinhaber, iban, betrag, u.Verwendungszweck);
        bericht.Geldwechsel.append(u.Zeile);
        bericht.Ueberweisungen.push_back(u);
    }
    bericht.Tagessatz = QStringLiteral("2,50");
    bericht.GesamtSumme = QStringLiteral("54.950,00");
    bericht.TageImZeitraum = QStringLiteral("30");
    bericht.GesamtFehltage = QStringLiteral("0");
    return bericht;
}

// The report alone, without its copy: one drawing of it.
void BM_NurDrucken(benchmark::State& state)
{
    const TBericht bericht = Bericht(static_cast<int>(state.range(0)));
    const QDate heute(2025, 12, 5);
    for (auto _ : state) {
        QBuffer auftrag;
        auftrag.open(QIODevice::WriteOnly);
        TQtDrucker drucker(auftrag);
        BerichtSchreiben(drucker, bericht, heute, Deutsch);
        benchmark::DoNotOptimize(auftrag.size());
    }
}

void BM_DruckenMitKopie(benchmark::State& state)
{
    const TBericht bericht = Bericht(static_cast<int>(state.range(0)));
    const QDate heute(2025, 12, 5);
    QTemporaryDir ablage;
    for (auto _ : state) {
        QBuffer auftrag;
        auftrag.open(QIODevice::WriteOnly);
        TQtDrucker drucker(auftrag);
        const QString kopieFehler =
            BerichtDruckenUndAblegen(drucker, bericht, heute, Deutsch, ablage.path(),
                                     QStringLiteral("Abrechnung November 2025.pdf"));
        if (!kopieFehler.isEmpty())
            state.SkipWithError(qPrintable(kopieFehler));
        benchmark::DoNotOptimize(auftrag.size());
    }
    state.counters["Zettel"] = static_cast<double>(bericht.Ueberweisungen.size());
}

} // namespace

BENCHMARK(BM_NurDrucken)->ArgName("Personen")->Arg(2)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DruckenMitKopie)
    ->ArgName("Personen")
    ->Arg(2)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Offscreen unless a platform is chosen: printing needs no display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
