#include "QrCode.h"

#include "Fehler.h"

#include <qrencode.h>

#include <memory>

TCodeBild QrCodeBild(const QByteArray& daten)
{
    // Version 0: the smallest that holds the data.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(static_cast<int>(daten.size()),
                          reinterpret_cast<const unsigned char*>(daten.constData()), 0,
                          QR_ECLEVEL_M),
        &QRcode_free);
    if (!code)
        throw TFehler(QStringLiteral("Der GiroCode konnte nicht erzeugt werden."));

    TCodeBild bild;
    bild.Seite = code->width;
    bild.Dunkel.resize(code->width * code->width);
    // Bit 0 of every byte is the module's colour; the other bits say what part of the code it
    // belongs to.
    for (int i = 0; i < code->width * code->width; ++i)
        bild.Dunkel.setBit(i, (code->data[i] & 1) != 0);
    return bild;
}
