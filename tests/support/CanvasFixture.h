#pragma once

#include <QPointF>
#include <initializer_list>
#include <string>

#include "platform/Raster.h"
#include "support/MainWindowFixture.h"

namespace pm::test {

// A main window with one small document, driven through the canvas mouse
// handlers with canvas positions as the user produces them.
class CanvasTest : public MainWindowTest {
 protected:
  frmPaint* open(int width, int height) {
    doc = newImage(width, height);
    return doc;
  }

  void press(double x, double y, Qt::MouseButton b = Qt::LeftButton) {
    doc->PaintArea_MouseDown(b, x, y);
  }
  void move(double x, double y) { doc->PaintArea_MouseMove(Qt::NoButton, x, y); }
  void release(double x, double y, Qt::MouseButton b = Qt::LeftButton) {
    doc->PaintArea_MouseUp(b, x, y);
  }
  void click(double x, double y, Qt::MouseButton b = Qt::LeftButton) {
    press(x, y, b);
    release(x, y, b);
  }
  // Press at the first point, move through the others, release at the last.
  void drag(std::initializer_list<QPointF> path) {
    const QPointF* p = path.begin();
    press(p->x(), p->y());
    for (const QPointF& q : path)
      if (&q != path.begin()) move(q.x(), q.y());
    const QPointF& last = *(path.end() - 1);
    release(last.x(), last.y());
  }

  // One character per pixel ('#' black, '.' white, 'o' anything else), one
  // line per row, so a failure shows the shape that was drawn.
  static std::string pixels(const Surface& s, int x, int y, int w, int h) {
    std::string text;
    for (int row = y; row < y + h; ++row) {
      for (int col = x; col < x + w; ++col) {
        const Colour c = GetPixel(s, col, row);
        text += c == kBlack ? '#' : c == kWhite ? '.' : 'o';
      }
      text += '\n';
    }
    return text;
  }
  static std::string pixels(const Surface& s) {
    return pixels(s, 0, 0, s.ScaleWidth(), s.ScaleHeight());
  }
  static std::string rows(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) (text += line) += '\n';
    return text;
  }
  static int inked(const Surface& s) {
    int n = 0;
    for (int y = 0; y < s.ScaleHeight(); ++y)
      for (int x = 0; x < s.ScaleWidth(); ++x) n += GetPixel(s, x, y) != kWhite;
    return n;
  }

  frmPaint* doc = nullptr;
};

}  // namespace pm::test
