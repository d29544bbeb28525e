/*
 * Checks the option bars: which bar shows for which tool, where its controls sit, what its labels
 * and tooltips say, and how its buttons answer clicks and the pointer. The layout tests compare
 * tables of expected places and texts with the live widgets of the main window. The behaviour
 * tests drive the window through calls such as SelectTool, clickOn and pointerTo, then read the
 * result from the application state, the labels or the look of the buttons. clickOn sends its
 * events straight to a widget, while pointerTo goes through the window system and so brings enter
 * and leave events.
 */
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <functional>

#include "options/HandDrawnButton.h"
#include "options/OptionsInput.h"
#include "options/StyleSetters.h"
#include "options/frmControls.h"
#include "options/frmFonts.h"
#include "platform/SystemColours.h"
#include "support/CanvasFixture.h"
#include "tools/AppState.h"
#include "tools/ToolTable.h"

namespace pm::test {
namespace {

// Bars are indexed by the tool constants, as SelectTool is, so one number picks both the tool and
// its bar. c() dereferences the controls form, which therefore has to exist by the time a test
// body runs.
class OptionBars : public CanvasTest {
 protected:
  frmControls& c() { return *main->controls(); }
  QWidget* bar(int tool) { return c().DrawToolbar[tool]; }
};

TEST_F(OptionBars, EachToolShowsItsOwnBarInTheTopBar) {
  // One width for each tool, in the order of the tool constants; the text tool's 545 is the widest
  // and returns in the coordinates panel test.
  const int widths[kToolCount] = {329, 249, 121, 329, 109, 329, 257,
                                  329, 225, 297, 297, 361, 545, 329, 249};
  for (int tool = 0; tool < kToolCount; ++tool) {
    SCOPED_TRACE(tool);
    main->SelectTool(tool);
    for (int other = 0; other < kToolCount; ++other)
      EXPECT_EQ(bar(other)->isVisible(), other == tool) << other;
    EXPECT_EQ(bar(tool)->parentWidget(), main->TopBar);
    EXPECT_EQ(bar(tool)->geometry(), QRect(5, 3, widths[tool], 29));
    // The tool's icon, parted from the rest by an etched edge.
    const Surface& icon = c().ToolIcon[tool]->surface();
    EXPECT_EQ(c().ToolIcon[tool]->geometry(), QRect(0, 0, 28, 28));
    EXPECT_EQ(GetPixel(icon, 26, 0), systemColour(SystemColour::ButtonShadow));
    EXPECT_EQ(GetPixel(icon, 27, 27), systemColour(SystemColour::Highlight3D));
  }
}

TEST_F(OptionBars, ControlsSitAtTheirPlacesOnTheirBars) {
  struct Place {
    QWidget* control;
    int tool;
    QRect geometry;
  };
  // These helpers fix the top and height for each kind of control, so the table gives only what
  // varies. A drop-down button starts 3 pixels after its value label ends: 68 + 53 = 121, and the
  // button is at 124. Style buttons stand 32 apart and are 28 wide, which leaves 4 between
  // neighbours.
  const auto value = [](int x, int w) { return QRect(x, 6, w, 17); };
  const auto dropDown = [](int x) { return QRect(x, 6, 17, 17); };
  const auto style = [](int x) { return QRect(x, 4, 28, 21); };
  const auto& s = main->lblSelector;
  const Place places[] = {
      {s[4], kPenTool, value(68, 53)},
      {c().CmdDropDown[4], kPenTool, dropDown(124)},
      {c().Cmd3[0], kPenTool, style(184)},
      {c().Cmd3[1], kPenTool, style(216)},
      {main->lblZoom, kMagnifierTool, value(68, 45)},
      {s[9], kFloodFillTool, value(88, 53)},
      {c().CmdDropDown[9], kFloodFillTool, dropDown(144)},
      {c().lblAngle, kGradientTool, value(68, 37)},
      {s[2], kAirbrushTool, value(60, 53)},
      {c().CmdDropDown[2], kAirbrushTool, dropDown(116)},
      {s[0], kAirbrushTool, value(192, 41)},
      {c().CmdDropDown[0], kAirbrushTool, dropDown(236)},
      {main->ColorPick, kEyedropperTool, QRect(64, 4, 29, 21)},
      {main->lblRed, kEyedropperTool, value(140, 25)},
      {main->lblGreen, kEyedropperTool, value(168, 25)},
      {main->lblBlue, kEyedropperTool, value(196, 25)},
      {s[5], kRectangleTool, value(88, 53)},
      {c().CmdDropDown[5], kRectangleTool, dropDown(144)},
      {c().Cmd[0], kRectangleTool, style(204)},
      {c().Cmd[1], kRectangleTool, style(236)},
      {c().Cmd[2], kRectangleTool, style(268)},
      {s[6], kCircleTool, value(88, 53)},
      {c().CmdDropDown[6], kCircleTool, dropDown(144)},
      {c().Cmd2[0], kCircleTool, style(204)},
      {c().Cmd2[1], kCircleTool, style(236)},
      {c().Cmd2[2], kCircleTool, style(268)},
      {s[3], kBrightenTool, value(60, 53)},
      {c().CmdDropDown[3], kBrightenTool, dropDown(116)},
      {s[1], kBrightenTool, value(192, 41)},
      {c().CmdDropDown[1], kBrightenTool, dropDown(236)},
      {c().Cmd4[0], kBrightenTool, style(296)},
      {c().Cmd4[1], kBrightenTool, style(328)},
      {s[7], kTextTool, value(60, 53)},
      {c().CmdDropDown[7], kTextTool, dropDown(116)},
      {c().LblFont, kTextTool, value(172, 97)},
      {c().CmdFont, kTextTool, dropDown(272)},
      {c().lblFontStyle, kTextTool, value(328, 81)},
      {c().CmdFontStyle, kTextTool, dropDown(412)},
      {c().CmdButton[0], kTextTool, style(480)},
      {c().CmdButton[1], kTextTool, style(512)},
      {s[8], kBlurTool, value(60, 53)},
      {c().CmdDropDown[8], kBlurTool, dropDown(116)},
  };
  for (const Place& p : places) {
    ASSERT_TRUE(p.control) << p.tool;
    // Geometry is relative to the parent, so the places mean something only if the control is a
    // direct child of the expected bar.
    EXPECT_EQ(p.control->parentWidget(), bar(p.tool)) << p.control->metaObject()->className();
    EXPECT_EQ(p.control->geometry(), p.geometry) << p.tool;
  }
}

// The captions of every bar, left to right: the words and where they start.
TEST_F(OptionBars, CaptionsReadAsOnEachBar) {
  // The outer index is the tool; an empty list means the bar must hold no unframed label at all.
  const std::vector<std::pair<const char*, int>> captions[kToolCount] = {
      {},
      {{"Brush:", 32}, {"Style:", 152}},
      {{"Zoom:", 32}},
      {{"Tolerancia:", 32}},
      {{"Angle:", 32}},
      {{"Forma:", 32}, {"Tolerancia:", 196}},
      {{"Size:", 32}, {"Pressure:", 144}},
      {},
      {{"Color:", 32}, {"RGB:", 108}},
      {{"Bordersize:", 32}, {"Style:", 172}},
      {{"Bordersize:", 32}, {"Style:", 172}},
      {{"Size:", 32}, {"Pressure:", 144}, {"Style:", 264}},
      {{"Size:", 32}, {"Font:", 144}, {"Font:", 300}, {"Action:", 440}},
      {{"Size:", 32}},
      {{"Size:", 32}, {"Style:", 152}},
  };
  for (int tool = 0; tool < kToolCount; ++tool) {
    std::vector<std::pair<std::string, int>> found;
    // Captions are told from value labels by having no frame. findChildren also returns hidden
    // labels, so a caption counts whether or not its bar is showing. Its order says nothing about
    // position, hence the sort by x.
    for (QLabel* l : bar(tool)->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
      if (l->frameShape() == QFrame::NoFrame) found.emplace_back(l->text().toStdString(), l->x());
    std::sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.second < b.second; });
    std::vector<std::pair<std::string, int>> expected(captions[tool].begin(), captions[tool].end());
    EXPECT_EQ(found, expected) << tool;
  }
}

TEST_F(OptionBars, LabelsStartWithTheirTextsAndAlignments) {
  struct Text {
    QLabel* label;
    QString text;
    Qt::Alignment horizontal;
  };
  // The font lists name the first font and the first style as they load.
  const Text texts[] = {
      {main->lblZoom, QStringLiteral("100 %"), Qt::AlignHCenter},
      {c().lblAngle, QStringLiteral("N/A"), Qt::AlignHCenter},
      {main->lblRed, QStringLiteral("0"), Qt::AlignRight},
      {main->lblBlue, QStringLiteral("0"), Qt::AlignRight},
      {main->lblSelector[4], QStringLiteral("1 pixel "), Qt::AlignRight},
      {main->lblSelector[0], QStringLiteral("50 % "), Qt::AlignRight},
      {c().LblFont, QLatin1Char(' ') + main->fonts()->names().first(), Qt::AlignLeft},
      {c().lblFontStyle, QStringLiteral(" Normal"), Qt::AlignLeft},
  };
  for (const Text& t : texts) {
    EXPECT_EQ(t.label->text(), t.text);
    EXPECT_EQ(t.label->alignment() & Qt::AlignHorizontal_Mask, t.horizontal)
        << t.text.toStdString();
  }
}

// Every value label shows its longest text whole: the text's advance and
// the indent Qt keeps clear on the aligned side fit inside the frame.
TEST_F(OptionBars, ValueLabelsShowTheirWidestTextWhole) {
  // The selector texts are the captions at the upper end of each range, such as 100 or 255, with
  // the unit and the trailing space, since these take up width too.
  const std::pair<QLabel*, QString> widest[] = {
      {main->lblSelector[0], QStringLiteral("100 % ")},
      {main->lblSelector[1], QStringLiteral("100 % ")},
      {main->lblSelector[2], QStringLiteral("100 pixel ")},
      {main->lblSelector[3], QStringLiteral("100 pixel ")},
      {main->lblSelector[4], QStringLiteral("100 pixel ")},
      {main->lblSelector[5], QStringLiteral("100 pixel ")},
      {main->lblSelector[6], QStringLiteral("100 pixel ")},
      {main->lblSelector[7], QStringLiteral("100 pixel ")},
      {main->lblSelector[8], QStringLiteral("100 pixel ")},
      {main->lblSelector[9], QStringLiteral("255 ")},
      {main->lblZoom, QStringLiteral("1000 %")},
      {c().lblAngle, QStringLiteral("360 \u00b0 ")},
      {main->lblRed, QStringLiteral("255")},
      {main->lblGreen, QStringLiteral("255")},
      {main->lblBlue, QStringLiteral("255")},
      {c().LblFont, QStringLiteral("Fontname")},
      {c().lblFontStyle, QStringLiteral(" Bold Italic")},
      {main->lblCoords, QStringLiteral("65535, 65535")},
      {main->lblArea, QStringLiteral("65535 x 65535")},
  };
  for (const auto& [label, text] : widest) {
    const QFontMetrics metrics(label->font());
    // A negative indent tells QLabel to choose its own: half the advance of an 'x' if the label
    // has a frame, otherwise none. With an 'x' 7 pixels wide the integer division gives 3.
    const int indent = label->indent() >= 0      ? label->indent()
                       : label->frameWidth() > 0 ? metrics.horizontalAdvance(u'x') / 2
                                                 : 0;
    // contentsRect leaves out the frame, so text and indent have to fit in what remains inside it.
    EXPECT_LE(metrics.horizontalAdvance(text) + indent, label->contentsRect().width())
        << text.toStdString();
    // Fitting never makes text too small to read.
    EXPECT_GE(QFontInfo(label->font()).pixelSize(), 9) << text.toStdString();
  }
  // The zoom shows the caption it was fitted to.
  main->showZoom(1000);
  EXPECT_EQ(main->lblZoom->text(), QStringLiteral("1000 %"));
}

TEST_F(OptionBars, ButtonsStartRaisedOrPressedWithTheirTooltips) {
  for (int i = 0; i < 9; ++i) EXPECT_EQ(c().CmdDropDown[i]->look(), ButtonLook::Raised) << i;
  for (HandDrawnButton* b : {c().CmdFont, c().CmdFontStyle, c().CmdButton[0], c().CmdButton[1]})
    EXPECT_EQ(b->look(), ButtonLook::Raised);
  // The drop-down variant: the bottom edge starts one pixel in.
  const Surface& dd = c().CmdDropDown[0]->surface();
  // On a standard raised button this corner pixel is shadow; here the left highlight runs down
  // through it and the shadow starts at x = 1.
  EXPECT_EQ(GetPixel(dd, 0, dd.ScaleHeight() - 1), systemColour(SystemColour::Highlight3D));

  const std::vector<std::pair<HandDrawnButton*, const char*>> tips = {
      {c().Cmd[0], "Border Only"},      {c().Cmd[1], "Border and Fill"},  {c().Cmd[2], "Fill Only"},
      {c().Cmd2[0], "Border Only"},     {c().Cmd2[2], "Fill Only"},       {c().Cmd3[0], "Freehand"},
      {c().Cmd3[1], "Straight Line"},   {c().Cmd4[0], "Brighten"},        {c().Cmd4[1], "Darken"},
      {c().CmdButton[0], "Apply Text"}, {c().CmdButton[1], "Cancel Text"}};
  for (const auto& [button, tip] : tips) EXPECT_EQ(button->toolTip(), QString::fromLatin1(tip));

  // Style 0 is current in each row at the start, so the first button is sunken and the others lie
  // flat.
  for (HandDrawnButton* first : {c().Cmd[0], c().Cmd2[0], c().Cmd3[0], c().Cmd4[0]})
    EXPECT_EQ(first->look(), ButtonLook::Sunken);
  for (HandDrawnButton* other : {c().Cmd[1], c().Cmd2[2], c().Cmd3[1], c().Cmd4[1]})
    EXPECT_EQ(other->look(), ButtonLook::Flat);
}

// The circle row shares the rectangle row's setting: its new button sinks
// and its old one goes flat, both at once.
TEST_F(OptionBars, FillOnlyOnTheRectangleBarShowsPressedOnTheCircleBar) {
  main->SelectTool(kRectangleTool);
  // One click has to update the state and both rows: style 2 sinks the third button of Cmd and of
  // Cmd2 and flattens the first of each.
  clickOn(c().Cmd[2]);
  EXPECT_EQ(main->state().ShapeStyle, 2);
  EXPECT_EQ(c().Cmd[0]->look(), ButtonLook::Flat);
  EXPECT_EQ(c().Cmd[2]->look(), ButtonLook::Sunken);
  EXPECT_EQ(c().Cmd2[2]->look(), ButtonLook::Sunken);
  EXPECT_EQ(c().Cmd2[0]->look(), ButtonLook::Flat);

  main->SelectTool(kCircleTool);
  EXPECT_EQ(c().Cmd2[2]->look(), ButtonLook::Sunken);
  clickOn(c().Cmd2[1]);  // the circle row sets the rectangle row too
  EXPECT_EQ(main->state().ShapeStyle, 1);
  EXPECT_EQ(c().Cmd[1]->look(), ButtonLook::Sunken);
  EXPECT_EQ(c().Cmd[2]->look(), ButtonLook::Flat);
}

TEST_F(OptionBars, PenAndBrightenRowsChooseTheirStyles) {
  // Neither tool is selected first: clickOn delivers its events to the button itself, whether or
  // not the button's bar is showing.
  clickOn(c().Cmd3[1]);
  clickOn(c().Cmd4[1]);
  EXPECT_EQ(main->state().PenStyle, 1);
  EXPECT_EQ(main->state().BrightenStyle, 1);
  EXPECT_EQ(c().Cmd3[0]->look(), ButtonLook::Flat);
  EXPECT_EQ(c().Cmd3[1]->look(), ButtonLook::Sunken);
  EXPECT_EQ(c().Cmd4[0]->look(), ButtonLook::Flat);
  clickOn(c().Cmd4[1]);  // the current style again stays pressed
  EXPECT_EQ(c().Cmd4[1]->look(), ButtonLook::Sunken);
  EXPECT_TRUE(main->state().BrightenStylePressed[1]);
  EXPECT_FALSE(main->state().BrightenStylePressed[0]);
}

TEST_F(OptionBars, TheCoordinatesPanelStaysRightOfAWideBar) {
  const int rightEnd = main->TopBar->width() - main->CoordsInfo->width();
  // The test needs a window in which the text tool's bar, from x = 5 to 550, reaches past the
  // panel's usual place at the right end; in a wider one the panel would not have to give way.
  ASSERT_LT(rightEnd, 5 + 545);
  main->SelectTool(kTextTool);
  EXPECT_EQ(main->CoordsInfo->x(), 5 + 545);
  main->SelectTool(kPenTool);
  // The pen's bar ends at 5 + 249 = 254, so the panel can go back to the right end.
  EXPECT_EQ(main->CoordsInfo->x(), rightEnd);
  // A wider window leaves room for the text tool's bar.
  main->SelectTool(kTextTool);
  main->resize(1000, main->height());
  // Lets pending resize events be handled before the positions are read.
  QApplication::processEvents();
  EXPECT_EQ(main->CoordsInfo->x(), main->TopBar->width() - main->CoordsInfo->width());
}

TEST_F(OptionBars, TheEyedropperAndMagnifierBarsShowWhatTheirToolsFind) {
  open(10, 10);
  // The filled box covers the 10 by 10 image from corner to corner, so the pointer finds this
  // colour wherever it lands. Three different components make a swap between the labels show.
  doc->model().Buffer.Line(0, 0, 9, 9, RGB(12, 200, 7), LineKind::FilledBox);
  main->SelectTool(kEyedropperTool);
  move(3.5, 4.5);
  EXPECT_EQ(main->ColorPick->BackColor(), RGB(12, 200, 7));
  EXPECT_EQ(main->lblRed->text(), QStringLiteral("12"));
  EXPECT_EQ(main->lblGreen->text(), QStringLiteral("200"));
  EXPECT_EQ(main->lblBlue->text(), QStringLiteral("7"));

  main->SelectTool(kMagnifierTool);
  click(3, 3);
  EXPECT_EQ(main->lblZoom->text(), QStringLiteral("200 %"));
}

// The unpressed style button under the pointer rises, and flattens when the
// pointer leaves, from the pointer's own enter and leave events; the pressed
// one keeps its sunken look throughout. Choosing a style with the pointer
// still on its button leaves the old one flat.
TEST_F(OptionBars, StyleButtonsRiseUnderThePointer) {
  // The pen's bar has to be showing, because enter events reach only widgets that are on show.
  main->SelectTool(kPenTool);
  HandDrawnButton* freehand = c().Cmd3[0];
  HandDrawnButton* line = c().Cmd3[1];
  pointerTo(line, QPoint(line->width() - 1, line->height() - 1));
  EXPECT_EQ(line->look(), ButtonLook::Raised);
  EXPECT_EQ(freehand->look(), ButtonLook::Sunken);
  pointerTo(freehand, QPoint(2, 2));
  EXPECT_EQ(freehand->look(), ButtonLook::Sunken);
  EXPECT_EQ(line->look(), ButtonLook::Flat);
  pointerTo(main->LeftBar, QPoint(2, 2));
  EXPECT_EQ(freehand->look(), ButtonLook::Sunken);

  // clickOn does not move the pointer, so it is put on the button first; the sunken look of the
  // chosen style then has to win over the raised one.
  pointerTo(line, QPoint(4, 4));
  clickOn(line);
  EXPECT_EQ(line->look(), ButtonLook::Sunken);
  EXPECT_EQ(freehand->look(), ButtonLook::Flat);
  // The roles have changed: freehand is unpressed now and rises, while the line button stays
  // sunken after the pointer has left it.
  pointerTo(freehand, QPoint(4, 4));
  EXPECT_EQ(freehand->look(), ButtonLook::Raised);
  EXPECT_EQ(line->look(), ButtonLook::Sunken);
}

// Select Area's shapes: the rectangle first and sunken; the wand's
// tolerance shows on the bar only while the wand is chosen.
TEST_F(OptionBars, SelectAreaRowChoosesTheShapeAndShowsTheWandsTolerance) {
  main->SelectTool(kSelectAreaTool);
  const char* const tips[] = {"Selección rectangular", "Selección elíptica",
                              "Selección a mano alzada", "Varita mágica"};
  EXPECT_EQ(main->state().SelectShape, kSelectRectangle);
  EXPECT_EQ(c().Cmd5[0]->look(), ButtonLook::Sunken);
  // An empty list would let the visibility loop below pass without checking anything.
  ASSERT_EQ(c().WandOptions.size(), 3u);
  // The shape starts at 0, so this order makes each click a real change: 0 to 3, 1, 2 and back to
  // 0. The wand's options are thus seen to appear first and then to go.
  for (int shape : {3, 1, 2, 0}) {
    SCOPED_TRACE(shape);
    EXPECT_EQ(c().Cmd5[shape]->toolTip(), QString::fromUtf8(tips[shape]));
    clickOn(c().Cmd5[shape]);
    EXPECT_EQ(main->state().SelectShape, shape);
    EXPECT_EQ(c().Cmd5[shape]->look(), ButtonLook::Sunken);
    // isVisibleTo asks whether the widget would show if the bar did, so the answer does not depend
    // on the window itself being on show.
    for (QWidget* w : c().WandOptions) EXPECT_EQ(w->isVisibleTo(bar(kSelectAreaTool)), shape == 3);
  }
  EXPECT_EQ(main->lblSelector[kWandToleranceSelector]->text(), QStringLiteral("32 "));
}

}  // namespace
}  // namespace pm::test
