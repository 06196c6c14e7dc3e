#include "IniDatei.h"

#include "Fehler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

QString SchreibFehlerText(const QString& pfad)
{
    return QStringLiteral("Unable to write to %1")
        .arg(QDir::toNativeSeparators(QFileInfo(pfad).absoluteFilePath()));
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

void IniSchreiben(const TIniDokument& dokument, const QString& pfad)
{
    // Encoded first: a text the code page cannot hold stops the save before the file is opened.
    const QByteArray bytes = dokument.AlsBytes();
    // The user's data folder of an installed program does not exist before its first write. A
    // folder that cannot be made shows as the failed open below.
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        throw TFehler(SchreibFehlerText(pfad));
    // Qt 6.4's commit() does not notice when emptying its write buffer fails (a full disk,
    // the file size limit): it would rename a cut file over the old one. The buffer is
    // therefore emptied and checked here first.
    if (!AllesSchreiben(bytes, datei) || !datei.flush()) {
        datei.cancelWriting();
        throw TFehler(SchreibFehlerText(pfad));
    }
    if (!datei.commit())
        throw TFehler(SchreibFehlerText(pfad));
}

void IniAendern(const QString& pfad, const std::function<void(TIniDokument&)>& aenderung)
{
    std::optional<TIniDokument> dokument = IniLesen(pfad);
    if (!dokument)
        throw TFehler(SchreibFehlerText(pfad));
    aenderung(*dokument);
    IniSchreiben(*dokument, pfad);
}
