#include <QImage>
#include <QScrollBar>
#include <functional>

#include "options/StyleSetters.h"
#include "platform/PictureBox.h"
#include "support/CanvasFixture.h"
#include "support/ShownCanvas.h"
#include "tools/BrushDabs.h"
#include "tools/ToolTable.h"

namespace pm::test {
namespace {

using Dab = std::function<void(QImage&, int cx, int cy)>;

constexpr Colour kRed = RGB(255, 0, 0);

// A picture in which every pixel differs from its neighbours, so a dab laid
// at the wrong place, size or order shows.
void paintPattern(QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      line[x] = toQRgb(RGB((x * 37 + y * 11) % 256, (x * 5 + y * 53) % 256, (x * x + y) % 256));
  }
}

QImage withDabs(QImage image, const Dab& dab, std::initializer_list<QPoint> centres) {
  for (const QPoint c : centres) dab(image, c.x(), c.y());
  return image;
}

// The three brushes at the options a fresh program starts with.
struct Brush {
  const char* what;
  int tool;
  Dab dab;
};
const Brush kDefaultBrushes[] = {
    {"airbrush", kAirbrushTool,
     [](QImage& i, int x, int y) { AirbrushDab(i, x, y, 10, 5, 50, kBlack); }},
    {"brighten", kBrightenTool,
     [](QImage& i, int x, int y) { BrightenBrush(i, x, y, 10, 5, 50, false); }},
    {"blur", kBlurTool, [](QImage& i, int x, int y) { BlurBrush(i, x, y, 10, 5); }},
};

class BrushToolTest : public CanvasTest {
 protected:
  void setForeground(Colour c) { main->SelColor[0]->setBackColor(c); }
  QImage& image() { return doc->model().Buffer.image(); }
};

// Every option of every tool holds a value no brush should use; each brush
// must read its own, sizes rounded half to even.
TEST_F(BrushToolTest, EachBrushReadsItsOwnOptions) {
  struct Case {
    const char* what;
    int tool;
    int sizeSelector;
    double size;
    int pressureSelector;
    double pressure;
    int style;
    Dab dab;
  };
  const Case cases[] = {
      {"airbrush", kAirbrushTool, 2, 5.5, 0, 80, 0,
       [](QImage& i, int x, int y) { AirbrushDab(i, x, y, 6, 3, 80, kRed); }},
      {"brighten", kBrightenTool, 3, 6.5, 1, 70, 0,
       [](QImage& i, int x, int y) { BrightenBrush(i, x, y, 6, 3, 70, false); }},
      {"darken", kBrightenTool, 3, 6.5, 1, 70, 1,
       [](QImage& i, int x, int y) { BrightenBrush(i, x, y, 6, 3, 70, true); }},
      {"blur", kBlurTool, 8, 4.5, -1, 0, 0,
       [](QImage& i, int x, int y) { BlurBrush(i, x, y, 4, 2); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open(15, 12);
    paintPattern(image());
    for (SelectorRecord& option : main->state().SelectorValue) option.Value = 20;
    main->state().SelectorValue[c.sizeSelector].Value = c.size;
    if (c.pressureSelector >= 0) main->state().SelectorValue[c.pressureSelector].Value = c.pressure;
    SetBrightenStyle(main->state(), main->controls(), c.style);
    setForeground(kRed);
    main->SelectTool(c.tool);
    const QImage expected = withDabs(image(), c.dab, {{6, 5}});
    click(6.5, 5.5);
    EXPECT_EQ(image(), expected);
  }
}

// Holding still lays one dab whatever moves are reported; the slightest
// move, even within one image pixel, lays another; the release lays none.
TEST_F(BrushToolTest, DabsComeFromThePressAndFromRealMovesOnly) {
  for (const Brush& b : kDefaultBrushes) {
    SCOPED_TRACE(b.what);
    open(15, 12);
    paintPattern(image());
    main->SelectTool(b.tool);
    const QImage picture = image();
    press(6.5, 5.5);
    move(6.5, 5.5);
    release(6.5, 5.5);
    EXPECT_EQ(image(), withDabs(picture, b.dab, {{6, 5}})) << "held still";
    paintPattern(image());
    press(6.5, 5.5);
    move(6.7, 5.5);
    move(6.7, 5.5);
    release(6.7, 5.5);
    EXPECT_EQ(image(), withDabs(picture, b.dab, {{6, 5}, {6, 5}})) << "moved within the pixel";
  }
}

TEST_F(BrushToolTest, AColourChangedMidDragTintsFromTheNextDab) {
  open(15, 9);
  main->SelectTool(kAirbrushTool);
  const QImage white = image();
  press(4.5, 4.5);
  setForeground(kRed);
  move(9.5, 4.5);
  release(9.5, 4.5);
  QImage expected = white;
  AirbrushDab(expected, 4, 4, 10, 5, 50, kBlack);
  AirbrushDab(expected, 9, 4, 10, 5, 50, kRed);
  EXPECT_EQ(image(), expected);
}

// The selection meets the image at its rounded origin, (4, 1) for a left of
// 3.5: the dab lands in the selection's pixels relative to it, is cut at the
// selection's edges (where the blur darkens them as it darkens the image's),
// and the image beside and under the selection keeps its own.
TEST_F(BrushToolTest, WhileASelectionFloatsOnlyItsPixelsChange) {
  for (const Brush& b : kDefaultBrushes) {
    SCOPED_TRACE(b.what);
    open(12, 8);
    main->SelectTool(b.tool);
    Surface& selection = doc->model().BufferSelected;
    selection.Move(3.5, 1, 6, 5);
    paintPattern(selection.image());
    doc->model().SelectedBack.Move(3.5, 1, 6, 5);
    doc->model().SelectedBack.setBackColor(kWhite);
    doc->model().SelectArea.Visible = true;
    const QImage expected = withDabs(selection.image(), b.dab, {{1, 1}});
    click(5.5, 2.5);
    EXPECT_EQ(selection.image(), expected);
    EXPECT_EQ(inked(doc->model().SelectedBack), 0);
    const QRect placed(4, 1, 6, 5);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 12; ++x)
        ASSERT_EQ(GetPixel(doc->model().Buffer, x, y),
                  placed.contains(x, y) ? selection.Point(x - 4, y - 1) : kWhite)
            << x << ", " << y;
  }
}

// What the window shows after each dab is the image: the repaint covers
// all a dab changed, the blur's reach up and left of the disc included, on
// the image or through a selection at a half-pixel position.
TEST_F(BrushToolTest, TheScreenShowsEachDab) {
  for (const bool floating : {false, true})
    for (const Brush& b : kDefaultBrushes) {
      SCOPED_TRACE(testing::Message() << b.what << (floating ? " into a selection" : ""));
      open(60, 40);
      paintPattern(image());
      main->SelectTool(b.tool);
      main->state().SelectorValue[2].Value = main->state().SelectorValue[3].Value =
          main->state().SelectorValue[8].Value = 7;
      main->state().SelectorValue[0].Value = main->state().SelectorValue[1].Value = 100;
      while (doc->model().ZoomPercent < 300) doc->changeZoom(true, 0, 0);
      doc->HScroll1->setValue(doc->HScroll1->maximum() / 2);
      doc->VScroll1->setValue(doc->VScroll1->maximum() / 2);
      if (floating) {
        Surface& selection = doc->model().BufferSelected;
        selection.setInnerSize(20, 12);
        paintPattern(selection.image());
        selection.Left = 20.5;
        selection.Top = 14;
        doc->model().SelectArea.Visible = true;
        doc->RealignZoom(-1, -1);
        RefreshView(doc->model(), doc->model().Buffer, 0, 0, doc->model().ZoomPercent);
      }
      ASSERT_EQ(shownCanvas(*doc), expectedCanvas(*doc)) << "before any dab";
      const QPointF centre = QRectF(visibleCanvas(*doc)).center();
      press(centre.x() - 30, centre.y() - 20);
      for (int i = 0; i < 4; ++i) {
        move(centre.x() - 20 + 15 * i, centre.y() - 10 + 7 * i);
        ASSERT_EQ(shownCanvas(*doc), expectedCanvas(*doc)) << "move " << i;
      }
      release(centre.x() + 30, centre.y() + 20);
      EXPECT_EQ(shownCanvas(*doc), expectedCanvas(*doc)) << "after the release";
    }
}

}  // namespace
}  // namespace pm::test
