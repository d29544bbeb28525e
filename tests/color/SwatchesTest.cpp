/*
 * Drives the swatch panel of a real main window with simulated clicks and keys, and checks the
 * result in four places: the entries in memory, the geometry and pixels of the strip, the file on
 * disk and the messages shown. A test usually starts by writing a swatch file into a temporary
 * folder and having the panel load it; new swatches go in through the name dialog, which appends
 * an entry and rewrites the file. Expected numbers follow from the layout: ten swatches to a row,
 * 12 pixels from one to the next. The last tests make saving fail and check that the swatch still
 * stays in memory.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolTip>

#include "color/ColorPanel.h"
#include "color/MouseInput.h"
#include "color/SwatchHome.h"
#include "color/SwatchPanel.h"
#include "color/SwatchStrip.h"
#include "color/frmNewSwatch.h"
#include "platform/PictureBox.h"
#include "platform/SystemColours.h"
#include "support/KeyInput.h"
#include "support/MainWindowFixture.h"
#include "support/OrdinaryUserFileAccess.h"

namespace pm::test {
namespace {

// Gives each test its own folder, so the files written by one test cannot reach another. The
// folder is set on the panel but nothing is loaded: a test that skips load() begins with no swatch
// file at all.
class Swatches : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(folder.isValid());
    panel().setSwatchFolder(folder.path());
  }

  SwatchPanel& panel() { return main->swatches(); }
  // The panel is given the outer folder and looks in its "swatches" subfolder, so this path has to
  // match the one the panel builds itself.
  QString filePath() const { return folder.filePath(QStringLiteral("swatches/Default.swt")); }

  // Opened without text mode, so line endings reach the disk exactly as given. The file is closed
  // when this returns, which is why load() can read it straight afterwards. A failed ASSERT leaves
  // only this helper, not the test that called it.
  void writeFile(const QByteArray& text) {
    QDir(folder.path()).mkpath(QStringLiteral("swatches"));
    QFile file(filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  // A missing file and an empty one both give an empty array.
  QByteArray readFile() {
    QFile file(filePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  void load(const QByteArray& text) {
    writeFile(text);
    panel().LoadSwatches(QStringLiteral("Default.swt"));
  }
  // Colour and name both carry the index, so a misplaced swatch shows: entry 24 is the line "24000
  // Swatch 24".
  static QByteArray numbered(int count) {
    QByteArray text;
    for (int i = 0; i < count; ++i)
      text += QByteArray::number(i * 1000) + " Swatch " + QByteArray::number(i) + "\r\n";
    return text;
  }

  int count() { return static_cast<int>(panel().entries().size()); }
  // The index is not checked here, so tests assert count() first.
  const SwatchEntry& swatch(int i) { return panel().entries()[i]; }
  QPoint place(int i) { return panel().SwatchScroll->swatchRect(i).topLeft(); }
  // The colour the strip shows in the middle of swatch i.
  Colour shownColour(int i) {
    // Grabs a single pixel from the strip itself, in strip coordinates, so the scroll position
    // does not matter.
    const QPoint centre = panel().SwatchScroll->swatchRect(i).center();
    return fromQRgb(panel().SwatchScroll->grab(QRect(centre, QSize(1, 1))).toImage().pixel(0, 0));
  }
  void clickSwatch(int i, Qt::MouseButton button = Qt::LeftButton) {
    click(panel().SwatchScroll, panel().SwatchScroll->swatchRect(i).center(), button);
  }

  // Clicks two pixels above the strip's lower edge, below the last row of swatches, where a new
  // one is offered. The strip grows with the list, so the height is read at each call. The result
  // is null if no dialog opened.
  frmNewSwatch* openNewSwatch() {
    click(panel().SwatchScroll, QPointF(100, panel().SwatchScroll->height() - 2));
    return panel().newSwatchDialog();
  }
  void addSwatch(const QString& name) {
    frmNewSwatch* dialog = openNewSwatch();
    ASSERT_NE(dialog, nullptr);
    dialog->txtSwatch->setText(name);
    dialog->Command1[0]->click();
  }

  QTemporaryDir folder;
};

TEST_F(Swatches, TwentyFiveSwatchesLayOutTenTenFive) {
  load(numbered(25));
  ASSERT_EQ(count(), 25);
  // Column is index % 10 and row is index / 10, each times 12: index 19 gives 9 * 12 = 108 and 1 *
  // 12 = 12.
  const struct {
    int index, x, y;
  } places[] = {{0, 0, 0},     {1, 12, 0},  {9, 108, 0}, {10, 0, 12},
                {19, 108, 12}, {20, 0, 24}, {24, 48, 24}};
  for (const auto& p : places) {
    EXPECT_EQ(place(p.index), QPoint(p.x, p.y)) << p.index;
    EXPECT_EQ(shownColour(p.index), p.index * 1000) << p.index;
  }
  EXPECT_EQ(swatch(24).colour, 24000);
  EXPECT_EQ(swatch(24).name, QStringLiteral("Swatch 24"));
  // The next free place is in the row at 24, and 24 + 39 = 63. That is less than the 93 visible
  // pixels, so there is nothing to scroll.
  EXPECT_EQ(panel().SwatchScroll->height(), 63);
  EXPECT_FALSE(panel().ScrollSwatch->isEnabled());
}

TEST_F(Swatches, ALongListScrollsTheStrip) {
  load(numbered(100));
  // Ten full rows: the next free row is at 120, so the strip is 39 + 120.
  EXPECT_EQ(panel().SwatchScroll->height(), 159);
  EXPECT_TRUE(panel().ScrollSwatch->isEnabled());
  EXPECT_EQ(panel().ScrollSwatch->maximum(), 159 - 93);
  EXPECT_EQ(panel().ScrollSwatch->singleStep(), 13);
  // The bar moves the whole strip widget up. Swatch 99 sits at y 108 in the strip, so it now
  // appears at 68, inside the 93 visible pixels.
  panel().ScrollSwatch->setValue(40);
  EXPECT_EQ(panel().SwatchScroll->y(), -40);
  // The last row, scrolled into view, shows its swatches.
  EXPECT_EQ(shownColour(99), 99000);
}

TEST_F(Swatches, ReaderSkipsBlankAndDamagedLinesAndTrimsNames) {
  load(
      "255   Red  \r\n\r\n\r\n65280 Leaf  green\n"
      "no number\r\nRed\r\n-5 negative\r\n16777216 too large\r\n 12 leading space\r\n"
      "16711680 \r\n");
  // Three lines survive: the two with names and the last, whose name is empty. A line is dropped
  // if it starts with a space or a word, or if its number is negative or above 16777215. A bare
  // line feed ends a line as well as CR LF does.
  ASSERT_EQ(count(), 3);
  EXPECT_EQ(swatch(0).name, QStringLiteral("Red"));
  EXPECT_EQ(swatch(1).name, QStringLiteral("Leaf  green"));
  // Skipped lines take up no place in the strip.
  EXPECT_EQ(place(1), QPoint(12, 0));
  // Red is in the lowest byte: 16711680 is 255 * 65536, which is pure blue.
  EXPECT_EQ(swatch(2).colour, RGB(0, 0, 255));
  EXPECT_EQ(swatch(2).name, QString());
}

TEST_F(Swatches, MissingFileStartsWithAnEmptyPanel) {
  // Three swatches are loaded first, so the empty panel below shows that a load clears the old
  // entries even when the file is gone.
  load(numbered(3));
  QFile::remove(filePath());
  panel().LoadSwatches(QStringLiteral("Default.swt"));
  EXPECT_TRUE(panel().entries().empty());
  EXPECT_EQ(panel().SwatchScroll->height(), 21);
  EXPECT_EQ(shownColour(0), systemColour(SystemColour::ButtonFace));
  EXPECT_TRUE(dialogs.messages.empty());
}

// A swatch names itself under the pointer; the strip between and below the
// swatches offers a new one.
TEST_F(Swatches, ToolTipsNameTheSwatchUnderThePointer) {
  load("255 Red\r\n16711680 Deep blue\r\n");
  SwatchStrip* strip = panel().SwatchScroll;
  // A swatch covers 13 pixels at a step of 12, so x = 12 lies in both rectangles, and (24, 12) is
  // the last corner of the second swatch.
  const struct {
    QPoint pos;
    const char* tip;
  } cases[] = {{{6, 6}, "Red"},
               {{12, 6}, "Deep blue"},  // the shared border belongs to the later swatch
               {{24, 12}, "Deep blue"},
               {{30, 6}, "Add New Swatch"},
               {{6, 30}, "Add New Swatch"}};
  for (const auto& c : cases) {
    QHelpEvent help(QEvent::ToolTip, c.pos, strip->mapToGlobal(c.pos));
    QApplication::sendEvent(strip, &help);
    EXPECT_EQ(QToolTip::text(), QString::fromUtf8(c.tip)) << c.pos.x() << "," << c.pos.y();
    QToolTip::hideText();
  }
}

TEST_F(Swatches, ClickSetsTheChipTheBarsEdit) {
  load("255 Red\r\n16711680 Blue\r\n");
  clickSwatch(0);
  EXPECT_EQ(main->foregroundColour(), RGB(255, 0, 0));
  EXPECT_EQ(main->colors().ColorBlend[0]->BackColor(), RGB(255, 0, 0));
  EXPECT_EQ(panel().newSwatchDialog(), nullptr);

  // Selects the background chip, so the next swatch goes there and the foreground keeps its red.
  click(main->colors().ColorBlend[1]);
  clickSwatch(1, Qt::RightButton);
  EXPECT_EQ(main->backgroundColour(), RGB(0, 0, 255));
  EXPECT_EQ(main->foregroundColour(), RGB(255, 0, 0));
}

TEST_F(Swatches, PressOnASwatchAndReleaseElsewhereDoesNothing) {
  load("255 Red\r\n");
  SwatchStrip* strip = panel().SwatchScroll;
  press(strip, strip->swatchRect(0).center());
  // The release lands on free strip, where a complete click would offer a new swatch; hence the
  // check for a dialog as well as for the colour.
  release(strip, QPointF(60, 10));
  EXPECT_EQ(main->foregroundColour(), kBlack);
  EXPECT_EQ(panel().newSwatchDialog(), nullptr);
}

TEST_F(Swatches, NewSwatchStoresTheForegroundAndRewritesTheFile) {
  load("255 Red\r\n65280 Leaf  green\r\n");
  main->SelColor[0]->setBackColor(RGB(1, 2, 3));
  main->ApplyColors();
  click(main->colors().ColorBlend[1]);  // the bars edit the background

  frmNewSwatch* dialog = openNewSwatch();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->parentWidget(), nullptr);
  // The main window is disabled for as long as the dialog is open, and must be enabled again on
  // every way out of it.
  EXPECT_FALSE(main->isEnabled());
  EXPECT_EQ(dialog->SwatchColor[0]->BackColor(), RGB(1, 2, 3));
  dialog->txtSwatch->setText(QStringLiteral("Deep  sea "));
  dialog->Command1[0]->click();
  QApplication::processEvents();

  EXPECT_EQ(panel().newSwatchDialog(), nullptr);
  EXPECT_TRUE(main->isEnabled());
  ASSERT_EQ(count(), 3);
  EXPECT_EQ(place(2), QPoint(24, 0));
  EXPECT_EQ(swatch(2).colour, RGB(1, 2, 3));
  EXPECT_EQ(shownColour(2), RGB(1, 2, 3));
  // 197121 is 1 + 2 * 256 + 3 * 65536. The name is stored untrimmed, and the file ends with an
  // empty line that the reader skips.
  EXPECT_EQ(readFile(), QByteArray("255 Red\r\n65280 Leaf  green\r\n197121 Deep  sea \r\n\r\n"));
}

TEST_F(Swatches, AddedSwatchIsThereAfterARestart) {
  load(numbered(10));
  main->SelColor[0]->setBackColor(RGB(9, 8, 7));
  addSwatch(QStringLiteral(" Late  autumn "));
  // The row was full: the new swatch starts the next one.
  EXPECT_EQ(place(10), QPoint(0, 12));
  // The next free place is still in the second row: 12 + 39 = 51.
  EXPECT_EQ(panel().SwatchScroll->height(), 51);

  frmMain restarted(dialogs);
  // The folder has to be set before Load(), which reads the swatches.
  restarted.swatches().setSwatchFolder(folder.path());
  restarted.Load();
  ASSERT_EQ(restarted.swatches().entries().size(), 11u);
  EXPECT_EQ(restarted.swatches().entries()[10].colour, RGB(9, 8, 7));
  // Inner spaces survive; the outer ones go at the load.
  EXPECT_EQ(restarted.swatches().entries()[10].name, QStringLiteral("Late  autumn"));
}

// No file is loaded here, so the save has to work where no swatch file exists yet.
TEST_F(Swatches, FirstSwatchOfAnEmptyPanelIsTheFilesFirstLine) {
  main->SelColor[0]->setBackColor(RGB(200, 0, 0));
  addSwatch(QStringLiteral("Only"));
  ASSERT_EQ(count(), 1);
  EXPECT_EQ(place(0), QPoint(0, 0));
  EXPECT_EQ(shownColour(0), RGB(200, 0, 0));
  EXPECT_EQ(panel().SwatchScroll->height(), 39);
  EXPECT_EQ(readFile(), QByteArray("200 Only\r\n\r\n"));
}

TEST_F(Swatches, EmptyNameIsRefusedAndTheDialogStays) {
  load("255 Red\r\n");
  frmNewSwatch* dialog = openNewSwatch();
  ASSERT_NE(dialog, nullptr);
  // A name of spaces alone counts as empty, so each of the two attempts adds one message.
  for (const QString& name : {QString(), QStringLiteral("   ")}) {
    dialog->txtSwatch->setText(name);
    typeKey(dialog, Qt::Key_Return);  // Enter in the name box
  }
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("You have to enter a name for the swatch."));
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Name required"));
  EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Warning);
  EXPECT_EQ(panel().newSwatchDialog(), dialog);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(count(), 1);
  // A save would have added the empty line at the end, so equal bytes show that the file was not
  // rewritten.
  EXPECT_EQ(readFile(), QByteArray("255 Red\r\n"));

  dialog->Command1[1]->click();
  QApplication::processEvents();
  EXPECT_EQ(panel().newSwatchDialog(), nullptr);
  EXPECT_TRUE(main->isEnabled());
  EXPECT_EQ(count(), 1);
}

TEST_F(Swatches, NameDialogTakesReturnAndEscape) {
  load("255 Red\r\n");
  frmNewSwatch* dialog = openNewSwatch();
  ASSERT_NE(dialog, nullptr);
  typeKey(dialog, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_EQ(panel().newSwatchDialog(), nullptr);
  EXPECT_TRUE(main->isEnabled());
  EXPECT_EQ(count(), 1);

  // Opening the dialog again also shows that Escape left the panel ready for another one.
  dialog = openNewSwatch();
  ASSERT_NE(dialog, nullptr);
  dialog->txtSwatch->setText(QStringLiteral("Keyed"));
  typeKey(dialog, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(panel().newSwatchDialog(), nullptr);
  ASSERT_EQ(count(), 2);
  EXPECT_EQ(swatch(1).name, QStringLiteral("Keyed"));
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Swatches, UnwritableFileIsReportedAndTheSwatchStaysForThisRun) {
  // A plain file where the swatch folder should be: nothing can be written.
  QFile blocker(folder.filePath(QStringLiteral("swatches")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  addSwatch(QStringLiteral("Kept"));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Swatches"));
  EXPECT_EQ(panel().entries().size(), 1u);
  EXPECT_EQ(panel().entries()[0].name, QStringLiteral("Kept"));
  EXPECT_TRUE(main->isEnabled());
}

// An installed program whose user may not write the config folder: the
// panel shows the installed default, and the first swatch that cannot be
// saved says that new swatches are not kept; the second says nothing more.
TEST_F(Swatches, AnUnwritableConfigFolderShowsTheDefaultAndSaysOnceThatNothingIsKept) {
  // Laid out like an installed program: the default is found in share/paint-morvane beside the bin
  // folder.
  const QString program = folder.filePath(QStringLiteral("bin"));
  const QString config = folder.filePath(QStringLiteral("config"));
  ASSERT_TRUE(QDir().mkpath(program) && QDir().mkpath(config) &&
              QDir().mkpath(folder.filePath(QStringLiteral("share/paint-morvane"))));
  QFile installed(folder.filePath(QStringLiteral("share/paint-morvane/Default.swt")));
  ASSERT_TRUE(installed.open(QIODevice::WriteOnly));
  installed.write("255 Red\r\n65280 Green\r\n");
  installed.close();
  // The ordinary user may pass through the test's folder and read the
  // default, but not write the config folder.
  const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                        QFile::ReadOther | QFile::ExeOther;
  // Done only after all folders and files exist, since nothing can be added to a read-only folder.
  for (const QString& path : {folder.path(), config, program})
    QFile::setPermissions(path, readOnly);
  const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
  {
    OrdinaryUserFileAccess asUser;
    panel().setSwatchHome(swatchHome(program));
    panel().LoadSwatches(QStringLiteral("Default.swt"));
    ASSERT_EQ(count(), 2);
    EXPECT_EQ(swatch(1).name, QStringLiteral("Green"));

    addSwatch(QStringLiteral("Mine"));
    addSwatch(QStringLiteral("Also mine"));
  }
  qputenv("XDG_CONFIG_HOME", savedConfig);
  // The temporary folder can be removed only if its owner may write to it. The config and bin
  // folders are empty, so they can stay read-only.
  QFile::setPermissions(folder.path(), readOnly | QFile::WriteOwner);
  EXPECT_EQ(count(), 4);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("not kept")));
  // A failed save must not leave even an empty subfolder behind.
  EXPECT_EQ(QDir(config).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

}  // namespace
}  // namespace pm::test
