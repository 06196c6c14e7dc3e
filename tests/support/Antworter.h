#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRect>
#include <QTimer>

#include <functional>

// What a dialog showed, noted before it was answered.
struct TGesehen {
    QString Titel;
    QString Text;
    QMessageBox::Icon Symbol = QMessageBox::NoIcon;
    QStringList Knoepfe;
    QString Vorgabeknopf;
    int Hoechstlaenge = -1;
    // The message or the input dialog's prompt is shown as plain text, never as markup.
    bool Klartext = false;
    QWidget* Eltern = nullptr;
    QRect Platz;
};

inline QStringList KnopfTexte(const QList<QAbstractButton*>& knoepfe)
{
    QStringList texte;
    for (const QAbstractButton* knopf : knoepfe)
        texte.append(knopf->text());
    texte.sort();
    return texte;
}

// Answers the next modal dialogs once each is open: notes what it shows, lets `eingeben` type
// into it, and clicks the button with the given text; with several texts, the dialogs that
// follow one another get one text each, in order. A dialog is always closed, so a failing
// check cannot leave the test waiting.
class TAntworter : public QObject {
public:
    explicit TAntworter(QStringList knoepfe, std::function<void(QWidget*)> eingeben = {})
        : m_knoepfe(std::move(knoepfe)), m_eingeben(std::move(eingeben))
    {
        m_suche.setInterval(0);
        connect(&m_suche, &QTimer::timeout, this, [this] { Antworten(); });
        m_suche.start();
    }
    explicit TAntworter(const QString& knopf, std::function<void(QWidget*)> eingeben = {})
        : TAntworter(QStringList{knopf}, std::move(eingeben))
    {
    }

    // The first dialog, and every dialog in order.
    TGesehen Gesehen;
    QList<TGesehen> Alle;
    // Every dialog was answered with its button.
    bool Beantwortet = false;

private:
    void Antworten()
    {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        m_suche.stop();
        TGesehen gesehen;
        gesehen.Titel = dialog->windowTitle();
        gesehen.Eltern = dialog->parentWidget();
        gesehen.Platz = dialog->frameGeometry();
        QList<QAbstractButton*> knoepfe;
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            gesehen.Text = box->text();
            gesehen.Symbol = box->icon();
            gesehen.Klartext = box->textFormat() == Qt::PlainText;
            knoepfe = box->buttons();
            if (box->defaultButton())
                gesehen.Vorgabeknopf = box->defaultButton()->text();
        } else {
            if (const auto* beschriftung = dialog->findChild<QLabel*>()) {
                gesehen.Text = beschriftung->text();
                gesehen.Klartext = beschriftung->textFormat() == Qt::PlainText;
            }
            if (const auto* feld = dialog->findChild<QLineEdit*>())
                gesehen.Hoechstlaenge = feld->maxLength();
            for (QPushButton* knopf : dialog->findChildren<QPushButton*>())
                knoepfe.append(knopf);
        }
        gesehen.Knoepfe = KnopfTexte(knoepfe);
        if (Alle.isEmpty())
            Gesehen = gesehen;
        Alle.append(gesehen);
        const QString klick = m_knoepfe.value(Alle.size() - 1);
        const bool weiter = Alle.size() < m_knoepfe.size();
        if (weiter)
            m_suche.start();
        if (m_eingeben)
            m_eingeben(dialog);
        for (QAbstractButton* knopf : knoepfe) {
            if (knopf->text() == klick) {
                Beantwortet = !weiter;
                knopf->click();
                return;
            }
        }
        // No such button: this dialog, and any that follows, is closed unanswered.
        m_suche.start();
        dialog->close();
    }

    QStringList m_knoepfe;
    std::function<void(QWidget*)> m_eingeben;
    QTimer m_suche;
};
