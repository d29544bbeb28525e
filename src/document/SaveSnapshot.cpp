/*
 * Brings the history up to date, then takes its current state; stateId stays -1 if there is none
 * even so.
 */
#include "document/SaveSnapshot.h"

#include <QCoreApplication>
#include <QString>

#include "document/Document.h"

namespace pm {

SaveSnapshot takeSaveSnapshot(Document& document) {
  if (document.history().empty())
    document.beginHistory(QCoreApplication::translate("History", "Imagen"));
  else
    document.recordPending();
  SaveSnapshot snapshot;
  const HistoryState* state = document.history().current();
  if (!state) return snapshot;
  snapshot.stateId = state->id;
  snapshot.image = state->image;
  return snapshot;
}

}  // namespace pm
