#pragma once

#include "Dialoge.h"

#include <QList>
#include <QString>
#include <QStringList>

// Dialogs answered from a script, for tests: every call is recorded, questions take their
// answers from Antworten (No/Cancel when it is empty), inputs from Eingaben (the initial text,
// as Cancel gives, when it is empty), save-file dialogs from Dateien (Cancel when it is empty).
class TSkriptDialoge : public TDialoge {
public:
    struct TAufruf {
        QString Art;   // "Fehler", "Warnung", "Frage", "Nachricht", "Eingabe" or "Datei"
        QString Text;  // for "Datei" the suggested path
        QString Titel; // input and save-file dialogs only
        TFrageKnoepfe Knoepfe = TFrageKnoepfe::JaNein;
        bool NeinAlsVorgabe = false;
    };

    QList<bool> Antworten;
    QStringList Eingaben;
    QStringList Dateien;
    QList<TAufruf> Aufrufe;

    void Fehler(const QString& text) override;
    void Warnung(const QString& text) override;
    bool Frage(const QString& text, TFrageKnoepfe knoepfe, bool neinAlsVorgabe) override;
    void Nachricht(const QString& text) override;
    QString Eingabe(const QString& titel, const QString& aufforderung,
                    const QString& vorgabe) override;
    QString DateiSpeichern(const QString& titel, const QString& vorschlag,
                           const QString& filter) override;

    // The texts of the recorded calls of one kind, in order.
    QStringList Texte(const QString& art) const;
    void Vergessen() { Aufrufe.clear(); }
};
