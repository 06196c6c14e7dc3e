#include "PdfBericht.h"

#include "Bericht.h"
#include "Drucker.h"
#include "Fehler.h"
#include "Zeitraum.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryFile>

#include <cstdio>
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

} // namespace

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

    // Hidden and unique, so that neither the user nor a second report sees it half-written.
    QTemporaryFile zwischen(QDir(ordner).filePath(QStringLiteral(".quendal-XXXXXX.pdf")));
    if (!zwischen.open()) {
        throw fehler(QStringLiteral("Im Ordner \"%1\" kann keine Datei angelegt werden.")
                         .arg(Anzeige(ordner)));
    }
    // The printer opens the file by its name; the temporary file keeps it reserved until then
    // and removes it when the report does not get through.
    const QString zwischenPfad = zwischen.fileName();
    zwischen.close();
    // The report is a document like any other: readable by all, not only by its owner as a
    // temporary file is.
    zwischen.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                            QFileDevice::ReadGroup | QFileDevice::ReadOther);

    std::unique_ptr<TDrucker> pdf = drucker.PdfDrucker(zwischenPfad);
    if (!pdf)
        throw fehler(QStringLiteral("Dieser Drucker kann nicht in eine Datei drucken."));
    try {
        BerichtSchreiben(*pdf, bericht, heute, locale);
    } catch (const TFehler& druckFehler) {
        throw fehler(druckFehler.Meldung());
    }
    pdf.reset();

    // rename() replaces a file that is there in one step: the target is always either the old
    // file or the whole report.
    if (std::rename(QFile::encodeName(zwischenPfad).constData(),
                    QFile::encodeName(ziel).constData()) != 0) {
        throw fehler(QStringLiteral("Die Datei kann dort nicht gespeichert werden."));
    }
    zwischen.setAutoRemove(false);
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
    return QStringLiteral("Abrechnung ") + ZeitraumWorte(zeitraum, locale) + QStringLiteral(".pdf");
}
