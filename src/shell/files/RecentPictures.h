#pragma once

#include <QString>
#include <QStringList>

class QMenu;

namespace pm {

class WindowHost;

// The pictures last opened or saved, newest first, at most this many.
inline constexpr int kRecentPictureCount = 10;

// The list is kept per user across starts, in the user's config folder.
QStringList recentPictures();
// Puts the path first (once) and drops the oldest beyond the count.
void rememberRecentPicture(const QString& path);
void forgetRecentPicture(const QString& path);

// Opens a picture of the list in its own window. One that can no longer be
// read gets the usual message, and one that no longer exists leaves the list.
void openRecentPicture(WindowHost& main, const QString& path);

// Adds the submenu "Abrir &reciente" to the menu, listing the pictures each
// time the menu is shown; disabled while the list is empty. Its object name
// is "RecentPictures".
QMenu* addRecentPicturesMenu(WindowHost& main, QMenu& fileMenu);

}  // namespace pm
