#pragma once

#include <QApplication>
#include <QClipboard>
#include <QImage>

#include "document/FloatingSelection.h"
#include "platform/Raster.h"
#include "shell/commands/EditCommands.h"
#include "support/MainWindowFixture.h"

namespace pm::test {

// Every pixel of a pattern has its own colour, so a copy shows exactly which
// pixel went where; `tag` tells two patterns apart.
inline Colour patternColour(int x, int y, int tag) { return RGB(x, y, tag); }

inline QImage patternImage(int width, int height, int tag) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, toQRgb(patternColour(x, y, tag)));
  return image;
}

// A main window on the offscreen platform, whose clipboard lives in this
// process; each test starts with it empty.
class EditCommandsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    clipboard()->clear();
  }

  static QClipboard* clipboard() { return QApplication::clipboard(); }

  // A new document whose image is the pattern with tag 1.
  frmPaint* patternDocument(int width, int height) {
    frmPaint* document = newImage(width, height);
    document->model().Buffer.setPicture(patternImage(width, height, 1));
    // As if opened so: the pattern is the state last saved.
    document->model().beginHistory(QStringLiteral("Abrir"));
    return document;
  }

  static void zoomTo(frmPaint& document, int zoom) {
    while (document.model().ZoomPercent < zoom) document.changeZoom(true, 0, 0);
  }

  // Image pixels as colours, row by row, for comparisons that show where
  // they differ.
  static std::vector<Colour> colours(const Surface& s, const QRect& area) {
    std::vector<Colour> out;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) out.push_back(GetPixel(s, x, y));
    return out;
  }
  static std::vector<Colour> colours(const QImage& image) {
    Surface s;
    s.setPicture(image);
    return colours(s, s.image().rect());
  }
  static std::vector<Colour> colours(const Surface& s) { return colours(s, s.image().rect()); }
};

}  // namespace pm::test
