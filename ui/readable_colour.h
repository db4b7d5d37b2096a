#pragma once

#include <QColor>

namespace drevik {

// Text stands out against its background from this contrast ratio on.
inline constexpr double ReadableContrast = 3.0;
// Text under 18 points needs more to be read with ease, as the web's guidelines say.
inline constexpr double SmallTextContrast = 4.5;

// The contrast ratio of two colours, from 1 (the same lightness) to 21 (black on white),
// as the web's accessibility guidelines measure it.
double ContrastRatio(const QColor& a, const QColor& b);

// text while it stands out against background, else black or white, whichever stands out more.
QColor ReadableOn(const QColor& text, const QColor& background);

// text as it is where it reaches the ratio against background, else darkened, its hue kept,
// as little as reaches it (black at the most).
QColor DarkenedFor(const QColor& text, const QColor& background, double ratio);

}  // namespace drevik
