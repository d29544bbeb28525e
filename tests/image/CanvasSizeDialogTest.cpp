/*
 * Drives the canvas size dialog through its boxes, place buttons and keys, and the smoothing tick
 * of the image size dialog, then compares the picture as rows of letters, one letter per pixel
 * shade. A canvas resize leaves the pixels at their own scale and adds background or cuts edges;
 * it also takes an undo copy and marks the document dirty. While the dialog is open the main
 * window is disabled, and a refused size leaves the dialog open. Each test sets up its picture
 * before opening a dialog.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "image/frmCanvasSize.h"
#include "image/frmSize.h"
#include "selection/SelectionFixture.h"
#include "shell/view/CanvasView.h"
#include "support/KeyInput.h"
#include "support/ShortMemory.h"

namespace pm::test {
namespace {

class CanvasSizeDialog : public SelectionTest {
 protected:
  frmCanvasSize* openDialog() {
    main->CanvasSize->trigger();
    return main->canvasSizeDialog();
  }
  // Types the size, chooses the place and presses Return in the width box.
  void resizeCanvasTo(int width, int height, int place) {
    frmCanvasSize* dialog = openDialog();
    dialog->txtWidth->setText(QString::number(width));
    dialog->txtHeight->setText(QString::number(height));
    dialog->Place[place]->click();
    dialog->txtWidth->setFocus();
    typeKey(dialog, Qt::Key_Return);
  }
};

TEST_F(CanvasSizeDialog, ReturnPlacesThePictureOnTheBackgroundAndTakesTheUndoCopy) {
  struct Case {
    int place, width, height;
    std::initializer_list<const char*> to;
  };
  // Places count along the rows of a 3 x 3 grid: 0 keeps the picture at the top left, 4 in the
  // middle, 8 at the bottom right. Going from 3 x 2 to 5 x 4 at place 4 leaves two spare columns
  // and two spare rows, so one goes on each side. At place 8 a 2 x 1 canvas keeps only "ef".
  const Case cases[] = {
      {0, 4, 3, {"abc.", "def.", "...."}},
      {4, 5, 4, {".....", ".abc.", ".def.", "....."}},
      {8, 2, 1, {"ef"}},
      {5, 1, 3, {"c", "f", "."}},  // the odd row goes below
  };
  for (const Case& c : cases) {
    picture({"abc", "def"});
    setBackground('.');
    // Cleared first, so that the check below shows the resize itself set it.
    doc->model().Dirty = false;
    resizeCanvasTo(c.width, c.height, c.place);
    EXPECT_EQ(image(), rows(c.to)) << c.place;
    EXPECT_EQ(doc->PaintArea->width(), c.width + 2);
    EXPECT_EQ(text(doc->model().Undo), rows({"abc", "def"}));
    EXPECT_TRUE(doc->model().Dirty);
    EXPECT_FALSE(main->canvasSizeDialog()->isVisible());
    EXPECT_TRUE(main->isEnabled());
  }
}

// Undo brings back the canvas as it was, size included, whether it grew or
// shrank; a second Undo gives the new canvas again.
TEST_F(CanvasSizeDialog, UndoTakesTheNewCanvasBackWhole) {
  const struct {
    int width, height;
    std::initializer_list<const char*> to;
  } cases[] = {{4, 3, {"abc.", "def.", "...."}}, {2, 1, {"ab"}}};
  for (const auto& c : cases) {
    picture({"abc", "def"});
    setBackground('.');
    resizeCanvasTo(c.width, c.height, 0);
    Undo_Click(*main);
    EXPECT_EQ(image(), rows({"abc", "def"})) << c.width;
    EXPECT_EQ(doc->PaintArea->innerWidth(), 3);
    Undo_Click(*main);
    EXPECT_EQ(image(), rows(c.to)) << c.width;
  }
}

TEST_F(CanvasSizeDialog, EscapeAndBadSizesChangeNothing) {
  picture({"abc", "def"});
  frmCanvasSize* dialog = openDialog();
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Tamaño del lienzo"));
  EXPECT_EQ(dialog->txtWidth->text(), QStringLiteral("3"));
  EXPECT_EQ(dialog->txtHeight->text(), QStringLiteral("2"));
  EXPECT_FALSE(main->isEnabled());
  const ShortMemory free(100'000'000);
  // The height is 20000 throughout, which is within range, so the first three refusals come from
  // the width alone. 65536 x 20000 gets the range message, so the range is checked before the
  // memory.
  const std::pair<const char*, const char*> bad[] = {
      {"0", "from 1 to 65535"},
      {"65536", "from 1 to 65535"},
      {"x", "from 1 to 65535"},
      {"20000", "20000 x 20000 pixels needs about 3.3 GB of memory; only 100 MB are free"}};
  for (const auto& [typed, says] : bad) {
    dialogs.messages.clear();
    dialog->txtWidth->setText(QString::fromLatin1(typed));
    dialog->txtHeight->setText(QStringLiteral("20000"));
    dialog->txtWidth->setFocus();
    typeKey(dialog, Qt::Key_Return);
    ASSERT_EQ(dialogs.messages.size(), 1u) << typed;
    EXPECT_TRUE(dialogs.messages[0].text.contains(QString::fromLatin1(says)))
        << dialogs.messages[0].text.toStdString();
    EXPECT_TRUE(dialog->isVisible());
  }
  dialog->txtWidth->setText(QStringLiteral("9"));
  typeKey(dialog, Qt::Key_Escape);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(main->isEnabled());
  EXPECT_EQ(image(), rows({"abc", "def"}));
  EXPECT_FALSE(doc->model().Dirty);
}

// "Suavizado" starts off, so Vale keeps repeating or dropping pixels; on, a
// shrink averages.
TEST_F(CanvasSizeDialog, SmoothingInTheImageSizeDialogIsOffUntilChosen) {
  for (bool smooth : {false, true}) {
    picture({"\x10\x30", "\x50\x70"});
    main->ImageSize->trigger();
    frmSize* dialog = main->imageSizeDialog();
    // Looked at on the first pass only, before the test has set the tick itself.
    if (!smooth) {
      EXPECT_FALSE(dialog->Smooth->isChecked());
    }
    dialog->Smooth->setChecked(smooth);
    dialog->txtWidth->setText(QStringLiteral("1"));
    dialog->txtHeight->setText(QStringLiteral("1"));
    dialog->Command1_Click(1);
    // The average is (0x10 + 0x30 + 0x50 + 0x70) / 4 = 0x40. Without smoothing, the one pixel kept
    // is the lower right, 0x70.
    EXPECT_EQ(GetPixel(doc->model().Buffer, 0, 0), smooth ? shade('\x40') : shade('\x70'))
        << smooth;
  }
}

}  // namespace
}  // namespace pm::test
