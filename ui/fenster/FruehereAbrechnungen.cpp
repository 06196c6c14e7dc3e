/*
 * Turns kept months into German text and shows them in a dialog that lists them. MonatsZeile gives
 * one sentence per month for the list, MonatsEinzelheiten the full text below it; both recompute
 * the figures from the kept inputs through MonatAbrechnen. The constructor fills the list in the
 * order of m_monate, so a row number is also an index into that vector. A change of row runs
 * WahlZeigen, which asks Gewaehlt for the month and sets the text and the buttons from it. Opening
 * a report and taking a month back leave the dialog as signals, for the owner to carry out.
 */
#include "FruehereAbrechnungen.h"

#include "Abrechnung.h"
#include "Eingaben.h"
#include "NurLesen.h"
#include "Zahlentext.h"
#include "Zugang.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// "Anna", "Anna und Bert", "Anna, Bert und Carla".
QString Aufzaehlung(const QStringList& namen)
{
    // One name stands alone; an empty list gives an empty string, as value(0) allows a missing
    // index. Callers handle the empty list themselves, with "niemand" or by leaving the line out.
    if (namen.size() < 2)
        return namen.value(0);
    return namen.mid(0, namen.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" und ") +
           namen.constLast();
}

// The settlement of a kept month, computed as the window computes its own.
struct TMonatsAbrechnung {
    TAbrechnungsErgebnis Ergebnis;
    QStringList Dabei;
    QStringList NichtDabei;
};

TMonatsAbrechnung MonatAbrechnen(const TEingabenStand& stand, const QLocale& locale)
{
    // A local TEingaben takes the kept state, so the window's current inputs stay untouched. The
    // work is done again on each call; nothing is cached.
    TEingaben eingaben(locale);
    eingaben.StandSetzen(stand);
    return {eingaben.Abrechnen(), eingaben.Dabei(), eingaben.NichtDabei()};
}

// The period in words, and the file's name where the month is kept under another one (a second
// copy of the same period).
QString MonatsTitel(const TAbgelegterMonat& monat, const QLocale& locale)
{
    if (!monat.Zeitraum)
        return monat.Name;
    const QString worte = ZeitraumWorte(*monat.Zeitraum, locale);
    // Equal names mean the file has the regular name of its period, and repeating it would tell
    // nothing new.
    if (monat.Name == AbrechnungsName(*monat.Zeitraum, locale))
        return worte;
    // The two-argument arg() fills both places in one pass, so a "%1" inside a file name stays as
    // it is.
    return QStringLiteral("%1 (aufbewahrt als „%2“)").arg(worte, monat.Name);
}

QString DateiName(const QString& pfad)
{
    return QFileInfo(pfad).fileName();
}

} // namespace

QString MonatsZeile(const TAbgelegterMonat& monat, const QLocale& locale)
{
    // A data file without a Stand is one that could not be read. This has to be tested before the
    // plain test for a missing Stand below, which would call such a month a report alone.
    if (!monat.Datendatei.isEmpty() && !monat.Stand) {
        // Why is in the details: the row stays short enough to be read whole.
        return QStringLiteral("„%1“ kann nicht gelesen werden.").arg(DateiName(monat.Datendatei));
    }
    const QString titel = MonatsTitel(monat, locale);
    if (!monat.Stand) {
        return monat.Zeitraum
                   ? QStringLiteral("%1: nur der Bericht als PDF-Datei.").arg(titel)
                   : QStringLiteral("%1: nur der Bericht als PDF-Datei, Zeitraum unbekannt.")
                         .arg(titel);
    }
    // Both returns above have dealt with a missing Stand, so it can be dereferenced here.
    const TMonatsAbrechnung abrechnung = MonatAbrechnen(*monat.Stand, locale);
    return QStringLiteral("%1: Gesamtsumme %2, Tagessatz %3, dabei %4.")
        .arg(titel, BetragText(abrechnung.Ergebnis.GesamtSumme, locale),
             BetragText(abrechnung.Ergebnis.Tagessatz, locale),
             abrechnung.Dabei.isEmpty() ? QStringLiteral("niemand")
                                        : Aufzaehlung(abrechnung.Dabei));
}

// Takes the same three cases in the same order as MonatsZeile: unreadable data file, report alone,
// full month. Each collects its lines in a list and joins them at the end.
QString MonatsEinzelheiten(const TAbgelegterMonat& monat, const QLocale& locale)
{
    QStringList zeilen;
    // Built before the cases part, because each of them ends with this line.
    const QString bericht = monat.Bericht.isEmpty()
                                ? QStringLiteral("Bericht: keiner aufbewahrt.")
                                : QStringLiteral("Bericht: %1").arg(DateiName(monat.Bericht));
    if (!monat.Datendatei.isEmpty() && !monat.Stand) {
        zeilen << QStringLiteral("Die Datei „%1“ kann nicht gelesen werden.")
                      .arg(QDir::toNativeSeparators(monat.Datendatei))
               << monat.Fehler
               << QStringLiteral("Sie bleibt im Ordner, wie sie ist; zurückholen lässt sich diese "
                                 "Abrechnung nicht.")
               << bericht;
        return zeilen.join(QLatin1Char('\n'));
    }
    if (!monat.Stand) {
        zeilen << (monat.Zeitraum ? ZeitraumText(*monat.Zeitraum, locale) : monat.Name)
               << QStringLiteral("Von dieser Abrechnung ist nur der Bericht aufbewahrt, von einer "
                                 "früheren Version: die Zahlen stehen nur darin, und "
                                 "zurückholen lässt sie sich nicht.")
               << bericht;
        return zeilen.join(QLatin1Char('\n'));
    }

    const TMonatsAbrechnung abrechnung = MonatAbrechnen(*monat.Stand, locale);
    const TAbrechnungsErgebnis& ergebnis = abrechnung.Ergebnis;
    zeilen << ZeitraumText(monat.Stand->Zeitraum, locale)
           << QStringLiteral("Tage im Zeitraum: %1").arg(GanzzahlText(ergebnis.TageImZeitraum))
           << QStringLiteral("Gesamtsumme: %1").arg(BetragText(ergebnis.GesamtSumme, locale))
           << QStringLiteral("Tagessatz: %1").arg(BetragText(ergebnis.Tagessatz, locale))
           << QStringLiteral("Gesamtfehltage: %1").arg(GanzzahlText(ergebnis.GesamtFehltage))
           << QStringLiteral("Dabei: %1")
                  .arg(abrechnung.Dabei.isEmpty() ? QStringLiteral("niemand")
                                                  : Aufzaehlung(abrechnung.Dabei));
    if (!abrechnung.NichtDabei.isEmpty())
        zeilen << QStringLiteral("Nicht dabei: %1").arg(Aufzaehlung(abrechnung.NichtDabei));
    if (!ergebnis.Zeilen.empty()) {
        // An empty entry becomes a blank line when the list is joined.
        zeilen << QString();
        for (const TErgebnisZeile& zeile : ergebnis.Zeilen) {
            // All four values go into one arg() call: a person's name containing "%2" is not taken
            // for a place to fill.
            zeilen << QStringLiteral("%1: Ausgaben %2, Sollte %3, Fehlbetrag %4")
                          .arg(zeile.Name, BetragText(zeile.Summe, locale),
                               BetragText(zeile.Sollte, locale),
                               BetragText(zeile.Fehlbetrag, locale));
        }
    }
    zeilen << QString() << QStringLiteral("So könnte man das Geld austauschen:");
    zeilen << ergebnis.Geldwechsel;
    zeilen << QString() << QStringLiteral("Datendatei: %1").arg(DateiName(monat.Datendatei))
           << bericht;
    return zeilen.join(QLatin1Char('\n'));
}

namespace {

// The list tells a screen reader of the chosen row when it gets the focus, not only of itself.
class TMonatsListe : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    // The base class handles the focus first. The row's message is queued, so it runs from the
    // event loop after this event, and it is dropped if the list is destroyed before then.
    void focusInEvent(QFocusEvent* ereignis) override
    {
        QListWidget::focusInEvent(ereignis);
        if (QAccessible::isActive())
            QMetaObject::invokeMethod(
                this, [this] { EintragMelden(this); }, Qt::QueuedConnection);
    }
};

// The button is made without a parent; the button box takes ownership when it is added.
QPushButton* Knopf(const char* name, const QString& text, const QString& beschreibung)
{
    auto* knopf = new QPushButton(text);
    knopf->setObjectName(QString::fromLatin1(name));
    // The "&" only marks the shortcut letter: "Bericht ö&ffnen" is named "Bericht öffnen" to a
    // screen reader.
    knopf->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    knopf->setAccessibleDescription(beschreibung);
    knopf->setToolTip(beschreibung);
    // Enter belongs to the list, where it opens the chosen month's report: no button takes it.
    knopf->setAutoDefault(false);
    return knopf;
}

} // namespace

TFruehereAbrechnungen::TFruehereAbrechnungen(std::vector<TAbgelegterMonat> monate,
                                             const QString& ordner, const QLocale& locale,
                                             QWidget* eltern)
    : QDialog(eltern), m_monate(std::move(monate)), m_locale(locale)
{
    setObjectName(QStringLiteral("FruehereAbrechnungen"));
    setWindowTitle(QStringLiteral("Frühere Abrechnungen"));
    setAccessibleName(windowTitle());
    auto* spalte = new QVBoxLayout(this);

    // Asks m_monate, since the parameter monate has already been moved from.
    auto* ueberschrift = new QLabel(
        m_monate.empty() ? QStringLiteral("Im Ordner „%1“ ist noch keine Abrechnung aufbewahrt.")
                               .arg(QDir::toNativeSeparators(ordner))
                         : QStringLiteral("&Abrechnungen im Ordner „%1“, die neueste zuerst:")
                               .arg(QDir::toNativeSeparators(ordner)));
    ueberschrift->setObjectName(QStringLiteral("LblAbrechnungen"));
    ueberschrift->setWordWrap(true);
    spalte->addWidget(ueberschrift);

    m_liste = new TMonatsListe;
    m_liste->setObjectName(QStringLiteral("ListAbrechnungen"));
    m_liste->setAccessibleName(QStringLiteral("Abrechnungen"));
    // Measured in the list's own font, so the minimum width grows with larger type.
    m_liste->setMinimumWidth(m_liste->fontMetrics().horizontalAdvance(QString(72, u'x')));
    // A long row (long names, many people) wraps: it is seen whole, as it is read.
    m_liste->setWordWrap(true);
    m_liste->setTextElideMode(Qt::ElideNone);
    // Lays the rows out again when the list is resized, so that the wrapping follows the new
    // width.
    m_liste->setResizeMode(QListView::Adjust);
    m_liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A row of two lines stands apart from the next one.
    m_liste->setSpacing(2);
    for (const TAbgelegterMonat& monat : m_monate) {
        // Passing the list as parent appends the item. Sorting or skipping rows here would break
        // the match with m_monate that Gewaehlt relies on.
        auto* eintrag = new QListWidgetItem(MonatsZeile(monat, m_locale), m_liste);
        eintrag->setToolTip(monat.Fehler.isEmpty()
                                ? eintrag->text()
                                : eintrag->text() + QLatin1Char(' ') + monat.Fehler);
    }
    ueberschrift->setBuddy(m_liste);
    spalte->addWidget(m_liste, 2);

    auto* einzelheitenLabel = new QLabel(QStringLiteral("&Einzelheiten:"));
    einzelheitenLabel->setObjectName(QStringLiteral("LblEinzelheiten"));
    spalte->addWidget(einzelheitenLabel);
    m_einzelheiten = new QPlainTextEdit;
    m_einzelheiten->setObjectName(QStringLiteral("MemoEinzelheiten"));
    m_einzelheiten->setAccessibleName(QStringLiteral("Einzelheiten"));
    m_einzelheiten->setReadOnly(true);
    // Has to follow setReadOnly, which sets these flags itself. Selection by keyboard lets the
    // text be walked through without a mouse.
    m_einzelheiten->setTextInteractionFlags(Qt::TextSelectableByKeyboard |
                                            Qt::TextSelectableByMouse);
    EingabemethodeSperren(m_einzelheiten);
    einzelheitenLabel->setBuddy(m_einzelheiten);
    // Spare height is shared 2 to 3 with the list: of 500 pixels, about 200 go to the list and 300
    // here.
    spalte->addWidget(m_einzelheiten, 3);

    auto* knoepfe = new QDialogButtonBox;
    m_oeffnen = Knopf(
        "BtnBerichtOeffnen", QStringLiteral("Bericht ö&ffnen"),
        QStringLiteral("Öffnet den Bericht der gewählten Abrechnung, wie Enter in der Liste."));
    m_zurueckholen = Knopf("BtnZurueckholen", QStringLiteral("&Zurückholen"),
                           QStringLiteral("Holt die gewählte Abrechnung zum Korrigieren ins "
                                          "Fenster; die jetzige wird vorher aufbewahrt."));
    QPushButton* schliessen = Knopf("BtnSchliessen", QStringLiteral("Schließen"),
                                    QStringLiteral("Schließt die Liste, wie Escape."));
    // ActionRole has no effect of its own in the box, so both buttons are connected below;
    // RejectRole makes the box emit rejected, which closes the dialog.
    knoepfe->addButton(m_oeffnen, QDialogButtonBox::ActionRole);
    knoepfe->addButton(m_zurueckholen, QDialogButtonBox::ActionRole);
    knoepfe->addButton(schliessen, QDialogButtonBox::RejectRole);
    spalte->addWidget(knoepfe);

    connect(m_liste, &QListWidget::currentRowChanged, this, [this] { WahlZeigen(); });
    connect(m_liste, &QListWidget::itemActivated, this, [this] {
        // The button is disabled for a month without a report, but activating its row still sends
        // the signal. The receiver must expect that; FruehererBerichtOeffnen answers with a
        // message.
        if (Gewaehlt())
            Q_EMIT BerichtOeffnen();
    });
    connect(m_oeffnen, &QPushButton::clicked, this, [this] { Q_EMIT BerichtOeffnen(); });
    connect(m_zurueckholen, &QPushButton::clicked, this, [this] { Q_EMIT Zurueckholen(); });
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    if (!m_monate.empty())
        m_liste->setCurrentRow(0);
    // With no months no row change is signalled, so this call is what disables both buttons then.
    WahlZeigen();
    m_liste->setFocus();
    // Takes the larger value in each direction: a hint of 700 by 400 gives 700 by 480.
    resize(sizeHint().expandedTo(QSize(640, 480)));
}

// The pointer leads into m_monate and is good while the dialog lives. A caller that closes the
// dialog must first copy what it still needs, as MonatZurueckholen does with the Stand.
const TAbgelegterMonat* TFruehereAbrechnungen::Gewaehlt() const
{
    const int zeile = m_liste->currentRow();
    // currentRow is -1 when no row is chosen.
    if (zeile < 0 || zeile >= static_cast<int>(m_monate.size()))
        return nullptr;
    return &m_monate[static_cast<size_t>(zeile)];
}

// Brings the text and both buttons in line with the chosen row; without one the text is empty and
// both are disabled.
void TFruehereAbrechnungen::WahlZeigen()
{
    const TAbgelegterMonat* monat = Gewaehlt();
    m_einzelheiten->setPlainText(monat ? MonatsEinzelheiten(*monat, m_locale) : QString());
    m_oeffnen->setEnabled(monat && !monat->Bericht.isEmpty());
    // Independent of the report: a month kept as a report alone can be opened but not taken back,
    // one with readable data and no report the other way round.
    m_zurueckholen->setEnabled(monat && monat->Stand.has_value());
}
