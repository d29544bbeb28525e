/*
 * Reads the history's current state as it stands and records nothing first, so a change still
 * pending there is not in the snapshot.
 */
#include "document/RecoverySnapshot.h"

#include "document/Document.h"

namespace pm {

RecoverySnapshot takeRecoverySnapshot(const Document& document) {
  RecoverySnapshot snapshot;
  const HistoryState* state = document.history().current();
  if (!state) return snapshot;
  snapshot.title = document.Tag;
  snapshot.path = document.path();
  snapshot.saveType = document.SaveType;
  snapshot.time = QDateTime::currentDateTime();
  snapshot.image = state->image;
  snapshot.selection = state->selection;
  return snapshot;
}

}  // namespace pm
