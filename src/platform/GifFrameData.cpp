#include "platform/GifFrameData.h"

#include <algorithm>
#include <array>

#include "platform/BlockReader.h"

namespace pm {

namespace {

// The codes of a frame's data, taken from its sub-blocks least significant
// bit first.
class CodeStream {
 public:
  explicit CodeStream(BlockReader& in) : in_(in) {}

  // The next code of `width` bits, or -1 where the data ends; `cutShort()`
  // then says whether the file ended before the data's closing block.
  int next(int width) {
    while (bitCount_ < width) {
      const int b = nextByte();
      if (b < 0) return -1;
      bits_ |= static_cast<unsigned>(b) << bitCount_;
      bitCount_ += 8;
    }
    const int code = static_cast<int>(bits_ & ((1u << width) - 1));
    bits_ >>= width;
    bitCount_ -= width;
    return code;
  }
  bool cutShort() const { return cutShort_; }

 private:
  int nextByte() {
    if (ended_) return -1;
    while (left_ == 0) {
      const int length = in_.byte();
      if (length <= 0) {
        ended_ = true;
        cutShort_ = length < 0;
        return -1;
      }
      left_ = length;
    }
    const int b = in_.byte();
    if (b < 0) {
      ended_ = cutShort_ = true;
      return -1;
    }
    --left_;
    return b;
  }

  BlockReader& in_;
  unsigned bits_ = 0;
  int bitCount_ = 0;
  int left_ = 0;
  bool ended_ = false;
  bool cutShort_ = false;
};

// Counts the pixels the frame's codes stand for: a code stands for one more
// pixel than the code it extends, so only the lengths of the table's entries
// are kept, never their pixels.
qint64 countPixels(CodeStream& codes, int minimumSize, qint64 most) {
  constexpr int kLargestCode = 4095;
  const int clear = 1 << minimumSize, end = clear + 1;
  std::array<qint64, kLargestCode + 1> length{};
  std::fill(length.begin(), length.begin() + clear, 1);
  int width = minimumSize + 1, next = clear + 2, previous = -1;
  qint64 pixels = 0;
  while (pixels < most) {
    const int code = codes.next(width);
    if (code < 0 || code == end) break;
    if (code == clear) {
      width = minimumSize + 1;
      next = clear + 2;
      previous = -1;
      continue;
    }
    if (previous < 0) {
      if (code >= clear) break;  // damaged: a first code must be a colour
      pixels += 1;
      previous = code;
      continue;
    }
    if (code > next || (code == next && next > kLargestCode)) break;  // damaged
    const qint64 added = length[static_cast<size_t>(previous)] + 1;
    pixels += code == next ? added : length[static_cast<size_t>(code)];
    if (next <= kLargestCode) {
      length[static_cast<size_t>(next)] = added;
      ++next;
      if (next == 1 << width && width < 12) ++width;
    }
    previous = code;
  }
  return std::min(pixels, most);
}

bool skipSubBlocks(BlockReader& in) {
  for (;;) {
    const int length = in.byte();
    if (length < 0) return false;
    if (length == 0) return true;
    if (!in.skip(length)) return false;
  }
}

}  // namespace

std::optional<GifFrameData> gifFirstFrameData(QIODevice& device) {
  BlockReader in(device);
  constexpr int kScreenBytes = 13;
  if (in.ready(kScreenBytes) < kScreenBytes) return std::nullopt;
  const uchar* screen = in.data();
  if (screen[0] != 'G' || screen[1] != 'I' || screen[2] != 'F') return std::nullopt;
  const int screenFlags = screen[10];
  in.skip(kScreenBytes);
  if ((screenFlags & 0x80) && !in.skip(3 << ((screenFlags & 7) + 1))) return std::nullopt;

  // Extensions (comments, frame controls, ...) may come before the frame.
  for (;;) {
    const int block = in.byte();
    if (block == ',') break;
    if (block != '!' || in.byte() < 0 || !skipSubBlocks(in)) return std::nullopt;
  }
  constexpr int kDescriptorBytes = 9;
  if (in.ready(kDescriptorBytes) < kDescriptorBytes) return std::nullopt;
  const uchar* d = in.data();
  GifFrameData frame;
  frame.size = QSize(d[4] | d[5] << 8, d[6] | d[7] << 8);
  const int flags = d[8];
  frame.interlaced = (flags & 0x40) != 0;
  in.skip(kDescriptorBytes);
  if ((flags & 0x80) && !in.skip(3 << ((flags & 7) + 1))) return std::nullopt;
  const int minimumSize = in.byte();
  if (minimumSize < 0) return std::nullopt;
  if (minimumSize < 1 || minimumSize > 11) return frame;  // damaged, whatever its length

  CodeStream codes(in);
  frame.pixels = countPixels(codes, minimumSize, qint64{frame.size.width()} * frame.size.height());
  // The codes may stop before the data does; the rest of it still has to be
  // in the file.
  while (codes.next(8) >= 0) {
  }
  frame.cutShort = codes.cutShort();
  return frame;
}

}  // namespace pm
