// The driver's frame: the table of actions, one action run with the checks after it, the close
// that ends a session, and the window's state as a line. What each action does is in
// FahrerAktionen.cpp (the dialog "Frühere Abrechnungen"'s in FahrerFruehere.cpp), what they are
// drawn from in FahrerErzeugen.cpp, the checks in FahrerPruefungen.cpp, FahrerBank.cpp,
// FahrerNeustart.cpp, FahrerAbschluss.cpp and FahrerFruehere.cpp, the runs in FahrerLauf.cpp.
#include "ZufallsFahrer.h"

#include "DatenDatei.h"
#include "FahrerIntern.h"
#include "Fehler.h"
#include "Fensterprobe.h"
#include "MiBeWoAusgaben.h"
#include "SortierteListe.h"
#include "StringGrid.h"
#include "Zahlenlesen.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QStyleHints>

using namespace FahrerIntern;

namespace {

// Ausfuehren looks for this sentence within the questions the window asked. It has to stay word
// for word a part of the window's question after a failed save, or that check no longer fires.
const QString SpeichernFehlgeschlagen =
    QStringLiteral("Die Daten konnten nicht gespeichert werden.");

} // namespace

QString TBefund::Beschreibung() const
{
    // Text goes in last: it can quote names and cells, and a "%2" in them would be taken for a
    // place marker by an arg() that came after it.
    return QStringLiteral("%1 nach Aktion %2: %3").arg(Art).arg(Index).arg(Text);
}

const TZufallsFahrer::TEintrag TZufallsFahrer::Tabelle[] = {
    {"Knopf", &TZufallsFahrer::Knopf},
    {"NameDazu", &TZufallsFahrer::NameDazu},
    {"NameDazuAbbrechen", &TZufallsFahrer::NameDazuAbbrechen},
    {"NameLoeschen", &TZufallsFahrer::NameLoeschen},
    {"EingabenLoeschen", &TZufallsFahrer::EingabenLoeschen},
    {"Schliessen", &TZufallsFahrer::Schliessen},
    {"Seite", &TZufallsFahrer::Seite},
    {"Dabei", &TZufallsFahrer::Dabei},
    {"Nicht", &TZufallsFahrer::Nicht},
    {"Zelle", &TZufallsFahrer::Zelle},
    {"Doppelklick", &TZufallsFahrer::Doppelklick},
    {"Fehltage", &TZufallsFahrer::Fehltage},
    {"Art", &TZufallsFahrer::Art},
    {"Datum", &TZufallsFahrer::Datum},
    {"Kalender", &TZufallsFahrer::Kalender},
    {"Tag", &TZufallsFahrer::Tag},
    {"Taste", &TZufallsFahrer::Taste},
    {"Zeichen", &TZufallsFahrer::Zeichen},
    {"Eingabe", &TZufallsFahrer::Eingabe},
    {"Einfuegen", &TZufallsFahrer::Einfuegen},
    {"MenueEinfuegen", &TZufallsFahrer::MenueEinfuegen},
    {"Sperre", &TZufallsFahrer::Sperre},
    {"Befehl", &TZufallsFahrer::Befehl},
    {"NameDoppelklick", &TZufallsFahrer::NameDoppelklick},
    {"Kontomenue", &TZufallsFahrer::Kontomenue},
    {"Umbenennen", &TZufallsFahrer::Umbenennen},
    {"Abschliessen", &TZufallsFahrer::Abschliessen},
    {"Markenmenue", &TZufallsFahrer::Markenmenue},
    {"Kuerzel", &TZufallsFahrer::Kuerzel},
    {"Dialogknopf", &TZufallsFahrer::Dialogknopf},
    {"Monat", &TZufallsFahrer::Monat},
};

QStringList TZufallsFahrer::AktionsNamen()
{
    QStringList namen;
    for (const TEintrag& eintrag : Tabelle)
        namen.append(QString::fromLatin1(eintrag.Name));
    return namen;
}

TZufallsFahrer::TZufallsFahrer() : m_probe(std::make_unique<TFensterProbe>())
{
    // Every typed letter starts a new search in the lists (see SuchePausieren).
    QGuiApplication::styleHints()->setKeyboardInputInterval(0);
    // The saves as you go come between the actions, many times a session, as an evening's
    // pauses bring them.
    m_probe->speicherVerzug = 30;
    m_zeuge = DialogZeuge(m_probe->dialoge, [this](const QString& text, bool antwort) {
        FrageGesehen(text, antwort);
    });
    m_probe->fensterDialoge = m_zeuge.get();
    Starten();
}

TZufallsFahrer::~TZufallsFahrer()
{
    // Popups close first, while the window that opened them still exists. After Beenden the window
    // is already gone, and reset() then has nothing to do.
    PopupSchliessen();
    m_probe->fenster.reset();
}

void TZufallsFahrer::Starten()
{
    m_probe->dialoge.Vergessen();
    m_probe->Starten();
    ++m_starts;
    m_akt = nullptr;
    m_aktName.clear();
    m_allesErsetzt = false;
    m_zurueckgeholt.clear();
    QObject::connect(&m_probe->fenster->Eingaben(), &TEingaben::Geaendert, m_probe->fenster.get(),
                     [this](const TAenderung& aenderung) {
                         if (aenderung.Art == TAenderung::TArt::Alles)
                             m_allesErsetzt = true;
                     });
    for (const char* name : {"BefehlRueckgaengig", "BefehlWiederholen"}) {
        QObject::connect(Teil<QAction>(m_probe->fenster.get(), name), &QAction::triggered,
                         m_probe->fenster.get(), [this] { m_verlaufLief = true; });
    }
    // What taking every step of this window back must give: its inputs now, and the file a save
    // of them writes into the file as it is now (which is that file when the program wrote it).
    m_anfang = m_probe->fenster->Eingaben().Stand();
    const QString kopie = m_probe->DateiPfad() + QStringLiteral(".anfang");
    QFile::remove(kopie);
    if (QFileInfo(m_probe->DateiPfad()).isFile())
        QFile::copy(m_probe->DateiPfad(), kopie);
    {
        const TDatenDatei datei(kopie);
        TEingaben gelesen(QLocale{});
        datei.DatenLaden(gelesen, m_probe->uhr.Jetzt().date());
        try {
            datei.DatenSpeichern(m_anfang, QLocale());
        } catch (const TFehler&) {
        }
    }
    m_anfangsDatei = DateiInhalt(kopie);
    QFile::remove(kopie);
    Weiter();
    AktNachfuehren();
}

void TZufallsFahrer::Weiter()
{
    // First the events already posted, then whatever else is pending, so that work the window put
    // off has run before a check looks at it.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

TBefund TZufallsFahrer::Ausfuehren(const TAktion& aktion)
{
    TSchnappschuss vorher = Aufnehmen();
    m_probe->dialoge.Antworten.clear();
    m_probe->dialoge.Eingaben.clear();
    m_probe->dialoge.Konten.clear();
    m_kontoAntworten.clear();
    m_kontoFuer.reset();
    m_verlaufLief = false;
    m_umbenennung.reset();
    m_abschlussAntworten.clear();
    m_ordnerErwartet = false;
    m_frage.reset();
    m_berichtErwartet.reset();
    const TStringGrid* raster = Teil<TStringGrid>(m_probe->fenster.get(), "SGrdWerte");
    m_vorzeichenOffen = raster->EditorOffen() && raster->Col() == 0 &&
                        NurVorzeichen(raster->Cells(0, raster->Row()));

    TAusfuehrung ausfuehrung = nullptr;
    for (const TEintrag& eintrag : Tabelle) {
        if (aktion.Name == QLatin1String(eintrag.Name))
            ausfuehrung = eintrag.Ausfuehrung;
    }
    if (!ausfuehrung)
        return Befund("Aktion", QStringLiteral("unbekannte Aktion „%1“").arg(aktion.Name));

    // A key pressed and released in the grid (or its open cell) takes the grid over into the
    // current person at the release, unless an amount was refused; a command's key runs the
    // command at the press, and its release takes the grid over into the person then shown.
    const bool tasteImRaster =
        (aktion.Name == QLatin1String("Taste") || aktion.Name == QLatin1String("Zeichen") ||
         aktion.Name == QLatin1String("Einfuegen") || aktion.Name == QLatin1String("Befehl")) &&
        !QApplication::activePopupWidget() &&
        Gehoert(Teil<TStringGrid>(m_probe->fenster.get(), "SGrdWerte"),
                Tastenziel(m_probe->fenster.get()));
    vorher.TasteImRaster = tasteImRaster;
    TBefund befund = (this->*ausfuehrung)(aktion.Argument);
    Weiter();
    // The dialog gone, a desktop gives the window the keys back; the headless platform does not.
    if (vorher.FruehereOffen && vorher.Start == m_starts && !Fruehere())
        FensterAktivieren();
    if (vorher.Start == m_starts)
        AktNachfuehren();
    // A close replaces every input by the next period's, as a step of the history does: the
    // checks of the other actions' ways do not hold for it, its own do (AblagePruefen).
    const QString rueckgaengig =
        Teil<QAction>(m_probe->fenster.get(), "BefehlRueckgaengig")->text();
    // Its step names the period closed; a step that goes again (an edit that ends as it began)
    // may leave an older close's step on top, which names another period.
    const bool abgeschlossen =
        vorher.Start == m_starts && !m_verlaufLief && rueckgaengig != vorher.Rueckgaengig &&
        rueckgaengig == QStringLiteral("Rückgängig: ") + ZeitraumText(vorher.Zeitraum, QLocale()) +
                            QStringLiteral(" abschließen");
    if (abgeschlossen) {
        m_verlaufLief = true;
        ++m_zaehler[QStringLiteral("Abschlüsse")];
    }
    const QMap<QString, QByteArray> abgelegt = AblageLesen();
    if (!befund.Gefunden() && !m_gesperrt &&
        m_probe->dialoge.Texte(QStringLiteral("Frage")).filter(SpeichernFehlgeschlagen).size() >
            0) {
        befund = Befund(
            "Speichern",
            QStringLiteral("Das Schließen konnte nicht speichern: ") +
                m_probe->dialoge.Texte(QStringLiteral("Fehler")).join(QStringLiteral(" / ")));
    }
    if (!befund.Gefunden() && !m_probe->fenster->isVisible())
        befund = NachSchliessen();
    // A month taken back replaces every input as a close does (before the checks that it ends).
    if (!befund.Gefunden() && vorher.Start == m_starts)
        befund = ZurueckSchrittPruefen(vorher.Verlaufsstelle);
    if (!befund.Gefunden() && vorher.Start == m_starts)
        befund = ZurueckholenPruefen(abgelegt);
    if (!befund.Gefunden())
        befund = Pruefen(vorher, aktion);
    if (!befund.Gefunden() && vorher.Start == m_starts)
        befund = FruehereListePruefen(vorher.FruehereOffen);
    if (!befund.Gefunden())
        befund = BerichtPruefen(vorher.FruehereOffen);
    if (!befund.Gefunden())
        befund = AblagePruefen(vorher, abgelegt, abgeschlossen);
    m_abgelegt = abgelegt;
    // A command may have left nobody to show: the grid, disabled, then hears no release.
    if (!befund.Gefunden() && tasteImRaster && vorher.Start == m_starts &&
        Teil<TStringGrid>(m_probe->fenster.get(), "SGrdWerte")->isEnabled())
        befund = UebernahmePruefen();

    for (const TSkriptDialoge::TAufruf& aufruf : std::as_const(m_probe->dialoge.Aufrufe))
        ++m_zaehler[QStringLiteral("Dialog ") + aufruf.Art];
    if (!m_probe->drucker.Auftraege.isEmpty())
        ++m_zaehler[QStringLiteral("Druckaufträge")];
    m_probe->dialoge.Vergessen();
    m_probe->drucker.Auftraege.clear();
    m_probe->drucker.Aufrufe.clear();
    m_probe->oeffner.Pfade.clear();
    m_probe->oeffner.Ordner.clear();
    return befund;
}

TBefund TZufallsFahrer::Beenden()
{
    // The close starts the window again from the saved file (NachSchliessen); that window
    // then goes without a close of its own.
    // The file is writable again first, so that the last close saves and is checked.
    TBefund befund = Ausfuehren(TAktion{QStringLiteral("Sperre"), QStringLiteral("aus")});
    if (befund.Gefunden())
        return befund;
    befund = Rundreise();
    if (befund.Gefunden())
        return befund;
    const int vorher = m_starts;
    befund = Ausfuehren(TAktion{QStringLiteral("Schliessen"), QStringLiteral("ja")});
    if (!befund.Gefunden() && m_starts == vorher)
        befund = Befund("Schliessen", QStringLiteral("Das Fenster ließ sich nicht schließen."));
    if (!befund.Gefunden()) {
        PopupSchliessen();
        befund = Abbauen();
    }
    return befund;
}

QString TZufallsFahrer::Zustand() const
{
    const TDURavaduvoreForm* f = m_probe->fenster.get();
    const QWidget* fokus = QApplication::focusWidget();
    QString fokusName = QStringLiteral("-");
    if (fokus) {
        fokusName = fokus->objectName().isEmpty()
                        ? QString::fromLatin1(fokus->metaObject()->className())
                        : fokus->objectName();
        if (fokus->parentWidget() && fokus->objectName().isEmpty())
            fokusName += QStringLiteral(" in ") + fokus->parentWidget()->objectName();
    }
    QStringList raster;
    for (int zeile = 0; zeile < Teil<TStringGrid>(f, "SGrdWerte")->RowCount(); ++zeile)
        raster.append(Teil<TStringGrid>(f, "SGrdWerte")->Cells(0, zeile) + QLatin1Char('|') +
                      Teil<TStringGrid>(f, "SGrdWerte")->Cells(1, zeile));
    return QStringLiteral("Fokus %1%2 | Akt %3 | Raster [%4] Zelle %5,%6%7 | Dabei [%8] | Nicht "
                          "[%9] | Fehltage „%10“ | Konto „%11“ | Datei %12 Bytes")
        .arg(fokusName, QApplication::activePopupWidget() ? QStringLiteral(" (Popup)") : QString(),
             Gezeigt() ? Kurz(Gezeigt()->Name) : QStringLiteral("-"),
             raster.join(QStringLiteral("; ")))
        .arg(Teil<TStringGrid>(f, "SGrdWerte")->Col())
        .arg(Teil<TStringGrid>(f, "SGrdWerte")->Row())
        .arg(Teil<TStringGrid>(f, "SGrdWerte")->EditorOffen() ? QStringLiteral(" offen")
                                                              : QString(),
             Teil<TSortierteListe>(f, "LBoxDabeiNamen")->Eintraege().join(QStringLiteral(", ")),
             Teil<TSortierteListe>(f, "ListBoxNichtNamen")->Eintraege().join(QStringLiteral(", ")),
             Teil<QLineEdit>(f, "EditFehltage")->text(),
             Gezeigt() ? Gezeigt()->IBAN + QLatin1Char('|') + Kurz(Gezeigt()->Kontoinhaber)
                       : QString())
        .arg(m_probe->Bytes().size());
}
