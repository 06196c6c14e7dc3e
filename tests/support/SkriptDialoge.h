#pragma once

#include "Dialoge.h"

#include <QList>
#include <QString>
#include <QStringList>

// Dialogs answered from a script, for tests: every call is recorded, questions take their
// answers from Antworten (No/Cancel when it is empty), inputs from Eingaben (the initial text,
// as Cancel gives, when it is empty).
class TSkriptDialoge : public TDialoge {
public:
    struct TAufruf {
        QString Art; // "Fehler", "Warnung", "Frage", "Nachricht" or "Eingabe"
        QString Text;
        QString Titel; // input dialogs only
        TFrageKnoepfe Knoepfe = TFrageKnoepfe::JaNein;
        bool NeinAlsVorgabe = false;
    };

    QList<bool> Antworten;
    QStringList Eingaben;
    QList<TAufruf> Aufrufe;

    void Fehler(const QString& text) override;
    void Warnung(const QString& text) override;
    bool Frage(const QString& text, TFrageKnoepfe knoepfe, bool neinAlsVorgabe) override;
    void Nachricht(const QString& text) override;
    QString Eingabe(const QString& titel, const QString& aufforderung,
                    const QString& vorgabe) override;

    // The texts of the recorded calls of one kind, in order.
    QStringList Texte(const QString& art) const;
    void Vergessen() { Aufrufe.clear(); }
};
