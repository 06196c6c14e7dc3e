#include "PdfBericht.h"

#include "Bericht.h"
#include "Drucker.h"
#include "Fehler.h"
#include "Zeitraum.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QLocale>
#include <QSaveFile>

#include <cerrno>
#include <memory>

namespace {

QString Anzeige(const QString& pfad)
{
    return QDir::toNativeSeparators(QFileInfo(pfad).absoluteFilePath());
}

const QString DerBericht = QStringLiteral("Der Bericht");

// `was` names what was to be saved: "Der Bericht".
TFehler PdfFehler(const QString& ziel, const QString& grund, const QString& was = DerBericht)
{
    return TFehler(QStringLiteral("%1 konnte nicht als PDF-Datei \"%2\" gespeichert werden. %3")
                       .arg(was, Anzeige(ziel), grund));
}

// What the system's error number tells the user about a file that could not be made or written,
// after a blank; nothing where it tells nothing he can act on.
QString Ursache(int fehlerNummer)
{
    switch (fehlerNummer) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral(" Auf dem Datenträger ist kein Platz mehr frei.");
    case EFBIG:
        return QStringLiteral(" Sie würde größer, als das System einer Datei erlaubt.");
    case EROFS:
        return QStringLiteral(" Der Datenträger ist schreibgeschützt.");
    case EACCES:
    case EPERM:
        return QStringLiteral(" Es fehlt das Recht, dort zu schreiben.");
    case EIO:
        return QStringLiteral(" Der Datenträger meldet einen Fehler beim Schreiben.");
    default:
        return {};
    }
}

// Takes what the PDF writer writes and passes it on to the target, whole: the writer looks at no
// write's result, so a full disk would leave it writing on into nothing. The first write that
// fails is noted with the system's error number of that moment, and nothing is written after it.
class TSchreibWaechter : public QIODevice {
public:
    explicit TSchreibWaechter(QIODevice& ziel) : m_ziel(ziel)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    bool Fehlgeschlagen() const { return m_fehlgeschlagen; }
    int FehlerNummer() const { return m_fehlerNummer; }

protected:
    qint64 readData(char* /*daten*/, qint64 /*hoechstens*/) override { return -1; }
    qint64 writeData(const char* daten, qint64 laenge) override
    {
        if (m_fehlgeschlagen)
            return -1;
        for (qint64 geschrieben = 0; geschrieben < laenge;) {
            errno = 0;
            const qint64 jetzt = m_ziel.write(daten + geschrieben, laenge - geschrieben);
            if (jetzt <= 0) {
                m_fehlerNummer = errno;
                m_fehlgeschlagen = true;
                return -1;
            }
            geschrieben += jetzt;
        }
        return laenge;
    }

private:
    QIODevice& m_ziel;
    bool m_fehlgeschlagen = false;
    int m_fehlerNummer = 0;
};

// The report's facility for a PDF file written into a device (TDrucker::PdfDrucker), behind the
// guard that sees every write of it.
class TPdfAusgabe {
public:
    TPdfAusgabe(const TDrucker& drucker, QIODevice& ziel)
        : m_waechter(ziel), m_pdf(drucker.PdfDrucker(m_waechter))
    {
        if (!m_pdf)
            throw TFehler(QStringLiteral("Dieser Drucker kann nicht in eine Datei drucken."));
    }

    TDrucker& Drucker() { return *m_pdf; }

    // Ends the file; raises TFehler when the device did not take all of it.
    void Beenden()
    {
        m_pdf.reset();
        if (m_waechter.Fehlgeschlagen()) {
            throw TFehler(QStringLiteral("Die Datei konnte nicht vollständig geschrieben werden.") +
                          Ursache(m_waechter.FehlerNummer()));
        }
    }

private:
    TSchreibWaechter m_waechter;
    std::unique_ptr<TDrucker> m_pdf;
};

// The PDF file `ziel` while it is written. Written as the data file is: into a file of its own
// that takes the target's place only once the report is in it whole and on the disk; until then
// the target stays as it was, and a report that does not get through leaves nothing behind.
// Unbuffered, so that every write reaches the file at once and one that fails is noticed with its
// reason. Every failure is raised as PdfFehler, naming the file and what was to be saved.
class TPdfDatei {
public:
    explicit TPdfDatei(const QString& ziel, const QString& was = DerBericht)
        : m_ziel(ziel), m_was(was), m_datei(ziel)
    {
        const QString ordner = QFileInfo(ziel).absolutePath();
        const QFileInfo ordnerInfo(ordner);
        if (!ordnerInfo.exists())
            throw Fehler(QStringLiteral("Den Ordner \"%1\" gibt es nicht.").arg(Anzeige(ordner)));
        if (!ordnerInfo.isDir())
            throw Fehler(QStringLiteral("\"%1\" ist kein Ordner.").arg(Anzeige(ordner)));
        if (QFileInfo(ziel).isDir())
            throw Fehler(QStringLiteral("\"%1\" ist ein Ordner.").arg(Anzeige(ziel)));
        if (!m_datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            const int fehlerNummer = errno;
            throw Fehler(QStringLiteral("Im Ordner \"%1\" kann keine Datei angelegt werden.")
                             .arg(Anzeige(ordner)) +
                         Ursache(fehlerNummer));
        }
    }

    QIODevice& Geraet() { return m_datei; }
    TFehler Fehler(const QString& grund) const { return PdfFehler(m_ziel, grund, m_was); }

    // The file takes the target's place.
    void Uebernehmen()
    {
        if (!m_datei.commit()) {
            const int fehlerNummer = errno;
            throw Fehler(QStringLiteral("Die Datei kann dort nicht gespeichert werden.") +
                         Ursache(fehlerNummer));
        }
    }

private:
    QString m_ziel;
    QString m_was;
    QSaveFile m_datei;
};

// The folder of the kept reports, made where it is missing. A file in the folder's place is left
// to the write, which names it.
void AblageAnlegen(const QString& ordner, const QString& ziel)
{
    if (!QFileInfo::exists(ordner) && !QDir().mkpath(ordner)) {
        throw PdfFehler(
            ziel,
            QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden.").arg(Anzeige(ordner)));
    }
}

// Every step of the report goes to the printer and then alike to the facility of its copy, so
// that the report is written once for both: its codes, for one, are made once. Each of them lays
// out and draws its own pages, as it would for the report alone, so the printer's pages and the
// copy are what they would be apart. A failure of the copy ends the copy and not the print: the
// copy's facility gets no step after it, and KopieFehler() tells what failed.
class TMitKopie : public TDrucker {
public:
    TMitKopie(TDrucker& drucker, TDrucker* kopie) : m_drucker(drucker), m_kopie(kopie) {}

    const QString& KopieFehler() const { return m_kopieFehler; }

    void SchriftName(const QString& name) override
    {
        m_drucker.SchriftName(name);
        Kopie([&] { m_kopie->SchriftName(name); });
    }
    void SchriftGroesse(int punkte) override
    {
        m_drucker.SchriftGroesse(punkte);
        Kopie([&] { m_kopie->SchriftGroesse(punkte); });
    }
    void SchriftFett(bool fett) override
    {
        m_drucker.SchriftFett(fett);
        Kopie([&] { m_kopie->SchriftFett(fett); });
    }
    void Hochformat() override
    {
        m_drucker.Hochformat();
        Kopie([&] { m_kopie->Hochformat(); });
    }
    // The printer's fonts choose the closing font, and the copy shows the report as printed.
    QStringList Schriften() const override { return m_drucker.Schriften(); }

    void KanalOeffnen() override
    {
        m_drucker.KanalOeffnen();
        Kopie([&] { m_kopie->KanalOeffnen(); });
    }
    void Schreiben(const QString& text) override
    {
        m_drucker.Schreiben(text);
        Kopie([&] { m_kopie->Schreiben(text); });
    }
    void ZeileEnde() override
    {
        m_drucker.ZeileEnde();
        Kopie([&] { m_kopie->ZeileEnde(); });
    }
    void Leeren() override
    {
        m_drucker.Leeren();
        Kopie([&] { m_kopie->Leeren(); });
    }
    void KanalSchliessen() override
    {
        m_drucker.KanalSchliessen();
        Kopie([&] { m_kopie->KanalSchliessen(); });
    }
    void NeueSeite() override
    {
        m_drucker.NeueSeite();
        Kopie([&] { m_kopie->NeueSeite(); });
    }
    void CodeBlock(const TCodeBild& code, double kanteMm, const QStringList& zeilen) override
    {
        m_drucker.CodeBlock(code, kanteMm, zeilen);
        Kopie([&] { m_kopie->CodeBlock(code, kanteMm, zeilen); });
    }
    void Grafik(double breiteMm, double hoeheMm, const TMaler& malen) override
    {
        m_drucker.Grafik(breiteMm, hoeheMm, malen);
        Kopie([&] { m_kopie->Grafik(breiteMm, hoeheMm, malen); });
    }
    void ZeilenZusammenhalten(int zeilen) override
    {
        m_drucker.ZeilenZusammenhalten(zeilen);
        Kopie([&] { m_kopie->ZeilenZusammenhalten(zeilen); });
    }

    bool Eingerichtet() const override { return m_drucker.Eingerichtet(); }
    std::unique_ptr<TDrucker> PdfDrucker(QIODevice& ziel) const override
    {
        return m_drucker.PdfDrucker(ziel);
    }

private:
    template <class F> void Kopie(F&& schritt)
    {
        if (!m_kopie)
            return;
        try {
            schritt();
        } catch (const TFehler& fehler) {
            m_kopieFehler = fehler.Meldung();
            m_kopie = nullptr;
        }
    }

    TDrucker& m_drucker;
    TDrucker* m_kopie;
    QString m_kopieFehler;
};

} // namespace

void AlsPdfSchreiben(const TDrucker& drucker, const std::function<void(TDrucker&)>& schreiben,
                     QIODevice& ziel)
{
    TPdfAusgabe ausgabe(drucker, ziel);
    schreiben(ausgabe.Drucker());
    ausgabe.Beenden();
}

void AlsPdfSchreiben(const TDrucker& drucker, const std::function<void(TDrucker&)>& schreiben,
                     const QString& was, const QString& ziel)
{
    TPdfDatei datei(ziel, was);
    try {
        AlsPdfSchreiben(drucker, schreiben, datei.Geraet());
    } catch (const TFehler& druckFehler) {
        throw datei.Fehler(druckFehler.Meldung());
    }
    datei.Uebernehmen();
}

void BerichtAlsPdfSchreiben(const TDrucker& drucker, const TBericht& bericht, const QDate& heute,
                            const QLocale& locale, QIODevice& ziel)
{
    AlsPdfSchreiben(
        drucker, [&](TDrucker& pdf) { BerichtSchreiben(pdf, bericht, heute, locale); }, ziel);
}

void BerichtAlsPdfSchreiben(const TDrucker& drucker, const TBericht& bericht, const QDate& heute,
                            const QLocale& locale, const QString& ziel)
{
    AlsPdfSchreiben(
        drucker, [&](TDrucker& pdf) { BerichtSchreiben(pdf, bericht, heute, locale); }, DerBericht,
        ziel);
}

void BerichtAblegen(const TDrucker& drucker, const TBericht& bericht, const QDate& heute,
                    const QLocale& locale, const QString& ordner, const QString& name)
{
    const QString ziel = QDir(ordner).filePath(name);
    AblageAnlegen(ordner, ziel);
    BerichtAlsPdfSchreiben(drucker, bericht, heute, locale, ziel);
}

QString BerichtDruckenUndAblegen(TDrucker& drucker, const TBericht& bericht, const QDate& heute,
                                 const QLocale& locale, const QString& ordner, const QString& name)
{
    const QString ziel = QDir(ordner).filePath(name);
    // The file is declared before the output that writes into it, so that it goes after it.
    std::unique_ptr<TPdfDatei> datei;
    std::unique_ptr<TPdfAusgabe> ausgabe;
    QString kopieFehler;
    try {
        AblageAnlegen(ordner, ziel);
        datei = std::make_unique<TPdfDatei>(ziel);
        try {
            ausgabe = std::make_unique<TPdfAusgabe>(drucker, datei->Geraet());
        } catch (const TFehler& fehler) {
            throw datei->Fehler(fehler.Meldung());
        }
    } catch (const TFehler& fehler) {
        kopieFehler = fehler.Meldung();
    }
    if (!ausgabe) {
        // The report is printed all the same, without its copy.
        BerichtSchreiben(drucker, bericht, heute, locale);
        return kopieFehler;
    }

    // A failed print raises its error here; the copy then goes unfinished, and a copy kept
    // before stays as it was.
    TMitKopie beide(drucker, &ausgabe->Drucker());
    BerichtSchreiben(beide, bericht, heute, locale);
    try {
        if (!beide.KopieFehler().isEmpty())
            throw datei->Fehler(beide.KopieFehler());
        try {
            ausgabe->Beenden();
        } catch (const TFehler& fehler) {
            throw datei->Fehler(fehler.Meldung());
        }
        datei->Uebernehmen();
    } catch (const TFehler& fehler) {
        return fehler.Meldung();
    }
    return {};
}

QString PdfDateiName(const TZeitraum& zeitraum, const QLocale& locale)
{
    return AbrechnungsName(zeitraum, locale) + QStringLiteral(".pdf");
}
