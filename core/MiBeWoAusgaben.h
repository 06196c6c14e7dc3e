#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TWGAusgaben;

// One flatmate's record: the inputs of the current settlement and what the last computation
// left in it. Records are created only by their household (TWGAusgaben::Add), which owns them.
class TMiBeWoAusgaben {
public:
    // Description of each amount line; entry i belongs to amount line i. May hold more
    // entries than Ausgaben (they are neither shown nor saved then).
    QStringList Beschreibungen;
    // The amounts as typed, one line each; its count is the number of amount lines.
    QStringList Ausgaben;
    // Whether amount line i comes again every month (it is taken into the next period when this
    // one is closed). As MarkenBereinigen leaves it: no entry beyond the last marked line, so a
    // line without an entry is not recurring and a person without such lines has none.
    QList<bool> Wiederkehrend;
    qint32 Fehltage = 0;
    // Working balance of the exchange proposal.
    double Saldo = 0;
    // Summe minus Sollte; negative when the person paid less than the share.
    double Fehlbetrag = 0;
    // The share the person should have paid.
    double Sollte = 0;
    // Sum of the parsed amounts, set only by the load and by the amount grid.
    double Summe = 0;
    QString Name;
    // The person takes part in this settlement.
    bool Dabei = true;
    // The person's bank account for transfers to him or her; both empty when none is known.
    // IBAN as banks write it (IbanPruefen); a value edited into the data file by hand that fails
    // the check is kept as it stands there, but no transfer is made out to it.
    QString IBAN;
    // The account holder's name as the bank knows it; empty for the person's own name.
    QString Kontoinhaber;

    TWGAusgaben* Collection() const { return m_haushalt; }
    // The record's place in its household's creation order.
    int Index() const;

    TMiBeWoAusgaben(const TMiBeWoAusgaben&) = delete;
    TMiBeWoAusgaben& operator=(const TMiBeWoAusgaben&) = delete;

private:
    friend class TWGAusgaben;
    explicit TMiBeWoAusgaben(TWGAusgaben* haushalt) : m_haushalt(haushalt) {}

    TWGAusgaben* m_haushalt;
};
