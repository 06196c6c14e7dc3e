#include "Dialoge.h"

#include "Version.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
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

QString TQtDialoge::DateiSpeichern(const QString& titel, const QString& vorschlag,
                                   const QString& filter)
{
    QFileDialog dialog(Sichtbar(m_eltern), titel);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    // A name typed without an ending gets the suggested name's.
    const QFileInfo vorgeschlagen(vorschlag);
    dialog.setDefaultSuffix(vorgeschlagen.suffix());
    dialog.setDirectory(vorgeschlagen.absolutePath());
    dialog.selectFile(vorgeschlagen.fileName());
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Suchen in:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Dateiname:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Speichern"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
