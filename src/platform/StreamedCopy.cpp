/*
 * Copies a block in three parts: an ordinary copy up to a 64-byte boundary of the destination,
 * streaming stores for whole 64-byte blocks, and an ordinary copy of the rest. Without SSE2 it is
 * one memcpy and the closing call does nothing.
 */
#include "platform/StreamedCopy.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace pm {

void copyStreamed(void* to, const void* from, std::size_t bytes) {
#ifdef __SSE2__
  auto* out = static_cast<unsigned char*>(to);
  const auto* in = static_cast<const unsigned char*>(from);
  // Streaming stores pay off only when they fill whole cache lines in turn:
  // the ragged ends go the ordinary way.
  const std::size_t head =
      std::min(bytes, (64 - reinterpret_cast<std::uintptr_t>(out) % 64) % std::size_t{64});
  // A destination 40 bytes past a boundary gives a head of 24; an aligned one gives 0.
  std::memcpy(out, in, head);
  std::size_t i = head;
  for (; i + 64 <= bytes; i += 64) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i + 16));
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i + 32));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i + 48));
    // These stores fault unless the address is 16-byte aligned, which the head ensures.
    _mm_stream_si128(reinterpret_cast<__m128i*>(out + i), a);
    _mm_stream_si128(reinterpret_cast<__m128i*>(out + i + 16), b);
    _mm_stream_si128(reinterpret_cast<__m128i*>(out + i + 32), c);
    _mm_stream_si128(reinterpret_cast<__m128i*>(out + i + 48), d);
  }
  std::memcpy(out + i, in + i, bytes - i);
#else
  std::memcpy(to, from, bytes);
#endif
}

void streamedCopiesDone() {
#ifdef __SSE2__
  // Streaming stores are weakly ordered; the fence makes them visible before any later store.
  _mm_sfence();
#endif
}

}  // namespace pm
