#include "Dialoge.h"

#include "Version.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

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

// The least width at which a dialog's title shows whole in its title bar. The window manager's
// font is not known to the program: this is the font Qt gives a title bar, bold and a quarter
// larger, with room for the bar's icon and buttons (Qt's message boxes leave 50 pixels).
int TitelBreite(const QString& titel)
{
    QFont schrift = QApplication::font("QMdiSubWindowTitleBar");
    schrift.setBold(true);
    schrift.setPointSizeF(schrift.pointSizeF() * 1.25);
    return QFontMetrics(schrift).horizontalAdvance(titel) + 120;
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
    if (QLineEdit* feld = dialog.findChild<QLineEdit*>()) {
        feld->setMaxLength(255);
        // The dialog's few controls would leave it too narrow for its title ("Neuen…geben"); its
        // layout takes its width from theirs.
        feld->setMinimumWidth(TitelBreite(titel));
    }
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

namespace {

// A field of the bank account's dialog with its label, which names it for a screen reader.
QLineEdit* KontoFeld(QFormLayout* formular, const char* name, const char* beschriftungsName,
                     const QString& beschriftung, const QString& text)
{
    auto* feld = new QLineEdit(text);
    feld->setObjectName(QString::fromLatin1(name));
    auto* label = new QLabel(beschriftung);
    label->setObjectName(QString::fromLatin1(beschriftungsName));
    label->setBuddy(feld);
    formular->addRow(label, feld);
    return feld;
}

} // namespace

std::optional<TBankdaten> TQtDialoge::Bankverbindung(const QString& name, const TBankdaten& vorgabe)
{
    QDialog dialog(Sichtbar(m_eltern));
    dialog.setObjectName(QStringLiteral("Bankverbindung"));
    dialog.setWindowTitle(QStringLiteral("Bankverbindung"));
    auto* spalte = new QVBoxLayout(&dialog);
    // The name is shown as the user typed it, never as markup.
    auto* text =
        new QLabel(QStringLiteral("Überweisungen an %1 gehen auf dieses Konto:").arg(name));
    text->setObjectName(QStringLiteral("LblKonto"));
    text->setTextFormat(Qt::PlainText);
    spalte->addWidget(text);
    auto* formular = new QFormLayout;
    spalte->addLayout(formular);
    QLineEdit* iban =
        KontoFeld(formular, "EditIban", "LblIban", QStringLiteral("IBAN:"), vorgabe.IBAN);
    // Room for the longest IBAN in groups of four.
    iban->setMinimumWidth(iban->fontMetrics().horizontalAdvance(QString(42, QLatin1Char('0'))));
    QLineEdit* inhaber = KontoFeld(formular, "EditKontoinhaber", "LblKontoinhaber",
                                   QStringLiteral("Kontoinhaber:"), vorgabe.Kontoinhaber);
    // An empty holder is the person: the field shows so.
    inhaber->setPlaceholderText(name);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    spalte->addWidget(knoepfe);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return TBankdaten{iban->text(), inhaber->text()};
}
