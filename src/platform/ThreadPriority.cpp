#include "platform/ThreadPriority.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace pm {

namespace {
// Far enough below the editing thread that a repaint competing with the
// background for a core takes nearly all of it; the background still runs
// whenever a core is free.
constexpr int kBackgroundNice = 10;
}  // namespace

void giveWayToTheProgram() {
  // The nice value is the thread's own on this system, and threads it
  // starts inherit it.
  const auto thread = static_cast<id_t>(syscall(SYS_gettid));
  const int now = getpriority(PRIO_PROCESS, thread);
  if (now < kBackgroundNice) setpriority(PRIO_PROCESS, thread, kBackgroundNice);
}

}  // namespace pm
