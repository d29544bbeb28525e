#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/Raster.h"
#include "platform/Surface.h"

namespace pm::test {

// Writing pixel footprints as text makes a failing raster test show the
// shape it drew: one character per pixel, one line per row.
using Legend = std::initializer_list<std::pair<Colour, char>>;
inline constexpr Colour kRed = RGB(255, 0, 0);

inline std::string render(const Surface& s, int x, int y, int w, int h,
                          Legend legend = {{kWhite, '.'}, {kBlack, '#'}, {kRed, 'r'}}) {
  std::string text;
  for (int row = y; row < y + h; ++row) {
    for (int col = x; col < x + w; ++col) {
      const Colour c = GetPixel(s, col, row);
      char ch = '?';
      for (const auto& [colour, symbol] : legend)
        if (colour == c) ch = symbol;
      text += ch;
    }
    text += '\n';
  }
  return text;
}

inline std::string render(const Surface& s) {
  return render(s, 0, 0, s.ScaleWidth(), s.ScaleHeight());
}

// The expected picture, one string per row.
inline std::string picture(std::initializer_list<const char*> rows) {
  std::string text;
  for (const char* row : rows) {
    text += row;
    text += '\n';
  }
  return text;
}

// A blank white surface of the given inner size, black pen of width w.
inline Surface paper(int w, int h, int penWidth = 1) {
  Surface s(FrameKind::None, w, h, kWhite);
  s.ForeColor = kBlack;
  s.DrawWidth = penWidth;
  return s;
}

// A surface whose every pixel has its own colour, so copies show exactly
// which pixel went where.
inline Surface numbered(int w, int h, int tag) {
  Surface s(FrameKind::None, w, h, kWhite);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) SetPixelV(s, x, y, RGB(x, y, tag));
  return s;
}

}  // namespace pm::test
