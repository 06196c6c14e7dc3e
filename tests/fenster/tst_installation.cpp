// The window as an installed program and as any other copy: which data file it reads and
// writes, the panel that names that file, where the help button finds its page, and the icon the
// program starts with.
#include "Fensterprobe.h"
#include "Installation.h"
#include "Programm.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTextEdit>

#include <algorithm>
#include <utility>

namespace {

// A machine in a temporary folder: the program in usr/bin, which is either the installation's
// bin folder or just some folder, and a user whose data folder does not exist yet.
struct TRechner {
    QTemporaryDir wurzel;
    QString Pfad(const char* relativ) const
    {
        return wurzel.filePath(QString::fromLatin1(relativ));
    }
    QString Programm() const { return Pfad("usr/bin"); }
    QString Benutzer() const { return Pfad("home/.local/share/quendal"); }

    TRechner() { QDir().mkpath(Programm()); }

    // The probe's window runs from usr/bin; installed or not, it gets the same user folder.
    void Einrichten(TFensterProbe& probe, bool installiert) const
    {
        probe.programmVerzeichnis = Programm();
        probe.installationsVerzeichnis = installiert ? Programm() : Pfad("opt/quendal/bin");
        probe.benutzerDatenVerzeichnis = Benutzer();
    }

    QStringList Inhalt(const QString& ordner) const
    {
        return QDir(ordner).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
    }
};

QByteArray Roster(const char* name)
{
    return QByteArray("[WG]\r\n0=") + name + "\r\n";
}

// A picture of the program's icon as a theme holds one: a size of its own and a colour by size,
// with a transparent corner.
QImage Symbolbild(int groesse)
{
    QImage bild(groesse, groesse, QImage::Format_ARGB32);
    bild.fill(QColor::fromHsv(groesse % 360, 200, 200));
    QPainter(&bild).fillRect(0, 0, groesse / 4, groesse / 4, Qt::transparent);
    return bild;
}

QString SymbolDatei(const QString& thema, int groesse)
{
    const QString seite = QString::number(groesse);
    return thema + QLatin1Char('/') + seite + QLatin1Char('x') + seite + QStringLiteral("/apps/") +
           AnwendungsKennung + QStringLiteral(".png");
}

bool SymbolAblegen(const QString& thema, int groesse)
{
    const QString datei = SymbolDatei(thema, groesse);
    return QDir().mkpath(QFileInfo(datei).path()) && Symbolbild(groesse).save(datei);
}

QImage Bild(const QIcon& symbol, int groesse)
{
    return symbol.pixmap(QSize(groesse, groesse))
        .toImage()
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QList<int> Groessen(const QIcon& symbol)
{
    QList<int> groessen;
    for (const QSize& groesse : symbol.availableSizes())
        groessen.append(groesse.width());
    std::sort(groessen.begin(), groessen.end());
    return groessen;
}

} // namespace

class TestInstallation : public QObject {
    Q_OBJECT

    QStringList m_themenPfade;
    QString m_thema;

private Q_SLOTS:
    void initTestCase()
    {
        m_themenPfade = QIcon::themeSearchPaths();
        m_thema = QIcon::themeName();
    }

    // The icon tests set a theme of their own.
    void cleanup()
    {
        QIcon::setThemeSearchPaths(m_themenPfade);
        QIcon::setThemeName(m_thema);
        QApplication::setWindowIcon(QIcon());
    }

    void datendatei_data()
    {
        QTest::addColumn<bool>("installiert");
        QTest::addColumn<bool>("mitDatei");

        QTest::newRow("installed program with a file in the user's folder") << true << true;
        QTest::newRow("installed program on its first start") << true << false;
        QTest::newRow("program elsewhere with a file beside it") << false << true;
        QTest::newRow("program elsewhere on its first start") << false << false;
    }

    void datendatei()
    {
        // The file of the right place is read; a file at the other place, where there is one,
        // is neither read nor changed. The first name added makes the file, and closing saves
        // into it.
        QFETCH(bool, installiert);
        QFETCH(bool, mitDatei);
        TRechner rechner;
        TFensterProbe probe;
        rechner.Einrichten(probe, installiert);
        const QString ort = installiert ? rechner.Benutzer() : rechner.Programm();
        const QString anderer = installiert ? rechner.Programm() : rechner.Benutzer();
        const QString datei = ort + QStringLiteral("/quendal_data.cfg");
        const QString fremd = anderer + QStringLiteral("/quendal_data.cfg");
        if (mitDatei) {
            QVERIFY(QDir().mkpath(ort) && QDir().mkpath(anderer));
            QVERIFY(DateiSchreiben(datei, Roster("Anna")));
            QVERIFY(DateiSchreiben(fremd, Roster("Falsch")));
        }
        const QStringList vorherDaneben = rechner.Inhalt(rechner.Programm());

        probe.Starten();
        QCOMPARE(probe.Control<TSortierteListe>("LBoxDabeiNamen")->Eintraege(),
                 mitDatei ? QStringList{QStringLiteral("Anna")} : QStringList());
        QCOMPARE(probe.Control<QTextEdit>("MemoInfo")->toolTip(), QDir::toNativeSeparators(datei));
        // Starting writes only the lock beside the data file (making its folder where needed),
        // never the data file itself.
        QStringList daneben = vorherDaneben;
        if (!installiert) {
            daneben.append(QStringLiteral("quendal_data.cfg.lock"));
            daneben.sort();
        }
        QCOMPARE(rechner.Inhalt(rechner.Programm()), daneben);
        QCOMPARE(QFileInfo::exists(datei), mitDatei);
        QVERIFY(QFileInfo::exists(datei + QStringLiteral(".lock")));

        probe.dialoge.Eingaben = {QStringLiteral("Bert")};
        probe.Klicken("SpdBtnNamenDazu");
        QVERIFY(probe.dialoge.Texte(QStringLiteral("Warnung")).isEmpty());
        QVERIFY(DateiInhalt(datei).contains("=Bert\r\n"));

        QVERIFY(probe.Schliessen());
        QVERIFY(DateiInhalt(datei).contains("[BASISWERTE]\r\n"));
        QVERIFY(DateiInhalt(datei).contains("[Bert]\r\n"));
        // The other place keeps what it had, and an installed program's folder stays as it was.
        QCOMPARE(DateiInhalt(fremd), mitDatei ? Roster("Falsch") : QByteArray("<fehlt>"));
        if (installiert)
            QCOMPARE(rechner.Inhalt(rechner.Programm()), vorherDaneben);
        else
            QCOMPARE(QFileInfo::exists(rechner.Benutzer()), mitDatei);
    }

    void hilfeseite_data()
    {
        QTest::addColumn<bool>("daneben");
        QTest::addColumn<bool>("installiert");
        QTest::addColumn<QString>("geoeffnet");

        const QString daneben = QStringLiteral("usr/bin/help/quendal.htm");
        const QString installiert = QStringLiteral("usr/share/quendal/help/quendal.htm");
        QTest::newRow("page beside the program") << true << false << daneben;
        QTest::newRow("page where the installation puts it") << false << true << installiert;
        QTest::newRow("page in both places") << true << true << daneben;
        QTest::newRow("page in neither place") << false << false << daneben;
    }

    void hilfeseite()
    {
        QFETCH(bool, daneben);
        QFETCH(bool, installiert);
        QFETCH(QString, geoeffnet);
        TRechner rechner;
        for (const auto& [da, seite] :
             {std::pair{daneben, "usr/bin/help/quendal.htm"},
              std::pair{installiert, "usr/share/quendal/help/quendal.htm"}}) {
            if (da) {
                QVERIFY(QDir().mkpath(QFileInfo(rechner.Pfad(seite)).path()));
                QVERIFY(DateiSchreiben(rechner.Pfad(seite), "<html></html>"));
            }
        }
        TFensterProbe probe;
        rechner.Einrichten(probe, true);
        probe.Starten();
        probe.Klicken("SpdBtnHelp");
        QCOMPARE(probe.oeffner.Pfade, QStringList{rechner.wurzel.filePath(geoeffnet)});
        QVERIFY(probe.dialoge.Aufrufe.isEmpty());
    }

    void startsymbol_data()
    {
        QTest::addColumn<bool>("installiert");
        QTest::addColumn<bool>("mitBildern");

        QTest::newRow("installed program") << true << true;
        QTest::newRow("installed program whose pictures are gone") << true << false;
        QTest::newRow("program elsewhere") << false << true;
    }

    void startsymbol()
    {
        // An installed program starts with the pictures its installation put into the icon
        // theme that a window manager shows (up to 48 pixels), as the theme shows them; any other
        // copy, or one whose pictures are gone, with its own (32 and 16 pixels).
        QFETCH(bool, installiert);
        QFETCH(bool, mitBildern);
        TRechner rechner;
        const QString thema = rechner.Pfad("usr/share/icons/hicolor");
        if (mitBildern) {
            for (const int groesse : SymbolGroessen)
                QVERIFY(SymbolAblegen(thema, groesse));
        }
        const QIcon symbol =
            StartSymbol(rechner.Programm(),
                        installiert ? rechner.Programm() : rechner.Pfad("opt/quendal/bin"), thema);

        if (!(installiert && mitBildern)) {
            QCOMPARE(Groessen(symbol), (QList<int>{16, 32}));
            return;
        }
        QCOMPARE(Groessen(symbol), (QList<int>{16, 32, 48}));
        QIcon::setThemeSearchPaths({rechner.Pfad("usr/share/icons")});
        QIcon::setThemeName(QStringLiteral("hicolor"));
        QVERIFY(DateiSchreiben(thema + QStringLiteral("/index.theme"), Themenindex()));
        const QIcon ausDemThema = QIcon::fromTheme(AnwendungsKennung);
        for (const int groesse : {16, 32, 48}) {
            QCOMPARE(Bild(symbol, groesse), Bild(ausDemThema, groesse));
            QCOMPARE(Bild(symbol, groesse),
                     Symbolbild(groesse).convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
    }

    void symbolAusDemThema()
    {
        // Once the window is shown the theme's icon replaces the start icon where the theme has
        // one; a theme without one leaves it.
        TRechner rechner;
        const QString thema = rechner.Pfad("usr/share/icons/hicolor");
        QVERIFY(QDir().mkpath(thema));
        QVERIFY(DateiSchreiben(thema + QStringLiteral("/index.theme"), Themenindex()));
        QIcon::setThemeSearchPaths({rechner.Pfad("usr/share/icons")});
        QIcon::setThemeName(QStringLiteral("hicolor"));
        const QIcon start = StartSymbol(rechner.Programm(), rechner.Programm(), thema);
        QApplication::setWindowIcon(start);

        SymbolAusDemThema();
        QCOMPARE(QApplication::windowIcon().cacheKey(), start.cacheKey());

        QVERIFY(SymbolAblegen(thema, 48));
        // Qt keeps what it found in a theme until the theme is set again.
        QIcon::setThemeName(QStringLiteral("hicolor"));
        SymbolAusDemThema();
        QCOMPARE(Groessen(QApplication::windowIcon()), QList<int>{48});
        QCOMPARE(Bild(QApplication::windowIcon(), 48),
                 Symbolbild(48).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

private:
    // The index of a theme whose folders have one size each.
    static QByteArray Themenindex()
    {
        QByteArray ordner;
        QByteArray abschnitte;
        for (const int groesse : SymbolGroessen) {
            const QByteArray name =
                QByteArray::number(groesse) + 'x' + QByteArray::number(groesse) + "/apps";
            ordner += (ordner.isEmpty() ? "" : ",") + name;
            abschnitte +=
                "\n[" + name + "]\nSize=" + QByteArray::number(groesse) + "\nType=Fixed\n";
        }
        return "[Icon Theme]\nName=hicolor\nDirectories=" + ordner + "\n" + abschnitte;
    }
};

QTEST_MAIN(TestInstallation)
#include "tst_installation.moc"
