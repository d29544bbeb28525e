#pragma once

#include <QRect>
#include <initializer_list>
#include <string>

#include "document/FloatingSelection.h"
#include "platform/PictureBox.h"
#include "platform/Raster.h"
#include "support/CanvasFixture.h"
#include "tools/ToolTable.h"

namespace pm::test {

// Small pictures drawn as text: each character is a grey of its own code, so
// a picture read back spells where every pixel came from.
class SelectionTest : public CanvasTest {
 protected:
  static Colour shade(char c) { return RGB(c, c, c); }

  frmPaint* picture(std::initializer_list<const char*> lines) {
    const int width = static_cast<int>(std::string(*lines.begin()).size());
    open(width, static_cast<int>(lines.size()));
    int y = 0;
    for (const char* line : lines) {
      for (int x = 0; line[x]; ++x) SetPixelV(doc->model().Buffer, x, y, shade(line[x]));
      ++y;
    }
    return doc;
  }
  static std::string text(const Surface& s) {
    std::string out;
    for (int y = 0; y < s.ScaleHeight(); ++y) {
      for (int x = 0; x < s.ScaleWidth(); ++x) {
        const Colour c = GetPixel(s, x, y);
        out += c == shade(static_cast<char>(c & 0xff)) ? static_cast<char>(c & 0xff) : '?';
      }
      out += '\n';
    }
    return out;
  }
  std::string image() const { return text(doc->model().Buffer); }

  void setBackground(char c) { main->SelColor[1]->setBackColor(shade(c)); }
  void zoomTo(int percent) {
    while (doc->model().ZoomPercent < percent) doc->changeZoom(true, 0, 0);
  }
  // The canvas position whose exact image position is image pixel n.
  double at(int n) const { return (n + 0.5) * doc->model().ZoomPercent / 100; }

  void selectPixels(int x0, int y0, int x1, int y1) {
    main->SelectTool(kSelectAreaTool);
    drag({{at(x0), at(y0)}, {at(x1), at(y1)}});
  }
  // The floating selection's pixels on the image, or an empty rectangle.
  QRect selected() const {
    return doc->model().SelectArea.Visible ? selectionRect(doc->model()) : QRect();
  }
};

}  // namespace pm::test
