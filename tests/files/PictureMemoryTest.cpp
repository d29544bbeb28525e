#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QMimeData>
#include <QtEndian>

#include "FileFixtures.h"
#include "platform/Checksum.h"
#include "platform/PictureFiles.h"
#include "shell/files/PictureDrops.h"
#include "support/ShortMemory.h"

namespace pm::test {
namespace {

QByteArray encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

QImage small() {
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(qRgb(10, 200, 30));
  return image;
}

// 40 x 30 pixels take 14 KB open (twice the 4.8 KB image, its reduced
// copies and its canvas); 10 KB free is too little.
constexpr qint64 kTooLittle = 10'000;
const char* const kRefusal =
    "A picture of 40 x 30 pixels needs about 14 KB of memory; only 10 KB are free.";

// Opened, pasted or dropped, a picture that needs more memory than is free
// is refused with a sentence naming its size and both amounts; the picture
// already open stays as it was, and the same picture opens once there is room.
TEST_F(FilesTest, APictureTooLargeForTheMemoryIsRefusedAndNothingElseIsLost) {
  const QString first = path("first.png");
  QImage kept(3, 3, QImage::Format_RGB32);
  kept.fill(qRgb(1, 2, 3));
  writeBytes(first, encoded(kept, "PNG"));
  dialogs.files.push_back(first);
  main->Open->trigger();
  ASSERT_EQ(windowCount(), 1);

  const char* const types[] = {"PNG", "JPEG", "BMP"};
  for (const char* type : types) {
    SCOPED_TRACE(type);
    const QString file = path(QStringLiteral("picture.") + QString::fromLatin1(type).toLower());
    writeBytes(file, encoded(small(), type));
    {
      const ShortMemory free(kTooLittle);
      dialogs.messages.clear();
      dialogs.files.push_back(file);
      main->Open->trigger();
      ASSERT_EQ(dialogs.messages.size(), 1u);
      EXPECT_TRUE(dialogs.messages[0].text.contains(QString::fromLatin1(kRefusal)))
          << dialogs.messages[0].text.toStdString();
      EXPECT_EQ(windowCount(), 1);
    }
    dialogs.messages.clear();
    dialogs.files.push_back(file);
    main->Open->trigger();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(windowCount(), 2);
    main->activeDocument()->frameWindow()->close();
  }

  const ShortMemory free(kTooLittle);
  dialogs.messages.clear();
  QApplication::clipboard()->setImage(small());
  main->PasteSpecial->trigger();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages[0].text.contains(QString::fromLatin1(kRefusal)))
      << dialogs.messages[0].text.toStdString();

  dialogs.messages.clear();
  QMimeData dropped;
  dropped.setData(QStringLiteral("image/png"), encoded(small(), "PNG"));
  dropPictures(*main, dropped);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages[0].text.contains(QString::fromLatin1(kRefusal)))
      << dialogs.messages[0].text.toStdString();

  EXPECT_EQ(windowCount(), 1);
  EXPECT_EQ(main->activeDocument()->model().Buffer.image().size(), QSize(3, 3));
  EXPECT_EQ(main->activeDocument()->model().Buffer.image().pixel(1, 1), qRgb(1, 2, 3));
}

// A JPEG's frame header with its size set to width x height.
QByteArray jpegDeclaring(int width, int height) {
  QByteArray bytes = encoded(small(), "JPEG");
  for (qsizetype i = 2; i + 9 < bytes.size();) {
    const auto marker = static_cast<uchar>(bytes[i + 1]);
    const int length = qFromBigEndian<quint16>(bytes.constData() + i + 2);
    if (marker == 0xC0 || marker == 0xC2) {
      qToBigEndian<quint16>(static_cast<quint16>(height), bytes.data() + i + 5);
      qToBigEndian<quint16>(static_cast<quint16>(width), bytes.data() + i + 7);
      return bytes;
    }
    i += 2 + length;
  }
  return {};
}

// A PNG's header chunk with its size set to width x height, its checksum
// made right again.
QByteArray pngDeclaring(int width, int height) {
  QByteArray bytes = encoded(small(), "PNG");
  constexpr int kChunk = 8;  // past the signature: length, "IHDR", then the fields
  qToBigEndian<quint32>(static_cast<quint32>(width), bytes.data() + kChunk + 8);
  qToBigEndian<quint32>(static_cast<quint32>(height), bytes.data() + kChunk + 12);
  const std::uint32_t crc = crc32(0, bytes.constData() + kChunk + 4, 17);
  qToBigEndian<quint32>(crc, bytes.data() + kChunk + 21);
  return bytes;
}

// However much memory there is, a file that is far too short for the
// picture its header declares is refused before a store of that size is
// made, and says why.
TEST(DeclaredSizes, AHeaderClaimingMoreThanTheFileCanHoldIsRefused) {
  const ShortMemory plenty(qint64{1} << 50);
  const struct {
    const char* kind;
    QByteArray bytes;
  } cases[] = {
      {"JPEG", jpegDeclaring(60000, 60000)},
      {"PNG", pngDeclaring(60000, 60000)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    ASSERT_FALSE(c.bytes.isEmpty());
    EXPECT_LT(c.bytes.size(), 1000);
    QByteArray bytes = c.bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const PictureRead read = readPicture(buffer, {65535, qint64{65535} * 65535});
    EXPECT_TRUE(read.picture.isNull());
    EXPECT_TRUE(read.error.contains(
        QStringLiteral("The file says it holds a picture of 60000 x 60000 pixels, but its %1 "
                       "bytes cannot hold one that large")
            .arg(bytes.size())))
        << read.error.toStdString();
  }
}

}  // namespace
}  // namespace pm::test
