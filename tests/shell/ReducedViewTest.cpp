#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QScrollBar>
#include <QTest>

#include "shell/view/CanvasView.h"
#include "support/MainWindowFixture.h"

namespace pm::test {
namespace {

constexpr double kThird = 100.0 / 3;
constexpr double kTwoThirds = 200.0 / 3;

using ReducedView = MainWindowTest;

void typeAtFocus(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  QTest::keyClick(focus, key, modifiers);
}

// Below 100 % the canvas is the reduced picture, whose last pixel holds the
// image's last pixels however few they are, so they can be seen and reached.
TEST_F(ReducedView, TheCanvasIsAsLargeAsTheReducedPicture) {
  struct Case {
    QSize image;
    double zoom;
    QSize canvas;
  };
  const Case cases[] = {{{3001, 1999}, 50, {1501, 1000}}, {{1005, 1001}, 10, {101, 101}},
                        {{400, 301}, kThird, {134, 101}}, {{400, 301}, kTwoThirds, {267, 201}},
                        {{400, 301}, 25, {100, 76}},      {{400, 301}, 100, {400, 301}},
                        {{400, 301}, 200, {800, 602}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.image.width() << " x " << c.image.height() << " at " << c.zoom << " %");
    frmPaint* doc = newImage(c.image.width(), c.image.height());
    doc->setZoom(c.zoom, 0, 0);
    EXPECT_EQ(QSize(doc->PaintArea->innerWidth(), doc->PaintArea->innerHeight()), c.canvas);
    // A quarter turn exchanges the canvas's sides.
    main->TurnRight->trigger();
    EXPECT_EQ(QSize(doc->PaintArea->innerHeight(), doc->PaintArea->innerWidth()), c.canvas);
  }
}

// The level a large picture opens at is the one Ctrl+0 picks for the window
// it opens in, which is the whole workspace.
TEST_F(ReducedView, ALargePictureOpensAtTheLevelCtrl0Gives) {
  main->resize(1500, 1100);  // a workspace far larger than a new document's window
  for (const QSize picture : {QSize(1400, 950), QSize(900, 2500), QSize(3000, 2000)}) {
    SCOPED_TRACE(testing::Message() << picture.width() << " x " << picture.height());
    frmPaint* doc = main->createDocument();
    ASSERT_TRUE(doc->setImageSize(picture.width(), picture.height()));
    main->showDocument(doc);
    QApplication::processEvents();
    const double opened = doc->model().ZoomPercent;
    EXPECT_LT(opened, 100);
    typeAtFocus(Qt::Key_0, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(doc->model().ZoomPercent, opened);
  }
}

// Ctrl+1 from a reduced view keeps the image point under the pointer where
// it is, as the wheel and Ctrl+plus/minus do.
TEST_F(ReducedView, ActualSizeKeepsTheImagePointUnderThePointer) {
  struct Case {
    double zoom;
    QPointF canvas;  // where the pointer is over the canvas
  };
  const Case cases[] = {{25, {300, 200}},
                        {kThird, {150, 300}},
                        {50, {400, 100}},
                        {kTwoThirds, {250, 150}},
                        {10, {120, 90}}};
  frmPaint* doc = newImage(2000, 1500);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.zoom << " %");
    doc->setZoom(c.zoom, 0, 0);
    const auto origin = [&] { return QPointF(doc->PaintArea->pos()) + QPointF(1, 1); };
    const QPointF pointer = origin() + c.canvas;  // in the viewport
    QCursor::setPos(doc->Back->mapToGlobal(pointer.toPoint()));
    const QPointF image = c.canvas / (c.zoom / 100);
    typeAtFocus(Qt::Key_1, Qt::ControlModifier);
    ASSERT_DOUBLE_EQ(doc->model().ZoomPercent, 100);
    const QPointF shown = origin() + image;
    EXPECT_NEAR(shown.x(), pointer.x(), 1);
    EXPECT_NEAR(shown.y(), pointer.y(), 1);
  }
}

}  // namespace
}  // namespace pm::test
