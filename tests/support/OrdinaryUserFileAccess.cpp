/*
 * Switches only the calling thread's filesystem user ID away from root and back, leaving the
 * effective ID alone.
 */
#include "support/OrdinaryUserFileAccess.h"

#include <sys/fsuid.h>
#include <unistd.h>

namespace pm::test {

OrdinaryUserFileAccess::OrdinaryUserFileAccess() {
  if (geteuid() == 0) {
    setfsuid(65534);
    switched_ = true;
  }
}

OrdinaryUserFileAccess::~OrdinaryUserFileAccess() {
  if (switched_) setfsuid(0);
}

}  // namespace pm::test
