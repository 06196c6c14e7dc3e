// The window "Jahresübersicht" of the real program: the months kept in the reports' folder and
// the inputs being edited, each month's figures worked out here on their own, the keys, the
// year's choice, what a screen reader reads, and the overview printed and saved as a PDF file.
#include "AuswahlBox.h"
#include "DruckTesthilfen.h"
#include "Fensterprobe.h"
#include "Heimordner.h"
#include "JahresuebersichtDialog.h"

#include <QAccessible>
#include <QPushButton>

#include <numeric>

namespace {

struct TEintrag {
    QString Name;
    QStringList Ausgaben;
    int Fehltage = 0;
    bool Dabei = true;
};

// A whole month of a settlement as the test knows it.
struct TTestMonat {
    int Jahr = 0;
    int Monat = 0;
    std::vector<TEintrag> Personen;
};

const QStringList Namen = {"Jonas", "Lea", "Mia"};

// The months kept: January with everyone, February with Lea left out, March with nobody
// included, April without any amount; May's report was kept without its data file. December 2025
// belongs to the year before. The inputs being edited are July's.
const std::vector<TTestMonat> Abgelegt = {
    {2025, 12, {{"Jonas", {"10"}, 0}, {"Lea", {}, 0, false}, {"Mia", {"50"}, 0}}},
    {2026, 1, {{"Jonas", {"80,50"}, 3}, {"Lea", {"60"}, 0}, {"Mia", {"100", "20"}, 0}}},
    {2026, 2, {{"Jonas", {"30"}, 10}, {"Lea", {"12"}, 0, false}, {"Mia", {"90"}, 0}}},
    {2026, 3, {{"Jonas", {"5"}, 0, false}, {"Lea", {}, 0, false}, {"Mia", {}, 0, false}}},
    {2026, 4, {{"Jonas", {}, 0}, {"Lea", {}, 5}, {"Mia", {}, 0}}},
};
const TTestMonat Laufend = {
    2026, 7, {{"Jonas", {"22"}, 0}, {"Lea", {"100"}, 4}, {"Mia", {"55,30", "-5,30"}, 0}}};

QString DateiText(const TTestMonat& monat)
{
    QString text = QStringLiteral("[WG]\n");
    for (qsizetype i = 0; i < Namen.size(); ++i)
        text += QStringLiteral("%1=%2\n").arg(i).arg(Namen[i]);
    text += QStringLiteral("[BASISWERTE]\nDatum=%1\nGanzerMonat=Ja\nDatumBis=\n")
                .arg(QDate(monat.Jahr, monat.Monat, 1).toString(QStringLiteral("dd.MM.yyyy")));
    for (const TEintrag& p : monat.Personen) {
        QString ausgaben;
        QString beschreibungen;
        for (const QString& betrag : p.Ausgaben) {
            ausgaben += betrag + QStringLiteral("#*");
            beschreibungen += QStringLiteral("#*");
        }
        text += QStringLiteral("[%1]\nFehltage=%2\nAusgaben=%3\nBeschreibungen=%4\nDabei=%5\n")
                    .arg(p.Name)
                    .arg(p.Fehltage)
                    .arg(ausgaben, beschreibungen)
                    .arg(p.Dabei ? 1 : 0);
    }
    return text;
}

void Ablegen(const QDir& ordner, const QString& name, const QString& text)
{
    QString crlf = text;
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    QVERIFY(DateiSchreiben(ordner.filePath(name), NachWindows1252(crlf)));
}

QString Geld(double wert)
{
    QLocale locale(QLocale::German, QLocale::Germany);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(wert, 'f', 2);
}

double Betrag(const QString& text)
{
    return QLocale(QLocale::German, QLocale::Germany).toDouble(text);
}

// The row the table should show for the month, figured out here: presence days are the days of
// the included people less their absent days, the rate the included people's total over them.
QStringList ErwarteteZeile(const TTestMonat& m, const QString& titel, const QString& hinweis)
{
    const int tage = QDate(m.Jahr, m.Monat, 1).daysInMonth();
    int anwesend = 0;
    double gesamt = 0;
    for (const TEintrag& p : m.Personen) {
        if (!p.Dabei)
            continue;
        anwesend += tage - p.Fehltage;
        for (const QString& betrag : p.Ausgaben)
            gesamt += Betrag(betrag);
    }
    const double satz = anwesend ? gesamt / anwesend : 0;
    QStringList zeile = {
        titel, QString::number(tage), Geld(gesamt), QString::number(anwesend), Geld(satz), hinweis};
    const int dabei = static_cast<int>(std::count_if(m.Personen.begin(), m.Personen.end(),
                                                     [](const TEintrag& p) { return p.Dabei; }));
    for (const TEintrag& p : m.Personen) {
        if (!p.Dabei) {
            zeile += QStringList{"nicht dabei", "", ""};
            continue;
        }
        double summe = 0;
        for (const QString& betrag : p.Ausgaben)
            summe += Betrag(betrag);
        if (dabei < 2) {
            zeile += QStringList{Geld(summe), "", ""};
            continue;
        }
        const double anteil = (tage - p.Fehltage) * satz;
        zeile += QStringList{Geld(summe), Geld(anteil), Geld(summe - anteil)};
    }
    return zeile;
}

QStringList Zeile(TStringGrid* grid, int zeile)
{
    QStringList zellen;
    for (int spalte = 0; spalte < grid->ColCount(); ++spalte)
        zellen.append(grid->Cells(spalte, zeile));
    return zellen;
}

} // namespace

class TestJahresfenster : public QObject {
    Q_OBJECT

    THeimOrdner m_heim;
    std::unique_ptr<TFensterProbe> m_probe;

    TJahresuebersichtDialog* Oeffnen()
    {
        m_probe = std::make_unique<TFensterProbe>();
        const QDir ablage(m_probe->verzeichnis.filePath(QStringLiteral("Abrechnungen")));
        QDir().mkpath(ablage.path());
        for (const TTestMonat& monat : Abgelegt) {
            Ablegen(ablage,
                    QStringLiteral("Abrechnung %1 %2.cfg")
                        .arg(QLocale().standaloneMonthName(monat.Monat))
                        .arg(monat.Jahr),
                    DateiText(monat));
        }
        Ablegen(ablage, QStringLiteral("Abrechnung Mai 2026.pdf"), QStringLiteral("%PDF-1.4\n"));
        m_probe->Datei(DateiText(Laufend));
        m_probe->Starten();
        QTest::keyClick(m_probe->fenster.get(), Qt::Key_J, Qt::ControlModifier);
        auto* dialog = m_probe->fenster->findChild<TJahresuebersichtDialog*>();
        // The keys go to the window once it is active, and there to the table.
        if (dialog && !QTest::qWaitFor(
                          [&] { return QApplication::focusWidget() == Teil(dialog, "SgrdJahr"); }))
            qWarning("Die Jahresübersicht hat den Fokus nicht.");
        return dialog;
    }

    template <class T = QWidget> static T* Teil(TJahresuebersichtDialog* dialog, const char* name)
    {
        return dialog->findChild<T*>(QString::fromLatin1(name));
    }

private Q_SLOTS:
    void initTestCase() { m_heim.Einrichten(); }
    void cleanup() { m_probe.reset(); }

    void tabelleWieNachgerechnet()
    {
        TJahresuebersichtDialog* dialog = Oeffnen();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Jahresübersicht 2026"));
        auto* tabelle = Teil<TStringGrid>(dialog, "SgrdJahr");
        QCOMPARE(tabelle->ColCount(), 6 + 3 * 3);

        const QList<QStringList> erwartet = {
            ErwarteteZeile(Abgelegt[1], "Januar 2026", ""),
            ErwarteteZeile(Abgelegt[2], "Februar 2026", ""),
            ErwarteteZeile(Abgelegt[3], "März 2026", "niemand dabei"),
            ErwarteteZeile(Abgelegt[4], "April 2026", "keine Beträge"),
            QStringList{"Mai 2026", "31", "", "", "", "nur der Bericht ist abgelegt"} +
                QStringList(9, QString()),
            ErwarteteZeile(Laufend, "Juli 2026", "laufende Abrechnung"),
        };
        // A spot check of the arithmetic above: January, 31 days, Jonas away 3: 260,50 over 90.
        QCOMPARE(erwartet[0].mid(1, 5), QStringList({"31", "260,50", "90", "2,89", ""}));
        QCOMPARE(tabelle->RowCount(), 2 + erwartet.size() + 1);
        for (int i = 0; i < erwartet.size(); ++i)
            QCOMPARE(Zeile(tabelle, 2 + i), erwartet[i]);

        // The year: every column added up over the months with figures.
        QStringList zusammen = Zeile(tabelle, tabelle->RowCount() - 1);
        QCOMPARE(zusammen.value(0), QStringLiteral("Zusammen"));
        QCOMPARE(zusammen.value(1), QString::number(31 + 28 + 31 + 30 + 31 + 31));
        for (const int spalte : {2, 3, 6, 7, 8, 9, 12, 13, 14}) {
            double summe = 0;
            for (const QStringList& zeile : erwartet)
                summe += Betrag(zeile.value(spalte));
            QCOMPARE(Betrag(zusammen.value(spalte)), std::round(summe * 100) / 100);
        }
        // Lea's shares come from January and July only; she was left out in February and March.
        QCOMPARE(zusammen.mid(9, 3).value(0),
                 Geld(Betrag(erwartet[0][9]) + Betrag(erwartet[5][9])));

        // The headings: the month's columns, each person's name over its three.
        QCOMPARE(Zeile(tabelle, 0).mid(0, 7),
                 QStringList({"Zeitraum", "Tage", "Gesamtsumme", "Anwesenheitstage", "Tagessatz",
                              "Hinweis", "Jonas"}));
        QCOMPARE(Zeile(tabelle, 1).mid(6, 3), QStringList({"ausgegeben", "Anteil", "Fehlbetrag"}));
    }

    void vorleser()
    {
        // The table is the chart's form for a screen reader: each column headed by its whole
        // name, each cell by its text; the chart points to it.
        TJahresuebersichtDialog* dialog = Oeffnen();
        auto* tabelle = Teil<TStringGrid>(dialog, "SgrdJahr");
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(tabelle);
        QAccessibleTableInterface* t = zugang->tableInterface();
        QVERIFY(t);
        QCOMPARE(zugang->text(QAccessible::Name), QStringLiteral("Tabelle der Jahresübersicht"));
        QCOMPARE(t->rowCount(), 7);
        QStringList kopf;
        for (int spalte = 0; spalte < t->columnCount(); ++spalte) {
            const QList<QAccessibleInterface*> zellen =
                t->cellAt(0, spalte)->tableCellInterface()->columnHeaderCells();
            kopf.append(zellen.value(0) ? zellen.value(0)->text(QAccessible::Name) : QString());
        }
        QCOMPARE(kopf,
                 QStringList({"Zeitraum", "Tage", "Gesamtsumme", "Anwesenheitstage", "Tagessatz",
                              "Hinweis", "Jonas ausgegeben", "Jonas Anteil", "Jonas Fehlbetrag",
                              "Lea ausgegeben", "Lea Anteil", "Lea Fehlbetrag", "Mia ausgegeben",
                              "Mia Anteil", "Mia Fehlbetrag"}));
        QCOMPARE(t->cellAt(2, 5)->text(QAccessible::Name), QStringLiteral("niemand dabei"));
        QAccessibleInterface* diagramm =
            QAccessible::queryAccessibleInterface(Teil(dialog, "PaintBoxDiagramm"));
        QVERIFY(diagramm->text(QAccessible::Description).contains(QStringLiteral("Tabelle")));
        QVERIFY(diagramm->text(QAccessible::Description).contains(QStringLiteral("6 Monate")));
    }

    void datendateiNichtLesbar()
    {
        // A kept data file that does not read keeps its month's place, by the period of its
        // name; the months of the year go on around it.
        m_probe = std::make_unique<TFensterProbe>();
        const QDir ablage(m_probe->verzeichnis.filePath(QStringLiteral("Abrechnungen")));
        QDir().mkpath(ablage.path());
        QVERIFY(DateiSchreiben(ablage.filePath(QStringLiteral("Abrechnung Juni 2026.cfg")),
                               "[WG]\r\n0=Mia\r\n1=mia\r\n"));
        m_probe->Datei(DateiText(Laufend));
        m_probe->Starten();
        QTest::keyClick(m_probe->fenster.get(), Qt::Key_J, Qt::ControlModifier);
        auto* dialog = m_probe->fenster->findChild<TJahresuebersichtDialog*>();
        QVERIFY(dialog);
        auto* tabelle = Teil<TStringGrid>(dialog, "SgrdJahr");
        QCOMPARE(tabelle->RowCount(), 2 + 2 + 1);
        QCOMPARE(Zeile(tabelle, 2).mid(0, 6),
                 QStringList({"Juni 2026", "30", "", "", "", "Datendatei nicht lesbar"}));
        QCOMPARE(Zeile(tabelle, 3), ErwarteteZeile(Laufend, "Juli 2026", "laufende Abrechnung"));
        QCOMPARE(Zeile(tabelle, 4).value(2), Zeile(tabelle, 3).value(2));
    }

    void tastatur()
    {
        // The keys begin in the table; the arrows move through the months, Tab goes on to the
        // buttons, back to the year's choice, which shows the year chosen.
        TJahresuebersichtDialog* dialog = Oeffnen();
        auto* tabelle = Teil<TStringGrid>(dialog, "SgrdJahr");
        auto* jahr = Teil<TAuswahlBox>(dialog, "CBoxJahr");
        QTRY_VERIFY(tabelle->hasFocus());
        QCOMPARE(tabelle->Row(), 2);
        QTest::keyClick(tabelle, Qt::Key_Down);
        QTest::keyClick(tabelle, Qt::Key_Down);
        QCOMPARE(tabelle->Cells(0, tabelle->Row()), QStringLiteral("März 2026"));
        QTest::keyClick(tabelle, Qt::Key_Right);
        QCOMPARE(tabelle->Col(), 1);

        QTest::keyClick(tabelle, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Teil(dialog, "BtnDrucken"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Teil(dialog, "BtnPdfSpeichern"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Teil(dialog, "BtnSchliessen"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), jahr);

        QStringList jahre;
        for (int i = 0; i < jahr->count(); ++i)
            jahre.append(jahr->itemText(i));
        QCOMPARE(jahre, QStringList({"2026", "2025"}));
        QCOMPARE(jahr->currentText(), QStringLiteral("2026"));
        QTest::keyClick(jahr, Qt::Key_Down);
        QCOMPARE(jahr->currentText(), QStringLiteral("2025"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Jahresübersicht 2025"));
        QCOMPARE(tabelle->RowCount(), 2 + 1 + 1);
        QCOMPARE(Zeile(tabelle, 2),
                 ErwarteteZeile(Abgelegt[0], "Dezember 2025", "").mid(0, tabelle->ColCount()));
        // Jonas and Mia only: Lea is on the roster of December too.
        QCOMPARE(tabelle->ColCount(), 6 + 3 * 3);
        // Alt+J is the label's key.
        QTest::keyClick(tabelle, Qt::Key_J, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), jahr);
        // Escape in the table, where the keys begin, closes the window; the main window goes on.
        tabelle->setFocus();
        QTest::keyClick(tabelle, Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
        QVERIFY(m_probe->fenster->isVisible());
    }

    void folgtDenEingaben()
    {
        // A change of the inputs being edited shows in the open window.
        TJahresuebersichtDialog* dialog = Oeffnen();
        auto* tabelle = Teil<TStringGrid>(dialog, "SgrdJahr");
        m_probe->fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_probe->fenster.get()));
        // Jonas, the person shown, leaves July's settlement.
        QCOMPARE(m_probe->Control<QLabel>("LblAusgabenFuer")->text(), QStringLiteral("Jonas:"));
        m_probe->Klicken("SpdBtnAktNameRaus");
        TTestMonat ohneJonas = Laufend;
        ohneJonas.Personen[0].Dabei = false;
        QTRY_COMPARE(Zeile(tabelle, 7),
                     ErwarteteZeile(ohneJonas, "Juli 2026", "laufende Abrechnung"));
    }

    void gedruckt()
    {
        TJahresuebersichtDialog* dialog = Oeffnen();
        QTest::mouseClick(Teil<QPushButton>(dialog, "BtnDrucken"), Qt::LeftButton);
        QCOMPARE(m_probe->dialoge.Aufrufe.size(), 0);
        const QStringList zeilen = m_probe->drucker.Texte();
        QVERIFY(zeilen.size() > 20);
        QCOMPARE(zeilen.value(2), QStringLiteral("  Jahresübersicht 2026"));
        QVERIFY(zeilen.contains(QStringLiteral("  [Grafik]")));
        const auto zeileMit = [&](const QString& anfang) {
            for (const QString& zeile : zeilen) {
                if (zeile.startsWith(anfang))
                    return zeile.simplified();
            }
            return QString();
        };
        const QStringList januar = ErwarteteZeile(Abgelegt[1], "Januar 2026", "");
        QCOMPARE(zeileMit(QStringLiteral("  Januar 2026")),
                 QStringList(januar.mid(0, 5)).join(u' '));
        QVERIFY(zeilen.contains(QStringLiteral("      niemand dabei")));
        QVERIFY(zeilen.contains(QStringLiteral("      nur der Bericht ist abgelegt")));
        QCOMPARE(zeilen.last(), QStringLiteral("  Erstellt am 15. Dezember 2026"));

        // The same as a PDF file, under the year's name, read back with pdftotext.
        const QString ziel = m_probe->verzeichnis.filePath(QStringLiteral("jahr.pdf"));
        m_probe->dialoge.Dateien = {ziel};
        QTest::mouseClick(Teil<QPushButton>(dialog, "BtnPdfSpeichern"), Qt::LeftButton);
        QCOMPARE(m_probe->dialoge.Texte(QStringLiteral("Datei")).size(), 1);
        QVERIFY(m_probe->dialoge.Texte(QStringLiteral("Datei"))[0].endsWith(
            QStringLiteral("/Jahresübersicht 2026.pdf")));
        QVERIFY(QFile::exists(ziel));
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed; the PDF cannot be read back");
        // Below the chart every text line printed stands in the PDF file, in order.
        const auto abDerTabelle = [](const QStringList& text) {
            QStringList ab;
            for (const QString& zeile : text) {
                if (ab.isEmpty() && !zeile.trimmed().startsWith(QStringLiteral("Zeitraum")))
                    continue;
                if (!zeile.trimmed().isEmpty())
                    ab.append(zeile.simplified());
            }
            return ab;
        };
        QStringList gelesen;
        for (const QStringList& seite : SeitenText(ziel))
            gelesen += seite;
        QVERIFY(abDerTabelle(zeilen).size() > 10);
        QCOMPARE(abDerTabelle(gelesen), abDerTabelle(zeilen));
        // Each person's table stands on one page with the name above it.
        const QList<QStringList> seiten = SeitenText(ziel);
        for (const QString& name : Namen) {
            const QString kopf = name + QStringLiteral(" ausgegeben Anteil Fehlbetrag");
            int gefunden = 0;
            for (const QStringList& seite : seiten) {
                for (qsizetype i = 0; i < seite.size(); ++i) {
                    if (seite[i].simplified() != kopf)
                        continue;
                    ++gefunden;
                    QVERIFY2(i + 7 < seite.size() &&
                                 seite[i + 7].simplified().startsWith(QStringLiteral("Zusammen")),
                             qPrintable(name));
                }
            }
            QCOMPARE(gefunden, 1);
        }
        QVERIFY(seiten.size() >= 2);
        // The chart's texts are text in the file too.
        QVERIFY(gelesen.join(u' ').contains(QStringLiteral("Gesamtsumme und Tagessatz je Monat")));
    }

    void ohneDrucker()
    {
        // Without a printer the overview is offered as a PDF file.
        TJahresuebersichtDialog* dialog = Oeffnen();
        m_probe->drucker.DruckerDa = false;
        m_probe->dialoge.Antworten = {true};
        const QString ziel = m_probe->verzeichnis.filePath(QStringLiteral("ohne.pdf"));
        m_probe->dialoge.Dateien = {ziel};
        QTest::keyClick(Teil(dialog, "SgrdJahr"), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(m_probe->dialoge.Texte(QStringLiteral("Frage")).size(), 1);
        QVERIFY(QFile::exists(ziel));
        QVERIFY(m_probe->drucker.Auftraege.isEmpty());
    }
};

QTEST_MAIN(TestJahresfenster)
#include "tst_jahresfenster.moc"
