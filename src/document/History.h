#pragma once

#include <QDateTime>
#include <QImage>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "document/Tiles.h"

namespace pm {

class History;

// A floating selection as a state keeps it: its pixels, what lies under
// it, where it floats and the outline around it.
struct FloatingState {
  QImage pixels;
  QImage under;
  QImage mask;  // null for a rectangle
  double left = 0;
  double top = 0;
  QRectF outline;  // canvas pixels at `zoom`
  double zoom = 100;
  // Whether it had moved since it was lifted: only one that has not can be
  // added to or taken from, in whichever state the history brings back.
  bool moved = false;
};

// One state of a document: everything its image is after a completed change,
// the name of that change in the menus' language, and when it was made.
struct HistoryState {
  int id = 0;
  // The state this one was made from (-1: none, or no longer kept).
  int parent = -1;
  QString name;
  QDateTime time;
  QImage thumbnail;
  TileGrid image;
  std::optional<FloatingState> selection;
  // What the state holds apart from its tiles: thumbnail, selection
  // surfaces it does not share with the state it came from, pointers.
  qint64 ownBytes = 0;
  // The order of making across all documents, oldest first.
  quint64 sequence = 0;
};

// The memory all documents' histories may take together. Over it, the
// oldest states of any document go first; a document's current state and
// the one it was last saved as always stay.
class HistoryBudget {
 public:
  explicit HistoryBudget(qint64 limit = defaultLimit()) : limit_(limit) {}
  HistoryBudget(const HistoryBudget&) = delete;
  HistoryBudget& operator=(const HistoryBudget&) = delete;

  // 1 GiB, and never more than a quarter of the machine's memory.
  static qint64 defaultLimit();

  qint64 limit() const { return limit_; }
  void setLimit(qint64 limit);
  qint64 bytes() const;
  // Drops the oldest states of any history until all fit, or none can go.
  void enforce();
  quint64 nextSequence() { return ++sequence_; }

 private:
  friend class History;
  void enroll(History* history);
  void withdraw(History* history);

  qint64 limit_;
  quint64 sequence_ = 0;
  std::vector<History*> histories_;
};

// The states of one document in the order they were made, newest last. A
// change made from an earlier state is appended like any other, naming the
// state it came from as its parent: nothing that was ahead is lost.
class History {
 public:
  History();
  ~History();
  History(const History&) = delete;
  History& operator=(const History&) = delete;

  // The budget shared with the other documents' histories (none: no limit).
  void setBudget(std::shared_ptr<HistoryBudget> budget);
  // The meter every tile of this document counts itself on.
  const std::shared_ptr<TileMeter>& meter() const { return meter_; }

  bool empty() const { return states_.empty(); }
  const std::vector<std::shared_ptr<const HistoryState>>& states() const { return states_; }
  const HistoryState* find(int id) const;
  const HistoryState* current() const { return find(current_); }
  int currentId() const { return current_; }
  int savedId() const { return saved_; }
  void markSaved() { saved_ = current_; }
  void markSaved(int id) { saved_ = id; }

  // The state the current one was made from, and the newest made from the
  // current one (-1 when there is none).
  int previousId() const;
  int nextId() const;

  // Forgets every state and starts again with `state` (the opening one, which
  // counts as saved unless `saved` is false).
  void restart(HistoryState state, bool saved = true);
  // Appends a state made from the current one and makes it current.
  void push(HistoryState state);
  void setCurrent(int id) { current_ = id; }

  // What this history holds: its tiles and what its states hold apart.
  qint64 bytes() const;
  // The oldest state that may go (never the current or saved one), or null.
  const HistoryState* oldestDroppable() const;
  void drop(int id);

 private:
  void stamp(HistoryState& state);

  std::vector<std::shared_ptr<const HistoryState>> states_;
  std::shared_ptr<TileMeter> meter_;
  std::shared_ptr<HistoryBudget> budget_;
  int nextId_ = 1;
  int current_ = -1;
  int saved_ = -1;
  quint64 ownSequence_ = 0;
};

}  // namespace pm
