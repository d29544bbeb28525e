#include <QBuffer>
#include <QCoreApplication>
#include <cstddef>
#include <cstdint>

#include "image/TypedImageSize.h"
#include "platform/MemoryRoom.h"
#include "platform/PictureFiles.h"

// The image plugins are found through the application object. The codecs'
// complaints about broken input are expected by the thousand and would only
// slow the run down.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QCoreApplication app(*argc, *argv);
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  // Memory as libFuzzer's default -rss_limit_mb leaves it, so the refusal of
  // a picture beyond it is reached, and no run outgrows the limit.
  pm::setMemorySource([] { return qint64{1536} << 20; });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The program's own limits, so every size check between a small picture and
  // the largest one it opens is reached.
  constexpr pm::PictureLimits kLimits{pm::kMaxImageSide, pm::kMaxImagePixels};
  QByteArray bytes =
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  const pm::PictureRead read = pm::readPicture(buffer, kLimits);
  if (read.ok() && read.picture.isNull()) __builtin_trap();  // a picture or a reason, always
  return 0;
}
