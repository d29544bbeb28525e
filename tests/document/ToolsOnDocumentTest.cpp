// The tools driven on a bare Document through a context of the test's own:
// no main window, no document window, no canvas widget.

#include <gtest/gtest.h>

#include <QRegion>
#include <string>
#include <vector>

#include "document/Document.h"
#include "document/FloatingSelection.h"
#include "overlay/CanvasOverlays.h"
#include "platform/Raster.h"
#include "tools/AppState.h"
#include "tools/DispatchTool.h"
#include "tools/ToolContext.h"
#include "tools/ToolTable.h"

namespace pm::test {
namespace {

constexpr Colour kRed = RGB(255, 0, 0);

// A context that records what the tools ask of the window around the
// document: the pixels to repaint and the canvas areas the overlays touched.
class BareContext : public ToolContext, public DocumentView, public OverlayCanvas {
 public:
  // The image gets its size before the view is attached, so whatever the resize reports can't end
  // up in changedPixels and the regions hold only what came after.
  BareContext(int width, int height) {
    doc.resizeImage(width, height);
    doc.setView(this);
  }

  Document doc;
  AppState state;
  CanvasOverlays bands;
  Colour pen = kBlack;
  Colour paper = kWhite;
  // Both regions only grow: each report is united with the earlier ones and nothing clears them,
  // so a check covers everything since the view was attached. This one is in image pixels,
  // repaintedCanvas in widget pixels.
  QRegion changedPixels;
  QRegion repaintedCanvas;

  Document& document() override { return doc; }
  Colour foregroundColour() const override { return pen; }
  Colour backgroundColour() const override { return paper; }
  const AppState& settings() const override { return state; }
  CanvasOverlays& overlays() override { return bands; }
  OverlayCanvas& canvas() override { return *this; }
  QPoint dragStart() const override { return start_; }
  void pickColour(Colour) override {}
  void previewColour(Colour) override {}
  void showAngle(const QString&, Qt::Alignment) override {}
  void zoomStep(bool, double, double) override {}
  void resizeCanvas() override {}
  void realignView(double, double) override {}
  // A fixed answer keeps a tool that asks something from waiting on a dialog.
  MsgAnswer ask(const QString&, MsgButtons, MsgIcon, const QString&) override {
    return MsgAnswer::No;
  }
  QString chosenFontName() const override { return {}; }
  void openTextBox(QPoint, const QString&, double, Colour, Colour) override {}

  void pixelsChanged(const QRect& imagePixels) override { changedPixels += imagePixels; }
  void outlineChanged(const ShapeOverlay&) override {}

  // Two pixels larger than the image each way: a 7 x 5 image gives a 9 x 7 widget, while
  // innerWidth() and innerHeight() stay 7 and 5.
  QRect widgetRect() const override {
    return {0, 0, doc.Buffer.ScaleWidth() + 2, doc.Buffer.ScaleHeight() + 2};
  }
  int innerWidth() const override { return doc.Buffer.ScaleWidth(); }
  int innerHeight() const override { return doc.Buffer.ScaleHeight(); }
  void repaintCanvas(const QRegion& widgetPixels) override { repaintedCanvas += widgetPixels; }

  // The gestures as the document window hands them on at 100 %: the press
  // leaves the exact position in the current points, then each event goes
  // to the current tool.
  void press(int x, int y) {
    doc.Buffer.CurrentX = x;
    doc.Buffer.CurrentY = y;
    // The floating selection's surface counts from its own corner: with the origin at (2, 1), a
    // press at (2, 1) becomes (0, 0) there.
    const QPoint origin = selectionOrigin(doc);
    doc.BufferSelected.CurrentX = x - origin.x();
    doc.BufferSelected.CurrentY = y - origin.y();
    // Set before the dispatch, because a tool may ask for dragStart() while it handles the press
    // itself.
    start_ = {x, y};
    DispatchTool(*this, doc.Buffer, x, y, 100, true);
  }
  // A move makes the same call as a press, with the last argument true while the button is down.
  // It leaves the current points and start_ alone, so a gesture has to begin with press().
  void moveTo(int x, int y) { DispatchTool(*this, doc.Buffer, x, y, 100, true); }
  void release(int x, int y) { DispatchTool(*this, doc.Buffer, x, y, 100, false); }

  // One character per pixel: '#' black, 'r' red, '.' white, 'o' else.
  std::vector<std::string> rows(const Surface& s) const {
    std::vector<std::string> text;
    for (int y = 0; y < s.ScaleHeight(); ++y) {
      std::string row;
      for (int x = 0; x < s.ScaleWidth(); ++x) {
        const Colour c = GetPixel(s, x, y);
        row += c == kBlack ? '#' : c == kRed ? 'r' : c == kWhite ? '.' : 'o';
      }
      text.push_back(row);
    }
    return text;
  }

 private:
  QPoint start_;
};

using Rows = std::vector<std::string>;

TEST(ToolsOnDocument, ThePenDrawsAStrokeAndReportsThePixelsItChanged) {
  BareContext c(11, 7);
  c.state.CurrentTool = kPenTool;
  c.state.SelectorValue[4].Value = 1;  // pen width
  c.press(3, 3);
  c.moveTo(7, 3);
  c.release(7, 3);
  EXPECT_EQ(c.rows(c.doc.Buffer), (Rows{"...........", "...........", "...........", "...#####...",
                                        "...........", "...........", "..........."}));
  EXPECT_TRUE(c.changedPixels.contains(QRect(3, 3, 5, 1)));
  // Row 0 is three rows above the stroke: repainting the whole image would fail here, a small
  // margin around the stroke would not.
  EXPECT_FALSE(c.changedPixels.intersects(QRect(0, 0, 11, 1))) << "only what the stroke touched";
}

// The selection covers columns 2 to 4 and rows 1 to 2 of the image. The stroke must therefore fill
// row 0 of the selection's own 3 x 2 surface and show in row 1 of the composed image, starting at
// column 2.
TEST(ToolsOnDocument, ThePenDrawsIntoAFloatingSelectionAndComposesIt) {
  BareContext c(6, 4);
  c.state.CurrentTool = kPenTool;
  c.state.SelectorValue[4].Value = 1;
  ASSERT_TRUE(liftSelection(c.doc, QRectF(2, 1, 3, 2), kWhite));
  c.press(2, 1);
  c.moveTo(4, 1);
  c.release(4, 1);
  EXPECT_EQ(c.rows(c.doc.BufferSelected), (Rows{"###", "..."}));
  EXPECT_EQ(c.rows(c.doc.Buffer), (Rows{"......", "..###.", "......", "......"}));
}

TEST(ToolsOnDocument, TheFloodFillPaintsOneAreaInThePenColour) {
  BareContext c(5, 3);
  // A wall over the full height splits the image into two areas of two columns each, so a fill
  // that leaked would redden columns 3 and 4.
  c.doc.Buffer.Line(2, 0, 2, 2, kBlack);
  c.state.CurrentTool = kFloodFillTool;
  c.pen = kRed;
  c.press(0, 1);
  c.release(0, 1);
  EXPECT_EQ(c.rows(c.doc.Buffer), (Rows{"rr#..", "rr#..", "rr#.."}));
  EXPECT_TRUE(c.changedPixels.contains(QRect(0, 0, 2, 3)));
}

TEST(ToolsOnDocument, TheRectangleShowsItsBandWhileDraggingAndDrawsTheBoxOnRelease) {
  BareContext c(7, 5);
  c.state.CurrentTool = kRectangleTool;
  c.state.SelectorValue[5].Value = 1;  // border size
  c.press(1, 1);
  c.moveTo(4, 3);
  EXPECT_TRUE(c.bands.DrawBox.Visible);
  // The band measures from point to point, 4 - 1 = 3 wide and 3 - 1 = 2 high. The box drawn on
  // release includes both end pixels, so it is 4 x 3.
  EXPECT_EQ(QRectF(c.bands.DrawBox.Left, c.bands.DrawBox.Top, c.bands.DrawBox.Width,
                   c.bands.DrawBox.Height),
            QRectF(1, 1, 3, 2));
  EXPECT_FALSE(c.repaintedCanvas.isEmpty()) << "the band is shown";
  // Row 1 is where the top edge of the box will go.
  EXPECT_EQ(c.rows(c.doc.Buffer)[1], ".......") << "nothing drawn before the release";
  c.release(4, 3);
  EXPECT_FALSE(c.bands.DrawBox.Visible);
  EXPECT_EQ(c.rows(c.doc.Buffer), (Rows{".......", ".####..", ".#..#..", ".####..", "......."}));
  EXPECT_TRUE(c.changedPixels.contains(QRect(1, 1, 4, 3)));
}

// The copy has to be taken before the line is drawn. Each exchange swaps the image with the stored
// copy, so the first call brings back the white row and the second the black one: the same call
// undoes and redoes.
TEST(ToolsOnDocument, UndoExchangesTheCopyTakenBeforeTheChange) {
  BareContext c(3, 1);
  c.doc.TakeUndoSnapshot(c.doc.Buffer);
  c.doc.Buffer.Line(0, 0, 2, 0, kBlack);
  c.doc.exchangeUndo();
  EXPECT_EQ(c.rows(c.doc.Buffer), (Rows{"..."}));
  c.doc.exchangeUndo();
  EXPECT_EQ(c.rows(c.doc.Buffer), (Rows{"###"}));
}

}  // namespace
}  // namespace pm::test
