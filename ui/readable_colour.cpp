#include "ui/readable_colour.h"

#include <algorithm>
#include <cmath>

namespace drevik {
namespace {

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
  return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
         0.0722 * Linear(colour.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& text, const QColor& background) {
  if (ContrastRatio(text, background) >= ReadableContrast)
    return text;
  const QColor black(Qt::black);
  const QColor white(Qt::white);
  return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

QColor DarkenedFor(const QColor& text, const QColor& background, double ratio) {
  // Steps of 1/64 of the brightness: fine enough that the colour stays close to itself.
  constexpr int Steps = 64;
  QColor darker = text;
  for (int step = Steps; step > 0 && ContrastRatio(darker, background) < ratio; --step) {
    const auto scaled = [step](int channel) { return (channel * (step - 1) + Steps / 2) / Steps; };
    darker = QColor(scaled(text.red()), scaled(text.green()), scaled(text.blue()));
  }
  return darker;
}

}  // namespace drevik
