#pragma once

#include "MiBeWoAusgaben.h"

#include <QString>

#include <memory>
#include <vector>

// The household: the records in the order in which they were created, with the totals of the
// last computation. It owns its records; destroying one closes the gap it leaves.
class TWGAusgaben {
public:
    // Daily rate: GesamtSumme divided by the presence days, 0 when there are none.
    double Tagessatz = 0;
    // Total of Summe over the included people.
    double GesamtSumme = 0;
    // Total of Fehltage over the included people, in 64 bits so that it never wraps around.
    qint64 GesamtFehltage = 0;

    TWGAusgaben() = default;
    TWGAusgaben(const TWGAusgaben&) = delete;
    TWGAusgaben& operator=(const TWGAusgaben&) = delete;

    // Appends a new, empty record and returns it; the caller sets its Name at once.
    TMiBeWoAusgaben* Add();
    // Puts a new, empty record at the index (0 to Count()); the records from there move one place
    // back. Any other index raises an error.
    TMiBeWoAusgaben* Einfuegen(int index);
    int Count() const { return static_cast<int>(m_eintraege.size()); }
    // The record at an index from 0 to Count() - 1; any other index raises an error.
    TMiBeWoAusgaben* Items(int index) const;
    // Destroys the record; the records behind it move one place forward.
    void Delete(int index);
    void Entfernen(const TMiBeWoAusgaben* eintrag);

    // The first record whose Name equals the text exactly, letter case included; none when
    // there is no such record.
    TMiBeWoAusgaben* FindeName(const QString& name) const;

    // For every record: Saldo := Fehlbetrag.
    void SaldoVorbereiten();
    // The record with the largest positive Saldo, ties to the last record; none when no
    // record is positive or the household holds fewer than two records.
    TMiBeWoAusgaben* GroessterGlaeubiger() const;
    // The record whose negative Saldo is closest to zero (the smallest debt), ties to the last
    // record; none when no record is negative or the household holds fewer than two records.
    TMiBeWoAusgaben* KleinsterSchuldner() const;

private:
    std::vector<std::unique_ptr<TMiBeWoAusgaben>> m_eintraege;
};
