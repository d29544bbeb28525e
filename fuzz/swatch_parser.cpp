#include <cstddef>
#include <cstdint>

#include "color/SwatchFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  // Whatever the text, only colours a swatch can hold come out.
  for (const pm::SwatchEntry& entry : pm::parseSwatches(text))
    if (static_cast<std::uint32_t>(entry.colour) > 0xffffff) __builtin_trap();
  return 0;
}
