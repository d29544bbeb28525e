/*
 * Gives the file tests their shared data and surroundings: whole-file reading and writing, a GIF
 * encoder, and the setup of FilesTest. The encoder packs codes into one byte string, then cuts it
 * into length-prefixed blocks. The fixture swaps the user config folder around the base fixture's
 * setup and teardown.
 */
#include "FileFixtures.h"

#include <QMdiArea>

namespace pm::test {

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray readBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

// Every pair of pixels is preceded by a clear code, so the code table never
// grows past 3-bit codes and no real compression is needed.
QByteArray makeGif(int width, int height, const std::vector<QRgb>& palette,
                   const std::vector<int>& indices) {
  const auto le16 = [](QByteArray& b, int v) {
    b.append(static_cast<char>(v & 0xff));
    b.append(static_cast<char>(v >> 8));
  };
  QByteArray gif("GIF89a");
  le16(gif, width);
  le16(gif, height);
  gif.append(static_cast<char>(0x81));  // global table of 4 colours
  gif.append('\0');
  gif.append('\0');
  for (int i = 0; i < 4; ++i) {
    const QRgb c = i < static_cast<int>(palette.size()) ? palette[i] : 0;
    gif.append(static_cast<char>(qRed(c)));
    gif.append(static_cast<char>(qGreen(c)));
    gif.append(static_cast<char>(qBlue(c)));
  }
  gif.append(',');
  le16(gif, 0);
  le16(gif, 0);
  le16(gif, width);
  le16(gif, height);
  gif.append('\0');
  gif.append('\2');  // minimum code size

  // With a minimum code size of 2, codes 0 to 3 are palette entries, so the indices must stay in
  // that range.
  constexpr int kClear = 4, kEnd = 5;
  QByteArray data;
  unsigned bits = 0;
  int bitCount = 0;
  // Codes fill bytes from the low bit up: 4, 0, 1 make 9 bits, of which 0x44 goes out and one bit
  // waits.
  const auto code = [&](int c) {
    bits |= static_cast<unsigned>(c) << bitCount;
    bitCount += 3;
    while (bitCount >= 8) {
      data.append(static_cast<char>(bits & 0xff));
      bits >>= 8;
      bitCount -= 8;
    }
  };
  for (size_t i = 0; i < indices.size(); ++i) {
    if (i % 2 == 0) code(kClear);
    code(indices[i]);
  }
  code(kEnd);
  if (bitCount > 0) data.append(static_cast<char>(bits & 0xff));
  // A block's length is a single byte, hence at most 255 bytes a block.
  for (qsizetype at = 0; at < data.size(); at += 255) {
    const QByteArray block = data.mid(at, 255);
    gif.append(static_cast<char>(block.size()));
    gif.append(block);
  }
  gif.append('\0');
  gif.append(';');
  return gif;
}

void FilesTest::SetUp() {
  savedConfig = qgetenv("XDG_CONFIG_HOME");
  // Comes before the base setup, so what that reads of the user config is already the scratch
  // folder's.
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
  MainWindowTest::SetUp();
}

void FilesTest::TearDown() {
  MainWindowTest::TearDown();
  qputenv("XDG_CONFIG_HOME", savedConfig);
}

int FilesTest::windowCount() const {
  return static_cast<int>(main->workspace()->subWindowList().size());
}

}  // namespace pm::test
