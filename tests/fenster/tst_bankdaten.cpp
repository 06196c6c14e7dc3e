// The bank account of a person in the real window: entered in the dialog "Bankverbindung" from
// the command's key, the shown name and the participant lists' menus; checked as a bank checks
// it, stored as banks write it, and in the data file from the close on; a wrong input stores
// nothing and is offered again as typed.
#include "Bankverbindung.h"
#include "Fensterprobe.h"
#include "Haushalte.h"
#include "WGAusgaben.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

#include <optional>

namespace {

// Both constants are the same 22-character account: Iban is the form held in memory and in the
// data file, IbanGruppen the form a person types and the dialog shows, five groups of four and a
// rest of two. The wrong inputs in falsch_data are small changes to it, so a new number here means
// new ones there.
const QString Iban = QStringLiteral("DE89370400440532013000");
const QString IbanGruppen = QStringLiteral("DE89 3704 0044 0532 0130 00");
// This has to match the account that Anna has in HaushaltMitKonten, since falsch expects exactly
// these lines back after a cancelled dialog.
const QString AnnasKonto = QStringLiteral("IBAN=DE89370400440532013000\n"
                                          "Kontoinhaber=Anna Müller-Lüdenscheidt\n");

// Anna's section of the data file, with the lines that follow Dabei.
QString AnnaAbschnitt(const QString& ausgaben, const QString& konto)
{
    // The "[Bert]" at the end makes a search for this text strict: a further key between Anna's
    // Dabei line and the next section breaks the match. With an empty `konto` the text runs
    // "Dabei=1", then "[Bert]", which proves that neither key of the account was written. It fits
    // only a household where Anna has one line of expenses without a description, no absent days,
    // and Bert after her.
    return QStringLiteral("[Anna]\nFehltage=0\nAusgaben=") + ausgaben +
           QStringLiteral("#*\nBeschreibungen=#*\nDabei=1\n") + konto + QStringLiteral("[Bert]");
}

// Ctrl+B where the focus is; true when the dialog "Bankverbindung" came.
bool StrgB(TFensterProbe& probe)
{
    // The log keeps the dialogs of the whole test, so only a count that grows during the key press
    // shows that this press opened one.
    const qsizetype vorher = probe.dialoge.Texte(QStringLiteral("Bankverbindung")).size();
    QTest::keyClick(TFensterProbe::Fokus(), Qt::Key_B, Qt::ControlModifier);
    return probe.dialoge.Texte(QStringLiteral("Bankverbindung")).size() > vorher;
}

// The fields each dialog "Bankverbindung" was opened with, "IBAN|Kontoinhaber".
QStringList Vorgaben(const TSkriptDialoge& dialoge)
{
    QStringList vorgaben;
    for (const TSkriptDialoge::TAufruf& aufruf : dialoge.Aufrufe) {
        // For this kind of dialog the log holds the person in Text, which Texte returns, and the
        // two prefilled fields in Titel. A person without an account therefore gives "|".
        if (aufruf.Art == u"Bankverbindung")
            vorgaben.append(aufruf.Titel);
    }
    return vorgaben;
}

// The right mouse button on the control at `wo`, as the desktop reports it: a context menu
// request. The menu that opens, or none.
QMenu* Kontextmenue(QWidget* control, const QPoint& wo)
{
    // The event carries the position twice, in the control's own coordinates and on the screen,
    // and `wo` has to be in those of the control that receives it. For a list that is its
    // viewport.
    QContextMenuEvent ereignis(QContextMenuEvent::Mouse, wo, control->mapToGlobal(wo));
    QApplication::sendEvent(control, &ereignis);
    // sendEvent returns only when the handler is done, so the menu has to be open without blocking
    // for this line to find it. With no popup the cast gives a null pointer, which the callers
    // test for.
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QStringList Eintraege(const QMenu* menue)
{
    QStringList texte;
    for (const QAction* eintrag : menue->actions())
        texte.append(eintrag->text());
    return texte;
}

} // namespace

// Each test sets up its own TFensterProbe, so nothing carries over from one to the next or between
// data rows. Answers go into `dialoge` before the action that opens the dialog, because the dialog
// is answered while the key or click is still being handled; the log, the inputs in memory and,
// after Schliessen, the text of the data file are read afterwards.
class TestBankdaten : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The first two columns are what is typed, the last two what has to be stored. An empty stored
    // holder also means that no line "Kontoinhaber=" is written.
    void gueltig_data()
    {
        QTest::addColumn<QString>("iban");
        QTest::addColumn<QString>("inhaber");
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QString>("gespeicherterInhaber");

        QTest::newRow("blanks and small letters are taken as banks write the IBAN")
            << "de89 3704 0044 0532 0130 00"
            << "" << Iban << "";
        QTest::newRow("non-breaking blanks copied from a web page are blanks")
            << QStringLiteral("CH93\u00a00076\u00a02011\u00a06238\u00a05295\u00a07") << ""
            << "CH9300762011623852957"
            << "";
        // Only the ends are trimmed; the blank between the two names has to stay.
        QTest::newRow("a holder of the account's own loses the blanks at its ends")
            << Iban << "  Anna Müller-Lüdenscheidt " << Iban << "Anna Müller-Lüdenscheidt";
        // 70 is the longest holder accepted, and falsch_data has the 71 that is refused. The
        // umlaut shows that characters are counted, not bytes: in UTF-8 these would be 140.
        QTest::newRow("a holder of 70 characters")
            << IbanGruppen << QString(70, u'ä') << Iban << QString(70, u'ä');
        QTest::newRow("a holder of blanks alone is the person's own name")
            << IbanGruppen << "   " << Iban << "";
    }

    // Ctrl+B opens the dialog for the shown person; the account is stored as banks write it,
    // shown again in groups of four, and in the data file after the close.
    void gueltig()
    {
        QFETCH(QString, iban);
        QFETCH(QString, inhaber);
        QFETCH(QString, gespeichert);
        QFETCH(QString, gespeicherterInhaber);

        TFensterProbe probe;
        probe.Datei(HaushaltMonat);
        probe.Starten();
        // There is one answer for two openings of the dialog. The second StrgB finds no answer
        // left, which counts as cancelling.
        probe.dialoge.Konten = {TBankdaten{iban, inhaber}};
        QVERIFY(StrgB(probe));
        QCOMPARE(probe.dialoge.Texte(QStringLiteral("Bankverbindung")), QStringList{"Anna"});
        QCOMPARE(Vorgaben(probe.dialoge), QStringList{"|"});
        QCOMPARE(probe.dialoge.Texte(QStringLiteral("Warnung")), QStringList());
        const TMiBeWoAusgaben* anna =
            probe.fenster->Eingaben().PersonenAusgaben().FindeName(QStringLiteral("Anna"));
        QCOMPARE(anna->IBAN, gespeichert);
        QCOMPARE(anna->Kontoinhaber, gespeicherterInhaber);
        // The grid's contents are no part of it: nothing else changed.
        QCOMPARE(probe.Raster(), QStringList{"120|"});

        // Opened again (and cancelled), the dialog shows the account as stored.
        QVERIFY(StrgB(probe));
        // The fields are built from the stored values, not from what was typed: "de89 3704 …"
        // comes back as "DE89 3704 0044 0532 0130 00|".
        QCOMPARE(Vorgaben(probe.dialoge).constLast(),
                 IbanInGruppen(gespeichert) + QLatin1Char('|') + gespeicherterInhaber);
        QCOMPARE(anna->IBAN, gespeichert);

        QVERIFY(probe.Schliessen());
        QString konto = QStringLiteral("IBAN=") + gespeichert + QLatin1Char('\n');
        // The key is left out altogether when there is no holder; an empty "Kontoinhaber=" line
        // would make the search below fail.
        if (!gespeicherterInhaber.isEmpty())
            konto += QStringLiteral("Kontoinhaber=") + gespeicherterInhaber + QLatin1Char('\n');
        QVERIFY2(probe.Text().contains(AnnaAbschnitt(QStringLiteral("120"), konto)),
                 qPrintable(probe.Text()));
    }

    // Each message is compared as a whole, so a row also fixes which check speaks first when an
    // input breaks more than one rule.
    void falsch_data()
    {
        QTest::addColumn<QString>("iban");
        QTest::addColumn<QString>("inhaber");
        QTest::addColumn<QString>("meldung");

        // Blanks do not count towards the length: five groups of four and one digit make 21.
        QTest::newRow("an IBAN one digit short") << "DE89 3704 0044 0532 0130 0"
                                                 << ""
                                                 << "Die IBAN hat für DE 22 Stellen, nicht 21.";
        QTest::newRow("an IBAN one digit too long") << "DE89 3704 0044 0532 0130 000"
                                                    << ""
                                                    << "Die IBAN hat für DE 22 Stellen, nicht 23.";
        // Only the check digits differ from the valid IBAN. Rearranged as a number, an IBAN has to
        // leave the remainder 1 when divided by 97; with 88 in place of 89 it leaves 0.
        QTest::newRow("an IBAN with wrong check digits")
            << "DE88 3704 0044 0532 0130 00"
            << ""
            << "Die Prüfziffern der IBAN stimmen nicht.";
        // The group 0130 has become 0310. Length, country and characters are still right, so
        // nothing but the check digits can reveal the mistake.
        QTest::newRow("two digits of the account swapped")
            << "DE89 3704 0044 0532 0310 00"
            << ""
            << "Die Prüfziffern der IBAN stimmen nicht.";
        // The length is the 22 of a German IBAN, yet the message has to be about the country.
        QTest::newRow("an IBAN of a country that has none")
            << "US89 3704 0044 0532 0130 00"
            << ""
            << "Eine IBAN mit dem Ländercode US gibt es nicht.";
        QTest::newRow("an IBAN without its country code")
            << "89 3704 0044 0532 0130 00"
            << ""
            << "Die IBAN beginnt mit dem Ländercode aus zwei Buchstaben, zum Beispiel DE.";
        // Hyphens are not dropped as blanks are. With them the input has 27 characters, but the
        // message names the character, so that check has to come before the one for the length.
        QTest::newRow("an IBAN with hyphens")
            << "DE89-3704-0044-0532-0130-00"
            << ""
            << "Die IBAN darf nur Buchstaben von A bis Z und Ziffern enthalten, nicht „-“.";
        // Ä is a letter in Unicode, so a general test for letters would let it pass, and the
        // length of 22 is right as well.
        QTest::newRow("an IBAN with an umlaut")
            << "DE89 3704 0044 0532 0130 0Ä"
            << ""
            << "Die IBAN darf nur Buchstaben von A bis Z und Ziffern enthalten, nicht „Ä“.";
        // From here on the IBAN is valid, so that only the holder can be the cause of the warning.
        QTest::newRow("a holder of 71 characters")
            << IbanGruppen << QString(71, u'a')
            << "Der Kontoinhaber darf höchstens 70 Zeichen haben, nicht 71.";
        QTest::newRow("a holder with a character the data file cannot hold")
            << IbanGruppen << "Anna ☺"
            << "Der Kontoinhaber enthält das Zeichen „☺“ (U+263A), das die Datendatei "
               "(Windows-1252) nicht speichern kann.";
        // The data file holds one key to a line, so a line break in the value would put "Müller"
        // on a line of its own.
        QTest::newRow("a holder with a line break")
            << IbanGruppen << "Anna\nMüller"
            << "Der Kontoinhaber darf keinen Zeilenumbruch und kein Steuerzeichen enthalten.";
    }

    // A wrong input says what is wrong and stores nothing; the dialog comes again with what was
    // typed, until the input is right or the user cancels.
    void falsch()
    {
        QFETCH(QString, iban);
        QFETCH(QString, inhaber);
        QFETCH(QString, meldung);

        // Every wrong input is played through with both endings: the user gives up, or enters a
        // valid account in the second dialog.
        for (const bool berichtigt : {false, true}) {
            TFensterProbe probe;
            probe.Datei(HaushaltMitKonten);
            probe.Starten();
            // An empty optional stands for cancelling. The explicit std::optional is needed
            // because a plain TBankdaten and std::nullopt have no common type for the conditional
            // operator.
            const std::optional<TBankdaten> danach =
                berichtigt ? std::optional(TBankdaten{QStringLiteral("CH93 0076 2011 6238 5295 7"),
                                                      QString()})
                           : std::nullopt;
            probe.dialoge.Konten = {TBankdaten{iban, inhaber}, danach};
            QVERIFY(StrgB(probe));
            QCOMPARE(probe.dialoge.Texte(QStringLiteral("Warnung")), QStringList{meldung});
            // The first dialog shows the stored account in groups, the second the rejected text
            // exactly as typed, blanks and wrong characters included.
            QCOMPARE(Vorgaben(probe.dialoge),
                     QStringList({IbanGruppen + QStringLiteral("|Anna Müller-Lüdenscheidt"),
                                  iban + QLatin1Char('|') + inhaber}));
            QCOMPARE(probe.dialoge.Texte(QStringLiteral("Fehler")), QStringList());

            // The pointer is taken before the close and read after it, so closing must leave the
            // window's household in place.
            const TMiBeWoAusgaben* anna =
                probe.fenster->Eingaben().PersonenAusgaben().FindeName(QStringLiteral("Anna"));
            QVERIFY(probe.Schliessen());
            if (berichtigt) {
                // The corrected input replaces the account as a whole: its holder is empty, so
                // Anna's former holder goes too instead of staying beside the new IBAN.
                QCOMPARE(anna->IBAN, QStringLiteral("CH9300762011623852957"));
                QCOMPARE(anna->Kontoinhaber, QString());
                QVERIFY(probe.Text().contains(AnnaAbschnitt(
                    QStringLiteral("300"), QStringLiteral("IBAN=CH9300762011623852957\n"))));
            } else {
                QCOMPARE(anna->IBAN, Iban);
                QCOMPARE(anna->Kontoinhaber, QStringLiteral("Anna Müller-Lüdenscheidt"));
                QVERIFY2(probe.Text().contains(AnnaAbschnitt(QStringLiteral("300"), AnnasKonto)),
                         qPrintable(probe.Text()));
            }
        }
    }

    // An input without an IBAN is a deletion and not a mistake, so no warning may come, although
    // an IBAN that is merely too short brings one.
    void geloescht_data()
    {
        QTest::addColumn<QString>("iban");
        QTest::addColumn<QString>("inhaber");
        QTest::newRow("an empty IBAN, the holder left standing") << ""
                                                                 << "Anna Müller";
        QTest::newRow("blanks alone") << "   "
                                      << "";
    }

    // Without an IBAN there is no account: the holder goes with it, and both keys leave the
    // file at the close; the others' accounts stay.
    void geloescht()
    {
        QFETCH(QString, iban);
        QFETCH(QString, inhaber);

        TFensterProbe probe;
        probe.Datei(HaushaltMitKonten);
        probe.Starten();
        probe.dialoge.Konten = {TBankdaten{iban, inhaber}};
        QVERIFY(StrgB(probe));
        QCOMPARE(probe.dialoge.Texte(QStringLiteral("Warnung")), QStringList());
        const TWGAusgaben& haushalt = probe.fenster->Eingaben().PersonenAusgaben();
        QCOMPARE(haushalt.FindeName(QStringLiteral("Anna"))->IBAN, QString());
        QCOMPARE(haushalt.FindeName(QStringLiteral("Anna"))->Kontoinhaber, QString());

        QVERIFY(probe.Schliessen());
        QVERIFY2(probe.Text().contains(AnnaAbschnitt(QStringLiteral("300"), QString())),
                 qPrintable(probe.Text()));
        // This search is not tied to a section, but Anna's was just shown to hold no account, so
        // the IBAN found here is another person's.
        QVERIFY(probe.Text().contains(QStringLiteral("Dabei=1\nIBAN=CH9300762011623852957\n")));
    }

    // The command is usable exactly while the page "Eingaben" shows somebody, from the key and
    // from the name above the grid alike.
    void nurMitGezeigterPerson()
    {
        // No data file is given, so the window starts with nobody on the roster.
        TFensterProbe probe;
        probe.Starten();
        auto* befehl = probe.Control<QAction>("BefehlBankverbindung");
        QVERIFY(befehl);
        QCOMPARE(befehl->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
        QCOMPARE(befehl->text(), QStringLiteral("Bankverbindung"));
        auto* name = probe.Control<QLabel>("LblAusgabenFuer");
        // Whether the command is enabled, whether its key and whether a double-click on the
        // name open the dialog.
        const auto benutzbar = [&] {
            const bool taste = StrgB(probe);
            // Counted again after the key, so that a dialog opened by the key is not taken for one
            // opened by the double-click.
            const qsizetype vorher = probe.dialoge.Texte(QStringLiteral("Bankverbindung")).size();
            QTest::mouseDClick(name, Qt::LeftButton);
            const bool doppelklick =
                probe.dialoge.Texte(QStringLiteral("Bankverbindung")).size() > vorher;
            return QList<bool>{befehl->isEnabled(), taste, doppelklick};
        };
        const QList<bool> ja{true, true, true};
        const QList<bool> nein{false, false, false};
        QCOMPARE(benutzbar(), nein);

        probe.dialoge.Eingaben = {QStringLiteral("Dora")};
        probe.Klicken("SpdBtnNamenDazu");
        QCOMPARE(benutzbar(), ja);

        // Only the state and the key are tried here, since the name to double-click stands on the
        // other page.
        probe.Seite(1);
        QVERIFY(!befehl->isEnabled());
        QVERIFY(!StrgB(probe));
        probe.Seite(0);
        QCOMPARE(benutzbar(), ja);

        // Dora stays the current person, but nobody is shown.
        probe.Klicken("SpdBtnAktNameRaus");
        QCOMPARE(probe.Control<QLabel>("LblAusgabenFuer")->text(), QStringLiteral("(niemand)"));
        QCOMPARE(benutzbar(), nein);
        QVERIFY(!Kontextmenue(name, name->rect().center()));

        // Dora is the only person and excluded at this point, so she is entry 0 of this list.
        probe.Control<TSortierteListe>("ListBoxNichtNamen")->SetItemIndex(0);
        probe.Klicken("SpdBtnAktNameDazu");
        QCOMPARE(benutzbar(), ja);

        probe.dialoge.Antworten = {true};
        probe.Klicken("SpdBtnNamenLoeschen");
        QCOMPARE(benutzbar(), nein);
        // Three calls of benutzbar expected `ja`, and each opens the dialog twice, by key and by
        // double-click: six times Dora. An attempt that should have been refused would add an
        // entry.
        QCOMPARE(probe.dialoge.Texte(QStringLiteral("Bankverbindung")),
                 QStringList({"Dora", "Dora", "Dora", "Dora", "Dora", "Dora"}));
    }

    // `wo` is "Doppelklick" or the object name of the control whose menu is opened, and `eintrag`
    // the row in a list, empty for the name label. `person` is who gets the account, `gezeigt` the
    // label's text, which has to hold both with the menu open and after the dialog.
    void maus_data()
    {
        QTest::addColumn<QString>("wo");
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<QString>("person");
        QTest::addColumn<QString>("gezeigt");

        QTest::newRow("a double-click on the shown name") << "Doppelklick"
                                                          << ""
                                                          << "Anna"
                                                          << "Anna:";
        QTest::newRow("the menu of the shown name") << "LblAusgabenFuer"
                                                    << ""
                                                    << "Anna"
                                                    << "Anna:";
        QTest::newRow("the menu of the shown person in the list") << "LBoxDabeiNamen"
                                                                  << "Anna"
                                                                  << "Anna"
                                                                  << "Anna:";
        QTest::newRow("the menu of another included person shows her first") << "LBoxDabeiNamen"
                                                                             << "Carla"
                                                                             << "Carla"
                                                                             << "Carla:";
        // An excluded person is not shown, so here the dialog has to be for somebody other than
        // the one on the page. This row fails if the command takes the shown person instead of the
        // one pointed at.
        QTest::newRow("the menu of an excluded person leaves the shown one") << "ListBoxNichtNamen"
                                                                             << "Bert"
                                                                             << "Bert"
                                                                             << "Anna:";
    }

    // The mouse opens the dialog for the person it points at.
    void maus()
    {
        QFETCH(QString, wo);
        QFETCH(QString, eintrag);
        QFETCH(QString, person);
        QFETCH(QString, gezeigt);

        TFensterProbe probe;
        probe.Datei(HaushaltSpanne);
        probe.Starten();
        probe.dialoge.Konten = {TBankdaten{IbanGruppen, QString()}};
        auto* name = probe.Control<QLabel>("LblAusgabenFuer");
        if (wo == u"Doppelklick") {
            QTest::mouseDClick(name, Qt::LeftButton);
        } else {
            QMenu* menue = nullptr;
            if (wo == u"LblAusgabenFuer") {
                menue = Kontextmenue(name, name->rect().center());
            } else {
                auto* liste = probe.Control<TSortierteListe>(qPrintable(wo));
                // visualItemRect gives viewport coordinates, which is why the request goes to the
                // viewport and not to the list itself.
                const QRect zeile = liste->visualItemRect(liste->item(liste->Suchen(eintrag)));
                menue = Kontextmenue(liste->viewport(), zeile.center());
                // Opening the menu also has to select the row under the mouse.
                QCOMPARE(liste->ItemIndex(), liste->Suchen(eintrag));
            }
            QVERIFY(menue);
            // A participant list's menu renames too.
            QCOMPARE(Eintraege(menue), wo == u"LblAusgabenFuer"
                                           ? QStringList{"Bankverbindung …"}
                                           : QStringList({"Bankverbindung …", "Umbenennen …"}));
            QCOMPARE(name->text(), gezeigt);
            // Opening the menu may show another person, but it must not open the dialog yet; that
            // takes the click on the entry.
            QVERIFY(probe.dialoge.Aufrufe.isEmpty());
            // The first action is "Bankverbindung …", as the comparison of the entries above has
            // made sure. actionGeometry is in the menu's own coordinates, as mouseClick expects.
            QTest::mouseClick(menue, Qt::LeftButton, {},
                              menue->actionGeometry(menue->actions().constFirst()).center());
            QVERIFY(!QApplication::activePopupWidget());
        }
        QCOMPARE(probe.dialoge.Texte(QStringLiteral("Bankverbindung")), QStringList{person});
        QCOMPARE(name->text(), gezeigt);
        const TWGAusgaben& haushalt = probe.fenster->Eingaben().PersonenAusgaben();
        // All three are checked, so an account stored with the wrong person fails twice: once
        // where it is missing and once where it is too many.
        for (const QString& wer : QStringList{"Anna", "Bert", "Carla"})
            QCOMPARE(haushalt.FindeName(wer)->IBAN, wer == person ? Iban : QString());
    }

    // Beside the entries there is nobody to point at: no menu.
    void kontextmenueNebenDenNamen()
    {
        TFensterProbe probe;
        probe.Datei(HaushaltSpanne);
        probe.Starten();
        for (const char* wo : {"LBoxDabeiNamen", "ListBoxNichtNamen"}) {
            auto* liste = probe.Control<TSortierteListe>(wo);
            // Three pixels above the lower edge of the list, below its last entry as long as the
            // entries do not fill it. The itemAt check makes sure of that; without it a fuller
            // list would have the test point at a person.
            const QPoint unten(5, liste->viewport()->height() - 3);
            QVERIFY2(!liste->itemAt(unten), wo);
            QVERIFY2(!Kontextmenue(liste->viewport(), unten), wo);
        }
        // The requests beside the entries must not have changed the shown person either.
        QCOMPARE(probe.Control<QLabel>("LblAusgabenFuer")->text(), QStringLiteral("Anna:"));
    }
};

QTEST_MAIN(TestBankdaten)
#include "tst_bankdaten.moc"
