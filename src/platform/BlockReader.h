#pragma once

#include <QIODevice>
#include <QtGlobal>
#include <vector>

namespace pm {

// Reads a device front to back in large blocks, so a decoder can take a row
// or a byte at a time without a call into the device for each, and without
// ever holding the whole file.
class BlockReader {
 public:
  explicit BlockReader(QIODevice& device) : device_(device) {}

  // Makes up to `want` bytes ready at data(); returns how many are ready,
  // fewer only where the device ends.
  qsizetype ready(qsizetype want);
  const uchar* data() const { return buffer_.data() + pos_; }

  // Moves on by `count` bytes, ready or not; false when the device ends first.
  bool skip(qint64 count);

  // The next byte, or -1 at the end of the device.
  int byte() {
    if (pos_ == end_ && ready(1) == 0) return -1;
    return buffer_[static_cast<size_t>(pos_++)];
  }

 private:
  QIODevice& device_;
  std::vector<uchar> buffer_;
  qsizetype pos_ = 0;
  qsizetype end_ = 0;
};

}  // namespace pm
