#include "Dialoge.h"

#include "Version.h"

#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

// A dialog opens over the window once the window is shown. A message of the start-up comes
// before that: without a parent it is centred on the screen, not on a window nobody sees yet.
QWidget* Sichtbar(QWidget* eltern)
{
    return eltern && eltern->isVisible() ? eltern : nullptr;
}

// One message box with one OK button; the text is shown as it is, never as markup.
void Meldung(QWidget* eltern, QMessageBox::Icon symbol, const QString& titel, const QString& text)
{
    QMessageBox box(symbol, titel, text, QMessageBox::Ok, Sichtbar(eltern));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void TQtDialoge::Fehler(const QString& text)
{
    Meldung(m_eltern, QMessageBox::Critical, AnwendungsTitel, text);
}

void TQtDialoge::Warnung(const QString& text)
{
    Meldung(m_eltern, QMessageBox::Warning, QStringLiteral("Warnung"), text);
}

bool TQtDialoge::Frage(const QString& text, TFrageKnoepfe knoepfe, bool neinAlsVorgabe)
{
    const bool jaNein = knoepfe == TFrageKnoepfe::JaNein;
    const QMessageBox::StandardButton ja = jaNein ? QMessageBox::Yes : QMessageBox::Ok;
    const QMessageBox::StandardButton nein = jaNein ? QMessageBox::No : QMessageBox::Cancel;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Bestätigen"), text, ja | nein,
                    Sichtbar(m_eltern));
    box.setTextFormat(Qt::PlainText);
    box.button(ja)->setText(jaNein ? QStringLiteral("&Ja") : QStringLiteral("OK"));
    box.button(nein)->setText(jaNein ? QStringLiteral("&Nein") : QStringLiteral("Abbrechen"));
    box.setDefaultButton(neinAlsVorgabe ? nein : ja);
    box.setEscapeButton(nein);
    return box.exec() == ja;
}

void TQtDialoge::Nachricht(const QString& text)
{
    Meldung(m_eltern, QMessageBox::NoIcon, AnwendungsTitel, text);
}

QString TQtDialoge::Eingabe(const QString& titel, const QString& aufforderung,
                            const QString& vorgabe)
{
    QInputDialog dialog(Sichtbar(m_eltern));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(titel);
    dialog.setLabelText(aufforderung);
    // The prompt is shown as it is, never as markup.
    if (QLabel* beschriftung = dialog.findChild<QLabel*>())
        beschriftung->setTextFormat(Qt::PlainText);
    dialog.setTextValue(vorgabe);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Abbrechen"));
    if (QLineEdit* feld = dialog.findChild<QLineEdit*>())
        feld->setMaxLength(255);
    if (dialog.exec() != QDialog::Accepted)
        return vorgabe;
    return dialog.textValue();
}
