// A band's move repaints only the pixels its outline leaves and enters; these
// tests look at the pixels the window really shows, so a pixel left out of a
// repaint shows up as a stale piece of outline.

#include <QScrollBar>
#include <random>

#include "options/StyleSetters.h"
#include "shell/view/CanvasView.h"
#include "support/CanvasFixture.h"
#include "support/ShownCanvas.h"
#include "tools/ToolTable.h"

namespace pm::test {
namespace {

struct Drag {
  int tool;
  int zoom;
  bool straightPen = false;
};

void PrintTo(const Drag& d, std::ostream* os) {
  *os << "tool " << d.tool << " at " << d.zoom << " %" << (d.straightPen ? ", straight pen" : "");
}

class BandRepaintTest : public CanvasTest, public ::testing::WithParamInterface<Drag> {};

TEST_P(BandRepaintTest, TheScreenShowsTheBandWhereverItMoves) {
  const Drag c = GetParam();
  open(90, 60);
  // Stripes under the band, so a stale outline shows on every colour.
  Surface& image = doc->model().Buffer;
  for (int x = 0; x < image.ScaleWidth(); x += 3)
    image.Line(x, 0, x, image.ScaleHeight(), RGB(x * 7 % 256, 90, 200));
  doc->setZoom(c.zoom, 0, 0);
  doc->HScroll1->setValue(doc->HScroll1->maximum() / 2);
  doc->VScroll1->setValue(doc->VScroll1->maximum() / 3);
  main->SelectTool(c.tool);
  if (c.straightPen) SetPenStyle(main->state(), main->controls(), 1);
  doc->PaintArea->forgetReducedCopy();
  doc->PaintArea->update();
  ASSERT_EQ(shownCanvas(*doc), expectedCanvas(*doc)) << "before the drag";

  // Small steps, as a hand makes them, then jumps across the view and past
  // its edges, where the band is cut at the canvas.
  const QRect view = visibleCanvas(*doc);
  std::mt19937 random(static_cast<unsigned>(c.tool * 1000 + c.zoom));
  std::uniform_int_distribution<int> step(-4, 4);
  std::uniform_real_distribution<double> across(-0.3, 1.3);
  QPointF at(view.left() + view.width() * 0.4, view.top() + view.height() * 0.4);
  press(at.x(), at.y());
  for (int i = 0; i < 24; ++i) {
    if (i < 16)
      at += QPointF(step(random) + 0.5, step(random));
    else
      at = QPointF(view.left() + across(random) * view.width(),
                   view.top() + across(random) * view.height());
    move(at.x(), at.y());
    ASSERT_EQ(shownCanvas(*doc), expectedCanvas(*doc)) << "move " << i;
  }
  doc->endDrag();
  release(at.x(), at.y());
  EXPECT_EQ(shownCanvas(*doc), expectedCanvas(*doc)) << "after the release";
}

INSTANTIATE_TEST_SUITE_P(ToolsAndZooms, BandRepaintTest,
                         ::testing::Values(Drag{kRectangleTool, 100}, Drag{kRectangleTool, 300},
                                           Drag{kRectangleTool, 50}, Drag{kCircleTool, 100},
                                           Drag{kCircleTool, 700}, Drag{kCropTool, 200},
                                           Drag{kCropTool, 50}, Drag{kSelectAreaTool, 100},
                                           Drag{kSelectAreaTool, 400}, Drag{kGradientTool, 100},
                                           Drag{kGradientTool, 500}, Drag{kGradientTool, 25},
                                           Drag{kPenTool, 200, true}));

}  // namespace
}  // namespace pm::test
