#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <memory>

#include "BenchSupport.h"
#include "CanvasWindow.h"
#include "document/Document.h"
#include "document/History.h"
#include "platform/PixelStore.h"
#include "shell/view/frmPaint.h"
#include "tools/ToolTable.h"

// The history of states on a 6000 x 4000 photograph: recording a stroke,
// stepping, the memory 100 strokes hold, and the first press on a freshly
// opened picture, each beside a memcpy measured in the same run.
namespace {

using namespace pm;

constexpr int kWidth = 6000, kHeight = 4000;
constexpr std::size_t kImageBytes = std::size_t{kWidth} * kHeight * 4;
// A width-10 stroke across the image along the middle of a row of tiles
// touches that row alone: 94 tiles.
constexpr std::size_t kStrokeTileBytes = std::size_t{kWidth} * 64 * 4;

// A document holding a photograph-sized image, its opening state recorded.
struct Photo {
  Document doc;
  Photo() {
    doc.Buffer.setPicture(allocatePixels(kWidth, kHeight));
    doc.Buffer.image().fill(qRgb(200, 180, 160));
    doc.beginHistory(QStringLiteral("Abrir"));
  }
  // A width-10 stroke across the image in tile row `row`, as the pen makes
  // it: undo copy at the press, pixels reported, state recorded at release.
  void stroke(int row, Colour colour, bool record = true) {
    doc.TakeUndoSnapshot(doc.Buffer);
    doc.Buffer.DrawWidth = 10;
    const int y = (row % (kHeight / 64)) * 64 + 32;
    doc.Buffer.Line(0, y, kWidth - 1, y, colour);
    doc.RefreshView(doc.Buffer, QRect(0, y - 6, kWidth, 13));
    if (record) doc.recordState(QStringLiteral("Lápiz"));
  }
};

// Every state needs tile memory never touched before; on this machine the
// first touch of fresh pages costs far more than the copy itself. With
// argument 1 the history has a budget of 150 MB, so that older states go and
// their memory serves again, as in a long session.
void BM_History_RecordAfterStroke_6000x4000(benchmark::State& state) {
  Photo photo;
  if (state.range(0) == 1) photo.doc.setHistoryBudget(std::make_shared<HistoryBudget>(150 << 20));
  int row = 0;
  for (auto _ : state) {
    state.PauseTiming();
    photo.stroke(row, RGB(row % 256, 0, 0), false);
    ++row;
    state.ResumeTiming();
    photo.doc.recordState(QStringLiteral("Lápiz"));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kStrokeTileBytes));
}
BENCHMARK(BM_History_RecordAfterStroke_6000x4000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Memcpy_StrokeTiles(benchmark::State& state) { bench::memcpyBytes(state, kStrokeTileBytes); }
BENCHMARK(BM_Memcpy_StrokeTiles)->Unit(benchmark::kMillisecond);

// One step back then one forward, between two strokes; the figure is for both.
void BM_History_StepBackAndForward_6000x4000(benchmark::State& state) {
  Photo photo;
  photo.stroke(10, kBlack);
  photo.stroke(30, kBlack);
  for (auto _ : state) {
    photo.doc.stepBack();
    photo.doc.stepForward();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * 2 * kImageBytes));
}
BENCHMARK(BM_History_StepBackAndForward_6000x4000)->Unit(benchmark::kMillisecond);

// Across a change of size the whole image is put back.
void BM_History_StepAcrossACrop_6000x4000(benchmark::State& state) {
  Photo photo;
  photo.doc.Buffer.setPicture(photo.doc.Buffer.image().copy(0, 0, 3000, 2000));
  photo.doc.RefreshView(photo.doc.Buffer);
  photo.doc.recordState(QStringLiteral("Recortar"));
  for (auto _ : state) {
    photo.doc.stepBack();
    photo.doc.stepForward();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * 2 * kImageBytes));
}
BENCHMARK(BM_History_StepAcrossACrop_6000x4000)->Unit(benchmark::kMillisecond);

void BM_Memcpy_HistoryImage_6000x4000(benchmark::State& state) {
  bench::memcpyBytes(state, kImageBytes);
}
BENCHMARK(BM_Memcpy_HistoryImage_6000x4000)->Unit(benchmark::kMillisecond);

// 100 strokes in different rows of tiles: what the document holds beyond
// the image itself, beside the bound (the image + the tiles touched + 10 %).
void BM_History_MemoryAfter100Strokes_6000x4000(benchmark::State& state) {
  for (auto _ : state) {
    Photo photo;
    for (int i = 0; i < 100; ++i) photo.stroke(i, RGB(i, 0, 0));
    const double held =
        static_cast<double>(kImageBytes) + static_cast<double>(photo.doc.history().bytes());
    const double touched = 100.0 * kStrokeTileBytes;
    const double bound = kImageBytes + touched + 0.1 * kImageBytes;
    state.counters["held_MB"] = held / 1e6;
    state.counters["bound_MB"] = bound / 1e6;
    state.counters["held_over_bound"] = held / bound;
  }
}
BENCHMARK(BM_History_MemoryAfter100Strokes_6000x4000)->Iterations(1)->Unit(benchmark::kMillisecond);

// Opening a picture records its first state: the whole image into tiles.
void BM_History_OpeningState_6000x4000(benchmark::State& state) {
  Document doc;
  doc.Buffer.setPicture(allocatePixels(kWidth, kHeight));
  doc.Buffer.image().fill(qRgb(200, 180, 160));
  for (auto _ : state) doc.beginHistory(QStringLiteral("Abrir"));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kImageBytes));
}
BENCHMARK(BM_History_OpeningState_6000x4000)->Unit(benchmark::kMillisecond);

// The first left press on a picture just opened in the program: it takes
// the undo copy, and the pen lays its dot.
void BM_History_FirstPressOnAFreshPicture_6000x4000(benchmark::State& state) {
  const bench::CanvasWindow& window = bench::canvasWindow();
  if (!bench::hasImage(window, state)) return;
  frmMain& main = *window.main;
  main.SelectTool(kPenTool);
  for (auto _ : state) {
    state.PauseTiming();
    QImage picture = allocatePixels(kWidth, kHeight);
    picture.fill(qRgb(90, 120, 150));
    frmPaint* document = main.createDocument();
    document->model().Buffer.setPicture(picture);
    picture = QImage();
    document->setImageSize(kWidth, kHeight);
    main.showDocument(document);
    QApplication::processEvents();
    state.ResumeTiming();
    document->PaintArea_MouseDown(Qt::LeftButton, 50.5, 50.5);
    state.PauseTiming();
    document->PaintArea_MouseUp(Qt::LeftButton, 50.5, 50.5);
    document->model().Dirty = false;
    document->frameWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_History_FirstPressOnAFreshPicture_6000x4000)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
