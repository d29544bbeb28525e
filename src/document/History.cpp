/*
 * Keeps a document's states in the order they were made and holds the memory of all enrolled
 * histories under one shared limit. Adding a state stamps it with an id and a sequence number,
 * makes it current and then lets the budget enforce its limit. The budget compares the oldest
 * droppable state of each history and drops the one with the lowest sequence, round after round.
 */
#include "document/History.h"

#include <unistd.h>

#include <algorithm>
#include <utility>

namespace pm {

// sysconf gives -1 for a value it cannot tell, and then the full 1 GiB applies. A machine with 2
// GiB gets 512 MiB; from 4 GiB up the limit stays at 1 GiB.
qint64 HistoryBudget::defaultLimit() {
  constexpr qint64 kGiB = qint64{1} << 30;
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || pageSize <= 0) return kGiB;
  return std::min(kGiB, static_cast<qint64>(pages) * pageSize / 4);
}

void HistoryBudget::setLimit(qint64 limit) {
  limit_ = limit;
  enforce();
}

qint64 HistoryBudget::bytes() const {
  qint64 total = 0;
  for (const History* history : histories_) total += history->bytes();
  return total;
}

void HistoryBudget::enforce() {
  while (bytes() > limit_) {
    History* owner = nullptr;
    const HistoryState* oldest = nullptr;
    for (History* history : histories_) {
      const HistoryState* candidate = history->oldestDroppable();
      if (candidate && (!oldest || candidate->sequence < oldest->sequence)) {
        oldest = candidate;
        owner = history;
      }
    }
    // With only current and saved states left, nobody offers a candidate, so the total may stay
    // above the limit.
    if (!owner) return;
    owner->drop(oldest->id);
  }
}

void HistoryBudget::enroll(History* history) { histories_.push_back(history); }

void HistoryBudget::withdraw(History* history) {
  histories_.erase(std::remove(histories_.begin(), histories_.end(), history), histories_.end());
}

History::History() : meter_(std::make_shared<TileMeter>()) {}

History::~History() { setBudget(nullptr); }

void History::setBudget(std::shared_ptr<HistoryBudget> budget) {
  // The budget holds bare pointers, so a history must leave it before it goes; the destructor does
  // this by setting no budget.
  if (budget_) budget_->withdraw(this);
  budget_ = std::move(budget);
  if (budget_) {
    budget_->enroll(this);
    budget_->enforce();
  }
}

const HistoryState* History::find(int id) const {
  for (const auto& state : states_)
    if (state->id == id) return state.get();
  return nullptr;
}

int History::previousId() const {
  const HistoryState* state = current();
  return state && find(state->parent) ? state->parent : -1;
}

int History::nextId() const {
  // Searching from the back finds the newest branch: if states 2 and 3 were both made from 1,
  // going forward from 1 leads to 3. The test for a current id keeps the opening state's parent of
  // -1 from matching when nothing is current.
  for (auto it = states_.rbegin(); it != states_.rend(); ++it)
    if ((*it)->parent == current_ && current_ >= 0) return (*it)->id;
  return -1;
}

void History::stamp(HistoryState& state) {
  state.id = nextId_++;
  state.sequence = budget_ ? budget_->nextSequence() : ++ownSequence_;
  if (!state.time.isValid()) state.time = QDateTime::currentDateTime();
}

void History::restart(HistoryState state, bool saved) {
  states_.clear();
  // Ids start over, so an id kept from before a restart may name a different state afterwards.
  nextId_ = 1;
  state.parent = -1;
  stamp(state);
  current_ = state.id;
  saved_ = saved ? state.id : -1;
  states_.push_back(std::make_shared<const HistoryState>(std::move(state)));
  if (budget_) budget_->enforce();
}

void History::push(HistoryState state) {
  state.parent = current_;
  stamp(state);
  // The new state must be current before the budget enforces its limit, or it could be dropped at
  // once.
  current_ = state.id;
  states_.push_back(std::make_shared<const HistoryState>(std::move(state)));
  if (budget_) budget_->enforce();
}

qint64 History::bytes() const {
  qint64 total = meter_->bytes;
  for (const auto& state : states_) total += state->ownBytes;
  return total;
}

const HistoryState* History::oldestDroppable() const {
  for (const auto& state : states_)
    if (state->id != current_ && state->id != saved_) return state.get();
  return nullptr;
}

void History::drop(int id) {
  const auto it = std::find_if(states_.begin(), states_.end(),
                               [id](const auto& state) { return state->id == id; });
  if (it == states_.end() || id == current_ || id == saved_) return;
  const int parent = (*it)->parent;
  // The states made from the dropped one now come from where it came from.
  for (auto& state : states_) {
    if (state->parent != id) continue;
    // Kept states are const and shared, so the new parent goes into a copy that takes the same
    // slot. With 2 made from 1 and 3 from 2, dropping 2 leaves 3 with parent 1.
    auto moved = std::make_shared<HistoryState>(*state);
    moved->parent = parent;
    state = std::move(moved);
  }
  states_.erase(std::find_if(states_.begin(), states_.end(),
                             [id](const auto& state) { return state->id == id; }));
}

}  // namespace pm
