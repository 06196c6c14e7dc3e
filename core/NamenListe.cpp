/*
 * Keeps a sorted list of names and decides when two names count as the same. One insertion-point
 * search serves both adding and looking up, so each finds a name where the other expects it. That
 * binary search is right only while the list stays in the comparison's order, which holds because
 * names enter solely at the place it returned.
 */
#include "NamenListe.h"

#include "Fehler.h"

#include <algorithm>

TNamenVergleich::TNamenVergleich(const QLocale& locale) : m_collator(locale)
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

int TNamenVergleich::operator()(const QString& a, const QString& b) const
{
    // Collating the case-folded texts keeps the order a proper total order whose equal
    // entries are exactly the names equal ignoring letter case, whatever the locale's rules.
    const QString gefaltetA = a.toCaseFolded();
    const QString gefaltetB = b.toCaseFolded();
    const int ergebnis = m_collator.compare(gefaltetA, gefaltetB);
    if (ergebnis != 0)
        return ergebnis;
    return gefaltetA.compare(gefaltetB);
}

bool NamenGleich(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

TNamenListe::TNamenListe(const QLocale& locale) : m_vergleich(locale) {}

int TNamenListe::Einfuegestelle(const QString& name) const
{
    // For Anna and Clara, "Bert" gives 1; a name sorting behind both gives 2, which is no valid
    // index. Callers therefore test against Anzahl() before reading the entry.
    const auto stelle = std::lower_bound(
        m_namen.cbegin(), m_namen.cend(), name,
        [this](const QString& a, const QString& b) { return m_vergleich(a, b) < 0; });
    return static_cast<int>(stelle - m_namen.cbegin());
}

int TNamenListe::Hinzufuegen(const QString& name)
{
    const int stelle = Einfuegestelle(name);
    if (stelle < Anzahl() && m_vergleich(m_namen[stelle], name) == 0)
        throw TDuplikatFehler(QStringLiteral("Name schon vorhanden."));
    m_namen.insert(stelle, name);
    return stelle;
}

int TNamenListe::Suchen(const QString& name) const
{
    const int stelle = Einfuegestelle(name);
    if (stelle < Anzahl() && m_vergleich(m_namen[stelle], name) == 0)
        return stelle;
    return -1;
}

void TNamenListe::Loeschen(int index)
{
    // Called only for its range check, which throws before anything is removed.
    Eintrag(index);
    m_namen.removeAt(index);
}

const QString& TNamenListe::Eintrag(int index) const
{
    if (index < 0 || index >= Anzahl())
        throw TFehler(QStringLiteral("Listenindex überschreitet das Maximum (%1)").arg(index));
    return m_namen[index];
}
