#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Whole files for tests: the bytes of a file ("<fehlt>" when it cannot be read), and writing
// bytes into one.
inline QByteArray DateiInhalt(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return QByteArray("<fehlt>");
    return datei.readAll();
}

inline bool DateiSchreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size();
}
