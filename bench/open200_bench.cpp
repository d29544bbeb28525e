#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <cstdint>

#include "image/TypedImageSize.h"
#include "platform/PictureFiles.h"
#include "platform/Surface.h"

namespace {

using namespace pm;

// A phone's 200-megapixel photograph.
constexpr int kWidth = 16320, kHeight = 12240;
constexpr std::size_t kPictureBytes = std::size_t{kWidth} * kHeight * 4;

// The files are made once and kept in this folder, so bench/peers.py can time
// other readers on the very same files in the same run. Made anew when missing.
QString pictureFolder() {
  const QByteArray given = qgetenv("PM_BENCH_PICTURES");
  const QString folder = given.isEmpty() ? QDir::temp().filePath(QStringLiteral("pm-bench-200mp"))
                                         : QString::fromLocal8Bit(given);
  QDir().mkpath(folder);
  return folder;
}

// Like a photograph: broad smooth gradients of colour with fine sensor
// noise over them, so neither codec finds it flat.
QImage photoLike() {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  quint32 state = 7;
  for (int y = 0; y < kHeight; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    const int g = 40 + y * 160 / kHeight;
    for (int x = 0; x < kWidth; ++x) {
      state = state * 1664525u + 1013904223u;
      const int noise = static_cast<int>(state >> 29) - 4;  // -4 .. 3
      const int r = 30 + x * 190 / kWidth;
      const int b = 200 - (x + y) * 150 / (kWidth + kHeight);
      row[x] = qRgb(r + noise, g + noise / 2, b - noise);
    }
  }
  return image;
}

// The file of this type, made when missing; empty when it cannot be made.
QString pictureFile(const char* format, int quality) {
  const QString file =
      QDir(pictureFolder())
          .filePath(QStringLiteral("photo-16320x12240.") + QString::fromLatin1(format).toLower());
  if (QFileInfo(file).size() > 0) return file;
  QImageWriter writer(file + QStringLiteral(".part"), format);
  writer.setQuality(quality);
  if (!writer.write(photoLike())) return {};
  return QFile::rename(file + QStringLiteral(".part"), file) ? file : QString();
}

// Open as the File menu does: the file read and made a document's Buffer.
void open200(benchmark::State& state, const char* format, int quality) {
  const QString file = pictureFile(format, quality);
  if (file.isEmpty()) {
    state.SkipWithError("could not write the picture to open");
    return;
  }
  for (auto _ : state) {
    PictureRead read = readPicture(file, {kMaxImageSide, kMaxImagePixels});
    if (!read.ok()) {
      state.SkipWithError(read.error.toLocal8Bit().constData());
      break;
    }
    Surface buffer(FrameKind::Flat);
    buffer.setPicture(read.picture);
    read.picture = QImage();
    benchmark::DoNotOptimize(buffer.image().constBits());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(kPictureBytes));
}

void BM_Open200MP_Jpeg_16320x12240(benchmark::State& state) { open200(state, "JPEG", 90); }
BENCHMARK(BM_Open200MP_Jpeg_16320x12240)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(1);

void BM_Open200MP_Png_16320x12240(benchmark::State& state) { open200(state, "PNG", -1); }
BENCHMARK(BM_Open200MP_Png_16320x12240)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(1);

}  // namespace
