#include "IniDatei.h"

#include "Fehler.h"
#include "Schreibfehler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace {

bool AllesSchreiben(const QByteArray& bytes, QIODevice& geraet)
{
    qint64 geschrieben = 0;
    while (geschrieben < bytes.size()) {
        const qint64 jetzt =
            geraet.write(bytes.constData() + geschrieben, bytes.size() - geschrieben);
        if (jetzt <= 0)
            return false;
        geschrieben += jetzt;
    }
    return true;
}

} // namespace

QString NichtLesbarGrund(const QString& pfad)
{
    // A folder in the file's place cannot be read either; that it is a folder says more.
    if (QFileInfo(pfad).isDir())
        return SchreibHindernis(pfad, 0);
    return QStringLiteral("Die Datei kann nicht gelesen werden; damit nichts von ihr verloren "
                          "geht, wird sie nicht ersetzt.");
}

QString SchreibFehlerText(const QString& pfad, const QString& grund)
{
    return QStringLiteral("Unable to write to %1\n%2")
        .arg(QDir::toNativeSeparators(QFileInfo(pfad).absoluteFilePath()), grund);
}

TIniDokument IniLesen(QIODevice& geraet)
{
    return TIniDokument::AusBytes(geraet.readAll());
}

std::optional<TIniDokument> IniLesen(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.exists())
        return TIniDokument();
    if (!datei.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = datei.readAll();
    if (datei.error() != QFileDevice::NoError)
        return std::nullopt;
    return TIniDokument::AusBytes(bytes);
}

bool IniSchreiben(const TIniDokument& dokument, QIODevice& geraet)
{
    return AllesSchreiben(dokument.AlsBytes(), geraet);
}

QString DateiErsetzen(const QByteArray& bytes, const QString& pfad)
{
    // The user's data folder of an installed program does not exist before its first write. A
    // folder that cannot be made shows as the failed open below.
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    // The error number is taken right after the step that failed, before anything else can
    // change it; it says what Qt's error text does not (a full disk, a protected medium).
    QSaveFile datei(pfad);
    errno = 0;
    if (!datei.open(QIODevice::WriteOnly))
        return SchreibGrund(pfad, errno, datei.errorString());
    // Qt 6.4's commit() does not notice when emptying its write buffer fails (a full disk,
    // the file size limit): it would rename a cut file over the old one. The buffer is
    // therefore emptied and checked here first.
    errno = 0;
    if (!AllesSchreiben(bytes, datei) || !datei.flush()) {
        const int fehlerNummer = errno;
        const QString systemText = datei.errorString();
        datei.cancelWriting();
        return SchreibGrund(pfad, fehlerNummer, systemText);
    }
    errno = 0;
    if (!datei.commit())
        return SchreibGrund(pfad, errno, datei.errorString());
    return {};
}

void IniSchreiben(const TIniDokument& dokument, const QString& pfad)
{
    // Encoded first: a text the code page cannot hold stops the save before the file is opened.
    const QByteArray bytes = dokument.AlsBytes();
    if (const QString grund = DateiErsetzen(bytes, pfad); !grund.isEmpty())
        throw TFehler(SchreibFehlerText(pfad, grund));
}

void IniAendern(const QString& pfad, const std::function<void(TIniDokument&)>& aenderung)
{
    std::optional<TIniDokument> dokument = IniLesen(pfad);
    if (!dokument)
        throw TFehler(SchreibFehlerText(pfad, NichtLesbarGrund(pfad)));
    aenderung(*dokument);
    IniSchreiben(*dokument, pfad);
}
