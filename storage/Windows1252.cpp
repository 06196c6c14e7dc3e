#include "Windows1252.h"

#include "Fehler.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <optional>

namespace {

// The characters of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> Zeichen80bis9F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98
};

// The byte of a character, or -1 when the code page has none.
int ByteVon(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (size_t i = 0; i < Zeichen80bis9F.size(); ++i) {
        if (Zeichen80bis9F[i] == c)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}

// Texts are checked and encoded in blocks: a block of ASCII and Latin-1 characters, nearly
// every block of a data file, takes loops without branches that the compiler vectorises.
constexpr qsizetype Block = 256;

bool NurLatin1(const char16_t* zeichen, qsizetype anzahl)
{
    bool andere = false;
    for (qsizetype i = 0; i < anzahl; ++i)
        andere |= (zeichen[i] >= 0x80 && zeichen[i] < 0xA0) || zeichen[i] > 0xFF;
    return !andere;
}

} // namespace

QString AusWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* ziel = reinterpret_cast<char16_t*>(text.data());
    const auto* quelle = reinterpret_cast<const unsigned char*>(bytes.data());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const unsigned char b = quelle[i];
        ziel[i] = b >= 0x80 && b < 0xA0 ? Zeichen80bis9F[b - 0x80] : char16_t(b);
    }
    return text;
}

namespace {

constexpr QByteArrayView Utf8Bom("\xEF\xBB\xBF");

// The text when the bytes are UTF-8 as the file rule takes it, else nothing.
std::optional<QString> AlsUtf8(QByteArrayView bytes)
{
    const bool bom = bytes.startsWith(Utf8Bom);
    if (bom)
        bytes = bytes.sliced(Utf8Bom.size());
    const bool mehrbyte =
        std::any_of(bytes.begin(), bytes.end(), [](char b) { return (b & 0x80) != 0; });
    // Windows-1252 text fails the check at its first umlaut; decoding comes only after it.
    if ((!bom && !mehrbyte) || !bytes.isValidUtf8())
        return std::nullopt;
    // Stateless: a sequence cut off at the end is an error, not a rest kept for more bytes.
    // The mark has been cut off above; a second one would be a character of the text.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                    QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return std::nullopt;
    // Without the mark, UTF-8 holds at least one printable character beyond ASCII that
    // Windows-1252 has too (an umlaut, "ß", "€"), as any German text an editor saved does. The
    // program's own Windows-1252 file whose characters happen to pair up as UTF-8 decodes to
    // characters the program never writes: "ß€" is DF 80, one NKo digit in UTF-8.
    const bool wieDeutsch = std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() >= 0xA0 && ByteVon(c.unicode()) >= 0;
    });
    if (!bom && !wieDeutsch)
        return std::nullopt;
    return text;
}

} // namespace

QString DateiTextLesen(QByteArrayView bytes)
{
    if (std::optional<QString> text = AlsUtf8(bytes))
        return *std::move(text);
    // A byte-order mark before text that is no valid UTF-8 still marks no characters: kept, it
    // would hide the first section.
    if (bytes.startsWith(Utf8Bom))
        bytes = bytes.sliced(Utf8Bom.size());
    return AusWindows1252(bytes);
}

bool IstUtf8Datei(QByteArrayView bytes)
{
    return AlsUtf8(bytes).has_value();
}

qsizetype ErstesFremdzeichen(QStringView text)
{
    const char16_t* quelle = text.utf16();
    for (qsizetype anfang = 0; anfang < text.size(); anfang += Block) {
        const qsizetype anzahl = qMin(Block, text.size() - anfang);
        if (NurLatin1(quelle + anfang, anzahl))
            continue;
        for (qsizetype i = anfang; i < anfang + anzahl; ++i) {
            if (ByteVon(quelle[i]) < 0)
                return i;
        }
    }
    return -1;
}

qsizetype InWindows1252(QStringView text, char* ziel)
{
    const char16_t* quelle = text.utf16();
    for (qsizetype anfang = 0; anfang < text.size(); anfang += Block) {
        const qsizetype anzahl = qMin(Block, text.size() - anfang);
        if (NurLatin1(quelle + anfang, anzahl)) {
            for (qsizetype i = anfang; i < anfang + anzahl; ++i)
                ziel[i] = static_cast<char>(quelle[i]);
            continue;
        }
        for (qsizetype i = anfang; i < anfang + anzahl; ++i) {
            const int b = ByteVon(quelle[i]);
            if (b < 0)
                return i;
            ziel[i] = static_cast<char>(b);
        }
    }
    return -1;
}

QByteArray NachWindows1252(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    const qsizetype fremd = InWindows1252(text, bytes.data());
    if (fremd >= 0) {
        throw TFehler(QStringLiteral("Das Zeichen %1 kann in der Datendatei (Windows-1252) "
                                     "nicht gespeichert werden.")
                          .arg(ZeichenFuerMeldung(text, fremd)));
    }
    return bytes;
}

QString ZeichenFuerMeldung(QStringView text, qsizetype index)
{
    char32_t codepunkt = text[index].unicode();
    qsizetype laenge = 1;
    if (text[index].isHighSurrogate() && index + 1 < text.size() &&
        text[index + 1].isLowSurrogate()) {
        codepunkt = QChar::surrogateToUcs4(text[index], text[index + 1]);
        laenge = 2;
    }
    // A control character or a lone surrogate cannot be shown; the code point says enough.
    const bool zeigbar = laenge == 2 || (text[index].category() != QChar::Other_Control &&
                                         !text[index].isSurrogate());
    const QString nummer =
        QStringLiteral("U+%1").arg(static_cast<uint>(codepunkt), 4, 16, QLatin1Char('0')).toUpper();
    if (!zeigbar)
        return nummer;
    return QStringLiteral("„%1“ (%2)").arg(text.mid(index, laenge).toString(), nummer);
}
