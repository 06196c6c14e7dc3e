#pragma once

#include "AufzeichnungsDrucker.h"
#include "Dateihilfen.h"
#include "DatumsWahl.h"
#include "Eingaben.h"
#include "FesteUhr.h"
#include "QuendalMain.h"
#include "SkriptDialoge.h"
#include "SortierteListe.h"
#include "StringGrid.h"
#include "Windows1252.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include <memory>

// A document opener that only notes what it was asked to open: documents in Pfade, folders in
// Ordner. A folder is opened unless OrdnerGelingt says otherwise.
class TMerkOeffner : public TDokumentOeffner {
public:
    QStringList Pfade;
    QStringList Ordner;
    bool OrdnerGelingt = true;
    bool Oeffnen(const QString& pfad) override
    {
        Pfade.append(pfad);
        return true;
    }
    bool OrdnerOeffnen(const QString& pfad) override
    {
        Ordner.append(pfad);
        return OrdnerGelingt;
    }
};

// The real window in a directory of its own, with scripted dialogs, a recording printer and a
// clock that stands at 15 December 2026, 10:30. The data file is written beforehand with
// Datei(); Starten() creates the window, which loads it.
class TFensterProbe {
public:
    TFensterProbe() : uhr(QDateTime(QDate(2026, 12, 15), QTime(10, 30)))
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    QTemporaryDir verzeichnis;
    TSkriptDialoge dialoge;
    TAufzeichnungsDrucker drucker;
    TFesteUhr uhr;
    TMerkOeffner oeffner;
    // The printing facility and the dialogs the window gets: the recording printer and the
    // scripted dialogs unless a test chooses others.
    TDrucker* fensterDrucker = &drucker;
    TDialoge* fensterDialoge = &dialoge;
    // The program's folder (empty: `verzeichnis`), the bin folder of an installation (empty:
    // none) and the user's data folder: as they are, the data file lies in `verzeichnis`.
    QString programmVerzeichnis;
    QString installationsVerzeichnis;
    QString benutzerDatenVerzeichnis;
    // Milliseconds from a change to the save as you go, as the program has it unless a test
    // chooses a shorter time.
    int speicherVerzug = TUmgebung().SpeicherVerzug;
    std::unique_ptr<TDURavaduvoreForm> fenster;

    QString DateiPfad() const { return verzeichnis.filePath(QStringLiteral("quendal_data.cfg")); }

    // Writes the data file from text with LF line ends, as the program writes it: Windows-1252
    // with CR LF.
    void Datei(const QString& text) const
    {
        QString crlf = text;
        crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        DateiBytes(NachWindows1252(crlf));
    }
    void DateiBytes(const QByteArray& bytes) const { QVERIFY(DateiSchreiben(DateiPfad(), bytes)); }
    QByteArray Bytes() const { return DateiInhalt(DateiPfad()); }
    // The data file as text with LF line ends.
    QString Text() const
    {
        return AusWindows1252(Bytes()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }

    // What the window gets: this directory, the German locale and the probe's seams.
    TUmgebung Umgebung()
    {
        TUmgebung umgebung;
        umgebung.ProgrammPfad =
            (programmVerzeichnis.isEmpty() ? verzeichnis.path() : programmVerzeichnis) +
            QLatin1Char('/');
        umgebung.InstallationsPfad = installationsVerzeichnis;
        umgebung.BenutzerDatenPfad = benutzerDatenVerzeichnis;
        umgebung.Locale = QLocale();
        umgebung.Dialoge = fensterDialoge;
        umgebung.Drucker = fensterDrucker;
        umgebung.Uhr = &uhr;
        umgebung.Oeffner = &oeffner;
        umgebung.SpeicherVerzug = speicherVerzug;
        return umgebung;
    }

    TDURavaduvoreForm* Starten()
    {
        fenster = std::make_unique<TDURavaduvoreForm>(Umgebung());
        fenster->activateWindow();
        if (!QTest::qWaitForWindowActive(fenster.get()))
            qWarning("Das Fenster wurde nicht aktiv.");
        // The page "Ergebnisse" is made once the window's first picture is on the screen.
        if (fenster->isVisible() && !QTest::qWaitFor([this] {
                return fenster->findChild<QWidget*>(QStringLiteral("SgrdPlusMinus")) != nullptr;
            }))
            qWarning("Die Seite \"Ergebnisse\" wurde nicht aufgebaut.");
        return fenster.get();
    }

    // Closes the window as the title bar's close button does; true when it closed.
    bool Schliessen()
    {
        fenster->close();
        return !fenster->isVisible();
    }

    template <class T = QWidget> T* Control(const char* name) const
    {
        return fenster->findChild<T*>(QString::fromLatin1(name));
    }

    void Klicken(const char* knopf)
    {
        QTest::mouseClick(Control<QToolButton>(knopf), Qt::LeftButton);
    }

    // Prints on a machine without a printer: Yes to the offer of a PDF file, and `ziel` chosen
    // in the save-file dialog.
    void AlsPdfDrucken(const QString& ziel)
    {
        drucker.DruckerDa = false;
        dialoge.Antworten = {true};
        dialoge.Dateien = {ziel};
        Klicken("SpdBtnDrucken");
    }

    // Keys go where the user's keys go: to the widget with the focus.
    static QWidget* Fokus() { return QApplication::focusWidget(); }
    static void Taste(Qt::Key taste) { QTest::keyClick(Fokus(), taste); }
    // Types character by character into whatever has the focus at that moment; characters
    // without a key of their own arrive as text, as from a keyboard layout that has them.
    static void Tippen(const QString& text)
    {
        for (const QChar zeichen : text) {
            if (zeichen.unicode() < 128) {
                QTest::keyClick(Fokus(), zeichen.toLatin1());
            } else {
                QTest::sendKeyEvent(QTest::Press, Fokus(), Qt::Key_unknown, QString(zeichen), {});
                QTest::sendKeyEvent(QTest::Release, Fokus(), Qt::Key_unknown, QString(zeichen), {});
            }
        }
    }

    // The tip shown over a cell of the grid; a tip hides only after a while, so a marker tells
    // that none came.
    static QString TipUeber(TStringGrid* grid, int spalte, int zeile)
    {
        const QPoint stelle = grid->visualRect(grid->model()->index(zeile, spalte)).center();
        const QPoint global = grid->viewport()->mapToGlobal(stelle);
        const QString keiner = QStringLiteral("(kein Hinweis)");
        QToolTip::showText(global, keiner);
        QHelpEvent ereignis(QEvent::ToolTip, stelle, global);
        QApplication::sendEvent(grid->viewport(), &ereignis);
        return QToolTip::text() == keiner ? QString() : QToolTip::text();
    }

    // Scrolls the list to the name and clicks it, as the user does.
    static void Waehlen(TSortierteListe* liste, const QString& name)
    {
        const int index = liste->Suchen(name);
        QVERIFY2(index >= 0, qPrintable(name));
        liste->scrollToItem(liste->item(index));
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                          liste->visualItemRect(liste->item(index)).center());
    }

    // Shows the page by clicking its tab, as the user does.
    void Seite(int index)
    {
        auto* seiten = Control<QTabWidget>("PageControl");
        QTabBar* reiter = seiten->tabBar();
        QTest::mouseClick(reiter, Qt::LeftButton, {}, reiter->tabRect(index).center());
    }

    QString Feld(const char* name) const { return Control<QLineEdit>(name)->text(); }

    // The result table as rows of cells, heading first.
    QList<QStringList> Ergebnistabelle() const
    {
        auto* tabelle = Control<TStringGrid>("SgrdPlusMinus");
        QList<QStringList> zeilen;
        for (int zeile = 0; zeile < tabelle->RowCount(); ++zeile) {
            QStringList zellen;
            for (int spalte = 0; spalte < tabelle->ColCount(); ++spalte)
                zellen.append(tabelle->Cells(spalte, zeile));
            zeilen.append(zellen);
        }
        return zeilen;
    }

    QStringList Geldwechsel() const
    {
        const QString text = Control<QPlainTextEdit>("MemoGeld")->toPlainText();
        return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    }

    // Grid contents as "amount|description" per row.
    QStringList Raster() const
    {
        auto* raster = Control<TStringGrid>("SGrdWerte");
        QStringList zeilen;
        for (int zeile = 0; zeile < raster->RowCount(); ++zeile)
            zeilen.append(raster->Cells(0, zeile) + QLatin1Char('|') + raster->Cells(1, zeile));
        return zeilen;
    }
};
