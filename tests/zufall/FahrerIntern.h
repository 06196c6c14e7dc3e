#pragma once

// What the parts of the random driver share: the kind of a finding and how a text appears in
// one, which widget a key or click belongs to, the counter that is a maximum, not a sum, and the
// answers of the dialog "Bankverbindung" as an action writes them and as the driver judges them.

#include "ZufallsFahrer.h"

#include "Dialoge.h"

#include <QList>
#include <QListWidget>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class TSkriptDialoge;

namespace FahrerIntern {

// The dialogs the window gets: the probe's scripted ones, with every question shown to `frage`
// with its answer as well.
std::unique_ptr<TDialoge> DialogZeuge(TSkriptDialoge& skript,
                                      std::function<void(const QString&, bool)> frage);

// The counter of the largest roster a run has seen.
inline const QString MeisteNamen = QStringLiteral("größtes Namensbuch");

// The window's control of that name (objectName), as the user finds it on the screen.
template <class T> T* Teil(const QWidget* fenster, const char* name)
{
    return fenster->findChild<T*>(QString::fromLatin1(name));
}

// Which widget a click or a key belongs to.
inline bool Gehoert(const QWidget* widget, const QWidget* teil)
{
    return teil && widget && (teil == widget || widget->isAncestorOf(teil));
}

// Where a click on an entry lands: its middle as far as the list shows it, for an entry wider
// than the list (a long name) reaches past the list's edge, where another control is.
inline QPoint EintragsStelle(const QListWidget* liste, const QListWidgetItem* eintrag)
{
    const QRect rechteck = liste->visualItemRect(eintrag);
    const QRect sichtbar = rechteck.intersected(liste->viewport()->rect());
    return sichtbar.isEmpty() ? rechteck.center() : sichtbar.center();
}

inline QString Kurz(const QString& text)
{
    return text.size() > 60 ? text.left(57) + QStringLiteral("...") : text;
}

inline TBefund Befund(const char* art, const QString& text)
{
    return TBefund{QString::fromLatin1(art), text, -1};
}

// The answers of the dialog "Bankverbindung", one for each time it comes, as the end of an
// action's argument: one line each, "IBAN|Kontoinhaber" for OK with what the two fields hold
// (the IBAN holds no "|"), "abbrechen" for Cancel. Neither text holds a line break. No answer
// left is Cancel too.
using TKontoAntworten = QList<std::optional<TBankdaten>>;
QString KontoAntwortenText(const TKontoAntworten& antworten);
TKontoAntworten KontoAntwortenLesen(const QString& text);

// What the driver's own judgement (PruefungBank) makes of one answer of the dialog.
struct TKontoUrteil {
    enum class TArt { Abbruch, Entfernen, Speichern, FalscheIban, FalscherInhaber };
    TArt Art = TArt::Abbruch;
    // For Speichern: the account as it is to be stored, the IBAN as banks write it and the
    // holder without the blanks at its ends, empty for the person's own name.
    QString Iban;
    QString Inhaber;
    bool Falsch() const { return Art == TArt::FalscheIban || Art == TArt::FalscherInhaber; }
};
TKontoUrteil KontoBeurteilen(const std::optional<TBankdaten>& antwort);

} // namespace FahrerIntern
