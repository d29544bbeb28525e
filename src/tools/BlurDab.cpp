// The blur brush: 2 x 2 blocks replaced by their mean, one after another in
// the rings' order, so each block reads what earlier blocks of the same dab
// have already averaged.

#include <QRgb>
#include <algorithm>

#include "tools/BrushDabs.h"
#include "tools/RingWalk.h"

namespace pm {

namespace {

// A channel-wise sum of up to four pixels, red and blue in two 16-bit lanes
// of one word and green in another: no lane can carry into the next.
struct Sum {
  quint32 redBlue = 0, green = 0;
  void add(QRgb p) {
    redBlue += p & 0x00ff00ffu;
    green += p & 0x0000ff00u;
  }
  // Each channel's mean, rounded half to even: sum / 4 is exact, and its
  // fraction is a quarter, a half or three quarters, so adding 1, and 1 more
  // when the quotient is odd, before dropping the two low bits does it.
  QRgb mean() const {
    const quint32 rb = (redBlue + 0x00010001u + ((redBlue >> 2) & 0x00010001u)) >> 2;
    const quint32 g = (green + 0x00000100u + ((green >> 2) & 0x00000100u)) >> 2;
    return 0xff000000u | (rb & 0x00ff00ffu) | (g & 0x0000ff00u);
  }
};

// The blocks of one column run. The block at (x, y) holds p1 (x, y),
// p2 (x, y - 1), p3 (x - 1, y - 1) and p4 (x - 1, y), and all four take its
// mean. Going down the run, a block's p2 and p3 are the pixels the block
// above has just set to its mean, and its p1 and p4 no block of the run has
// touched yet; so the run reads each pixel once, carries the mean down, and
// writes each row once, with its last value. A pixel outside the image reads
// as the invalid colour -1, whose signed split is red -1, green 0, blue 0:
// held to 0..255, black; it is never written.
class BlockRuns {
 public:
  explicit BlockRuns(QImage& target)
      : bits_(target.bits()),
        stride_(target.bytesPerLine()),
        width_(target.width()),
        height_(target.height()) {}

  void run(int x, int first, int last) {
    const bool right = x < width_, left = x >= 1;
    Sum sum;
    read(sum, x, first, right, left);
    read(sum, x, first - 1, right, left);
    QRgb mean = sum.mean();
    write(x, first - 1, mean, right, left);
    for (int y = first + 1; y <= last; ++y) {
      Sum next;
      if (right) next.add(mean);
      if (left) next.add(mean);
      read(next, x, y, right, left);
      mean = next.mean();
      write(x, y - 1, mean, right, left);
    }
    write(x, last, mean, right, left);
  }

 private:
  QRgb* row(int y) const { return reinterpret_cast<QRgb*>(bits_ + y * stride_); }

  // Pixels x and x - 1 of a row, where they lie on the image.
  void read(Sum& sum, int x, int y, bool right, bool left) const {
    if (y < 0 || y >= height_) return;
    const QRgb* line = row(y);
    if (right) sum.add(line[x]);
    if (left) sum.add(line[x - 1]);
  }
  void write(int x, int y, QRgb mean, bool right, bool left) const {
    if (y < 0 || y >= height_) return;
    QRgb* line = row(y);
    if (right) line[x] = mean;
    if (left) line[x - 1] = mean;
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
  BlockRuns blocks(target);
  // Blocks that lie wholly outside the image change nothing.
  const int lastX = changed.right() + 1, lastY = changed.bottom() + 1;
  walkRings(S, H, [&](int, int dx, int dyFirst, int dyLast) {
    const int x = cx + dx;
    if (x < changed.left() || x > lastX) return;
    const int first = std::max(cy + dyFirst, changed.top());
    const int last = std::min(cy + dyLast, lastY);
    if (first <= last) blocks.run(x, first, last);
  });
  return changed;
}

}  // namespace pm
