/*
 * Links the entries of the save dialog to the picture types and leads the user from the dialog to
 * a settled path and type. saveDialogStart prepares what the dialog offers, and askSaveTarget
 * shows it, derives the real file from the answer and asks for any confirmation. Nothing is
 * written to disk here; the caller gets a target, or nothing if the user backed out.
 */
#include "shell/files/SaveTypes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <iterator>

#include "document/Document.h"
#include "platform/Dialogs.h"
#include "shell/files/DialogAPI.h"

namespace pm {

namespace {

constexpr char16_t kSaveFilterTexts[] =
    u"Mapa de bits de 24 bits\0*.bmp\0"
    u"PNG\0*.png\0"
    u"JPEG\0*.jpg;*.jpeg\0";
// The one name of a save type that is words, translated by qtFileFilter.
[[maybe_unused]] constexpr const char* kSaveFilterWords =
    QT_TRANSLATE_NOOP("FileDialogs", "Mapa de bits de 24 bits");

// An entry's position is its index in the dialog, so this order must match the pairs in
// kSaveFilterTexts. A type added to one has to be added at the same place in the other.
constexpr PictureType kSaveTypes[] = {PictureType::Bitmap, PictureType::Png, PictureType::Jpeg};

QString typeCaption(PictureType type) {
  switch (type) {
    case PictureType::Bitmap:
      return QCoreApplication::translate("Saving", "a 24-bit bitmap");
    case PictureType::Png:
      return QStringLiteral("PNG");
    case PictureType::Jpeg:
    case PictureType::Other:
      return QStringLiteral("JPEG");
  }
  return {};
}

// The name decides the type; the user chose another and learns which one
// the file gets before anything is written.
bool acceptsTypeOfName(Dialogs& dialogs, QWidget* owner, const SaveName& name, PictureType chosen) {
  if (name.type == chosen) return true;
  // With "photo.png" typed and JPEG chosen, the user reads that "photo.png" is the name of a PNG
  // file, so the image is saved as PNG, not as JPEG. Any answer but OK ends the save.
  const QString file = QFileInfo(name.path).fileName();
  return dialogs.messageBox(owner,
                            QCoreApplication::translate(
                                "Saving",
                                "\"%1\" is the name of a %2 file, so the image is saved as %3, "
                                "not as %4.")
                                .arg(file, QFileInfo(file).suffix().toUpper(),
                                     typeCaption(name.type), typeCaption(chosen)),
                            MsgButtons::OkCancel, MsgIcon::Information,
                            QCoreApplication::translate("Saving", "Saved as the name says")) ==
         MsgAnswer::Ok;
}

}  // namespace

QString SaveFilter() {
  // The length is passed because the text holds NULs and would otherwise end at the first one. One
  // is subtracted for the terminator the compiler adds, which keeps the NUL written after the last
  // pattern.
  return QString::fromUtf16(kSaveFilterTexts, std::size(kSaveFilterTexts) - 1);
}

PictureType saveTypeAt(int index) {
  // An index outside the list, such as -1 or 3, falls back to the bitmap.
  if (index < 0 || index >= static_cast<int>(std::size(kSaveTypes))) return PictureType::Bitmap;
  return kSaveTypes[index];
}

int saveTypeIndex(PictureType type) {
  // The type is first mapped to the one really written, so a kind without an entry of its own
  // still finds one; the first entry is the fallback if none matches.
  const PictureType written = writtenType(type);
  for (int i = 0; i < static_cast<int>(std::size(kSaveTypes)); ++i)
    if (kSaveTypes[i] == written) return i;
  return 0;
}

DialogStart saveDialogStart(const Document& document) {
  DialogStart start;
  start.type = saveTypeIndex(document.SaveType);
  // Without a path, folder and name keep their defaults and just the type is set.
  if (!document.path().isEmpty()) {
    const QFileInfo picture(document.path());
    start.folder = picture.absolutePath();
    start.name = nameWrittenAs(picture.fileName(), document.SaveType);
  }
  return start;
}

std::optional<SaveTarget> askSaveTarget(Dialogs& dialogs, QWidget* owner, const QString& title,
                                        const DialogStart& start) {
  // Goes in as the entry to select and is read back after the dialog as the entry the user left
  // selected.
  int chosen = start.type;
  const QString typed = ShowSaveDialog(dialogs, owner, title, SaveFilter(), &chosen, start);
  if (typed.isEmpty()) return std::nullopt;
  const PictureType chosenType = saveTypeAt(chosen);
  // From here on name is what counts, not typed: the path written may differ from the text
  // entered, so the check for an existing file has to look at name.path.
  const SaveName name = savedAs(typed, chosenType);
  if (!acceptsTypeOfName(dialogs, owner, name, chosenType)) return std::nullopt;
  // Only a file is replaced; what else has the name is reported by the write.
  if (QFileInfo(name.path).isFile() &&
      dialogs.messageBox(owner,
                         QCoreApplication::translate(
                             "Saving", "\"%1\" already exists.\n\nDo you want to replace it?")
                             .arg(name.path),
                         MsgButtons::YesNo, MsgIcon::Warning,
                         QCoreApplication::translate("Saving", "Replace the file?")) !=
          MsgAnswer::Yes)
    return std::nullopt;
  return SaveTarget{name.path, name.type};
}

}  // namespace pm
