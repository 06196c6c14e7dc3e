#pragma once

#include "Abrechnung.h"
#include "NamenListe.h"
#include "WGAusgaben.h"
#include "Zeitraum.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

// One person's inputs as a value: what a removed person takes along and gets back.
struct TPersonDaten {
    QString Name;
    QStringList Ausgaben;
    QStringList Beschreibungen;
    qint32 Fehltage = 0;
    // The sum of the amounts as it was formed when they were loaded or set (the load adds them
    // up from the last line, the grid from the first); carried along so that a person brought
    // back has the very sum he or she had.
    double Summe = 0;
    bool Dabei = true;
    QString IBAN;
    QString Kontoinhaber;
    // The amount lines that come again every month, as TMiBeWoAusgaben holds them. Last and
    // with its own default, so that a record given field by field without it has no marks.
    QList<bool> Wiederkehrend = {};

    friend bool operator==(const TPersonDaten&, const TPersonDaten&) = default;
};

// A person's amount lines with their sum, as the grid shows them and a step of undo takes them
// back: the sum as it was formed, in whatever order (see TPersonDaten::Summe).
struct TZeilen {
    QStringList Ausgaben;
    QStringList Beschreibungen;
    double Summe = 0;
    // Lines given without it are not recurring (see ZeilenSetzen).
    QList<bool> Wiederkehrend = {};

    friend bool operator==(const TZeilen&, const TZeilen&) = default;
};

// All inputs of a settlement as a value: the period and every person in the household's order.
struct TEingabenStand {
    TZeitraum Zeitraum;
    std::vector<TPersonDaten> Personen;

    friend bool operator==(const TEingabenStand&, const TEingabenStand&) = default;
};

// What an operation of TEingaben changed. `Name` is the person it concerns (the new name of a
// renamed person, whose old one is `AlterName`); empty for the period, clearing and a new state.
struct TAenderung {
    enum class TArt {
        Aufgenommen,
        Entfernt,
        Umbenannt,
        Einbezogen,
        Herausgenommen,
        Zeilen,
        Fehltage,
        Bankverbindung,
        Zeitraum,
        Geloescht,
        // The inputs cleared came back (EingabenWiederherstellen).
        Wiederhergestellt,
        Alles,
    };
    TArt Art;
    QString Name;
    QString AlterName;
};

// The month's inputs: the period, the roster, and the records in the order of their creation
// with their amounts, descriptions, absent days, participation and bank accounts. Its named
// operations are the only way to change them; each change is reported once by Geaendert, after
// it is made. An operation that would change nothing reports nothing and returns false. Names are
// given exactly as the roster holds them; an unknown name raises TFehler and changes nothing.
class TEingaben : public QObject {
    Q_OBJECT

public:
    explicit TEingaben(const QLocale& locale = QLocale(), QObject* parent = nullptr);

    const QLocale& Locale() const { return m_locale; }
    const TZeitraum& Zeitraum() const { return m_zeitraum; }
    bool GanzerMonat() const { return m_zeitraum.GanzerMonat; }
    double LetztesVon() const { return m_zeitraum.LetztesVon; }
    const TNamenListe& NamenListe() const { return m_namenListe; }
    const TWGAusgaben& PersonenAusgaben() const { return m_haushalt; }
    // The record of exactly that name, letter case included; none when there is no such record.
    const TMiBeWoAusgaben* FindeName(const QString& name) const;
    // The included names and the others, each in the roster's order.
    QStringList Dabei() const;
    QStringList NichtDabei() const;
    bool IstDabei(const QString& name) const;
    // How many people are included.
    int DabeiAnzahl() const;

    TPersonDaten PersonDaten(const QString& name) const;
    TZeilen Zeilen(const QString& name) const;
    TEingabenStand Stand() const;

    // The settlement of these inputs, from scratch. It writes the computed values (totals,
    // shares, shortfalls, balances) into the records, never an input.
    TAbrechnungsErgebnis Abrechnen();

    // Raises TDuplikatFehler "Name schon vorhanden." when the roster holds the name, ignoring
    // letter case; changes nothing either way.
    void AufnahmePruefen(const QString& name) const;
    // Puts the name on the roster and appends a new, empty, included record.
    void PersonAufnehmen(const QString& name);
    // Takes the person off the roster and out of the household; returns what the person had and
    // the place of the record in the household's order, for PersonWiederherstellen.
    struct TEntfernt {
        TPersonDaten Daten;
        int Stelle = 0;
    };
    TEntfernt PersonEntfernen(const QString& name);
    // Brings a removed person back with everything the person had, at that place.
    void PersonWiederherstellen(const TEntfernt& entfernt);
    // Raises as AufnahmePruefen when another person has the new name; a change of letter case
    // alone is allowed.
    void UmbenennenPruefen(const QString& alt, const QString& neu) const;
    bool PersonUmbenennen(const QString& alt, const QString& neu);

    bool Einbeziehen(const QString& name);
    // An excluded person owes nothing: the proposal looks at every record.
    bool Herausnehmen(const QString& name);

    // The person's amount lines become these; the sum is formed anew by the amount rule, from
    // the first line to the last as the grid forms it, and the lines that do not read count
    // nothing. `lesbar` (when given) tells whether every amount that is not empty reads.
    // The recurring marks are those of the lines as given: `wiederkehrend` entry i for line i
    // (MarkenBereinigen). Lines given without marks are not recurring: the marks of the lines
    // the person had do not stay, since nothing tells which line became which.
    bool ZeilenSetzen(const QString& name, const QStringList& ausgaben,
                      const QStringList& beschreibungen, bool* lesbar = nullptr);
    bool ZeilenSetzen(const QString& name, const QStringList& ausgaben,
                      const QStringList& beschreibungen, const QList<bool>& wiederkehrend,
                      bool* lesbar = nullptr);
    // The person's lines become these, with exactly this sum and these marks: lines brought
    // back as they were.
    bool ZeilenSetzen(const QString& name, const TZeilen& zeilen);
    // Marks amount line `zeile` (from 0) as coming again every month, or takes the mark off;
    // reported as a change of the person's lines. A line the person does not have cannot be
    // marked: false, and nothing changes.
    bool ZeileWiederkehrendSetzen(const QString& name, qsizetype zeile, bool wiederkehrend);
    bool FehltageSetzen(const QString& name, qint32 fehltage);
    bool BankverbindungSetzen(const QString& name, const QString& iban, const QString& inhaber);
    bool ZeitraumSetzen(const TZeitraum& zeitraum);

    // What clearing took: every person's amounts with their recurring marks, their sum and
    // absent days, in the household's order, and the period.
    struct TGeloescht {
        struct TPerson {
            QString Name;
            QStringList Ausgaben;
            double Summe = 0;
            qint32 Fehltage = 0;
            QList<bool> Wiederkehrend = {};
        };
        std::vector<TPerson> Personen;
        TZeitraum Zeitraum;
    };
    // Every person loses the amounts with their recurring marks and the absent days (descriptions
    // stay, unseen and unsaved without amounts); both dates become the day of `jetzt`, each keeping
    // its time of day, and LetztesVon becomes `jetzt`. Returns what it took, for
    // EingabenWiederherstellen.
    TGeloescht EingabenLoeschen(const QDateTime& jetzt);
    // Gives back what clearing took, to the people who are still there under those names.
    void EingabenWiederherstellen(const TGeloescht& geloescht);

    // Everything becomes `stand`: a loaded file, a state brought back. The roster takes the
    // names as TNamenListe takes them; the records keep the order of `stand`, and their marks
    // as MarkenBereinigen leaves them.
    void StandSetzen(const TEingabenStand& stand);

Q_SIGNALS:
    void Geaendert(const TAenderung& aenderung);

private:
    TMiBeWoAusgaben& Person(const QString& name);
    TMiBeWoAusgaben* Finden(const QString& name) const;
    void Melden(TAenderung::TArt art, const QString& name = QString(),
                const QString& alterName = QString());
    void DatenSetzen(TMiBeWoAusgaben& person, const TPersonDaten& daten);

    QLocale m_locale;
    TZeitraum m_zeitraum;
    TNamenListe m_namenListe;
    TWGAusgaben m_haushalt;
    // Where Finden found a record last.
    mutable int m_gefunden = -1;
};

// The sum of amount lines by the amount rule, from the first line to the last, as the grid forms
// it; `lesbar` tells whether every line that is not empty reads.
double ZeilenSumme(const QStringList& ausgaben, const QLocale& locale, bool* lesbar = nullptr);

// The recurring marks of `zeilen` amount lines as the records hold them: entry i for line i, the
// entries beyond the lines dropped, and none after the last marked line. So marks that mean the
// same are equal lists, and a person without recurring lines has the empty list.
QList<bool> MarkenBereinigen(QList<bool> wiederkehrend, qsizetype zeilen);
// Whether line `zeile` is marked; a line without an entry is not.
inline bool IstWiederkehrend(const QList<bool>& wiederkehrend, qsizetype zeile)
{
    return zeile >= 0 && zeile < wiederkehrend.size() && wiederkehrend[zeile];
}
