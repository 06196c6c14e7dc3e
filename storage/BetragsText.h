#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// Amounts in the data file. The file holds each amount as the user typed it, but always with a
// decimal comma, whatever the settings it was saved under: a file that moves between computers
// with German and English settings (a shared folder, a stick) keeps its amounts, and a German
// file stays as it is. The window shows and reads amounts with the user's separator.

// The amount text as the file stores it: the user's decimal separator becomes a comma. `text`
// is expected to read by the amount rule under `locale`.
QString BetragFuerDatei(const QString& text, const QLocale& locale);

// The user's decimal separator is the file's comma: the texts of the window are those of the
// file.
bool WieInDerDatei(const QLocale& locale);

// An amount of the file: its text as the window shows it, and its value.
struct TDateiBetrag {
    QString Text;
    long double Wert = 0;
};

// An amount text of the file as the window shows it under `locale`, with the user's separator:
// read with a decimal comma (the file's own form), else with the user's separator, else with a
// decimal point (files that earlier versions wrote under other settings, hand edits). The
// separator it was read with becomes the user's; nothing else of the text changes. Nothing when
// the text reads in none of these ways or is no amount the program takes (GroessterBetrag).
std::optional<TDateiBetrag> BetragAusDatei(const QString& text, const QLocale& locale);
