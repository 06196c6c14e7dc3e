#pragma once

#include <QByteArrayView>
#include <QString>

// The entry points through which arbitrary bytes reach the program's readers, shared by the
// fuzz targets and by the test that replays every kept input (tests/haertung). Each runs the
// reader on the bytes and checks what must hold for any input; it returns the empty text when
// everything held, otherwise a description of what broke. Crashes and sanitizer reports are
// left to the process.

// The INI reader on the bytes of a file: reading, writing back, reading again, and a value
// written, read back and erased.
QString IniEinstieg(QByteArrayView bytes);

// The whole load of a data file: the bytes as quendal_data.cfg, DatenLaden, then the save at
// the close into the same file and a save into a new file (roster and DatenSpeichern), each
// loaded again and compared with the first load. `verzeichnis` is an existing directory for the
// files; what stands in it under the names used here is overwritten.
QString DatenDateiEinstieg(QByteArrayView bytes, const QString& verzeichnis);

// The amount rule, the integer rule and the date reading of the data file on one text. The
// first byte chooses the locale, the rest is the text in UTF-8. When at least eight bytes
// follow, their first eight are also shown as a double by the three number texts.
QString TextregelnEinstieg(QByteArrayView bytes);
