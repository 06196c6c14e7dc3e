#pragma once

#include <QCollator>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

// A name as the comparison of names takes it: case-folded once, so that a sorted list keeps
// it beside its entry and neither sorting nor looking up folds the same name again at every
// comparison.
class TNamensSchluessel {
public:
    explicit TNamensSchluessel(const QString& name);

private:
    friend class TNamenVergleich;

    QString m_gefaltet;
    // The name has printable ASCII characters only, whose order is known without the collation.
    bool m_ascii = true;
};
// Moved in memory as a whole when a list makes room for an entry.
Q_DECLARE_TYPEINFO(TNamensSchluessel, Q_RELOCATABLE_TYPE);

// The comparison of names used by the roster and the window's participant lists: the
// collation of the user's language, ignoring letter case. Names that the collation alone
// cannot tell apart but that differ in more than letter case (such as "ß" and "ss") are
// ordered by their code points, so that only names differing in letter case are equal.
//
// Two names of printable ASCII characters are compared by a table of the order the collation
// gives those characters, in every language whose collation keeps that order (most do; Czech
// files "ch" after "h", for one). The collation itself, the ICU collator with the data of the
// language, is set up only when a name needs it.
class TNamenVergleich {
public:
    explicit TNamenVergleich(const QLocale& locale = QLocale());
    // Negative, zero or positive as a sorts before, equal to or after b.
    int operator()(const QString& a, const QString& b) const;
    int operator()(const TNamensSchluessel& a, const TNamensSchluessel& b) const;

private:
    // Set up at its first comparison.
    QCollator m_collator;
    bool m_asciiOhneCollator;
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
    int Einfuegestelle(const TNamensSchluessel& name) const;

    TNamenVergleich m_vergleich;
    QStringList m_namen;
    // The key of every entry, in the same order.
    QList<TNamensSchluessel> m_schluessel;
};
