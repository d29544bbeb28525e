#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "document/RecoveryFile.h"
#include "platform/Checksum.h"
#include "platform/MemoryRoom.h"
#include "shell/files/DocumentFiles.h"

// The bytes of a recovery file left by an earlier program. The checksum at
// the end is made right before reading, or almost every input would stop
// there and the fuzzer would never reach the header, the sizes and the
// tiles behind it.
// Memory as libFuzzer's default -rss_limit_mb leaves it, so the refusal of
// an image beyond it is reached, and no run outgrows the limit.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  pm::setMemorySource([] { return qint64{1536} << 20; });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  if (bytes.size() >= 4) {
    const std::uint32_t crc = pm::crc32(0, bytes.constData(), static_cast<std::size_t>(size - 4));
    for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + i] = static_cast<char>(crc >> (8 * i));
  }
  const pm::PictureLimits limits = pm::imageLimits();
  const pm::RecoveredImage read = pm::readRecoveryData(bytes, limits);
  // Whatever the bytes, what comes out is within the limits, or nothing.
  if (read.ok()) {
    const QImage& image = read.image;
    if (image.isNull() || image.width() > limits.maxSide || image.height() > limits.maxSide ||
        static_cast<long long>(image.width()) * image.height() > limits.maxPixels)
      __builtin_trap();
  } else if (!read.image.isNull() || read.selection) {
    __builtin_trap();
  }
  return 0;
}
