// An image is changed exactly when its current state is not the one last
// saved or opened, whatever command got it there: the mark, the question on
// closing and the frame's title all follow the history.

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <functional>

#include "image/frmSize.h"
#include "support/CanvasFixture.h"
#include "tools/ToolTable.h"

namespace pm::test {
namespace {

class ChangedMark : public CanvasTest {
 protected:
  void openPattern() {
    open(5, 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 5; ++x)
        SetPixelV(doc->model().Buffer, x, y, RGB(40 * x + 3, 50 * y + 1, 9 * x + 20 * y));
    doc->model().beginHistory(QStringLiteral("Abrir"));
  }
  bool frameMarked() const { return doc->frameWindow()->isWindowModified(); }
  void resizeImage(int width, int height) {
    main->ImageSize->trigger();
    frmSize* dialog = main->imageSizeDialog();
    dialog->txtWidth->setText(QString::number(width));
    dialog->txtHeight->setText(QString::number(height));
    dialog->Command1_Click(1);
  }
};

TEST_F(ChangedMark, EveryCommandMarksTheImageAndGoingBackToTheSavedStateClearsIt) {
  const struct {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"invert", [this] { main->InvertImage->trigger(); }},
      {"greyscale", [this] { main->Greyscale[0]->trigger(); }},
      {"a tone", [this] { main->Greyscale[5]->trigger(); }},
      {"image size", [this] { resizeImage(7, 3); }},
      {"a turn", [this] { main->TurnRight->trigger(); }},
      {"a flip", [this] { main->FlipVertical->trigger(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    openPattern();
    ASSERT_FALSE(doc->model().Dirty);
    ASSERT_FALSE(frameMarked());
    c.change();
    EXPECT_TRUE(doc->model().Dirty);
    EXPECT_TRUE(frameMarked());
    EXPECT_EQ(doc->windowTitle(), QStringLiteral("Untitled - 100%")) << "the caption stays";
    main->StepBack->trigger();
    EXPECT_FALSE(doc->model().Dirty) << "back at the state opened";
    EXPECT_FALSE(frameMarked());
    main->StepForward->trigger();
    EXPECT_TRUE(doc->model().Dirty);
    EXPECT_TRUE(closingAsksFirst());
    dialogs.answers = {MsgAnswer::No};
    main->Close->trigger();
  }
}

// Undo after a save takes the image away from the state saved: it is
// changed again, and the question on closing asks.
TEST_F(ChangedMark, UndoAfterASaveIsAChange) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  open(6, 4);
  main->SelectTool(kPenTool);
  drag({{1, 1}, {4, 1}});
  dialogs.files = {folder.filePath(QStringLiteral("a.bmp"))};
  main->Save->trigger();
  ASSERT_FALSE(doc->model().Dirty);
  main->Undo->trigger();
  EXPECT_TRUE(doc->model().Dirty);
  EXPECT_TRUE(frameMarked());
  EXPECT_EQ(GetPixel(doc->model().Buffer, 2, 1), kWhite);
}

// A click that changes no pixel is no change: nothing to save, nothing to
// ask about.
TEST_F(ChangedMark, AClickThatChangesNothingLeavesTheImageUnchanged) {
  open(6, 4);
  main->SelectTool(kMagnifierTool);
  click(2, 2, Qt::RightButton);
  EXPECT_FALSE(doc->model().Dirty);
}

}  // namespace
}  // namespace pm::test
