#include <QTest>
#include <algorithm>
#include <string>

#include "document/History.h"
#include "options/HandDrawnButton.h"
#include "options/frmControls.h"
#include "shell/commands/EditCommands.h"
#include "shell/view/CanvasView.h"
#include "support/CanvasFixture.h"
#include "tools/EraserTip.h"
#include "tools/ToolTable.h"

namespace pm::test {
namespace {

// One character per pixel: '#' erased, '.' as it was.
std::string erasedMap(const QImage& image) {
  std::string map;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x)
      map += (image.pixel(x, y) & 0xffffff) == 0xffffff ? '#' : '.';
    map += '\n';
  }
  return map;
}

// The tip's shape for each size and kind, centred on the pixel under the
// pointer (an even size reaching one pixel further up and left), clipped
// at the image's edges, and swept without gaps along a drag.
TEST(EraserTip, CoversItsShapeAroundThePointerAndSweepsWithoutGaps) {
  const struct {
    EraserTip tip;
    QPoint from, to;
    const char* expected;
  } cases[] = {
      {{1, false}, {2, 2}, {2, 2}, ".....\n.....\n..#..\n.....\n....."},
      {{2, false}, {2, 2}, {2, 2}, ".....\n.##..\n.##..\n.....\n....."},
      {{3, false}, {2, 2}, {2, 2}, ".....\n.###.\n.###.\n.###.\n....."},
      {{5, true}, {3, 3}, {3, 3}, ".......\n..###..\n.#####.\n.#####.\n.#####.\n..###..\n......."},
      {{4, true}, {3, 3}, {3, 3}, ".......\n..##...\n.####..\n.####..\n..##...\n.......\n......."},
      {{5, false}, {0, 0}, {0, 0}, "###..\n###..\n###..\n.....\n....."},
      {{1, false}, {0, 0}, {4, 2}, "#....\n.##..\n...##\n.....\n....."},
      {{3, true}, {1, 1}, {3, 1}, "#####\n#####\n#####\n.....\n....."},
  };
  for (const auto& c : cases) {
    std::string expected = std::string(c.expected) + "\n";
    const int width = static_cast<int>(expected.find('\n'));
    const int height = static_cast<int>(std::count(expected.begin(), expected.end(), '\n'));
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    eraseAlong(image, c.tip, c.from, c.to, 0xffffffff);
    EXPECT_EQ(erasedMap(image), expected) << c.tip.size << (c.tip.round ? " round" : " square");
  }
}

class EraserTool : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    open(10, 8);
    // A black picture, as opened.
    doc->model().Buffer.image().fill(Qt::black);
    doc->model().beginHistory(QStringLiteral("Abrir"));
    QTest::keyClick(doc->PaintArea, Qt::Key_X);
  }
  void setSize(int size) { main->state().SelectorValue[kEraserSizeSelector].Value = size; }
  std::string erased() { return erasedMap(doc->model().Buffer.image()); }
};

// X chooses the eraser; a drag paints the background colour with the tip
// along its path, a change named "Borrador" that Ctrl+Z takes back; the
// round tip is chosen on the option bar.
TEST_F(EraserTool, ADragPaintsTheBackgroundColourAlongItsPath) {
  EXPECT_EQ(main->state().CurrentTool, kEraserTool);
  setSize(3);
  drag({{1.5, 1.5}, {7.5, 1.5}});
  EXPECT_EQ(erased(),
            "#########.\n#########.\n#########.\n..........\n"
            "..........\n..........\n..........\n..........\n");
  EXPECT_EQ(doc->model().history().current()->name, QStringLiteral("Borrador"));
  Undo_Click(*main);
  EXPECT_EQ(erased().find('#'), std::string::npos);

  QTest::mouseClick(main->controls()->Cmd6[1], Qt::LeftButton);
  EXPECT_EQ(main->state().EraserStyle, kRoundEraser);
  setSize(5);
  click(4.5, 4.5);
  EXPECT_EQ(erased(),
            "..........\n..........\n...###....\n..#####...\n"
            "..#####...\n..#####...\n...###....\n..........\n");
}

// With a selection floating the eraser paints into the selection's own
// pixels, at the same place relative to it.
TEST_F(EraserTool, PaintsIntoTheFloatingSelection) {
  SelectAll_Click(*main);
  ASSERT_TRUE(doc->model().SelectArea.Visible);
  setSize(1);
  click(2.5, 3.5);
  EXPECT_EQ(doc->model().BufferSelected.image().pixel(2, 3) & 0xffffff, 0xffffffu);
  EXPECT_EQ(doc->model().BufferSelected.image().pixel(3, 3) & 0xffffff, 0u);
}

// The canvas shows the tip's outline as large as the tip paints at the
// view's zoom; a tip too wide for a cursor shows the crosshair instead.
TEST_F(EraserTool, TheCursorIsTheTipAtTheViewsZoom) {
  const struct {
    double zoom;
    int size;
    int cursorWidth;
  } cases[] = {{100, 10, 13}, {200, 10, 23}, {50, 10, 11}, {400, 20, 83}, {800, 100, 32}};
  for (const auto& c : cases) {
    doc->setZoom(c.zoom, 0, 0);
    setSize(c.size);
    move(3, 3);
    EXPECT_EQ(doc->PaintArea->cursor().pixmap().width(), c.cursorWidth) << c.zoom << " " << c.size;
  }
}

}  // namespace
}  // namespace pm::test
