#include "shell/files/DialogAPI.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <QWidget>

#include "platform/Dialogs.h"
#include "shell/files/LastDialogFolder.h"

namespace pm {

namespace {

// Ten texts, each followed by a NUL; the array's own terminator is extra.
// Names are matched case by case on this system, and cameras and other
// systems write upper-case extensions, so each extension comes in both
// cases. The program opens PNG pictures too, so they are pictures here.
constexpr char16_t kPictureFilterTexts[] =
    u"All picture files\0*.bmp;*.BMP;*.gif;*.GIF;*.jpeg;*.JPEG;*.jpg;*.JPG;*.png;*.PNG\0"
    u"Bitmap files\0*.bmp;*.BMP\0"
    u"Jpeg files\0*.jpg;*.JPG;*.jpeg;*.JPEG\0"
    u"Gif files\0*.gif;*.GIF\0"
    u"All files\0*.*\0";

// The filters' names as the file dialogs show them, each in the language the
// program speaks (qtFileFilter translates them); the patterns never change.
[[maybe_unused]] constexpr const char* kPictureFilterNames[] = {
    QT_TRANSLATE_NOOP("FileDialogs", "All picture files"),
    QT_TRANSLATE_NOOP("FileDialogs", "Bitmap files"),
    QT_TRANSLATE_NOOP("FileDialogs", "Jpeg files"), QT_TRANSLATE_NOOP("FileDialogs", "Gif files"),
    QT_TRANSLATE_NOOP("FileDialogs", "All files")};

FileDialogRequest request(const QString& title, const QString& filter, const QString& folder) {
  FileDialogRequest r;
  r.title = title;
  r.filter = qtFileFilter(filter);
  r.selectedFilter = 0;
  r.directory = folder.isEmpty() ? lastDialogFolder() : folder;
  return r;
}

}  // namespace

QString PictureFilter() {
  return QString::fromUtf16(kPictureFilterTexts, std::size(kPictureFilterTexts) - 1);
}

QString qtFileFilter(const QString& filter) {
  QStringList texts = filter.split(QChar(u'\0'));
  if (!texts.isEmpty() && texts.last().isEmpty()) texts.removeLast();
  QStringList entries;
  for (qsizetype i = 0; i + 1 < texts.size(); i += 2) {
    QStringList patterns = texts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& pattern : patterns)
      if (pattern == QStringLiteral("*.*")) pattern = QStringLiteral("*");
    entries.append(QCoreApplication::translate("FileDialogs", texts.at(i).toUtf8().constData()) +
                   QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
  }
  return entries.join(QStringLiteral(";;"));
}

QString ShowSaveDialog(Dialogs& dialogs, QWidget* owner, const QString& title,
                       const QString& filter, int* chosenType, const DialogStart& start) {
  FileDialogRequest r = request(title, filter, start.folder);
  r.fileName = start.name;
  r.selectedFilter = start.type;
  const auto choice = dialogs.saveFile(owner, r);
  if (!choice || choice->path.isEmpty()) return {};
  rememberDialogFolder(choice->path);
  if (chosenType) *chosenType = choice->filter;
  return choice->path;
}

QString ShowOpenDialog(Dialogs& dialogs, QWidget* owner, const QString& title,
                       const QString& filter, const QString& initialName, const QString& folder) {
  FileDialogRequest r = request(title, filter, folder);
  if (!initialName.isEmpty()) r.directory = QDir(r.directory).filePath(initialName);
  const auto path = dialogs.openFile(owner, r);
  if (path && !path->isEmpty()) {
    rememberDialogFolder(*path);
    return *path;
  }
  return initialName + QString(kOpenDialogBlanks, QLatin1Char(' '));
}

}  // namespace pm
