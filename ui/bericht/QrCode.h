#pragma once

#include "Drucker.h"

#include <QByteArray>

// The QR code of the bytes, encoded by libqrencode in byte mode with error correction level M
// (as a GiroCode asks), in the smallest version that holds them. Raises TFehler when the bytes
// do not fit into any QR code.
TCodeBild QrCodeBild(const QByteArray& daten);
