#include "Dateihilfen.h"
#include "Datum.h"
#include "Monatsablage.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QLocale Deutsch(QLocale::German, QLocale::Germany);
const QDate Heute(2027, 1, 3);

QByteArray Datei(const char* datum, const char* roster, const char* personen)
{
    return QByteArray("[WG]\r\n") + roster + "[BASISWERTE]\r\nDatum=" + datum +
           "\r\nGanzerMonat=Ja\r\nDatumBis=\r\n" + personen;
}

const QByteArray November = Datei("01.11.2026", "0=Anna\r\n1=Bert\r\n",
                                  "[Anna]\r\nFehltage=2\r\nAusgaben=12,50#*3#*\r\n"
                                  "Beschreibungen=Brot#*Milch#*\r\nDabei=1\r\n"
                                  "[Bert]\r\nFehltage=0\r\nAusgaben=\r\nBeschreibungen=\r\n"
                                  "Dabei=0\r\n");

// The folder as the months of a year leave it, kept by this version and an earlier one, with a
// file that is no settlement and a stranger.
QMap<QString, QByteArray> Ordner()
{
    return {
        {"Abrechnung November 2026.cfg", November},
        {"Abrechnung Oktober 2026.cfg", Datei("15.10.2026", "0=Anna\r\n", "")},
        {"Abrechnung Oktober 2026.pdf", "%PDF-1.4 Oktober"},
        {"Abrechnung September 2026.pdf", "%PDF-1.4 September"},
        {"Abrechnung 01.08.2026 bis 15.08.2026.pdf", "%PDF-1.4 August"},
        {"Abrechnung Dezember 2026.cfg", Datei("01.12.2026", "0=Anna\r\n1=anna\r\n", "")},
        {"Abrechnung Kaputt.cfg", "Dies ist keine Abrechnung.\r\n"},
        {"Notizen.txt", "Strom ablesen"},
    };
}

} // namespace

// The kept months of the reports' folder: what is listed, in which order, what reads and what
// does not, and that the folder stays as it was.
class TestMonatsablage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void alleMonateNeuesteZuerst()
    {
        QTemporaryDir ordner;
        const QMap<QString, QByteArray> dateien = Ordner();
        for (auto it = dateien.begin(); it != dateien.end(); ++it)
            QVERIFY(DateiSchreiben(ordner.filePath(it.key()), it.value()));

        const std::vector<TAbgelegterMonat> monate = AbgelegteMonate(ordner.path(), Heute, Deutsch);
        QStringList namen;
        for (const TAbgelegterMonat& monat : monate)
            namen.append(monat.Name);
        QCOMPARE(namen, QStringList({"Abrechnung Dezember 2026", "Abrechnung November 2026",
                                     "Abrechnung Oktober 2026", "Abrechnung September 2026",
                                     "Abrechnung 01.08.2026 bis 15.08.2026", "Abrechnung Kaputt"}));

        // A broken roster: listed by its name's period, with the reason.
        QVERIFY(!monate[0].Stand);
        QVERIFY(monate[0].Fehler.contains(QStringLiteral("Namensliste")));
        QCOMPARE(TagVonWert(monate[0].Zeitraum->Von), QDate(2026, 12, 1));

        const TAbgelegterMonat& november = monate[1];
        QVERIFY(november.Fehler.isEmpty());
        QVERIFY(november.Bericht.isEmpty());
        QCOMPARE(november.Datendatei, ordner.filePath("Abrechnung November 2026.cfg"));
        QCOMPARE(november.Stand->Personen.size(), size_t(2));
        const TPersonDaten& anna = november.Stand->Personen[0];
        QCOMPARE(anna.Ausgaben, QStringList({"12,50", "3"}));
        QCOMPARE(anna.Summe, 15.5);
        QCOMPARE(anna.Fehltage, 2);
        QVERIFY(anna.Dabei);
        QVERIFY(!november.Stand->Personen[1].Dabei);

        // The data file's own period counts, not the name's.
        QCOMPARE(TagVonWert(monate[2].Zeitraum->Von), QDate(2026, 10, 15));
        QCOMPARE(monate[2].Bericht, ordner.filePath("Abrechnung Oktober 2026.pdf"));

        // Kept by an earlier version: the report alone, its period from its name.
        QVERIFY(monate[3].Datendatei.isEmpty() && !monate[3].Stand && monate[3].Fehler.isEmpty());
        QCOMPARE(TagVonWert(monate[4].Zeitraum->Bis), QDate(2026, 8, 15));

        QVERIFY(!monate[5].Zeitraum);
        QCOMPARE(monate[5].Fehler,
                 QStringLiteral("Die Datei nennt keinen Zeitraum einer Abrechnung."));

        // Nothing in the folder has changed, and nothing was added.
        QCOMPARE(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden).size(), dateien.size());
        for (auto it = dateien.begin(); it != dateien.end(); ++it)
            QCOMPARE(DateiInhalt(ordner.filePath(it.key())), it.value());
    }

    void keinOrdnerKeineMonate()
    {
        QTemporaryDir ordner;
        QVERIFY(AbgelegteMonate(ordner.filePath("fehlt"), Heute, Deutsch).empty());
        QVERIFY(AbgelegteMonate(ordner.path(), Heute, Deutsch).empty());
    }
};

QTEST_GUILESS_MAIN(TestMonatsablage)
#include "tst_monatsablage.moc"
