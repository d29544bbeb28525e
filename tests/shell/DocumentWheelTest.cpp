#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QWheelEvent>
#include <vector>

#include "shell/view/CanvasView.h"
#include "support/MainWindowFixture.h"

namespace pm::test {
namespace {

class DocumentWheelTest : public MainWindowTest {
 protected:
  // A wheel turn over the canvas at an inner canvas position, as the window
  // system delivers it to the widget under the pointer.
  void wheel(QPoint angle, Qt::KeyboardModifiers modifiers, QPointF at = {10, 10}) {
    CanvasView* canvas = doc->PaintArea;
    const QPointF pos = at + QPointF(1, 1);
    QWheelEvent event(pos, canvas->mapToGlobal(pos), QPoint(), angle, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &event);
  }

  frmPaint* doc = nullptr;
};

TEST_F(DocumentWheelTest, WheelScrollsTheView) {
  struct Case {
    QPoint angle;
    Qt::KeyboardModifiers modifiers;
    int right, down;  // the sign of the expected scroll
  };
  const Case cases[] = {
      {{0, -120}, Qt::NoModifier, 0, 1},     // towards the user: down
      {{0, 120}, Qt::NoModifier, 0, -1},     // away: up
      {{0, -120}, Qt::ShiftModifier, 1, 0},  // Shift: sideways
      {{0, 120}, Qt::ShiftModifier, -1, 0},
      {{-120, 0}, Qt::ShiftModifier, 1, 0},  // a wheel that already turns sideways
      {{-120, 0}, Qt::NoModifier, 1, 0},     // a tilting wheel
  };
  doc = newImage(1000, 800);
  doc->setZoom(100, 0, 0);  // it opened fitted to the workspace
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.angle.x() << "," << c.angle.y() << " " << c.modifiers);
    const int h = doc->HScroll1->maximum() / 2, v = doc->VScroll1->maximum() / 2;
    doc->HScroll1->setValue(h);
    doc->VScroll1->setValue(v);
    wheel(c.angle, c.modifiers);
    EXPECT_EQ(c.right, (doc->HScroll1->value() > h) - (doc->HScroll1->value() < h));
    EXPECT_EQ(c.down, (doc->VScroll1->value() > v) - (doc->VScroll1->value() < v));
    // The canvas follows at once.
    EXPECT_EQ(doc->PaintArea->x(), -doc->HScroll1->value());
    EXPECT_EQ(doc->PaintArea->y(), -doc->VScroll1->value());
    EXPECT_EQ(doc->model().ZoomPercent, 100);
  }
}

TEST_F(DocumentWheelTest, ControlWheelZoomsAboutThePointerWithoutEditing) {
  struct Case {
    int fromZoom;
    std::vector<int> turns;  // angle deltas of successive events
    int toZoom;
  };
  const Case cases[] = {
      {100, {120}, 200},
      {300, {-120}, 200},
      {100, {60, 60}, 200},  // a fine wheel
      {100, {60, -60}, 100},
      {100, {240}, 300},
      {1000, {120}, 1000},
      // Below 100 % through 66.7, 50, 33.3, 25, 10, 5 and 2 to 1, where it stops.
      {100, {-120, -120, -120, -120, -120, -120, -120, -120, -120}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fromZoom << " -> " << c.toZoom);
    doc = newImage(400, 300);
    while (doc->model().ZoomPercent < c.fromZoom) doc->changeZoom(true, 0, 0);
    const qint64 undoBefore = doc->model().Undo.image().cacheKey();
    for (int turn : c.turns) wheel({0, turn}, Qt::ControlModifier);
    EXPECT_EQ(doc->model().ZoomPercent, c.toZoom);
    EXPECT_EQ(main->lblZoom->text(), QString::number(c.toZoom) + QStringLiteral(" %"));
    EXPECT_FALSE(doc->model().Dirty);
    EXPECT_EQ(doc->model().Undo.image().cacheKey(), undoBefore) << "no undo copy";
  }
}

// The image point under the pointer stays under it, wherever the view is
// scrolled to, as long as the scroll range lets it.
TEST_F(DocumentWheelTest, ControlWheelKeepsThePointUnderThePointer) {
  struct Case {
    int fromZoom;
    int turn;
    QPointF pointer;  // in the viewport
  };
  const Case cases[] = {{100, 120, {100, 80}},
                        {100, 240, {400, 200}},
                        {300, -120, {250, 150}},
                        {500, 120, {20, 270}},
                        {800, -240, {500, 10}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fromZoom << " % by " << c.turn << " at " << c.pointer.x()
                                    << "," << c.pointer.y());
    doc = newImage(2000, 1500);
    while (doc->model().ZoomPercent < c.fromZoom) doc->changeZoom(true, 0, 0);
    doc->HScroll1->setValue(doc->HScroll1->maximum() / 3);
    doc->VScroll1->setValue(doc->VScroll1->maximum() / 2);
    const auto origin = [&] { return QPointF(doc->PaintArea->pos()) + QPointF(1, 1); };
    const QPointF image = (c.pointer - origin()) / (doc->model().ZoomPercent / 100);
    wheel({0, c.turn}, Qt::ControlModifier, c.pointer - origin());
    ASSERT_NE(doc->model().ZoomPercent, c.fromZoom);
    const QPointF shown = origin() + image * (doc->model().ZoomPercent / 100);
    EXPECT_NEAR(shown.x(), c.pointer.x(), 1);
    EXPECT_NEAR(shown.y(), c.pointer.y(), 1);
  }
}

}  // namespace
}  // namespace pm::test
