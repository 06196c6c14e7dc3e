#pragma once

#include <QList>
#include <QString>

#include <optional>

// One step of the random driver: a user action by name with its argument, as one line of an
// action list ("Taste Down", "NameDazu anna", "Zelle 0 3"). Arguments are text: characters a
// line cannot show (line breaks, control characters, surrogates, blanks at either end) are
// written as backslash escapes, so that a list file reads back exactly.
struct TAktion {
    QString Name;
    QString Argument;
    bool operator==(const TAktion&) const = default;
};

QString AktionAlsZeile(const TAktion& aktion);
// Nothing for a line that is blank or a comment ("#" first).
std::optional<TAktion> AktionAusZeile(const QString& zeile);

QString Maskieren(const QString& text);
QString Demaskieren(const QString& text);

// An action list file: comment lines first (each prefixed with "# "), then one action per
// line. UTF-8.
bool AktionenSchreiben(const QString& pfad, const QList<TAktion>& aktionen,
                       const QStringList& kommentar);
// Nothing when the file cannot be read.
std::optional<QList<TAktion>> AktionenLesen(const QString& pfad);
