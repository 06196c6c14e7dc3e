// Printing with the copy kept in one writing of the report: the printer and the copy get what
// they would get apart, a copy that fails leaves the print whole, and a print that fails keeps
// no copy.
#include "AufzeichnungsDrucker.h"
#include "Dateihilfen.h"
#include "DruckTesthilfen.h"
#include "PdfBericht.h"
#include "QtDrucker.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QLocale Deutsch(QLocale::German, QLocale::Germany);
const QDate Heute(2025, 12, 5);
const QString Name = QStringLiteral("Abrechnung November 2025.pdf");

// The example with a slip and its GiroCode, on a page of its own.
TBericht MitZettel()
{
    TBericht bericht = BeispielBericht();
    bericht.Ueberweisungen = {
        {QStringLiteral("Bert -> Anna: 45,00"), QStringLiteral("45,00"),
         QStringLiteral("Anna Berger"), QStringLiteral("DE89 3704 0044 0532 0130 00"),
         QStringLiteral("Abrechnung für November 2025, Bert"),
         "BCD\n002\n1\nSCT\n\nAnna Berger\nDE89370400440532013000\nEUR45.00\n\n\n"
         "Abrechnung f\xc3\xbcr November 2025, Bert"},
    };
    return bericht;
}

// A PDF file without the moment it was made, which is all that tells two writings apart.
QByteArray OhneZeitpunkt(QByteArray pdf)
{
    static const QRegularExpression zeitpunkt(QStringLiteral("/CreationDate \\([^)]*\\)"));
    return QString::fromLatin1(pdf).replace(zeitpunkt, QString()).toLatin1();
}

// The copy's facility, which ends with the copy: it passes every step on to a recording printer
// that the test keeps.
class TAufzeichnungFuerKopie : public TDrucker {
public:
    explicit TAufzeichnungFuerKopie(TAufzeichnungsDrucker& ziel) : m_ziel(ziel) {}

    void SchriftName(const QString& name) override { m_ziel.SchriftName(name); }
    void SchriftGroesse(int punkte) override { m_ziel.SchriftGroesse(punkte); }
    void SchriftFett(bool fett) override { m_ziel.SchriftFett(fett); }
    void Hochformat() override { m_ziel.Hochformat(); }
    QStringList Schriften() const override { return m_ziel.Schriften(); }
    void KanalOeffnen() override { m_ziel.KanalOeffnen(); }
    void Schreiben(const QString& text) override { m_ziel.Schreiben(text); }
    void ZeileEnde() override { m_ziel.ZeileEnde(); }
    void Leeren() override { m_ziel.Leeren(); }
    void KanalSchliessen() override { m_ziel.KanalSchliessen(); }
    void NeueSeite() override { m_ziel.NeueSeite(); }
    void CodeBlock(const TCodeBild& code, double kanteMm, const QStringList& zeilen) override
    {
        m_ziel.CodeBlock(code, kanteMm, zeilen);
    }
    void Grafik(double breiteMm, double hoeheMm, const TMaler& malen) override
    {
        m_ziel.Grafik(breiteMm, hoeheMm, malen);
    }
    void ZeilenZusammenhalten(int zeilen) override { m_ziel.ZeilenZusammenhalten(zeilen); }

private:
    TAufzeichnungsDrucker& m_ziel;
};

void KopieAufzeichnen(TAufzeichnungsDrucker& drucker, TAufzeichnungsDrucker& kopie)
{
    drucker.PdfFabrik = [&kopie](QIODevice&) {
        return std::make_unique<TAufzeichnungFuerKopie>(kopie);
    };
}

} // namespace

class TestDruckMitKopie : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // On Qt's printing facility the job and the copy are the very files the report gives when
    // it is printed and kept one after the other.
    void wieNacheinander()
    {
        const TBericht bericht = MitZettel();
        QTemporaryDir einmal;
        QTemporaryDir nacheinander;
        QBuffer auftrag;
        auftrag.open(QIODevice::WriteOnly);
        TQtDrucker drucker(auftrag);
        QCOMPARE(BerichtDruckenUndAblegen(drucker, bericht, Heute, Deutsch, einmal.path(), Name),
                 QString());

        QBuffer allein;
        allein.open(QIODevice::WriteOnly);
        TQtDrucker alleinDrucker(allein);
        BerichtSchreiben(alleinDrucker, bericht, Heute, Deutsch);
        BerichtAblegen(alleinDrucker, bericht, Heute, Deutsch, nacheinander.path(), Name);

        QVERIFY(auftrag.data().startsWith("%PDF-"));
        QCOMPARE(OhneZeitpunkt(auftrag.data()), OhneZeitpunkt(allein.data()));
        const QByteArray kopie = DateiInhalt(QDir(einmal.path()).filePath(Name));
        QVERIFY(kopie.size() > 4096);
        QCOMPARE(OhneZeitpunkt(kopie),
                 OhneZeitpunkt(DateiInhalt(QDir(nacheinander.path()).filePath(Name))));
        QCOMPARE(QDir(einmal.path()).entryList(QDir::Files | QDir::Hidden), QStringList{Name});
    }

    // The closing font is the printer's choice: the copy shows the report as it was printed.
    void kopieMitDenSchrittenDesDrucks()
    {
        TAufzeichnungsDrucker drucker;
        drucker.SchriftListe = {QStringLiteral("Bard")};
        TAufzeichnungsDrucker kopie;
        KopieAufzeichnen(drucker, kopie);
        QTemporaryDir ablage;
        QCOMPARE(
            BerichtDruckenUndAblegen(drucker, MitZettel(), Heute, Deutsch, ablage.path(), Name),
            QString());

        TAufzeichnungsDrucker allein;
        allein.SchriftListe = drucker.SchriftListe;
        BerichtSchreiben(allein, MitZettel(), Heute, Deutsch);
        QCOMPARE(drucker.Beschreibung(), allein.Beschreibung());
        QCOMPARE(kopie.Beschreibung(), allein.Beschreibung());
        QCOMPARE(drucker.Auftraege, allein.Auftraege);
        QCOMPARE(kopie.Auftraege, allein.Auftraege);
        QCOMPARE(kopie.Aufrufe, allein.Aufrufe);
        QCOMPARE(drucker.PdfAnfragen, 1);
    }

    // A copy that fails half-way: the report is printed whole, the copy's facility gets nothing
    // after its failure, and the copy kept before stays as it was.
    void kopieScheitert()
    {
        QTemporaryDir ablage;
        const QString pfad = QDir(ablage.path()).filePath(Name);
        QVERIFY(DateiSchreiben(pfad, "die Kopie von gestern"));
        TAufzeichnungsDrucker drucker;
        TAufzeichnungsDrucker kopie;
        kopie.FehlschlagenBei(QStringLiteral("ZeileEnde"), 5);
        KopieAufzeichnen(drucker, kopie);

        QCOMPARE(
            BerichtDruckenUndAblegen(drucker, MitZettel(), Heute, Deutsch, ablage.path(), Name),
            QStringLiteral("Der Bericht konnte nicht als PDF-Datei \"%1\" gespeichert werden. %2")
                .arg(pfad, TAufzeichnungsDrucker::FehlerText(QStringLiteral("ZeileEnde"), 5)));

        TAufzeichnungsDrucker allein;
        BerichtSchreiben(allein, MitZettel(), Heute, Deutsch);
        QCOMPARE(drucker.Auftraege, allein.Auftraege);
        QCOMPARE(kopie.Aufrufe.count(QStringLiteral("ZeileEnde")), 5);
        QCOMPARE(kopie.Aufrufe.last(), QStringLiteral("ZeileEnde"));
        QCOMPARE(DateiInhalt(pfad), QByteArray("die Kopie von gestern"));
        QCOMPARE(QDir(ablage.path()).entryList(QDir::Files | QDir::Hidden), QStringList{Name});
    }

    // A print that fails raises its error, and no copy of it is kept.
    void druckScheitert()
    {
        QTemporaryDir ablage;
        const QString pfad = QDir(ablage.path()).filePath(Name);
        QVERIFY(DateiSchreiben(pfad, "die Kopie von gestern"));
        TAufzeichnungsDrucker drucker;
        drucker.FehlschlagenBei(QStringLiteral("Schreiben"), 3, QStringLiteral("Papierstau"));
        TAufzeichnungsDrucker kopie;
        KopieAufzeichnen(drucker, kopie);

        QCOMPARE(Fehlermeldung([&] {
                     BerichtDruckenUndAblegen(drucker, MitZettel(), Heute, Deutsch, ablage.path(),
                                              Name);
                 }),
                 QStringLiteral("Papierstau"));
        QCOMPARE(drucker.Aufrufe.last(), QStringLiteral("KanalSchliessen"));
        QCOMPARE(DateiInhalt(pfad), QByteArray("die Kopie von gestern"));
        QCOMPARE(QDir(ablage.path()).entryList(QDir::Files | QDir::Hidden), QStringList{Name});
    }

    // Where the copy cannot even begin, the report is printed alone.
    void kopieBeginntNicht()
    {
        QTemporaryDir ablage;
        const QString ordner = QDir(ablage.path()).filePath(QStringLiteral("Abrechnungen"));
        QVERIFY(DateiSchreiben(ordner, "kein Ordner"));
        TAufzeichnungsDrucker drucker;
        QCOMPARE(BerichtDruckenUndAblegen(drucker, MitZettel(), Heute, Deutsch, ordner, Name),
                 QStringLiteral("Der Bericht konnte nicht als PDF-Datei \"%1/%2\" gespeichert "
                                "werden. \"%1\" ist kein Ordner.")
                     .arg(ordner, Name));
        TAufzeichnungsDrucker allein;
        BerichtSchreiben(allein, MitZettel(), Heute, Deutsch);
        QCOMPARE(drucker.Auftraege, allein.Auftraege);
        QCOMPARE(drucker.PdfAnfragen, 0);
    }
};

QTEST_MAIN(TestDruckMitKopie)
#include "tst_druckmitkopie.moc"
