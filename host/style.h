#pragma once

#include <QColor>

// The host's look: dark text on light panels and cards, light text on filled buttons.
namespace quellarion::host::style {

inline const QColor kLetterbox{0x1E, 0x24, 0x2C};
inline const QColor kPanel{0xEE, 0xF1, 0xF5};
inline const QColor kScrim{0x10, 0x16, 0x1E, 150};
inline const QColor kDialog{0xFF, 0xFF, 0xFF};
inline const QColor kListWell{0xDD, 0xE3, 0xEB};
inline const QColor kCard{0xFF, 0xFF, 0xFF};
inline const QColor kCardBorder{0xB8, 0xC3, 0xD1};
inline const QColor kText{0x1B, 0x24, 0x30};
inline const QColor kCardTitle{0x15, 0x40, 0x6A};
inline const QColor kButton{0x1F, 0x5F, 0xA8};
inline const QColor kCloseButton{0x4A, 0x55, 0x63};
inline const QColor kButtonText{0xFF, 0xFF, 0xFF};
inline const QColor kSelectorFill{0xFF, 0xFF, 0xFF};
inline const QColor kSelectorBorder{0x5C, 0x6B, 0x7F};
inline const QColor kChevron{0x2E, 0x3B, 0x4C};
inline const QColor kPopupHighlight{0xD6, 0xE6, 0xF7};
inline const QColor kPopupDivider{0xE3, 0xE7, 0xEC};
inline const QColor kScrollTrack{0xC4, 0xCD, 0xD8, 160};
inline const QColor kScrollThumb{0x5E, 0x6D, 0x80, 220};

inline const QColor kFocusRing{0xE0, 0x8A, 0x00};

inline constexpr double kCorner = 18.0;
// A control under the pointer takes this share of its text's colour; a pressed one this much black.
inline constexpr double kHoverTint = 0.14;
inline constexpr double kPressedShade = 0.22;
// The keyboard's ring: its width and its distance outside the focused control, canvas units.
inline constexpr double kFocusRingWidth = 6.0;
inline constexpr double kFocusRingGap = 8.0;
inline constexpr double kSelectorFontSize = 40.0;
// Text too tall for its box is set smaller, down to this share of its size.
inline constexpr double kSmallestFontShare = 0.6;
// Text too wide for its box is set smaller down to this size, and then elided: the smallest share
// of the smallest text the layout sets, a card's field lines (37.6 units on some cards).
inline constexpr double kSmallestFontSize = 22.5;

}  // namespace quellarion::host::style
