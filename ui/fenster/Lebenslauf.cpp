// Start-up, close, the wiring of the handlers to the controls, and the two commands of the button
// bar that concern the whole program.
#include "DURavaduvoreForm.h"

#include "AuswahlBox.h"
#include "DateiSperre.h"
#include "DatenDatei.h"
#include "Datenort.h"
#include "DatumsWahl.h"
#include "Dialoge.h"
#include "DokumentOeffner.h"
#include "Eingaben.h"
#include "Fehler.h"
#include "Fehlerschutz.h"
#include "FruehereAbrechnungen.h"
#include "Schreibfehler.h"
#include "SortierteListe.h"
#include "StringGrid.h"
#include "Uhr.h"
#include "Zugang.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>

#include <functional>
#include <future>
#include <initializer_list>
#include <utility>

namespace {

const QString DatenDateiName = QStringLiteral("quendal_data.cfg");

// What the last save that worked wrote is in the file; what changed since is not.
const QString TrotzdemBeendenFrage = QStringLiteral(
    "Die Daten konnten nicht gespeichert werden. Programm trotzdem beenden? Was seit dem letzten "
    "gelungenen Speichern geändert wurde, geht dann verloren.");

// The warning line is a notification to assistive technology: a screen reader says it when it
// appears, wherever the focus is. Qt reads a label as static text, which is said only when the
// user goes looking for it.
QAccessibleInterface* WarnzeilenFabrik(const QString& klasse, QObject* objekt)
{
    if (klasse == QLatin1String("QLabel") &&
        objekt->objectName() == QLatin1String("LblSchreibWarnung"))
        return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Notification);
    return nullptr;
}

// A tool tip that shows a text of the user's (a path) as it is: Qt takes a tip that looks like
// markup for markup, so such a tip is given as markup that shows the text.
QString HinweisAlsText(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

} // namespace

TDURavaduvoreForm::TDURavaduvoreForm(const TUmgebung& umgebung, QWidget* parent)
    : QWidget(parent), m_umgebung(umgebung)
{
    // Taking the lock waits for the disk (the lock file is synced to it): it runs while the
    // controls are built, and FormCreate waits for its answer before reading the data file.
    m_sperre = std::make_unique<TDateiSperre>(DatenDateiPfad());
    m_sperreGenommen =
        std::async(std::launch::async, [sperre = m_sperre.get()] { return sperre->Nehmen(); });
    // Before any control exists: what a screen reader reads of them is decided when it first
    // asks, and kept.
    ZugangEinrichten();
    QAccessible::installFactory(WarnzeilenFabrik);
    // The history lasts for the session; it has no limit.
    m_verlauf = new QUndoStack(this);
    m_speichern = new QTimer(this);
    m_speichern->setSingleShot(true);
    connect(m_speichern, &QTimer::timeout, this, [this] { ZwischenSpeichern(); });
    Aufbauen();
    BefehleAnlegen();
    Benennen();
    Verbinden();
    FormCreate();
}

QString TDURavaduvoreForm::DatenDateiPfad() const
{
    return DatenVerzeichnis(m_umgebung.ProgrammPfad, m_umgebung.InstallationsPfad,
                            m_umgebung.BenutzerDatenPfad) +
           DatenDateiName;
}

TDURavaduvoreForm::~TDURavaduvoreForm()
{
    // The controls report changes while they are taken down; no handler runs from here on, and
    // nothing is saved.
    m_abgebaut = true;
    m_speichern->stop();
    // The history and the grid's selection are children that still report while QWidget's
    // destructor takes them down, and the focus moves: none of it reaches this window any more.
    disconnect(m_verlauf, nullptr, this, nullptr);
    disconnect(SGrdWerte->selectionModel(), nullptr, this, nullptr);
    disconnect(qApp, nullptr, this, nullptr);
    // Hidden now, while it is still this window: hiding takes the focus from a field, which
    // reports it (the absent days' editingFinished). Hidden later, by QWidget's destructor, the
    // report would reach a handler of a window that no longer exists. So with a dialog of its
    // own still open ("Frühere Abrechnungen"), which gives the focus back as it goes.
    delete m_fruehere.data();
    hide();
    // Released in this order when the window goes; nothing is saved here.
    m_eingaben.reset();
    DatenDatei.reset();
    // The lock goes last: nothing is written after it. A window whose start-up went no further
    // than building the controls may still be taking it.
    if (m_sperreGenommen.valid())
        m_sperreGenommen.wait();
    m_sperre.reset();
}

template <class F> void TDURavaduvoreForm::Behandeln(F&& handler)
{
    if (m_abgebaut)
        return;
    ++m_tiefe;
    Geschuetzt(*m_umgebung.Dialoge, std::forward<F>(handler));
    // The computation the changes of the handler ask for runs once, at its end, also when it
    // ended with an error.
    if (--m_tiefe == 0 && m_berechnenFaellig && m_gezeigt)
        Geschuetzt(*m_umgebung.Dialoge, [this] { Berechnen(); });
}

// The handler as the callback of a control's event: it runs through the error guard and takes
// the event's first arguments as its own; any further ones (the page index of a page switch, the
// shift state of a key) it does not use.
template <class... A> auto TDURavaduvoreForm::Behandler(void (TDURavaduvoreForm::*handler)(A...))
{
    return [this, handler](A... argumente, auto&&...) {
        Behandeln([&] { (this->*handler)(std::forward<A>(argumente)...); });
    };
}

void TDURavaduvoreForm::BefehlAusfuehren(void (TDURavaduvoreForm::*handler)())
{
    Behandeln([this, handler] { (this->*handler)(); });
}

void TDURavaduvoreForm::Verbinden()
{
    connect(PageControl, &QTabWidget::currentChanged, this,
            Behandler(&TDURavaduvoreForm::PageControlChange));
    connect(CBoxArt, &QComboBox::activated, this, Behandler(&TDURavaduvoreForm::CBoxArtChange));
    for (TDatumsWahl* wahl : {DateTimePicker, DateTimePickerBis}) {
        wahl->OnChange = std::bind_front(Behandler(&TDURavaduvoreForm::DateTimePickerChange), wahl);
        wahl->OnCloseUp = wahl->OnChange;
    }
    LBoxDabeiNamen->OnClick = Behandler(&TDURavaduvoreForm::LBoxDabeiNamenClick);
    // The bank account from the mouse: the shown name and the participant lists.
    LblAusgabenFuer->installEventFilter(this);
    LblAusgabenFuer->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(LblAusgabenFuer, &QWidget::customContextMenuRequested, this,
            Behandler(&TDURavaduvoreForm::LblAusgabenFuerContextPopup));
    for (TSortierteListe* liste : {LBoxDabeiNamen, ListBoxNichtNamen}) {
        liste->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(liste, &QWidget::customContextMenuRequested, this,
                std::bind_front(Behandler(&TDURavaduvoreForm::TeilnehmerContextPopup), liste));
    }
    // The picture buttons' handlers run from their commands (BefehleAnlegen).
    SGrdWerte->OnKeyDown = Behandler(&TDURavaduvoreForm::SGrdWerteKeyDown);
    SGrdWerte->OnKeyUp = Behandler(&TDURavaduvoreForm::SGrdWerteKeyUp);
    SGrdWerte->OnKeyPress = Behandler(&TDURavaduvoreForm::SGrdWerteKeyPress);
    SGrdWerte->OnSetEditText = Behandler(&TDURavaduvoreForm::SGrdWerteSetEditText);
    SGrdWerte->OnZellenEinfuegen = Behandler(&TDURavaduvoreForm::SGrdWerteZellenEinfuegen);
    SGrdWerte->OnKontextMenue = Behandler(&TDURavaduvoreForm::SGrdWerteKontextMenue);
    connect(EditFehltage, &QLineEdit::textChanged, this,
            Behandler(&TDURavaduvoreForm::EditFehltageChange));
    connect(EditFehltage, &QLineEdit::editingFinished, this,
            Behandler(&TDURavaduvoreForm::EditFehltageExit));
    // The commands of the history name the step they take back or do again.
    connect(m_verlauf, &QUndoStack::indexChanged, this, [this] { VerlaufBefehleSetzen(); });
    // An edit of a field ends where the focus goes on; an edit of the grid's cell, where another
    // cell becomes current (and where the cell closes when it is taken back).
    connect(qApp, &QApplication::focusChanged, this, [this] { ++m_bearbeitung; });
    connect(SGrdWerte->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { BearbeitungBeenden(); });
    // Ctrl+Z in these fields is theirs while they have a change of their own to take back.
    for (QObject* feld : std::initializer_list<QObject*>{SGrdWerte->Editor(), EditFehltage,
                                                         DateTimePicker, DateTimePickerBis})
        feld->installEventFilter(this);
}

void TDURavaduvoreForm::FormCreate()
{
    ZustandAnlegen();
    DatenDateiNennen();
    // The lock comes before the data file is read: a second window on the same file ends here,
    // having read and written nothing.
    if (!SperreAbwarten())
        return;
    DatenEinlesen();
    ErstePersonZeigen();
    ZeitraumWahlFuellen();
    // The choice's handler sets the period up as the user's choice would, and computes.
    Behandeln([this] { CBoxArtChange(); });
    setWindowTitle(ZeitraumText(m_eingaben->Zeitraum(), m_umgebung.Locale));
    Zentrieren();
    show();
    RasterSpaltenSetzen();
    // Both once the window is on the screen: the line appears in it for the screen reader to
    // say, and the message stands over the window it concerns.
    SchreibWarnungZeigen();
    LadeBefundMelden();
    // The application's title "Quendal 1.2.1" is the caption of the error and plain messages
    // (AnwendungsTitel). It is not made Qt's display name: X11 would append that to the
    // window's caption, which is the period's title alone, and to every dialog's.
}

void TDURavaduvoreForm::ZustandAnlegen()
{
    ProgrammPfad = m_umgebung.ProgrammPfad;
    if (!ProgrammPfad.endsWith(QLatin1Char('/')))
        ProgrammPfad += QLatin1Char('/');
    m_eingaben = std::make_unique<TEingaben>(m_umgebung.Locale);
    connect(m_eingaben.get(), &TEingaben::Geaendert, this,
            [this](const TAenderung& aenderung) { EingabenGeaendert(aenderung); });
    DatenDatei = std::make_unique<TDatenDatei>(DatenDateiPfad());
}

// Where the data file lies depends on how the program was started: the panel tells.
void TDURavaduvoreForm::DatenDateiNennen()
{
    const QString datenPfad =
        QDir::toNativeSeparators(QFileInfo(DatenDatei->Pfad()).absoluteFilePath());
    MemoInfo->setToolTip(HinweisAlsText(datenPfad));
    MemoInfo->setAccessibleDescription(QStringLiteral("Datendatei: ") + datenPfad);
}

bool TDURavaduvoreForm::SperreAbwarten()
{
    const QString belegt = m_sperreGenommen.get();
    if (belegt.isEmpty())
        return true;
    StartAbbrechen(belegt);
    return false;
}

void TDURavaduvoreForm::DatenEinlesen()
{
    // The lists and the pickers follow the inputs (EingabenGeaendert).
    const QString startFehler = DatenDatei->DatenLaden(*m_eingaben, m_umgebung.Uhr->Jetzt().date());
    if (!startFehler.isEmpty())
        StartAbbrechen(startFehler);
}

void TDURavaduvoreForm::StartAbbrechen(const QString& meldung)
{
    // Also on the standard error output: a program started from a menu or by the session may
    // have its dialog hidden, and its end must still say why.
    qWarning("%s", qUtf8Printable(meldung));
    m_umgebung.Dialoge->Fehler(meldung);
    m_startFehlgeschlagen = true;
}

void TDURavaduvoreForm::SchreibWarnungZeigen()
{
    // A start that failed writes nothing.
    if (m_startFehlgeschlagen)
        return;
    // Room for the file as it is, written anew beside it, and for what this session adds.
    const QFileInfo datei(DatenDatei->Pfad());
    // A file that cannot be read has loaded as an empty one, and the save does not replace it.
    const QString grund = datei.isFile() && !datei.isReadable()
                              ? QStringLiteral("Die Datei kann nicht gelesen werden.")
                              : SchreibHindernis(datei.filePath(), datei.size() + 65536);
    if (grund.isEmpty())
        return;
    WarnzeileZeigen(
        grund,
        QStringLiteral("Achtung: Die Datendatei „%1“ kann nicht gespeichert werden. %2 Solange das "
                       "so bleibt, gehen die Eingaben dieser Sitzung beim Beenden verloren.")
            .arg(QDir::toNativeSeparators(datei.absoluteFilePath()), grund));
}

void TDURavaduvoreForm::WarnzeileZeigen(const QString& grund, const QString& ganz)
{
    // The line has two rows of the bar; a reason that names a long path is cut in its middle
    // until it fits them, and the tool tip and the screen reader have it whole.
    const QString zeile = QStringLiteral("Speichern nicht möglich: ") + grund;
    QString kurz = zeile;
    const QFontMetrics masse = LblSchreibWarnung->fontMetrics();
    const auto hoehe = [&masse, this](const QString& text) {
        return masse
            .boundingRect(QRect(0, 0, LblSchreibWarnung->width(), 1000), Qt::TextWordWrap, text)
            .height();
    };
    for (int breite = 2 * LblSchreibWarnung->width();
         hoehe(kurz) > 2 * hoehe(QStringLiteral("X")) && breite > 0; breite -= 10)
        kurz = masse.elidedText(zeile, Qt::ElideMiddle, breite);
    LblSchreibWarnung->setText(kurz);
    LblSchreibWarnung->setToolTip(HinweisAlsText(ganz));
    LblSchreibWarnung->setAccessibleName(ganz);
    // Said once, as it appears.
    if (!LblSchreibWarnung->isHidden())
        return;
    LblSchreibWarnung->show();
    m_warnungMelden = true;
    SchreibWarnungMelden();
}

void TDURavaduvoreForm::changeEvent(QEvent* ereignis)
{
    QWidget::changeEvent(ereignis);
    if (ereignis->type() == QEvent::ActivationChange)
        SchreibWarnungMelden();
}

void TDURavaduvoreForm::SchreibWarnungMelden()
{
    // Shown with the window, the line appeared before the screen reader took up the window: it
    // then speaks the window and the focus, over anything said before. The line is told as it
    // appears once that has been said, when the window has become active.
    if (!m_warnungMelden || !isActiveWindow())
        return;
    m_warnungMelden = false;
    QTimer::singleShot(0, this, [this] {
        // Where assistive technology has not come up yet, the next activation tells it.
        m_warnungMelden = !QAccessible::isActive();
        QAccessibleEvent erschienen(LblSchreibWarnung, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&erschienen);
    });
}

void TDURavaduvoreForm::LadeBefundMelden()
{
    if (m_startFehlgeschlagen)
        return;
    if (const QString text = BefundText(DatenDatei->Befund(), DatenDatei->Pfad()); !text.isEmpty())
        m_umgebung.Dialoge->Warnung(text);
}

void TDURavaduvoreForm::Zentrieren()
{
    if (const QScreen* schirm = QGuiApplication::primaryScreen())
        move(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, size(),
                                 schirm->availableGeometry())
                 .topLeft());
}

void TDURavaduvoreForm::showEvent(QShowEvent* ereignis)
{
    QWidget::showEvent(ereignis);
    if (!m_gezeigt) {
        m_gezeigt = true;
        Behandeln([this] { FormShow(); });
    }
}

void TDURavaduvoreForm::paintEvent(QPaintEvent* ereignis)
{
    QWidget::paintEvent(ereignis);
    // The event loop's next turn comes after the picture has gone to the screen.
    if (!m_gemalt) {
        m_gemalt = true;
        QTimer::singleShot(0, this, [this] { NachErstemBild(); });
    }
}

void TDURavaduvoreForm::NachErstemBild()
{
    // The page "Ergebnisse", filled, before the user can switch to it.
    ErgebnisseBereitstellen();
    Q_EMIT ErstesBildGezeigt();
    // The date pickers' calendars, so that the first one opens at once.
    for (TDatumsWahl* wahl : {DateTimePicker, DateTimePickerBis})
        wahl->KalenderEinrichten();
}

void TDURavaduvoreForm::FormShow()
{
    Berechnen();
    SGrdWerte->setFocus();
}

void TDURavaduvoreForm::FormClose()
{
    // This save writes everything; a save of its own would come after it.
    m_speichern->stop();
    // A date part still being typed in a picker is taken when the picker loses the focus,
    // which would be after the save: it is taken now, with the period's corrections, so that
    // the save holds what the picker shows and nothing changes after it.
    for (TDatumsWahl* wahl : {DateTimePicker, DateTimePickerBis})
        wahl->interpretText();
    // Closing never loses a change that the grid holds and the record does not yet.
    RasterUebernehmen();
    DatenDatei->DatenSpeichern(*m_eingaben);
}

void TDURavaduvoreForm::closeEvent(QCloseEvent* ereignis)
{
    // After a failed start-up nothing is written.
    if (m_startFehlgeschlagen) {
        ereignis->accept();
        return;
    }
    if (Geschuetzt(*m_umgebung.Dialoge, [this] { FormClose(); })) {
        ereignis->accept();
        return;
    }
    // The save failed and its error has been shown: the user decides whether to end anyway. The
    // window that stays tries again, as after every save that failed.
    if (m_umgebung.Dialoge->Frage(TrotzdemBeendenFrage, TFrageKnoepfe::JaNein, true)) {
        ereignis->accept();
    } else {
        ereignis->ignore();
        m_speichern->start(2 * m_umgebung.SpeicherVerzug);
    }
}

QString TDURavaduvoreForm::SitzungSpeichern()
{
    if (m_startFehlgeschlagen)
        return {};
    try {
        FormClose();
    } catch (const TFehler& fehler) {
        return fehler.Meldung();
    } catch (const std::exception& fehler) {
        return QString::fromUtf8(fehler.what());
    }
    return {};
}

bool TDURavaduvoreForm::OhneSpeichernBeenden(const QString& fehler)
{
    m_umgebung.Dialoge->Fehler(fehler);
    return m_umgebung.Dialoge->Frage(TrotzdemBeendenFrage, TFrageKnoepfe::JaNein, true);
}

void TDURavaduvoreForm::SpdBtnCloseClick()
{
    close();
}

namespace {

// The help page beside the program (a build or a copied folder), else where an installation
// puts it: <prefix>/bin/quendal opens <prefix>/share/quendal/help/quendal.htm. When neither is
// there, the page beside the program is asked for, and its opening fails without a word.
QString HilfeSeite(const QString& programmPfad)
{
    const QString daneben = programmPfad + QStringLiteral("help/quendal.htm");
    const QString installiert =
        QDir::cleanPath(programmPfad + QStringLiteral("../share/quendal/help/quendal.htm"));
    if (!QFileInfo(daneben).isFile() && QFileInfo(installiert).isFile())
        return installiert;
    return daneben;
}

} // namespace

void TDURavaduvoreForm::SpdBtnHelpClick()
{
    // The path is used as it is: nothing in it is expanded, and a failure shows nothing.
    m_umgebung.Oeffner->Oeffnen(HilfeSeite(ProgrammPfad));
}
