// A program left running with no picture open keeps none of the memory its
// pictures took: the tile stores go back to the system with the last one.

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "document/TileSlabs.h"
#include "support/CanvasFixture.h"
#include "tools/ToolTable.h"

namespace pm::test {
namespace {

class IdleMemory : public CanvasTest {
 protected:
  // The closed window goes, then the work queued after it.
  static void settle() {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }
};

TEST_F(IdleMemory, ClosingTheLastPictureGivesItsTileStoresBack) {
  frmPaint* first = open(700, 500);
  main->SelectTool(kPenTool);
  for (int y = 10; y < 500; y += 60) drag({{1, double(y)}, {690, double(y)}});
  main->InvertImage->trigger();
  open(300, 200);
  drag({{1, 1}, {290, 190}});
  ASSERT_GT(tileslabs::slabsHeld(), 0u);

  dialogs.answers = {MsgAnswer::No};
  main->Close->trigger();  // the second picture
  settle();
  EXPECT_GT(tileslabs::slabsHeld(), 0u) << "the first picture still needs its tiles";

  main->workspace()->setActiveSubWindow(
      qobject_cast<QMdiSubWindow*>(first->frameWindow()));
  dialogs.answers = {MsgAnswer::No};
  main->Close->trigger();
  settle();
  EXPECT_EQ(tileslabs::slabsHeld(), 0u);
}

}  // namespace
}  // namespace pm::test
