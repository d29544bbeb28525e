/*
 * Checks where a clipboard picture lands and what it leaves behind. Paste floats it as a selection
 * over the active document, at the first image pixel visible in the view, and first leaves any
 * earlier selection on the image. Paste Special opens it as a document of its own instead. The
 * patterns give each pixel its own colour and each source its own tag, so a single pixel is enough
 * to tell where it came from.
 */
#include <QMdiArea>
#include <QScrollBar>

#include "platform/Rounding.h"
#include "selection/EditCommandsFixture.h"
#include "shell/view/CanvasView.h"

namespace pm::test {
namespace {

using Paste = EditCommandsTest;

TEST_F(Paste, CutThenPasteFloatsTheCutPixelsAtTheTopLeft) {
  frmPaint* document = patternDocument(5, 4);
  liftSelection(document->model(), QRectF(2, 1, 3, 2), document->backgroundColour());
  // Taken before the cut, which drops the selection.
  const std::vector<Colour> cut = colours(document->model().BufferSelected);
  Cut_Click(*main);
  const std::vector<Colour> afterCut = colours(document->model().Buffer);

  Paste_Click(*main);
  EXPECT_TRUE(document->model().SelectArea.Visible);
  EXPECT_EQ(selectionRect(document->model()), QRect(0, 0, 3, 2));
  EXPECT_EQ(colours(document->model().BufferSelected), cut);
  EXPECT_EQ(colours(document->model().Buffer, QRect(0, 0, 3, 2)), cut);
  // The cut emptied columns 2 to 4 of rows 1 and 2, and the paste covers columns 0 to 2 of rows 0
  // and 1. Pixel 3,1 is in the first area but not in the second.
  EXPECT_EQ(GetPixel(document->model().Buffer, 3, 1), kWhite)
      << "the cut place keeps the background";
  // Under the pasted selection lies the image itself, not the background.
  std::vector<Colour> under;
  // The image is five pixels wide and stored row by row, so pixel 2,1 is entry 7. That one was
  // emptied by the cut, and it has to be remembered as it was after the cut.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) under.push_back(afterCut[static_cast<size_t>(y * 5 + x)]);
  EXPECT_EQ(colours(document->model().SelectedBack), under);
  EXPECT_EQ(document->model().SelectionX, 0);
  EXPECT_EQ(document->model().SelectionY, 0);
}

// The viewport's top-left shows the canvas frame when the view is not
// scrolled, and past it the canvas column one less than the scroll: the paste
// lands on the image pixel shown there, whole or in part.
TEST_F(Paste, LandsOnTheFirstVisibleImagePixelOfAScrolledView) {
  struct Case {
    int zoom;
    int scrollX, scrollY;
    int imageX, imageY;
  };
  // Apart from a scroll of 0, which gives pixel 0, the pixel is the scroll less one, divided by
  // the zoom factor and rounded down. At 200 % a scroll of 301 gives 300 / 2 = 150, and 300 gives
  // 299 / 2 = 149.
  const Case cases[] = {
      {100, 0, 0, 0, 0},         {100, 1, 2, 0, 1},
      {100, 300, 300, 299, 299}, {100, 130, 40, 129, 39},
      {200, 2, 3, 0, 1},         {200, 301, 300, 150, 149},
      {300, 301, 299, 100, 99},  {300, 4, 1, 1, 0},
      {1000, 10, 11, 0, 1},      {1000, 7001, 4990, 700, 498},
  };
  for (const Case c : cases) {
    SCOPED_TRACE(testing::Message() << c.zoom << "% at " << c.scrollX << "," << c.scrollY);
    frmPaint* document = patternDocument(1000, 800);
    // Too large for the test's workspace, it opened filling it, fitted: back
    // to the usual window at 100 %.
    document->frameWindow()->adjustSize();
    // zoomTo only ever raises the zoom, so it needs a start no higher than the case's own.
    document->setZoom(100, 0, 0);
    zoomTo(*document, c.zoom);
    document->HScroll1->setValue(c.scrollX);
    document->VScroll1->setValue(c.scrollY);
    // A scroll bar cuts a value to its range. These stop the test if the view did not get to the
    // position the case is about.
    ASSERT_EQ(document->PaintArea->x(), -c.scrollX);
    ASSERT_EQ(document->PaintArea->y(), -c.scrollY);
    clipboard()->setImage(patternImage(3, 2, 5));

    Paste_Click(*main);
    const int m = c.zoom / 100;
    const ShapeOverlay& outline = document->model().SelectArea;
    // The outline and SelectionX and SelectionY are in canvas pixels, so they grow with the zoom,
    // while selectionRect gives image pixels.
    EXPECT_EQ(QRectF(outline.Left, outline.Top, outline.Width, outline.Height),
              QRectF(c.imageX * m, c.imageY * m, 3 * m, 2 * m));
    EXPECT_EQ(document->model().SelectionX, c.imageX * m);
    EXPECT_EQ(document->model().SelectionY, c.imageY * m);
    EXPECT_EQ(selectionRect(document->model()), QRect(c.imageX, c.imageY, 3, 2));
    EXPECT_EQ(GetPixel(document->model().Buffer, c.imageX, c.imageY), patternColour(0, 0, 5));
    EXPECT_EQ(GetPixel(document->model().Buffer, c.imageX + 2, c.imageY + 1),
              patternColour(2, 1, 5));
    // The paste counts as a change, and closing a changed document would ask first.
    document->SetDirtyFalse();
    main->Close->trigger();
  }
}

TEST_F(Paste, ALargerBitmapFloatsWholeAndLeavesOnlyTheOverlap) {
  frmPaint* document = patternDocument(4, 3);
  clipboard()->setImage(patternImage(6, 5, 5));
  Paste_Click(*main);
  EXPECT_EQ(colours(document->model().BufferSelected), colours(patternImage(6, 5, 5)));
  EXPECT_EQ(document->model().SelectArea.Width, 6);
  // Until the drop the selection keeps all 6 by 5 pixels. Dropping it writes just the 4 by 3 that
  // fall on the image.
  dropSelection(document->model());
  EXPECT_EQ(colours(document->model().Buffer), colours(patternImage(6, 5, 5).copy(0, 0, 4, 3)));
}

TEST_F(Paste, ReplacesAFloatingSelectionLeavingItOnTheImage) {
  frmPaint* document = patternDocument(5, 4);
  liftSelection(document->model(), QRectF(0, 0, 2, 2), document->backgroundColour());
  placeSelection(document->model(), 3, 2);
  saveUnderSelection(document->model());
  // Not yet shown at its new place: the paste itself must leave it there.
  clipboard()->setImage(patternImage(1, 1, 5));

  Paste_Click(*main);
  EXPECT_EQ(selectionRect(document->model()), QRect(0, 0, 1, 1));
  // The old selection was lifted at 0,0 and placed at 3,2, so its pixel 1,1 belongs at 4,3.
  EXPECT_EQ(GetPixel(document->model().Buffer, 4, 3), patternColour(1, 1, 1));
  EXPECT_EQ(GetPixel(document->model().Buffer, 0, 0), patternColour(0, 0, 5));
}

TEST_F(Paste, TransparencyIsComposedOverWhite) {
  QImage bitmap(2, 1, QImage::Format_ARGB32);
  // The transparent pixel is black underneath, so merely ignoring its alpha would give black
  // instead of white.
  bitmap.setPixel(0, 0, qRgba(0, 0, 0, 0));
  bitmap.setPixel(1, 0, qRgba(0, 0, 200, 255));
  clipboard()->setImage(bitmap);
  frmPaint* document = patternDocument(5, 4);
  Paste_Click(*main);
  EXPECT_EQ(GetPixel(document->model().Buffer, 0, 0), kWhite);
  EXPECT_EQ(GetPixel(document->model().Buffer, 1, 0), RGB(0, 0, 200));
  PasteSpecial_Click(*main);
  EXPECT_EQ(GetPixel(main->activeDocument()->model().Buffer, 0, 0), kWhite);
}

TEST_F(Paste, AsANewImageOpensFotoMorvane) {
  frmPaint* first = patternDocument(5, 4);
  const std::vector<Colour> firstImage = colours(first->model().Buffer);
  clipboard()->setImage(patternImage(120, 80, 5));

  PasteSpecial_Click(*main);
  frmPaint* document = main->activeDocument();
  // Stops here if no new document became active, as the checks below would then describe the first
  // one.
  ASSERT_NE(document, first);
  EXPECT_EQ(main->workspace()->subWindowList().size(), 2);
  EXPECT_EQ(document->windowTitle(), QStringLiteral("Foto-Morvane - 100%"));
  EXPECT_EQ(document->model().Tag, QStringLiteral("Foto_Morvane"));
  // The sizes include a pixel of frame on each side: 120 + 2 by 80 + 2.
  EXPECT_EQ(QSizeF(document->model().Buffer.Width(), document->model().Buffer.Height()),
            QSizeF(122, 82));
  EXPECT_EQ(QSizeF(document->PaintArea->outerWidth(), document->PaintArea->outerHeight()),
            QSizeF(122, 82));
  EXPECT_EQ(colours(document->model().Buffer), colours(patternImage(120, 80, 5)));
  EXPECT_EQ(document->model().ZoomPercent, 100);
  EXPECT_FALSE(document->model().Dirty);
  EXPECT_TRUE(document->model().Buffer.Tag.isEmpty()) << "saving asks for a path";
  EXPECT_FALSE(document->model().SelectArea.Visible);
  EXPECT_EQ(colours(first->model().Buffer), firstImage);
}

TEST_F(Paste, AsANewImageRefusesAnImageBeyondTheLimits) {
  clipboard()->setImage(QImage(70000, 1, QImage::Format_RGB32));
  PasteSpecial_Click(*main);
  // A refusal must not leave an empty window behind, and its one message names the size that was
  // refused.
  EXPECT_EQ(main->workspace()->subWindowList().size(), 0);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("70000 x 1")));
}

}  // namespace
}  // namespace pm::test
