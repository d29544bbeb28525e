#include <qtestspontaneevent.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "options/FontRows.h"
#include "options/HandDrawnButton.h"
#include "options/OptionsInput.h"
#include "options/frmControls.h"
#include "options/frmFontStyle.h"
#include "options/frmFonts.h"
#include "options/frmSelector.h"
#include "platform/PictureBox.h"
#include "platform/Rounding.h"
#include "platform/SystemColours.h"
#include "support/MainWindowFixture.h"
#include "tools/ToolTable.h"

namespace pm::test {
namespace {

constexpr int kTextSize = 7;
constexpr int kBoldItalic = 3;

QStringList numberedNames(int count) {
  QStringList names;
  for (int i = 0; i < count; ++i)
    names.append(QStringLiteral("Font %1").arg(i, 3, 10, QLatin1Char('0')));
  return names;
}

void clickAt(QWidget* w, QPointF pos) {
  sendMouse(w, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
  sendMouse(w, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}

class FontPickers : public MainWindowTest {
 protected:
  // A main window whose font list is made from `names`, given in this order.
  void restartWith(const QStringList& names) {
    main.reset();
    main = std::make_unique<frmMain>(dialogs);
    main->setFontSource([names] { return names; });
    main->Load();
    main->show();
    QApplication::processEvents();
  }

  frmControls& controls() { return *main->controls(); }
  frmFonts& fonts() { return *main->fonts(); }
  frmFontStyle& styles() { return *main->fontStyles(); }
  FontRows& rows() { return *fonts().FontScroll; }

  void openFonts() {
    main->SelectTool(kTextTool);
    clickOn(controls().CmdFont);
  }
  void openStyles() {
    main->SelectTool(kTextTool);
    clickOn(controls().CmdFontStyle);
  }
  // A point on entry i's sample line, in the entries' own pixels.
  QPointF onEntry(int i) { return QPointF(20, rows().sampleTop(i) + 2); }
  void hoverEntry(int i) { sendMouse(&rows(), QEvent::MouseMove, onEntry(i), Qt::NoButton, {}); }
  // The colour the entries show at the right end of entry i's name line,
  // clear of any text.
  QRgb entryBack(int i) {
    return rows().grab().toImage().pixel(rows().width() - 2, rows().nameTop(i) + 1);
  }

  bool fontsOpen() { return fonts().isVisible(); }
  bool stylesOpen() { return styles().isVisible(); }
};

// Whatever order the names come in, the list is sorted without regard to
// case and holds each name once; the bar names its first entry at start-up,
// before the list is ever opened.
TEST_F(FontPickers, SortsTheNamesAndNamesTheFirstOnTheBar) {
  struct Case {
    QStringList given;
    QStringList listed;
  };
  const QString fallback = SurfaceFont{}.name;
  for (const Case& c : {
           Case{{"zeta", "beta", "Alpha", "Beta", "alpha", "zeta"},
                {"Alpha", "alpha", "Beta", "beta", "zeta"}},
           Case{{"Only"}, {"Only"}},
           Case{{}, {fallback}},
       }) {
    restartWith(c.given);
    EXPECT_EQ(fonts().names(), c.listed) << c.given.join(',').toStdString();
    EXPECT_EQ(controls().LblFont->text(), QLatin1Char(' ') + c.listed.first());
    EXPECT_EQ(controls().chosenFontName(), c.listed.first());
    EXPECT_FALSE(fonts().entriesBuilt());
  }
}

TEST_F(FontPickers, TheScreenFontsAreListedWithoutPrivateOnes) {
  const QStringList names = fonts().names();
  const QStringList families = QFontDatabase::families();
  ASSERT_FALSE(names.isEmpty());
  for (int i = 0; i < names.size(); ++i) {
    // Each name once, without the foundry of a family installed twice.
    const bool listed = std::any_of(families.begin(), families.end(), [&](const QString& f) {
      return f == names[i] || f.startsWith(names[i] + QStringLiteral(" ["));
    });
    EXPECT_TRUE(listed) << names[i].toStdString();
    EXPECT_FALSE(names[i].endsWith(QLatin1Char(']'))) << names[i].toStdString();
    if (i > 0) {
      EXPECT_NE(names[i - 1], names[i]);
    }
    EXPECT_FALSE(QFontDatabase::isPrivateFamily(names[i])) << names[i].toStdString();
    if (i > 0) {
      EXPECT_LT(names[i - 1].compare(names[i], Qt::CaseInsensitive), 1);
    }
  }
}

// Every name listed is an installed family: text set in it is drawn in that
// very family. The generic names the font configuration maps to another
// family ("Monospace" drawn in some installed monospaced family) are no font
// of their own.
TEST_F(FontPickers, TheScreenFontsAreInstalledFamiliesOnly) {
  for (const QString& name : fonts().names()) {
    const QString drawnIn = QFontInfo(QFont(name)).family();
    EXPECT_TRUE(drawnIn == name || drawnIn.startsWith(name + QStringLiteral(" [")))
        << name.toStdString() << " is drawn in " << drawnIn.toStdString();
  }
}

// One font gives a list one entry high; when all entries fit, the scroll
// bar goes and the frame closes under the last entry without cutting it.
TEST_F(FontPickers, TheListShrinksToItsEntriesWhenTheyAllFit) {
  for (int count : {1, 3}) {
    restartWith(numberedNames(count));
    openFonts();
    ASSERT_TRUE(fontsOpen());
    const int h = rows().listHeight();
    EXPECT_EQ(h, rows().sampleTop(count - 1) + rows().sampleHeight(count - 1));
    EXPECT_EQ(rows().nameTop(0), 0);
    EXPECT_GT(rows().sampleHeight(0), FontRows::kNameHeight);
    EXPECT_FALSE(fonts().VScroll1->isVisible());
    EXPECT_EQ(fonts().listArea()->height(), h);
    EXPECT_EQ(fonts().height(), h + 4);
    EXPECT_EQ(fonts().FontBg->height(), h + 4);
    EXPECT_EQ(fonts().listArea()->mapTo(&fonts(), QPoint(0, h)).y(), h + 2);
  }
}

// A long list scrolls by its scroll bar; at the end the last entry sits
// whole at the foot of the list area, and the pointer still finds it.
TEST_F(FontPickers, ALongListScrollsToItsLastEntry) {
  const int count = 40;
  restartWith(numberedNames(count));
  openFonts();
  QScrollBar& bar = *fonts().VScroll1;
  const int inner = fonts().listArea()->height();
  const int h = rows().listHeight();
  EXPECT_TRUE(bar.isVisible());
  EXPECT_EQ(fonts().height(), frmFonts::kHeight);
  EXPECT_EQ(bar.maximum(), h - inner);
  EXPECT_EQ(bar.pageStep(), inner);
  EXPECT_EQ(bar.singleStep(), roundToInt(static_cast<double>(h) / count));

  bar.setValue(bar.maximum());
  EXPECT_EQ(rows().y(), -(h - inner));
  EXPECT_EQ(rows().y() + rows().separatorTop(count - 1), inner);
  clickAt(&rows(), onEntry(count - 1));
  EXPECT_EQ(controls().LblFont->text(), QStringLiteral(" Font 039"));
}

// The wheel scrolls a long list wherever the pointer is over it: on an
// entry's name or sample, on the frame, or on the scroll bar; at either end
// it stays there. A list that fits does not move.
TEST_F(FontPickers, TheWheelScrollsTheListAnywhereOverIt) {
  const auto wheel = [](QWidget* over, QPointF at, int delta) {
    QWheelEvent event(at, over->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // As the window system delivers it: a wheel no control takes goes on to
    // the control's parents.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(over, &event);
  };
  restartWith(numberedNames(40));
  openFonts();
  QScrollBar& bar = *fonts().VScroll1;
  const int notch = QApplication::wheelScrollLines() * bar.singleStep();
  ASSERT_GT(bar.maximum(), 2 * notch);
  struct Place {
    QWidget* over;
    QPointF at;
  };
  for (const Place& p :
       {Place{&rows(), onEntry(0)}, Place{&rows(), QPointF(20, rows().nameTop(1) + 2)},
        Place{fonts().FontBg, QPointF(1, 1)}, Place{&bar, QPointF(8, 40)}}) {
    SCOPED_TRACE(p.over->metaObject()->className());
    bar.setValue(0);
    wheel(p.over, p.at, -120);
    EXPECT_EQ(bar.value(), notch);
    wheel(p.over, p.at, 120);
    wheel(p.over, p.at, 120);
    EXPECT_EQ(bar.value(), 0);
    bar.setValue(bar.maximum());
    wheel(p.over, p.at, -120);
    EXPECT_EQ(bar.value(), bar.maximum());
  }

  restartWith(numberedNames(3));
  openFonts();
  const int top = rows().y();
  wheel(&rows(), onEntry(0), -120);
  EXPECT_EQ(rows().y(), top);
}

TEST_F(FontPickers, EachListOpensUnderItsButton) {
  openFonts();
  EXPECT_EQ(fonts().parentWidget(), main->centralWidget());
  // Right edge one pixel right of the button's (bar at 5, button at 272).
  EXPECT_EQ(fonts().pos(), QPoint(5 + 272 + 17 + 1 - frmFonts::kWidth, 26));
  clickOn(controls().CmdFontStyle);
  EXPECT_EQ(styles().geometry(), QRect(5 + 412 + 17 + 1 - frmFontStyle::kWidth, 26,
                                       frmFontStyle::kWidth, frmFontStyle::kHeight));
}

// At most one of the two lists and the value selector is open, and a button
// shows sunken exactly while its pop-up is open.
TEST_F(FontPickers, TheListsAndTheValueSelectorCloseEachOther) {
  main->SelectTool(kTextTool);
  HandDrawnButton* fontButton = controls().CmdFont;
  HandDrawnButton* styleButton = controls().CmdFontStyle;
  HandDrawnButton* sizeButton = controls().CmdDropDown[kTextSize];
  frmSelector& selector = *main->selector();
  auto state = [&] {
    return std::vector<bool>{selector.isVisible(),
                             fontsOpen(),
                             stylesOpen(),
                             sizeButton->look() == ButtonLook::Sunken,
                             fontButton->look() == ButtonLook::Sunken,
                             styleButton->look() == ButtonLook::Sunken,
                             controls().DropDownPressed[kTextSize],
                             controls().FontsOpen,
                             controls().FontStyleOpen};
  };
  const std::vector<bool> selectorOnly{true, false, false, true, false, false, true, false, false};
  const std::vector<bool> fontsOnly{false, true, false, false, true, false, false, true, false};
  const std::vector<bool> stylesOnly{false, false, true, false, false, true, false, false, true};
  const std::vector<bool> none(9, false);

  clickOn(sizeButton);
  EXPECT_EQ(state(), selectorOnly);
  clickOn(fontButton);
  EXPECT_EQ(state(), fontsOnly);
  clickOn(styleButton);
  EXPECT_EQ(state(), stylesOnly);
  clickOn(fontButton);
  EXPECT_EQ(state(), fontsOnly);
  clickOn(sizeButton);  // the drop-down going up closes the font list
  EXPECT_EQ(state(), selectorOnly);
  clickOn(styleButton);
  EXPECT_EQ(state(), stylesOnly);
  clickOn(styleButton);
  EXPECT_EQ(state(), none);
  clickOn(fontButton);
  main->SelectTool(kTextTool);
  EXPECT_EQ(state(), none);
}

TEST_F(FontPickers, ClickingTheFontButtonTwiceChangesNothing) {
  frmPaint* doc = newImage(5, 5);
  const QString label = controls().LblFont->text();
  const QString font = doc->model().Buffer.font.name;
  openFonts();
  hoverEntry(0);
  clickOn(controls().CmdFont);
  EXPECT_FALSE(fontsOpen());
  EXPECT_EQ(controls().CmdFont->look(), ButtonLook::Raised);
  EXPECT_EQ(controls().LblFont->text(), label);
  EXPECT_EQ(doc->model().Buffer.font.name, font);
}

// The pointer lights one entry at a time; moving within it changes nothing.
TEST_F(FontPickers, TheEntryUnderThePointerIsHighlighted) {
  restartWith(numberedNames(3));
  openFonts();
  const QRgb plain = toQRgb(systemColour(SystemColour::WindowBackground));
  const QRgb hot = toQRgb(systemColour(SystemColour::ActiveTitleBar));
  EXPECT_EQ(fonts().HotFont, -1);
  hoverEntry(1);
  EXPECT_EQ(fonts().HotFont, 1);
  EXPECT_EQ(entryBack(1), hot);
  sendMouse(&rows(), QEvent::MouseMove, QPointF(5, rows().nameTop(1)), Qt::NoButton, {});
  EXPECT_EQ(fonts().HotFont, 1);
  // The separator belongs to no entry.
  sendMouse(&rows(), QEvent::MouseMove, QPointF(5, rows().separatorTop(1)), Qt::NoButton, {});
  EXPECT_EQ(fonts().HotFont, 1);
  hoverEntry(2);
  EXPECT_EQ(fonts().HotFont, 2);
  EXPECT_EQ(entryBack(1), plain);
  EXPECT_EQ(entryBack(2), hot);
}

// Choosing a font closes the list, names it on the bar and gives it to the
// active document's text; with no document only the bar changes.
TEST_F(FontPickers, ChoosingAFontClosesTheListAndAppliesIt) {
  restartWith({"Beta", "Alpha"});
  openFonts();
  clickAt(&rows(), onEntry(1));
  EXPECT_FALSE(fontsOpen());
  EXPECT_EQ(controls().CmdFont->look(), ButtonLook::Raised);
  EXPECT_EQ(controls().LblFont->text(), QStringLiteral(" Beta"));

  frmPaint* doc = newImage(5, 5);
  openFonts();
  clickAt(&rows(), onEntry(0));
  EXPECT_EQ(controls().LblFont->text(), QStringLiteral(" Alpha"));
  EXPECT_EQ(doc->model().Buffer.font.name, QStringLiteral("Alpha"));
}

TEST_F(FontPickers, TheStyleListHighlightsOnlyAfterLeavingNormal) {
  openStyles();
  const QRgb hot = toQRgb(systemColour(SystemColour::ActiveTitleBar));
  auto back = [&](int i) { return styles().lblStyle[i]->palette().color(QPalette::Window).rgb(); };
  auto hover = [&](int i) {
    sendMouse(styles().lblStyle[i], QEvent::MouseMove, QPointF(5, 5), Qt::NoButton, {});
  };
  EXPECT_EQ(controls().lblFontStyle->text(), QStringLiteral(" Normal"));
  hover(0);
  EXPECT_NE(back(0), hot);
  hover(2);
  EXPECT_EQ(back(2), hot);
  hover(0);
  EXPECT_EQ(back(0), hot);
  EXPECT_NE(back(2), hot);
}

// The style is the active document's alone.
TEST_F(FontPickers, BoldItalicAppliesToTheActiveDocumentOnly) {
  frmPaint* other = newImage(5, 5);
  frmPaint* active = newImage(5, 5);
  ASSERT_EQ(main->activeDocument(), active);
  openStyles();
  for (int i = 0; i < frmFontStyle::kStyleCount; ++i)
    EXPECT_EQ(styles().lblStyle[i]->font().bold() + 2 * styles().lblStyle[i]->font().italic(), i);
  clickOn(styles().lblStyle[kBoldItalic]);
  EXPECT_FALSE(stylesOpen());
  EXPECT_EQ(controls().CmdFontStyle->look(), ButtonLook::Raised);
  const QLabel& bar = *controls().lblFontStyle;
  EXPECT_EQ(bar.text(), QStringLiteral(" Bold Italic"));
  EXPECT_TRUE(bar.font().bold() && bar.font().italic());
  EXPECT_TRUE(active->model().Buffer.font.bold && active->model().Buffer.font.italic);
  EXPECT_FALSE(other->model().Buffer.font.bold || other->model().Buffer.font.italic);
}

}  // namespace
}  // namespace pm::test
