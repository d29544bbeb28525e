// Recovery files: what is written comes back exactly, a damaged file is
// refused with a reason, the snapshot shares the document's tiles, and the
// writer thread leaves each document's last word on the disk.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include "document/Document.h"
#include "document/RecoveryFile.h"
#include "document/RecoverySnapshot.h"
#include "document/RecoveryWriter.h"
#include "platform/Checksum.h"
#include "platform/Raster.h"

namespace pm::test {
namespace {

constexpr PictureLimits kLimits{32767, 100'000'000};

// A picture with no two neighbouring pixels alike, so a tile put back in the
// wrong place or a row shifted by one shows.
QImage pattern(int width, int height, int seed) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x)
      row[x] = qRgb((x * 7 + seed) & 255, (y * 13) & 255, (x ^ y) & 255);
  }
  return image;
}

// 70 x 66: whole tiles and cut ones at the right and bottom edges.
RecoverySnapshot snapshotOf(bool floating) {
  RecoverySnapshot s;
  s.title = QStringLiteral("Sin título ñ");
  s.path = floating ? QString() : QStringLiteral("/home/ana/fotos/playa.png");
  s.saveType = floating ? PictureType::Bitmap : PictureType::Png;
  s.time = QDateTime::fromMSecsSinceEpoch(1'700'000'000'123);
  s.image = TileGrid::of(pattern(70, 66, 1), nullptr);
  if (floating) {
    FloatingState f;
    f.pixels = pattern(65, 3, 2);
    f.under = pattern(65, 3, 3);
    f.left = -4.5;
    f.top = 60;
    f.outline = QRectF(-9, 120, 130, 6);
    f.zoom = 200;
    s.selection = f;
  }
  return s;
}

QByteArray bytesOf(const RecoverySnapshot& s) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(writeRecoveryData(s, buffer));
  return bytes;
}

// The checksum made right again after a change, so the change reaches the
// checks behind it.
QByteArray withChecksum(QByteArray bytes) {
  const quint32 crc = crc32(0, bytes.constData(), static_cast<std::size_t>(bytes.size() - 4));
  for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + i] = static_cast<char>(crc >> (8 * i));
  return bytes;
}

void putU32(QByteArray& bytes, int at, quint32 v) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(v >> (8 * i));
}

TEST(RecoveryFileTest, WhatIsWrittenComesBackExactly) {
  for (const bool floating : {false, true}) {
    SCOPED_TRACE(floating ? "with a floating selection" : "image alone");
    const RecoverySnapshot s = snapshotOf(floating);
    const RecoveredImage back = readRecoveryData(bytesOf(s), kLimits);
    ASSERT_TRUE(back.ok()) << back.error.toStdString();
    EXPECT_EQ(back.title, s.title);
    EXPECT_EQ(back.path, s.path);
    EXPECT_EQ(back.saveType, s.saveType);
    EXPECT_EQ(back.time, s.time);
    EXPECT_EQ(back.image, s.image.toImage());
    ASSERT_EQ(back.selection.has_value(), floating);
    if (!floating) continue;
    EXPECT_EQ(back.selection->pixels, s.selection->pixels);
    EXPECT_EQ(back.selection->under, s.selection->under);
    EXPECT_EQ(back.selection->left, -4.5);
    EXPECT_EQ(back.selection->top, 60);
    EXPECT_EQ(back.selection->outline, s.selection->outline);
    EXPECT_EQ(back.selection->zoom, 200);
  }
}

// A shaped selection keeps its mask; a file with a plain selection, as
// written before selections had shapes, reads with none.
TEST(RecoveryFileTest, AShapedSelectionComesBackWithItsMask) {
  RecoverySnapshot s = snapshotOf(true);
  QImage mask(65, 3, QImage::Format_Grayscale8);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 65; ++x) mask.scanLine(y)[x] = (x + y) % 3 == 0 ? 255 : 0;
  s.selection->mask = mask;
  const RecoveredImage back = readRecoveryData(bytesOf(s), kLimits);
  ASSERT_TRUE(back.ok()) << back.error.toStdString();
  ASSERT_TRUE(back.selection.has_value());
  EXPECT_EQ(back.selection->mask, mask);
  EXPECT_EQ(back.selection->pixels, s.selection->pixels);
  const RecoveredImage plain = readRecoveryData(bytesOf(snapshotOf(true)), kLimits);
  ASSERT_TRUE(plain.ok());
  EXPECT_TRUE(plain.selection->mask.isNull());
}

TEST(RecoveryFileTest, ADamagedFileGivesAReasonAndNothingElse) {
  const QByteArray good = bytesOf(snapshotOf(true));
  // Empty title: the width is then at byte 32 of a file of our own making.
  RecoverySnapshot plain = snapshotOf(false);
  plain.title.clear();
  plain.path.clear();
  const QByteArray bare = bytesOf(plain);
  // The first tile's block: its length at byte 41, qCompress's size after it.
  const int block = 41;
  struct Case {
    const char* what;
    QByteArray bytes;
  };
  auto flipped = good;
  flipped[good.size() / 2] = static_cast<char>(flipped[good.size() / 2] ^ 0x20);
  auto foreign = good;
  foreign[0] = 'X';
  auto wide = bare;
  putU32(wide, 32, 32768);
  auto huge = bare;
  putU32(huge, 32, 20000);
  putU32(huge, 36, 20000);
  auto bomb = bare;
  bomb[block + 4] = 0x7F;  // the tile says it inflates to 2 GB
  auto longBlock = bare;
  putU32(longBlock, block, 1u << 30);
  auto newer = bare;
  putU32(newer, 8, 2);
  auto longText = bare;
  putU32(longText, 24, 1u << 20);
  auto badSelection = good;
  badSelection[40 + static_cast<int>(std::strlen("Sin título ñ"))] = 2;
  const Case cases[] = {
      {"empty", QByteArray()},
      {"magic only", good.left(8)},
      {"cut in the header", good.left(30)},
      {"cut in the tiles", good.left(good.size() / 2)},
      {"last byte missing", good.left(good.size() - 1)},
      {"a byte flipped", flipped},
      {"not a recovery file", foreign},
      {"wider than any image", withChecksum(wide)},
      {"more pixels than any image", withChecksum(huge)},
      {"a tile that would inflate past itself", withChecksum(bomb)},
      {"a block longer than the file", withChecksum(longBlock)},
      {"another version", withChecksum(newer)},
      {"a title longer than any", withChecksum(longText)},
      {"a selection flag that is neither", withChecksum(badSelection)},
      {"bytes past the end", withChecksum(bare + QByteArray(4, 0))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RecoveredImage back = readRecoveryData(c.bytes, kLimits);
    EXPECT_FALSE(back.ok());
    EXPECT_TRUE(back.image.isNull());
    EXPECT_FALSE(back.selection.has_value());
  }
}

// The snapshot is what the editing thread pays for: it must share the
// current state's tiles (no pixel copied), and keep them while the document
// goes on changing.
TEST(RecoveryFileTest, TheSnapshotSharesTheStateAndOutlivesLaterChanges) {
  Document doc;
  doc.Buffer.setPicture(pattern(130, 70, 4));
  doc.Tag = QStringLiteral("playa.png");
  doc.Buffer.Tag = QStringLiteral("/tmp/playa.png");
  doc.beginHistory(QStringLiteral("Abrir"));
  const QImage before = doc.Buffer.image().copy();
  const RecoverySnapshot s = takeRecoverySnapshot(doc);
  EXPECT_EQ(s.image.tile(1, 0), doc.history().current()->image.tile(1, 0));
  EXPECT_EQ(s.title, doc.Tag);
  EXPECT_EQ(s.path, doc.Buffer.Tag);

  doc.TakeUndoSnapshot(doc.Buffer);
  doc.Buffer.Line(0, 5, 129, 5, RGB(255, 0, 0));
  doc.RefreshView(doc.Buffer, QRect(0, 5, 130, 1));
  ASSERT_TRUE(doc.recordState(QStringLiteral("Lápiz")));
  EXPECT_EQ(s.image.toImage(), before);
  EXPECT_EQ(takeRecoverySnapshot(doc).image.toImage(), doc.Buffer.image());
}

// Tiles written before are not compressed again: a write after a change
// must still take the changed tiles, and only those, from the new state.
TEST(RecoveryFileTest, AWriteAfterAChangeTakesTheChangedTilesAndKeepsTheRest) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath(QStringLiteral("1.pmrecovery"));
  Document doc;
  doc.Buffer.setPicture(pattern(130, 70, 5));
  doc.beginHistory(QStringLiteral("Abrir"));
  TileBlocks blocks;
  ASSERT_EQ(writeRecoveryFile(takeRecoverySnapshot(doc), file, &blocks), QString());
  for (const int y : {66, 3}) {
    doc.TakeUndoSnapshot(doc.Buffer);
    doc.Buffer.Line(60, y, 129, y, RGB(255, 0, y));
    doc.RefreshView(doc.Buffer, QRect(60, y, 70, 1));
    ASSERT_TRUE(doc.recordState(QStringLiteral("Lápiz")));
    ASSERT_EQ(writeRecoveryFile(takeRecoverySnapshot(doc), file, &blocks), QString());
    const RecoveredImage back = readRecoveryFile(file, kLimits);
    ASSERT_TRUE(back.ok()) << back.error.toStdString();
    EXPECT_EQ(back.image, doc.Buffer.image()) << y;
  }
}

TEST(RecoveryFileTest, TheWriterLeavesTheLastWriteOrNothingAfterARemove) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString kept = dir.filePath(QStringLiteral("1.pmrecovery"));
  const QString gone = dir.filePath(QStringLiteral("2.pmrecovery"));
  std::vector<QString> failures;
  {
    RecoveryWriter writer([&](int, const QString& failure) {
      if (!failure.isEmpty()) failures.push_back(failure);
    });
    for (int i = 0; i < 5; ++i) {
      RecoverySnapshot s = snapshotOf(false);
      s.image = TileGrid::of(pattern(70, 66, 10 + i), nullptr);
      writer.write(1, s, kept);
      writer.write(2, s, gone);
    }
    writer.remove(2, gone);
    writer.waitUntilIdle();
  }
  EXPECT_TRUE(failures.empty());
  EXPECT_FALSE(QFile::exists(gone));
  const RecoveredImage back = readRecoveryFile(kept, kLimits);
  ASSERT_TRUE(back.ok()) << back.error.toStdString();
  EXPECT_EQ(back.image, pattern(70, 66, 14));
  // The temporary files of the atomic writes are gone too.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("1.pmrecovery")});
}

TEST(RecoveryFileTest, AWriteIntoAFolderThatIsNotThereGivesAReason) {
  const QString failure = writeRecoveryFile(snapshotOf(false), QStringLiteral("/nonexistent/x"));
  EXPECT_FALSE(failure.isEmpty());
}

}  // namespace
}  // namespace pm::test
