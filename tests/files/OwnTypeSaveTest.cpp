#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QTest>
#include <QtEndian>

#include "FileFixtures.h"

namespace pm::test {
namespace {

constexpr int kPngType = 1;

// The picture in a file as an outside decoder sees it, whatever the name says.
QImage decoded(const QString& path) {
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  return reader.read().convertToFormat(QImage::Format_RGB32);
}

QByteArray encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setQuality(95);
  writer.write(image);
  return bytes;
}

// A 6 x 4 logo: colour stripes, and a transparent corner in a format that
// keeps one.
QImage logo(bool transparent) {
  QImage image(6, 4, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) image.setPixel(x, y, qRgb(40 * x, 200 - 50 * y, 90));
  if (transparent) image.setPixel(0, 0, qRgba(0, 0, 0, 0));
  return image;
}

class OwnTypeSave : public FilesTest {
 protected:
  frmPaint* open(const QString& file) {
    dialogs.files.push_back(file);
    main->Open->trigger();
    return main->activeDocument();
  }
  void typeCtrlS() { QTest::keyClick(main.get(), Qt::Key_S, Qt::ControlModifier); }
};

// Opened, drawn on and saved with Ctrl+S (or the Yes of the close question),
// a picture is written back in the kind of file it came from, under its own
// name, without a dialog: its first bytes say so and an outside decoder reads
// what the document shows.
TEST_F(OwnTypeSave, AnOpenedPictureIsSavedInItsOwnType) {
  struct Case {
    const char* name;
    QByteArray bytes;
    QByteArray magic;
    int tolerance;
  };
  const Case cases[] = {
      {"logo.png", encoded(logo(true), "png"), QByteArray("\x89PNG\r\n\x1a\n"), 0},
      {"photo.jpg", encoded(logo(false), "jpeg"), QByteArray("\xff\xd8\xff"), 24},
      {"plain.bmp", encoded(logo(false), "bmp"), QByteArray("BM"), 0},
      {"jpeg-named.png", encoded(logo(false), "jpeg"), QByteArray("\xff\xd8\xff"), 24},
  };
  for (bool byClosing : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << (byClosing ? " closed with Yes" : " Ctrl+S"));
      const QString file = path(QString::fromLatin1(c.name));
      writeBytes(file, c.bytes);
      frmPaint* doc = open(file);
      ASSERT_NE(doc, nullptr);
      paint(doc, 5, 3, RGB(250, 250, 0));
      const QImage shown = doc->model().Buffer.image().copy(0, 0, 6, 4);
      const size_t asked = dialogs.fileRequests.size();
      if (byClosing) {
        dialogs.answers = {MsgAnswer::Yes};
        main->Close->trigger();
        EXPECT_EQ(windowCount(), 0);
      } else {
        typeCtrlS();
        EXPECT_FALSE(doc->model().Dirty);
      }
      EXPECT_EQ(dialogs.fileRequests.size(), asked);
      const QByteArray bytes = readBytes(file);
      EXPECT_TRUE(bytes.startsWith(c.magic)) << bytes.left(8).toHex().toStdString();
      if (c.magic == "BM") {
        EXPECT_EQ(qFromLittleEndian<std::uint16_t>(bytes.constData() + 28), 24);
      }
      const QImage back = decoded(file);
      ASSERT_EQ(back.size(), QSize(6, 4));
      int worst = 0;
      for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
          const QRgb a = back.pixel(x, y), b = shown.pixel(x, y);
          worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                            std::abs(qBlue(a) - qBlue(b))});
        }
      EXPECT_LE(worst, c.tolerance);
      if (!byClosing) main->Close->trigger();
    }
  }
}

// The program reads GIF but does not write it: Ctrl+S asks for a name, in
// the GIF's folder, offering the same name as a PNG, with PNG chosen. The
// GIF keeps its bytes, and the picture goes on as a PNG.
TEST_F(OwnTypeSave, AGifGoesThroughSaveAsWithPngChosen) {
  const QString gif = path("anim.gif");
  const QByteArray gifBytes = makeGif(2, 2, {qRgb(255, 0, 0), qRgb(0, 0, 255)}, {0, 1, 1, 0});
  writeBytes(gif, gifBytes);
  frmPaint* doc = open(gif);
  ASSERT_NE(doc, nullptr);
  paint(doc, 0, 0, RGB(0, 255, 0));
  const QString png = path("anim.png");
  dialogs.files.push_back(png);
  typeCtrlS();

  ASSERT_EQ(dialogs.fileRequests.size(), 2u);
  const FileDialogRequest& asked = dialogs.fileRequests[1].request;
  EXPECT_TRUE(dialogs.fileRequests[1].save);
  EXPECT_EQ(asked.title, QStringLiteral("Guardar como..."));
  EXPECT_EQ(asked.selectedFilter, kPngType);
  EXPECT_EQ(asked.fileName, QStringLiteral("anim.png"));
  EXPECT_EQ(asked.directory, QFileInfo(gif).absolutePath());
  EXPECT_EQ(readBytes(gif), gifBytes);
  EXPECT_TRUE(readBytes(png).startsWith("\x89PNG"));
  EXPECT_EQ(decoded(png).pixel(0, 0), qRgb(0, 255, 0));
  EXPECT_EQ(doc->model().path(), png);
  EXPECT_FALSE(doc->model().Dirty);

  paint(doc, 1, 1, RGB(9, 9, 9));
  typeCtrlS();
  EXPECT_EQ(dialogs.fileRequests.size(), 2u);
  EXPECT_EQ(decoded(png).pixel(1, 1), qRgb(9, 9, 9));
}

}  // namespace
}  // namespace pm::test
