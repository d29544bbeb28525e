#include <QBuffer>
#include <QCoreApplication>
#include <cstddef>
#include <cstdint>

#include "platform/PictureFiles.h"

// The image plugins are found through the application object. The codecs'
// complaints about broken input are expected by the thousand and would only
// slow the run down.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QCoreApplication app(*argc, *argv);
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Small limits keep each run quick; the size checks are what is fuzzed.
  constexpr pm::PictureLimits kLimits{2048, 1'000'000};
  QByteArray bytes =
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  const pm::PictureRead read = pm::readPicture(buffer, kLimits);
  if (read.ok() && read.picture.isNull()) __builtin_trap();  // a picture or a reason, always
  return 0;
}
