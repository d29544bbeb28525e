// The blur brush: 2 x 2 blocks replaced by their mean, one after another in
// the rings' order, so each block reads what earlier blocks of the same dab
// have already averaged.

#include <QRgb>
#include <algorithm>

#include "tools/BrushDabs.h"
#include "tools/RingWalk.h"

namespace pm {

namespace {

// The mean of four channel values, rounded half to even: sum / 4 is exact,
// and its fraction is a quarter, a half or three quarters.
inline int meanOfFour(int sum) { return (sum + 1 + ((sum >> 2) & 1)) >> 2; }

class Blocks {
 public:
  explicit Blocks(QImage& target)
      : bits_(target.bits()),
        stride_(target.bytesPerLine()),
        width_(target.width()),
        height_(target.height()) {}

  // The block whose bottom-right pixel is (x, y), in the order p1 (x, y),
  // p2 (x, y - 1), p3 (x - 1, y - 1), p4 (x - 1, y). The four get the same
  // colour, so the order of the writes does not matter.
  void average(int x, int y) {
    QRgb* p[4] = {at(x, y), at(x, y - 1), at(x - 1, y - 1), at(x - 1, y)};
    int red = 0, green = 0, blue = 0;
    for (QRgb* q : p) {
      // A pixel outside reads as the invalid colour -1, whose signed split
      // is red -1, green 0, blue 0: held to 0..255, black.
      if (!q) continue;
      red += qRed(*q);
      green += qGreen(*q);
      blue += qBlue(*q);
    }
    const QRgb mean = qRgb(meanOfFour(red), meanOfFour(green), meanOfFour(blue));
    for (QRgb* q : p)
      if (q) *q = mean;
  }

 private:
  // A column walk steps from row to row, so no scanline serves it.
  QRgb* at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return nullptr;
    return reinterpret_cast<QRgb*>(bits_ + y * stride_) + x;
  }

  uchar* bits_;
  qsizetype stride_;
  int width_;
  int height_;
};

}  // namespace

QRect BlurBrush(QImage& target, int cx, int cy, int S, int H) {
  if (H <= 0) return {};
  // The outermost blocks reach one pixel further up and left than the disc.
  const int reach = ringRadius(S, H, H);
  const QRect changed =
      QRect(cx - reach - 1, cy - reach - 1, 2 * reach + 2, 2 * reach + 2) & target.rect();
  if (changed.isEmpty()) return {};
  Blocks blocks(target);
  // Blocks that lie wholly outside the image change nothing.
  const int lastX = changed.right() + 1, lastY = changed.bottom() + 1;
  walkRings(S, H, [&](int, int dx, int dyFirst, int dyLast) {
    const int x = cx + dx;
    if (x < changed.left() || x > lastX) return;
    const int first = std::max(cy + dyFirst, changed.top());
    const int last = std::min(cy + dyLast, lastY);
    for (int y = first; y <= last; ++y) blocks.average(x, y);
  });
  return changed;
}

}  // namespace pm
