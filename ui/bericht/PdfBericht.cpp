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

TFehler PdfFehler(const QString& ziel, const QString& grund)
{
    return TFehler(
        QStringLiteral("Der Bericht konnte nicht als PDF-Datei \"%1\" gespeichert werden. %2")
            .arg(Anzeige(ziel), grund));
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

} // namespace

void BerichtAlsPdfSchreiben(const TDrucker& drucker, const TBericht& bericht, const QDate& heute,
                            const QLocale& locale, QIODevice& ziel)
{
    TSchreibWaechter waechter(ziel);
    std::unique_ptr<TDrucker> pdf = drucker.PdfDrucker(waechter);
    if (!pdf)
        throw TFehler(QStringLiteral("Dieser Drucker kann nicht in eine Datei drucken."));
    BerichtSchreiben(*pdf, bericht, heute, locale);
    pdf.reset();
    if (waechter.Fehlgeschlagen()) {
        throw TFehler(QStringLiteral("Die Datei konnte nicht vollständig geschrieben werden.") +
                      Ursache(waechter.FehlerNummer()));
    }
}

void BerichtAlsPdfSchreiben(const TDrucker& drucker, const TBericht& bericht, const QDate& heute,
                            const QLocale& locale, const QString& ziel)
{
    const QString ordner = QFileInfo(ziel).absolutePath();
    const auto fehler = [&](const QString& grund) { return PdfFehler(ziel, grund); };
    const QFileInfo ordnerInfo(ordner);
    if (!ordnerInfo.exists())
        throw fehler(QStringLiteral("Den Ordner \"%1\" gibt es nicht.").arg(Anzeige(ordner)));
    if (!ordnerInfo.isDir())
        throw fehler(QStringLiteral("\"%1\" ist kein Ordner.").arg(Anzeige(ordner)));
    if (QFileInfo(ziel).isDir())
        throw fehler(QStringLiteral("\"%1\" ist ein Ordner.").arg(Anzeige(ziel)));

    // Written as the data file is: into a file of its own that takes the target's place only
    // once the report is in it whole and on the disk; until then the target stays as it was, and
    // a report that does not get through leaves nothing behind. Unbuffered, so that every write
    // reaches the file at once and one that fails is noticed with its reason.
    QSaveFile datei(ziel);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int fehlerNummer = errno;
        throw fehler(QStringLiteral("Im Ordner \"%1\" kann keine Datei angelegt werden.")
                         .arg(Anzeige(ordner)) +
                     Ursache(fehlerNummer));
    }
    try {
        BerichtAlsPdfSchreiben(drucker, bericht, heute, locale, datei);
    } catch (const TFehler& druckFehler) {
        throw fehler(druckFehler.Meldung());
    }
    if (!datei.commit()) {
        const int fehlerNummer = errno;
        throw fehler(QStringLiteral("Die Datei kann dort nicht gespeichert werden.") +
                     Ursache(fehlerNummer));
    }
}

void BerichtAblegen(const TDrucker& drucker, const TBericht& bericht, const QDate& heute,
                    const QLocale& locale, const QString& ordner, const QString& name)
{
    const QString ziel = QDir(ordner).filePath(name);
    // A file in the folder's place is left to the write, which names it.
    if (!QFileInfo::exists(ordner) && !QDir().mkpath(ordner)) {
        throw PdfFehler(
            ziel,
            QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden.").arg(Anzeige(ordner)));
    }
    BerichtAlsPdfSchreiben(drucker, bericht, heute, locale, ziel);
}

QString PdfDateiName(const TZeitraum& zeitraum, const QLocale& locale)
{
    return AbrechnungsName(zeitraum, locale) + QStringLiteral(".pdf");
}
