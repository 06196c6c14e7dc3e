// The settlement, shown on the page "Ergebnisse".
#include "DURavaduvoreForm.h"

#include "Abrechnung.h"
#include "Eingaben.h"
#include "Erklaerung.h"
#include "StringGrid.h"
#include "Zahlentext.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

namespace {

bool FehltageAusserhalb(const TMiBeWoAusgaben& person, int tageImZeitraum)
{
    return person.Fehltage < 0 || person.Fehltage > tageImZeitraum;
}

} // namespace

void TDURavaduvoreForm::ErgebnisKopfSchreiben()
{
    const QStringList kopf = {QStringLiteral("Name"), QStringLiteral("Ausgaben"),
                              QStringLiteral("Sollte"), QStringLiteral("Fehlbetrag")};
    for (int spalte = 0; spalte < 4; ++spalte)
        SgrdPlusMinus->SetCells(spalte, 0, kopf[spalte]);
}

// Nothing of an earlier run stays: the table ends as if it had been cut back to its heading and
// one empty row and then grown again, so the current cell moves up to row 1 when it stood
// lower. It is not cut back, though: rows and cells that stay are overwritten, and a cell
// whose text does not change is not touched, so that a run over a large household does not
// recreate every cell of the table.
void TDURavaduvoreForm::TabelleFuellen(const std::vector<TErgebnisZeile>& zeilen)
{
    const QLocale& locale = m_umgebung.Locale;
    const int anzahl = static_cast<int>(zeilen.size());
    if (SgrdPlusMinus->Row() > 1)
        SgrdPlusMinus->SetRow(1);
    SgrdPlusMinus->SetRowCount(1 + std::max(anzahl, 1));
    if (anzahl == 0) {
        for (int spalte = 0; spalte < SgrdPlusMinus->ColCount(); ++spalte)
            SgrdPlusMinus->SetCells(spalte, 1, QString());
    }
    for (int i = 0; i < anzahl; ++i) {
        const TErgebnisZeile& zeile = zeilen[static_cast<size_t>(i)];
        SgrdPlusMinus->SetCells(0, i + 1, zeile.Name);
        SgrdPlusMinus->SetCells(1, i + 1, BetragText(zeile.Summe, locale));
        SgrdPlusMinus->SetCells(2, i + 1, BetragText(zeile.Sollte, locale));
        SgrdPlusMinus->SetCells(3, i + 1, BetragText(zeile.Fehlbetrag, locale));
    }
}

void TDURavaduvoreForm::Berechnen()
{
    m_berechnenFaellig = false;
    m_ergebnis = std::make_shared<const TAbrechnungsErgebnis>(m_eingaben->Abrechnen());
    m_zahlungen = m_ergebnis->Zahlungen;
    m_erklaerterTagessatz = QString();
    DruckknopfSetzen();
    AbschlussBefehlSetzen();
    FehltageFeldWarnen(m_ergebnis->TageImZeitraum);
    // Before the page "Ergebnisse" is made, it is filled as it is made.
    if (SgrdPlusMinus)
        ErgebnisseZeigen();
}

void TDURavaduvoreForm::ErgebnisseBereitstellen()
{
    if (SgrdPlusMinus)
        return;
    ErgebnisseAufbauen();
    // Each row of the results says how it comes about.
    SgrdPlusMinus->ZeilenHinweis = [this](int zeile) { return ErklaerungsZeile(zeile); };
    ErgebnisseBenennen();
    ErgebnisKopfSchreiben();
    if (m_ergebnis)
        ErgebnisseZeigen();
}

void TDURavaduvoreForm::ErgebnisseZeigen()
{
    const TAbrechnungsErgebnis& ergebnis = *m_ergebnis;
    const QLocale& locale = m_umgebung.Locale;

    EditTageImZeitraum->setText(GanzzahlText(ergebnis.TageImZeitraum));
    EditGesamtAnwesend->setText(GanzzahlText(ergebnis.GesamtAnwesend));
    EditGesamtFehltage->setText(GanzzahlText(ergebnis.GesamtFehltage));
    EditGesamtSumme->setText(BetragText(ergebnis.GesamtSumme, locale));
    EditTagessatz->setText(BetragText(ergebnis.Tagessatz, locale));

    static const std::vector<TErgebnisZeile> keine;
    TabelleFuellen(ergebnis.GenugLeute ? ergebnis.Zeilen : keine);
    MemoGeld->setPlainText(ergebnis.Geldwechsel.join(QLatin1Char('\n')));
    FehltageWarnen(ergebnis.TageImZeitraum);
}

// The lines are made only when they are read: a computation runs after every key, the lines of a
// large household are read one at a time.
QString TDURavaduvoreForm::ErklaerungsZeile(int zeile) const
{
    if (!m_ergebnis || !m_ergebnis->GenugLeute || zeile < 1 ||
        zeile > static_cast<int>(m_ergebnis->Zeilen.size()))
        return {};
    if (m_erklaerterTagessatz.isNull())
        m_erklaerterTagessatz = ErklaerterTagessatz(*m_ergebnis, m_umgebung.Locale);
    return PersonErklaeren(m_ergebnis->Zeilen[static_cast<size_t>(zeile - 1)],
                           m_erklaerterTagessatz, m_umgebung.Locale);
}

// The settlement takes such days as they are (a share below zero, or beyond the total): it is
// said where the days are typed (FehltageFeldWarnen) and where the results are read, and nothing
// is refused.
void TDURavaduvoreForm::FehltageWarnen(int tageImZeitraum)
{
    // Names as long as the label's width allows, the days beside them; a few names, the rest
    // counted.
    constexpr qsizetype Genannt = 3;
    const QFontMetrics masse = LblFehltageErgebnisse->fontMetrics();
    QStringList genannt;
    qsizetype weitere = 0;
    // In the household's order, as the result table; the days first, since after every key
    // the people of a large household are looked through only for the few that are outside.
    const TWGAusgaben& haushalt = m_eingaben->PersonenAusgaben();
    for (int i = 0; i < haushalt.Count(); ++i) {
        const TMiBeWoAusgaben* person = haushalt.Items(i);
        if (!FehltageAusserhalb(*person, tageImZeitraum) || !person->Dabei)
            continue;
        if (genannt.size() == Genannt) {
            ++weitere;
            continue;
        }
        genannt.append(QStringLiteral("%1 (%2)").arg(
            masse.elidedText(person->Name, Qt::ElideRight, 120), GanzzahlText(person->Fehltage)));
    }
    if (weitere > 0)
        genannt.append(QStringLiteral("%1 weitere").arg(weitere));
    const QString ergebnisse =
        genannt.isEmpty()
            ? QString()
            : QStringLiteral("Fehltage außerhalb von 0 bis %1, den Tagen des Zeitraums: %2. Die "
                             "Anteile sind so nicht sinnvoll.")
                  .arg(QString::number(tageImZeitraum), genannt.join(QStringLiteral(", ")));
    if (ergebnisse != LblFehltageErgebnisse->text() ||
        LblFehltageErgebnisse->isHidden() != ergebnisse.isEmpty()) {
        LblFehltageErgebnisse->setText(ergebnisse);
        LblFehltageErgebnisse->setVisible(!ergebnisse.isEmpty());
        SgrdPlusMinus->setAccessibleDescription(ergebnisse);
    }
}

void TDURavaduvoreForm::FehltageFeldWarnen(int tageImZeitraum)
{
    QString amFeld;
    if (const TMiBeWoAusgaben* person = GezeigtePerson();
        person && FehltageAusserhalb(*person, tageImZeitraum)) {
        amFeld = person->Fehltage < 0
                     ? QStringLiteral("Weniger als 0 Fehltage!")
                     : QStringLiteral("Mehr als die %1 Tage des Zeitraums!").arg(tageImZeitraum);
    }
    if (amFeld != LblFehltageWarnung->text() ||
        LblFehltageWarnung->isHidden() != amFeld.isEmpty()) {
        LblFehltageWarnung->setText(amFeld);
        LblFehltageWarnung->setVisible(!amFeld.isEmpty());
        EditFehltage->setAccessibleDescription(amFeld);
    }
}
