#include "color/ColorRamps.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/Rounding.h"

namespace pm {

namespace {

// Ramps are painted from the top down to row 20 only: taller than any bar or
// scale of the program, so they always fill the whole control.
constexpr int kRampRows = 21;

// The hue bar's boxes reach x = 17 and are clipped to the bar.
constexpr int kHueBoxRight = 17;

int channel(double v) { return std::clamp(roundToInt(v), 0, 255); }

QRgb rgbOf(double r, double g, double b) { return toQRgb(RGB(channel(r), channel(g), channel(b))); }

void fillRows(QImage& image, int top, int bottom, int right, QRgb colour) {
  top = std::max(top, 0);
  bottom = std::min(bottom, image.height() - 1);
  const int width = std::min(right + 1, image.width());
  for (int y = top; y <= bottom; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    std::fill(line, line + width, colour);
  }
}

}  // namespace

// The step is subtracted before each column is painted, and the running value
// is clamped, so rounding drift can never leave the channel's range.
void DrawColorRamp(Surface& surface, Colour from, Colour to) {
  QImage& image = surface.image();
  const int w = image.width();
  const int rows = std::min(kRampRows, image.height());
  if (w <= 0 || rows <= 0) return;

  double r = redOf(from), g = greenOf(from), b = blueOf(from);
  const auto stepOf = [w](int a, int z) { return a != z ? static_cast<double>(a - z) / w : 0.0; };
  const double sr = stepOf(redOf(from), redOf(to));
  const double sg = stepOf(greenOf(from), greenOf(to));
  const double sb = stepOf(blueOf(from), blueOf(to));

  // Column w lies beyond the surface and is clipped, so only 0..w-1 are made.
  std::vector<QRgb> row(static_cast<size_t>(w));
  for (int x = 0; x < w; ++x) {
    r = std::clamp(r - sr, 0.0, 255.0);
    g = std::clamp(g - sg, 0.0, 255.0);
    b = std::clamp(b - sb, 0.0, 255.0);
    row[static_cast<size_t>(x)] = rgbOf(r, g, b);
  }
  for (int y = 0; y < rows; ++y)
    std::memcpy(image.scanLine(y), row.data(), static_cast<size_t>(w) * sizeof(QRgb));
}

// Each band is painted as overlapping three-row boxes (one-row boxes in the
// first band), so where two bands meet the later one wins.
void DrawHueBar(Surface& surface) {
  QImage& image = surface.image();
  const int height = image.height();
  if (height <= 0 || image.width() <= 0) return;
  const double s = height / 6.0;
  const int n = roundToInt(s);
  for (int k = 0; k < 6; ++k) {
    for (int i = 0; i <= n; ++i) {
      const double rising = 255.0 / s * i;           // v of the band table
      const double falling = 255.0 - 255.0 / s * i;  // u of the band table
      QRgb colour = 0;
      switch (k) {
        case 0:
          colour = rgbOf(255, 0, rising);
          break;
        case 1:
          colour = rgbOf(falling, 0, 255);
          break;
        case 2:
          colour = rgbOf(0, rising, 255);
          break;
        case 3:
          colour = rgbOf(0, 255, falling);
          break;
        case 4:
          colour = rgbOf(rising, 255, 0);
          break;
        case 5:
          colour = rgbOf(255, falling, 0);
          break;
      }
      const double top = k * s + i;
      const double bottom = k == 0 ? top : top + 2;
      fillRows(image, roundToInt(top), roundToInt(bottom), kHueBoxRight, colour);
    }
  }
}

// The values are accumulated by repeated subtraction in double precision,
// column by column, exactly as the field has always been drawn; only the
// visiting order is turned to rows so the pixels are written by scanline.
// Each column's arithmetic is independent of the others, so the result is
// the same.
void DrawColorField(Surface& surface, Colour hue) {
  QImage& image = surface.image();
  const int w = image.width();
  const int h = image.height();
  if (w <= 0 || h <= 0) return;

  const double dr = w > 1 ? (255.0 - redOf(hue)) / (w - 1) : 0.0;
  const double dg = w > 1 ? (255.0 - greenOf(hue)) / (w - 1) : 0.0;
  const double db = w > 1 ? (255.0 - blueOf(hue)) / (w - 1) : 0.0;

  struct Column {
    double r, g, b;     // running value, starting at the top row
    double sr, sg, sb;  // subtracted per row
  };
  std::vector<Column> columns(static_cast<size_t>(w));
  double tr = 255, tg = 255, tb = 255;
  for (Column& c : columns) {
    c = {tr,
         tg,
         tb,
         h > 1 ? tr / (h - 1) : 0.0,
         h > 1 ? tg / (h - 1) : 0.0,
         h > 1 ? tb / (h - 1) : 0.0};
    tr -= dr;
    tg -= dg;
    tb -= db;
  }
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) {
      Column& c = columns[static_cast<size_t>(x)];
      line[x] = rgbOf(c.r, c.g, c.b);
      c.r -= c.sr;
      c.g -= c.sg;
      c.b -= c.sb;
    }
  }
}

}  // namespace pm
