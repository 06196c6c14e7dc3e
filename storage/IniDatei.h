#pragma once

#include "IniDokument.h"

#include <QString>

#include <functional>
#include <optional>

class QIODevice;

// Reading and writing INI documents. A file is never changed in place: every change reads the
// file, changes the document in memory and writes the whole file anew through a temporary file
// that replaces the old one only when it was written completely (QSaveFile). A crash, a full
// disk or a read-only file therefore leave the previous file as it was.

// The document of everything the device still holds.
TIniDokument IniLesen(QIODevice& geraet);
// The document of the file; an empty document when there is no file. Nothing when the file is
// there but cannot be read.
std::optional<TIniDokument> IniLesen(const QString& pfad);

// Writes the whole document. Returns false when the device did not take every byte. Raises
// TFehler before writing anything when the document holds a character that Windows-1252 cannot
// encode.
bool IniSchreiben(const TIniDokument& dokument, QIODevice& geraet);
// Replaces the file by the document, making its folder first when that is missing. Raises
// TFehler "Unable to write to <full path>" with the German reason on the next line
// (SchreibFehlerText) when it cannot, and then leaves the file as it was.
void IniSchreiben(const TIniDokument& dokument, const QString& pfad);

// Replaces the file by the bytes in the same way, or makes it. Returns the empty text, or the
// German reason why it could not (SchreibGrund); the file is then as it was.
QString DateiErsetzen(const QByteArray& bytes, const QString& pfad);

// One transaction: reads the file (a missing file as an empty one), applies `aenderung` to its
// document and writes the file anew. A file that is there but cannot be read is not replaced:
// that raises "Unable to write to <full path>" too, with its reason. When `aenderung` raises,
// nothing is written.
void IniAendern(const QString& pfad, const std::function<void(TIniDokument&)>& aenderung);

// The message of a failed write: "Unable to write to <full path>", and the German reason on the
// next line.
QString SchreibFehlerText(const QString& pfad, const QString& grund);
// The reason why a file that is there is not replaced when it cannot be read.
QString NichtLesbarGrund(const QString& pfad);
