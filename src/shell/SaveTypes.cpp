/*
 * Asks for a save target, matching the save dialog's chosen entry to a picture type and settling
 * the final file name before anything is written.
 */
#include "shell/SaveTypes.h"

#include <QFileInfo>
#include <iterator>

#include "platform/Dialogs.h"
#include "shell/DialogAPI.h"

namespace pm {

namespace {

constexpr char16_t kSaveFilterTexts[] =
    u"Mapa de bits de 24 bits\0*.bmp\0"
    u"PNG\0*.png\0"
    u"JPEG\0*.jpg;*.jpeg\0";

// Same order as the pairs above, since the dialog's index picks from here: index 1 is PNG in both.
constexpr PictureType kSaveTypes[] = {PictureType::Bitmap, PictureType::Png, PictureType::Jpeg};

}  // namespace

QString SaveFilter() {
  // The explicit length carries the text past its inner NULs; minus one leaves out the literal's
  // own terminator.
  return QString::fromUtf16(kSaveFilterTexts, std::size(kSaveFilterTexts) - 1);
}

PictureType saveTypeAt(int index) {
  if (index < 0 || index >= static_cast<int>(std::size(kSaveTypes))) return PictureType::Bitmap;
  return kSaveTypes[index];
}

std::optional<SaveTarget> askSaveTarget(Dialogs& dialogs, QWidget* owner, const QString& title) {
  int chosen = 0;
  const QString typed = ShowSaveDialog(dialogs, owner, title, SaveFilter(), &chosen);
  if (typed.isEmpty()) return std::nullopt;
  const PictureType type = saveTypeAt(chosen);
  const QString path = withTypeExtension(typed, type);
  if (path != typed && QFileInfo::exists(path) &&
      dialogs.messageBox(
          owner, QStringLiteral("\"%1\" already exists.\n\nDo you want to replace it?").arg(path),
          MsgButtons::YesNo, MsgIcon::Warning,
          QStringLiteral("Replace the file?")) != MsgAnswer::Yes)
    return std::nullopt;
  return SaveTarget{path, type};
}

}  // namespace pm
