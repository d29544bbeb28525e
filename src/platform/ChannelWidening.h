#pragma once

#include <QtGlobal>
#include <bit>
#include <cstdint>
#include <vector>

namespace pm {

// One colour channel of a packed pixel, picked by a bit mask of any width and
// widened to 0..255 by the one rule round(v * 255 / max): 31 -> 255,
// 63 -> 255, 0 -> 0, 1 -> 255 for a one-bit channel, and masks wider than
// eight bits narrow by the same rule. A zero mask reads as 0.
class ChannelWidening {
 public:
  explicit ChannelWidening(std::uint32_t mask)
      : mask_(mask), shift_(mask == 0 ? 0 : std::countr_zero(mask)), max_(mask >> shift_) {
    if (max_ == 0 || max_ > kTableMax) return;
    table_.resize(max_ + 1);
    for (std::uint32_t v = 0; v <= max_; ++v) table_[v] = widen(v);
  }

  uchar operator()(std::uint32_t pixel) const {
    const std::uint32_t v = (pixel & mask_) >> shift_;
    if (!table_.empty()) return table_[v];
    return max_ == 0 ? 0 : widen(v);
  }

 private:
  // Channels up to 16 bits (every 16-bit pixel, most 32-bit ones) look up.
  static constexpr std::uint32_t kTableMax = 0xffff;

  uchar widen(std::uint32_t v) const {
    return static_cast<uchar>((std::uint64_t{v} * 255 + max_ / 2) / max_);
  }

  std::uint32_t mask_;
  int shift_;
  std::uint32_t max_;
  std::vector<uchar> table_;
};

}  // namespace pm
