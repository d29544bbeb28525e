// A dragged selection keeps its record of what lies under it in a roomier
// store and moves a window over it; the image and the record must come out
// exactly as the plain steps (put back, move, read again) leave them, and a
// record kept by a state of the history must never change.

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <random>
#include <vector>

#include "document/Document.h"
#include "document/FloatingSelection.h"

namespace pm::test {
namespace {

void randomPicture(Document& d, std::mt19937& random) {
  QImage& image = d.Buffer.image();
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) row[x] = 0xff000000u | (random() & 0xffffffu);
  }
  d.RefreshView(d.Buffer);
}

// The part of the record that lies on the image: the rest is never put back.
QImage recordOnImage(const Document& d) {
  const QRect under = selectionRect(d);
  const QRect shown = under & d.Buffer.image().rect();
  if (shown.isEmpty()) return {};
  return d.SelectedBack.image().copy(shown.translated(-under.topLeft()));
}

TEST(SelectionDrag, MovesLeaveTheImageAndTheRecordAsThePlainStepsDo) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    Document fast, plain;
    for (Document* d : {&fast, &plain}) {
      d->resizeImage(420, 300);
      d->beginHistory(QStringLiteral("Nuevo"));
    }
    std::mt19937 picture(seed * 77);
    randomPicture(fast, picture);
    picture.seed(seed * 77);
    randomPicture(plain, picture);
    const QRectF lifted(std::uniform_int_distribution<int>(0, 300)(random),
                        std::uniform_int_distribution<int>(0, 200)(random),
                        std::uniform_int_distribution<int>(1, 90)(random),
                        std::uniform_int_distribution<int>(1, 70)(random));
    ASSERT_TRUE(liftSelection(fast, lifted, RGB(9, 8, 7)));
    ASSERT_TRUE(liftSelection(plain, lifted, RGB(9, 8, 7)));

    // Records a state keeps, with a copy of their pixels to check them by.
    std::vector<std::pair<QImage, QImage>> kept;
    double left = lifted.left(), top = lifted.top();
    std::uniform_int_distribution<int> step(-5, 5), kind(0, 9);
    for (int i = 0; i < 300; ++i) {
      const int k = kind(random);
      if (k == 0) {
        // A jump anywhere, partly off the image too, past the store's room.
        left = std::uniform_int_distribution<int>(-80, 440)(random);
        top = std::uniform_int_distribution<int>(-60, 320)(random);
      } else {
        left += step(random) + (k == 1 ? 0.5 : 0);
        top += step(random);
      }
      fast.RefreshView(fast.Buffer, moveSelection(fast, left, top));
      const QRect was = restoreUnderSelection(plain);
      placeSelection(plain, left, top);
      saveUnderSelection(plain);
      plain.RefreshView(plain.Buffer, was | selectionRect(plain));
      ASSERT_EQ(fast.Buffer.image(), plain.Buffer.image()) << "move " << i;
      ASSERT_EQ(recordOnImage(fast), recordOnImage(plain)) << "move " << i;
      if (k == 3) {
        // Something paints the image beside the selection: a record kept by a
        // state still holds what was there before.
        const QRect near = selectionRect(fast).adjusted(-12, -12, 12, 12);
        const QRect spot =
            QRect(std::uniform_int_distribution<int>(near.left(), near.right())(random),
                  std::uniform_int_distribution<int>(near.top(), near.bottom())(random), 12, 12) &
            fast.Buffer.image().rect();
        const QRgb colour = 0xff000000u | (random() & 0xffffffu);
        for (Document* d : {&fast, &plain}) {
          for (int y = spot.top(); y <= spot.bottom(); ++y)
            for (int x = spot.left(); x <= spot.right(); ++x)
              if (!selectionRect(*d).contains(x, y))
                reinterpret_cast<QRgb*>(d->Buffer.image().scanLine(y))[x] = colour;
          d->RefreshView(d->Buffer, spot);
        }
      }
      if (k == 2) {
        fast.recordState(QStringLiteral("Mover selección"));
        kept.emplace_back(fast.SelectedBack.image(), fast.SelectedBack.image().copy());
      }
    }
    for (const auto& [record, copy] : kept) EXPECT_EQ(record, copy);
  }
}

}  // namespace
}  // namespace pm::test
