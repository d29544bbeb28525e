#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "BenchSupport.h"
#include "document/Document.h"
#include "document/RecoveryFile.h"
#include "document/RecoverySnapshot.h"
#include "platform/PixelStore.h"
#include "platform/Raster.h"

// Recovery files of a 6000 x 4000 photograph: what the editing thread pays
// for a snapshot (bound: 2 ms), and the writes the thread of its own then
// does (the first, and one after a later stroke), with the size of the
// file, each beside a memcpy of the image.
namespace {

using namespace pm;

constexpr int kWidth = 6000, kHeight = 4000;
constexpr std::size_t kImageBytes = std::size_t{kWidth} * kHeight * 4;

// A photograph-like picture: smooth gradients with fine noise, which
// compresses about as a real one does (neither a flat fill nor noise).
struct Photo {
  Document doc;
  Photo() {
    doc.Buffer.setPicture(allocatePixels(kWidth, kHeight));
    QImage& image = doc.Buffer.image();
    quint32 seed = 12345;
    for (int y = 0; y < kHeight; ++y) {
      auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < kWidth; ++x) {
        seed = seed * 1664525u + 1013904223u;
        const int noise = static_cast<int>(seed >> 29);
        row[x] = qRgb((x / 24 + noise) & 255, (y / 16 + noise) & 255, ((x + y) / 40) & 255);
      }
    }
    doc.Tag = QStringLiteral("photo.jpg");
    doc.Buffer.Tag = QStringLiteral("/tmp/photo.jpg");
    doc.beginHistory(QStringLiteral("Abrir"));
    // A stroke recorded, as after any change.
    stroke(31);
    doc.Dirty = true;
  }
  // A width-10 stroke across the image in a row of tiles, recorded.
  void stroke(int row) {
    const int y = (row % (kHeight / 64)) * 64 + 32;
    doc.TakeUndoSnapshot(doc.Buffer);
    doc.Buffer.DrawWidth = 10;
    doc.Buffer.Line(0, y, kWidth - 1, y, RGB(255, row % 256, 0));
    doc.RefreshView(doc.Buffer, QRect(0, y - 6, kWidth, 13));
    doc.recordState(QStringLiteral("Lápiz"));
  }
};

void BM_Recovery_Snapshot_6000x4000(benchmark::State& state) {
  Photo photo;
  for (auto _ : state) {
    RecoverySnapshot snapshot = takeRecoverySnapshot(photo.doc);
    benchmark::DoNotOptimize(snapshot);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kImageBytes));
}
BENCHMARK(BM_Recovery_Snapshot_6000x4000)->Unit(benchmark::kMicrosecond);

// The background write: compression, the file flushed to the disk, renamed.
void BM_Recovery_Write_6000x4000(benchmark::State& state) {
  Photo photo;
  const RecoverySnapshot snapshot = takeRecoverySnapshot(photo.doc);
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("1.pmrecovery"));
  for (auto _ : state) {
    const QString failure = writeRecoveryFile(snapshot, file);
    if (!failure.isEmpty()) state.SkipWithError(failure.toStdString().c_str());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kImageBytes));
  state.counters["file_MB"] = static_cast<double>(QFileInfo(file).size()) / 1e6;
  state.counters["image_MB"] = static_cast<double>(kImageBytes) / 1e6;
}
BENCHMARK(BM_Recovery_Write_6000x4000)->Unit(benchmark::kMillisecond)->Iterations(3);

// What the writer's thread does after each later stroke: only the tiles the
// stroke touched are compressed again, the rest come from the last write.
void BM_Recovery_WriteAfterStroke_6000x4000(benchmark::State& state) {
  Photo photo;
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("1.pmrecovery"));
  TileBlocks blocks;
  writeRecoveryFile(takeRecoverySnapshot(photo.doc), file, &blocks);
  int row = 0;
  for (auto _ : state) {
    state.PauseTiming();
    photo.stroke(row++);
    const RecoverySnapshot snapshot = takeRecoverySnapshot(photo.doc);
    state.ResumeTiming();
    const QString failure = writeRecoveryFile(snapshot, file, &blocks);
    if (!failure.isEmpty()) state.SkipWithError(failure.toStdString().c_str());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kImageBytes));
  state.counters["file_MB"] = static_cast<double>(QFileInfo(file).size()) / 1e6;
}
BENCHMARK(BM_Recovery_WriteAfterStroke_6000x4000)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Memcpy_RecoveryImage_6000x4000(benchmark::State& state) {
  bench::memcpyBytes(state, kImageBytes);
}
BENCHMARK(BM_Memcpy_RecoveryImage_6000x4000)->Unit(benchmark::kMillisecond);

}  // namespace
