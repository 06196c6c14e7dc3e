/*
 * Turns user actions into lines of text and back, so that a failing run can be kept as a file and
 * replayed. AktionenSchreiben and AktionenLesen work on whole lists and leave each line to
 * AktionAlsZeile and AktionAusZeile, which keep one blank between name and argument. Maskieren and
 * Demaskieren form a pair and have to change together, or written files no longer read back as
 * they were.
 */
#include "ZufallsAktion.h"

#include <QFile>
#include <QStringList>

namespace {

bool Sichtbar(QChar zeichen)
{
    return !zeichen.isSurrogate() && zeichen.category() != QChar::Other_Control &&
           zeichen.category() != QChar::Other_Format && zeichen != u'\\' &&
           zeichen.category() != QChar::Separator_Line &&
           zeichen.category() != QChar::Separator_Paragraph;
}

QString Hex(QChar zeichen)
{
    return QStringLiteral("\\u%1").arg(zeichen.unicode(), 4, 16, QLatin1Char('0'));
}

} // namespace

QString Maskieren(const QString& text)
{
    QString ergebnis;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar zeichen = text.at(i);
        // A blank at either end would be lost to an editor that trims lines.
        const bool amRand = i == 0 || i == text.size() - 1;
        if (zeichen == u'\\')
            ergebnis += QStringLiteral("\\\\");
        else if (zeichen == u'\n')
            ergebnis += QStringLiteral("\\n");
        else if (zeichen == u'\r')
            ergebnis += QStringLiteral("\\r");
        else if (zeichen == u'\t')
            ergebnis += QStringLiteral("\\t");
        else if (!Sichtbar(zeichen) || (amRand && zeichen.isSpace()))
            ergebnis += Hex(zeichen);
        else
            ergebnis += zeichen;
    }
    return ergebnis;
}

QString Demaskieren(const QString& text)
{
    QString ergebnis;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar zeichen = text.at(i);
        // A backslash at the very end has nothing to mask and stands for itself.
        if (zeichen != u'\\' || i + 1 >= text.size()) {
            ergebnis += zeichen;
            continue;
        }
        const QChar art = text.at(++i);
        if (art == u'n') {
            ergebnis += u'\n';
        } else if (art == u'r') {
            ergebnis += u'\r';
        } else if (art == u't') {
            ergebnis += u'\t';
        } else if (art == u'u' && i + 4 < text.size()) {
            // i is the place of the "u", so its four digits end at i + 4. Too few characters after
            // it, or digits that do not read, leave a plain "u".
            bool ok = false;
            const ushort code = text.mid(i + 1, 4).toUShort(&ok, 16);
            if (ok) {
                ergebnis += QChar(code);
                i += 4;
            } else {
                ergebnis += art;
            }
        } else {
            ergebnis += art;
        }
    }
    return ergebnis;
}

// The name is written as it is, so it must hold no blank and not start with "#".
QString AktionAlsZeile(const TAktion& aktion)
{
    if (aktion.Argument.isEmpty())
        return aktion.Name;
    return aktion.Name + QLatin1Char(' ') + Maskieren(aktion.Argument);
}

std::optional<TAktion> AktionAusZeile(const QString& zeile)
{
    QString rest = zeile;
    if (rest.endsWith(QLatin1Char('\r')))
        rest.chop(1);
    if (rest.trimmed().isEmpty() || rest.startsWith(QLatin1Char('#')))
        return std::nullopt;
    const qsizetype blank = rest.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return TAktion{rest, {}};
    // Only the first blank separates: "Zelle 0 3" gives the name "Zelle" and the argument "0 3".
    return TAktion{rest.left(blank), Demaskieren(rest.mid(blank + 1))};
}

bool AktionenSchreiben(const QString& pfad, const QList<TAktion>& aktionen,
                       const QStringList& kommentar)
{
    QString text;
    for (const QString& zeile : kommentar)
        text += QStringLiteral("# ") + zeile + QLatin1Char('\n');
    for (const TAktion& aktion : aktionen)
        text += AktionAlsZeile(aktion) + QLatin1Char('\n');
    QFile datei(pfad);
    const QByteArray bytes = text.toUtf8();
    return datei.open(QIODevice::WriteOnly) && datei.write(bytes) == bytes.size();
}

std::optional<QList<TAktion>> AktionenLesen(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return std::nullopt;
    QList<TAktion> aktionen;
    for (const QString& zeile : QString::fromUtf8(datei.readAll()).split(QLatin1Char('\n'))) {
        if (const auto aktion = AktionAusZeile(zeile))
            aktionen.append(*aktion);
    }
    return aktionen;
}
