/*
 * Keeps the recent pictures in the user's settings file and shows them as a submenu. There is no
 * copy in memory: each change reads the list, alters it and writes it back whole, and the menu is
 * rebuilt from the file before it shows. Choosing an entry opens its path, which may in turn take
 * the entry off the list.
 */
#include "shell/files/RecentPictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

#include "platform/ProgramFiles.h"
#include "shell/files/DocumentFiles.h"
#include "shell/view/WindowHost.h"

namespace pm {

namespace {

const QString kKey = QStringLiteral("RecentPictures");

QString settingsPath() { return userSettingsFile(); }

void store(QStringList list) {
  while (list.size() > kRecentPictureCount) list.removeLast();
  QSettings(settingsPath(), QSettings::IniFormat).setValue(kKey, list);
}

// Menu captions treat '&' as the mark of the access key.
QString caption(int index, const QString& path) {
  QString shown = path;
  shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
  // The first nine entries get the access keys 1 to 9 and the tenth gets 0, so index 0 gives "&1
  // path" and index 9 gives "1&0 path". The path is filled in last, so a "%1" inside it is left
  // alone.
  return index < 9 ? QStringLiteral("&%1 %2").arg(index + 1).arg(shown)
                   : QStringLiteral("1&0 %1").arg(shown);
}

void fill(WindowHost& main, QMenu& menu) {
  menu.clear();
  const QStringList list = recentPictures();
  for (int i = 0; i < list.size(); ++i) {
    // The action keeps its own copy of the path, not its place in the list, because the order can
    // change after the menu is filled.
    const QString path = list.at(i);
    QObject::connect(menu.addAction(caption(i, path)), &QAction::triggered, &main.mainWidget(),
                     [&main, path] { openRecentPicture(main, path); });
  }
  menu.menuAction()->setEnabled(!list.isEmpty());
}

}  // namespace

QStringList recentPictures() {
  QStringList list = QSettings(settingsPath(), QSettings::IniFormat).value(kKey).toStringList();
  list.removeAll(QString());
  while (list.size() > kRecentPictureCount) list.removeLast();
  return list;
}

void rememberRecentPicture(const QString& path) {
  const QString full = QFileInfo(path).absoluteFilePath();
  QStringList list = recentPictures();
  // Removing before prepending moves a known path to the front instead of listing it twice. Paths
  // are compared as text, and absoluteFilePath does not resolve symbolic links, so one file
  // reached by two paths takes two entries.
  list.removeAll(full);
  list.prepend(full);
  store(list);
}

void forgetRecentPicture(const QString& path) {
  // The path must be spelled as it is stored, that is, absolute; with no match nothing is written.
  QStringList list = recentPictures();
  if (list.removeAll(path) > 0) store(list);
}

void openRecentPicture(WindowHost& main, const QString& path) {
  // Both tests are needed: a file that fails to open but still exists keeps its entry.
  if (!openPictureDocument(main, path) && !QFileInfo::exists(path)) forgetRecentPicture(path);
}

QMenu* addRecentPicturesMenu(WindowHost& main, QMenu& fileMenu) {
  QMenu* menu = fileMenu.addMenu(QCoreApplication::translate("FileMenu", "Abrir &reciente"));
  menu->setObjectName(QStringLiteral("RecentPictures"));
  // Filled when the File menu opens too, so the item is disabled in time.
  QObject::connect(&fileMenu, &QMenu::aboutToShow, menu, [&main, menu] { fill(main, *menu); });
  QObject::connect(menu, &QMenu::aboutToShow, menu, [&main, menu] { fill(main, *menu); });
  fill(main, *menu);
  return menu;
}

}  // namespace pm
