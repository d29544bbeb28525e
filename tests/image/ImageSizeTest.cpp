/*
 * Drives the image size dialog as a user would and checks the text of its boxes, the resized
 * picture and the state of the document. A size typed in one box reaches the other only on a key
 * release while the proportions are ticked; accepting then scales the picture by repeating or
 * dropping pixels. Unlike a canvas resize, this takes no undo copy, so Undo returns to whatever
 * snapshot was taken earlier. The dialog object is kept and shown again, so its tick carries over
 * from one opening to the next. Pictures are written and compared as rows of letters, one per
 * pixel.
 */
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "document/UndoCopy.h"
#include "image/frmSize.h"
#include "selection/SelectionFixture.h"
#include "shell/view/CanvasView.h"
#include "support/KeyInput.h"
#include "support/ShortMemory.h"

namespace pm::test {
namespace {

class ImageSize : public SelectionTest {
 protected:
  // Imagen > "&Imagen y Tamaño", as the user opens it.
  frmSize* openDialog() {
    main->ImageSize->trigger();
    return main->imageSizeDialog();
  }
  // A key that changes nothing, released in a box: the partner box follows.
  static void releaseIn(frmSize* dialog, QLineEdit* box) {
    // The key is sent to the dialog, so the focus decides which box receives it.
    box->setFocus();
    typeKey(dialog, Qt::Key_End);
  }
  // Setting the text releases no key, so both sides stay as given even with the proportions
  // ticked, and sizes of another shape can be asked for. Button 1 accepts; button 0 leaves without
  // resizing.
  void resizeTo(int width, int height) {
    frmSize* dialog = openDialog();
    dialog->txtWidth->setText(QString::number(width));
    dialog->txtHeight->setText(QString::number(height));
    dialog->Command1_Click(1);
  }
};

TEST_F(ImageSize, OpensOnTheImageSizeWithTheMainWindowDisabled) {
  open(400, 300);
  frmSize* dialog = openDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_FALSE(main->isEnabled());
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Tamaño de imagen ..."));
  EXPECT_EQ(dialog->txtWidth->text(), QStringLiteral("400"));
  EXPECT_EQ(dialog->txtHeight->text(), QStringLiteral("300"));
  EXPECT_TRUE(dialog->Check1->isChecked());
  EXPECT_FALSE(dialog->Constrain->isHidden());
}

TEST_F(ImageSize, NothingOpensWithoutAnImage) {
  main->ImageSize->trigger();
  EXPECT_TRUE(main->isEnabled());
  // Either outcome is accepted: no dialog was made, or one exists but is not shown.
  EXPECT_TRUE(main->imageSizeDialog() == nullptr || !main->imageSizeDialog()->isVisible());
}

// The other box follows only when a key is released in a box, whichever key
// it is; a change of text alone moves nothing.
TEST_F(ImageSize, ProportionsFollowOnKeyRelease) {
  open(400, 300);
  frmSize* dialog = openDialog();
  QLineEdit* width = dialog->txtWidth;
  QLineEdit* height = dialog->txtHeight;
  struct Case {
    QLineEdit* typed;
    const char* text;
    QLineEdit* partner;
    const char* expected;
  };
  // The cases share one dialog and run in order: "abc" expects the 150 left by the case before it.
  // The ratio comes from the 400 x 300 image, not from the boxes. Width 6 is typed while both
  // boxes hold 2, which would give 6; the image gives 6 * 300 / 400 = 4.5, and the tie goes to the
  // even 4.
  const Case cases[] = {
      {width, "200", height, "150"},
      {width, "abc", height, "150"},  // no number: the other box is left alone
      {height, "100", width, "133"},  // 133.33
      {width, "2", height, "2"},      // 1.5 rounds to even
      {width, "6", height, "4"},      // 4.5 rounds to even
      {width, "", height, "0"},       // an empty box counts as 0
  };
  for (const Case& c : cases) {
    c.typed->setText(QString::fromUtf8(c.text));
    releaseIn(dialog, c.typed);
    EXPECT_EQ(c.partner->text(), QString::fromUtf8(c.expected)) << c.text;
  }
  width->setText(QStringLiteral("40"));
  EXPECT_EQ(height->text(), QStringLiteral("0"));
  // Runs any queued events too, so an update that was merely postponed would also be caught.
  QApplication::processEvents();
  EXPECT_EQ(height->text(), QStringLiteral("0"));
}

TEST_F(ImageSize, UntickingFreesTheSidesAndTickingAgainFollowsTheWidth) {
  open(400, 300);
  frmSize* dialog = openDialog();
  dialog->Check1->click();
  EXPECT_TRUE(dialog->Constrain->isHidden());
  dialog->txtWidth->setText(QStringLiteral("200"));
  releaseIn(dialog, dialog->txtWidth);
  dialog->txtHeight->setText(QStringLiteral("50"));
  releaseIn(dialog, dialog->txtHeight);
  EXPECT_EQ(dialog->txtWidth->text(), QStringLiteral("200"));
  EXPECT_EQ(dialog->txtHeight->text(), QStringLiteral("50"));

  // Ticking works from the width: 200 * 300 / 400 = 150 replaces the typed 50. Had it worked from
  // the height, the width would have changed to 67 instead.
  dialog->Check1->click();
  EXPECT_FALSE(dialog->Constrain->isHidden());
  EXPECT_EQ(dialog->txtHeight->text(), QStringLiteral("150"));

  // The choice outlasts the dialog.
  dialog->Check1->click();
  dialog->Command1_Click(0);
  // The same object comes back, which is how the tick survives the dialog being left.
  EXPECT_EQ(openDialog(), dialog);
  EXPECT_FALSE(dialog->Check1->isChecked());
  EXPECT_TRUE(dialog->Constrain->isHidden());
}

TEST_F(ImageSize, ValeRepeatsOrDropsPixelsAndLeavesUndoAndDirty) {
  struct Case {
    std::initializer_list<const char*> from;
    int width, height;
    std::initializer_list<const char*> to;
  };
  // Each new pixel takes the old one under its centre. From 2 to 3 columns the centres fall at
  // 0.33, 1 and 1.67, giving columns 0, 1, 1 and so "cdd". From 4 to 2 they fall at 1 and 3, which
  // is why "fh" and "np" are kept rather than "ac" and "ik".
  const Case cases[] = {
      {{"ab", "cd"}, 4, 4, {"aabb", "aabb", "ccdd", "ccdd"}},
      {{"abcd", "efgh", "ijkl", "mnop"}, 2, 2, {"fh", "np"}},
      {{"abc"}, 6, 2, {"aabbcc", "aabbcc"}},
      {{"ab", "cd"}, 3, 1, {"cdd"}},
  };
  for (const Case& c : cases) {
    picture(c.from);
    // Set beforehand to show that resizing does not clear it.
    doc->model().Dirty = true;
    const std::string undoBefore = text(doc->model().Undo);
    resizeTo(c.width, c.height);
    EXPECT_EQ(image(), rows(c.to));
    // The outer size is two more than the picture on each axis; the picture's own width is what
    // ScaleWidth gives.
    EXPECT_EQ(doc->model().Buffer.Width(), c.width + 2);
    EXPECT_EQ(doc->model().Buffer.Height(), c.height + 2);
    EXPECT_EQ(text(doc->model().Undo), undoBefore);
    EXPECT_TRUE(doc->model().Dirty);
    EXPECT_FALSE(main->imageSizeDialog()->isVisible());
    EXPECT_TRUE(main->isEnabled());
  }
}

TEST_F(ImageSize, CanvasFollowsAtTheZoom) {
  open(100, 100);
  zoomTo(300);
  SetPixelV(doc->model().Buffer, 1, 0, RGB(255, 0, 0));
  frmSize* dialog = openDialog();
  dialog->txtWidth->setText(QStringLiteral("200"));
  releaseIn(dialog, dialog->txtWidth);
  EXPECT_EQ(dialog->txtHeight->text(), QStringLiteral("200"));
  dialog->txtWidth->setFocus();
  typeKey(dialog, Qt::Key_Return);

  // 200 pixels at 300 percent make 600, plus the same two extra as at any zoom.
  EXPECT_EQ(doc->PaintArea->width(), 602);
  EXPECT_EQ(doc->PaintArea->height(), 602);
  EXPECT_EQ(doc->model().ZoomPercent, 300);
  // The red pixel at (1, 0) doubles into columns 2 and 3 of rows 0 and 1; its neighbours on both
  // sides must stay white.
  for (int x = 0; x < 6; ++x)
    for (int y = 0; y < 2; ++y)
      EXPECT_EQ(GetPixel(doc->model().Buffer, x, y), x / 2 == 1 ? RGB(255, 0, 0) : kWhite)
          << x << y;
  EXPECT_TRUE(main->isEnabled());
}

TEST_F(ImageSize, LeavingKeepsTheImage) {
  const std::function<void(frmSize*)> ways[] = {
      [](frmSize* d) { d->Command1[0]->click(); },
      [](frmSize* d) { d->close(); },
      [](frmSize* d) { typeKey(d, Qt::Key_Escape); },
  };
  // Set up once for all three ways, so a change made by one would still show in the next.
  picture({"ab", "cd"});
  for (const auto& leave : ways) {
    frmSize* dialog = openDialog();
    dialog->txtWidth->setText(QStringLiteral("9"));
    releaseIn(dialog, dialog->txtWidth);
    leave(dialog);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(main->isEnabled());
    EXPECT_EQ(image(), rows({"ab", "cd"}));
  }
}

TEST_F(ImageSize, BadEntriesKeepTheImageAndTheDialog) {
  const ShortMemory free(100'000'000);
  // The first seven pairs each have one side that is empty, not a whole number or outside 1 to
  // 65535; 2.5 is refused, not rounded. In the last pair both sides are within range, and only
  // their product is too large for the memory said to be free.
  const std::pair<const char*, const char*> bad[] = {
      {"", "2"},  {"abc", "2"}, {"0", "2"},     {"-5", "2"},
      {"2", "0"}, {"2.5", "2"}, {"70000", "2"}, {"20000", "20000"},
  };
  picture({"ab", "cd"});
  frmSize* dialog = openDialog();
  dialog->Check1->click();  // each box keeps what is typed in it
  for (const auto& [w, h] : bad) {
    dialogs.messages.clear();
    dialog->txtWidth->setText(QString::fromUtf8(w));
    dialog->txtHeight->setText(QString::fromUtf8(h));
    dialog->Command1_Click(1);
    ASSERT_EQ(dialogs.messages.size(), 1u) << w << " x " << h;
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Warning);
    const bool tooMuch = std::string(w) == "20000";
    EXPECT_TRUE(dialogs.messages[0].text.contains(
        tooMuch ? QStringLiteral("20000 x 20000 pixels needs about 3.3 GB of memory; only 100 MB "
                                 "are free.")
                : QStringLiteral("from 1 to 65535")))
        << dialogs.messages[0].text.toStdString();
    EXPECT_TRUE(dialog->isVisible()) << w << " x " << h;
    EXPECT_FALSE(main->isEnabled());
    EXPECT_EQ(dialog->txtWidth->text(), QString::fromUtf8(w));
    EXPECT_EQ(image(), rows({"ab", "cd"})) << w << " x " << h;
  }
  // After all the refusals the same open dialog must still accept a good size, even with memory
  // still short. Halving 2 x 2 keeps the lower right pixel, "d".
  dialog->txtWidth->setText(QStringLiteral("1"));
  dialog->txtHeight->setText(QStringLiteral("1"));
  dialog->Command1_Click(1);
  EXPECT_EQ(image(), rows({"d"}));
  EXPECT_TRUE(main->isEnabled());
}

TEST_F(ImageSize, FloatingSelectionIsWrittenAtItsOldPlace) {
  picture({"abc", "def", "ghi"});
  ASSERT_TRUE(liftSelection(doc->model(), QRectF(1, 1, 2, 2), doc->backgroundColour()));
  // Recoloured so that the floating pixels can be told from the picture beneath them.
  doc->model().BufferSelected.image().fill(toQRgb(shade('z')));
  resizeTo(6, 6);
  EXPECT_TRUE(doc->model().SelectArea.Visible);
  // The picture doubles, with "e" back where the selection was lifted, while the 2 x 2 floating
  // block is neither scaled nor moved: it covers columns 1 and 2 of rows 1 and 2.
  EXPECT_EQ(image(), rows({"aabbcc", "azzbcc", "dzzeff", "ddeeff", "gghhii", "gghhii"}));
}

// Moving the selection after a resize uncovers the resized image, never the
// pixels that lay under it at the old size.
TEST_F(ImageSize, ASelectionMovedAfterAResizeUncoversTheResizedImage) {
  picture({"abcd", "efgh", "ijkl", "mnop"});
  setBackground('x');
  selectPixels(0, 0, 2, 2);  // "ab" over "ef"
  main->SelectTool(kCursorTool);
  drag({{at(0), at(0)}, {at(2), at(2)}});
  ASSERT_EQ(image(), "xxcd\nxxgh\nijab\nmnef\n");

  resizeTo(8, 8);
  // The hole left at the top left has doubled to 4 x 4, but the selection is still 2 x 2 at (2,
  // 2), so it now lies wholly over the hole.
  ASSERT_EQ(image(),
            "xxxxccdd\nxxxxccdd\nxxabgghh\nxxefgghh\niijjaabb\niijjaabb\nmmnneeff\nmmnneeff\n");
  // The saved pixels under the selection are taken anew from the resized image. Keeping the old
  // ones would put "kl" over "op" back into the picture on the next move.
  EXPECT_EQ(text(doc->model().SelectedBack), "xx\nxx\n");

  main->SelectTool(kCursorTool);
  drag({{at(2), at(2)}, {at(0), at(0)}});
  EXPECT_EQ(image(),
            "abxxccdd\nefxxccdd\nxxxxgghh\nxxxxgghh\niijjaabb\niijjaabb\nmmnneeff\nmmnneeff\n");
}

// The undo copy is of another size than the resized image: Undo goes back
// to the state before the resize, size included, and a second Undo returns.
TEST_F(ImageSize, UndoGoesBackToTheImageBeforeTheResize) {
  struct Case {
    std::initializer_list<const char*> from;
    int width, height;
    std::initializer_list<const char*> resized, undone;
  };
  const Case cases[] = {
      // The undo copy "ab/cd" is smaller than the new image.
      {{"ab", "cd"}, 4, 4, {"zzbb", "zzbb", "ccdd", "ccdd"}, {"ab", "cd"}},
      // The undo copy is larger.
      {{"abc", "def", "ghi"}, 1, 1, {"e"}, {"abc", "def", "ghi"}},
  };
  for (const Case& c : cases) {
    picture(c.from);
    // The snapshot comes before the "z" pixel. As resizing takes none of its own, Undo drops the
    // "z" together with the new size, and the second Undo brings both back.
    doc->model().TakeUndoSnapshot(doc->model().Buffer);
    SetPixelV(doc->model().Buffer, 0, 0, shade('z'));
    resizeTo(c.width, c.height);
    ASSERT_EQ(image(), rows(c.resized));
    Undo_Click(*main);
    EXPECT_EQ(image(), rows(c.undone));
    Undo_Click(*main);
    EXPECT_EQ(image(), rows(c.resized));
    EXPECT_EQ(doc->model().Buffer.ScaleWidth(), c.width);
  }
}

TEST_F(ImageSize, AnImageWithNoPixelsNeverDivides) {
  open(3, 2);
  // With a size of 0 x 0 there is no ratio to follow, so a key release must leave the other box as
  // typed.
  doc->model().Buffer.setPicture(QImage());
  frmSize* dialog = openDialog();
  EXPECT_EQ(dialog->txtWidth->text(), QStringLiteral("0"));
  dialog->txtWidth->setText(QStringLiteral("5"));
  releaseIn(dialog, dialog->txtWidth);
  dialog->txtHeight->setText(QStringLiteral("2"));
  releaseIn(dialog, dialog->txtHeight);
  EXPECT_EQ(dialog->txtWidth->text(), QStringLiteral("5"));
  EXPECT_EQ(dialog->txtHeight->text(), QStringLiteral("2"));
  dialog->Command1_Click(1);
  // Accepting still yields a full 5 x 2 picture, though there was no old pixel to repeat.
  EXPECT_EQ(pixels(doc->model().Buffer), rows({".....", "....."}));
}

}  // namespace
}  // namespace pm::test
