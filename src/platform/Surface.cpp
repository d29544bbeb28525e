#include "platform/Surface.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "platform/PixelStore.h"
#include "platform/Raster.h"
#include "platform/Rounding.h"
#include "platform/Spans.h"

namespace pm {

namespace {

// Pen widths beyond this cannot matter on any image we can allocate; the cap
// keeps the shape arithmetic in range.
constexpr int kMaxPenWidth = 1 << 20;

int penWidth(int drawWidth) { return std::clamp(drawWidth, 1, kMaxPenWidth); }

// Rounded outer size minus the frame, never below zero.
int innerFromOuter(double outer, int extra) { return std::max(0, spans::toPixel(outer) - extra); }

}  // namespace

Surface::Surface(FrameKind frame, int innerWidth, int innerHeight, Colour back)
    : frame_(frame), backColor_(back) {
  setInnerSize(innerWidth, innerHeight);
}

int Surface::frameExtra() const {
  switch (frame_) {
    case FrameKind::None:
      return 0;
    case FrameKind::Flat:
      return 2;
    case FrameKind::ThreeD:
      return 4;
  }
  return 0;
}

// The pixel store follows the outer size; pixels that stay inside keep their
// place (anchored top-left) and new area takes the back colour.
void Surface::setOuterSize(double width, double height) {
  width_ = width;
  height_ = height;
  const int w = innerFromOuter(width, frameExtra());
  const int h = innerFromOuter(height, frameExtra());
  if (w == image_.width() && h == image_.height()) return;
  if (w == 0 || h == 0) {
    image_ = QImage();
    return;
  }
  QImage next = allocatePixels(w, h);
  if (next.isNull()) {  // allocation refused: an empty store, never a stale one
    image_ = QImage();
    return;
  }
  // Each new pixel is written once: kept pixels are copied, the rest filled.
  const QRgb back = toQRgb(backColor_);
  const int keepW = std::min(w, image_.width());
  const int keepH = std::min(h, image_.height());
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<QRgb*>(next.scanLine(y));
    const int kept = y < keepH ? keepW : 0;
    if (kept > 0) std::memcpy(row, image_.constScanLine(y), static_cast<size_t>(kept) * 4);
    std::fill(row + kept, row + w, back);
  }
  image_ = std::move(next);
}

void Surface::Move(double left, double top, double width, double height) {
  Left = left;
  Top = top;
  setOuterSize(width, height);
}

void Surface::setInnerSize(int width, int height) {
  setOuterSize(static_cast<double>(std::max(0, width)) + frameExtra(),
               static_cast<double>(std::max(0, height)) + frameExtra());
}

void Surface::setBackColor(Colour c) {
  backColor_ = c;
  if (!image_.isNull()) image_.fill(toQRgb(backColor_));
}

void Surface::Cls() {
  if (!image_.isNull()) image_.fill(toQRgb(backColor_));
  CurrentX = 0;
  CurrentY = 0;
}

// A picture with transparent pixels is composed over the back colour, as a
// picture box shows its background through them.
void Surface::setPicture(const QImage& picture) {
  if (picture.isNull()) {
    image_ = QImage();
  } else if (picture.hasAlphaChannel()) {
    QImage composed(picture.size(), QImage::Format_RGB32);
    composed.fill(toQRgb(backColor_));
    QPainter painter(&composed);
    painter.drawImage(0, 0, picture);
    painter.end();
    image_ = std::move(composed);
  } else {
    image_ = picture.convertToFormat(QImage::Format_RGB32);
  }
  width_ = image_.width() + frameExtra();
  height_ = image_.height() + frameExtra();
}

void Surface::PSet(double x, double y) { PSet(x, y, ForeColor); }

// Rule: a dot of width 1 is the one pixel at the rounded point; a wider dot
// is the disc of the wide-line rule (spans::wideLine) with both ends at the
// point: w pixels across, e.g. 2 x 2 for w = 2, a full 3 x 3 square for
// w = 3, and 4 x 4 or 5 x 5 without their corner pixels for w = 4 or 5.
void Surface::PSet(double x, double y, Colour c) {
  CurrentX = x;
  CurrentY = y;
  spans::SpanPainter painter(image_, c, drawMode == DrawMode::Invert);
  const int px = spans::toPixel(x), py = spans::toPixel(y);
  const int w = penWidth(DrawWidth);
  if (w == 1)
    painter.pixel(px, py);
  else
    spans::wideLine(painter, px, py, px, py, w);
}

void Surface::LineTo(double x2, double y2, LineKind kind) {
  Line(CurrentX, CurrentY, x2, y2, ForeColor, kind);
}

void Surface::Line(double x1, double y1, double x2, double y2, LineKind kind) {
  Line(x1, y1, x2, y2, ForeColor, kind);
}

// Rule for boxes: the pen is centred on each edge; a pen of width w at
// coordinate x covers x - w / 2 (integer division) .. that + w - 1, the same
// columns as a dot of width w. The outline is the four edge bands as filled
// rectangles with square corners (painted as disjoint spans, so corners are
// not inverted twice); a filled box covers x1..x2 x y1..y2 inclusive plus its
// outline band, which together is the box's outer rectangle. An outlined box
// on a surface whose fill style is solid has what lies inside the outline
// painted with the fill colour, each pixel once.
void Surface::Line(double x1, double y1, double x2, double y2, Colour c, LineKind kind) {
  CurrentX = x2;
  CurrentY = y2;
  spans::SpanPainter painter(image_, c, drawMode == DrawMode::Invert);
  int ix1 = spans::toPixel(x1), iy1 = spans::toPixel(y1);
  int ix2 = spans::toPixel(x2), iy2 = spans::toPixel(y2);
  const int w = penWidth(DrawWidth);
  if (kind == LineKind::Line) {
    if (w == 1)
      spans::thinLine(painter, ix1, iy1, ix2, iy2);
    else
      spans::wideLine(painter, ix1, iy1, ix2, iy2, w);
    return;
  }
  if (ix1 > ix2) std::swap(ix1, ix2);
  if (iy1 > iy2) std::swap(iy1, iy2);
  const int outerLeft = ix1 - w / 2, outerRight = ix2 - w / 2 + w - 1;
  const int outerTop = iy1 - w / 2, outerBottom = iy2 - w / 2 + w - 1;
  // The hole inside the outline: what lies strictly between the edge bands.
  const int holeLeft = outerLeft + w, holeRight = outerRight - w;
  const int holeTop = outerTop + w, holeBottom = outerBottom - w;
  const bool hollow = kind == LineKind::Box && holeLeft <= holeRight && holeTop <= holeBottom;
  const bool filled = hollow && fillStyle == FillStyle::Solid;
  spans::SpanPainter brush(image_, FillColor, drawMode == DrawMode::Invert);
  const int top = std::max(outerTop, 0);
  const int bottom = std::min(outerBottom, painter.height() - 1);
  for (int y = top; y <= bottom; ++y) {
    if (hollow && y >= holeTop && y <= holeBottom) {
      if (filled) brush.span(y, holeLeft, holeRight);
      painter.span(y, outerLeft, holeLeft - 1);
      painter.span(y, holeRight + 1, outerRight);
    } else {
      painter.span(y, outerLeft, outerRight);
    }
  }
}

Colour Surface::Point(double x, double y) const {
  return GetPixel(*this, spans::toPixel(x), spans::toPixel(y));
}

// Text is the one thing drawn with QPainter. The image has no resolution of
// its own, so points become pixels at 96 per inch (8.25 pt -> 11 px), and the
// text's top edge is at the current point.
int fontPixelSize(double points) { return std::max(1, roundToInt(points * 96.0 / 72.0)); }

void Surface::Print(const QString& text) {
  QFont f(font.name);
  f.setPixelSize(fontPixelSize(font.size));
  f.setBold(font.bold);
  f.setItalic(font.italic);
  // Text pixels are exactly the pen colour, like every other stroke, so the
  // flood fill and the eyedropper treat text as they treat lines.
  f.setStyleStrategy(QFont::NoAntialias);
  const QFontMetrics metrics(f);
  if (!image_.isNull() && !text.isEmpty()) {
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(f);
    painter.setPen(QColor::fromRgb(toQRgb(ForeColor)));
    painter.drawText(QPoint(spans::toPixel(CurrentX), spans::toPixel(CurrentY) + metrics.ascent()),
                     text);
  }
  CurrentX = 0;
  CurrentY += metrics.height();
}

}  // namespace pm
