#pragma once

#include "DatenDatei.h"
#include "Eingaben.h"
#include "NamenAenderung.h"

#include <QDateTime>
#include <QString>
#include <QUndoCommand>

// The undo steps: one for each operation the user makes on the month's inputs, taken back
// (undo) and done again (redo) by the operations of the inputs, and of the data file where the
// operation writes it at once (the roster and the person's section). A step that the handler has
// done already, because its write may fail before anything is to be remembered, is pushed done:
// the push's redo does nothing. A step's undo or redo that cannot write raises TFehler with the
// German message and leaves the inputs as they were; the history stays where it was.
//
// Steps of one edit join (mergeWith): the key releases of one cell, the keystrokes in the
// absent-days field, the changes of one date edit, told by the edit's number (`bearbeitung`)
// that the window counts on whenever the focus, the cell or the shown person changes. An edit
// that ends where it began is no step (it is obsolete and goes); one that ends showing what it
// began with gives the record back as it began.
class TSchritt : public QUndoCommand {
public:
    explicit TSchritt(TEingaben& eingaben, const QString& text);

    // The person the step concerns, by the name it has once the step is taken back
    // (`zurueck`) or done; empty for none (the period, clearing all inputs).
    virtual QString Person(bool zurueck) const;

    void undo() final;
    void redo() final;

protected:
    // The first redo, from the push, does nothing: the handler has done the step.
    void AlsGetanMerken() { m_getan = true; }
    virtual void Tun() = 0;
    virtual void Zuruecknehmen() = 0;

    TEingaben& m_eingaben;

private:
    bool m_getan = false;
};

// The ids of the steps that may join.
enum class TSchrittArt { Zeilen = 1, Fehltage, Zeitraum };

// Whether the grid shows two sets of lines alike: one row per amount (one empty row for none),
// each with the description and the mark of its row.
bool ZeilenGleichGezeigt(const TZeilen& a, const TZeilen& b);
// The lines as a closed cell keeps them: a sign alone, which is an amount begun in the open cell,
// is none.
TZeilen ZeilenOhneVorzeichen(TZeilen zeilen);

// What the user did to a person's amount lines, for the text of the step. JedenMonat: a line
// marked as coming every month, or its mark taken off.
enum class TZeilenAenderung { Tippen, ZeileLoeschen, Einfuegen, JedenMonat };

// The amount lines of a person: what a key release in the grid, a paste or the deletion of a row
// stored. Typing joins the next typing of the same person and edit.
class TZeilenSchritt : public TSchritt {
public:
    TZeilenSchritt(TEingaben& eingaben, const QString& name, const TZeilen& vorher,
                   const TZeilen& nachher, int bearbeitung, TZeilenAenderung art);
    QString Person(bool zurueck) const override;
    int id() const override { return static_cast<int>(TSchrittArt::Zeilen); }
    bool mergeWith(const QUndoCommand* andere) override;
    // Whether typing into the person's lines in that edit joins this step.
    bool Verbindbar(const QString& name, int bearbeitung) const;

private:
    void Tun() override;
    void Zuruecknehmen() override;
    void Beschriften();

    QString m_name;
    TZeilen m_vorher;
    TZeilen m_nachher;
    int m_bearbeitung;
    TZeilenAenderung m_art;
    // The lines the cell being typed gave the first time; done again, with the cell closed, a
    // sign alone is none.
    bool m_erstesMal = true;
};

class TFehltageSchritt : public TSchritt {
public:
    TFehltageSchritt(TEingaben& eingaben, const QString& name, qint32 vorher, qint32 nachher,
                     int bearbeitung);
    QString Person(bool zurueck) const override;
    int id() const override { return static_cast<int>(TSchrittArt::Fehltage); }
    bool mergeWith(const QUndoCommand* andere) override;

private:
    void Tun() override;
    void Zuruecknehmen() override;

    QString m_name;
    qint32 m_vorher;
    qint32 m_nachher;
    int m_bearbeitung;
};

class TZeitraumSchritt : public TSchritt {
public:
    TZeitraumSchritt(TEingaben& eingaben, const TZeitraum& vorher, const TZeitraum& nachher,
                     int bearbeitung);
    int id() const override { return static_cast<int>(TSchrittArt::Zeitraum); }
    bool mergeWith(const QUndoCommand* andere) override;

private:
    void Tun() override;
    void Zuruecknehmen() override;

    TZeitraum m_vorher;
    TZeitraum m_nachher;
    int m_bearbeitung;
};

// Whether the period shows the same: mode and days, whatever the times of day and LetztesVon.
bool ZeitraumGleichGezeigt(const TZeitraum& a, const TZeitraum& b);

// A person included (`dabei`) or excluded.
class TTeilnahmeSchritt : public TSchritt {
public:
    TTeilnahmeSchritt(TEingaben& eingaben, const QString& name, bool dabei);
    QString Person(bool zurueck) const override;

private:
    void Tun() override;
    void Zuruecknehmen() override;

    QString m_name;
    bool m_dabei;
};

class TKontoSchritt : public TSchritt {
public:
    struct TKonto {
        QString IBAN;
        QString Kontoinhaber;
    };
    TKontoSchritt(TEingaben& eingaben, const QString& name, const TKonto& vorher,
                  const TKonto& nachher);
    QString Person(bool zurueck) const override;

private:
    void Tun() override;
    void Zuruecknehmen() override;

    QString m_name;
    TKonto m_vorher;
    TKonto m_nachher;
};

// Clearing all inputs at the moment `jetzt`, which clearing again takes too.
class TLoeschenSchritt : public TSchritt {
public:
    TLoeschenSchritt(TEingaben& eingaben, const QDateTime& jetzt);

private:
    void Tun() override;
    void Zuruecknehmen() override;

    QDateTime m_jetzt;
    TEingaben::TGeloescht m_geloescht;
};

// A name added to the roster, pushed done (NameAufnehmen).
class TAufnahmeSchritt : public TSchritt {
public:
    TAufnahmeSchritt(TEingaben& eingaben, const TDatenDatei& datei, const QString& name,
                     TAbschnittsStand vorher);
    QString Person(bool zurueck) const override;

private:
    void Tun() override;
    void Zuruecknehmen() override;

    const TDatenDatei& m_datei;
    QString m_name;
    TAbschnittsStand m_vorher;
    TEingaben::TEntfernt m_entfernt;
};

// A name taken off the roster with everything the person had, pushed done (NameStreichen).
class TEntfernenSchritt : public TSchritt {
public:
    TEntfernenSchritt(TEingaben& eingaben, const TDatenDatei& datei, TStreichung streichung);
    QString Person(bool zurueck) const override;

private:
    void Tun() override;
    void Zuruecknehmen() override;

    const TDatenDatei& m_datei;
    TStreichung m_streichung;
};

// A name renamed, pushed done (NameUmbenennen).
class TUmbenennenSchritt : public TSchritt {
public:
    TUmbenennenSchritt(TEingaben& eingaben, const TDatenDatei& datei, const QString& alt,
                       const QString& neu, TAbschnittsStand vorher);
    QString Person(bool zurueck) const override;

private:
    void Tun() override;
    void Zuruecknehmen() override;

    const TDatenDatei& m_datei;
    QString m_alt;
    QString m_neu;
    TAbschnittsStand m_vorher;
};

// A kept month taken back into the window with its own roster, in place of the inputs as they
// were, pushed done (StandUebernehmen).
class TZurueckholenSchritt : public TSchritt {
public:
    TZurueckholenSchritt(TEingaben& eingaben, const TDatenDatei& datei, const QString& text,
                         TEingabenStand vorher, TEingabenStand nachher,
                         TAbschnittsStand abschnitte);

private:
    void Tun() override;
    void Zuruecknehmen() override;

    const TDatenDatei& m_datei;
    TEingabenStand m_vorher;
    TEingabenStand m_nachher;
    TAbschnittsStand m_abschnitte;
};

// A settled period closed: the inputs become those the next period starts with (`naechster`,
// NaechsterStand), and taken back, those of the period closed. The roster stays: the data file
// follows by the save as you go. The kept files stay in the reports' folder either way.
class TAbschlussSchritt : public TSchritt {
public:
    TAbschlussSchritt(TEingaben& eingaben, const QString& text, TEingabenStand naechster);

private:
    void Tun() override;
    void Zuruecknehmen() override;

    TEingabenStand m_vorher;
    TEingabenStand m_nachher;
};
