/*
 * Stands in for the real dialogs without blocking: each method logs its call in Aufrufe, and those
 * that return a value then take the front entry of their queue. Answers are thus used up in call
 * order, and leftovers stay for later calls.
 */
#include "SkriptDialoge.h"

void TSkriptDialoge::Fehler(const QString& text)
{
    Aufrufe.append({QStringLiteral("Fehler"), text, {}, {}, false});
}

void TSkriptDialoge::Warnung(const QString& text)
{
    Aufrufe.append({QStringLiteral("Warnung"), text, {}, {}, false});
}

bool TSkriptDialoge::Frage(const QString& text, TFrageKnoepfe knoepfe, bool neinAlsVorgabe)
{
    Aufrufe.append({QStringLiteral("Frage"), text, {}, knoepfe, neinAlsVorgabe});
    // The default button is only logged and never decides the answer: with {true} queued, the
    // first question gets true, the second false.
    return Antworten.isEmpty() ? false : Antworten.takeFirst();
}

void TSkriptDialoge::Nachricht(const QString& text)
{
    Aufrufe.append({QStringLiteral("Nachricht"), text, {}, {}, false});
}

QString TSkriptDialoge::Eingabe(const QString& titel, const QString& aufforderung,
                                const QString& vorgabe)
{
    Aufrufe.append({QStringLiteral("Eingabe"), aufforderung, titel, {}, false});
    // Only scripted text is cut, so 300 characters come back as 255, while vorgabe returns whole.
    return Eingaben.isEmpty() ? vorgabe : Eingaben.takeFirst().left(255);
}

QString TSkriptDialoge::DateiSpeichern(const QString& titel, const QString& vorschlag,
                                       const QString& filter)
{
    Aufrufe.append(
        {QStringLiteral("Datei"), vorschlag, titel + QLatin1Char('|') + filter, {}, false});
    return Dateien.isEmpty() ? QString() : Dateien.takeFirst();
}

std::optional<TBankdaten> TSkriptDialoge::Bankverbindung(const QString& name,
                                                         const TBankdaten& vorgabe)
{
    Aufrufe.append({QStringLiteral("Bankverbindung"),
                    name,
                    vorgabe.IBAN + QLatin1Char('|') + vorgabe.Kontoinhaber,
                    {},
                    false});
    // A queued std::nullopt cancels one call and is used up by it.
    return Konten.isEmpty() ? std::nullopt : Konten.takeFirst();
}

// AblagePruefen pairs the i-th "Frage" text with the i-th answer, so call order must be kept.
QStringList TSkriptDialoge::Texte(const QString& art) const
{
    QStringList texte;
    for (const TAufruf& aufruf : Aufrufe) {
        if (aufruf.Art == art)
            texte.append(aufruf.Text);
    }
    return texte;
}
