#include "platform/PictureTypes.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

#include "platform/FileKinds.h"
#include "platform/PictureFiles.h"

namespace pm {

namespace {

QString failureOf(const QFileDevice& file) {
  const QString reason = file.errorString();
  if (reason.isEmpty() || reason == QStringLiteral("Unknown error"))
    return QStringLiteral("The file could not be written.");
  return reason + QLatin1Char('.');
}

QByteArray writerFormat(PictureType type) { return type == PictureType::Png ? "png" : "jpeg"; }

}  // namespace

QString typeExtension(PictureType type) {
  switch (type) {
    case PictureType::Bitmap:
      return {};
    case PictureType::Png:
      return QStringLiteral("png");
    case PictureType::Jpeg:
      return QStringLiteral("jpg");
  }
  return {};
}

QString withTypeExtension(const QString& path, PictureType type) {
  const QString extension = typeExtension(type);
  if (extension.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
  return path + QLatin1Char('.') + extension;
}

QString writePicture(const QImage& image, const QString& path, PictureType type) {
  if (type == PictureType::Bitmap) return writeBitmap(image, path);
  if (image.isNull()) return QStringLiteral("There is no image to write.");
  if (QString problem = pathNameProblem(path); !problem.isEmpty()) return problem;
  if (QString reason = notARegularFileReason(path); !reason.isEmpty()) return reason;

  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return failureOf(file);
  QImageWriter writer(&file, writerFormat(type));
  if (type == PictureType::Jpeg) writer.setQuality(kJpegQuality);
  // The document's pixels are opaque; a format that keeps an alpha channel
  // would only store a wasted one.
  const QImage opaque =
      image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_RGB32) : image;
  if (!writer.write(opaque)) {
    // The device's own reason (a full disk, say) says more than the writer's.
    const QString reason = file.error() != QFileDevice::NoError
                               ? failureOf(file)
                               : writer.errorString() + QLatin1Char('.');
    file.cancelWriting();
    return reason;
  }
  if (!file.commit()) return failureOf(file);
  return {};
}

}  // namespace pm
