#include "Antworter.h"
#include "Fensterprobe.h"
#include "Version.h"

#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {

// A name that reads as markup: shown as markup it would be an italic "A&B".
const QString Name = QStringLiteral("<i>A&amp;B</i>");
// A folder name that reads as markup (a name of a folder holds no "/").
const QString Ordner = QStringLiteral("<b>A&amp;B");

// The text a label or a tool tip shows for `text`: Qt takes a text that looks like markup for
// markup unless it is told that it is plain.
QString Gezeigt(const QString& text, Qt::TextFormat format = Qt::AutoText)
{
    const bool markup =
        format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    return markup ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

} // namespace

// Names and paths typed by the user are shown as they are, never as markup: in the window's
// controls and in the program's real message boxes.
class TestKlartext : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void benutzertext_data()
    {
        QTest::addColumn<QString>("ort");
        QTest::newRow("the label of the shown person") << "Label";
        QTest::newRow("the confirmation of a removal") << "Frage";
        QTest::newRow("the error of a failed save, which names the data file") << "Speicherfehler";
        QTest::newRow("the tool tip that names the data file") << "Hinweis";
    }

    void benutzertext()
    {
        QFETCH(QString, ort);
        TFensterProbe probe;
        TQtDialoge dialoge;
        probe.fensterDialoge = &dialoge;

        if (ort == u"Label") {
            probe.Datei(QStringLiteral("[WG]\n0=%1\n").arg(Name));
            probe.Starten();
            auto* label = probe.Control<QLabel>("LblAusgabenFuer");
            QCOMPARE(label->text(), Name + QLatin1Char(':'));
            QCOMPARE(Gezeigt(label->text(), label->textFormat()), Name + QLatin1Char(':'));
        } else if (ort == u"Frage") {
            probe.Datei(QStringLiteral("[WG]\n0=%1\n").arg(Name));
            probe.Starten();
            TAntworter antworter(QStringLiteral("Abbrechen"));
            probe.Klicken("SpdBtnNamenLoeschen");
            QVERIFY(antworter.Beantwortet);
            QCOMPARE(antworter.Gesehen.Titel, QStringLiteral("Bestätigen"));
            QCOMPARE(antworter.Gesehen.Text,
                     Name + QStringLiteral(" wirklich aus der Liste löschen?"));
            QVERIFY(antworter.Gesehen.Klartext);
            QCOMPARE(probe.Control<TSortierteListe>("LBoxDabeiNamen")->Eintraege(),
                     QStringList{Name});
        } else if (ort == u"Speicherfehler") {
            // The program's folder carries the name, and a folder has taken the data file's
            // place: the save at the close fails and names the file.
            QVERIFY(QDir(probe.verzeichnis.path())
                        .mkpath(Ordner + QStringLiteral("/quendal_data.cfg")));
            probe.programmVerzeichnis = probe.verzeichnis.filePath(Ordner);
            probe.Starten();
            TAntworter antworter(QStringList{QStringLiteral("OK"), QStringLiteral("&Ja")});
            QVERIFY(probe.Schliessen());
            QVERIFY(antworter.Beantwortet);
            QCOMPARE(antworter.Gesehen.Titel, AnwendungsTitel);
            QCOMPARE(antworter.Gesehen.Text,
                     QStringLiteral("Unable to write to ") +
                         QDir::toNativeSeparators(probe.programmVerzeichnis +
                                                  QStringLiteral("/quendal_data.cfg")) +
                         QStringLiteral("\nAn der Stelle der Datei steht ein Ordner."));
            QVERIFY(antworter.Gesehen.Klartext);
            QCOMPARE(antworter.Alle.size(), 2);
            QCOMPARE(antworter.Alle[1].Titel, QStringLiteral("Bestätigen"));
            QVERIFY(antworter.Alle[1].Klartext);
        } else {
            // The program's folder carries the name; the data file lies beside the program.
            QVERIFY(QDir(probe.verzeichnis.path()).mkdir(Ordner));
            probe.programmVerzeichnis = probe.verzeichnis.filePath(Ordner);
            probe.Starten();
            const QString pfad = QDir::toNativeSeparators(probe.programmVerzeichnis +
                                                          QStringLiteral("/quendal_data.cfg"));
            QCOMPARE(Gezeigt(probe.Control<QWidget>("MemoInfo")->toolTip()), pfad);
        }
    }
};

QTEST_MAIN(TestKlartext)
#include "tst_klartext.moc"
