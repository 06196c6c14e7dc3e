#pragma once

#include <QtGlobal>

// Key codes as the grid's key handlers receive them (16-bit virtual-key codes).
namespace Taste {
inline constexpr quint16 Rueck = 8;
inline constexpr quint16 Tab = 9;
inline constexpr quint16 Enter = 13;
inline constexpr quint16 Umschalt = 16;
inline constexpr quint16 Strg = 17;
inline constexpr quint16 Alt = 18;
inline constexpr quint16 Escape = 27;
inline constexpr quint16 Leertaste = 32;
inline constexpr quint16 BildAuf = 33;
inline constexpr quint16 BildAb = 34;
inline constexpr quint16 Ende = 35;
inline constexpr quint16 Pos1 = 36;
inline constexpr quint16 Links = 37;
inline constexpr quint16 Oben = 38;
inline constexpr quint16 Rechts = 39;
inline constexpr quint16 Unten = 40;
inline constexpr quint16 Einfg = 45;
inline constexpr quint16 Entf = 46;
inline constexpr quint16 F2 = 113;
} // namespace Taste

// The key code of a Qt key: letters and digits as their upper-case ASCII code, the keys above
// as listed, 0 for keys that have none.
quint16 TastenCode(int qtTaste);
