#include "../storage/FehlerGeraet.h"
#include "AufzeichnungsDrucker.h"
#include "Bericht.h"
#include "DruckTesthilfen.h"
#include "GiroCode.h"
#include "PdfBericht.h"
#include "QrCode.h"
#include "QtDrucker.h"

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QMap>
#include <QPainter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <utility>

namespace {

struct TWort {
    QString Text;
    QRectF Rahmen; // in points, y downwards from the top of the page
};

struct TSeite {
    QSizeF Groesse;
    QList<TWort> Woerter;
};

// The non-empty lines of all pages, in order.
QStringList Textzeilen(const QList<QStringList>& seiten)
{
    QStringList zeilen;
    for (const QStringList& seite : seiten) {
        for (const QString& zeile : seite) {
            if (!zeile.trimmed().isEmpty())
                zeilen.append(zeile);
        }
    }
    return zeilen;
}

// Every word with its box, page by page, from pdftotext -bbox.
QList<TSeite> Woerter(const QString& pdf)
{
    const QString xhtml =
        Ausgabe(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression seite(
        QString::fromLatin1(R"x(<page width="([\d.]+)" height="([\d.]+)">)x"));
    static const QRegularExpression wort(QString::fromLatin1(
        R"x(<word xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="([\d.-]+)" yMax="([\d.-]+)">([^<]*)</word>)x"));
    QList<TSeite> seiten;
    for (const QString& zeile : xhtml.split(u'\n')) {
        if (const auto s = seite.match(zeile); s.hasMatch()) {
            seiten.append({QSizeF(s.captured(1).toDouble(), s.captured(2).toDouble()), {}});
        } else if (const auto w = wort.match(zeile); w.hasMatch() && !seiten.isEmpty()) {
            QString text = w.captured(5);
            text.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            const QPointF oben(w.captured(1).toDouble(), w.captured(2).toDouble());
            const QPointF unten(w.captured(3).toDouble(), w.captured(4).toDouble());
            seiten.last().Woerter.append({text, QRectF(oben, unten)});
        }
    }
    return seiten;
}

// The base names of the fonts embedded in the PDF, without a subset prefix.
QStringList Schriftarten(const QString& pdf)
{
    QStringList namen;
    const QStringList zeilen =
        Ausgabe(QStringLiteral("pdffonts"), {pdf}).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& zeile : zeilen.mid(2)) {
        QString name = zeile.section(u' ', 0, 0);
        name = name.mid(name.indexOf(u'+') + 1);
        if (!namen.contains(name))
            namen.append(name);
    }
    namen.sort();
    return namen;
}

bool HatPdfWerkzeuge()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty();
}

#define PDF_WERKZEUGE_NOETIG()                                                                     \
    if (!HatPdfWerkzeuge())                                                                        \
    QSKIP("pdftotext and pdffonts (poppler-utils) are not installed; the printed PDF cannot be "   \
          "read back")

QString OhneBlanks(QString text)
{
    return text.remove(u' ');
}

// The words of all pages that lie outside their page.
QStringList AusserhalbDerSeite(const QList<TSeite>& seiten)
{
    QStringList draussen;
    for (const TSeite& seite : seiten) {
        const QRectF blatt(QPointF(0, 0), seite.Groesse);
        for (const TWort& wort : seite.Woerter) {
            if (!blatt.contains(wort.Rahmen))
                draussen.append(wort.Text);
        }
    }
    return draussen;
}

QLocale Deutsch()
{
    return QLocale(QLocale::German, QLocale::Germany);
}

// The facility printing into the PDF file `Pfad`, which holds each job as soon as it has ended.
class TPdfDatei {
public:
    explicit TPdfDatei(QString pfad) : Pfad(std::move(pfad)), m_datei(Pfad), Drucker(m_datei)
    {
        Neu();
    }
    // Empties the file for the next job.
    void Neu()
    {
        m_datei.close();
        QVERIFY(m_datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    }

    const QString Pfad;

private:
    QFile m_datei;

public:
    TQtDrucker Drucker;
};

} // namespace

Q_DECLARE_METATYPE(TBerichtPerson)

// The printing facility on Qt's printer, printing into PDF files that are read back with the
// poppler tools: the text, its fonts, line and page breaks, and the errors of the facility.
class TestQtDrucker : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_ordner;

    QString Pdf(const QString& name) const { return m_ordner.filePath(name + ".pdf"); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_ordner.isValid()); }

    void beispielbericht()
    {
        PDF_WERKZEUGE_NOETIG();
        const QStringList erwartet = BeispielSeite(QStringLiteral("Abrechnung für November 2025"),
                                                   QStringLiteral("05. Dezember 2025"));
        TPdfDatei datei(Pdf(QStringLiteral("beispiel")));
        TQtDrucker& drucker = datei.Drucker;
        const QString& pdf = datei.Pfad;
        // The same facility prints the report a second time alike, after the first one ended
        // in the closing font.
        for (int druck = 1; druck <= 2; ++druck) {
            datei.Neu();
            BerichtSchreiben(drucker, BeispielBericht(), QDate(2025, 12, 5), Deutsch());

            const QList<QStringList> seiten = SeitenText(pdf);
            QCOMPARE(seiten.size(), 1);
            QCOMPARE(OhneEinzug(seiten[0]), erwartet);
            // Courier New and Arial come from the metric-compatible Liberation fonts.
            QCOMPARE(Schriftarten(pdf),
                     QStringList({"LiberationMono", "LiberationMono-Bold", "LiberationSans"}));
        }
    }

    void erklaerungImPdf_data()
    {
        QTest::addColumn<QList<TBerichtPerson>>("personen");
        QTest::newRow("the worked example")
            << QList<TBerichtPerson>{{"A", 150, 0}, {"B", 0, 10}, {"C", 90, 5}, {"D", 20, 0}};
        QTest::newRow("a cent that the payments differ by")
            << QList<TBerichtPerson>{{"Anna", 10, 0}, {"Bert", 0, 0}, {"Carla", 0, 0}};
        QTest::newRow("a long name") << QList<TBerichtPerson>{
            {"Anna", 59.03, 0},
            {"Jörg", 0, 4},
            {"Maximiliane-Charlotte von Hohenzollern-Sigmaringen", 153.49, 0}};
    }

    // The page that explains the settlement, read back from the PDF file: line for line as the
    // report writes it, within the page, and each person's line hangs below its beginning.
    void erklaerungImPdf()
    {
        PDF_WERKZEUGE_NOETIG();
        QFETCH(QList<TBerichtPerson>, personen);
        const TBericht bericht = AbrechnungsBericht(personen);
        TAufzeichnungsDrucker aufzeichnung;
        BerichtSchreiben(aufzeichnung, bericht, QDate(2025, 12, 5), Deutsch());
        const QList<QStringList> geschrieben = aufzeichnung.Seiten();
        QCOMPARE(geschrieben.size(), 2);

        TPdfDatei datei(Pdf(QStringLiteral("erklaerung")));
        BerichtSchreiben(datei.Drucker, bericht, QDate(2025, 12, 5), Deutsch());
        const QList<QStringList> seiten = SeitenText(datei.Pfad);
        // The report's own lines of this page fit the paper: the printing facility breaks none
        // of them further (it does break the long name's table line on the first page).
        QCOMPARE(seiten.size(), 2);
        QCOMPARE(OhneEinzug(seiten[1]), WiePdfText(geschrieben[1]));
        QCOMPARE(seiten[1].value(0).trimmed(), QStringLiteral("So kommt die Abrechnung zustande"));

        const QList<TSeite> woerter = Woerter(datei.Pfad);
        QCOMPARE(AusserhalbDerSeite(woerter), QStringList());
        // The first person's line begins at the margin, its continuation two characters further
        // right: the width of "  " in the 12-point typewriter face is 14,4 points.
        const QString erster = bericht.Erklaerung.Personen.value(0);
        const QList<TWort>& zweite = woerter.value(1).Woerter;
        const auto anfang = std::find_if(zweite.cbegin(), zweite.cend(), [&](const TWort& wort) {
            return wort.Text == erster.section(u' ', 0, 0);
        });
        const auto fehlbetrag = std::find_if(anfang, zweite.cend(), [](const TWort& wort) {
            return wort.Text == QStringLiteral("Fehlbetrag");
        });
        QVERIFY(fehlbetrag != zweite.cend());
        QVERIFY(fehlbetrag->Rahmen.top() > anfang->Rahmen.top());
        QCOMPARE(qRound(fehlbetrag->Rahmen.left() - anfang->Rahmen.left()), 14);
    }

    void langerBerichtAufMehrerenSeiten()
    {
        PDF_WERKZEUGE_NOETIG();
        TBericht bericht = BeispielBericht();
        for (int nummer = 1; nummer <= 120; ++nummer) {
            bericht.Tabelle.append({QStringLiteral("Person %1").arg(nummer, 3, 10, QChar(u'0')),
                                    QStringLiteral("1,00"), QStringLiteral("2,00"),
                                    QStringLiteral("-1,00")});
        }
        TPdfDatei datei(Pdf(QStringLiteral("lang")));
        TQtDrucker& drucker = datei.Drucker;
        const QString& pdf = datei.Pfad;
        BerichtSchreiben(drucker, bericht, QDate(2025, 12, 5), Deutsch());

        // Every line the report writes is there once, in order, with no heading repeated.
        TAufzeichnungsDrucker aufzeichnung;
        BerichtSchreiben(aufzeichnung, bericht, QDate(2025, 12, 5), Deutsch());
        // pdftotext's columns need not match the blanks of a page without a heading line, so
        // the blanks are compared as mere separators.
        QStringList geschrieben;
        for (const QString& zeile : aufzeichnung.Texte()) {
            if (!zeile.trimmed().isEmpty())
                geschrieben.append(zeile.simplified());
        }
        const QList<QStringList> seitenText = SeitenText(pdf);
        QStringList gelesen = Textzeilen(seitenText);
        for (QString& zeile : gelesen)
            zeile = zeile.simplified();
        QCOMPARE(gelesen, geschrieben);

        const QList<TSeite> seiten = Woerter(pdf);
        QCOMPARE(seiten.size(), seitenText.size());
        QVERIFY2(seiten.size() >= 2, "the report does not continue on a second page");
        QCOMPARE(AusserhalbDerSeite(seiten), QStringList());
        // A page is filled before the next one begins.
        for (qsizetype seite = 0; seite + 1 < seiten.size(); ++seite) {
            qreal unten = 0;
            for (const TWort& wort : seiten[seite].Woerter)
                unten = std::max(unten, wort.Rahmen.bottom());
            QVERIFY2(unten > 0.9 * seiten[seite].Groesse.height(),
                     qPrintable(QStringLiteral("page %1 ends early").arg(seite + 1)));
        }
    }

    void breiteZeileGehtWeiter_data()
    {
        QTest::addColumn<QString>("davor"); // already drawn on the line by a flush, at 20 points
        QTest::addColumn<QString>("text");

        QString zeichen;
        for (int runde = 0; runde < 8; ++runde)
            zeichen += QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
        QString woerter;
        for (int nummer = 1; nummer <= 60; ++nummer)
            woerter += QStringLiteral("Wort%1 ").arg(nummer);

        QTest::newRow("letters and digits without blanks") << QString() << zeichen;
        QTest::newRow("words with blanks between them") << QString() << woerter;
        QTest::newRow("umlauts") << QString()
                                 << QString(40, u'x') + QStringLiteral("ÄÖÜäöüß").repeated(20);
        QTest::newRow("continuing after text on the line") << QStringLiteral("Davor:") << zeichen;
    }

    void breiteZeileGehtWeiter()
    {
        PDF_WERKZEUGE_NOETIG();
        QFETCH(QString, davor);
        QFETCH(QString, text);

        TPdfDatei datei(Pdf(QStringLiteral("breit")));
        TQtDrucker& drucker = datei.Drucker;
        const QString& pdf = datei.Pfad;
        drucker.KanalOeffnen();
        drucker.SchriftGroesse(20);
        drucker.Schreiben(davor);
        drucker.Leeren();
        drucker.SchriftGroesse(12);
        drucker.Schreiben(text);
        drucker.ZeileEnde();
        drucker.Schreiben(QStringLiteral("Ende"));
        drucker.KanalSchliessen();

        const QStringList zeilen = Textzeilen(SeitenText(pdf));
        QVERIFY2(zeilen.size() >= 3, "the wide line was not continued on a further line");
        QCOMPARE(zeilen.last(), QStringLiteral("Ende"));
        QCOMPARE(OhneBlanks(zeilen.mid(0, zeilen.size() - 1).join(QString())),
                 OhneBlanks(davor + text));
        QCOMPARE(AusserhalbDerSeite(Woerter(pdf)), QStringList());
    }

    void fortsetzungBeginntAmRand()
    {
        // A table line of the report with a name of 80 characters is wider than the page. Its
        // continuation starts where the text of every line starts, after the report's two
        // blanks, not at the edge of the printable area.
        PDF_WERKZEUGE_NOETIG();
        TBericht bericht = BeispielBericht();
        bericht.Tabelle[1][0] = QString(35, u'N') + QString(45, u'M');
        TPdfDatei datei(Pdf(QStringLiteral("fortsetzung")));
        TQtDrucker& drucker = datei.Drucker;
        const QString& pdf = datei.Pfad;
        BerichtSchreiben(drucker, bericht, QDate(2025, 12, 5), Deutsch());

        const QList<TSeite> seiten = Woerter(pdf);
        QCOMPARE(seiten.size(), 1);
        // The left end of each printed line, by the top of its words; the closing line in its
        // narrower font is left out.
        QMap<int, qreal> zeilenAnfang;
        for (const TWort& wort : seiten[0].Woerter) {
            if (wort.Text == u"Erstellt")
                break;
            const int oben = qRound(wort.Rahmen.top());
            zeilenAnfang[oben] = std::min(zeilenAnfang.value(oben, 1e9), wort.Rahmen.left());
        }
        const qreal rand = zeilenAnfang.first();
        QVERIFY(rand > 10);
        for (auto it = zeilenAnfang.cbegin(); it != zeilenAnfang.cend(); ++it) {
            QVERIFY2(qAbs(it.value() - rand) < 0.5 || it.value() > rand,
                     qPrintable(QStringLiteral("line at %1 starts at %2, the margin at %3")
                                    .arg(it.key())
                                    .arg(it.value())
                                    .arg(rand)));
        }
        // The name goes on in the line below it, right at the margin.
        const auto name = std::find_if(
            seiten[0].Woerter.cbegin(), seiten[0].Woerter.cend(),
            [](const TWort& wort) { return wort.Text.startsWith(QStringLiteral("NNN")); });
        QVERIFY(name != seiten[0].Woerter.cend());
        const auto weiter = std::next(name);
        QVERIFY(weiter->Rahmen.top() > name->Rahmen.top());
        QVERIFY(weiter->Text.endsWith(QStringLiteral("MMM")));
        QCOMPARE(qRound(weiter->Rahmen.left() * 10), qRound(rand * 10));
        QCOMPARE(OhneBlanks(name->Text + weiter->Text), bericht.Tabelle[1][0]);
    }

    // A line too wide for the page goes on between words or columns, never inside a word, a
    // number or an amount: the long name's table line, the proposal lines and the slips, with
    // their code and without it, are printed word for word as written, and the lines that do
    // not fit are continued.
    void umbruchZwischenWoertern()
    {
        PDF_WERKZEUGE_NOETIG();
        const QString name = QStringLiteral("Maximiliane-Charlotte von Hohenzollern-Sigmaringen");
        QCOMPARE(name.size(), 50);
        TBericht bericht = BeispielBericht();
        bericht.Tabelle.append(
            {name, QStringLiteral("153,49"), QStringLiteral("82,54"), QStringLiteral("70,95")});
        bericht.Geldwechsel.append({QStringLiteral("Jörg -> Maximiliane-Charlotte von"),
                                    QStringLiteral("Hohenzollern-Sigmaringen: 21,81")});
        const QString zweck = QStringLiteral("Abrechnung für November 2025, Jörg");
        const QString zeile = QStringLiteral("Jörg -> ") + name + QStringLiteral(": 21,81");
        const QString iban = QStringLiteral("DE89 3704 0044 0532 0130 00");
        bericht.Ueberweisungen = {
            {zeile, QStringLiteral("21,81"), name, iban, zweck,
             GiroCodeDaten(name, QStringLiteral("DE89370400440532013000"), 21.81, zweck)},
            {name + QStringLiteral(" -> Friederike-Luise von Sachsen-Coburg und Gotha: 1234,56"),
             QStringLiteral("1234,56"), QString(), QString(), zweck, QByteArray()},
            {zeile, QStringLiteral("21,81"), name, iban, zweck, QByteArray()},
        };
        TPdfDatei datei(Pdf(QStringLiteral("woerter")));
        BerichtSchreiben(datei.Drucker, bericht, QDate(2025, 12, 5), Deutsch());

        TAufzeichnungsDrucker aufzeichnung;
        BerichtSchreiben(aufzeichnung, bericht, QDate(2025, 12, 5), Deutsch());
        QStringList geschrieben = aufzeichnung.Woerter();
        const QList<TSeite> seiten = Woerter(datei.Pfad);
        QCOMPARE(seiten.size(), 2);
        QStringList gedruckt;
        for (const TSeite& seite : seiten) {
            for (const TWort& wort : seite.Woerter)
                gedruckt.append(wort.Text);
        }
        std::sort(geschrieben.begin(), geschrieben.end());
        std::sort(gedruckt.begin(), gedruckt.end());
        QCOMPARE(gedruckt, geschrieben);
        QCOMPARE(AusserhalbDerSeite(seiten), QStringList());

        // The lines that are too wide go on in the next line, after a column or a word.
        const QStringList erste = Textzeilen({SeitenText(datei.Pfad).value(0)});
        const qsizetype reihe = erste.indexOf(QRegularExpression(QStringLiteral(" *Maximil.*")));
        QVERIFY(reihe > 0);
        QCOMPARE(erste.value(reihe).simplified(), name + QStringLiteral(" 153,49 82,54"));
        QCOMPARE(erste.value(reihe + 1).simplified(), QStringLiteral("70,95"));
        const QStringList zweite = Textzeilen({SeitenText(datei.Pfad).value(1)});
        const auto folgt = [&](const QString& text, const QString& danach) {
            const qsizetype i = zweite.indexOf(
                QRegularExpression(QStringLiteral(" *") + QRegularExpression::escape(text)));
            return i >= 0 && zweite.value(i + 1).simplified() == danach;
        };
        QVERIFY(folgt(name + QStringLiteral(" -> Friederike-Luise von"),
                      QStringLiteral("Sachsen-Coburg und Gotha: 1234,56")));
        // Beside the code, where the lines have less room.
        QVERIFY(folgt(QStringLiteral("Jörg -> ") + name + u':', QStringLiteral("21,81")));
        QVERIFY(folgt(QStringLiteral("Kontoinhaber     : Maximiliane-Charlotte von"),
                      QStringLiteral("Hohenzollern-Sigmaringen")));
    }

    void zeileSoHochWieIhreGroessteSchrift()
    {
        PDF_WERKZEUGE_NOETIG();
        TPdfDatei datei(Pdf(QStringLiteral("hoehen")));
        TQtDrucker& drucker = datei.Drucker;
        const QString& pdf = datei.Pfad;
        drucker.KanalOeffnen();
        drucker.SchriftGroesse(8);
        drucker.Schreiben(QStringLiteral("Acht"));
        drucker.ZeileEnde();
        drucker.SchriftGroesse(36);
        drucker.Schreiben(QStringLiteral("Sechsunddreissig"));
        drucker.ZeileEnde();
        // A line that begins small and grows after a flush.
        drucker.SchriftGroesse(8);
        drucker.Schreiben(QStringLiteral("Klein "));
        drucker.Leeren();
        drucker.SchriftGroesse(30);
        drucker.Schreiben(QStringLiteral("Dreissig"));
        drucker.ZeileEnde();
        drucker.SchriftGroesse(12);
        drucker.Schreiben(QStringLiteral("Zwoelf"));
        drucker.ZeileEnde();
        // An empty line is as high as the font current when it ends.
        drucker.SchriftGroesse(48);
        drucker.ZeileEnde();
        drucker.SchriftGroesse(12);
        drucker.Schreiben(QStringLiteral("Danach"));
        drucker.KanalSchliessen();

        const QList<TSeite> seiten = Woerter(pdf);
        QCOMPARE(seiten.size(), 1);
        QStringList texte;
        for (const TWort& wort : seiten[0].Woerter)
            texte.append(wort.Text);
        QCOMPARE(texte, QStringList(
                            {"Acht", "Sechsunddreissig", "Klein", "Dreissig", "Zwoelf", "Danach"}));
        // pdftotext gives a word the height of its font's line; boxes of adjacent lines touch,
        // up to rounding.
        const QList<TWort>& w = seiten[0].Woerter;
        const auto darueber = [](const TWort& oben, const TWort& unten) {
            return oben.Rahmen.bottom() <= unten.Rahmen.top() + 0.01;
        };
        QVERIFY2(darueber(w[0], w[1]), "36 points overlap the line above");
        QVERIFY2(darueber(w[1], w[2]) && darueber(w[1], w[3]), "the mixed line overlaps 36 points");
        QVERIFY2(w[2].Rahmen.top() < w[3].Rahmen.bottom() &&
                     w[3].Rahmen.top() < w[2].Rahmen.bottom(),
                 "the pieces of one line are on different lines");
        QVERIFY2(w[2].Rahmen.right() <= w[3].Rahmen.left(), "the pieces of one line overlap");
        QVERIFY2(darueber(w[2], w[4]) && darueber(w[3], w[4]),
                 "the line after the mixed one overlaps its large text");
        QVERIFY2(w[5].Rahmen.top() - w[4].Rahmen.bottom() >= 40,
                 "the empty line is not as high as 48 points");
    }

    void schriftZurZeitDesZeichnens()
    {
        PDF_WERKZEUGE_NOETIG();
        TPdfDatei datei(Pdf(QStringLiteral("schrift")));
        TQtDrucker& drucker = datei.Drucker;
        const QString& pdf = datei.Pfad;
        drucker.KanalOeffnen();
        // Written in Courier New, drawn at the line end in Arial.
        drucker.Schreiben(QStringLiteral("Erstes"));
        drucker.SchriftName(QStringLiteral("Arial"));
        drucker.ZeileEnde();
        // Drawn in Arial by the flush; what follows adds nothing to draw.
        drucker.Schreiben(QStringLiteral("Zweites"));
        drucker.Leeren();
        drucker.SchriftName(QStringLiteral("Courier New"));
        drucker.SchriftFett(true);
        drucker.ZeileEnde();
        drucker.KanalSchliessen();

        QCOMPARE(Textzeilen(SeitenText(pdf)), QStringList({"Erstes", "Zweites"}));
        QCOMPARE(Schriftarten(pdf), QStringList({"LiberationSans"}));
    }

    // A code block as the slips use it: the code from the position after the indent, drawn
    // as squares that a scanner reads, at least 3 cm wide, with the lines to its right and what
    // follows below it.
    void codeBlock()
    {
        PDF_WERKZEUGE_NOETIG();
        if (!HatCodeWerkzeuge())
            QSKIP("pdftoppm (poppler-utils) or zbarimg (zbar-tools) is not installed");
        const QByteArray inhalt("BCD\n002\n1\nSCT\n\nJ\xc3\xbcrgen Wei\xc3\x9f");
        TPdfDatei datei(Pdf(QStringLiteral("code")));
        TQtDrucker& drucker = datei.Drucker;
        const QString& pdf = datei.Pfad;
        drucker.KanalOeffnen();
        drucker.Schreiben(QStringLiteral("Davor"));
        drucker.ZeileEnde();
        drucker.Schreiben(QStringLiteral("  "));
        const TCodeBild bild = QrCodeBild(inhalt);
        drucker.CodeBlock(bild, 35, {QStringLiteral("Erste"), QStringLiteral("Zweite")});
        drucker.Schreiben(QStringLiteral("Danach"));
        drucker.ZeileEnde();
        drucker.KanalSchliessen();

        QCOMPARE(GiroCodesLesen(pdf, 1), QList<QByteArray>{inhalt});
        QList<TWort> woerter = Woerter(pdf).value(0).Woerter;
        QCOMPARE(woerter.size(), 4);
        const QRectF davor = woerter[0].Rahmen;
        const QRectF erste = woerter[1].Rahmen;
        const QRectF zweite = woerter[2].Rahmen;
        const QRectF danach = woerter[3].Rahmen;
        // Between the indent and the lines: two blanks of 7.2 points each, and the code.
        const qreal mm = 72 / 25.4;
        const qreal code = erste.left() - davor.left() - 4 * 7.2;
        QVERIFY2(code >= 35 * mm && code < 36 * mm, qPrintable(QString::number(code / mm)));
        QCOMPARE(zweite.left(), erste.left());
        QVERIFY(zweite.top() > erste.bottom() - 1);
        // The lines begin beside the code's top row, below its quiet zone of four modules.
        const qreal ruhe =
            TDrucker::CodeRuheZone * code / (bild.Seite + 2 * TDrucker::CodeRuheZone);
        QVERIFY(erste.top() > davor.bottom() + ruhe - 2);
        QVERIFY(erste.top() < davor.bottom() + ruhe + 4);
        QCOMPARE(danach.left(), davor.left());
        QVERIFY(danach.top() > davor.bottom() + code - 0.5);
    }

    // A block that does not fit on the rest of the page begins on the next, code and lines.
    void codeBlockNieGeteilt()
    {
        PDF_WERKZEUGE_NOETIG();
        if (!HatCodeWerkzeuge())
            QSKIP("pdftoppm (poppler-utils) or zbarimg (zbar-tools) is not installed");
        TPdfDatei datei(Pdf(QStringLiteral("codeumbruch")));
        TQtDrucker& drucker = datei.Drucker;
        const QString& pdf = datei.Pfad;
        drucker.KanalOeffnen();
        // A page holds about 58 lines of Courier 12: 54 leave less room than the code needs.
        for (int zeile = 0; zeile < 54; ++zeile) {
            drucker.Schreiben(QStringLiteral("Zeile %1").arg(zeile));
            drucker.ZeileEnde();
        }
        drucker.CodeBlock(QrCodeBild("BCD\nx"), 35, {QStringLiteral("Daneben")});
        drucker.KanalSchliessen();

        const QList<QStringList> seiten = SeitenText(pdf);
        QCOMPARE(seiten.size(), 2);
        QVERIFY(seiten[0].last().contains(QStringLiteral("Zeile 53")));
        QCOMPARE(Textzeilen({seiten[1]}), QStringList{"Daneben"});
        QCOMPARE(GiroCodesLesen(pdf, 1), QList<QByteArray>());
        QCOMPARE(GiroCodesLesen(pdf, 2), QList<QByteArray>{"BCD\nx"});
    }

    // A picture drawn in pixels of the screen lands on paper at its size in millimetres, below
    // the line before it, and what follows stands below it; one that does not fit on the rest of
    // the page begins on the next.
    void grafik()
    {
        PDF_WERKZEUGE_NOETIG();
        TPdfDatei datei(Pdf(QStringLiteral("grafik")));
        TQtDrucker& drucker = datei.Drucker;
        drucker.KanalOeffnen();
        drucker.Schreiben(QStringLiteral("Davor"));
        drucker.ZeileEnde();
        QSizeF gegeben;
        const auto malen = [&](QPainter& maler, const QSizeF& groesse) {
            gegeben = groesse;
            QFont schrift(QStringLiteral("Arial"));
            schrift.setPixelSize(12);
            maler.setFont(schrift);
            maler.drawRect(QRectF(QPointF(0, 0), groesse).adjusted(0, 0, -1, -1));
            // 96 pixels are an inch: the word stands one inch in from the picture's left edge.
            maler.drawText(QPointF(96, 40), QStringLiteral("Bildtext"));
        };
        drucker.Grafik(60, 30, malen);
        drucker.Schreiben(QStringLiteral("Danach"));
        drucker.ZeileEnde();
        // A page holds about 58 lines of Courier 12: 50 more leave less room than the picture's.
        for (int zeile = 0; zeile < 50; ++zeile) {
            drucker.Schreiben(QStringLiteral("Zeile %1").arg(zeile));
            drucker.ZeileEnde();
        }
        drucker.Grafik(60, 30, malen);
        drucker.KanalSchliessen();

        QCOMPARE(gegeben.toSize(), QSize(227, 113)); // 60 x 30 mm at 96 to the inch
        const QList<TSeite> seiten = Woerter(datei.Pfad);
        QCOMPARE(seiten.size(), 2);
        const QList<TWort>& woerter = seiten[0].Woerter;
        QCOMPARE(woerter.value(0).Text, QStringLiteral("Davor"));
        QCOMPARE(woerter.value(1).Text, QStringLiteral("Bildtext"));
        QCOMPARE(woerter.value(2).Text, QStringLiteral("Danach"));
        const QRectF davor = woerter[0].Rahmen;
        const QRectF bild = woerter[1].Rahmen;
        const QRectF danach = woerter[2].Rahmen;
        QVERIFY2(std::abs(bild.left() - davor.left() - 72) < 1,
                 qPrintable(QString::number(bild.left())));
        QVERIFY(bild.top() > davor.bottom());
        const qreal mm = 72 / 25.4;
        QVERIFY2(danach.top() > davor.bottom() + 30 * mm - 1 &&
                     danach.top() < davor.bottom() + 30 * mm + 4,
                 qPrintable(QString::number((danach.top() - davor.bottom()) / mm)));
        QCOMPARE(seiten[1].Woerter.size(), 1);
        QCOMPARE(seiten[1].Woerter[0].Text, QStringLiteral("Bildtext"));
    }

    // Lines kept together begin a new page where they do not fit on the rest of this one, the
    // text pending on the line with them; where they fit, nothing changes.
    void zeilenZusammenhalten()
    {
        PDF_WERKZEUGE_NOETIG();
        TPdfDatei datei(Pdf(QStringLiteral("zusammen")));
        TQtDrucker& drucker = datei.Drucker;
        drucker.KanalOeffnen();
        // Five lines fit on the empty page: nothing happens.
        drucker.ZeilenZusammenhalten(5);
        for (int zeile = 0; zeile < 55; ++zeile) {
            drucker.Schreiben(QStringLiteral("Zeile %1").arg(zeile));
            drucker.ZeileEnde();
        }
        // A page holds about 60 lines: ten more do not fit below the 55.
        drucker.Schreiben(QStringLiteral("Kopf"));
        drucker.ZeilenZusammenhalten(10);
        drucker.ZeileEnde();
        for (int zeile = 0; zeile < 9; ++zeile) {
            drucker.Schreiben(QStringLiteral("Block %1").arg(zeile));
            drucker.ZeileEnde();
        }
        drucker.KanalSchliessen();

        const QList<QStringList> seiten = SeitenText(datei.Pfad);
        QCOMPARE(seiten.size(), 2);
        QCOMPARE(seiten[0].first(), QStringLiteral("Zeile 0"));
        QCOMPARE(seiten[0].last(), QStringLiteral("Zeile 54"));
        QCOMPARE(seiten[1].first(), QStringLiteral("Kopf"));
        QCOMPARE(seiten[1].last(), QStringLiteral("Block 8"));
    }

    // The report as a PDF file into a device: whole, or an error when the device does not take
    // every byte, wherever it stops.
    void pdfInEinGeraet()
    {
        PDF_WERKZEUGE_NOETIG();
        const TQtDrucker drucker;
        QBuffer ganz;
        QVERIFY(ganz.open(QIODevice::WriteOnly));
        BerichtAlsPdfSchreiben(drucker, BeispielBericht(), QDate(2025, 12, 5), Deutsch(), ganz);
        const QByteArray pdf = ganz.data();
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.trimmed().endsWith("%%EOF"));
        QFile datei(Pdf(QStringLiteral("geraet")));
        QVERIFY(datei.open(QIODevice::WriteOnly) && datei.write(pdf) == pdf.size());
        datei.close();
        QCOMPARE(OhneEinzug(SeitenText(datei.fileName()).value(0)),
                 BeispielSeite(QStringLiteral("Abrechnung für November 2025"),
                               QStringLiteral("05. Dezember 2025")));

        for (const qint64 grenze : {qint64(0), qint64(100), pdf.size() / 2, pdf.size() - 1}) {
            TFehlerGeraet voll(grenze);
            QVERIFY(voll.open(QIODevice::WriteOnly));
            QCOMPARE(Fehlermeldung([&] {
                         BerichtAlsPdfSchreiben(drucker, BeispielBericht(), QDate(2025, 12, 5),
                                                Deutsch(), voll);
                     }),
                     QStringLiteral("Die Datei konnte nicht vollständig geschrieben werden."));
            QCOMPARE(voll.Geschrieben().size(), grenze);
        }
    }

    void keinDrucker()
    {
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("a default printer is set up on this machine");
        TQtDrucker drucker;
        QCOMPARE(Fehlermeldung([&] { drucker.Hochformat(); }),
                 QStringLiteral("Es ist kein Drucker eingerichtet."));
        QCOMPARE(Fehlermeldung([&] { drucker.KanalOeffnen(); }),
                 QStringLiteral("Es ist kein Drucker eingerichtet."));
    }

    void auftragBeginntNicht()
    {
        // A device that is not open for writing.
        QBuffer zu;
        TQtDrucker drucker(zu);
        QCOMPARE(Fehlermeldung([&] {
                     BerichtSchreiben(drucker, BeispielBericht(), QDate(2025, 12, 5), Deutsch());
                 }),
                 QStringLiteral("Der Druckauftrag konnte nicht begonnen werden."));
        QCOMPARE(Fehlermeldung([&] { drucker.Schreiben(QStringLiteral("x")); }),
                 QStringLiteral("Der Druckkanal ist nicht geöffnet."));
        QCOMPARE(zu.data(), QByteArray());
    }

    void geschlossenerKanal()
    {
        QBuffer puffer;
        QVERIFY(puffer.open(QIODevice::WriteOnly));
        TQtDrucker drucker(puffer);
        QCOMPARE(Fehlermeldung([&] { drucker.Schreiben(QStringLiteral("x")); }),
                 QStringLiteral("Der Druckkanal ist nicht geöffnet."));
        QCOMPARE(Fehlermeldung([&] { drucker.ZeileEnde(); }),
                 QStringLiteral("Der Druckkanal ist nicht geöffnet."));
        QCOMPARE(Fehlermeldung([&] { drucker.KanalSchliessen(); }), QString());
    }
};

QTEST_MAIN(TestQtDrucker)
#include "tst_qtdrucker.moc"
