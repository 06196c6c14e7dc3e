#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The data file's code page. Every byte decodes to a character of its own (the five bytes
// Windows-1252 leaves undefined become the control characters of the same number, as Windows
// decodes them), so a file read and written again keeps every byte, also in lines the program
// does not understand.
QString AusWindows1252(QByteArrayView bytes);

// The text of a data file. A file an editor saved as UTF-8 is read as UTF-8: one that starts
// with the UTF-8 byte-order mark, or one that is valid UTF-8 and holds at least one multi-byte
// sequence of a character Windows-1252 has too, such as an umlaut. German text in Windows-1252
// practically never is valid UTF-8 (an umlaut there is one byte followed by a plain letter), and
// where its bytes do pair up, as "ß€" does, they decode to characters the code page lacks. Every
// other file is Windows-1252. The byte-order mark is not part of the text.
QString DateiTextLesen(QByteArrayView bytes);
// Whether DateiTextLesen reads the bytes as UTF-8.
bool IstUtf8Datei(QByteArrayView bytes);

// The index of the first character of the text that Windows-1252 cannot hold, or -1.
qsizetype ErstesFremdzeichen(QStringView text);

// Writes the text in Windows-1252 to `ziel`, one byte per character, and returns -1; or stops
// at the first character the code page cannot hold and returns its index.
qsizetype InWindows1252(QStringView text, char* ziel);

// The text in Windows-1252. The caller has made sure with ErstesFremdzeichen that every
// character can be held; a character that cannot raises TFehler naming it.
QByteArray NachWindows1252(QStringView text);

// The character at `index` for a message: the character itself, a surrogate pair as one
// character, and its code point ("„☺“ (U+263A)").
QString ZeichenFuerMeldung(QStringView text, qsizetype index);
