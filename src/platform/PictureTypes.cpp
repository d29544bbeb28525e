/*
 * Maps between picture types and file extensions, settles the name and type of a save, and sends
 * the rows to the encoder for that type. savedAs lets a typed extension overrule the chosen type,
 * while nameWrittenAs keeps the type and changes the extension. The image form of writePicture
 * wraps its image in ImageRows and hands over to the row form.
 */
#include "platform/PictureTypes.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "platform/JpegEncoder.h"
#include "platform/PictureFiles.h"
#include "platform/PngEncoder.h"
#include "platform/WholeFileWrite.h"

namespace pm {

namespace {

// Extensions of pictures the program reads but does not write.
bool namesAnotherPicture(const QString& extension) {
  return extension.compare(QStringLiteral("gif"), Qt::CaseInsensitive) == 0;
}

}  // namespace

PictureType writtenType(PictureType type) {
  return type == PictureType::Other ? PictureType::Png : type;
}

// Other has become Png before the switch, so its label serves only to cover the whole enum.
QString typeExtension(PictureType type) {
  switch (writtenType(type)) {
    case PictureType::Bitmap:
      return QStringLiteral("bmp");
    case PictureType::Png:
      return QStringLiteral("png");
    case PictureType::Jpeg:
    case PictureType::Other:
      return QStringLiteral("jpg");
  }
  return {};
}

std::optional<PictureType> typeOfExtension(const QString& extension) {
  const QString e = extension.toLower();
  if (e == QStringLiteral("bmp")) return PictureType::Bitmap;
  if (e == QStringLiteral("png")) return PictureType::Png;
  if (e == QStringLiteral("jpg") || e == QStringLiteral("jpeg")) return PictureType::Jpeg;
  return std::nullopt;
}

SaveName savedAs(const QString& typed, PictureType chosen) {
  chosen = writtenType(chosen);
  const QString extension = QFileInfo(typed).suffix();
  // The suffix is what follows the last dot: "Plan v1.2" gives "2", which names no type, so the
  // chosen type applies.
  if (const auto named = typeOfExtension(extension)) return {typed, *named};
  // The dialog's own file type, a bitmap, takes the name as it is typed.
  if (chosen == PictureType::Bitmap) return {typed, chosen};
  // A name ending in a dot already has the dot of its missing extension.
  const QString stem = typed.endsWith(QLatin1Char('.')) ? typed.chopped(1) : typed;
  return {stem + QLatin1Char('.') + typeExtension(chosen), chosen};
}

// Only an extension known to mean another kind of picture is replaced. Written as PNG, "a.gif" and
// "a.bmp" become "a.png", while "Plan.v2" and a name without extension stay. As JPEG, "a.jpeg"
// stays too, since the types are compared and not the spelling.
QString nameWrittenAs(const QString& path, PictureType type) {
  type = writtenType(type);
  const QString extension = QFileInfo(path).suffix();
  const auto named = typeOfExtension(extension);
  if (named ? *named == type : !namesAnotherPicture(extension)) return path;
  return path.chopped(extension.size()) + typeExtension(type);
}

QString writePicture(PictureRows& rows, const QString& path, PictureType type,
                     const RowsTaken& taken) {
  // Bitmaps leave before the empty check, so writeBitmap itself answers for rows without a size.
  if (type == PictureType::Bitmap) return writeBitmap(rows, path, taken);
  if (rows.size().isEmpty())
    return QCoreApplication::translate("PictureWriters", "There is no image to write.");
  // Other is refused here rather than turned into PNG; a caller gets a type that can be written
  // from writtenType or savedAs.
  if (type == PictureType::Other)
    return QCoreApplication::translate("PictureWriters",
                                       "Pictures of this kind are read but not written.");
  return writeWholeFile(path, [&](const ByteSink& write) {
    return type == PictureType::Png ? encodePng(rows, write, taken)
                                    : encodeJpeg(rows, kJpegQuality, write, taken);
  });
}

QString writePicture(const QImage& image, const QString& path, PictureType type) {
  if (image.isNull())
    return QCoreApplication::translate("PictureWriters", "There is no image to write.");
  ImageRows rows(image);
  // The image is known not to be null, so an empty size means its 32-bit copy could not be made.
  if (rows.size().isEmpty())
    return QCoreApplication::translate("PictureWriters",
                                       "There is not enough memory to write the picture.");
  return writePicture(rows, path, type, {});
}

}  // namespace pm
