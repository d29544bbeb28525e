// The history of states on a bare Document: what is recorded, how going to
// a state puts everything back, and the memory the states may take.

#include <gtest/gtest.h>

#include <QRect>
#include <QTransform>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "document/Document.h"
#include "document/FloatingSelection.h"
#include "platform/Raster.h"

namespace pm::test {
namespace {

constexpr Colour kRed = RGB(255, 0, 0);
constexpr Colour kBlue = RGB(0, 0, 255);

void begin(Document& d, int width, int height) {
  d.resizeImage(width, height);
  d.beginHistory(QStringLiteral("Nuevo"));
}

// Changes are made as the tools make them: a press takes the undo copy, the
// drawing is reported through RefreshView, the release records.
void stroke(Document& d, QPoint from, QPoint to, Colour c) {
  d.TakeUndoSnapshot(d.target());
  Surface& s = d.target();
  s.DrawWidth = 3;
  s.Line(from.x(), from.y(), to.x(), to.y(), c);
  QRect touched = QRect(from, to).normalized().adjusted(-2, -2, 2, 2);
  if (d.floating()) touched.translate(selectionOrigin(d));
  d.RefreshView(d.Buffer, touched);
  d.recordState(QStringLiteral("Lápiz"));
}

// A document large enough to span several tiles each way, so that sharing
// and copying by tile show.
class HistoryTest : public ::testing::Test {
 protected:
  void SetUp() override { begin(doc, 150, 100); }

  void stroke(QPoint from, QPoint to, Colour c) { pm::test::stroke(doc, from, to, c); }
  QImage image() const { return doc.Buffer.image().copy(); }
  std::vector<QString> names() const {
    std::vector<QString> out;
    for (const auto& state : doc.history().states()) out.push_back(state->name);
    return out;
  }

  Document doc;
};

TEST_F(HistoryTest, ThreeStrokesTwoStepsBackOneForwardEachExact) {
  std::vector<QImage> after{image()};
  stroke({5, 5}, {140, 90}, kBlack);
  after.push_back(image());
  stroke({0, 70}, {149, 70}, kRed);
  after.push_back(image());
  stroke({100, 0}, {100, 99}, kBlue);
  after.push_back(image());
  ASSERT_EQ(names(), (std::vector<QString>{"Nuevo", "Lápiz", "Lápiz", "Lápiz"}));

  ASSERT_TRUE(doc.stepBack());
  EXPECT_EQ(image(), after[2]);
  ASSERT_TRUE(doc.stepBack());
  EXPECT_EQ(image(), after[1]);
  ASSERT_TRUE(doc.stepForward());
  EXPECT_EQ(image(), after[2]);
  EXPECT_TRUE(doc.Dirty) << "only the state last saved is unchanged";
  ASSERT_TRUE(doc.stepBack());
  ASSERT_TRUE(doc.stepBack());
  EXPECT_EQ(image(), after[0]);
  EXPECT_FALSE(doc.Dirty) << "the opening state counts as saved";
  EXPECT_FALSE(doc.canStepBack());
  EXPECT_EQ(doc.history().states().size(), 4u) << "going to a state records nothing";
}

// Undo after a step goes back to the state left, and a second Undo
// forward again; nothing new is recorded.
TEST_F(HistoryTest, UndoAfterAStepGoesBackToTheStateLeft) {
  stroke({5, 5}, {140, 5}, kBlack);
  const QImage drawn = image();
  const int left = doc.history().currentId();
  doc.stepBack();
  const QImage before = image();
  doc.undoCommand();
  EXPECT_EQ(image(), drawn);
  EXPECT_EQ(doc.history().currentId(), left);
  doc.undoCommand();
  EXPECT_EQ(image(), before);
  EXPECT_EQ(doc.history().states().size(), 2u);
}

// Two states whose selections float in the same place over images that
// differ elsewhere: Undo after a jump between them brings back the state
// left whole, never its selection over the other state's image.
TEST_F(HistoryTest, UndoAfterAJumpBetweenSelectionsOfOnePlaceIsTheStateLeftWhole) {
  const QRectF place(10, 10, 30, 20);
  doc.TakeUndoSnapshot(doc.Buffer);
  ASSERT_TRUE(liftSelection(doc, place, kWhite));
  doc.recordState(QStringLiteral("Seleccionar"));
  const int first = doc.history().currentId();
  stroke({0, 0}, {9, 9}, kRed);  // into the selection
  dropSelection(doc);
  doc.recordState(QStringLiteral("Soltar"));
  stroke({100, 80}, {140, 90}, kBlue);  // outside it
  doc.TakeUndoSnapshot(doc.Buffer);
  ASSERT_TRUE(liftSelection(doc, place, kWhite));
  doc.recordState(QStringLiteral("Seleccionar"));
  const int second = doc.history().currentId();
  const QImage secondImage = image();
  const QImage secondSelection = doc.BufferSelected.image().copy();

  ASSERT_TRUE(doc.goToState(first));
  doc.undoCommand();
  EXPECT_EQ(doc.history().currentId(), second);
  EXPECT_EQ(image(), secondImage);
  EXPECT_EQ(doc.BufferSelected.image(), secondSelection);
}

TEST_F(HistoryTest, ANewChangeFromAnEarlierStateKeepsTheStatesAhead) {
  stroke({5, 5}, {140, 5}, kBlack);
  stroke({5, 50}, {140, 50}, kBlack);
  const int ahead = doc.history().currentId();
  doc.stepBack();
  const int from = doc.history().currentId();
  stroke({70, 0}, {70, 99}, kRed);
  ASSERT_EQ(doc.history().states().size(), 4u);
  EXPECT_EQ(doc.history().current()->parent, from) << "the branch says where it came from";
  ASSERT_TRUE(doc.goToState(ahead));
  EXPECT_EQ(GetPixel(doc.Buffer, 20, 50), kBlack);
  EXPECT_EQ(GetPixel(doc.Buffer, 70, 30), kWhite);
}

TEST_F(HistoryTest, NothingIsRecordedWhenNoPixelChanged) {
  stroke({5, 5}, {140, 5}, kBlack);
  // The same line again, and a reported area where nothing was drawn.
  stroke({5, 5}, {140, 5}, kBlack);
  doc.TakeUndoSnapshot(doc.Buffer);
  doc.RefreshView(doc.Buffer, QRect(0, 0, 150, 100));
  EXPECT_FALSE(doc.recordState(QStringLiteral("Cuentagotas")));
  EXPECT_EQ(doc.history().states().size(), 2u);
}

TEST_F(HistoryTest, AStateOfAnotherSizeComesBackWithItsSize) {
  stroke({5, 5}, {140, 90}, kBlack);
  const QImage before = image();
  doc.Buffer.setPicture(before.copy(10, 10, 70, 40));
  doc.RefreshView(doc.Buffer);
  doc.recordState(QStringLiteral("Recortar"));
  doc.stepBack();
  EXPECT_EQ(image(), before);
  doc.stepForward();
  EXPECT_EQ(image(), before.copy(10, 10, 70, 40));
}

// A state with a floating selection comes back floating, at its place, with
// what lies under it: moving it then uncovers that, not the state after.
TEST_F(HistoryTest, AStateWithAFloatingSelectionComesBackFloating) {
  stroke({0, 20}, {149, 20}, kRed);
  ASSERT_TRUE(liftSelection(doc, QRectF(10, 10, 30, 20), kBlue));
  doc.RefreshView(doc.Buffer, moveSelection(doc, 60, 40));
  doc.showOutline(QRectF(60, 40, 30, 20));
  doc.recordState(QStringLiteral("Mover selección"));
  const QImage floated = image();
  const QImage pixels = doc.BufferSelected.image().copy();

  dropSelection(doc);
  doc.recordState(QStringLiteral("Seleccionar área"));
  stroke({0, 50}, {149, 50}, kBlack);
  ASSERT_FALSE(doc.floating());

  doc.stepBack();
  doc.stepBack();
  ASSERT_TRUE(doc.floating());
  EXPECT_EQ(image(), floated);
  EXPECT_EQ(doc.BufferSelected.image(), pixels);
  EXPECT_EQ(selectionOrigin(doc), QPoint(60, 40));
  EXPECT_EQ(doc.SelectArea.Left, 60);
  // Moved on, it uncovers what lay under it in that state (not the stroke
  // made there later) and takes its red line along.
  doc.RefreshView(doc.Buffer, moveSelection(doc, 100, 70));
  EXPECT_EQ(GetPixel(doc.Buffer, 65, 50), kWhite) << "what lay under it";
  EXPECT_EQ(GetPixel(doc.Buffer, 15, 15), kBlue) << "where it was lifted from";
  EXPECT_EQ(GetPixel(doc.Buffer, 105, 80), kRed) << "the selection's own pixels";
}

// Taking the undo copy of the image and recording a stroke copy only the
// tiles the stroke touched.
TEST_F(HistoryTest, StatesAndTheUndoCopyShareTiles) {
  Document big;
  begin(big, 1000, 1000);
  const qint64 opening = big.history().meter()->bytes;
  EXPECT_EQ(opening, qint64{1000} * 1000 * 4);
  big.TakeUndoSnapshot(big.Buffer);
  EXPECT_EQ(big.history().meter()->bytes, opening) << "the undo copy copies no pixels";
  pm::test::stroke(big, {0, 10}, {999, 10}, kBlack);  // one row of tiles, the last 40 wide
  EXPECT_EQ(big.history().meter()->bytes, opening + (15 * 64 + 40) * 64 * 4);
}

// Large changes have their tiles copied on another thread; what the states
// hold and put back is the same as when the copy is made at once.
class LargeChangeTest : public ::testing::Test {
 protected:
  // 32 x 32 tiles: a change of the whole image copies exactly enough tiles
  // to go to the other thread.
  static constexpr int kSide = 2048;
  static_assert((kSide / 64) * (kSide / 64) == Document::kTilesCopiedLater);

  void SetUp() override {
    doc.resizeImage(kSide, kSide);
    QImage& image = doc.Buffer.image();
    for (int y = 0; y < kSide; ++y) {
      auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < kSide; ++x) row[x] = qRgb(x, y, x ^ y);
    }
    doc.beginHistory(QStringLiteral("Abrir"));
  }

  // A whole-image command as the menu makes one: the undo copy, the pixels
  // written in place, the whole image reported, the state recorded.
  bool wholeChange(const QString& name, QImage (*change)(const QImage&)) {
    doc.TakeUndoSnapshot(doc.Buffer);
    const QImage changed = change(doc.Buffer.image());
    QImage& image = doc.Buffer.image();
    for (int y = 0; y < image.height(); ++y)
      std::memcpy(image.scanLine(y), changed.constScanLine(y), image.bytesPerLine());
    doc.RefreshView(doc.Buffer);
    return doc.recordState(name);
  }

  QImage image() const { return doc.Buffer.image().copy(); }

  Document doc;
};

QImage inverted(const QImage& in) {
  QImage out = in.copy();
  out.invertPixels();
  return out;
}
QImage mirrored(const QImage& in) { return in.mirrored(true, false); }
QImage unchanged(const QImage& in) { return in.copy(); }

TEST_F(LargeChangeTest, StatesComeBackExactAndUnchangedImagesRecordNothing) {
  std::vector<QImage> after{image()};
  ASSERT_TRUE(wholeChange(QStringLiteral("Invertir imagen"), inverted));
  after.push_back(image());
  EXPECT_FALSE(wholeChange(QStringLiteral("Escala de grises"), unchanged));
  ASSERT_TRUE(wholeChange(QStringLiteral("Voltear Horizontal"), mirrored));
  after.push_back(image());
  // Another size, as a turn makes it.
  doc.TakeUndoSnapshot(doc.Buffer);
  doc.Buffer.setPicture(image().copy(0, 0, kSide, kSide / 2).transformed(QTransform().rotate(90)));
  doc.RefreshView(doc.Buffer);
  ASSERT_TRUE(doc.recordState(QStringLiteral("Girar 90° a la derecha")));
  after.push_back(image());
  ASSERT_EQ(doc.history().states().size(), 4u);

  for (int i = 2; i >= 0; --i) {
    ASSERT_TRUE(doc.stepBack());
    EXPECT_EQ(image(), after[i]) << "back to state " << i;
  }
  for (int i = 1; i <= 3; ++i) {
    ASSERT_TRUE(doc.stepForward());
    EXPECT_EQ(image(), after[i]) << "forward to state " << i;
  }
}

// The copy reads the image while the program goes on; the next change
// waits for it rather than have the image copied away from under it.
TEST_F(LargeChangeTest, TheNextChangeWritesIntoTheImagesOwnStore) {
  ASSERT_TRUE(wholeChange(QStringLiteral("Invertir imagen"), inverted));
  const uchar* store = doc.Buffer.image().constBits();
  stroke(doc, {0, 0}, {100, 100}, kRed);
  EXPECT_EQ(doc.Buffer.image().constBits(), store);
  const QImage changed = inverted(doc.history().states()[0]->image.toImage());
  ASSERT_TRUE(doc.stepBack());
  EXPECT_EQ(image(), changed);
}

// A document closed, and a state dropped, while their copy is still being
// made: the copy finishes on its own and nothing is left behind.
TEST_F(LargeChangeTest, ADocumentMayCloseWhileItsCopyIsBeingMade) {
  auto budget = std::make_shared<HistoryBudget>(qint64{1} << 40);
  auto other = std::make_unique<Document>();
  other->setHistoryBudget(budget);
  other->resizeImage(kSide, kSide);
  other->beginHistory(QStringLiteral("Nuevo"));
  other->TakeUndoSnapshot(other->Buffer);
  other->Buffer.image().invertPixels();
  other->RefreshView(other->Buffer);
  ASSERT_TRUE(other->recordState(QStringLiteral("Invertir imagen")));
  budget->setLimit(0);
  const std::shared_ptr<TileMeter> meter = other->history().meter();
  other.reset();
  EXPECT_EQ(meter->bytes, 0) << "every tile made, the late ones too, went with the document";
}

TEST(TileGridLater, AFailureToMakeTheTilesIsThrownAtEveryLook) {
  const TileGrid grid =
      TileGrid::later(QSize(64, 64), []() -> TileGrid { throw std::bad_alloc(); });
  EXPECT_EQ(grid.size(), QSize(64, 64)) << "known before the tiles are";
  const TileGrid copy = grid;
  EXPECT_THROW(grid.wait(), std::bad_alloc);
  EXPECT_THROW(copy.tile(0, 0), std::bad_alloc);
}

TEST(HistoryBudget, DropsTheOldestStatesAndNeverTheCurrentOrSavedOne) {
  constexpr qint64 kStroke = 3 * 64 * 64 * 4;  // a stroke across three tiles
  auto budget = std::make_shared<HistoryBudget>(qint64{1} << 40);
  Document a, b;
  a.setHistoryBudget(budget);
  b.setHistoryBudget(budget);
  begin(a, 150, 100);
  begin(b, 150, 100);
  for (int i = 0; i < 4; ++i) {
    stroke(a, {0, 10 + 20 * i}, {149, 10 + 20 * i}, kBlack);
    stroke(b, {0, 10 + 20 * i}, {149, 10 + 20 * i}, kRed);
  }
  a.stepBack();  // a's current state is no longer its newest
  ASSERT_EQ(a.history().states().size(), 5u);
  const int aCurrent = a.history().currentId();

  // Room for a little less than what is held now: the oldest that may go
  // are a's first stroke, then b's (each holds a little less than kStroke).
  budget->setLimit(budget->bytes() - kStroke);
  EXPECT_LE(budget->bytes(), budget->limit());
  ASSERT_NE(a.history().find(1), nullptr) << "the saved state stays";
  ASSERT_NE(b.history().find(1), nullptr);
  EXPECT_EQ(a.history().find(2), nullptr) << "a's oldest stroke went first";
  EXPECT_EQ(b.history().find(2), nullptr) << "then b's";
  EXPECT_NE(a.history().find(5), nullptr);

  budget->setLimit(0);
  for (const Document* d : {&a, &b}) {
    std::vector<int> kept;
    for (const auto& state : d->history().states()) kept.push_back(state->id);
    EXPECT_EQ(kept, (std::vector<int>{1, d == &a ? aCurrent : 5}));
  }
  // What is left still puts back exactly what it held.
  ASSERT_TRUE(a.goToState(1));
  EXPECT_EQ(GetPixel(a.Buffer, 20, 10), kWhite);
}

}  // namespace
}  // namespace pm::test
