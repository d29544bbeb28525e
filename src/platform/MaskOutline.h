#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <vector>

namespace pm {

// The outline of a shaped selection: the canvas pixels inside its mask that
// touch a pixel outside it (or the box's edge) on one of their four sides.
// The mask is one byte per image pixel of the selection's box (Grayscale8,
// non-zero inside). The outline is worked out once for each canvas size the
// box is shown at and kept, so a repaint only walks the rows it shows and a
// move only shifts the outline's corner.
class MaskOutline {
 public:
  explicit MaskOutline(QImage mask) : mask_(std::move(mask)) {}

  const QImage& mask() const { return mask_; }

  // One row's run of outline pixels, columns first..last (inclusive),
  // relative to the box's canvas corner.
  struct Span {
    int first;
    int last;
  };
  // The outline for the box shown `canvas` pixels large: spans of row y
  // are spans()[rowStart()[y] .. rowStart()[y + 1]).
  struct Edge {
    QSize canvas;
    std::vector<int> rowStart;
    std::vector<Span> spans;
  };
  const Edge& edge(QSize canvas) const;

 private:
  QImage mask_;
  mutable Edge edge_;
};

// The runs of set bytes of one mask row, as [begin, end) pairs.
void maskRuns(const uchar* row, int width, std::vector<int>& runs);

}  // namespace pm
