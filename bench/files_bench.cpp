#include <benchmark/benchmark.h>

#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <cstdint>

#include "BenchSupport.h"
#include "platform/PictureFiles.h"
#include "platform/Surface.h"

namespace {

using namespace pm;

constexpr int kPictureWidth = 6000, kPictureHeight = 4000;
constexpr std::size_t kPictureBytes = std::size_t{kPictureWidth} * kPictureHeight * 4;
constexpr PictureLimits kLimits{32767, 100'000'000};

// A picture with detail everywhere, so the JPEG codec has real work to do.
QImage detailedPicture() {
  QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
  for (int y = 0; y < kPictureHeight; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < kPictureWidth; ++x) row[x] = qRgb(x & 255, y & 255, (x * 7 + y * 3) & 255);
  }
  return image;
}

void setPictureBytes(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(kPictureBytes));
}

// The document's image written as a bitmap file, through the temporary file
// and the rename that keep an earlier file safe.
void BM_SaveBitmap_6000x4000(benchmark::State& state) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("saved.bmp"));
  Surface buffer(FrameKind::Flat);
  buffer.setPicture(detailedPicture());
  for (auto _ : state) {
    const QString failure = writeBitmap(buffer.image(), file);
    if (!failure.isEmpty()) state.SkipWithError(failure.toLocal8Bit().constData());
  }
  setPictureBytes(state);
}
BENCHMARK(BM_SaveBitmap_6000x4000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Reading a file and making it a document's Buffer, as Open does.
void openInto(benchmark::State& state, const QString& file) {
  for (auto _ : state) {
    PictureRead read = readPicture(file, kLimits);
    if (!read.ok()) {
      state.SkipWithError(read.error.toLocal8Bit().constData());
      break;
    }
    Surface buffer(FrameKind::Flat);
    buffer.setPicture(read.picture);
    benchmark::DoNotOptimize(buffer.image().constBits());
  }
  setPictureBytes(state);
}

void BM_OpenBitmap_6000x4000(benchmark::State& state) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("open.bmp"));
  if (!writeBitmap(detailedPicture(), file).isEmpty()) {
    state.SkipWithError("could not write the bitmap to open");
    return;
  }
  openInto(state, file);
}
BENCHMARK(BM_OpenBitmap_6000x4000)->Unit(benchmark::kMillisecond)->UseRealTime();

QString writeJpeg(const QTemporaryDir& dir) {
  const QString file = dir.filePath(QStringLiteral("open.jpg"));
  return detailedPicture().save(file, "JPEG", 90) ? file : QString();
}

void BM_OpenJpeg_6000x4000(benchmark::State& state) {
  QTemporaryDir dir;
  const QString file = writeJpeg(dir);
  if (file.isEmpty()) {
    state.SkipWithError("could not write the JPEG to open");
    return;
  }
  openInto(state, file);
}
BENCHMARK(BM_OpenJpeg_6000x4000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The JPEG decoder alone on the same file, into an image of its own making:
// what opening a JPEG costs beyond the codec is the difference to the case
// above.
void BM_DecodeJpegOnly_6000x4000(benchmark::State& state) {
  QTemporaryDir dir;
  const QString file = writeJpeg(dir);
  if (file.isEmpty()) {
    state.SkipWithError("could not write the JPEG to decode");
    return;
  }
  QImageReader::setAllocationLimit(0);
  for (auto _ : state) {
    QImageReader reader(file);
    const QImage picture = reader.read();
    if (picture.isNull()) {
      state.SkipWithError("the decoder failed");
      break;
    }
    benchmark::DoNotOptimize(picture.constBits());
  }
  setPictureBytes(state);
}
BENCHMARK(BM_DecodeJpegOnly_6000x4000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The machine's limit for the same bytes: the image's 32-bit pixels.
void BM_Memcpy_6000x4000_Picture(benchmark::State& state) {
  pm::bench::memcpyBytes(state, kPictureBytes);
}
BENCHMARK(BM_Memcpy_6000x4000_Picture)->Unit(benchmark::kMillisecond)->UseRealTime();

// Opening makes a new picture in new memory every time; on this kind of
// machine the first touch of fresh pages is the larger part of that cost.
// This is the floor for any open: a new image of the same size, filled once.
void BM_FreshPicture_6000x4000(benchmark::State& state) {
  for (auto _ : state) {
    QImage fresh(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    fresh.fill(0xff808080u);
    benchmark::DoNotOptimize(fresh.constBits());
  }
  setPictureBytes(state);
}
BENCHMARK(BM_FreshPicture_6000x4000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
