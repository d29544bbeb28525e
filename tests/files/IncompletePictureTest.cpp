#include <QBuffer>
#include <QImageWriter>
#include <QRegularExpression>
#include <QTest>

#include "FileFixtures.h"
#include "platform/PictureFiles.h"
#include "shell/files/RecentPictures.h"

namespace pm::test {
namespace {

// Detail everywhere, so a JPEG's bytes spread evenly over its rows.
QImage noise(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  quint32 state = 12345;
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      state = state * 1664525u + 1013904223u;
      row[x] = 0xff000000u | (state >> 8);
    }
  }
  return image;
}

QByteArray jpeg(const QImage& image, bool progressive) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(90);
  writer.setProgressiveScanWrite(progressive);
  writer.write(image);
  return bytes;
}

// What the whole file decodes to, by the program's own reader.
QImage wholePicture(const QByteArray& bytes) {
  QByteArray copy = bytes;
  QBuffer buffer(&copy);
  buffer.open(QIODevice::ReadOnly);
  return readPicture(buffer, {1000, 1000000}).picture.convertToFormat(QImage::Format_RGB32);
}

// A file that ends before its picture does opens as a new image, named
// nothing, after a message saying so and how much could be read; the rows it
// says were read are the picture's own. Ctrl+S then asks for a name, so the
// file cannot be written over by accident.
TEST_F(FilesTest, ACutShortPictureOpensAsANewImageAndSaysHowMuchWasRead) {
  const QImage picture = noise(64, 64);
  std::vector<int> indices(8 * 8);
  for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int>(i / 8 + i) % 4;
  const QByteArray gif =
      makeGif(8, 8, {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(9, 9, 9)}, indices);
  struct Case {
    const char* name;
    QByteArray whole;
    double kept;
    const char* says;
  };
  const Case cases[] = {
      {"photo.jpg", jpeg(picture, false), 0.6, "Only the top (\\d+) of its 64 rows could be read"},
      {"layers.jpg", jpeg(picture, true), 0.6, "passes of growing detail"},
      {"anim.gif", gif, 0.6, "Only the top (\\d+) of its 8 rows could be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.messages.clear();
    dialogs.fileRequests.clear();
    const QString file = path(QString::fromLatin1(c.name));
    const QByteArray cut = c.whole.left(static_cast<qsizetype>(c.whole.size() * c.kept));
    writeBytes(file, cut);
    dialogs.files.push_back(file);
    main->Open->trigger();

    ASSERT_EQ(dialogs.messages.size(), 1u);
    const auto& m = dialogs.messages[0];
    frmPaint* doc = main->activeDocument();
    ASSERT_NE(doc, nullptr) << m.text.toStdString();
    EXPECT_EQ(m.title, QStringLiteral("The picture is incomplete"));
    EXPECT_TRUE(m.text.contains(file)) << m.text.toStdString();
    const QRegularExpressionMatch says =
        QRegularExpression(QString::fromLatin1(c.says)).match(m.text);
    EXPECT_TRUE(says.hasMatch()) << m.text.toStdString();
    EXPECT_TRUE(doc->model().path().isEmpty());
    EXPECT_EQ(doc->windowTitle(), QStringLiteral("Untitled - 100%"));
    EXPECT_FALSE(recentPictures().contains(file));

    // The rows said to be read are those of the whole picture, exactly.
    const QImage whole = wholePicture(c.whole);
    if (says.hasCaptured(1)) {
      const int rows = says.captured(1).toInt();
      EXPECT_GT(rows, 0);
      EXPECT_LT(rows, whole.height());
      EXPECT_EQ(doc->model().Buffer.image().copy(0, 0, whole.width(), rows),
                whole.copy(0, 0, whole.width(), rows));
    }

    paint(doc, 0, 0, RGB(1, 2, 3));
    QTest::keyClick(main.get(), Qt::Key_S, Qt::ControlModifier);  // the dialog is cancelled
    ASSERT_EQ(dialogs.fileRequests.size(), 2u);
    EXPECT_TRUE(dialogs.fileRequests[1].save);
    EXPECT_EQ(readBytes(file), cut);
  }
}

// A JPEG cut off before any of its rows is there holds nothing to show.
TEST_F(FilesTest, AJpegCutBeforeItsRowsIsRefused) {
  const QByteArray whole = jpeg(noise(16, 16), false);
  const qsizetype scan = whole.indexOf(QByteArray("\xff\xda", 2));
  ASSERT_GT(scan, 0);
  const QString file = path("headers-only.jpg");
  writeBytes(file, whole.left(scan + 20));
  dialogs.files.push_back(file);
  main->Open->trigger();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Cannot open the picture"));
  EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("damaged or incomplete")));
  EXPECT_EQ(windowCount(), 0);
}

}  // namespace
}  // namespace pm::test
