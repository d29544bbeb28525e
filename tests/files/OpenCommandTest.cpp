/*
 * Drives the main window's Open command with scripted dialog answers and checks the outcome: a
 * document with the right size, pixels, title and path, or a single warning and no window. Test
 * pictures are encoded in memory or built byte by byte, written to the scratch folder, and their
 * paths queued in the dialogs before Open is triggered. The tests then look at the active
 * document, the window count and the recorded messages. Lossless formats are compared exactly,
 * JPEG within a tolerance per channel.
 */
#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QRegularExpression>
#include <QtEndian>
#include <algorithm>
#include <functional>

#include "FileFixtures.h"
#include "shell/view/CanvasView.h"

namespace pm::test {
namespace {

// The tolerance holds for each channel on its own, not for their sum; 0 asks for an exact match.
bool near(Colour actual, QRgb expected, int tolerance) {
  return std::abs(redOf(actual) - qRed(expected)) <= tolerance &&
         std::abs(greenOf(actual) - qGreen(expected)) <= tolerance &&
         std::abs(blueOf(actual) - qBlue(expected)) <= tolerance;
}

// A quality of -1 leaves the setting to the format's own default.
QByteArray encoded(const QImage& image, const char* format, int quality = -1) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format, quality);
  return bytes;
}

// Two colours side by side, in halves of whole 16-pixel blocks, so a JPEG
// keeps each colour close inside its half.
QImage twoHalves(int width, int height, QRgb left, QRgb right) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, x < width / 2 ? left : right);
  return image;
}

// Only the headers of a 24-bit bitmap of the given size: enough for the
// reader to know the size, far too short for the pixels.
QByteArray bitmapHeaderOnly(int width, int height) {
  // 14 bytes of file header and 40 of picture header. Fields not set below stay zero, which for
  // the compression field means plain, uncompressed pixels.
  QByteArray h(54, '\0');
  const auto put32 = [&](int at, std::uint32_t v) { qToLittleEndian(v, h.data() + at); };
  h[0] = 'B';
  h[1] = 'M';
  // File size and pixel offset are both 54: the pixels would start just where the file ends.
  put32(2, 54);
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(width));
  put32(22, static_cast<std::uint32_t>(height));
  // One colour plane, then 24 bits per pixel.
  qToLittleEndian<std::uint16_t>(1, h.data() + 26);
  qToLittleEndian<std::uint16_t>(24, h.data() + 28);
  return h;
}

const QRgb kRed = qRgb(200, 30, 30), kBlue = qRgb(20, 40, 220), kGreen = qRgb(0, 160, 60);

// No path is queued, so the dialog counts as cancelled. The request it received is still recorded,
// and shows what the user would have seen.
TEST_F(FilesTest, CancelledOpenDialogMakesNoWindow) {
  main->Open->trigger();
  ASSERT_EQ(dialogs.fileRequests.size(), 1u);
  const auto& asked = dialogs.fileRequests[0];
  EXPECT_FALSE(asked.save);
  EXPECT_EQ(asked.request.title, QStringLiteral("Open..."));
  EXPECT_EQ(asked.request.selectedFilter, 0);
  EXPECT_TRUE(asked.request.filter.startsWith(QStringLiteral("All picture files (")));
  // The config folder is new for this test, so there is no earlier dialog folder to start in.
  EXPECT_EQ(asked.request.directory, QDir::currentPath());
  EXPECT_EQ(windowCount(), 0);
  EXPECT_TRUE(dialogs.messages.empty());
}

// The Open dialog's first file type, selected when it opens, shows every
// picture the program opens, whatever case its extension is in (file
// dialogs match names case by case here), and nothing else.
TEST_F(FilesTest, TheOpenDialogShowsEveryPictureByDefault) {
  main->Open->trigger();
  ASSERT_EQ(dialogs.fileRequests.size(), 1u);
  // File types are separated by two semicolons; section 0 is the first of them.
  const QString firstType =
      dialogs.fileRequests[0].request.filter.section(QStringLiteral(";;"), 0, 0);
  const qsizetype open = firstType.indexOf(QLatin1Char('('));
  ASSERT_GT(open, 0);
  // Takes what stands between the brackets: "Pictures (*.bmp *.gif)" would give "*.bmp" and
  // "*.gif". The cut of one character drops the closing bracket.
  const QStringList patterns = firstType.mid(open + 1).chopped(1).split(QLatin1Char(' '));
  const auto shown = [&patterns](const char* name) {
    return std::any_of(patterns.begin(), patterns.end(), [name](const QString& pattern) {
      // The converted pattern is anchored at both ends and minds case, so "*.bmp" matches neither
      // "B.BMP" nor the bare name "bmp".
      return QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern))
          .match(QString::fromLatin1(name))
          .hasMatch();
    });
  };
  for (const char* picture :
       {"a.bmp", "B.BMP", "c.gif", "D.GIF", "e.jpg", "F.JPG", "g.jpeg", "H.JPEG", "i.png", "J.PNG"})
    EXPECT_TRUE(shown(picture)) << picture;
  for (const char* other : {"notes.txt", "swatches.swt", "bmp"})
    EXPECT_FALSE(shown(other)) << other;
}

// The format comes from the content: the last two files carry the wrong
// extension on purpose.
TEST_F(FilesTest, OpensPicturesAtTheirSizeWithTheirPixels) {
  struct Case {
    const char* name;
    QByteArray bytes;
    int width, height;
    int tolerance;
  };
  const QImage halves = twoHalves(32, 16, kRed, kBlue);
  // Only three colours are given; makeGif fills the fourth entry with black, which no pixel here
  // uses.
  const QByteArray gif = makeGif(4, 3, {kRed, kBlue, kGreen},
                                 {0, 0, 1, 1,  //
                                  0, 0, 1, 1,  //
                                  2, 2, 2, 2});
  const Case cases[] = {
      {"halves.bmp", encoded(halves, "BMP"), 32, 16, 0},
      {"small.gif", gif, 4, 3, 0},
      {"halves.jpg", encoded(halves, "JPEG", 100), 32, 16, 8},
      {"really-a-gif.bmp", gif, 4, 3, 0},
      {"really-a-bitmap.jpg", encoded(halves, "BMP"), 32, 16, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = path(QString::fromLatin1(c.name));
    writeBytes(file, c.bytes);
    dialogs.files.push_back(file);
    main->Open->trigger();

    frmPaint* doc = main->activeDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(doc->model().Buffer.ScaleWidth(), c.width);
    EXPECT_EQ(doc->model().Buffer.ScaleHeight(), c.height);
    EXPECT_EQ(doc->PaintArea->width(), c.width + 2);
    EXPECT_EQ(doc->PaintArea->height(), c.height + 2);
    EXPECT_EQ(doc->model().Tag, file);
    EXPECT_EQ(doc->model().Buffer.Tag, file);
    EXPECT_EQ(doc->windowTitle(), file + QStringLiteral(" - 100%"));
    EXPECT_FALSE(doc->model().Dirty);
    const int w = c.width, h = c.height;
    // The points scale with the picture: at 32 x 16 they are (8, 4) and (24, 4), at 4 x 3 they are
    // (1, 0) and (3, 0), in the left and right half both times.
    const std::pair<QPoint, QRgb> probes[] = {
        {{w / 4, h / 4}, kRed}, {{3 * w / 4, h / 4}, kBlue}, {{0, 0}, kRed}};
    for (const auto& [at, colour] : probes)
      EXPECT_TRUE(near(GetPixel(doc->model().Buffer, at.x(), at.y()), colour, c.tolerance))
          << at.x() << "," << at.y() << " holds " << GetPixel(doc->model().Buffer, at.x(), at.y());
    // Only the GIF cases are 3 rows high, and their last row is green.
    if (h == 3) {
      EXPECT_EQ(GetPixel(doc->model().Buffer, 2, 2), fromQRgb(kGreen));
    }
  }
  // The loop closes nothing, so the five documents are all still open.
  EXPECT_EQ(windowCount(), 5);
}

// Whatever the reason, a failed open gives one warning with an OK button that names the file and
// says why. The cases run from bad content to a missing file, a folder and a size over the limit.
TEST_F(FilesTest, UnreadableFilesAreReportedAndMakeNoWindow) {
  struct Case {
    const char* name;
    std::function<void(const QString&)> make;
    const char* reason;
  };
  // Five 24-bit pixels take 15 bytes, padded to 16 a row, so the whole file has 54 + 5 x 16 = 134
  // bytes and a cut at 100 falls among the pixels. Their values do not matter.
  const QByteArray bitmap = encoded(QImage(5, 5, QImage::Format_RGB32), "BMP");
  // The two header-only bitmaps part ways on size: 65536 is one past the side limit and is
  // reported as too large, while 60000 a side is within it, so the absent pixels are what gets
  // reported.
  const Case cases[] = {
      {"cut-short.bmp", [&](const QString& f) { writeBytes(f, bitmap.left(100)); },
       "damaged or incomplete"},
      {"words.jpg", [](const QString& f) { writeBytes(f, "just some words\n"); }, "not a picture"},
      {"empty.bmp", [](const QString& f) { writeBytes(f, {}); }, "empty"},
      {"missing.gif", [](const QString&) {}, "does not exist"},
      {"a-folder", [](const QString& f) { QDir().mkdir(f); }, "folder"},
      {"too-wide.bmp", [](const QString& f) { writeBytes(f, bitmapHeaderOnly(65536, 1)); },
       "65536 x 1 pixels, too large for this program: at most 65535 pixels a side"},
      {"headers-only.bmp", [](const QString& f) { writeBytes(f, bitmapHeaderOnly(60000, 60000)); },
       "damaged or incomplete"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Messages pile up across cases; without this the count of one below would fail from the
    // second case on.
    dialogs.messages.clear();
    const QString file = path(QString::fromLatin1(c.name));
    c.make(file);
    dialogs.files.push_back(file);
    main->Open->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const auto& m = dialogs.messages[0];
    EXPECT_EQ(m.title, QStringLiteral("Cannot open the picture"));
    EXPECT_EQ(m.icon, MsgIcon::Warning);
    EXPECT_EQ(m.buttons, MsgButtons::Ok);
    EXPECT_TRUE(m.text.contains(file)) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(QString::fromLatin1(c.reason))) << m.text.toStdString();
    EXPECT_EQ(windowCount(), 0);
  }
}

// 6000 x 6000 pixels take 144 MB as 32-bit pixels, above the image loader's
// default allocation limit and well within the program's own.
TEST_F(FilesTest, PictureAboveTheLoadersDefaultLimitOpens) {
  const QString file = path("large.png");
  QImage large(6000, 6000, QImage::Format_RGB32);
  large.fill(kGreen);
  // The odd pixel in the far corner shows that the picture was read to its very end.
  large.setPixel(5999, 5999, kRed);
  QImageWriter writer(file, "png");
  writer.setQuality(90);  // light compression: quick to write
  ASSERT_TRUE(writer.write(large));
  // Frees the 144 MB before the program loads its own copy.
  large = QImage();
  dialogs.files.push_back(file);
  main->Open->trigger();
  EXPECT_TRUE(dialogs.messages.empty());
  frmPaint* doc = main->activeDocument();
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->model().Buffer.ScaleWidth(), 6000);
  EXPECT_EQ(GetPixel(doc->model().Buffer, 5999, 5999), fromQRgb(kRed));
}

// Open, draw, save under a new name, close, open again: the drawing is there.
TEST_F(FilesTest, DrawingOnAnOpenedPictureSurvivesSaveAsAndReopening) {
  const QString original = path("original.jpg");
  writeBytes(original, encoded(twoHalves(32, 16, kRed, kBlue), "JPEG", 95));
  const QString copy = path("copy.bmp");
  // Paths are used up in the order the dialogs come: Open, Save As, Open again.
  dialogs.files = {original, copy, copy};
  dialogs.saveTypes = {0};  // the bitmap type, which the name says too

  main->Open->trigger();
  frmPaint* doc = main->activeDocument();
  ASSERT_NE(doc, nullptr);
  // Also marks the document as changed. The save has to clear that, or Close would ask about it
  // and the check for no messages would fail.
  paint(doc, 5, 5, RGB(1, 254, 3));
  main->SaveAs->trigger();
  main->Close->trigger();
  EXPECT_EQ(windowCount(), 0);
  EXPECT_TRUE(dialogs.messages.empty());

  main->Open->trigger();
  doc = main->activeDocument();
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->model().Buffer.Tag, copy);
  // The drawn pixel must match exactly, as a bitmap loses nothing. The blue one went through the
  // JPEG first, so it is only close.
  EXPECT_EQ(GetPixel(doc->model().Buffer, 5, 5), RGB(1, 254, 3));
  EXPECT_TRUE(near(GetPixel(doc->model().Buffer, 24, 8), kBlue, 8));
}

}  // namespace
}  // namespace pm::test
