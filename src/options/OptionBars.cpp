// The fourteen option bars, laid out from one table: every caption, value
// label, colour box and button at its place on its tool's bar.

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <vector>

#include "document/Document.h"
#include "image/ZoomSteps.h"
#include "options/HandDrawnButton.h"
#include "options/OptionArt.h"
#include "options/OptionValues.h"
#include "options/StyleSetters.h"
#include "options/frmControls.h"
#include "platform/AccessibleControl.h"
#include "platform/FitText.h"
#include "platform/PictureBox.h"
#include "platform/SystemColours.h"
#include "tools/PanelHost.h"
#include "tools/ToolTable.h"

namespace pm {

namespace {

// Decides in buildBars which widget an entry becomes and where its pointer is kept. The numbered
// kinds share the index of their target array, so a new kind needs a case in that switch too.
enum class Item {
  Caption,
  SelectorLabel,   // lblSelector(index)
  DropDown,        // CmdDropDown(index)
  RectangleStyle,  // Cmd(index)
  CircleStyle,     // Cmd2(index)
  PenStyle,        // Cmd3(index)
  BrightenStyle,   // Cmd4(index)
  SelectShape,     // Cmd5(index)
  EraserStyle,     // Cmd6(index)
  ZoomLabel,
  AngleLabel,
  ColourBox,
  RedLabel,
  GreenLabel,
  BlueLabel,
  FontLabel,
  FontButton,
  FontStyleLabel,
  FontStyleButton,
  TextAction,  // CmdButton(index)
};

// One entry of a bar. x counts pixels from the bar's left edge; the top comes from the kind. index
// is a selector number or a choice within a row, width is read for value boxes alone, since
// buttons and the colour box have fixed sizes, and text must outlive the table, as just the
// pointer is kept.
struct BarItem {
  Item kind;
  int x;
  int index = 0;
  int width = 0;
  const char* text = nullptr;
};

// The items must run from left to right: roomAfter measures a caption up to the item that follows
// it, and a drop-down takes its name and value box from what was built before it.
struct BarLayout {
  int width;
  std::vector<BarItem> items;
};

// Index and width are passed as 0 only to reach text, the last field. A caption's width is worked
// out later by roomAfter.
BarItem caption(const char* text, int x) { return {Item::Caption, x, 0, 0, text}; }
// Takes the selector before x, while the fields of BarItem run x, then index. Both are plain ints,
// so swapped arguments would still compile.
BarItem selectorLabel(int selector, int x, int width) {
  return {Item::SelectorLabel, x, selector, width};
}
BarItem dropDown(int selector, int x) { return {Item::DropDown, x, selector}; }
// For the style rows and the text actions; row picks the button array, index the choice within it.
BarItem buttonAt(Item row, int index, int x) { return {row, x, index}; }

// Where the wand's options start on Select Area's bar.
constexpr int kWandOptionsX = 196;

// Indexed by ToolId. Every bar is 29 pixels high and starts with the tool's
// icon at x 0; a bar's width decides where the coordinates panel may sit.
std::vector<BarLayout> barLayouts() {
  // Stands for a tool without options: its bar shows the tool icon and nothing else.
  const BarLayout empty{329, {}};
  return {
      empty,
      {249,
       {caption(QT_TRANSLATE_NOOP("OptionBars", "Brush:"), 32), selectorLabel(4, 68, 53),
        dropDown(4, 124), caption(QT_TRANSLATE_NOOP("OptionBars", "Style:"), 152),
        buttonAt(Item::PenStyle, 0, 184), buttonAt(Item::PenStyle, 1, 216)}},
      {121,
       {caption(QT_TRANSLATE_NOOP("OptionBars", "Zoom:"), 32),
        {Item::ZoomLabel, 68, 0, 45, "100 %"}}},
      {329,
       {caption(QT_TRANSLATE_NOOP("OptionBars", "Tolerancia:"), 32), selectorLabel(9, 88, 53),
        dropDown(9, 144)}},
      {109,
       {caption(QT_TRANSLATE_NOOP("OptionBars", "Angle:"), 32),
        {Item::AngleLabel, 68, 0, 37, QT_TRANSLATE_NOOP("OptionBars", "N/A")}}},
      {329,
       {caption(QT_TRANSLATE_NOOP("OptionBars", "Forma:"), 32), buttonAt(Item::SelectShape, 0, 68),
        buttonAt(Item::SelectShape, 1, 100), buttonAt(Item::SelectShape, 2, 132),
        buttonAt(Item::SelectShape, 3, 164),
        caption(QT_TRANSLATE_NOOP("OptionBars", "Tolerancia:"), kWandOptionsX),
        selectorLabel(10, 252, 53), dropDown(10, 308)}},
      {257,
       {caption(QT_TRANSLATE_NOOP("OptionBars", "Size:"), 32), selectorLabel(2, 60, 53),
        dropDown(2, 116), caption(QT_TRANSLATE_NOOP("OptionBars", "Pressure:"), 144),
        selectorLabel(0, 192, 41), dropDown(0, 236)}},
      empty,
      {225,
       {caption(QT_TRANSLATE_NOOP("OptionBars", "Color:"), 32),
        {Item::ColourBox, 64},
        caption(QT_TRANSLATE_NOOP("OptionBars", "RGB:"), 108),
        {Item::RedLabel, 140, 0, 25, "0"},
        {Item::GreenLabel, 168, 0, 25, "0"},
        {Item::BlueLabel, 196, 0, 25, "0"}}},
      {297,
       {caption(QT_TRANSLATE_NOOP("OptionBars", "Bordersize:"), 32), selectorLabel(5, 88, 53),
        dropDown(5, 144), caption(QT_TRANSLATE_NOOP("OptionBars", "Style:"), 172),
        buttonAt(Item::RectangleStyle, 0, 204), buttonAt(Item::RectangleStyle, 1, 236),
        buttonAt(Item::RectangleStyle, 2, 268)}},
      {297,
       {caption(QT_TRANSLATE_NOOP("OptionBars", "Bordersize:"), 32), selectorLabel(6, 88, 53),
        dropDown(6, 144), caption(QT_TRANSLATE_NOOP("OptionBars", "Style:"), 172),
        buttonAt(Item::CircleStyle, 0, 204), buttonAt(Item::CircleStyle, 1, 236),
        buttonAt(Item::CircleStyle, 2, 268)}},
      {361,
       {caption(QT_TRANSLATE_NOOP("OptionBars", "Size:"), 32), selectorLabel(3, 60, 53),
        dropDown(3, 116), caption(QT_TRANSLATE_NOOP("OptionBars", "Pressure:"), 144),
        selectorLabel(1, 192, 41), dropDown(1, 236),
        caption(QT_TRANSLATE_NOOP("OptionBars", "Style:"), 264),
        buttonAt(Item::BrightenStyle, 0, 296), buttonAt(Item::BrightenStyle, 1, 328)}},
      {545,
       {caption(QT_TRANSLATE_NOOP("OptionBars", "Size:"), 32),
        selectorLabel(7, 60, 53),
        dropDown(7, 116),
        caption(QT_TRANSLATE_NOOP("OptionBars", "Font:"), 144),
        {Item::FontLabel, 172, 0, 97, "Fontname"},
        {Item::FontButton, 272},
        caption(QT_TRANSLATE_NOOP("OptionBars", "Font:"), 300),
        {Item::FontStyleLabel, 328, 0, 81, "FontStyle"},
        {Item::FontStyleButton, 412},
        caption(QT_TRANSLATE_NOOP("OptionBars", "Action:"), 440),
        buttonAt(Item::TextAction, 0, 480),
        buttonAt(Item::TextAction, 1, 512)}},
      {329,
       {caption(QT_TRANSLATE_NOOP("OptionBars", "Size:"), 32), selectorLabel(8, 60, 53),
        dropDown(8, 116)}},
      {249,
       {caption(QT_TRANSLATE_NOOP("OptionBars", "Size:"), 32), selectorLabel(11, 60, 53),
        dropDown(11, 116), caption(QT_TRANSLATE_NOOP("OptionBars", "Style:"), 152),
        buttonAt(Item::EraserStyle, 0, 184), buttonAt(Item::EraserStyle, 1, 216)}},
  };
}

// Tops and heights centre the controls in a 29 pixel bar: a value box or drop-down leaves 6 + 17 +
// 6, a style button 4 + 21 + 4. Style buttons are 28 wide and placed 32 apart, which leaves gaps
// of 4.
constexpr int kCaptionTop = 8;
constexpr int kValueTop = 6;
constexpr int kValueHeight = 17;
constexpr int kStyleTop = 4;
constexpr int kStyleWidth = 28;
constexpr int kStyleHeight = 21;
constexpr int kDropDownTop = 6;
constexpr int kDropDownSize = 17;
constexpr int kIconSize = 28;

// Shared by the rectangle and circle rows. The order must match the style numbers the icons and
// setters use. QT_TRANSLATE_NOOP only marks the text for translation; the lookup happens when a
// button is built, under the same "OptionBars" context.
const char* const kShapeTooltips[] = {QT_TRANSLATE_NOOP("OptionBars", "Border Only"),
                                      QT_TRANSLATE_NOOP("OptionBars", "Border and Fill"),
                                      QT_TRANSLATE_NOOP("OptionBars", "Fill Only")};
const char* const kPenTooltips[] = {QT_TRANSLATE_NOOP("OptionBars", "Freehand"),
                                    QT_TRANSLATE_NOOP("OptionBars", "Straight Line")};
const char* const kBrightenTooltips[] = {QT_TRANSLATE_NOOP("OptionBars", "Brighten"),
                                         QT_TRANSLATE_NOOP("OptionBars", "Darken")};
// The order follows the shape numbers of selectShapeIcon and SetSelectShape; moving one entry
// alone would put a tooltip on the wrong button.
const char* const kSelectShapeTooltips[] = {
    QT_TRANSLATE_NOOP("OptionBars", "Selección rectangular"),
    QT_TRANSLATE_NOOP("OptionBars", "Selección elíptica"),
    QT_TRANSLATE_NOOP("OptionBars", "Selección a mano alzada"),
    QT_TRANSLATE_NOOP("OptionBars", "Varita mágica")};
const char* const kEraserTooltips[] = {QT_TRANSLATE_NOOP("OptionBars", "Square Tip"),
                                       QT_TRANSLATE_NOOP("OptionBars", "Round Tip")};
// The index also picks the picture in textActionIcon and the slot in CmdButton, so 0 has to stay
// apply and 1 cancel.
const char* const kTextActions[] = {QT_TRANSLATE_NOOP("OptionBars", "Apply Text"),
                                    QT_TRANSLATE_NOOP("OptionBars", "Cancel Text")};

// The longest texts of the labels whose values come from elsewhere: the
// gradient's angle runs from 0 to 360 and reads right-aligned while dragging,
// a colour channel ends at 255, and the longest font style is two words.
// A font name can be of any length: its label is fitted to its first caption
// and a longer name is cut at the right, where it matters least.
const QString kWidestAngle = QStringLiteral("360 \u00b0 ");
const QString kWidestChannel = QStringLiteral("255");

// The space a caption has before the next control of its bar.
int roomAfter(const BarLayout& layout, const BarItem& item) {
  // Steps to the neighbour by address, so item must be an element of layout.items itself and not a
  // copy. The pen bar's first caption at 32 is followed by a box at 68 and gets 68 - 32 - 1 = 35
  // pixels; a caption that ends its bar gets the room up to the bar's width.
  const BarItem* next = &item + 1;
  const int end = next != layout.items.data() + layout.items.size() ? next->x : layout.width;
  return end - item.x - 1;
}

void fillWith(QWidget* w, SystemColour colour) {
  // Without this flag Qt would not paint a child widget's own Window colour and the parent would
  // show through.
  w->setAutoFillBackground(true);
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, QColor(toQRgb(systemColour(colour))));
  w->setPalette(pal);
}

// A bordered white box holding a value; the bar's number labels read right
// to left, the zoom and angle centred, the font names left to right. Its font
// is fitted to `widest`, the longest text it will show.
QLabel* valueLabel(QWidget* bar, const BarItem& item, Qt::Alignment alignment,
                   const QString& widest) {
  // A null text gives an empty box, as for the selector labels, whose values are written later by
  // InitSelectors or stepSelector. A text without an entry in the translation, such as "100 %",
  // comes back unchanged.
  auto* label =
      new QLabel(item.text ? QCoreApplication::translate("OptionBars", item.text) : QString(), bar);
  label->setGeometry(item.x, kValueTop, item.width, kValueHeight);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setAlignment(alignment | Qt::AlignVCenter);
  fillWith(label, SystemColour::WindowBackground);
  // Fitting to the widest text rather than the present one keeps the font from having to change as
  // the value does.
  fitValueLabel(*label, widest);
  return label;
}

HandDrawnButton* styleButton(QWidget* bar, const BarItem& item, const QImage& icon,
                             const char* tooltip) {
  // The bar is the parent and so owns the button; the pointer returned is for lookup only.
  auto* button = new HandDrawnButton(bar, icon);
  button->Move(item.x, kStyleTop, kStyleWidth, kStyleHeight);
  button->setToolTip(QCoreApplication::translate("OptionBars", tooltip));
  // A style button is one choice of its row: the sunken one is chosen.
  describeControl(*button, QAccessible::Button);
  // Each button starts unchosen and flat. The chosen one is sunk later by a style setter, which
  // finds it through the row arrays that buildBars fills.
  setControlChecked(*button, false);
  button->setLook(ButtonLook::Flat);
  return button;
}

// A drop-down goes by the caption before it and holds the value its box
// shows.
HandDrawnButton* dropDownButton(QWidget* bar, const BarItem& item, const QString& name,
                                const QLabel* valueBox) {
  auto* button = new HandDrawnButton(bar, optionart::dropDownArrow());
  button->Move(item.x, kDropDownTop, kDropDownSize, kDropDownSize);
  describeControl(*button, QAccessible::ButtonDropDown, name);
  // The box must already exist here, which is why the table lists each value label before its
  // drop-down. Without a box the button keeps its name but is linked to no value.
  if (valueBox) readValueFrom(*button, *valueBox);
  return button;
}

// Turns the caption "Size:" into the name "Size". Only one trailing colon is cut, and a text
// without one, or an empty text, comes back as it was. The parameter is a copy, so the label keeps
// its colon.
QString withoutColon(QString caption) {
  if (caption.endsWith(QLatin1Char(':'))) caption.chop(1);
  return caption;
}

PictureBox* toolIcon(QWidget* bar, int tool) {
  auto* icon = new PictureBox(bar);
  icon->Move(0, 0, kIconSize, kIconSize);
  icon->setBackColor(systemColour(SystemColour::ButtonFace));
  // icon is a function that makes the picture, and it may be unset; such a tool keeps a plain
  // square in the button colour.
  if (const auto picture = toolTable()[tool].icon) {
    QPainter p(&icon->surface().image());
    p.drawImage(0, 0, picture());
  }
  return icon;
}

}  // namespace

// Only stores the pointers. The constructor takes no popups, so they have to be handed over
// separately after the form has been built.
void frmControls::attachPopups(frmSelector* selector, frmFonts* fonts, frmFontStyle* fontStyles) {
  selector_ = selector;
  fonts_ = fonts;
  fontStyles_ = fontStyles;
}

// Qt::Window makes this a window of its own even when it has a parent. main is kept by reference
// and read on later clicks, so it must outlive the form.
frmControls::frmControls(PanelHost& main, QWidget* parent)
    : QWidget(parent, Qt::Window), main_(main) {
  setWindowTitle(QCoreApplication::translate("OptionBars", "Controls"));
  buildBars();
  // Has to follow buildBars, which creates the style buttons and fills their arrays.
  giveStyleRowsHoverFeedback();
}

// Builds the bars in one pass over the table. Widgets go into members of this form or of main_,
// but each has its bar as parent, so Qt destroys it together with the bar.
void frmControls::buildBars() {
  const std::vector<BarLayout> layouts = barLayouts();
  // The table is indexed without a check, so barLayouts must hold an entry for every number below
  // kToolCount.
  for (int tool = 0; tool < kToolCount; ++tool) {
    auto* bar = new QWidget(this);
    bar->resize(layouts[tool].width, kBarHeight);
    fillWith(bar, SystemColour::ButtonFace);
    DrawToolbar[tool] = bar;
    ToolIcon[tool] = toolIcon(bar, tool);

    // Carries the latest caption on to the drop-down or colour box after it, as its accessible
    // name. It is declared per bar so that no name leaks in from the bar before.
    QString lastCaption;
    // Bound by reference because roomAfter computes the next entry from the item's address; a copy
    // would point outside the vector.
    for (const BarItem& item : layouts[tool].items) {
      const int i = item.index;
      switch (item.kind) {
        case Item::Caption: {
          auto* label = new QLabel(QCoreApplication::translate("OptionBars", item.text), bar);
          label->move(item.x, kCaptionTop);
          fitCaption(*label, roomAfter(layouts[tool], item));
          // Read back from the label, so the name is the translated caption and not the source
          // text.
          lastCaption = withoutColon(label->text());
          break;
        }
        case Item::SelectorLabel:
          // Fitted to the caption of the selector's maximum, for example 100 followed by its unit
          // for a size, or 255 for a tolerance.
          main_.lblSelector[i] =
              valueLabel(bar, item, Qt::AlignRight, selectorCaption(i, selectorDefaults()[i].max));
          break;
        case Item::DropDown:
          CmdDropDown[i] = dropDownButton(bar, item, lastCaption, main_.lblSelector[i]);
          // i is captured by value, since it is gone by the time of a click. With this as context
          // object, Qt drops the connection when the form is destroyed.
          connect(CmdDropDown[i], &PictureBox::clicked, this, [this, i] { ClickDropDown(i); });
          break;
        case Item::RectangleStyle:
          Cmd[i] = styleButton(bar, item, optionart::rectangleStyleIcon(i), kShapeTooltips[i]);
          // The click only passes on the button's number. The setter checks it, stores it in the
          // state and updates the looks through the form it is given.
          connect(Cmd[i], &PictureBox::clicked, this,
                  [this, i] { SetShapeStyle(main_.state(), this, i); });
          break;
        case Item::CircleStyle:
          Cmd2[i] = styleButton(bar, item, optionart::circleStyleIcon(i), kShapeTooltips[i]);
          // The same setter as for the rectangle row: both tools share one shape style, so a
          // choice on either bar also sinks the matching button on the other.
          connect(Cmd2[i], &PictureBox::clicked, this,
                  [this, i] { SetShapeStyle(main_.state(), this, i); });
          break;
        case Item::PenStyle:
          Cmd3[i] = styleButton(bar, item, optionart::penStyleIcon(i), kPenTooltips[i]);
          connect(Cmd3[i], &PictureBox::clicked, this,
                  [this, i] { SetPenStyle(main_.state(), this, i); });
          break;
        case Item::BrightenStyle:
          Cmd4[i] = styleButton(bar, item, optionart::brightenStyleIcon(i), kBrightenTooltips[i]);
          connect(Cmd4[i], &PictureBox::clicked, this,
                  [this, i] { SetBrightenStyle(main_.state(), this, i); });
          break;
        case Item::SelectShape:
          Cmd5[i] = styleButton(bar, item, optionart::selectShapeIcon(i), kSelectShapeTooltips[i]);
          connect(Cmd5[i], &PictureBox::clicked, this,
                  [this, i] { SetSelectShape(main_.state(), this, i); });
          break;
        case Item::EraserStyle:
          Cmd6[i] = styleButton(bar, item, optionart::eraserStyleIcon(i), kEraserTooltips[i]);
          connect(Cmd6[i], &PictureBox::clicked, this,
                  [this, i] { SetEraserStyle(main_.state(), this, i); });
          break;
        case Item::ZoomLabel:
          // Starts at "100 %" but is fitted to the caption of the largest zoom.
          main_.lblZoom = valueLabel(bar, item, Qt::AlignHCenter, zoomCaption(Document::kMaxZoom));
          break;
        case Item::AngleLabel:
          lblAngle = valueLabel(bar, item, Qt::AlignHCenter, kWidestAngle);
          break;
        case Item::ColourBox:
          main_.ColorPick = new PictureBox(bar, FrameKind::Flat);
          main_.ColorPick->Move(item.x, kStyleTop, 29, 21);
          main_.ColorPick->setBackColor(kBlack);
          // Named after the caption before it and described with the same black it is painted
          // with, so that the spoken and the shown colour agree from the start.
          describeColourControl(*main_.ColorPick, QAccessible::Graphic, lastCaption, kBlack);
          break;
        case Item::RedLabel:
          main_.lblRed = valueLabel(bar, item, Qt::AlignRight, kWidestChannel);
          break;
        case Item::GreenLabel:
          main_.lblGreen = valueLabel(bar, item, Qt::AlignRight, kWidestChannel);
          break;
        case Item::BlueLabel:
          main_.lblBlue = valueLabel(bar, item, Qt::AlignRight, kWidestChannel);
          break;
        case Item::FontLabel:
          LblFont = valueLabel(bar, item, Qt::AlignLeft, QString::fromLatin1(item.text));
          break;
        case Item::FontButton:
          CmdFont = dropDownButton(bar, item, lastCaption, LblFont);
          connect(CmdFont, &PictureBox::clicked, this, [this] { ShowHideFonts(); });
          break;
        case Item::FontStyleLabel:
          // The translated style name is measured, so the font suits the language in use.
          lblFontStyle = valueLabel(bar, item, Qt::AlignLeft,
                                    QCoreApplication::translate("FontStyles", " Bold Italic"));
          break;
        case Item::FontStyleButton:
          // Named explicitly, because the caption before it is a second "Font:" and would give
          // this button the same name as the font button.
          CmdFontStyle = dropDownButton(
              bar, item, QCoreApplication::translate("OptionBars", "Font style"), lblFontStyle);
          connect(CmdFontStyle, &PictureBox::clicked, this, [this] { ShowHideFontStyle(); });
          break;
        case Item::TextAction: {
          // Shaped like a style button, drawn like a drop-down.
          auto* button = new HandDrawnButton(bar, optionart::textActionIcon(i));
          button->Move(item.x, kStyleTop, kStyleWidth, kStyleHeight);
          button->setToolTip(QCoreApplication::translate("OptionBars", kTextActions[i]));
          describeControl(*button, QAccessible::Button);
          CmdButton[i] = button;
          // Press and release are wired separately, unlike the other buttons, which act on
          // clicked.
          connect(button, &PictureBox::pressed, this, [this, i] { CmdButton_MouseDown(i); });
          connect(button, &PictureBox::released, this, [this, i] { CmdButton_MouseUp(i); });
          break;
        }
      }
    }
  }
  // Collects the magic wand's options by position: the last shape button starts at 164 and ends at
  // 192, before the limit of 196. Anything else placed at 196 or beyond on this bar would be shown
  // and hidden with the wand.
  for (QObject* child : DrawToolbar[kSelectAreaTool]->children())
    if (auto* w = qobject_cast<QWidget*>(child); w && w->x() >= kWandOptionsX)
      WandOptions.push_back(w);
  // Must come after the collection above, since the setter shows or hides WandOptions. Old and new
  // shape are equal here, so it just sinks the current button and sets that visibility.
  SetSelectShape(main_.state(), this, main_.state().SelectShape);
}

}  // namespace pm
