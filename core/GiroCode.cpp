#include "GiroCode.h"

#include "Bankverbindung.h"
#include "Zahlentext.h"

#include <QLocale>
#include <QStringList>

namespace {

constexpr qsizetype ZweckHoechstZeichen = 140;

// The first `anzahl` UTF-16 units of the text, one fewer where the cut would split a character
// made of two.
QString Gekuerzt(const QString& text, qsizetype anzahl)
{
    if (text.size() <= anzahl)
        return text;
    if (anzahl > 0 && text[anzahl - 1].isHighSurrogate())
        --anzahl;
    return text.left(anzahl);
}

QString OhneUmbrueche(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

} // namespace

QString GiroCodeBetrag(double betrag)
{
    // The proposal's own rounding, with a point: the code asks for exactly what the line says.
    const QString text = VorschlagBetragText(betrag, QLocale::c());
    const qsizetype punkt = text.indexOf(QLatin1Char('.'));
    // "NAN", "INF" and a negative amount have no digit in front; more than nine digits before
    // the point exceed 999 999 999,99.
    if (punkt < 1 || punkt > 9 || !text[0].isDigit() || text == QLatin1String("0.00"))
        return {};
    return QStringLiteral("EUR") + text;
}

QByteArray GiroCodeDaten(const QString& inhaber, const QString& iban, double betrag,
                         const QString& verwendungszweck)
{
    const QString summe = GiroCodeBetrag(betrag);
    if (summe.isEmpty())
        return {};
    const QStringList kopf = {
        QStringLiteral("BCD"),
        QStringLiteral("002"),
        QStringLiteral("1"),
        QStringLiteral("SCT"),
        QString(),
        Gekuerzt(OhneUmbrueche(inhaber), KontoinhaberHoechstLaenge),
        iban,
        summe,
        QString(),
        QString(),
    };
    const QByteArray vorne = kopf.join(QLatin1Char('\n')).toUtf8() + '\n';

    // Umlauts take two bytes and "€" three: a long reference beside a long holder may have to
    // give up characters beyond its 140 for the code to stay within its 331 bytes.
    QString zweck = Gekuerzt(OhneUmbrueche(verwendungszweck), ZweckHoechstZeichen);
    QByteArray hinten = zweck.toUtf8();
    while (vorne.size() + hinten.size() > GiroCodeHoechstBytes && !zweck.isEmpty()) {
        zweck = Gekuerzt(zweck, zweck.size() - 1);
        hinten = zweck.toUtf8();
    }
    return vorne + hinten;
}
