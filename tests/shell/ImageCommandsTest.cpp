#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <vector>

#include "document/FloatingSelection.h"
#include "image/Tones.h"
#include "platform/Rounding.h"
#include "shell/commands/LongCommand.h"
#include "support/CanvasFixture.h"

namespace pm::test {
namespace {

// What the program waits before a long command first shows its progress.
constexpr int kQuietStartMs = 1000 / 60;

class ImageCommands : public CanvasTest {
 protected:
  // A 5 x 5 image with a colour of its own in every pixel.
  void openPattern() {
    open(5, 5);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 5; ++x)
        SetPixelV(doc->model().Buffer, x, y, RGB(40 * x + 3, 50 * y + 1, 9 * x + 20 * y));
  }
  static std::vector<Colour> colours(const Surface& s) {
    std::vector<Colour> all;
    for (int y = 0; y < s.ScaleHeight(); ++y)
      for (int x = 0; x < s.ScaleWidth(); ++x) all.push_back(GetPixel(s, x, y));
    return all;
  }
  static std::vector<Colour> inverted(std::vector<Colour> all) {
    for (Colour& c : all) c ^= 0xffffff;
    return all;
  }
  static std::vector<Colour> greyed(std::vector<Colour> all) {
    for (Colour& c : all) c = toneColour(Tone::BlackAndWhite, GreyLevel(c));
    return all;
  }
};

TEST_F(ImageCommands, InvertTwiceAndInvertUndoUndo) {
  openPattern();
  const std::vector<Colour> original = colours(doc->model().Buffer);
  main->InvertImage->trigger();
  EXPECT_EQ(colours(doc->model().Buffer), inverted(original));
  main->Undo->trigger();
  EXPECT_EQ(colours(doc->model().Buffer), original);
  main->Undo->trigger();
  EXPECT_EQ(colours(doc->model().Buffer), inverted(original));
  main->InvertImage->trigger();
  EXPECT_EQ(colours(doc->model().Buffer), original);
}

// The second command finds an undo store of the image's size and fills it in
// the toning pass itself.
TEST_F(ImageCommands, GreyscaleUndoUndo) {
  openPattern();
  const std::vector<Colour> before = inverted(colours(doc->model().Buffer));
  main->InvertImage->trigger();
  main->Greyscale[0]->trigger();
  EXPECT_EQ(colours(doc->model().Buffer), greyed(before));
  main->Undo->trigger();
  EXPECT_EQ(colours(doc->model().Buffer), before);
  main->Undo->trigger();
  EXPECT_EQ(colours(doc->model().Buffer), greyed(before));
}

// With a selection floating, the command changes it (and shows it in the
// image at its place) and nothing else; Undo gives the selection back.
TEST_F(ImageCommands, OnlyTheFloatingSelectionChanges) {
  struct Case {
    const char* name;
    QAction* (*item)(frmMain&);
    std::vector<Colour> (*change)(std::vector<Colour>);
  };
  const Case cases[] = {
      {"invert", [](frmMain& m) { return m.InvertImage; }, inverted},
      {"black and white", [](frmMain& m) { return m.Greyscale[0]; }, greyed},
  };
  const QRect area(1, 2, 3, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openPattern();
    const std::vector<Colour> original = colours(doc->model().Buffer);
    ASSERT_TRUE(liftSelection(doc->model(), QRectF(area), doc->backgroundColour()));
    const std::vector<Colour> lifted = colours(doc->model().BufferSelected);
    c.item(*main)->trigger();
    EXPECT_EQ(colours(doc->model().BufferSelected), c.change(lifted));
    const std::vector<Colour> changed = c.change(original);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 5; ++x)
        EXPECT_EQ(GetPixel(doc->model().Buffer, x, y),
                  area.contains(x, y) ? changed[y * 5 + x] : original[y * 5 + x])
            << x << ", " << y;
    main->Undo->trigger();
    EXPECT_EQ(colours(doc->model().Buffer), original);
  }
}

// Each is a change like any other: the image counts as changed after it.
TEST_F(ImageCommands, MarkTheImageChanged) {
  openPattern();
  for (QAction* command : {main->InvertImage, main->Greyscale[5]}) {
    doc->SetDirtyFalse();
    command->trigger();
    EXPECT_TRUE(doc->model().Dirty) << command->text().toStdString();
  }
}

TEST_F(ImageCommands, EachGreyItemGivesItsTone) {
  open(2, 1);
  const Colour someColour = RGB(163, 201, 116);
  for (int index = 0; index < 10; ++index) {
    if (!isTone(index)) continue;
    SetPixelV(doc->model().Buffer, 0, 0, kWhite);
    SetPixelV(doc->model().Buffer, 1, 0, someColour);
    main->Greyscale[index]->trigger();
    const Tone tone = static_cast<Tone>(index);
    EXPECT_EQ(GetPixel(doc->model().Buffer, 0, 0), toneColour(tone, 254)) << index;
    EXPECT_EQ(GetPixel(doc->model().Buffer, 1, 0), toneColour(tone, GreyLevel(someColour)))
        << index;
  }
}

// Once the pass has run long enough to show progress (here at once), the
// strip shows and the window takes no input while events run; the bar ends
// at the last column finished, (W - 1) / W.
TEST_F(ImageCommands, GreyscaleShowsProgressWithTheWindowDisabled) {
  LongCommand::setQuietStartMs(0);
  openPattern();
  bool ranDuringPass = false, enabledDuringPass = true, stripDuringPass = false;
  QTimer::singleShot(0, main.get(), [&] {
    ranDuringPass = true;
    enabledDuringPass = main->isEnabled();
    stripDuringPass = main->ProcessBg->isVisible();
  });
  main->Greyscale[0]->trigger();
  LongCommand::setQuietStartMs(kQuietStartMs);
  ASSERT_TRUE(ranDuringPass);
  EXPECT_FALSE(enabledDuringPass);
  EXPECT_TRUE(stripDuringPass);
  EXPECT_TRUE(main->isEnabled());
  EXPECT_FALSE(main->ProcessBg->isVisible());
  EXPECT_EQ(main->ProcessBar->width(), roundToInt(4.0 / 5 * main->Process->width()));
}

// A pass done before it is due to show progress runs no events, so no input
// can reach the window, and never disables it or shows the strip.
TEST_F(ImageCommands, AQuickGreyscaleShowsNothingAndRunsNoEvents) {
  LongCommand::setQuietStartMs(60000);
  openPattern();
  bool ranDuringPass = false;
  QTimer::singleShot(0, main.get(), [&] { ranDuringPass = true; });
  // Disabling the window tells it at once, events or not.
  struct EnabledChanges : QObject {
    int seen = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      seen += event->type() == QEvent::EnabledChange ? 1 : 0;
      return false;
    }
  } changes;
  main->installEventFilter(&changes);
  main->Greyscale[0]->trigger();
  main->removeEventFilter(&changes);
  LongCommand::setQuietStartMs(kQuietStartMs);
  EXPECT_FALSE(ranDuringPass);
  EXPECT_EQ(changes.seen, 0);
  EXPECT_FALSE(main->ProcessBg->isVisible());
  EXPECT_EQ(colours(doc->model().Buffer).front(), greyed({RGB(3, 1, 0)}).front());
}

TEST_F(ImageCommands, DoNothingWithNoDocument) {
  main->InvertImage->trigger();
  for (QAction* item : main->Greyscale) item->trigger();
  EXPECT_TRUE(main->isEnabled());
  EXPECT_FALSE(main->ProcessBg->isVisible());
  EXPECT_EQ(main->activeDocument(), nullptr);
}

}  // namespace
}  // namespace pm::test
