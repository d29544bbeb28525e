#include <benchmark/benchmark.h>
#include <sys/mman.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <cstring>
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "CanvasWindow.h"
#include "platform/Dialogs.h"
#include "shell/files/frmNew.h"
#include "shell/view/CanvasView.h"
#include "shell/view/frmPaint.h"

// Fresh memory: what a large new image and its first touch of new pages
// cost, beside a memcpy of the image.
namespace {

using namespace pm;

constexpr int kWidth = 6000, kHeight = 4000;
constexpr std::size_t kImageBytes = std::size_t{kWidth} * kHeight * 4;

void setImageBytes(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(kImageBytes));
}

// Archivo > Nuevo with 6000 x 4000 typed in, through "VALE" until the new
// window has painted; closing it again is not timed.
void BM_NewImage_6000x4000(benchmark::State& state) {
  bench::ensureApplication();
  QtDialogs dialogs;
  frmMain main(dialogs);
  main.Load();
  main.show();
  for (auto _ : state) {
    main.NewImage();
    frmNew* dialog = main.newImageDialog();
    dialog->txtWidth->setText(QString::number(kWidth));
    dialog->txtHeight->setText(QString::number(kHeight));
    dialog->Command1_Click(1);
    frmPaint* document = main.activeDocument();
    if (!document) {
      state.SkipWithError("no memory for the image");
      break;
    }
    document->PaintArea->repaint();
    state.PauseTiming();
    document->frameWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
  setImageBytes(state);
}
BENCHMARK(BM_NewImage_6000x4000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Memcpy_FreshMemory_6000x4000(benchmark::State& state) {
  bench::memcpyBytes(state, kImageBytes);
}
BENCHMARK(BM_Memcpy_FreshMemory_6000x4000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor for anything that keeps a whole new image's worth of pixels (a
// state recorded after a command that changed every pixel, while the
// history still grows): a memcpy into pages the process never touched
// before, asked for as huge pages like the history's own, so each iteration
// pays the system clearing them.
void BM_Memcpy_IntoNewPages_6000x4000(benchmark::State& state) {
  std::vector<char> from(kImageBytes, 1);
  for (auto _ : state) {
    void* to =
        mmap(nullptr, kImageBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (to == MAP_FAILED) {
      state.SkipWithError("no memory");
      break;
    }
    madvise(to, kImageBytes, MADV_HUGEPAGE);
    std::memcpy(to, from.data(), kImageBytes);
    benchmark::DoNotOptimize(to);
    benchmark::ClobberMemory();
    state.PauseTiming();
    munmap(to, kImageBytes);
    state.ResumeTiming();
  }
  setImageBytes(state);
}
BENCHMARK(BM_Memcpy_IntoNewPages_6000x4000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
