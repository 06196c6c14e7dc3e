// What assistive technology reads of the window: every control a user reaches is named as a
// person would say it, the commands by their hints with their keys, the grids are tables of their
// data rows headed by their columns' names, and the panels and pages are panels. The reading on
// the AT-SPI bus and what a screen reader makes of it are tested on a real X server
// (tests/fenster/x11/zugang_x11.sh).
#include "AuswahlBox.h"
#include "Fensterprobe.h"
#include "Haushalte.h"
#include "Tabstopps.h"
#include "Zugang.h"

#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTextBlock>

namespace {

QAccessibleInterface* Zugang(QObject* objekt)
{
    return QAccessible::queryAccessibleInterface(objekt);
}

QString Name(QObject* objekt)
{
    QAccessibleInterface* zugang = Zugang(objekt);
    return zugang ? zugang->text(QAccessible::Name) : QStringLiteral("(none)");
}

// The names of a table's column headers and the texts of its cells, row by row.
QStringList Kopf(QAccessibleTableInterface* tabelle)
{
    QStringList kopf;
    for (int spalte = 0; spalte < tabelle->columnCount(); ++spalte) {
        const QList<QAccessibleInterface*> zellen =
            tabelle->cellAt(0, spalte)->tableCellInterface()->columnHeaderCells();
        kopf.append(zellen.size() == 1 ? zellen.constFirst()->text(QAccessible::Name)
                                       : QStringLiteral("(%1 headers)").arg(zellen.size()));
    }
    return kopf;
}

QList<QStringList> Zeilen(QAccessibleTableInterface* tabelle)
{
    QList<QStringList> zeilen;
    for (int zeile = 0; zeile < tabelle->rowCount(); ++zeile) {
        QStringList zellen;
        for (int spalte = 0; spalte < tabelle->columnCount(); ++spalte)
            zellen.append(tabelle->cellAt(zeile, spalte)->text(QAccessible::Name));
        zeilen.append(zellen);
    }
    return zeilen;
}

// November 2026 (30 days), two people with amounts and absent days of several digits, so that
// every field of the window shows a value of more than one character.
const QString HaushaltMehrstellig =
    QStringLiteral("[WG]\n0=Anna\n1=Bert\n"
                   "[BASISWERTE]\nDatum=10.11.2026\nGanzerMonat=Ja\nDatumBis=\n"
                   "[Anna]\nFehltage=12\nAusgaben=120,5#*3#*\nBeschreibungen=Brot#*Milch#*\n"
                   "Dabei=1\n"
                   "[Bert]\nFehltage=10\nAusgaben=30#*\nBeschreibungen=Bier#*\nDabei=1\n");

// The text of the attribute run at every offset of a text, the caret's place after its end
// included. A screen reader says a line as these runs make it up.
QStringList Laeufe(QAccessibleTextInterface* text)
{
    QStringList laeufe;
    for (int stelle = 0; stelle <= text->characterCount(); ++stelle) {
        int anfang = -1;
        int ende = -1;
        text->attributes(stelle, &anfang, &ende);
        laeufe.append(text->text(anfang, ende));
    }
    return laeufe;
}

// A field's text as read through its text interface: the whole text, and the run at each offset.
void GanzGelesen(QObject* feld, const QString& wert)
{
    QAccessibleTextInterface* text = Zugang(feld)->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), wert.size());
    QCOMPARE(text->text(0, text->characterCount()), wert);
    QCOMPARE(Laeufe(text), QStringList(wert.size() + 1, wert));
}

enum class TTextAenderung { Einfuegen, Loeschen, Ersetzen };

// Changes a field's text through its editable text interface, as assistive technology does.
void Aendern(QObject* feld, TTextAenderung art, int anfang, int ende, const QString& text)
{
    QAccessibleEditableTextInterface* editierbar = Zugang(feld)->editableTextInterface();
    QVERIFY(editierbar);
    switch (art) {
    case TTextAenderung::Einfuegen:
        editierbar->insertText(anfang, text);
        break;
    case TTextAenderung::Loeschen:
        editierbar->deleteText(anfang, ende);
        break;
    case TTextAenderung::Ersetzen:
        editierbar->replaceText(anfang, ende, text);
        break;
    }
}

// Two payments of the proposal, each wider than the memo: Bert and Carla pay Maximiliane.
const QString HaushaltLangerName =
    QStringLiteral("[WG]\n0=Bert\n1=Carla\n2=Maximiliane-Charlotte von Hohenzollern\n"
                   "[BASISWERTE]\nDatum=10.11.2026\nGanzerMonat=Ja\nDatumBis=\n"
                   "[Bert]\nFehltage=0\nAusgaben=\nBeschreibungen=\nDabei=1\n"
                   "[Carla]\nFehltage=0\nAusgaben=30#*\nBeschreibungen=#*\nDabei=1\n"
                   "[Maximiliane-Charlotte von Hohenzollern]\nFehltage=0\nAusgaben=120#*\n"
                   "Beschreibungen=#*\nDabei=1\n");

// The line of a text at an offset, as a screen reader asks for it, without its line break.
QString ZeileBei(QObject* objekt, int stelle)
{
    QAccessibleTextInterface* text = Zugang(objekt)->textInterface();
    if (!text)
        return QStringLiteral("(no text)");
    int anfang = -1;
    int ende = -1;
    const QString zeile = text->textAtOffset(stelle, QAccessible::LineBoundary, &anfang, &ende);
    if (text->text(anfang, ende) != zeile)
        return QStringLiteral("(offsets %1 to %2 do not give the line)").arg(anfang).arg(ende);
    return zeile.endsWith(u'\n') ? zeile.chopped(1) : zeile;
}

} // namespace

Q_DECLARE_METATYPE(TTextAenderung)

class TestZugang : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void namen_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        const auto zeile = [](const char* control, const char* name) {
            QTest::newRow(control) << QString::fromLatin1(control) << QString::fromUtf8(name);
        };
        zeile("PageControl", "Seiten");
        zeile("TabSheetEingaben", "Eingaben");
        zeile("TabSheetErgebnisse", "Ergebnisse");
        zeile("CBoxArt", "Beliebiger Zeitraum");
        zeile("DateTimePicker", "von:");
        zeile("DateTimePickerBis", "bis");
        zeile("LBoxDabeiNamen", "In dieser Abrechnung dabei:");
        zeile("ListBoxNichtNamen", "Nicht dabei:");
        zeile("Memo1", "Hinweise");
        zeile("SGrdWerte", "Beträge und Beschreibungen");
        zeile("EditSummeAusgaben", "Summe:");
        zeile("EditFehltage", "Fehltage:");
        zeile("MemoInfo", "Programm und Datendatei");
        zeile("SgrdPlusMinus", "Gesamtergebnis:");
        zeile("MemoGeld", "Vorschlag für den Geldwechsel:");
        zeile("EditTagessatz", "Tagessatz:");
        zeile("EditGesamtSumme", "Gesamtsumme:");
        zeile("EditGesamtFehltage", "Gesamte Fehltage:");
        zeile("EditGesamtAnwesend", "Gesamte Anwesenheitstage:");
        zeile("EditTageImZeitraum", "Tage im Abrechnungszeitraum:");
    }

    void namen()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        TFensterProbe probe;
        probe.Datei(HaushaltSpanne);
        probe.Starten();
        QCOMPARE(Name(probe.Control(qPrintable(control))), name);
    }

    // The period choice is named by its choice and labelled by the label above it; its choice
    // is also its text, where a screen reader looks for it.
    void zeitraumWahl()
    {
        TFensterProbe probe;
        probe.Datei(HaushaltMonat);
        probe.Starten();
        QAccessibleInterface* wahl = Zugang(probe.Control<TAuswahlBox>("CBoxArt"));
        QCOMPARE(wahl->role(), QAccessible::ComboBox);
        QCOMPARE(wahl->text(QAccessible::Value), QStringLiteral("Ganzer Monat"));
        QAccessibleTextInterface* text = wahl->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Ganzer Monat"));
        const auto beschriftung = wahl->relations(QAccessible::Label);
        QCOMPARE(beschriftung.size(), 1);
        QCOMPARE(beschriftung.constFirst().first->object(), probe.Control<QLabel>("Label8"));

        probe.Control<TAuswahlBox>("CBoxArt")->setFocus();
        QTest::keyClick(probe.Control<TAuswahlBox>("CBoxArt"), Qt::Key_Down);
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Beliebiger Zeitraum"));
        // The start date's label turned to "von:", and so did its name.
        QCOMPARE(Name(probe.Control<TDatumsWahl>("DateTimePicker")), QStringLiteral("von:"));
    }

    // Every control the Tab key reaches, on both pages, says a name, and no name is a bare
    // number.
    void jederTabstoppBenannt()
    {
        TFensterProbe probe;
        probe.Datei(HaushaltSpanne);
        probe.Starten();
        for (const int seite : {0, 1}) {
            probe.Seite(seite);
            const QList<QWidget*> stopps = Tabstopps(probe.fenster.get());
            QVERIFY(stopps.size() >= 8);
            for (QWidget* control : stopps) {
                const QString name = Name(control);
                bool zahl = false;
                name.toInt(&zahl);
                QVERIFY2(!name.trimmed().isEmpty() && !zahl,
                         qPrintable(control->objectName() + QStringLiteral(": ") + name));
            }
        }
    }

    // The Tab key's order on each page: the right part of the input page before the left
    // strip, the result page's fields in their own order, the tabs first.
    void tabReihenfolge()
    {
        TFensterProbe probe;
        probe.Datei(HaushaltSpanne);
        probe.Starten();
        const auto namen = [&probe] {
            QStringList liste;
            for (QWidget* control : Tabstopps(probe.fenster.get())) {
                // A date picker's field stands for its picker.
                QWidget* wer = control;
                while (wer->objectName().isEmpty() && wer->parentWidget())
                    wer = wer->parentWidget();
                liste.append(wer->objectName());
            }
            return liste;
        };
        const QStringList eingaben = {"qt_tabwidget_tabbar",
                                      "EditFehltage",
                                      "EditSummeAusgaben",
                                      "Memo1",
                                      "MemoInfo",
                                      "SGrdWerte",
                                      "LBoxDabeiNamen",
                                      "DateTimePicker",
                                      "ListBoxNichtNamen",
                                      "DateTimePickerBis",
                                      "CBoxArt"};
        const QStringList ergebnisse = {
            "qt_tabwidget_tabbar", "EditTagessatz", "EditGesamtSumme",    "EditGesamtFehltage",
            "SgrdPlusMinus",       "MemoGeld",      "EditGesamtAnwesend", "EditTageImZeitraum"};
        QCOMPARE(namen(), eingaben);
        probe.Seite(1);
        QCOMPARE(namen(), ergebnisse);
        probe.Seite(0);
        QCOMPARE(namen(), eingaben);
    }

    // A picture button is named by its command's text, tells its hint and gives the command's
    // key as the key of its press.
    void befehlsknoepfe_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("taste");
        const auto zeile = [](const char* knopf, const char* name, const char* taste) {
            QTest::newRow(knopf) << QString::fromLatin1(knopf) << QString::fromUtf8(name)
                                 << QString::fromLatin1(taste);
        };
        zeile("SpdBtnClose", "Beenden", "Ctrl+Q");
        zeile("SpdBtnLoeschen", "Eingaben löschen", "Ctrl+L");
        zeile("SpdBtnNamenDazu", "Jemand in die Liste aufnehmen", "Ctrl+N");
        zeile("SpdBtnNamenLoeschen", "Jemand fliegt raus aus der Liste", "Ctrl+R");
        zeile("SpdBtnDrucken", "Drucken", "Ctrl+P");
        zeile("SpdBtnAbschliessen", "Abrechnung abschließen", "Ctrl+T");
        zeile("SpdBtnHelp", "Hilfe anzeigen", "F1");
        zeile("SpdBtnAktNameDazu", "Jemanden in die Abrechnung einbeziehen", "Ctrl+I");
        zeile("SpdBtnAktNameRaus", "Jemanden aus der Abrechnung herausnehmen", "Ctrl+H");
    }

    void befehlsknoepfe()
    {
        QFETCH(QString, knopf);
        QFETCH(QString, name);
        QFETCH(QString, taste);
        TFensterProbe probe;
        probe.Datei(HaushaltMonat);
        probe.Starten();
        auto* control = probe.Control<QToolButton>(qPrintable(knopf));
        QCOMPARE(control->toolTip(), name);
        QAccessibleInterface* zugang = Zugang(control);
        QCOMPARE(zugang->role(), QAccessible::Button);
        QCOMPARE(zugang->text(QAccessible::Name), name);
        QCOMPARE(zugang->text(QAccessible::Description), name);
        QCOMPARE(zugang->text(QAccessible::Accelerator), taste);
        QAccessibleActionInterface* handlung = zugang->actionInterface();
        QVERIFY(handlung);
        QVERIFY(handlung->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QCOMPARE(handlung->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 QStringList{taste});
        // Drucken is disabled on the page "Eingaben": so says its reading.
        QCOMPARE(zugang->state().disabled, !control->isEnabled());
    }

    // The amount grid is a table of its rows with the columns "Beträge" and "Beschreibungen";
    // its cells read as they stand, also while one is being edited, whose editor is named by
    // its column.
    void betragsraster()
    {
        TFensterProbe probe;
        probe.Datei(HaushaltSpanne);
        probe.Starten();
        QAccessibleInterface* zugang = Zugang(probe.Control<TStringGrid>("SGrdWerte"));
        QCOMPARE(zugang->role(), QAccessible::Table);
        QAccessibleTableInterface* tabelle = zugang->tableInterface();
        QVERIFY(tabelle);
        QCOMPARE(Kopf(tabelle), (QStringList{"Beträge", "Beschreibungen"}));
        QCOMPARE(tabelle->columnDescription(1), QStringLiteral("Beschreibungen"));
        QCOMPARE(Zeilen(tabelle), (QList<QStringList>{{"12,50", "Brot"}, {"3", "Milch"}}));
        QCOMPARE(zugang->childCount(), 6);
        for (int i = 0; i < zugang->childCount(); ++i)
            QCOMPARE(zugang->indexOfChild(zugang->child(i)), i);
        QCOMPARE(zugang->child(0)->role(), QAccessible::ColumnHeader);
        QCOMPARE(zugang->child(2)->role(), QAccessible::Cell);
        QCOMPARE(zugang->child(2)->parent(), zugang);

        probe.Control<TStringGrid>("SGrdWerte")->setFocus();
        QTest::keyClick(probe.Control<TStringGrid>("SGrdWerte"), Qt::Key_Down);
        QCOMPARE(zugang->focusChild(), tabelle->cellAt(1, 0));
        QTest::keyClick(probe.Control<TStringGrid>("SGrdWerte"), Qt::Key_Right);
        TFensterProbe::Tippen(QStringLiteral("Käse"));
        QCOMPARE(probe.Control<TStringGrid>("SGrdWerte")->Editor()->accessibleName(),
                 QStringLiteral("Beschreibungen"));
        QCOMPARE(tabelle->cellAt(1, 1)->text(QAccessible::Name), QStringLiteral("Käse"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(tabelle->rowCount(), 3);
        QCOMPARE(zugang->childCount(), 8);
    }

    // A screen reader says a field's whole value, also its last character: the field's text is
    // one run of attributes, whatever offset it is asked at.
    void zeilenGanzGelesen_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("wert");
        const auto zeile = [](const char* fall, const char* feld, const char* wert) {
            QTest::newRow(fall) << QString::fromLatin1(feld) << QString::fromLatin1(wert);
        };
        zeile("the shown person's sum", "EditSummeAusgaben", "123,5");
        zeile("the shown person's absent days", "EditFehltage", "12");
        zeile("the daily rate", "EditTagessatz", "4,04");
        zeile("the total of all amounts", "EditGesamtSumme", "153,50");
        zeile("the total of absent days", "EditGesamtFehltage", "22");
        zeile("the total of days present", "EditGesamtAnwesend", "38");
        zeile("the days of the period", "EditTageImZeitraum", "30");
    }

    void zeilenGanzGelesen()
    {
        QFETCH(QString, feld);
        QFETCH(QString, wert);
        TFensterProbe probe;
        probe.Datei(HaushaltMehrstellig);
        probe.Starten();
        auto* control = probe.Control<QLineEdit>(qPrintable(feld));
        QCOMPARE(control->text(), wert);
        GanzGelesen(control, wert);
    }

    // The amount grid's cell editor reads its whole text as well, while an amount is typed.
    void zellenEditorGanzGelesen()
    {
        TFensterProbe probe;
        probe.Datei(HaushaltMehrstellig);
        probe.Starten();
        probe.Control<TStringGrid>("SGrdWerte")->setFocus();
        TFensterProbe::Taste(Qt::Key_Down);
        TFensterProbe::Taste(Qt::Key_Down);
        TFensterProbe::Tippen(QStringLiteral("12,75"));
        QLineEdit* editor = probe.Control<TStringGrid>("SGrdWerte")->Editor();
        QCOMPARE(editor->text(), QStringLiteral("12,75"));
        GanzGelesen(editor, QStringLiteral("12,75"));
    }

    // What assistive technology changes in a field's text is changed as if typed: a read-only
    // field refuses it, the absent days take it and are checked and counted, and a deletion of
    // nothing deletes nothing.
    void textAendernWieTippen_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<TTextAenderung>("art");
        QTest::addColumn<int>("anfang");
        QTest::addColumn<int>("ende");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("danach");
        QTest::addColumn<QString>("gesamtFehltage");
        QTest::addColumn<QStringList>("fehler");
        // The field, the change (start, end, text), then the field's text, the total of absent
        // days shown and the error messages.
        const auto zeile = [](const char* fall, const char* feld, TTextAenderung art, int anfang,
                              int ende, const char* text, const char* danach, const char* gesamt,
                              const QStringList& fehler = {}) {
            QTest::newRow(fall) << QString::fromLatin1(feld) << art << anfang << ende
                                << QString::fromLatin1(text) << QString::fromLatin1(danach)
                                << QString::fromLatin1(gesamt) << fehler;
        };
        using enum TTextAenderung;
        zeile("a result field refuses an insert", "EditTagessatz", Einfuegen, 0, 0, "9", "4,04",
              "22");
        zeile("the shown sum refuses a deletion", "EditSummeAusgaben", Loeschen, 0, 3, "", "123,5",
              "22");
        zeile("a result field refuses a replacement", "EditGesamtFehltage", Ersetzen, 0, 2, "1",
              "22", "22");
        zeile("a digit inserted into the absent days is counted", "EditFehltage", Einfuegen, 1, 1,
              "0", "102", "112");
        zeile("a letter inserted into the absent days is refused as typed", "EditFehltage",
              Einfuegen, 2, 2, "x", "", "22", {"Nur ganze Zahlen erlaubt bei den Fehltagen!"});
        zeile("absent days replaced are counted", "EditFehltage", Ersetzen, 0, 2, "5", "5", "15");
        zeile("a digit deleted from the absent days is counted", "EditFehltage", Loeschen, 0, 1, "",
              "2", "12");
        zeile("deleting an empty range changes nothing", "EditFehltage", Loeschen, 0, 0, "", "12",
              "22");
    }

    void textAendernWieTippen()
    {
        QFETCH(QString, feld);
        QFETCH(TTextAenderung, art);
        QFETCH(int, anfang);
        QFETCH(int, ende);
        QFETCH(QString, text);
        QFETCH(QString, danach);
        QFETCH(QString, gesamtFehltage);
        QFETCH(QStringList, fehler);
        TFensterProbe probe;
        probe.Datei(HaushaltMehrstellig);
        probe.Starten();
        auto* control = probe.Control<QLineEdit>(qPrintable(feld));
        Aendern(control, art, anfang, ende, text);
        QCOMPARE(control->text(), danach);
        QCOMPARE(probe.Feld("EditGesamtFehltage"), gesamtFehltage);
        QCOMPARE(probe.dialoge.Texte(QStringLiteral("Fehler")), fehler);
    }

    // An amount inserted into the open cell editor reaches the cell, as a typed one does.
    void zellenEditorAendernWieTippen()
    {
        TFensterProbe probe;
        probe.Datei(HaushaltMehrstellig);
        probe.Starten();
        TStringGrid* raster = probe.Control<TStringGrid>("SGrdWerte");
        raster->setFocus();
        TFensterProbe::Taste(Qt::Key_Down);
        TFensterProbe::Taste(Qt::Key_Down);
        TFensterProbe::Tippen(QStringLiteral("12"));
        Aendern(raster->Editor(), TTextAenderung::Einfuegen, 2, 2, QStringLiteral(",75"));
        QCOMPARE(raster->Editor()->text(), QStringLiteral("12,75"));
        QCOMPARE(raster->Cells(0, raster->Row()), QStringLiteral("12,75"));
    }

    // The proposal is read by its payment lines, not by the lines the memo wraps them to.
    void vorschlagNachZahlungen()
    {
        TFensterProbe probe;
        probe.Datei(HaushaltLangerName);
        probe.Starten();
        probe.Seite(1);
        const QStringList zahlungen = probe.Geldwechsel();
        QCOMPARE(zahlungen.size(), 2);
        QPlainTextEdit* memo = probe.Control<QPlainTextEdit>("MemoGeld");
        QVERIFY(memo->document()->firstBlock().layout()->lineCount() >= 2);
        const int zweite = static_cast<int>(zahlungen.constFirst().size()) + 1;
        for (const int stelle : {0, 10, zweite - 2})
            QCOMPARE(ZeileBei(memo, stelle), zahlungen.constFirst());
        QCOMPARE(ZeileBei(memo, zweite + 3), zahlungen.constLast());
        // At the caret, where a screen reader starts.
        QCOMPARE(ZeileBei(memo, -2), zahlungen.constFirst());
        QAccessibleTextInterface* text = Zugang(memo)->textInterface();
        int anfang = -1;
        int ende = -1;
        QCOMPARE(text->textAfterOffset(0, QAccessible::LineBoundary, &anfang, &ende),
                 zahlungen.constLast());
        QCOMPARE(Zugang(memo)->text(QAccessible::Value), zahlungen.join(u'\n'));
        QVERIFY(Zugang(memo)->state().multiLine);
        QVERIFY(Zugang(memo)->state().readOnly);
    }

    // The hints beside the grid are one text, broken into short lines only to fit: a screen
    // reader reads them whole, wherever the caret is.
    void hinweiseGanz()
    {
        TFensterProbe probe;
        probe.Starten();
        QPlainTextEdit* memo = probe.Control<QPlainTextEdit>("Memo1");
        const QString ganz = memo->toPlainText();
        QVERIFY(ganz.startsWith(QStringLiteral("Nur Zahlen und \nDezimalkomma ")));
        QVERIFY(ganz.endsWith(QStringLiteral("Entf-Taste")));
        for (const int stelle : {-2, 0, 20, static_cast<int>(ganz.size()) - 1})
            QCOMPARE(ZeileBei(memo, stelle), ganz);
        QAccessibleTextInterface* text = Zugang(memo)->textInterface();
        int anfang = -1;
        int ende = -1;
        QCOMPARE(text->textAfterOffset(0, QAccessible::LineBoundary, &anfang, &ende), QString());
        // Its words are still words.
        QCOMPARE(text->textAtOffset(1, QAccessible::WordBoundary, &anfang, &ende),
                 QStringLiteral("Nur"));
    }

    // The amount grid is also labelled by the name of the person whose amounts it holds, so a
    // screen reader entering it says whose they are.
    void rasterNenntDiePerson()
    {
        TFensterProbe probe;
        probe.Datei(HaushaltSpanne);
        probe.Starten();
        const auto beschriftungen = [&probe] {
            QStringList namen;
            for (const auto& [zugang, art] :
                 Zugang(probe.Control<TStringGrid>("SGrdWerte"))->relations(QAccessible::Label))
                namen.append(zugang->text(QAccessible::Name));
            return namen;
        };
        QCOMPARE(beschriftungen(), QStringList{"Anna:"});
        QCOMPARE(Name(probe.Control<TStringGrid>("SGrdWerte")),
                 QStringLiteral("Beträge und Beschreibungen"));
        TSortierteListe* dabei = probe.Control<TSortierteListe>("LBoxDabeiNamen");
        QTest::mouseClick(dabei->viewport(), Qt::LeftButton, {},
                          dabei->visualItemRect(dabei->item(1)).center());
        QCOMPARE(beschriftungen(), QStringList{"Carla:"});
    }

    // A field without a description of its own is described by the grey text it shows while
    // it is empty (the bank account's default holder). That an empty field reached with Tab
    // tells of its focus first is read on the AT-SPI bus (tests/fenster/x11/zugang_x11.py):
    // the offscreen platform has no accessibility to tell it to.
    void grauerTextBeschreibt()
    {
        ZugangEinrichten();
        QWidget fenster;
        auto* voll = new QLineEdit(QStringLiteral("12"), &fenster);
        auto* leer = new QLineEdit(&fenster);
        leer->move(0, 30);
        leer->setPlaceholderText(QStringLiteral("Anna"));
        fenster.show();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        voll->setFocus();
        QTest::keyClick(voll, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), leer);
        QCOMPARE(Zugang(leer)->text(QAccessible::Description), QStringLiteral("Anna"));
        QTest::keyClick(leer, Qt::Key_B);
        QCOMPARE(Zugang(leer)->text(QAccessible::Description), QString());
        leer->clear();
        leer->setToolTip(QStringLiteral("Der Name auf dem Konto"));
        QCOMPARE(Zugang(leer)->text(QAccessible::Description),
                 QStringLiteral("Der Name auf dem Konto"));
        // Tab into a field with text still selects it.
        QTest::keyClick(leer, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), voll);
        QCOMPARE(voll->selectedText(), QStringLiteral("12"));
    }

    // The result table's heading row is its header: its rows are the people, and its columns
    // are headed "Name", "Ausgaben", "Sollte", "Fehlbetrag".
    void ergebnistabelle()
    {
        TFensterProbe probe;
        probe.Datei(HaushaltMonat);
        probe.Starten();
        probe.Seite(1);
        QAccessibleInterface* zugang = Zugang(probe.Control<TStringGrid>("SgrdPlusMinus"));
        QAccessibleTableInterface* tabelle = zugang->tableInterface();
        QVERIFY(tabelle);
        QCOMPARE(Kopf(tabelle), (QStringList{"Name", "Ausgaben", "Sollte", "Fehlbetrag"}));
        QCOMPARE(Zeilen(tabelle), (QList<QStringList>{{"Anna", "120,00", "75,00", "45,00"},
                                                      {"Bert", "30,00", "75,00", "-45,00"}}));
        QCOMPARE(zugang->childCount(), 12);
        for (int spalte = 0; spalte < 4; ++spalte) {
            QAccessibleInterface* kopf = zugang->child(spalte);
            QCOMPARE(kopf->role(), QAccessible::ColumnHeader);
            QVERIFY(!kopf->state().invisible);
        }
        // The selected row is the current one, as the table shows it.
        QCOMPARE(tabelle->selectedRows(), QList<int>{0});
    }

    // Panels, separators and pages are read as such: never as frames, which a screen reader
    // takes for windows of their own.
    void flaechen_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("rolle");
        const auto zeile = [](const char* control, QAccessible::Role rolle) {
            QTest::newRow(control) << QString::fromLatin1(control) << static_cast<int>(rolle);
        };
        zeile("PanelMonatsListe", QAccessible::Pane);
        zeile("PanelWerteProName", QAccessible::Pane);
        zeile("Panel1", QAccessible::Pane);
        zeile("PanelErgebnisse", QAccessible::Pane);
        zeile("PanelBottom", QAccessible::Pane);
        zeile("Bevel1", QAccessible::Separator);
        zeile("Bevel2", QAccessible::Separator);
        zeile("TabSheetEingaben", QAccessible::Pane);
        zeile("TabSheetErgebnisse", QAccessible::Pane);
    }

    void flaechen()
    {
        QFETCH(QString, control);
        QFETCH(int, rolle);
        TFensterProbe probe;
        probe.Starten();
        QCOMPARE(static_cast<int>(Zugang(probe.Control(qPrintable(control)))->role()), rolle);
        // The tab widget's stack of pages only lays them out.
        auto* stapel = probe.Control<QTabWidget>("PageControl")->findChild<QStackedWidget*>();
        QCOMPARE(Zugang(stapel)->role(), QAccessible::Client);
    }
};

QTEST_MAIN(TestZugang)
#include "tst_zugang.moc"
