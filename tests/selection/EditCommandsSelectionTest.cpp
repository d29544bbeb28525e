#include "platform/PictureBox.h"
#include "selection/EditCommandsFixture.h"
#include "shell/view/CanvasView.h"

namespace pm::test {
namespace {

using SelectionCommands = EditCommandsTest;

TEST_F(SelectionCommands, SelectAllLiftsTheWholeImageAtAnyZoom) {
  for (int zoom : {100, 300}) {
    SCOPED_TRACE(zoom);
    frmPaint* document = patternDocument(5, 4);
    zoomTo(*document, zoom);
    // A selection floating elsewhere is left on the image and replaced.
    liftSelection(document->model(), QRectF(zoom / 100, 0, zoom / 100 * 2, zoom / 100 * 2),
                  document->backgroundColour());
    document->model().SelectionX = 7;
    const std::vector<Colour> image = colours(document->model().Buffer);

    SelectAll_Click(*main);
    const ShapeOverlay& outline = document->model().SelectArea;
    EXPECT_TRUE(outline.Visible);
    EXPECT_EQ(QRectF(outline.Left, outline.Top, outline.Width, outline.Height),
              QRectF(0, 0, document->PaintArea->innerWidth(), document->PaintArea->innerHeight()));
    EXPECT_EQ(selectionRect(document->model()), QRect(0, 0, 5, 4));
    EXPECT_EQ(colours(document->model().BufferSelected), image);
    EXPECT_EQ(colours(document->model().Buffer), image) << "the image looks unchanged";
    EXPECT_EQ(document->model().SelectionX, 0);
    EXPECT_EQ(document->model().SelectionY, 0);
    // What lies under the selection is the background colour.
    EXPECT_EQ(colours(document->model().SelectedBack), std::vector<Colour>(20, kWhite));
  }
}

// A second Select All writes into the stores the first one left; what was
// copied from them to the clipboard stays as it was copied.
TEST_F(SelectionCommands, SelectAllAgainTakesTheImageAsItIsNow) {
  frmPaint* document = patternDocument(5, 4);
  SelectAll_Click(*main);
  Copy_Click(*main);
  const std::vector<Colour> copied = colours(document->model().Buffer);
  dropSelection(document->model());
  SetPixelV(document->model().Buffer, 2, 1, kBlack);
  main->SelColor[1]->setBackColor(RGB(1, 2, 3));

  SelectAll_Click(*main);
  EXPECT_EQ(colours(document->model().BufferSelected), colours(document->model().Buffer));
  EXPECT_EQ(GetPixel(document->model().BufferSelected, 2, 1), kBlack);
  EXPECT_EQ(colours(document->model().SelectedBack), std::vector<Colour>(20, RGB(1, 2, 3)));
  EXPECT_EQ(colours(clipboard()->image()), copied);
}

TEST_F(SelectionCommands, CopyPutsTheSelectionsPixelsOnTheClipboard) {
  frmPaint* document = patternDocument(5, 4);
  liftSelection(document->model(), QRectF(1, 2, 3, 2), document->backgroundColour());
  Copy_Click(*main);
  EXPECT_EQ(colours(clipboard()->image()), colours(document->model().BufferSelected));
  EXPECT_EQ(colours(clipboard()->image()), colours(document->model().Buffer, QRect(1, 2, 3, 2)));
  EXPECT_TRUE(document->model().SelectArea.Visible) << "copy leaves the selection floating";
}

// Cut and clear both paint the selection's place with the background colour
// and drop the selection; only clear can be undone, and only cut fills the
// clipboard.
TEST_F(SelectionCommands, CutAndClearFillWithTheBackgroundColour) {
  const Colour background = RGB(10, 20, 30);
  struct Case {
    const char* name;
    void (*command)(WindowHost&);
    bool takesUndo;
  };
  for (const Case& c : {Case{"cut", Cut_Click, false}, Case{"clear", ClearSelection_Click, true}}) {
    SCOPED_TRACE(c.name);
    clipboard()->clear();
    frmPaint* document = patternDocument(5, 4);
    main->SelColor[1]->setBackColor(background);
    liftSelection(document->model(), QRectF(1, 1, 3, 2), document->backgroundColour());
    // Paint in the selection reaches the image only through the view
    // refresh: the image as the user saw it is what must come back.
    SetPixelV(document->model().BufferSelected, 0, 0, kBlack);
    RefreshView(document->model(), document->model().Buffer, 0, 0, 100);
    const std::vector<Colour> seen = colours(document->model().Buffer);
    const std::vector<Colour> undoBefore = colours(document->model().Undo);

    c.command(*main);
    EXPECT_FALSE(document->model().SelectArea.Visible);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 5; ++x) {
        const bool cleared = QRect(1, 1, 3, 2).contains(x, y);
        EXPECT_EQ(GetPixel(document->model().Buffer, x, y),
                  cleared ? background : seen[static_cast<size_t>(y * 5 + x)])
            << x << "," << y;
      }
    EXPECT_EQ(clipboard()->image().isNull(), c.takesUndo);
    if (c.takesUndo) {
      EXPECT_EQ(colours(document->model().Undo), seen);
      Undo_Click(*main);
      EXPECT_EQ(colours(document->model().Buffer), seen)
          << "undo brings the selection's pixels back";
    } else {
      EXPECT_EQ(colours(document->model().Undo), undoBefore);
      EXPECT_EQ(GetPixel(document->model().Buffer, 1, 1), background);
    }
  }
}

// A command that changes the image's pixels or its floating selection makes
// closing ask first, or the change would be lost without a word.
TEST_F(SelectionCommands, CommandsThatChangeThePixelsOrTheSelectionCountAsChanges) {
  struct Case {
    const char* name;
    void (*command)(WindowHost&);
    bool changes;
  };
  for (const Case& c : {Case{"cut", Cut_Click, true}, Case{"clear", ClearSelection_Click, true},
                        Case{"paste", Paste_Click, true}, Case{"copy", Copy_Click, false},
                        Case{"select all", SelectAll_Click, true}}) {
    SCOPED_TRACE(c.name);
    clipboard()->setImage(patternImage(2, 2, 7));
    frmPaint* document = patternDocument(5, 4);
    liftSelection(document->model(), QRectF(1, 1, 3, 2), document->backgroundColour());
    document->model().beginHistory(QStringLiteral("Abrir"));
    c.command(*main);
    EXPECT_EQ(document->model().Dirty, c.changes);
  }
}

TEST_F(SelectionCommands, ClearWithoutSelectionOnlyTakesTheUndoCopy) {
  frmPaint* document = patternDocument(5, 4);
  const std::vector<Colour> image = colours(document->model().Buffer);
  SetPixelV(document->model().Undo, 0, 0, kBlack);
  ClearSelection_Click(*main);
  EXPECT_EQ(colours(document->model().Buffer), image);
  EXPECT_EQ(colours(document->model().Undo), image);
  EXPECT_FALSE(document->model().Dirty);
}

}  // namespace
}  // namespace pm::test
