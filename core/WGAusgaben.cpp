/*
 * Holds each record through an owning pointer, so a record keeps its address while others are
 * inserted or deleted and only its index shifts. The settling of balances runs on Saldo:
 * SaldoVorbereiten must first copy Fehlbetrag into it, because the two selections at the end read
 * nothing but the current Saldo and change nothing themselves.
 */
#include "WGAusgaben.h"

#include "Fehler.h"

// Searches by address at every call, so the result follows insertions and deletions; -1 when the
// household does not hold the record.
int TMiBeWoAusgaben::Index() const
{
    for (int i = 0; i < m_haushalt->Count(); ++i) {
        if (m_haushalt->Items(i) == this)
            return i;
    }
    return -1;
}

TMiBeWoAusgaben* TWGAusgaben::Add()
{
    m_eintraege.push_back(std::unique_ptr<TMiBeWoAusgaben>(new TMiBeWoAusgaben(this)));
    return m_eintraege.back().get();
}

TMiBeWoAusgaben* TWGAusgaben::Einfuegen(int index)
{
    // Count() itself is allowed here, unlike in Items, and appends.
    if (index < 0 || index > Count())
        throw TFehler(QStringLiteral("Listenindex überschreitet das Maximum (%1)").arg(index));
    const auto stelle = m_eintraege.insert(
        m_eintraege.begin() + index, std::unique_ptr<TMiBeWoAusgaben>(new TMiBeWoAusgaben(this)));
    return stelle->get();
}

TMiBeWoAusgaben* TWGAusgaben::Items(int index) const
{
    if (index < 0 || index >= Count())
        throw TFehler(QStringLiteral("Listenindex überschreitet das Maximum (%1)").arg(index));
    return m_eintraege[static_cast<size_t>(index)].get();
}

void TWGAusgaben::Delete(int index)
{
    // Called only for its range check: it throws before erase could get an iterator outside the
    // vector.
    Items(index);
    m_eintraege.erase(m_eintraege.begin() + index);
}

void TWGAusgaben::Entfernen(const TMiBeWoAusgaben* eintrag)
{
    // Compares addresses without reading through the given pointer; null or a foreign record
    // removes nothing.
    std::erase_if(m_eintraege,
                  [eintrag](const auto& vorhanden) { return vorhanden.get() == eintrag; });
}

TMiBeWoAusgaben* TWGAusgaben::FindeName(const QString& name) const
{
    for (const auto& eintrag : m_eintraege) {
        if (eintrag->Name == name)
            return eintrag.get();
    }
    return nullptr;
}

void TWGAusgaben::SaldoVorbereiten()
{
    for (const auto& eintrag : m_eintraege)
        eintrag->Saldo = eintrag->Fehlbetrag;
}

// Both selections take the first qualifying record as candidate and let every qualifying
// record whose Saldo is greater than or equal to the candidate's replace it, so ties go to
// the last record in creation order.
TMiBeWoAusgaben* TWGAusgaben::GroessterGlaeubiger() const
{
    if (Count() < 2)
        return nullptr;
    TMiBeWoAusgaben* kandidat = nullptr;
    for (const auto& eintrag : m_eintraege) {
        if (eintrag->Saldo > 0 && (!kandidat || eintrag->Saldo >= kandidat->Saldo))
            kandidat = eintrag.get();
    }
    return kandidat;
}

TMiBeWoAusgaben* TWGAusgaben::KleinsterSchuldner() const
{
    if (Count() < 2)
        return nullptr;
    TMiBeWoAusgaben* kandidat = nullptr;
    for (const auto& eintrag : m_eintraege) {
        // Among negative values the greater one is the smaller debt: for -5, -20, -5 the second is
        // passed over and the third replaces the first.
        if (eintrag->Saldo < 0 && (!kandidat || eintrag->Saldo >= kandidat->Saldo))
            kandidat = eintrag.get();
    }
    return kandidat;
}
