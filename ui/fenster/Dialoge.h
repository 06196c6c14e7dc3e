#pragma once

#include <QString>

#include <optional>

class QWidget;

enum class TFrageKnoepfe { JaNein, OkAbbrechen };

// A person's bank account as the dialog "Bankverbindung" shows and takes it: the two texts as
// they stand in its fields, unchecked.
struct TBankdaten {
    QString IBAN;
    QString Kontoinhaber;
};

// The dialogs the window uses, behind one interface so that tests can answer them.
class TDialoge {
public:
    virtual ~TDialoge() = default;
    // The application's default error dialog: error icon, one OK button, the application title
    // as caption.
    virtual void Fehler(const QString& text) = 0;
    // Warning icon, one OK button.
    virtual void Warnung(const QString& text) = 0;
    // Question icon; Yes/No or OK/Cancel. True for Yes or OK. `neinAlsVorgabe` makes No (or
    // Cancel) the default button.
    virtual bool Frage(const QString& text, TFrageKnoepfe knoepfe, bool neinAlsVorgabe = false) = 0;
    // A plain message box with one OK button and the application title as caption.
    virtual void Nachricht(const QString& text) = 0;
    // A one-line input of at most 255 characters: OK gives the text typed, Cancel the
    // initial text.
    virtual QString Eingabe(const QString& titel, const QString& aufforderung,
                            const QString& vorgabe) = 0;
    // The save-file dialog, opened at `vorschlag` (a full path); asks before replacing a file.
    // The chosen path, or the empty text for Cancel. Dialogs without one answer as Cancel.
    virtual QString DateiSpeichern(const QString& /*titel*/, const QString& /*vorschlag*/,
                                   const QString& /*filter*/)
    {
        return {};
    }
    // The dialog "Bankverbindung" for the person `name`, its fields filled with `vorgabe`: OK
    // gives what the fields hold, Cancel nothing. Dialogs without one answer as Cancel.
    virtual std::optional<TBankdaten> Bankverbindung(const QString& /*name*/,
                                                     const TBankdaten& /*vorgabe*/)
    {
        return std::nullopt;
    }
};

// The dialogs of the program, on QMessageBox, QInputDialog, QFileDialog and, for the bank
// account, a small QDialog of its own.
class TQtDialoge : public TDialoge {
public:
    explicit TQtDialoge(QWidget* eltern = nullptr) : m_eltern(eltern) {}
    void SetEltern(QWidget* eltern) { m_eltern = eltern; }

    void Fehler(const QString& text) override;
    void Warnung(const QString& text) override;
    bool Frage(const QString& text, TFrageKnoepfe knoepfe, bool neinAlsVorgabe) override;
    void Nachricht(const QString& text) override;
    QString Eingabe(const QString& titel, const QString& aufforderung,
                    const QString& vorgabe) override;
    QString DateiSpeichern(const QString& titel, const QString& vorschlag,
                           const QString& filter) override;
    std::optional<TBankdaten> Bankverbindung(const QString& name,
                                             const TBankdaten& vorgabe) override;

private:
    QWidget* m_eltern;
};
