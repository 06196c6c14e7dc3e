#include "DatumsFormat.h"

#include <QStringView>

namespace {

constexpr QChar Zitat = u'\'';

// The end of the literal text that opens with the quote at `anfang`, as Qt reads it: "''" is one
// quote; otherwise the text runs to the next quote that is not doubled, or to the end.
qsizetype LiteralEnde(QStringView format, qsizetype anfang)
{
    const qsizetype n = format.size();
    qsizetype i = anfang + 1;
    if (i < n && format[i] == Zitat)
        return i + 1;
    while (i < n) {
        if (format[i] != Zitat) {
            ++i;
        } else if (i + 1 < n && format[i + 1] == Zitat) {
            i += 2;
        } else {
            return i + 1;
        }
    }
    return n;
}

// The format with every run of one unquoted character replaced by `feld(zeichen, laenge)`;
// literal text is copied as it stands.
template <class Feld> QString FelderUmschreiben(QStringView format, Feld feld)
{
    QString ergebnis;
    const qsizetype n = format.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar zeichen = format[i];
        qsizetype ende = i + 1;
        if (zeichen == Zitat) {
            ende = LiteralEnde(format, i);
            ergebnis += format.sliced(i, ende - i);
        } else {
            while (ende < n && format[ende] == zeichen)
                ++ende;
            ergebnis += feld(zeichen, format.sliced(i, ende - i));
        }
        i = ende;
    }
    return ergebnis;
}

} // namespace

QString MitJahrStellen(const QString& format, int stellen)
{
    return FelderUmschreiben(format, [stellen](QChar zeichen, QStringView feld) {
        return zeichen == u'y' ? QString(stellen, u'y') : feld.toString();
    });
}

QString OhneFuehrendeNullen(const QString& format)
{
    return FelderUmschreiben(format, [](QChar zeichen, QStringView feld) {
        const bool zweistellig = feld.size() == 2 && (zeichen == u'd' || zeichen == u'M');
        return zweistellig ? QString(zeichen) : feld.toString();
    });
}

QString DatumsFormat(const QLocale& locale)
{
    return MitJahrStellen(locale.dateFormat(QLocale::ShortFormat), 4);
}
