// The transfer slips of the real window: a household with bank accounts printed into a PDF file
// whose GiroCodes a scanner reads back, households without a receiver's account printed exactly
// as before, and bank accounts that survive a start, a close and another person's removal.
#include "DruckTesthilfen.h"
#include "Fensterprobe.h"
#include "Haushalte.h"
#include "WGAusgaben.h"

#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

namespace {

const QString Trenner =
    QStringLiteral("  ---------------------------------------------------------------");

// What a banking app reads from the codes: UTF-8, one line per field, nothing after the
// reference text.
const QList<QByteArray> CodesAnAnna = {
    QByteArray("BCD\n002\n1\nSCT\n\nAnna M\xc3\xbcller-L\xc3\xbc"
               "denscheidt\nDE89370400440532013000\nEUR100.00\n\n\n"
               "Abrechnung f\xc3\xbcr November 2026, Bert"),
    QByteArray("BCD\n002\n1\nSCT\n\nAnna M\xc3\xbcller-L\xc3\xbc"
               "denscheidt\nDE89370400440532013000\nEUR50.00\n\n\n"
               "Abrechnung f\xc3\xbcr November 2026, J\xc3\xbcrgen"),
};

QString Block(const QString& zeile, const QString& betrag, const QString& zahler)
{
    return QStringLiteral("  [Code] ") + zeile +
           QStringLiteral(" / Kontoinhaber     : Anna Müller-Lüdenscheidt / IBAN             : "
                          "DE89 3704 0044 0532 0130 00 / Betrag           : ") +
           betrag + QStringLiteral(" EUR / Verwendungszweck : Abrechnung für November 2026, ") +
           zahler;
}

// Three in November 2026, the one with the longest name the roster allows to show in full
// receiving both payments, to her account.
const QString LangerName = QStringLiteral("Maximiliane-Charlotte von Hohenzollern-Sigmaringen");
const QString HaushaltLangerName =
    QStringLiteral("[WG]\n0=Anna\n1=Jörg\n2=%1\n"
                   "[BASISWERTE]\nDatum=10.11.2026\nGanzerMonat=Ja\nDatumBis=\n"
                   "[Anna]\nFehltage=0\nAusgaben=59,03#*\nBeschreibungen=#*\nDabei=1\n"
                   "[Jörg]\nFehltage=4\nAusgaben=\nBeschreibungen=\nDabei=1\n"
                   "[%1]\nFehltage=0\nAusgaben=153,49#*\nBeschreibungen=#*\nDabei=1\n"
                   "IBAN=DE89370400440532013000\n")
        .arg(LangerName);

// Three in November 2026 who each should have paid 20,00: Anna paid 30,00 and Carla 20,004, so
// that Bert pays Anna 10,00 and Carla the 0,004 left, shown as 0,00. `konten` are the lines of
// the bank accounts, Anna's and Carla's.
QString HaushaltMitNullBetrag(const QString& annasKonto, const QString& carlasKonto)
{
    return QStringLiteral("[WG]\n0=Anna\n1=Bert\n2=Carla\n"
                          "[BASISWERTE]\nDatum=10.11.2026\nGanzerMonat=Ja\nDatumBis=\n"
                          "[Anna]\nFehltage=0\nAusgaben=30#*\nBeschreibungen=#*\nDabei=1\n%1"
                          "[Bert]\nFehltage=0\nAusgaben=9,996#*\nBeschreibungen=#*\nDabei=1\n"
                          "[Carla]\nFehltage=0\nAusgaben=20,004#*\nBeschreibungen=#*\nDabei=1\n%2")
        .arg(annasKonto, carlasKonto);
}

bool WerkzeugeDa()
{
    return HatCodeWerkzeuge() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

} // namespace

class TestUeberweisungen : public QObject {
    Q_OBJECT

    // The window with the household, on the results page.
    static void Starten(TFensterProbe& probe, const QString& datei)
    {
        probe.Datei(datei);
        probe.Starten();
        probe.Seite(1);
    }

private Q_SLOTS:
    void girocodesImPdf()
    {
        if (!WerkzeugeDa())
            QSKIP("pdftotext, pdftoppm (poppler-utils) or zbarimg (zbar-tools) is missing");
        TFensterProbe probe;
        Starten(probe, HaushaltMitKonten);
        QCOMPARE(probe.Geldwechsel(), QStringList({"Jürgen -> Anna: 50,00", "Bert -> Anna: 100,00",
                                                   "Bert -> Carla: 50,00"}));

        // On the printer: the report, the page that explains it, then the page of slips in the
        // proposal's order.
        probe.Klicken("SpdBtnDrucken");
        const QList<QStringList> gedruckt = probe.drucker.Seiten();
        QCOMPARE(gedruckt.size(), 3);
        QVERIFY(gedruckt[0].size() > 20);
        QVERIFY(gedruckt[0].last().contains(QStringLiteral("Erstellt mit")));
        QCOMPARE(gedruckt[1].value(2), QStringLiteral("  So kommt die Abrechnung zustande"));
        const QStringList seite = {
            QString(),
            QString(),
            QStringLiteral("  Überweisungen"),
            Trenner,
            QString(),
            QStringLiteral("  Die Banking-App füllt die Überweisung aus, wenn sie den"),
            QStringLiteral("  GiroCode scannt (Foto- oder QR-Überweisung)."),
            QString(),
            Block(QStringLiteral("Jürgen -> Anna: 50,00"), QStringLiteral("50,00"),
                  QStringLiteral("Jürgen")),
            QString(),
            Block(QStringLiteral("Bert -> Anna: 100,00"), QStringLiteral("100,00"),
                  QStringLiteral("Bert")),
            QString(),
            QStringLiteral("  Bert -> Carla: 50,00"),
            QStringLiteral("  keine Bankverbindung hinterlegt"),
            QString(),
        };
        QCOMPARE(gedruckt[2], seite);

        // Into a PDF file: the report and its explanation on their pages as printed, the slips on
        // the last, and a scanner reads one code for each payment to a person with an IBAN.
        QTemporaryDir ablage;
        const QString ziel = ablage.filePath(QStringLiteral("bericht.pdf"));
        probe.AlsPdfDrucken(ziel);
        QCOMPARE(probe.dialoge.Texte(QStringLiteral("Fehler")), QStringList());
        QCOMPARE(probe.dialoge.Texte(QStringLiteral("Warnung")), QStringList());

        const QList<QStringList> seiten = SeitenText(ziel);
        QCOMPARE(seiten.size(), 3);
        QCOMPARE(OhneEinzug(seiten[0]), WiePdfText(gedruckt[0]));
        QCOMPARE(OhneEinzug(seiten[1]), WiePdfText(gedruckt[1]));
        const QString zweite = seiten[2].join(u'\n');
        for (const char* text : {"Überweisungen", "Bert -> Anna: 100,00",
                                 "IBAN             : DE89 3704 0044 0532 0130 00",
                                 "Bert -> Carla: 50,00", "keine Bankverbindung hinterlegt"}) {
            QVERIFY2(zweite.contains(QString::fromUtf8(text)), text);
        }
        QCOMPARE(GiroCodesLesen(ziel, 1), QList<QByteArray>());
        QCOMPARE(GiroCodesLesen(ziel, 2), QList<QByteArray>());
        QCOMPARE(GiroCodesLesen(ziel, 3), CodesAnAnna);
    }

    void ohneKontoDerEmpfaengerWieBisher_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::newRow("nobody has a bank account") << HaushaltMonat;
        QTest::newRow("only the payer has one")
            << QString(HaushaltMonat).append(QStringLiteral("IBAN=DE89370400440532013000\n"));
        QTest::newRow("the receiver's IBAN fails the check")
            << QString(HaushaltMonat)
                   .replace(QStringLiteral("Dabei=1\n[Bert]"),
                            QStringLiteral("Dabei=1\nIBAN=DE88370400440532013000\n[Bert]"));
    }

    // Without a receiver's bank account the report is printed as it always was.
    void ohneKontoDerEmpfaengerWieBisher()
    {
        QFETCH(QString, datei);
        TFensterProbe vorher;
        Starten(vorher, HaushaltMonat);
        vorher.Klicken("SpdBtnDrucken");

        TFensterProbe probe;
        Starten(probe, datei);
        probe.Klicken("SpdBtnDrucken");
        QCOMPARE(probe.drucker.Beschreibung(), vorher.drucker.Beschreibung());
        // The one new page is the one that explains the settlement.
        QCOMPARE(probe.drucker.Aufrufe.count(QStringLiteral("NeueSeite")), 1);
        QVERIFY(!probe.drucker.Aufrufe.contains(QStringLiteral("CodeBlock")));
    }

    // The long name's lines are wider than the page: printed into a PDF file, they go on between
    // words and columns, and every word, number and amount of the report and of the slips is
    // there whole.
    void langerNameUnzerteilt()
    {
        if (!WerkzeugeDa())
            QSKIP("pdftotext, pdftoppm (poppler-utils) or zbarimg (zbar-tools) is missing");
        TFensterProbe probe;
        Starten(probe, HaushaltLangerName);
        QCOMPARE(probe.Ergebnistabelle().value(3).value(0), LangerName);
        probe.Klicken("SpdBtnDrucken");
        const QStringList gedruckt = probe.drucker.Texte();
        QStringList geschrieben = probe.drucker.Woerter();
        QVERIFY(gedruckt.contains(TabellenZeile(probe.Ergebnistabelle().value(3))));

        QTemporaryDir ablage;
        const QString ziel = ablage.filePath(QStringLiteral("bericht.pdf"));
        probe.AlsPdfDrucken(ziel);
        QCOMPARE(probe.dialoge.Texte(QStringLiteral("Fehler")), QStringList());
        QCOMPARE(probe.dialoge.Texte(QStringLiteral("Warnung")), QStringList());
        const QList<QStringList> seiten = SeitenText(ziel);
        QCOMPARE(seiten.size(), 3);
        QStringList gelesen;
        for (const QStringList& seite : seiten) {
            for (const QString& zeile : seite)
                gelesen += zeile.split(u' ', Qt::SkipEmptyParts);
        }
        std::sort(geschrieben.begin(), geschrieben.end());
        std::sort(gelesen.begin(), gelesen.end());
        QCOMPARE(gelesen, geschrieben);
        // Her table line did not fit: its last amount went on in the next line.
        const QStringList tabelle = OhneEinzug(seiten[0]);
        const qsizetype reihe = tabelle.indexOf(
            QRegularExpression(QRegularExpression::escape(LangerName) + QStringLiteral(" .*")));
        QVERIFY(reihe > 0);
        QCOMPARE(tabelle.value(reihe + 1), probe.Ergebnistabelle().value(3).value(3));
        QCOMPARE(GiroCodesLesen(ziel, 3).size(), 2);
    }

    void nullBetragOhneSchein_data()
    {
        QTest::addColumn<bool>("annaHatKonto");
        QTest::newRow("the other receiver has an account") << true;
        QTest::newRow("only the receiver of 0,00 has one") << false;
    }

    // A payment shown as 0,00 stays in the proposal and in the report, but gets no slip; when
    // it is the only one to an account, there is no page of slips.
    void nullBetragOhneSchein()
    {
        QFETCH(bool, annaHatKonto);
        TFensterProbe probe;
        Starten(probe,
                HaushaltMitNullBetrag(annaHatKonto ? QStringLiteral("IBAN=DE89370400440532013000\n")
                                                   : QString(),
                                      QStringLiteral("IBAN=CH9300762011623852957\n")));
        const QStringList vorschlag = {"Bert -> Anna: 10,00", "Bert -> Carla: 0,00"};
        QCOMPARE(probe.Geldwechsel(), vorschlag);
        probe.Klicken("SpdBtnDrucken");
        const QStringList gedruckt = probe.drucker.Texte();
        const qsizetype vorschlagAb =
            gedruckt.indexOf(QStringLiteral("  So könnte man das Geld austauschen:")) + 2;
        QCOMPARE(gedruckt.mid(vorschlagAb, 2),
                 QStringList({"  Bert -> Anna: 10,00", "  Bert -> Carla: 0,00"}));

        const qsizetype umbruch = gedruckt.indexOf(QStringLiteral("  Überweisungen"));
        if (!annaHatKonto) {
            QCOMPARE(umbruch, -1);
            QCOMPARE(probe.drucker.Seiten().size(), 2);
            return;
        }
        QVERIFY(umbruch > vorschlagAb);
        QStringList scheine;
        for (const QString& zeile : gedruckt.mid(umbruch + 1)) {
            if (zeile.contains(QStringLiteral(" -> ")))
                scheine.append(zeile);
        }
        QCOMPARE(scheine.size(), 1);
        QVERIFY2(scheine[0].startsWith(QStringLiteral("  [Code] Bert -> Anna: 10,00 / ")),
                 qPrintable(scheine[0]));
    }

    void kontenBleiben()
    {
        TFensterProbe probe;
        probe.Datei(HaushaltMitKonten);
        probe.Starten();
        QVERIFY(probe.Schliessen());
        const QString anna =
            QStringLiteral("[Anna]\nFehltage=0\nAusgaben=300#*\nBeschreibungen=#*\nDabei=1\n"
                           "IBAN=DE89370400440532013000\nKontoinhaber=Anna Müller-Lüdenscheidt\n");
        QVERIFY2(probe.Text().contains(anna), qPrintable(probe.Text()));
        QVERIFY(probe.Text().contains(QStringLiteral("Dabei=1\nIBAN=CH9300762011623852957\n")));

        // The next start, once the closed window has gone with its lock.
        probe.fenster.reset();
        probe.Starten();
        const TWGAusgaben& haushalt = probe.fenster->Eingaben().PersonenAusgaben();
        QCOMPARE(haushalt.FindeName(QStringLiteral("Anna"))->IBAN,
                 QStringLiteral("DE89370400440532013000"));
        QCOMPARE(haushalt.FindeName(QStringLiteral("Anna"))->Kontoinhaber,
                 QStringLiteral("Anna Müller-Lüdenscheidt"));
        QCOMPARE(haushalt.FindeName(QStringLiteral("Bert"))->IBAN,
                 QStringLiteral("CH9300762011623852957"));

        // Bert goes with his account at once; Anna's stays, also through the next close.
        auto* dabei = probe.Control<TSortierteListe>("LBoxDabeiNamen");
        dabei->SetItemIndex(dabei->Suchen(QStringLiteral("Bert")));
        probe.dialoge.Antworten = {true};
        probe.Klicken("SpdBtnNamenLoeschen");
        QVERIFY(!probe.Text().contains(QStringLiteral("CH93")));
        QVERIFY(probe.Text().contains(anna));
        QVERIFY(probe.Schliessen());
        QVERIFY(!probe.Text().contains(QStringLiteral("CH93")));
        QVERIFY(probe.Text().contains(anna));
    }
};

QTEST_MAIN(TestUeberweisungen)
#include "tst_ueberweisungen.moc"
