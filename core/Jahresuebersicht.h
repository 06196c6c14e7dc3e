#pragma once

#include "Eingaben.h"
#include "Zeitraum.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The months of a year side by side: for every settled month (the kept ones and the current one)
// its period, days, total, presence days and daily rate, and for each person what he or she paid,
// the share and the shortfall.

// One month as the overview takes it: its inputs, or, where they cannot be had (a report kept
// without its data file, a data file that does not read), its period and why there are none.
struct TJahresMonat {
    TZeitraum Zeitraum;
    std::optional<TEingabenStand> Stand;
    // Why there are no inputs, as a short German phrase; empty when there are.
    QString OhneZahlen;
    // The inputs the window edits, not kept yet.
    bool Laufend = false;
};

// One person in one month.
struct TPersonImMonat {
    // The person was on the month's roster and included.
    bool Dabei = false;
    double Summe = 0;
    // The share and the shortfall, computed only where at least two people were included.
    std::optional<double> Sollte;
    std::optional<double> Fehlbetrag;
};

struct TMonatImJahr {
    TZeitraum Zeitraum;
    // "November 2026", "01.11.2026 bis 15.11.2026".
    QString Titel;
    quint16 Tage = 0;
    qint64 Anwesend = 0;
    double GesamtSumme = 0;
    double Tagessatz = 0;
    // How many people were included.
    int DabeiAnzahl = 0;
    // Nobody was included, or nobody's amounts add up to anything: the month is shown as such,
    // not left out.
    bool NiemandDabei = false;
    bool KeineBetraege = false;
    // The month of the inputs being edited.
    bool Laufend = false;
    // Why the month has no figures (TJahresMonat::OhneZahlen); it still has its days.
    QString OhneZahlen;
    // One entry per name of the overview (TJahresuebersicht::Namen), in that order.
    std::vector<TPersonImMonat> Personen;
};

// The year's months added up, as the columns of the table add up: the days of all months, the
// presence days and totals of those with figures and the rate these give, and each person's
// amounts, shares and shortfalls (Dabei: included in at least one month; Sollte and Fehlbetrag:
// in at least one month with shares).
struct TJahresSumme {
    qint64 Tage = 0;
    qint64 Anwesend = 0;
    double GesamtSumme = 0;
    double Tagessatz = 0;
    std::vector<TPersonImMonat> Personen;
};

struct TJahresuebersicht {
    int Jahr = 0;
    // Every name that stands on a roster of the year's months, sorted as a roster sorts.
    QStringList Namen;
    // The months whose period begins in the year, by their start.
    std::vector<TMonatImJahr> Monate;
    TJahresSumme Zusammen;
};

// The months of the overview: the kept ones and the inputs being edited, marked Laufend, unless
// a kept month of that period holds exactly those inputs (the month was kept as it stands).
std::vector<TJahresMonat> MitLaufendemMonat(std::vector<TJahresMonat> abgelegt,
                                            const TEingabenStand& laufend, const QLocale& locale);

// The overview of `jahr`; a month belongs to the year its period begins in. Months of other years
// are left out.
TJahresuebersicht JahresuebersichtErstellen(int jahr, const std::vector<TJahresMonat>& monate,
                                            const QLocale& locale);
// The same for months that all have their inputs.
TJahresuebersicht JahresuebersichtErstellen(int jahr, const std::vector<TEingabenStand>& monate,
                                            const QLocale& locale);

// The years in which the months begin, newest first, each once.
QList<int> JahreDerMonate(const std::vector<TJahresMonat>& monate);
QList<int> JahreDerMonate(const std::vector<TEingabenStand>& monate);

// The overview as a table of texts, as the window shows it and the print lists it: one row per
// month and a last one for the year ("Zusammen"), each with the month's columns (JahresSpalten)
// and three per person (PersonenSpalten). Numbers as the results page writes them; what the month
// lacks is said in the column "Hinweis".
inline const QStringList JahresSpalten = {
    QStringLiteral("Zeitraum"),         QStringLiteral("Tage"),      QStringLiteral("Gesamtsumme"),
    QStringLiteral("Anwesenheitstage"), QStringLiteral("Tagessatz"), QStringLiteral("Hinweis")};
inline const QStringList PersonenSpalten = {QStringLiteral("ausgegeben"), QStringLiteral("Anteil"),
                                            QStringLiteral("Fehlbetrag")};
inline const QString ZusammenText = QStringLiteral("Zusammen");
inline const QString NiemandDabeiText = QStringLiteral("niemand dabei");
inline const QString KeineBetraegeText = QStringLiteral("keine Beträge");
inline const QString EinePersonText = QStringLiteral("nur eine Person dabei");
inline const QString LaufendText = QStringLiteral("laufende Abrechnung");
inline const QString NichtDabeiText = QStringLiteral("nicht dabei");

struct TJahresZeile {
    // The texts of JahresSpalten.
    QStringList Monat;
    // Per name of the overview, the texts of PersonenSpalten.
    QList<QStringList> Personen;
};
QList<TJahresZeile> JahresTabelle(const TJahresuebersicht& uebersicht, const QLocale& locale);
