#pragma once

#include "Dialoge.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Dialogs answered from a script, for tests: every call is recorded, questions take their
// answers from Antworten (No/Cancel when it is empty), inputs from Eingaben (the initial text,
// as Cancel gives, when it is empty), save-file dialogs from Dateien (Cancel when it is empty),
// the dialog of a bank account from Konten (Cancel when it is empty or for an empty answer).
class TSkriptDialoge : public TDialoge {
public:
    struct TAufruf {
        // "Fehler", "Warnung", "Frage", "Nachricht", "Eingabe", "Datei" or "Bankverbindung"
        QString Art;
        // For "Datei" the suggested path, for "Bankverbindung" the person's name.
        QString Text;
        // Input and save-file dialogs; for "Bankverbindung" the fields it was opened with,
        // "IBAN|Kontoinhaber".
        QString Titel;
        TFrageKnoepfe Knoepfe = TFrageKnoepfe::JaNein;
        bool NeinAlsVorgabe = false;
    };

    QList<bool> Antworten;
    QStringList Eingaben;
    QStringList Dateien;
    QList<std::optional<TBankdaten>> Konten;
    QList<TAufruf> Aufrufe;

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

    // The texts of the recorded calls of one kind, in order.
    QStringList Texte(const QString& art) const;
    void Vergessen() { Aufrufe.clear(); }
};
