#pragma once

#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

// A picture file read in the format its name ends in ("xpm", "png"). Qt's own loading (a QIcon
// or QPixmap made from a file name) first asks every image format plugin whether it can read
// the file, which loads them all, libjpeg with them, at the program's first picture.
inline QPixmap BildLesen(const QString& datei)
{
    QImageReader leser(datei, QFileInfo(datei).suffix().toLatin1());
    leser.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(leser.read());
}
