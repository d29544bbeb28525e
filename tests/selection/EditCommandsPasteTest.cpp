#include <QMdiArea>
#include <QScrollBar>

#include "platform/Rounding.h"
#include "selection/EditCommandsFixture.h"
#include "shell/CanvasView.h"

namespace pm::test {
namespace {

using Paste = EditCommandsTest;

TEST_F(Paste, CutThenPasteFloatsTheCutPixelsAtTheTopLeft) {
  frmPaint* document = patternDocument(5, 4);
  liftSelection(document->model(), QRectF(2, 1, 3, 2), document->backgroundColour());
  const std::vector<Colour> cut = colours(document->model().BufferSelected);
  Cut_Click(*main);
  const std::vector<Colour> afterCut = colours(document->model().Buffer);

  Paste_Click(*main);
  EXPECT_TRUE(document->model().SelectArea.Visible);
  EXPECT_EQ(selectionRect(document->model()), QRect(0, 0, 3, 2));
  EXPECT_EQ(colours(document->model().BufferSelected), cut);
  EXPECT_EQ(colours(document->model().Buffer, QRect(0, 0, 3, 2)), cut);
  EXPECT_EQ(GetPixel(document->model().Buffer, 3, 1), kWhite)
      << "the cut place keeps the background";
  // Under the pasted selection lies the image itself, not the background.
  std::vector<Colour> under;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) under.push_back(afterCut[static_cast<size_t>(y * 5 + x)]);
  EXPECT_EQ(colours(document->model().SelectedBack), under);
  EXPECT_EQ(document->model().SelectionX, 0);
  EXPECT_EQ(document->model().SelectionY, 0);
}

TEST_F(Paste, LandsAtTheVisibleTopLeftOfAScrolledView) {
  struct Case {
    int zoom;
    int scrollX, scrollY;
  };
  for (const Case c : {Case{100, 0, 0}, Case{100, 130, 40}, Case{300, 301, 299}}) {
    SCOPED_TRACE(testing::Message() << c.zoom << "% at " << c.scrollX << "," << c.scrollY);
    frmPaint* document = patternDocument(800, 600);
    zoomTo(*document, c.zoom);
    document->HScroll1->setValue(c.scrollX);
    document->VScroll1->setValue(c.scrollY);
    ASSERT_EQ(document->PaintArea->x(), -c.scrollX);
    ASSERT_EQ(document->PaintArea->y(), -c.scrollY);
    clipboard()->setImage(patternImage(3, 2, 5));

    Paste_Click(*main);
    const ShapeOverlay& outline = document->model().SelectArea;
    EXPECT_EQ(QRectF(outline.Left, outline.Top, outline.Width, outline.Height),
              QRectF(c.scrollX, c.scrollY, 3 * c.zoom / 100, 2 * c.zoom / 100));
    EXPECT_EQ(document->model().SelectionX, c.scrollX);
    EXPECT_EQ(document->model().SelectionY, c.scrollY);
    const QPoint corner(roundToInt(c.scrollX * 100.0 / c.zoom),
                        roundToInt(c.scrollY * 100.0 / c.zoom));
    EXPECT_EQ(selectionRect(document->model()), QRect(corner, QSize(3, 2)));
    EXPECT_EQ(GetPixel(document->model().Buffer, corner.x() + 2, corner.y() + 1),
              patternColour(2, 1, 5));
  }
}

TEST_F(Paste, ALargerBitmapFloatsWholeAndLeavesOnlyTheOverlap) {
  frmPaint* document = patternDocument(4, 3);
  clipboard()->setImage(patternImage(6, 5, 5));
  Paste_Click(*main);
  EXPECT_EQ(colours(document->model().BufferSelected), colours(patternImage(6, 5, 5)));
  EXPECT_EQ(document->model().SelectArea.Width, 6);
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
  EXPECT_EQ(GetPixel(document->model().Buffer, 4, 3), patternColour(1, 1, 1));
  EXPECT_EQ(GetPixel(document->model().Buffer, 0, 0), patternColour(0, 0, 5));
}

TEST_F(Paste, TransparencyIsComposedOverWhite) {
  QImage bitmap(2, 1, QImage::Format_ARGB32);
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
  ASSERT_NE(document, first);
  EXPECT_EQ(main->workspace()->subWindowList().size(), 2);
  EXPECT_EQ(document->windowTitle(), QStringLiteral("Foto-Morvane - 100%"));
  EXPECT_EQ(document->model().Tag, QStringLiteral("Foto_Morvane"));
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
  clipboard()->setImage(QImage(40000, 1, QImage::Format_RGB32));
  PasteSpecial_Click(*main);
  EXPECT_EQ(main->workspace()->subWindowList().size(), 0);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("40000 x 1")));
}

}  // namespace
}  // namespace pm::test
