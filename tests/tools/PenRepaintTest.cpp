// The pen repaints only what it drew; these tests look at the pixels the
// window really shows, so a part of the canvas left out of a repaint shows up
// as stale pixels.

#include <QScrollBar>

#include "options/StyleSetters.h"
#include "shell/view/CanvasView.h"
#include "support/CanvasFixture.h"
#include "support/ShownCanvas.h"
#include "tools/ToolTable.h"

namespace pm::test {
namespace {

struct Stroke {
  int zoom;
  int penStyle;
  int width;
  bool floatingSelection;
};

void PrintTo(const Stroke& s, std::ostream* os) {
  *os << s.zoom << " %, " << (s.penStyle ? "straight" : "freehand") << ", width " << s.width
      << (s.floatingSelection ? ", into a floating selection" : "");
}

class PenRepaintTest : public CanvasTest, public ::testing::WithParamInterface<Stroke> {};

TEST_P(PenRepaintTest, TheScreenShowsTheImageAfterStrokes) {
  const Stroke c = GetParam();
  open(70, 45);
  main->SelectTool(kPenTool);
  SetPenStyle(main->state(), main->controls(), c.penStyle);
  main->state().SelectorValue[4].Value = c.width;
  while (doc->model().ZoomPercent < c.zoom) doc->changeZoom(true, 0, 0);
  // A view scrolled into the middle, where the canvas is larger than it.
  doc->HScroll1->setValue(doc->HScroll1->maximum() / 2);
  doc->VScroll1->setValue(doc->VScroll1->maximum() / 3);

  Surface& selection = doc->model().BufferSelected;
  if (c.floatingSelection) {
    selection.setInnerSize(20, 12);
    selection.setBackColor(RGB(255, 0, 0));
    selection.Left = 25;
    selection.Top = 15;
    doc->model().SelectArea.Visible = true;
    doc->RealignZoom(-1, -1);  // the outline follows the selection at the zoom
    RefreshView(doc->model(), doc->model().Buffer, 0, 0, doc->model().ZoomPercent);
  }
  ASSERT_EQ(shownCanvas(*doc), expectedCanvas(*doc)) << "before any stroke";

  // Strokes through the middle of the visible part, each move shown before
  // the next, as the user sees them.
  const QRect view = visibleCanvas(*doc);
  const QPointF centre = QRectF(view).center();
  const double step = view.width() / 12.0;
  for (int stroke = 0; stroke < 2; ++stroke) {
    const double dy = (stroke - 0.5) * view.height() / 3;
    press(centre.x() - 4 * step, centre.y() + dy);
    for (int i = -3; i <= 4; ++i) {
      move(centre.x() + i * step, centre.y() + dy + (i % 2) * step);
      ASSERT_EQ(shownCanvas(*doc), expectedCanvas(*doc)) << "stroke " << stroke << ", move " << i;
    }
    // Back near the press, away from where the straight line's band was.
    release(centre.x() - 2 * step, centre.y() - dy);
    EXPECT_EQ(shownCanvas(*doc), expectedCanvas(*doc)) << "after stroke " << stroke;
  }
  EXPECT_GT(inked(doc->model().Buffer), 0);

  if (c.floatingSelection) {
    // The image shows the selection's pixels where it floats and nothing
    // was drawn beside it.
    const QRect placed(25, 15, 20, 12);
    for (int y = 0; y < doc->model().Buffer.ScaleHeight(); ++y)
      for (int x = 0; x < doc->model().Buffer.ScaleWidth(); ++x) {
        const Colour expected = placed.contains(x, y) ? selection.Point(x - 25, y - 15) : kWhite;
        ASSERT_EQ(doc->model().Buffer.Point(x, y), expected) << x << "," << y;
      }
  }
}

INSTANTIATE_TEST_SUITE_P(ZoomsStylesAndWidths, PenRepaintTest,
                         ::testing::Values(Stroke{100, 0, 1, false}, Stroke{100, 0, 9, false},
                                           Stroke{300, 0, 6, false}, Stroke{1000, 0, 3, false},
                                           Stroke{300, 1, 5, false}, Stroke{200, 0, 4, true},
                                           Stroke{100, 1, 7, true}));

}  // namespace
}  // namespace pm::test
