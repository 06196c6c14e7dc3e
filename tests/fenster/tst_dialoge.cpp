/*
 * Opens the dialogs of TQtDialoge for real and checks what they show and what they hand back. A
 * test first builds a TAntworter with the text of the button to press and then calls the dialog;
 * the answer comes while that call is still running, so the two cannot change places. What the
 * dialog showed is kept in Gesehen and compared after the call, beside the returned value. Where a
 * test has to type or look into widgets, it passes a callback that gets the open dialog. The _data
 * slots feed the slot of the same name row by row.
 */
#include "Antworter.h"
#include "Dialoge.h"
#include "Version.h"
#include "Zugang.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QScreen>
#include <QTest>

// The program's dialogs on Qt's message boxes, input dialog and the dialog of a bank account:
// icons, captions, German button texts, default buttons and what each answer returns.
class TestDialoge : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void meldungen_data()
    {
        // The values of a row are taken in the order of these columns. A plain string literal is
        // stored as a QString; the joined titles are wrapped in QString so that their type matches
        // the column.
        QTest::addColumn<QString>("art");
        QTest::addColumn<QMessageBox::Icon>("symbol");
        QTest::addColumn<QString>("titel");

        QTest::newRow("the error dialog")
            << "Fehler" << QMessageBox::Critical << QString(QStringLiteral("Quendal ") + Version);
        QTest::newRow("the warning") << "Warnung" << QMessageBox::Warning << "Warnung";
        QTest::newRow("the plain message")
            << "Nachricht" << QMessageBox::NoIcon << QString(QStringLiteral("Quendal ") + Version);
    }

    void meldungen()
    {
        QFETCH(QString, art);
        QFETCH(QMessageBox::Icon, symbol);
        QFETCH(QString, titel);

        TQtDialoge dialoge;
        // Text that looks like markup is shown as it is.
        const QString text = QStringLiteral("Name <b>schon</b> vorhanden.");
        // Made before the call below, because the message is answered while that call is running.
        TAntworter antworter(QStringLiteral("OK"));
        if (art == u"Fehler")
            dialoge.Fehler(text);
        else if (art == u"Warnung")
            dialoge.Warnung(text);
        else
            dialoge.Nachricht(text);

        // Checked first: a failing check leaves the slot, so Gesehen is not compared when nobody
        // pressed the button.
        QVERIFY(antworter.Beantwortet);
        QCOMPARE(antworter.Gesehen.Symbol, symbol);
        QCOMPARE(antworter.Gesehen.Titel, titel);
        QCOMPARE(antworter.Gesehen.Text, text);
        QVERIFY(antworter.Gesehen.Klartext);
        // The whole list is compared, so a second button beside OK would fail as well.
        QCOMPARE(antworter.Gesehen.Knoepfe, QStringList{QStringLiteral("OK")});
    }

    void eltern_data()
    {
        QTest::addColumn<bool>("fensterGezeigt");
        QTest::newRow("a message of the start-up is centred on the screen") << false;
        QTest::newRow("a message over the shown window belongs to it") << true;
    }

    // Runs the same error message with the parent window hidden and shown. The hidden window must
    // not become the parent of the message, which then has to stand in the middle of the screen by
    // itself.
    void eltern()
    {
        QFETCH(bool, fensterGezeigt);
        QWidget fenster;
        fenster.resize(300, 200);
        if (fensterGezeigt)
            fenster.show();
        // The window is passed in both rows; only its visibility differs. It is declared before
        // the dialogs, so it outlives them.
        TQtDialoge dialoge(&fenster);
        TAntworter antworter(QStringLiteral("OK"));
        dialoge.Fehler(QStringLiteral("Doppelte Namen"));

        QVERIFY(antworter.Beantwortet);
        QCOMPARE(antworter.Gesehen.Titel, AnwendungsTitel);
        QCOMPARE(antworter.Gesehen.Eltern, fensterGezeigt ? &fenster : nullptr);
        if (!fensterGezeigt) {
            const QPoint mitte = QGuiApplication::primaryScreen()->availableGeometry().center();
            // Centres are rounded to whole pixels, so a small difference is allowed: one pixel off
            // in each direction gives 1 + 1 = 2 and still passes.
            QVERIFY2((antworter.Gesehen.Platz.center() - mitte).manhattanLength() <= 2,
                     qPrintable(QStringLiteral("at %1,%2")
                                    .arg(antworter.Gesehen.Platz.x())
                                    .arg(antworter.Gesehen.Platz.y())));
        }
    }

    void frage_data()
    {
        QTest::addColumn<TFrageKnoepfe>("knoepfe");
        QTest::addColumn<bool>("neinAlsVorgabe");
        QTest::addColumn<QString>("klick");
        QTest::addColumn<QStringList>("texte");
        QTest::addColumn<QString>("vorgabe");
        QTest::addColumn<bool>("ergebnis");

        // The button texts are compared with their "&", which marks the shortcut letter, so the
        // click column has to name them in the same way.
        const QStringList jaNein{"&Ja", "&Nein"};
        const QStringList okAbbrechen{"Abbrechen", "OK"};
        QTest::newRow("yes answers true")
            << TFrageKnoepfe::JaNein << false << "&Ja" << jaNein << "&Ja" << true;
        QTest::newRow("no answers false")
            << TFrageKnoepfe::JaNein << false << "&Nein" << jaNein << "&Ja" << false;
        // The row clicks the button that is not the default. Yes is pressed while No is the
        // default, and true is expected: the answer follows the click.
        QTest::newRow("no as the default button")
            << TFrageKnoepfe::JaNein << true << "&Ja" << jaNein << "&Nein" << true;
        QTest::newRow("OK answers true")
            << TFrageKnoepfe::OkAbbrechen << false << "OK" << okAbbrechen << "OK" << true;
        QTest::newRow("cancel answers false")
            << TFrageKnoepfe::OkAbbrechen << false << "Abbrechen" << okAbbrechen << "OK" << false;
        // The same flag works for the other pair of buttons: here it makes "Abbrechen" the
        // default.
        QTest::newRow("cancel as the default button")
            << TFrageKnoepfe::OkAbbrechen << true << "OK" << okAbbrechen << "Abbrechen" << true;
    }

    void frage()
    {
        QFETCH(TFrageKnoepfe, knoepfe);
        QFETCH(bool, neinAlsVorgabe);
        QFETCH(QString, klick);
        QFETCH(QStringList, texte);
        QFETCH(QString, vorgabe);
        QFETCH(bool, ergebnis);

        TQtDialoge dialoge;
        TAntworter antworter(klick);
        const bool antwort =
            dialoge.Frage(QStringLiteral("Alle Eingaben löschen?"), knoepfe, neinAlsVorgabe);

        QVERIFY(antworter.Beantwortet);
        QCOMPARE(antwort, ergebnis);
        QCOMPARE(antworter.Gesehen.Symbol, QMessageBox::Question);
        QCOMPARE(antworter.Gesehen.Titel, QStringLiteral("Bestätigen"));
        QCOMPARE(antworter.Gesehen.Text, QStringLiteral("Alle Eingaben löschen?"));
        QCOMPARE(antworter.Gesehen.Knoepfe, texte);
        QCOMPARE(antworter.Gesehen.Vorgabeknopf, vorgabe);
    }

    // An empty text in the second column means that the field is left alone, not that it is
    // cleared.
    void eingabe_data()
    {
        QTest::addColumn<QString>("vorgabe");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("klick");
        QTest::addColumn<QString>("ergebnis");

        // The blank at the end is expected back: the dialog does not trim what was typed.
        QTest::newRow("OK gives the text typed") << ""
                                                 << "Anna "
                                                 << "OK"
                                                 << "Anna ";
        QTest::newRow("OK on the untouched field gives the initial text") << "Bert"
                                                                          << ""
                                                                          << "OK"
                                                                          << "Bert";
        // "Carl" is typed and dropped again. A caller therefore gets the same "Bert" from cancel
        // as from OK on the untouched field and cannot tell the two apart.
        QTest::newRow("cancel gives the initial text") << "Bert"
                                                       << "Carl"
                                                       << "Abbrechen"
                                                       << "Bert";
        // 300 key presses are sent; the field ignores those after the 255th, and the text comes
        // back with 255 characters.
        QTest::newRow("the field takes at most 255 characters")
            << "" << QString(300, u'x') << "OK" << QString(255, u'x');
    }

    void eingabe()
    {
        QFETCH(QString, vorgabe);
        QFETCH(QString, getippt);
        QFETCH(QString, klick);
        QFETCH(QString, ergebnis);

        TQtDialoge dialoge;
        int breite = 0;
        // Both variables are captured by reference and so are declared before the answerer. The
        // width is taken here, while the dialog is open, and judged after the call.
        TAntworter antworter(klick, [&getippt, &breite](QWidget* dialog) {
            breite = dialog->width();
            if (getippt.isEmpty())
                return;
            auto* feld = dialog->findChild<QLineEdit*>();
            // With everything selected, the first key replaces the initial text; without it the
            // typed text would be added to "Bert".
            feld->selectAll();
            QTest::keyClicks(feld, getippt);
        });
        const QString antwort = dialoge.Eingabe(QStringLiteral("Neuen Namen eingeben"),
                                                QStringLiteral("Name"), vorgabe);

        QVERIFY(antworter.Beantwortet);
        QCOMPARE(antwort, ergebnis);
        QCOMPARE(antworter.Gesehen.Titel, QStringLiteral("Neuen Namen eingeben"));
        QCOMPARE(antworter.Gesehen.Text, QStringLiteral("Name"));
        QCOMPARE(antworter.Gesehen.Hoechstlaenge, 255);
        QVERIFY(antworter.Gesehen.Klartext);
        QCOMPARE(antworter.Gesehen.Knoepfe, (QStringList{"Abbrechen", "OK"}));
        // Wide enough for its title in a bold title bar a quarter larger than Qt's, beside the
        // bar's buttons: Qt's own width (200 pixels here) cut it to "Neuen…geben".
        QFont titel = QApplication::font("QMdiSubWindowTitleBar");
        titel.setBold(true);
        // A title font of 10 points, for example, is measured at 12.5.
        titel.setPointSizeF(titel.pointSizeF() * 1.25);
        // The 100 pixels are the room for the buttons: a title 150 pixels wide in this font asks
        // for a dialog of at least 250.
        QVERIFY2(breite >= QFontMetrics(titel).horizontalAdvance(antworter.Gesehen.Titel) + 100,
                 qPrintable(QString::number(breite)));
    }

    // The holder's field reads its default, the person's name that it shows in grey while it is
    // empty, as its description.
    void kontoinhaberVorgabe()
    {
        // Comes before the dialog is opened, whose field is asked for its description below.
        ZugangEinrichten();
        TQtDialoge dialoge;
        QString name;
        QString beschreibung;
        TAntworter antworter(QStringLiteral("Abbrechen"), [&](QWidget* dialog) {
            // Asked inside the callback, while the field exists; only the two texts are carried
            // out of it.
            QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(
                dialog->findChild<QLineEdit*>(QStringLiteral("EditKontoinhaber")));
            name = zugang->text(QAccessible::Name);
            beschreibung = zugang->text(QAccessible::Description);
        });
        dialoge.Bankverbindung(QStringLiteral("Anna"),
                               TBankdaten{QStringLiteral("DE89370400440532013000"), QString()});
        QVERIFY(antworter.Beantwortet);
        QCOMPARE(name, QStringLiteral("Kontoinhaber:"));
        QCOMPARE(beschreibung, QStringLiteral("Anna"));
    }

    void bankverbindung_data()
    {
        QTest::addColumn<QString>("inhaberGetippt");
        QTest::addColumn<QString>("klick");
        // A key code, or 0 for no key. Each row closes the dialog in one way only: with a button
        // and key 0, or with a key and an empty button text.
        QTest::addColumn<int>("taste");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("inhaber");

        QTest::newRow("OK gives what the fields hold") << "Anna Müller "
                                                       << "OK" << 0 << true << "Anna Müller ";
        QTest::newRow("OK on the untouched fields gives the initial texts")
            << ""
            << "OK" << 0 << true << "A. Müller";
        QTest::newRow("Enter in a field is OK")
            << "Anna Müller"
            << "" << int(Qt::Key_Return) << true << "Anna Müller";
        // The last column is not compared in the rows that give no result.
        QTest::newRow("cancel gives nothing") << "Anna Müller"
                                              << "Abbrechen" << 0 << false << "";
        QTest::newRow("Escape is cancel") << "Anna Müller"
                                          << "" << int(Qt::Key_Escape) << false << "";
    }

    // The dialog "Bankverbindung": a line that names the person, the two labelled fields filled
    // with the account as it is, OK and Cancel.
    void bankverbindung()
    {
        QFETCH(QString, inhaberGetippt);
        QFETCH(QString, klick);
        QFETCH(int, taste);
        QFETCH(bool, ok);
        QFETCH(QString, inhaber);

        TQtDialoge dialoge;
        QStringList gesehen;
        // The callback only collects and types. A failing QCOMPARE would leave just the callback
        // and let the test go on, so the comparisons wait until the call has returned.
        TAntworter antworter(klick, [&](QWidget* dialog) {
            for (const char* name : {"EditIban", "EditKontoinhaber"}) {
                const auto* feld = dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
                // Read before anything is typed, so the list holds the initial texts even in rows
                // that change the holder.
                gesehen << feld->text() << feld->placeholderText();
            }
            for (const char* name : {"LblIban", "LblKontoinhaber"}) {
                const auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(name));
                // The buddy is the field that a label belongs to; its object name shows that the
                // two labels are not swapped.
                gesehen << label->text() << label->buddy()->objectName();
            }
            auto* feld = dialog->findChild<QLineEdit*>(QStringLiteral("EditKontoinhaber"));
            // Typed over what the field holds; an umlaut has no key of QTest's.
            if (!inhaberGetippt.isEmpty()) {
                // insert puts the text in place of the selection, so the old holder does not stay
                // in front of the new one.
                feld->selectAll();
                feld->insert(inhaberGetippt);
            }
            if (taste != 0)
                QTest::keyClick(feld, Qt::Key(taste));
        });
        // A name that looks like markup is shown as it is.
        const std::optional<TBankdaten> antwort = dialoge.Bankverbindung(
            QStringLiteral("Anna <b>M</b>"),
            TBankdaten{QStringLiteral("DE89 3704 0044 0532 0130 00"), QStringLiteral("A. Müller")});

        // Beantwortet stands for a pressed button. In the rows closed by Enter or Escape it stays
        // false, although Gesehen is filled and compared below.
        QCOMPARE(antworter.Beantwortet, !klick.isEmpty());
        QCOMPARE(antworter.Gesehen.Titel, QStringLiteral("Bankverbindung"));
        QCOMPARE(antworter.Gesehen.Text,
                 QStringLiteral("Überweisungen an Anna <b>M</b> gehen auf dieses Konto:"));
        QVERIFY(antworter.Gesehen.Klartext);
        QCOMPARE(antworter.Gesehen.Knoepfe, (QStringList{"Abbrechen", "OK"}));
        // Eight entries in the order of the callback: text and placeholder of both fields, then
        // text and buddy of both labels. The placeholder of the holder is the person's name, also
        // while the field is filled.
        QCOMPARE(gesehen,
                 (QStringList{"DE89 3704 0044 0532 0130 00", "", "A. Müller", "Anna <b>M</b>",
                              "IBAN:", "EditIban", "Kontoinhaber:", "EditKontoinhaber"}));
        // Compared before the result is opened, since an empty optional must not be dereferenced.
        // Cancelling gives no value at all, unlike Eingabe, which gives the initial text.
        QCOMPARE(antwort.has_value(), ok);
        if (ok) {
            // The account number comes back with its blanks, just as it was passed in.
            QCOMPARE(antwort->IBAN, QStringLiteral("DE89 3704 0044 0532 0130 00"));
            QCOMPARE(antwort->Kontoinhaber, inhaber);
        }
    }
};

// Creates the application object that widgets need before the slots run. The include after it
// brings in the meta-object code, as the Q_OBJECT class is defined in this source and not in a
// header.
QTEST_MAIN(TestDialoge)
#include "tst_dialoge.moc"
