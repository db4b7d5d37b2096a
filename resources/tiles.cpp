#include <cmath>
#include <functional>

#include "resources/art.h"
#include "resources/noise.h"

namespace drevik::art {
namespace {

using Shader = std::function<QColor(double x, double y)>;

int Clamp(double v) {
  return v < 0 ? 0 : v > 255 ? 255 : static_cast<int>(v);
}

QColor Shift(QColor c, double d) {
  return QColor(Clamp(c.red() + d), Clamp(c.green() + d), Clamp(c.blue() + d));
}

QColor Mixed(QColor a, QColor b, double t) {
  return QColor(Clamp(a.red() + (b.red() - a.red()) * t),
                Clamp(a.green() + (b.green() - a.green()) * t),
                Clamp(a.blue() + (b.blue() - a.blue()) * t));
}

double Frac(double v) {
  return v - std::floor(v);
}

// Fills every device pixel from a shader in device-independent coordinates.
void Shade(QImage& image, int side, const Shader& shader) {
  const double dpr = image.devicePixelRatio();
  for (int py = 0; py < image.height(); ++py) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
    for (int px = 0; px < image.width(); ++px) {
      const double x = std::fmod((px + 0.5) / dpr, side);
      const double y = std::fmod((py + 0.5) / dpr, side);
      line[px] = shader(x, y).rgb();
    }
  }
}

// Draws an overlay nine times, shifted by a tile each way, so that shapes that
// cross an edge come back in on the other side.
void Wrapped(QImage& image, int side, const std::function<void(QPainter&)>& draw) {
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      p.save();
      p.translate(dx * side, dy * side);
      draw(p);
      p.restore();
    }
  }
}

void Felt(QImage& image, int side) {
  Shade(image, side, [side](double x, double y) {
    const double u = x / side, v = y / side;
    const double cloud = Fractal(u, v, 3, 3, 11) - 0.5;
    const double fibre = Fractal(u, v, 48, 2, 12) - 0.5;
    return Shift(QColor(24, 112, 56), cloud * 26 + fibre * 22);
  });
}

void Twill(QImage& image, int side) {
  Shade(image, side, [side](double x, double y) {
    const double u = x / side, v = y / side;
    const double ridge = std::sin(2 * M_PI * (x + y) / 4);
    const double thread = std::sin(2 * M_PI * x / 2) * std::sin(2 * M_PI * y / 2);
    const double cloud = Fractal(u, v, 4, 3, 21) - 0.5;
    return Shift(QColor(30, 64, 118), ridge * 9 + thread * 4 + cloud * 24);
  });
}

void Planks(QImage& image, int side) {
  const int planks = 4;
  const double height = double(side) / planks;
  Shade(image, side, [=](double x, double y) {
    const int k = static_cast<int>(y / height);
    const double u = x / side, v = y / side;
    const double wave = Fractal(u, v, 2, 3, 31 + k) * 14;
    const double grain = Frac((y + wave) / 2.6);
    const double fine = Fractal(u, v, 64, 1, 35) - 0.5;
    const QColor light = Shift(QColor(200, 142, 84), (k % 2 == 0 ? 8 : -10) + k * 3);
    QColor c = Mixed(light, QColor(142, 88, 46), std::pow(grain, 3) * 0.8);
    c = Shift(c, fine * 14);
    const double inPlank = y - k * height;
    const double joint = std::fmod(k * 47.0 + 13, side);
    if (inPlank < 1.0 || std::fabs(x - joint) < 0.6)
      c = Mixed(c, QColor(60, 34, 16), 0.75);
    else if (inPlank < 2.0)
      c = Shift(c, 16);
    return c;
  });
}

void Damask(QImage& image, int side) {
  Shade(image, side, [side](double x, double y) {
    const double cloud = Fractal(x / side, y / side, 4, 3, 41) - 0.5;
    return Shift(QColor(112, 20, 38), cloud * 20);
  });
  const double cell = side / 2.0;
  Wrapped(image, side, [cell](QPainter& p) {
    p.setPen(QPen(QColor(170, 60, 70, 150), 0.8));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 2; ++i) {
      for (int j = 0; j < 2; ++j) {
        const QPointF c(i * cell, j * cell);
        QPainterPath lozenge;
        lozenge.moveTo(c + QPointF(0, -cell / 2));
        lozenge.lineTo(c + QPointF(cell / 2, 0));
        lozenge.lineTo(c + QPointF(0, cell / 2));
        lozenge.lineTo(c + QPointF(-cell / 2, 0));
        lozenge.closeSubpath();
        p.drawPath(lozenge);
        // A four-petalled flower in the middle of each lozenge.
        const QPointF m = c + QPointF(cell / 2, cell / 2);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(176, 64, 74, 170));
        for (int petal = 0; petal < 4; ++petal) {
          p.save();
          p.translate(m);
          p.rotate(90.0 * petal + 45);
          p.drawEllipse(QPointF(0, -5), 2.6, 5);
          p.restore();
        }
        p.setBrush(QColor(214, 160, 90, 200));
        p.drawEllipse(m, 2, 2);
        p.restore();
      }
    }
  });
}

void Parquet(QImage& image, int side) {
  const int squares = 3;
  const double cell = double(side) / squares;
  const int strips = 3;
  const double strip = cell / strips;
  Shade(image, side, [=](double x, double y) {
    const int i = static_cast<int>(x / cell), j = static_cast<int>(y / cell);
    const bool across = (i + j) % 2 == 0;
    const double lx = x - i * cell, ly = y - j * cell;
    const double along = across ? x : y;
    const double cross = across ? ly : lx;
    const int s = static_cast<int>(cross / strip);
    const double u = x / side, v = y / side;
    const double wave = Fractal(u, v, 3, 2, 51 + s + 3 * i + 7 * j) * 6;
    const double grain = Frac((cross + wave + along * 0.02) / 1.9);
    const QColor base = Shift(QColor(186, 124, 70), ((i * 3 + j * 5 + s * 7) % 5 - 2) * 7);
    QColor c = Mixed(base, QColor(130, 80, 40), std::pow(grain, 3) * 0.7);
    c = Shift(c, (Fractal(u, v, 75, 1, 55) - 0.5) * 10);
    const double edge = std::min(cross - s * strip, std::min(lx, ly));
    if (edge < 0.7)
      c = Mixed(c, QColor(70, 40, 20), 0.7);
    return c;
  });
}

void Quilted(QImage& image, int side) {
  const double cell = side / 2.0;
  Shade(image, side, [=](double x, double y) {
    const double s = Frac((x + y) / cell), t = Frac((x - y) / cell);
    const double bulge = std::sin(M_PI * s) * std::sin(M_PI * t);
    const double light = (0.5 - s) * 0.35;
    const double grainy = Fractal(x / side, y / side, 25, 2, 61) - 0.5;
    return Shift(QColor(92, 36, 26), bulge * 46 - 30 + light * 40 + grainy * 12);
  });
  Wrapped(image, side, [cell](QPainter& p) {
    p.setPen(QPen(QColor(40, 14, 8), 0.6));
    for (int i = 0; i < 2; ++i) {
      for (int j = 0; j < 2; ++j) {
        for (const QPointF& c :
             {QPointF(i * cell, j * cell), QPointF(i * cell + cell / 2, j * cell + cell / 2)}) {
          QRadialGradient g(c + QPointF(-0.6, -0.6), 2.4);
          g.setColorAt(0, QColor(190, 150, 120));
          g.setColorAt(1, QColor(70, 30, 20));
          p.setBrush(g);
          p.drawEllipse(c, 1.8, 1.8);
        }
      }
    }
  });
}

void SuitFelt(QImage& image, int side) {
  Shade(image, side, [side](double x, double y) {
    const double u = x / side, v = y / side;
    return Shift(QColor(18, 88, 58),
                 (Fractal(u, v, 4, 3, 71) - 0.5) * 20 + (Fractal(u, v, 40, 1, 72) - 0.5) * 16);
  });
  const double half = side / 2.0;
  Wrapped(image, side, [half](QPainter& p) {
    const double s = 15;
    const QPointF spots[] = {{half / 2, half / 2},
                             {half * 1.5, half / 2},
                             {half * 1.5, half * 1.5},
                             {half / 2, half * 1.5}};
    for (int suit = 1; suit <= 4; ++suit) {
      const QPointF c = spots[suit - 1];
      const QRectF box(c.x() - s / 2, c.y() - s / 2, s, s);
      p.fillPath(SuitPath(suit, box.translated(0.8, 0.8)), QColor(130, 210, 160, 70));
      p.fillPath(SuitPath(suit, box), QColor(4, 46, 28, 150));
    }
  });
}

}  // namespace

void PaintTile(QImage& image, int design, int side) {
  switch (design) {
    case 1:
      Felt(image, side);
      break;
    case 2:
      Twill(image, side);
      break;
    case 3:
      Planks(image, side);
      break;
    case 4:
      Damask(image, side);
      break;
    case 5:
      Parquet(image, side);
      break;
    case 6:
      Quilted(image, side);
      break;
    default:
      SuitFelt(image, side);
      break;
  }
}

}  // namespace drevik::art
