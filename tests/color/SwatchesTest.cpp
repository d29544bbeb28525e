#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include "color/ColorPanel.h"
#include "color/MouseInput.h"
#include "color/SwatchPanel.h"
#include "color/frmNewSwatch.h"
#include "platform/PictureBox.h"
#include "support/MainWindowFixture.h"

namespace pm::test {
namespace {

class Swatches : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(folder.isValid());
    panel().setSwatchFolder(folder.path());
  }

  SwatchPanel& panel() { return main->swatches(); }
  QString filePath() const { return folder.filePath(QStringLiteral("swatches/Default.swt")); }

  void writeFile(const QByteArray& text) {
    QDir(folder.path()).mkpath(QStringLiteral("swatches"));
    QFile file(filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  QByteArray readFile() {
    QFile file(filePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  void load(const QByteArray& text) {
    writeFile(text);
    panel().LoadSwatches(QStringLiteral("Default.swt"));
  }
  static QByteArray numbered(int count) {
    QByteArray text;
    for (int i = 0; i < count; ++i)
      text += QByteArray::number(i * 1000) + " Swatch " + QByteArray::number(i) + "\r\n";
    return text;
  }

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
  ASSERT_EQ(panel().Swatch.size(), 25u);
  const struct {
    int index, x, y;
  } places[] = {{0, 0, 0},     {1, 12, 0},  {9, 108, 0}, {10, 0, 12},
                {19, 108, 12}, {20, 0, 24}, {24, 48, 24}};
  for (const auto& p : places) {
    EXPECT_EQ(panel().Swatch[p.index]->pos(), QPoint(p.x, p.y)) << p.index;
    EXPECT_FALSE(panel().Swatch[p.index]->isHidden());
  }
  EXPECT_EQ(panel().Swatch[24]->BackColor(), 24000);
  EXPECT_EQ(panel().Swatch[24]->toolTip(), QStringLiteral("Swatch 24"));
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
  panel().ScrollSwatch->setValue(40);
  EXPECT_EQ(panel().SwatchScroll->y(), -40);
}

TEST_F(Swatches, ReaderSkipsBlankAndDamagedLinesAndTrimsNames) {
  load(
      "255   Red  \r\n\r\n\r\n65280 Leaf  green\n"
      "no number\r\nRed\r\n-5 negative\r\n16777216 too large\r\n 12 leading space\r\n"
      "16711680 \r\n");
  ASSERT_EQ(panel().Swatch.size(), 3u);
  EXPECT_EQ(panel().Swatch[0]->toolTip(), QStringLiteral("Red"));
  EXPECT_EQ(panel().Swatch[1]->toolTip(), QStringLiteral("Leaf  green"));
  EXPECT_EQ(panel().Swatch[1]->pos(), QPoint(12, 0));
  EXPECT_EQ(panel().Swatch[2]->BackColor(), RGB(0, 0, 255));
  EXPECT_EQ(panel().Swatch[2]->toolTip(), QString());
}

TEST_F(Swatches, MissingFileStartsWithAnEmptyPanel) {
  panel().LoadSwatches(QStringLiteral("Default.swt"));
  ASSERT_EQ(panel().Swatch.size(), 1u);
  EXPECT_TRUE(panel().Swatch[0]->isHidden());
  EXPECT_TRUE(panel().entries().empty());
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Swatches, ClickSetsTheChipTheBarsEdit) {
  load("255 Red\r\n16711680 Blue\r\n");
  click(panel().Swatch[0]);
  EXPECT_EQ(main->foregroundColour(), RGB(255, 0, 0));
  EXPECT_EQ(main->colors().ColorBlend[0]->BackColor(), RGB(255, 0, 0));

  click(main->colors().ColorBlend[1]);
  click(panel().Swatch[1], QPointF(2, 2), Qt::RightButton);
  EXPECT_EQ(main->backgroundColour(), RGB(0, 0, 255));
  EXPECT_EQ(main->foregroundColour(), RGB(255, 0, 0));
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
  EXPECT_FALSE(main->isEnabled());
  EXPECT_EQ(dialog->SwatchColor[0]->BackColor(), RGB(1, 2, 3));
  dialog->txtSwatch->setText(QStringLiteral("Deep  sea "));
  dialog->Command1[0]->click();
  QApplication::processEvents();

  EXPECT_EQ(panel().newSwatchDialog(), nullptr);
  EXPECT_TRUE(main->isEnabled());
  ASSERT_EQ(panel().Swatch.size(), 3u);
  EXPECT_EQ(panel().Swatch[2]->pos(), QPoint(24, 0));
  EXPECT_EQ(panel().Swatch[2]->BackColor(), RGB(1, 2, 3));
  EXPECT_EQ(readFile(), QByteArray("255 Red\r\n65280 Leaf  green\r\n197121 Deep  sea \r\n\r\n"));
}

TEST_F(Swatches, AddedSwatchIsThereAfterARestart) {
  load(numbered(10));
  main->SelColor[0]->setBackColor(RGB(9, 8, 7));
  addSwatch(QStringLiteral(" Late  autumn "));
  // The row was full: the new swatch starts the next one.
  EXPECT_EQ(panel().Swatch[10]->pos(), QPoint(0, 12));
  EXPECT_EQ(panel().SwatchScroll->height(), 51);

  frmMain restarted(dialogs);
  restarted.swatches().setSwatchFolder(folder.path());
  restarted.Load();
  ASSERT_EQ(restarted.swatches().Swatch.size(), 11u);
  EXPECT_EQ(restarted.swatches().Swatch[10]->BackColor(), RGB(9, 8, 7));
  // Inner spaces survive; the outer ones go at the load.
  EXPECT_EQ(restarted.swatches().Swatch[10]->toolTip(), QStringLiteral("Late  autumn"));
}

TEST_F(Swatches, FirstSwatchOfAnEmptyPanelTakesTheHoldersPlace) {
  main->SelColor[0]->setBackColor(RGB(200, 0, 0));
  addSwatch(QStringLiteral("Only"));
  ASSERT_EQ(panel().Swatch.size(), 1u);
  EXPECT_FALSE(panel().Swatch[0]->isHidden());
  EXPECT_EQ(panel().Swatch[0]->pos(), QPoint(0, 0));
  EXPECT_EQ(readFile(), QByteArray("200 Only\r\n\r\n"));
}

TEST_F(Swatches, EmptyNameIsRefusedAndTheDialogStays) {
  load("255 Red\r\n");
  frmNewSwatch* dialog = openNewSwatch();
  ASSERT_NE(dialog, nullptr);
  for (const QString& name : {QString(), QStringLiteral("   ")}) {
    dialog->txtSwatch->setText(name);
    emit dialog->txtSwatch->returnPressed();  // Enter in the name box
  }
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("You have to enter a name for the swatch."));
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Name required"));
  EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Warning);
  EXPECT_EQ(panel().newSwatchDialog(), dialog);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(panel().Swatch.size(), 1u);
  EXPECT_EQ(readFile(), QByteArray("255 Red\r\n"));

  dialog->Command1[1]->click();
  QApplication::processEvents();
  EXPECT_EQ(panel().newSwatchDialog(), nullptr);
  EXPECT_TRUE(main->isEnabled());
  EXPECT_EQ(panel().Swatch.size(), 1u);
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

}  // namespace
}  // namespace pm::test
