/*
 * Checks the sizes, pixels, drawing methods and text of a surface, mostly on small pictures
 * written as text. A surface keeps its outer size as given; the inner size is that size rounded,
 * less the frame, and the image holds the inner area alone. Pen, brush, font and draw mode are
 * fields that a test sets before it draws, and drawing moves the current point. The inverting mode
 * is checked by drawing a shape normally, then inverted, then inverted once more.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "PixelText.h"
#include "platform/Raster.h"
#include "platform/Surface.h"

namespace pm {
namespace {

using test::paper;
using test::picture;
using test::render;

struct FrameCase {
  FrameKind frame;
  // Pixels the frame adds to the width and to the height, both sides together.
  int extra;
};

TEST(SurfaceGeometry, FramesAddZeroTwoOrFour) {
  const FrameCase cases[] = {{FrameKind::None, 0}, {FrameKind::Flat, 2}, {FrameKind::ThreeD, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.extra);
    Surface s(c.frame, 5, 3);
    EXPECT_EQ(s.frameExtra(), c.extra);
    EXPECT_EQ(s.ScaleWidth(), 5);
    EXPECT_EQ(s.ScaleHeight(), 3);
    EXPECT_EQ(s.Width(), 5 + c.extra);
    EXPECT_EQ(s.Height(), 3 + c.extra);

    s.setOuterSize(20, 10);
    EXPECT_EQ(s.ScaleWidth(), 20 - c.extra);
    EXPECT_EQ(s.ScaleHeight(), 10 - c.extra);
    EXPECT_EQ(s.image().size(), QSize(20 - c.extra, 10 - c.extra));

    s.setInnerSize(7, 4);
    EXPECT_EQ(s.Width(), 7 + c.extra);
    EXPECT_EQ(s.Height(), 4 + c.extra);
  }
}

TEST(SurfaceGeometry, OuterSizeIsKeptAsGivenAndRoundedHalfToEven) {
  Surface s(FrameKind::Flat, 1, 1);
  s.setOuterSize(12.5, 7.5);
  EXPECT_EQ(s.Width(), 12.5);
  EXPECT_EQ(s.Height(), 7.5);
  EXPECT_EQ(s.ScaleWidth(), 10);  // 12.5 rounds to 12, less the frame
  EXPECT_EQ(s.ScaleHeight(), 6);  // 7.5 rounds to 8, less the frame
  // 10.4 rounds to 10 and 2.6 to 3; less 2 for the frame that leaves 8 x 1.
  s.Move(3, 4, 10.4, 2.6);
  EXPECT_EQ(s.Left, 3);
  EXPECT_EQ(s.Top, 4);
  EXPECT_EQ(s.ScaleWidth(), 8);
  EXPECT_EQ(s.ScaleHeight(), 1);
}

TEST(SurfaceGeometry, ResizeKeepsPixelsTopLeftAndFillsNewAreaWithBackColour) {
  Surface s(FrameKind::Flat, 3, 2, test::kRed);
  SetPixelV(s, 0, 0, kBlack);
  SetPixelV(s, 2, 1, kWhite);
  s.setInnerSize(5, 3);
  EXPECT_EQ(render(s), picture({"#rrrr", "rr.rr", "rrrrr"}));
  s.setBackColor(kWhite);  // clears, so set the pixels again
  SetPixelV(s, 0, 0, kBlack);
  s.setOuterSize(2 + 2, 1 + 2);
  EXPECT_EQ(render(s), picture({"#."}));
}

TEST(SurfaceGeometry, SizeBelowTheFrameLeavesAnEmptyStoreAndEverythingIsANoOp) {
  Surface s(FrameKind::ThreeD, 4, 4);
  // The frame alone needs 4, so the inner width stops at 0 instead of going to -1. One side of 0
  // is enough to leave no image, although 6 rows would remain.
  s.setOuterSize(3, 10);
  EXPECT_EQ(s.ScaleWidth(), 0);
  EXPECT_EQ(s.Width(), 3);
  EXPECT_TRUE(s.image().isNull());

  Surface other = test::numbered(4, 4, 1);
  s.DrawWidth = 5;
  s.fillStyle = FillStyle::Solid;
  s.PSet(0, 0);
  s.Line(0, 0, 3, 3);
  s.Line(0, 0, 3, 3, LineKind::Box);
  s.Line(0, 0, 3, 3, LineKind::FilledBox);
  s.Print(QStringLiteral("text"));
  s.Cls();
  s.setBackColor(kBlack);
  RoundRect(s, 0, 0, 4, 4, 4, 4);
  InvertRect(s, QRect(0, 0, 4, 4));
  EXPECT_FALSE(ExtFloodFill(s, 0, 0, kWhite));
  SetPixelV(s, 0, 0, kBlack);
  EXPECT_EQ(GetPixel(s, 0, 0), -1);
  EXPECT_EQ(s.Point(0, 0), -1);
  BitBlt(s, 0, 0, 4, 4, other, 0, 0);
  StretchBlt(s, 0, 0, 4, 4, other, 0, 0, 2, 2);
  const std::string before = render(other);
  BitBlt(other, 0, 0, 4, 4, s, 0, 0);
  StretchBlt(other, 0, 0, 4, 4, s, 0, 0, 2, 2);
  EXPECT_EQ(render(other), before);
  EXPECT_TRUE(s.image().isNull());
}

TEST(Surface, BackColourAndClsClearEverything) {
  Surface s = paper(3, 2);
  s.PSet(1, 1);
  s.CurrentX = 2;
  s.setBackColor(test::kRed);
  EXPECT_EQ(render(s), picture({"rrr", "rrr"}));
  EXPECT_EQ(s.BackColor(), test::kRed);
  // The dot leaves the current point at (1, 1), so the zeros below come from Cls.
  s.PSet(1, 1);
  s.Cls();
  EXPECT_EQ(render(s), picture({"rrr", "rrr"}));
  EXPECT_EQ(s.CurrentX, 0);
  EXPECT_EQ(s.CurrentY, 0);
}

TEST(Surface, PictureSetsTheStoreAndTheOuterSize) {
  // The format differs from that of the store, so setPicture has to convert it; the frame then
  // adds 2 to each side of the 4 x 3 size.
  QImage pic(4, 3, QImage::Format_RGB888);
  pic.fill(Qt::white);
  pic.setPixel(1, 2, qRgb(0, 0, 0));
  pic.setPixel(3, 0, qRgb(255, 0, 0));
  Surface s(FrameKind::Flat, 1, 1);
  s.setPicture(pic);
  EXPECT_EQ(s.image().format(), QImage::Format_RGB32);
  EXPECT_EQ(s.Width(), 6);
  EXPECT_EQ(s.Height(), 5);
  EXPECT_EQ(render(s), picture({"...r", "....", ".#.."}));
}

TEST(Surface, TransparentPicturePixelsShowTheBackColour) {
  QImage pic(2, 1, QImage::Format_ARGB32);
  pic.setPixel(0, 0, qRgba(0, 0, 0, 255));
  // The colour bits are black, so a picture copied without regard to alpha would show '#' here and
  // not the red background.
  pic.setPixel(1, 0, qRgba(0, 0, 0, 0));
  Surface s(FrameKind::None, 1, 1, test::kRed);
  s.setPicture(pic);
  EXPECT_EQ(render(s), picture({"#r"}));
}

TEST(Surface, PointAndGetPixelAreMinusOneOutside) {
  Surface s = test::numbered(3, 2, 7);
  const QPoint outside[] = {{-1, 0}, {0, -1}, {3, 0}, {0, 2}, {-100, -100}, {1000, 1}};
  for (const QPoint p : outside) {
    SCOPED_TRACE(testing::Message() << p.x() << "," << p.y());
    EXPECT_EQ(GetPixel(s, p.x(), p.y()), -1);
    EXPECT_EQ(s.Point(p.x(), p.y()), -1);
  }
  EXPECT_EQ(GetPixel(s, 2, 1), RGB(2, 1, 7));
  // Real coordinates round half to even: 0.5 -> 0, 1.5 -> 2, -0.5 -> 0.
  EXPECT_EQ(s.Point(1.5, 0.5), RGB(2, 0, 7));
  // -0.5 lies outside yet rounds to column 0, while 2.6 rounds to 3, one past the last column.
  EXPECT_EQ(s.Point(-0.5, 0.4), RGB(0, 0, 7));
  EXPECT_EQ(s.Point(2.6, 0), -1);
}

TEST(Surface, SetPixelVOutsideChangesNothing) {
  Surface s = paper(2, 2);
  // With rows of two pixels stored one after the other, an unchecked write to (2, 0) would land on
  // (0, 1) and show in the picture.
  for (const QPoint p : {QPoint(-1, 0), QPoint(0, -1), QPoint(2, 0), QPoint(0, 2)})
    SetPixelV(s, p.x(), p.y(), kBlack);
  EXPECT_EQ(render(s), picture({"..", ".."}));
}

TEST(Surface, DrawingMovesTheCurrentPoint) {
  Surface s = paper(5, 5);
  s.PSet(1, 2);
  EXPECT_EQ(s.CurrentX, 1);
  EXPECT_EQ(s.CurrentY, 2);
  s.LineTo(4, 2);
  EXPECT_EQ(s.CurrentX, 4);
  // Drawing rounds the corner to (4, 1), but the current point keeps 3.5 and 1.25. Both corners
  // belong to the box, so it fills rows 0 and 1 with nothing between them.
  s.Line(0, 0, 3.5, 1.25, LineKind::Box);
  EXPECT_EQ(s.CurrentX, 3.5);
  EXPECT_EQ(s.CurrentY, 1.25);
  s.Line(0, 4, 2, 4, test::kRed, LineKind::FilledBox);
  EXPECT_EQ(s.CurrentX, 2);
  EXPECT_EQ(s.CurrentY, 4);
  EXPECT_EQ(render(s), picture({"#####", "#####", ".####", ".....", "rrr.."}));
}

TEST(SurfaceInvertMode, InvertsInsteadOfWriting) {
  Surface s = paper(3, 1);
  SetPixelV(s, 1, 0, RGB(10, 20, 30));
  s.drawMode = DrawMode::Invert;
  s.ForeColor = test::kRed;  // the pen colour plays no part
  s.PSet(1, 0);
  s.PSet(2, 0);
  // Each channel becomes 255 less its value: 10, 20 and 30 give 245, 235 and 225.
  EXPECT_EQ(GetPixel(s, 1, 0), RGB(245, 235, 225));
  EXPECT_EQ(GetPixel(s, 2, 0), kBlack);
  EXPECT_EQ(GetPixel(s, 0, 0), kWhite);
}

// Every shape touches each of its pixels once, so in the inverting mode it
// looks like the normal drawing in black on white, and drawing it again
// (even backwards) restores the surface.
TEST(SurfaceInvertMode, EachShapeInvertsEachPixelOnceAndUndoesItself) {
  struct Shape {
    const char* name;
    int width;
    // The flag swaps the end points of the lines; the other shapes ignore it.
    void (*draw)(Surface&, bool backwards);
  };
  const Shape shapes[] = {
      {"thin line", 1, [](Surface& s, bool b) { b ? s.Line(13, 7, 1, 2) : s.Line(1, 2, 13, 7); }},
      {"wide line", 5, [](Surface& s, bool b) { b ? s.Line(13, 7, 3, 2) : s.Line(3, 2, 13, 7); }},
      {"dot", 4, [](Surface& s, bool) { s.PSet(6, 5); }},
      {"box", 3, [](Surface& s, bool) { s.Line(2, 2, 12, 8, LineKind::Box); }},
      {"thin box", 1, [](Surface& s, bool) { s.Line(2, 2, 3, 8, LineKind::Box); }},
      {"filled box", 4, [](Surface& s, bool) { s.Line(2, 2, 12, 8, LineKind::FilledBox); }},
      {"box with a solid fill", 3,
       [](Surface& s, bool) {
         // Outline and fill must share no pixel, since one inverted twice would be white again.
         // The fill is black because inverted white is black, which lets the two drawings compare
         // equal.
         s.fillStyle = FillStyle::Solid;
         s.FillColor = kBlack;
         s.Line(2, 2, 12, 8, LineKind::Box);
       }},
      {"ellipse", 3,
       [](Surface& s, bool) {
         s.fillStyle = FillStyle::Solid;
         s.FillColor = kBlack;
         RoundRect(s, 2, 1, 14, 10, 12, 9);
       }},
  };
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.name);
    Surface normal = paper(16, 12, shape.width);
    shape.draw(normal, false);
    Surface inverted = paper(16, 12, shape.width);
    inverted.drawMode = DrawMode::Invert;
    shape.draw(inverted, false);
    EXPECT_EQ(render(inverted), render(normal));
    // The reversed line has to cover exactly the pixels of the first; a pixel touched by just one
    // of them would stay black.
    shape.draw(inverted, true);
    EXPECT_EQ(render(inverted), render(paper(16, 12)));
  }
}

TEST(SurfacePrint, DrawsTextTransparentlyAndMovesToTheNextLine) {
  // Red is neither the pen colour nor white, so an opaque white text background or a smoothed edge
  // would be counted as ink that is not black.
  Surface s(FrameKind::None, 120, 40, test::kRed);
  s.ForeColor = kBlack;
  s.font.size = 12;  // 16 pixels at 96 dpi
  s.CurrentX = 5;
  s.CurrentY = 3;
  s.Print(QStringLiteral("Hello"));

  QFont expected(s.font.name);
  expected.setPixelSize(16);
  const int lineHeight = QFontMetrics(expected).height();
  EXPECT_EQ(s.CurrentX, 0);
  EXPECT_EQ(s.CurrentY, 3 + lineHeight);

  int inked = 0;
  int blended = 0;
  QRect box;
  for (int y = 0; y < s.ScaleHeight(); ++y)
    for (int x = 0; x < s.ScaleWidth(); ++x) {
      const Colour c = GetPixel(s, x, y);
      if (c == test::kRed) continue;
      ++inked;
      // Uniting an empty rectangle with another gives the other, so the first inked pixel starts
      // the box.
      box |= QRect(x, y, 1, 1);
      blended += c != kBlack;
    }
  EXPECT_GT(inked, 20);
  EXPECT_EQ(blended, 0) << "text pixels are exactly the pen colour, never a blend";
  EXPECT_GE(box.left(), 5);
  EXPECT_GE(box.top(), 3);
  EXPECT_LT(box.bottom(), 3 + lineHeight);
  EXPECT_LT(box.right(), 110);  // the background beyond the text is untouched
}

TEST(SurfacePrint, DefaultSizeIsElevenPixels) {
  Surface s = paper(10, 10);
  // Empty text still moves the current point down one line, which exposes the height of the
  // default font.
  s.Print(QString());
  QFont f(s.font.name);
  f.setPixelSize(11);  // 8.25 pt at 96 dpi
  EXPECT_EQ(s.CurrentY, QFontMetrics(f).height());
}

}  // namespace
}  // namespace pm
