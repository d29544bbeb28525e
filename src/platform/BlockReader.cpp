/*
 * Keeps a window of unread bytes, from pos_ to end_, over a device. Filling the window may move or
 * reallocate the buffer, so a pointer from data() holds only until the next call that reads.
 */
#include "platform/BlockReader.h"

#include <algorithm>
#include <cstring>

namespace pm {

namespace {
// Large enough that a device call is rare, small enough to stay in cache.
constexpr qsizetype kBlockBytes = qsizetype{1} << 20;
}  // namespace

qsizetype BlockReader::ready(qsizetype want) {
  const qsizetype have = end_ - pos_;
  if (have >= want) return want;
  if (pos_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + pos_, static_cast<size_t>(have));
    pos_ = 0;
    end_ = have;
  }
  const qsizetype capacity = std::max(want, kBlockBytes);
  if (static_cast<qsizetype>(buffer_.size()) < capacity)
    buffer_.resize(static_cast<size_t>(capacity));
  // A device may deliver less than asked, so reading goes on until the request is met or nothing
  // more comes.
  while (end_ < want) {
    const qint64 got =
        device_.read(reinterpret_cast<char*>(buffer_.data() + end_), capacity - end_);
    if (got <= 0) break;
    end_ += static_cast<qsizetype>(got);
  }
  return std::min(want, end_);
}

bool BlockReader::skip(qint64 count) {
  const qsizetype have = end_ - pos_;
  if (count <= have) {
    pos_ += static_cast<qsizetype>(count);
    return true;
  }
  // The device already stands past the buffered bytes: skipping 100 with 30 buffered seeks 70
  // further.
  count -= have;
  pos_ = end_ = 0;
  if (!device_.isSequential()) {
    const qint64 target = device_.pos() + count;
    return target <= device_.size() && device_.seek(target);
  }
  // A sequential device cannot seek, so the bytes are read and dropped.
  while (count > 0) {
    const qsizetype got = ready(static_cast<qsizetype>(std::min<qint64>(count, kBlockBytes)));
    if (got == 0) return false;
    pos_ += got;
    count -= got;
  }
  return true;
}

}  // namespace pm
