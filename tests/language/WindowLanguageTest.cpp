/*
 * Starts the main window under various desktop languages and kept choices and checks the texts it
 * shows. A test first calls start, which sets the environment and the choice, installs the
 * translation and only then builds the window. It then compares the captions collected by shown
 * with one of two expected lists, or works the window to check history names, access keys and the
 * language menu. Environment, kept choice and translators outlive a window, so TearDown resets
 * them before the next test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTranslator>

#include "image/TypedImageSize.h"
#include "platform/Language.h"
#include "platform/PictureReasons.h"
#include "platform/Translations.h"
#include "shell/files/DialogAPI.h"
#include "shell/files/frmNew.h"
#include "shell/view/frmPaint.h"
#include "shell/window/frmMain.h"
#include "support/ScriptedDialogs.h"

namespace pm::test {
namespace {

// The program's start-up with a given desktop language and kept choice: the
// translation it installs (from the build tree's translations/ folder) and
// the main window built after it. Every translator goes with the fixture.
class WindowLanguage : public ::testing::Test {
 protected:
  void start(const char* lang, const char* choice = "desktop") {
    // These variables take precedence over LANG for the language of messages, so a value inherited
    // from the shell running the tests would hide the one set on the next line.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) qunsetenv(name);
    qputenv("LANG", lang);
    // Has to be kept before the translation is installed, since the choice can outweigh LANG:
    // es_ES.UTF-8 with "en" kept loads "en".
    keepLanguageChoice(QString::fromLatin1(choice));
    loaded = installChosenTranslation(QStringLiteral(PM_BUILD_DIR));
    main = std::make_unique<frmMain>(dialogs);
    main->Load();
    main->show();
    QApplication::processEvents();
  }

  void TearDown() override {
    // The window goes before the translators. Removing a translator makes Qt announce a language
    // change, and by then there is no window left to react to it.
    main.reset();
    QApplication::processEvents();
    // findChildren returns a list of its own, so deleting the translators, which also takes them
    // from the application's children, doesn't disturb the loop.
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(t);
      delete t;
    }
    keepLanguageChoice(QStringLiteral("desktop"));
    qputenv("LANG", "C");
  }

  // NewImage returns while the dialog is still open, so the caller can read or fill it and then
  // presses a button itself through Command1_Click.
  frmNew& newImageDialog() {
    main->NewImage();
    frmNew* dialog = main->newImageDialog();
    EXPECT_NE(dialog, nullptr);
    return *dialog;
  }

  // What a user reads in the menus, the New image dialog and a few messages.
  std::vector<std::pair<QString, QString>> shown() {
    // The first of each pair only labels a failure. The second is compared by position, so a text
    // added, dropped or moved here needs the same change in both kOwnText and kEnglish.
    std::vector<std::pair<QString, QString>> texts = {
        {QStringLiteral("File menu"), main->File->title()},
        {QStringLiteral("Edit menu"), main->Edit->title()},
        {QStringLiteral("Image menu"), main->Image->title()},
        {QStringLiteral("View menu"), main->View->title()},
        {QStringLiteral("Window menu"), main->Window->title()},
        {QStringLiteral("Help menu"), main->Help->title()},
        {QStringLiteral("New"), main->NewImageItem->text()},
        {QStringLiteral("Save as"), main->SaveAs->text()},
        {QStringLiteral("Undo"), main->Undo->text()},
        {QStringLiteral("Paste special"), main->PasteSpecial->text()},
        {QStringLiteral("Turn right"), main->TurnRight->text()},
        {QStringLiteral("Image size"), main->ImageSize->text()},
        {QStringLiteral("Fit"), main->FitItem->text()},
        {QStringLiteral("Grid"), main->GridItem->text()},
        {QStringLiteral("About"), main->AboutMorvaneItem->text()},
    };
    frmNew& dialog = newImageDialog();
    texts.emplace_back(QStringLiteral("New image title"), dialog.windowTitle());
    texts.emplace_back(QStringLiteral("New image OK"), dialog.Command1[1]->text());
    texts.emplace_back(QStringLiteral("New image cancel"), dialog.Command1[0]->text());
    texts.emplace_back(QStringLiteral("Foreground"), dialog.Option1[1]->text());
    // Presses button 0, whose caption was just read as the cancel text; button 1 is the one that
    // makes a picture, as in HistoryStatesAreNamedInEnglish.
    dialog.Command1_Click(0);
    texts.emplace_back(QStringLiteral("Damaged"), damagedReason());
    texts.emplace_back(QStringLiteral("Size rule"), imageSizeRule());
    // Keeps the text before the first semicolon. Qt separates file filters with ";;", so this is
    // the first filter alone, with its caption and its patterns.
    texts.emplace_back(QStringLiteral("Filter"), qtFileFilter(PictureFilter()).section(';', 0, 0));
    return texts;
  }

  void expectShown(const std::vector<QString>& expected) {
    const auto actual = shown();
    // Ends the function on differing counts, since the loop indexes expected by actual's size. The
    // two lists below have 22 texts each, matching 15 from the menus, 4 from the dialog and 3
    // messages.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
      EXPECT_EQ(actual[i].second, expected[i]) << actual[i].first.toStdString();
  }

  // Declared before main, so it is destroyed after the window that was built with it.
  ScriptedDialogs dialogs;
  std::unique_ptr<frmMain> main;
  QString loaded;
};

// The program's own text, exactly as it has always read.
const std::vector<QString> kOwnText = {
    QStringLiteral("&Archivo"),
    QStringLiteral("&Editar"),
    QStringLiteral("&Imagen"),
    QStringLiteral("&Ver"),
    QStringLiteral("&Ventana"),
    QStringLiteral("&Ayuda"),
    QStringLiteral("&Nuevo..."),
    QStringLiteral("Guardar como ..."),
    QStringLiteral("&Deshacer"),
    QStringLiteral("Pe&gado especial"),
    QStringLiteral("90° a la derecha"),
    QStringLiteral("&Imagen y Tamaño"),
    QStringLiteral("&Ajustar a la ventana"),
    QStringLiteral("&Cuadrícula"),
    QStringLiteral("&Acerca de Paint Morvane..."),
    QStringLiteral("Nueva imagen"),
    QStringLiteral("VALE"),
    QStringLiteral("Salir"),
    QStringLiteral("Primer plano"),
    QStringLiteral("The picture is damaged or incomplete."),
    QStringLiteral("Width and height must be whole numbers from 1 to 65535."),
    QStringLiteral(
        "All picture files (*.bmp *.BMP *.gif *.GIF *.jpeg *.JPEG *.jpg *.JPG *.png *.PNG)"),
};

// Same order as kOwnText. The last three texts are equal in both lists because the program's own
// wording of them is already English.
const std::vector<QString> kEnglish = {
    QStringLiteral("&File"),
    QStringLiteral("&Edit"),
    QStringLiteral("&Image"),
    QStringLiteral("&View"),
    QStringLiteral("&Window"),
    QStringLiteral("&Help"),
    QStringLiteral("&New..."),
    QStringLiteral("Save &As..."),
    QStringLiteral("&Undo"),
    QStringLiteral("Paste &Special"),
    QStringLiteral("90° Clockwise"),
    QStringLiteral("Image &Size..."),
    QStringLiteral("&Fit to Window"),
    QStringLiteral("Pixel &Grid"),
    QStringLiteral("&About Paint Morvane..."),
    QStringLiteral("New Image"),
    QStringLiteral("OK"),
    QStringLiteral("Cancel"),
    QStringLiteral("Foreground"),
    QStringLiteral("The picture is damaged or incomplete."),
    QStringLiteral("Width and height must be whole numbers from 1 to 65535."),
    QStringLiteral(
        "All picture files (*.bmp *.BMP *.gif *.GIF *.jpeg *.JPEG *.jpg *.JPG *.png *.PNG)"),
};

// The texts in the sources serve as the Spanish version, so no translation is installed and the
// returned name is empty.
TEST_F(WindowLanguage, SpanishDesktopShowsTheProgramsOwnText) {
  start("es_ES.UTF-8");
  EXPECT_TRUE(loaded.isEmpty());
  expectShown(kOwnText);
}

// The C locale names no language, and it gets the program's own text, not the English that an
// unshipped language falls back to.
TEST_F(WindowLanguage, CLocaleShowsTheProgramsOwnText) {
  start("C");
  EXPECT_TRUE(loaded.isEmpty());
  expectShown(kOwnText);
}

TEST_F(WindowLanguage, EnglishDesktopShowsEnglish) {
  start("en_US.UTF-8");
  EXPECT_EQ(loaded, QStringLiteral("en"));
  expectShown(kEnglish);
}

TEST_F(WindowLanguage, AnUnshippedLanguageShowsEnglish) {
  start("de_DE.UTF-8");
  EXPECT_EQ(loaded, QStringLiteral("en"));
  expectShown(kEnglish);
}

TEST_F(WindowLanguage, KeptChoiceOverridesTheDesktop) {
  start("es_ES.UTF-8", "en");
  EXPECT_EQ(loaded, QStringLiteral("en"));
  expectShown(kEnglish);
}

// A state's name is recorded in the language the program speaks.
TEST_F(WindowLanguage, HistoryStatesAreNamedInEnglish) {
  start("en_US.UTF-8");
  frmNew& dialog = newImageDialog();
  dialog.Command1_Click(1);
  QApplication::processEvents();
  frmPaint* document = main->activeDocument();
  ASSERT_NE(document, nullptr);
  main->InvertImage->trigger();
  QApplication::processEvents();
  const auto& states = document->model().history().states();
  // Making the picture is itself the first state, so one inversion after it gives two.
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0]->name, QStringLiteral("New"));
  EXPECT_EQ(states[1]->name, QStringLiteral("Invert Image"));
  EXPECT_EQ(document->model().Tag, QStringLiteral("Untitled"));
}

// Each English menu's access keys are its own: no two items of one menu share
// a letter.
TEST_F(WindowLanguage, EnglishAccessKeysAreUniqueInEachMenu) {
  start("en_US.UTF-8");
  // findChildren goes through all levels, so submenus are checked too, each as a menu of its own.
  const QList<QMenu*> menus = main->menuBar()->findChildren<QMenu*>();
  ASSERT_FALSE(menus.empty());
  // "&&" is a plain ampersand; the letter after a lone "&" is the key.
  const auto keyOf = [](const QString& text) {
    // Stopping at i + 1 keeps a trailing "&" from reading past the end. "Image &Size..." gives
    // 's'. In "A && &B" the pair at 2 and 3 is stepped over as a whole, and the "&" at 5 gives
    // 'b'. Lower case makes "&S" and "&s" count as the same key.
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
      if (text.at(i) == QLatin1Char('&')) {
        if (text.at(i + 1) != QLatin1Char('&')) return text.at(i + 1).toLower();
        ++i;
      }
    return QChar();
  };
  QStringList bar;
  for (QAction* a : main->menuBar()->actions()) bar.append(a->text());
  for (QMenu* menu : menus) {
    // A new set for each menu, so two menus may use the same letter.
    QSet<QChar> seen;
    for (QAction* a : menu->actions()) {
      const QChar key = keyOf(a->text());
      // Separators and captions without a key all give the null character and would otherwise
      // count as duplicates of each other.
      if (key.isNull()) continue;
      EXPECT_FALSE(seen.contains(key))
          << menu->title().toStdString() << ": " << a->text().toStdString();
      seen.insert(key);
    }
  }
  QSet<QChar> barKeys;
  for (const QString& title : bar) {
    const QChar key = keyOf(title);
    // Titles aren't skipped for lacking a key here, so a second title without one fails as a
    // duplicate null character.
    EXPECT_FALSE(barKeys.contains(key)) << title.toStdString();
    barKeys.insert(key);
  }
}

TEST_F(WindowLanguage, LanguageMenuKeepsTheChoiceForTheNextStart) {
  start("en_US.UTF-8");
  // Found by object name, which stays the same whatever language the title is in.
  auto* menu = main->Help->findChild<QMenu*>(QStringLiteral("LanguageMenu"));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title(), QStringLiteral("&Language"));
  QStringList captions;
  QAction* spanish = nullptr;
  for (QAction* a : menu->actions()) {
    if (a->isSeparator()) continue;
    captions.append(a->text());
    if (a->data().toString() == QStringLiteral("es")) spanish = a;
    // start kept "desktop" by default, so that entry alone must be checked when the menu is first
    // read.
    EXPECT_EQ(a->isChecked(), a->data().toString() == QStringLiteral("desktop"))
        << a->text().toStdString();
  }
  EXPECT_EQ(captions, (QStringList{QStringLiteral("E&spañol"), QStringLiteral("&English"),
                                   QStringLiteral("As the &Desktop")}));
  ASSERT_NE(spanish, nullptr);
  spanish->trigger();
  EXPECT_TRUE(spanish->isChecked());
  // The entry's data, not its caption, is what gets kept: "es" for the Spanish one.
  EXPECT_EQ(keptLanguageChoice(), QStringLiteral("es"));
  // The scripted dialogs record messages instead of waiting for a user; one choice must give
  // exactly one message.
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Language"));
  EXPECT_EQ(dialogs.messages[0].text,
            QStringLiteral("The program will speak the chosen language from its next start."));
  // The window speaks on in the language it was built in.
  EXPECT_EQ(main->File->title(), QStringLiteral("&File"));
}

}  // namespace
}  // namespace pm::test
