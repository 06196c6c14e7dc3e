#pragma once

// What the parts of the random driver share: the kind of a finding and how a text appears in
// one, which widget a key or click belongs to, and the counter that is a maximum, not a sum.

#include "ZufallsFahrer.h"

#include <QString>
#include <QWidget>

namespace FahrerIntern {

// The counter of the largest roster a run has seen.
inline const QString MeisteNamen = QStringLiteral("größtes Namensbuch");

// Which widget a click or a key belongs to.
inline bool Gehoert(const QWidget* widget, const QWidget* teil)
{
    return teil && widget && (teil == widget || widget->isAncestorOf(teil));
}

inline QString Kurz(const QString& text)
{
    return text.size() > 60 ? text.left(57) + QStringLiteral("...") : text;
}

inline TBefund Befund(const char* art, const QString& text)
{
    return TBefund{QString::fromLatin1(art), text, -1};
}

} // namespace FahrerIntern
