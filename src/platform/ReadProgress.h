#pragma once

#include <QtGlobal>
#include <functional>

namespace pm {

// Told, now and then while a picture is decoded, how many of its rows are
// done out of all of them (an interlaced picture counts each pass's rows).
// Returning false stops the read: the reader then gives no picture and
// says it was stopped (PictureRead::cancelled). An empty one is never told.
using ReadProgress = std::function<bool(qint64 done, qint64 all)>;

// What a reader tells its ReadProgress: every 1/256 of the rows and the
// last one, often
// enough for the progress strip to move smoothly on a picture of any
// height, seldom enough to cost nothing beside the decoding.
class RowReports {
 public:
  RowReports(const ReadProgress& progress, qint64 all) : progress_(progress) { setRowCount(all); }

  // For a reader that learns the count only from the file; nothing is told
  // before it is known.
  void setRowCount(qint64 all) {
    all_ = all;
    step_ = qMax<qint64>(1, all / 256);
  }

  // `done` rows are done; false once the read is to stop.
  bool rowsDone(qint64 done) {
    if (!progress_ || all_ <= 0 || done <= 0 || (done < next_ && done < all_)) return true;
    next_ = done + step_;
    return progress_(done, all_);
  }

 private:
  const ReadProgress& progress_;
  qint64 all_ = 0;
  qint64 step_ = 1;
  qint64 next_ = 0;
};

}  // namespace pm
