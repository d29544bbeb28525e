/*
 * Builds the language submenu and stores the user's pick. Every item carries its choice string,
 * and the one equal to the kept choice starts out checked. Picking another goes through choose(),
 * which keeps it and then tells the user that it takes effect at the next start; the running
 * interface is not retranslated.
 */
#include "shell/window/LanguageMenu.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>

#include "platform/Dialogs.h"
#include "platform/Language.h"
#include "platform/Translations.h"
#include "shell/view/WindowHost.h"

namespace pm {

namespace {

// A language is named in itself, so a user who cannot read the current one
// still finds their own.
QString nativeName(const QString& code) {
  const QString name = QLocale(code).nativeLanguageName();
  // Only the first letter is raised, as in "français" to "Français"; a language without a native
  // name shows its code.
  return name.isEmpty() ? code : name.left(1).toUpper() + name.mid(1);
}

void choose(WindowHost& main, const QString& choice) {
  // Clicking the item already in force triggers it too, so an unchanged choice ends here without a
  // message.
  if (choice == keptLanguageChoice()) return;
  keepLanguageChoice(choice);
  main.dialogs().messageBox(
      &main.mainWidget(),
      QCoreApplication::translate(
          "LanguageMenu", "The program will speak the chosen language from its next start."),
      MsgButtons::Ok, MsgIcon::Information, QCoreApplication::translate("LanguageMenu", "Idioma"));
}

}  // namespace

QMenu* addLanguageMenu(QMenu& help, WindowHost& main) {
  QMenu* menu = help.addMenu(QCoreApplication::translate("LanguageMenu", "&Idioma"));
  menu->setObjectName(QStringLiteral("LanguageMenu"));
  auto* group = new QActionGroup(menu);
  group->setExclusive(true);
  const QString kept = keptLanguageChoice();
  const auto add = [&](const QString& caption, const QString& choice) {
    QAction* item = menu->addAction(caption);
    item->setCheckable(true);
    item->setChecked(choice == kept);
    item->setData(choice);
    group->addAction(item);
    // Listens to triggered, not toggled, so the setChecked above cannot open the message box while
    // the menu is being built.
    QObject::connect(item, &QAction::triggered, &main.mainWidget(),
                     [&main, choice] { choose(main, choice); });
  };
  add(QStringLiteral("E&spañol"), QString::fromLatin1(kLanguageSpanish));
  add(QStringLiteral("&English"), QString::fromLatin1(kLanguageEnglish));
  // Spanish and English are already listed above with their own access keys, so they are skipped
  // here to avoid a second entry.
  for (const QString& code :
       shippedLanguages(translationFolders(QCoreApplication::applicationDirPath())))
    if (code != QLatin1String(kLanguageSpanish) && code != QLatin1String(kLanguageEnglish))
      add(nativeName(code), code);
  menu->addSeparator();
  add(QCoreApplication::translate("LanguageMenu", "&Del escritorio"),
      QString::fromLatin1(kLanguageFromDesktop));
  return menu;
}

}  // namespace pm
