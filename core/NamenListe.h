#pragma once

#include <QCollator>
#include <QLocale>
#include <QString>
#include <QStringList>

// The comparison of names used by the roster and the window's participant lists: the
// collation of the user's language, ignoring letter case. Names that the collation alone
// cannot tell apart but that differ in more than letter case (such as "ß" and "ss") are
// ordered by their code points, so that only names differing in letter case are equal.
class TNamenVergleich {
public:
    explicit TNamenVergleich(const QLocale& locale = QLocale());
    // Negative, zero or positive as a sorts before, equal to or after b.
    int operator()(const QString& a, const QString& b) const;

private:
    QCollator m_collator;
};

// Whole texts equal ignoring letter case.
bool NamenGleich(const QString& a, const QString& b);

// The roster: every name of the flat, sorted by TNamenVergleich, no two equal ignoring case.
class TNamenListe {
public:
    explicit TNamenListe(const QLocale& locale = QLocale());

    // Files the name at its sorted place and returns that index; a name equal to an entry
    // ignoring letter case raises TDuplikatFehler and changes nothing.
    int Hinzufuegen(const QString& name);
    // The index of the entry equal to the name ignoring letter case, or -1.
    int Suchen(const QString& name) const;
    void Loeschen(int index);
    int Anzahl() const { return static_cast<int>(m_namen.size()); }
    const QString& Eintrag(int index) const;
    const QStringList& Namen() const { return m_namen; }

private:
    // The first index whose entry does not sort before the name.
    int Einfuegestelle(const QString& name) const;

    TNamenVergleich m_vergleich;
    QStringList m_namen;
};
