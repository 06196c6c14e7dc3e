// The window's controls with their places, sizes, texts and hints, and the page switch.
#include "DURavaduvoreForm.h"

#include "AuswahlBox.h"
#include "Bilddatei.h"
#include "DatumsWahl.h"
#include "FokusRahmen.h"
#include "NurLesen.h"
#include "SortierteListe.h"
#include "StringGrid.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include <initializer_list>
#include <utility>

namespace {

// The first of the faces that the system has installed, else the first one asked for. Asking Qt
// for a face the system lacks makes it ask fontconfig for a sorted list of fallbacks for every
// font it sets up, which the start pays for; the face chosen is the one the list gives anyway.
QString VorhandeneSchrift(std::initializer_list<QString> familien)
{
    // The installed faces by name: QFontDatabase::hasFamily would resolve every name through
    // fontconfig's aliases first, which costs as much as the fallbacks.
    const QStringList vorhanden = QFontDatabase::families();
    for (const QString& familie : familien) {
        if (vorhanden.contains(familie))
            return familie;
    }
    return *familien.begin();
}

// The window's font: 8 points at 96 dpi in the classic dialog face, or the nearest sans face
// with the same metrics where that face is missing.
QFont FensterSchrift()
{
    QFont schrift(VorhandeneSchrift({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
                                     QStringLiteral("Liberation Sans")}));
    schrift.setPixelSize(11);
    return schrift;
}

// A control with its name, place and size; further arguments go to its constructor, before the
// parent that owns it.
template <class T, class... A>
T* Erzeugen(QWidget* eltern, const char* name, int links, int oben, int breite, int hoehe,
            A&&... argumente)
{
    // The parent comes last, so T needs a constructor that ends with it:
    // Erzeugen<TStringGrid>(Panel1, "SGrdWerte", 0, 20, 208, 213, 2, 1) calls TStringGrid(2, 1,
    // Panel1). The parent deletes the control, so the pointer returned must not be deleted by
    // hand.
    auto* control = new T(std::forward<A>(argumente)..., eltern);
    control->setObjectName(QString::fromLatin1(name));
    // The place counts from the parent's top left corner, not from the window's.
    control->setGeometry(links, oben, breite, hoehe);
    return control;
}

// The caller gives no width: the label starts 0 wide and takes its width from the text. It is
// measured with the font inherited from the parent, so the parent must already belong to the
// window with its font set.
QLabel* Beschriftung(QWidget* eltern, const char* name, int links, int oben, const QString& text)
{
    auto* label = Erzeugen<QLabel>(eltern, name, links, oben, 0, 13);
    label->setText(text);
    label->adjustSize();
    // adjustSize also sets the height the font asks for; this puts it back to 13 and keeps the
    // measured width.
    label->resize(label->width(), 13);
    return label;
}

// Read-only fields keep their text selectable and copyable and show the button face colour.
void Grau(QWidget* feld)
{
    QPalette palette = feld->palette();
    // Base is the colour line edits and text fields paint behind their text. Only this role
    // changes, in a copy of the field's own palette, so the text and selection colours stay.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    feld->setPalette(palette);
}

QLineEdit* NurLesenFeld(QWidget* eltern, const char* name, int links, int oben, int breite,
                        const QString& hinweis)
{
    auto* feld = Erzeugen<QLineEdit>(eltern, name, links, oben, breite, 21);
    feld->setReadOnly(true);
    EingabemethodeSperren(feld);
    feld->setToolTip(hinweis);
    Grau(feld);
    return feld;
}

template <class T>
T* Memo(QWidget* eltern, const char* name, int links, int oben, int breite, int hoehe)
{
    auto* memo = Erzeugen<T>(eltern, name, links, oben, breite, hoehe);
    memo->setReadOnly(true);
    EingabemethodeSperren(memo);
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A text longer than the memo can be scrolled; the bar shows only then.
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setTabChangesFocus(true);
    Grau(memo);
    return memo;
}

// A flat picture button outside the keyboard's tab order; its command (Befehle.cpp) gives its
// hint, pictures and key.
QToolButton* Bildknopf(QWidget* eltern, const char* name, int links, int oben, int breite,
                       int hoehe)
{
    auto* knopf = Erzeugen<QToolButton>(eltern, name, links, oben, breite, hoehe);
    knopf->setAutoRaise(true);
    knopf->setFocusPolicy(Qt::NoFocus);
    knopf->setIconSize(QSize(16, 16));
    return knopf;
}

// A bevel drawn as one sunken line: along the left edge (senkrecht) or along the bottom edge.
QFrame* Trennlinie(QWidget* eltern, const char* name, int links, int oben, int breite, int hoehe,
                   bool senkrecht)
{
    auto* linie = senkrecht ? Erzeugen<QFrame>(eltern, name, links, oben, 2, hoehe)
                            : Erzeugen<QFrame>(eltern, name, links, oben + hoehe - 2, breite, 2);
    linie->setFrameStyle((senkrecht ? QFrame::VLine : QFrame::HLine) | QFrame::Sunken);
    return linie;
}

// A note that shows only while it has something to say: plain text in dark red, wrapped at its
// width, hidden until then.
QLabel* Warnung(QWidget* eltern, const char* name, int links, int oben, int breite, int hoehe)
{
    auto* label = Erzeugen<QLabel>(eltern, name, links, oben, breite, hoehe);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0x99, 0x00, 0x00));
    label->setPalette(palette);
    label->hide();
    return label;
}

// The panel gets no place or size here, because the layout of its page sets both. Controls put
// into it by coordinates count from its corner and are not moved by the inner margin; only a
// layout inside it would respect that.
QFrame* Tafel(QWidget* eltern, const char* name, int innenrand)
{
    auto* tafel = new QFrame(eltern);
    tafel->setObjectName(QString::fromLatin1(name));
    tafel->setFrameStyle(QFrame::Box | QFrame::Plain);
    tafel->setLineWidth(1);
    tafel->setContentsMargins(innenrand, innenrand, innenrand, innenrand);
    return tafel;
}

// A line edit lays out its text as it is made, in the application's font, before it takes the
// window's: while the controls are made, the window's font is the application's too, so that Qt
// loads no face the window never shows. QGuiApplication's, not QApplication's: that one would
// forget the fonts the desktop gives menus, tool tips and message boxes. Nothing made meanwhile
// is a window of its own, which would keep the font.
class TBauSchrift {
public:
    explicit TBauSchrift(const QFont& schrift) : m_anwendung(QGuiApplication::font())
    {
        QGuiApplication::setFont(schrift);
    }
    ~TBauSchrift() { QGuiApplication::setFont(m_anwendung); }
    TBauSchrift(const TBauSchrift&) = delete;
    TBauSchrift& operator=(const TBauSchrift&) = delete;

private:
    const QFont m_anwendung;
};

// The lines are broken by hand for the narrow Memo1, which is 89 pixels wide; an empty entry
// becomes a blank line between two hints. The text names the keys that add and delete a row, so it
// has to change along with them.
const QStringList Memo1Zeilen = {QStringLiteral("Nur Zahlen und "),
                                 QStringLiteral("Dezimalkomma "),
                                 QStringLiteral("sind "),
                                 QStringLiteral("erlaubt. "),
                                 QString(),
                                 QStringLiteral("Zeile am Ende "),
                                 QStringLiteral("einfügen:"),
                                 QStringLiteral("Pfeil-"),
                                 QStringLiteral("Nach-Unten-"),
                                 QStringLiteral("Taste"),
                                 QString(),
                                 QStringLiteral("Zeile löschen:"),
                                 QStringLiteral("Entf-Taste")};

} // namespace

void TDURavaduvoreForm::Aufbauen()
{
    setObjectName(QStringLiteral("DURavaduvoreForm"));
    setWindowTitle(QStringLiteral("Abrechnung"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(547, 434);
    setFont(FensterSchrift());
    const TBauSchrift bauSchrift(font());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    PageControl = Erzeugen<QTabWidget>(this, "PageControl", 0, 0, 547, 407);
    TabSheetEingaben = new QWidget;
    TabSheetEingaben->setObjectName(QStringLiteral("TabSheetEingaben"));
    TabSheetErgebnisse = new QWidget;
    TabSheetErgebnisse->setObjectName(QStringLiteral("TabSheetErgebnisse"));
    PageControl->addTab(TabSheetEingaben, QStringLiteral("Eingaben"));
    PageControl->addTab(TabSheetErgebnisse, QStringLiteral("Ergebnisse"));

    // The page "Ergebnisse" is made when it is first needed (ErgebnisseBereitstellen).
    EingabenAufbauen();
    KnopfleisteAufbauen();

    TabReihenfolgeSetzen();

    // Where the keys go shows in the lists and the amount grid as around a field.
    for (QWidget* control :
         std::initializer_list<QWidget*>{LBoxDabeiNamen, ListBoxNichtNamen, SGrdWerte})
        new TFokusRahmen(control);
}

// Page "Eingaben": the left strip is docked to the left edge, the right part fills the rest.
void TDURavaduvoreForm::EingabenAufbauen()
{
    QFrame* monatsListe = Tafel(TabSheetEingaben, "PanelMonatsListe", 4);
    monatsListe->setFixedWidth(217);
    QFrame* werteProName = Tafel(TabSheetEingaben, "PanelWerteProName", 4);
    auto* eingabenLayout = new QHBoxLayout(TabSheetEingaben);
    eingabenLayout->setContentsMargins(0, 0, 0, 0);
    eingabenLayout->setSpacing(0);
    eingabenLayout->addWidget(monatsListe);
    eingabenLayout->addWidget(werteProName, 1);
    ZeitraumUndTeilnehmerAufbauen(monatsListe);
    PersonAufbauen(werteProName);
}

// The left strip of the page "Eingaben": the period and the two participant lists.
void TDURavaduvoreForm::ZeitraumUndTeilnehmerAufbauen(QWidget* links)
{
    Label8 = Beschriftung(links, "Label8", 16, 8, QStringLiteral("Zeitraum festlegen:"));
    CBoxArt = Erzeugen<TAuswahlBox>(links, "CBoxArt", 16, 24, 185, 21);
    CBoxArt->setEditable(false);
    CBoxArt->setMaxVisibleItems(2);
    LblMonat = Beschriftung(links, "LblMonat", 16, 48, QStringLiteral("Monat auswählen:"));
    DateTimePicker = Erzeugen<TDatumsWahl>(links, "DateTimePicker", 16, 64, 186, 21,
                                           36441.9860640046, m_umgebung.Locale);
    DateTimePicker->setToolTip(QStringLiteral(
        "Hier entweder Monat oder Beginn des Zeitraums angeben, für den abgerechnet werden soll."));
    LblBis = Beschriftung(links, "LblBis", 16, 88, QStringLiteral("bis"));
    DateTimePickerBis = Erzeugen<TDatumsWahl>(links, "DateTimePickerBis", 16, 104, 186, 21,
                                              36504.8932937037, m_umgebung.Locale);
    DateTimePickerBis->setToolTip(
        QStringLiteral("Ende des Zeitraums, in dem abgerechnet werden soll"));
    Beschriftung(links, "Label2", 16, 144, QStringLiteral("In dieser Abrechnung dabei:"));
    LBoxDabeiNamen =
        Erzeugen<TSortierteListe>(links, "LBoxDabeiNamen", 16, 160, 185, 89, m_umgebung.Locale);
    LBoxDabeiNamen->setToolTip(
        QStringLiteral("Wer hier steht, wird in der Abrechnung berücksichtigt"));
    SpdBtnAktNameDazu = Bildknopf(links, "SpdBtnAktNameDazu", 16, 256, 80, 25);
    SpdBtnAktNameRaus = Bildknopf(links, "SpdBtnAktNameRaus", 120, 256, 80, 25);
    Beschriftung(links, "Label6", 16, 288, QStringLiteral("Nicht dabei:"));
    ListBoxNichtNamen =
        Erzeugen<TSortierteListe>(links, "ListBoxNichtNamen", 16, 304, 185, 65, m_umgebung.Locale);
    ListBoxNichtNamen->setToolTip(
        QStringLiteral("Wer hier steht, wird in der Abrechnung nicht berücksichtig't"));
}

// The right part of the page "Eingaben": the shown person's amounts, sum and absent days.
void TDURavaduvoreForm::PersonAufbauen(QWidget* rechts)
{
    Memo1 = Memo<QPlainTextEdit>(rechts, "Memo1", 8, 8, 89, 249);
    Memo1->setPlainText(Memo1Zeilen.join(QLatin1Char('\n')));
    LblAusgabenFuer = Erzeugen<QLabel>(rechts, "LblAusgabenFuer", 105, 8, 0, 13);
    // It shows a name as the user typed it, never as markup.
    LblAusgabenFuer->setTextFormat(Qt::PlainText);
    QFont fett = font();
    fett.setBold(true);
    fett.setUnderline(true);
    LblAusgabenFuer->setFont(fett);
    Panel1 = Erzeugen<QFrame>(rechts, "Panel1", 104, 24, 209, 233);
    NameBeschriften(QStringLiteral("(niemand)"));
    Beschriftung(Panel1, "Label7", 0, 4, QStringLiteral("Beträge:"));
    Beschriftung(Panel1, "Label14", 54, 4, QStringLiteral("Beschreibungen:"));
    SGrdWerte = Erzeugen<TStringGrid>(Panel1, "SGrdWerte", 0, 20, 208, 213, 2, 1);
    SGrdWerte->setToolTip(QStringLiteral("Hier die Beträge eingeben"));
    SGrdWerte->SetZeilenHoehe(16);
    SGrdWerte->setColumnWidth(0, 101);
    SGrdWerte->setColumnWidth(1, 101);
    // The lines that come every month: tinted, with the picture before the description, and
    // said after each cell's text.
    SGrdWerte->SetMarke(QIcon(BildLesen(QStringLiteral(":/bilder/jeden_monat.png"))),
                        QStringLiteral("jeden Monat"));
    // It takes the grid's lowest rows while it is shown (ZeilenOhneBetragZeigen).
    LblZeilenOhneBetrag = Warnung(Panel1, "LblZeilenOhneBetrag", 0, 233, 208, 0);
    auto* summe = Erzeugen<QLabel>(rechts, "Label3", 36, 268, 60, 13);
    summe->setText(QStringLiteral("Summe:"));
    summe->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    EditSummeAusgaben = NurLesenFeld(rechts, "EditSummeAusgaben", 104, 264, 208,
                                     QStringLiteral("Summe der obenstehenden Beträge"));
    EditSummeAusgaben->setText(QStringLiteral("0"));
    auto* fehltage = Erzeugen<QLabel>(rechts, "Label4", 36, 296, 60, 13);
    fehltage->setText(QStringLiteral("Fehltage:"));
    fehltage->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    EditFehltage = Erzeugen<QLineEdit>(rechts, "EditFehltage", 104, 292, 208, 21);
    EditFehltage->setText(QStringLiteral("0"));
    EditFehltage->setToolTip(QStringLiteral("Hier die eventuell anfallenden Fehltage eingeben"));
    LblFehltageWarnung = Warnung(rechts, "LblFehltageWarnung", 104, 314, 208, 13);
    MemoInfo = Memo<QTextEdit>(rechts, "MemoInfo", 8, 328, 305, 41);
    QFont infoSchrift(
        VorhandeneSchrift({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}));
    infoSchrift.setPixelSize(11);
    infoSchrift.setBold(true);
    MemoInfo->setFont(infoSchrift);
    MemoInfo->setPlainText(QStringLiteral("Quendal ") + Version + QLatin1Char('\n') +
                           QStringLiteral("Gemeinsame Kosten gerecht teilen"));
    QTextCursor alles(MemoInfo->document());
    alles.select(QTextCursor::Document);
    QTextBlockFormat mittig;
    mittig.setAlignment(Qt::AlignHCenter);
    alles.mergeBlockFormat(mittig);
}

// Page "Ergebnisse": the result table, the proposal and the totals.
void TDURavaduvoreForm::ErgebnisseAufbauen()
{
    const TBauSchrift bauSchrift(font());
    QFrame* erg = Tafel(TabSheetErgebnisse, "PanelErgebnisse", 0);
    auto* ergebnisLayout = new QHBoxLayout(TabSheetErgebnisse);
    ergebnisLayout->setContentsMargins(0, 0, 0, 0);
    ergebnisLayout->addWidget(erg);
    Beschriftung(erg, "Label12", 8, 8, QStringLiteral("Gesamtergebnis:"));
    SgrdPlusMinus = Erzeugen<TStringGrid>(erg, "SgrdPlusMinus", 8, 24, 263, 233, 4, 2);
    SgrdPlusMinus->SetZeilenHoehe(16);
    SgrdPlusMinus->SetFixedRows(1);
    SgrdPlusMinus->SetEditierbar(false);
    for (int spalte = 0; spalte < 4; ++spalte)
        SgrdPlusMinus->setColumnWidth(spalte, 64);
    Grau(SgrdPlusMinus);
    Beschriftung(erg, "Label13", 288, 8, QStringLiteral("Vorschlag für den Geldwechsel:"));
    MemoGeld = Memo<QPlainTextEdit>(erg, "MemoGeld", 288, 24, 201, 233);
    Trennlinie(erg, "Bevel2", 8, 264, 481, 17, false);
    Beschriftung(erg, "Label9", 8, 288, QStringLiteral("Tagessatz:"));
    EditTagessatz = NurLesenFeld(erg, "EditTagessatz", 112, 284, 121,
                                 QStringLiteral("Durchschnittliche Ausgaben pro Nase pro Tag"));
    Beschriftung(erg, "Label10", 8, 312, QStringLiteral("Gesamtsumme:"));
    EditGesamtSumme = NurLesenFeld(erg, "EditGesamtSumme", 112, 308, 121,
                                   QStringLiteral("Summe der Ausgaben aller Leute"));
    Beschriftung(erg, "Label11", 312, 288, QStringLiteral("Gesamte Fehltage:"));
    EditGesamtFehltage = NurLesenFeld(erg, "EditGesamtFehltage", 408, 284, 80,
                                      QStringLiteral("Summe der Fehltage aller Leute"));
    Beschriftung(erg, "Label1", 266, 312, QStringLiteral("Gesamte Anwesenheitstage:"));
    EditGesamtAnwesend = NurLesenFeld(erg, "EditGesamtAnwesend", 408, 308, 80,
                                      QStringLiteral("Summe der Anwesenheitstage aller Leute"));
    Beschriftung(erg, "Label5", 256, 336, QStringLiteral("Tage im Abrechnungszeitraum:"));
    EditTageImZeitraum =
        NurLesenFeld(erg, "EditTageImZeitraum", 408, 332, 80,
                     QStringLiteral("Anzahl der Tage, die der Abrechnungszeitraum hat"));
    LblFehltageErgebnisse = Warnung(erg, "LblFehltageErgebnisse", 8, 336, 240, 42);
    TabReihenfolgeSetzen();
    // Made while its page is shown (the user's first switch to it), it shows at once. The page
    // took the focus itself, having no field yet: the focus goes where Qt puts it on a page that
    // has them, into its first field in the keyboard's order.
    if (TabSheetErgebnisse->isVisible()) {
        erg->show();
        if (focusWidget() == TabSheetErgebnisse)
            EditTagessatz->setFocus();
    }
}

// Keyboard order: the right part of the input page before the left strip, as the controls were
// laid out; the result page's fields in their own order, once they are made. Then it is set
// again as a whole: Qt's chain, which took them in at its end, keeps its order of the input
// page's controls only so.
void TDURavaduvoreForm::TabReihenfolgeSetzen()
{
    QList<QWidget*> reihenfolge = {PageControl,
                                   EditFehltage,
                                   EditSummeAusgaben,
                                   Memo1,
                                   MemoInfo,
                                   SGrdWerte,
                                   LBoxDabeiNamen,
                                   DateTimePicker,
                                   ListBoxNichtNamen,
                                   DateTimePickerBis,
                                   CBoxArt};
    if (SgrdPlusMinus)
        reihenfolge += {EditTagessatz, EditGesamtSumme,    EditGesamtFehltage, SgrdPlusMinus,
                        MemoGeld,      EditGesamtAnwesend, EditTageImZeitraum};
    for (int i = 1; i < reihenfolge.size(); ++i)
        setTabOrder(reihenfolge[i - 1], reihenfolge[i]);
}

// The button bar below the pages.
void TDURavaduvoreForm::KnopfleisteAufbauen()
{
    auto* leiste = Erzeugen<QFrame>(this, "PanelBottom", 0, 407, 547, 27);
    leiste->setFrameStyle(QFrame::Panel | QFrame::Raised);
    SpdBtnClose = Bildknopf(leiste, "SpdBtnClose", 8, 1, 25, 25);
    Trennlinie(leiste, "Bevel4", 40, 0, 9, 26, true);
    SpdBtnLoeschen = Bildknopf(leiste, "SpdBtnLoeschen", 48, 1, 25, 25);
    Trennlinie(leiste, "Bevel1", 80, 0, 9, 26, true);
    SpdBtnNamenDazu = Bildknopf(leiste, "SpdBtnNamenDazu", 88, 1, 25, 25);
    SpdBtnNamenLoeschen = Bildknopf(leiste, "SpdBtnNamenLoeschen", 120, 1, 25, 25);
    Trennlinie(leiste, "Bevel5", 152, 1, 9, 26, true);
    SpdBtnDrucken = Bildknopf(leiste, "SpdBtnDrucken", 160, 1, 25, 25);
    // Beside the report, which closing keeps too.
    SpdBtnAbschliessen = Bildknopf(leiste, "SpdBtnAbschliessen", 192, 1, 25, 25);
    SpdBtnHelp = Bildknopf(leiste, "SpdBtnHelp", 512, 1, 25, 25);
    // Between the buttons; shown only when the data file cannot be written (Lebenslauf.cpp).
    LblSchreibWarnung = Erzeugen<QLabel>(leiste, "LblSchreibWarnung", 224, 1, 282, 25);
    LblSchreibWarnung->setTextFormat(Qt::PlainText);
    LblSchreibWarnung->setWordWrap(true);
    QFont warnSchrift = font();
    warnSchrift.setBold(true);
    LblSchreibWarnung->setFont(warnSchrift);
    // Dark red on the bar's grey; the bar's text takes the button text's colour.
    QPalette warnFarben = LblSchreibWarnung->palette();
    warnFarben.setColor(LblSchreibWarnung->foregroundRole(), QColor(0xA0, 0x00, 0x00));
    LblSchreibWarnung->setPalette(warnFarben);
    LblSchreibWarnung->hide();
}

// For labels whose text changes while the program runs. No layout manages them, so without
// adjustSize a longer text would be cut off at the old width.
void TDURavaduvoreForm::Beschriften(QLabel* label, const QString& text)
{
    label->setText(text);
    label->adjustSize();
}

void TDURavaduvoreForm::PageControlChange()
{
    // Before the page is drawn.
    if (PageControl->currentWidget() == TabSheetErgebnisse)
        ErgebnisseBereitstellen();
    DruckknopfSetzen();
    AbschlussBefehlSetzen();
    EingabeBefehleSetzen();
    BankBefehlSetzen();
    // A hidden memo takes every line but the first for more than it can show, and so a bar;
    // shown, it finds that it needs none, but Qt's scroll area hides the bar only by a queued
    // call. That call runs now, so that the page is never drawn with a bar too many.
    for (QWidget* memo : std::initializer_list<QWidget*>{Memo1, MemoInfo, MemoGeld}) {
        if (memo)
            QCoreApplication::sendPostedEvents(memo, QEvent::MetaCall);
    }
    // A disabled grid cannot take the focus; the focus then stays where it was.
    if (PageControl->currentWidget() == TabSheetEingaben && SGrdWerte->isEnabled())
        SGrdWerte->setFocus();
}

void TDURavaduvoreForm::NaechsteSeiteZeigen()
{
    // From the last page on to the first, as Ctrl+Tab goes.
    PageControl->setCurrentIndex((PageControl->currentIndex() + 1) % PageControl->count());
}

void TDURavaduvoreForm::VorigeSeiteZeigen()
{
    const int seiten = PageControl->count();
    PageControl->setCurrentIndex((PageControl->currentIndex() + seiten - 1) % seiten);
}
