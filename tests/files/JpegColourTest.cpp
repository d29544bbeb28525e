#include <QImageReader>
#include <cmath>

#include "FileFixtures.h"

namespace pm::test {
namespace {

constexpr int kJpegType = 2;

// The sampling factors of each component, from the frame header (SOF0).
std::vector<int> samplingFactors(const QByteArray& jpeg) {
  const qsizetype frame = jpeg.indexOf(QByteArray("\xff\xc0", 2));
  if (frame < 0 || frame + 10 > jpeg.size()) return {};
  const int components = static_cast<uchar>(jpeg[frame + 9]);
  std::vector<int> factors;
  for (int c = 0; c < components; ++c)
    factors.push_back(static_cast<uchar>(jpeg[frame + 11 + 3 * c]));
  return factors;
}

double psnr(const QImage& a, const QImage& b) {
  double squares = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x)
      for (int shift : {0, 8, 16}) {
        const double d = ((ra[x] >> shift) & 0xff) - double((rb[x] >> shift) & 0xff);
        squares += d * d;
      }
  }
  const double mean = squares / (3.0 * a.width() * a.height());
  return 10 * std::log10(255.0 * 255.0 / mean);
}

// Line art: red lines one pixel wide on white. Written as JPEG, their colour
// is kept at full resolution (every component sampled 1 x 1), so an outside
// decoder sees red lines, close to what was drawn.
TEST_F(FilesTest, JpegKeepsThinRedLinesRed) {
  frmPaint* doc = newImage(32, 32);
  for (int i = 0; i < 32; ++i) {
    SetPixelV(doc->model().Buffer, i, 9, RGB(255, 0, 0));
    SetPixelV(doc->model().Buffer, 21, i, RGB(255, 0, 0));
  }
  paint(doc, 0, 0, kWhite);
  const QImage drawn = doc->model().Buffer.image().copy();
  ASSERT_EQ(drawn.pixel(5, 5), qRgb(255, 255, 255));
  const QString file = path("lines.jpg");
  dialogs.files.push_back(file);
  dialogs.saveTypes.push_back(kJpegType);
  main->SaveAs->trigger();

  const QByteArray bytes = readBytes(file);
  ASSERT_TRUE(bytes.startsWith("\xff\xd8\xff"));
  EXPECT_EQ(samplingFactors(bytes), (std::vector<int>{0x11, 0x11, 0x11}));
  QImageReader reader(file);
  const QImage back = reader.read().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(back.size(), drawn.size());
  EXPECT_GT(psnr(back, drawn), 35.0);
  for (const QPoint at : {QPoint(4, 9), QPoint(21, 27)}) {
    const QRgb p = back.pixel(at);
    EXPECT_GT(qRed(p), 220) << at.x() << "," << at.y();
    EXPECT_LT(qGreen(p), 40) << at.x() << "," << at.y();
    EXPECT_LT(qBlue(p), 40) << at.x() << "," << at.y();
  }
}

}  // namespace
}  // namespace pm::test
