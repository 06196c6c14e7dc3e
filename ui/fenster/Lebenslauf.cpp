// Start-up, close and the two commands of the button bar that concern the whole program.
#include "DURavaduvoreForm.h"

#include "DatenDatei.h"
#include "Datenort.h"
#include "Datum.h"
#include "DatumsWahl.h"
#include "Dialoge.h"
#include "DokumentOeffner.h"
#include "Fehlerschutz.h"
#include "NamenListe.h"
#include "SortierteListe.h"
#include "StringGrid.h"
#include "Uhr.h"
#include "WGAusgaben.h"
#include "Zahlentext.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

namespace {

const QString DatenDateiName = QStringLiteral("quendal_data.cfg");

const QString TrotzdemBeendenFrage = QStringLiteral(
    "Die Daten konnten nicht gespeichert werden. Programm trotzdem beenden? Alle Änderungen "
    "gehen dann verloren.");

} // namespace

TDURavaduvoreForm::TDURavaduvoreForm(const TUmgebung& umgebung, QWidget* parent)
    : QWidget(parent), m_umgebung(umgebung)
{
    Aufbauen();
    Verbinden();
    FormCreate();
}

TDURavaduvoreForm::~TDURavaduvoreForm()
{
    // The controls report changes while they are taken down; no handler runs from here on.
    m_abgebaut = true;
    // Released in this order when the window goes; nothing is saved here.
    NamenListe.reset();
    DatenDatei.reset();
}

template <class F> void TDURavaduvoreForm::Behandeln(F&& handler)
{
    if (!m_abgebaut)
        Geschuetzt(*m_umgebung.Dialoge, std::forward<F>(handler));
}

void TDURavaduvoreForm::Verbinden()
{
    connect(PageControl, &QTabWidget::currentChanged, this,
            [this] { Behandeln([this] { PageControlChange(); }); });
    connect(CBoxArt, &QComboBox::activated, this,
            [this] { Behandeln([this] { CBoxArtChange(); }); });
    for (TDatumsWahl* wahl : {DateTimePicker, DateTimePickerBis}) {
        wahl->OnChange = [this, wahl] { Behandeln([this, wahl] { DateTimePickerChange(wahl); }); };
        wahl->OnCloseUp = wahl->OnChange;
    }
    LBoxDabeiNamen->OnClick = [this] { Behandeln([this] { LBoxDabeiNamenClick(); }); };
    const auto klick = [this](QToolButton* knopf, void (TDURavaduvoreForm::*handler)()) {
        connect(knopf, &QToolButton::clicked, this,
                [this, handler] { Behandeln([this, handler] { (this->*handler)(); }); });
    };
    klick(SpdBtnAktNameDazu, &TDURavaduvoreForm::SpdBtnAktNameDazuClick);
    klick(SpdBtnAktNameRaus, &TDURavaduvoreForm::SpdBtnAktNameRausClick);
    klick(SpdBtnNamenDazu, &TDURavaduvoreForm::SpdBtnNamenDazuClick);
    klick(SpdBtnNamenLoeschen, &TDURavaduvoreForm::SpdBtnNamenLoeschenClick);
    klick(SpdBtnLoeschen, &TDURavaduvoreForm::SpdBtnLoeschenClick);
    klick(SpdBtnClose, &TDURavaduvoreForm::SpdBtnCloseClick);
    klick(SpdBtnHelp, &TDURavaduvoreForm::SpdBtnHelpClick);
    klick(SpdBtnDrucken, &TDURavaduvoreForm::SpdBtnDruckenClick);
    SGrdWerte->OnKeyDown = [this](quint16& taste, Qt::KeyboardModifiers) {
        Behandeln([this, &taste] { SGrdWerteKeyDown(taste); });
    };
    SGrdWerte->OnKeyUp = [this](quint16& taste, Qt::KeyboardModifiers) {
        Behandeln([this, &taste] { SGrdWerteKeyUp(taste); });
    };
    SGrdWerte->OnKeyPress = [this](QChar& zeichen) {
        Behandeln([this, &zeichen] { SGrdWerteKeyPress(zeichen); });
    };
    SGrdWerte->OnSetEditText = [this](int spalte, int zeile, const QString& text) {
        Behandeln([&] { SGrdWerteSetEditText(spalte, zeile, text); });
    };
    connect(EditFehltage, &QLineEdit::textChanged, this,
            [this] { Behandeln([this] { EditFehltageChange(); }); });
}

TZeitraum TDURavaduvoreForm::Zeitraum() const
{
    TZeitraum zeitraum;
    zeitraum.GanzerMonat = GanzerMonat;
    zeitraum.Von = DateTimePicker->Wert();
    zeitraum.Bis = DateTimePickerBis->Wert();
    zeitraum.LetztesVon = LetztesVon;
    return zeitraum;
}

void TDURavaduvoreForm::ZeitraumUebernehmen(const TZeitraum& zeitraum)
{
    GanzerMonat = zeitraum.GanzerMonat;
    LetztesVon = zeitraum.LetztesVon;
    if (DateTimePicker->Wert() != zeitraum.Von)
        DateTimePicker->SetzeWert(zeitraum.Von);
    if (DateTimePickerBis->Wert() != zeitraum.Bis)
        DateTimePickerBis->SetzeWert(zeitraum.Bis);
}

void TDURavaduvoreForm::FormCreate()
{
    ProgrammPfad = m_umgebung.ProgrammPfad;
    if (!ProgrammPfad.endsWith(QLatin1Char('/')))
        ProgrammPfad += QLatin1Char('/');
    PersonenAusgaben = std::make_unique<TWGAusgaben>();
    DatenDatei = std::make_unique<TDatenDatei>(
        DatenVerzeichnis(ProgrammPfad, m_umgebung.InstallationsPfad, m_umgebung.BenutzerDatenPfad) +
        DatenDateiName);
    // Where the data file lies depends on how the program was started: the panel tells.
    MemoInfo->setToolTip(
        QDir::toNativeSeparators(QFileInfo(DatenDatei->Pfad()).absoluteFilePath()));
    NamenListe = std::make_unique<TNamenListe>(m_umgebung.Locale);

    TZeitraum zeitraum = Zeitraum();
    QStringList dabei;
    QStringList nichtDabei;
    TDatenStand stand{zeitraum, *NamenListe, *PersonenAusgaben, dabei, nichtDabei};
    const QString startFehler =
        DatenDatei->DatenLaden(stand, m_umgebung.Uhr->Jetzt().date(), m_umgebung.Locale);
    ZeitraumUebernehmen(zeitraum);
    for (const QString& name : std::as_const(dabei))
        LBoxDabeiNamen->Hinzufuegen(name);
    for (const QString& name : std::as_const(nichtDabei))
        ListBoxNichtNamen->Hinzufuegen(name);
    if (!startFehler.isEmpty()) {
        m_umgebung.Dialoge->Fehler(startFehler);
        m_startFehlgeschlagen = true;
    }

    ErstePersonZeigen();

    const QStringList kopf = {QStringLiteral("Name"), QStringLiteral("Ausgaben"),
                              QStringLiteral("Sollte"), QStringLiteral("Fehlbetrag")};
    for (int spalte = 0; spalte < 4; ++spalte)
        SgrdPlusMinus->SetCells(spalte, 0, kopf[spalte]);

    {
        const QSignalBlocker still(CBoxArt);
        CBoxArt->clear();
        CBoxArt->addItem(GanzerMonatText);
        CBoxArt->addItem(BeliebigerZeitraumText);
        CBoxArt->setCurrentIndex(GanzerMonat ? 0 : 1);
    }
    Behandeln([this] { CBoxArtChange(); });
    setWindowTitle(ZeitraumText(Zeitraum(), m_umgebung.Locale));

    Zentrieren();
    show();

    SGrdWerte->setColumnWidth(0, 50);
    SGrdWerte->setColumnWidth(1, 152);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quendal ") + Version);
}

void TDURavaduvoreForm::ErstePersonZeigen()
{
    if (LBoxDabeiNamen->Anzahl() == 0) {
        SGrdWerte->setEnabled(false);
        return;
    }
    LBoxDabeiNamen->SetItemIndex(0);
    AktPerson = PersonenAusgaben->FindeName(LBoxDabeiNamen->Eintrag(0));
    if (!AktPerson)
        return;
    if (!AktPerson->Ausgaben.isEmpty()) {
        SGrdWerte->SetRowCount(AktPerson->Ausgaben.size());
        SGrdWerte->SpalteSetzen(0, AktPerson->Ausgaben);
        SGrdWerte->SpalteSetzen(1, AktPerson->Beschreibungen);
    }
    LblAusgabenFuer->setText(AktPerson->Name + QLatin1Char(':'));
    LblAusgabenFuer->adjustSize();
    EditFehltage->setText(GanzzahlText(AktPerson->Fehltage));
    EditSummeAusgaben->setText(ZahlText(AktPerson->Summe, m_umgebung.Locale));
}

void TDURavaduvoreForm::Zentrieren()
{
    if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
        QRect rahmen(QPoint(), size());
        rahmen.moveCenter(schirm->availableGeometry().center());
        move(rahmen.topLeft());
    }
}

void TDURavaduvoreForm::showEvent(QShowEvent* ereignis)
{
    QWidget::showEvent(ereignis);
    if (!m_gezeigt) {
        m_gezeigt = true;
        Behandeln([this] { FormShow(); });
    }
}

void TDURavaduvoreForm::FormShow()
{
    Berechnen();
    SGrdWerte->setFocus();
}

void TDURavaduvoreForm::FormClose()
{
    // A change the grid holds but the record does not yet (a paste with the mouse alone) is
    // taken over as a key release would, so that closing never loses it.
    if (m_rasterUngespeichert && !EingabeFehler && AktPerson)
        PersonUebernehmen();
    DatenDatei->DatenSpeichern(Zeitraum(), *PersonenAusgaben, ListBoxNichtNamen->Eintraege(),
                               m_umgebung.Locale);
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
    // The save failed and its error has been shown: the user decides whether to end anyway.
    if (m_umgebung.Dialoge->Frage(TrotzdemBeendenFrage, TFrageKnoepfe::JaNein, true))
        ereignis->accept();
    else
        ereignis->ignore();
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
