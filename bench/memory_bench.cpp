#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <memory>

#include "BenchSupport.h"
#include "platform/Dialogs.h"
#include "shell/frmMain.h"
#include "shell/frmNew.h"
#include "shell/CanvasView.h"
#include "shell/frmPaint.h"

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

}  // namespace
