#pragma once

#include <QString>
#include <QtGlobal>

// Why a file cannot be written, as one short German sentence the user can act on ("Der Ordner
// ist schreibgeschützt."). The system's own error texts are English or terse ("Permission
// denied"), and Qt's name only the step that failed.

// Why writing the file at `pfad` has just failed: from the error number the system gave for the
// failing step (errno, 0 when there is none) and from what the file, its folder and their disk
// are now. `systemText` is the failing device's errorString(), for a cause of neither kind.
QString SchreibGrund(const QString& pfad, int fehlerNummer, const QString& systemText = {});

// What stands in the way of writing the file at `pfad`, found without writing anything: a
// folder in the file's place, a file in the place of its folder or of a folder above it, a
// write-protected disk, file or folder, a folder that is missing and cannot be made, or a disk
// with less room than `bedarf` bytes. The empty text when nothing does.
QString SchreibHindernis(const QString& pfad, qint64 bedarf);
