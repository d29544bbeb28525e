/*
 * Runs the slider that edits one numeric tool option at a time, chosen by the index in the Tag. A
 * drag moves the thumb within its track, and CalcPos then turns the thumb's position into the
 * option's value, stored in the shared state and shown on the option's label. placeThumbFor goes
 * the other way, from a stored value to a thumb position. Keys pressed on the thumb bypass the
 * drag code and go to stepSelector.
 */
#include "options/frmSelector.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

#include "options/OptionValues.h"
#include "options/SizeKeys.h"
#include "platform/AccessibleControl.h"
#include "platform/Rounding.h"
#include "platform/SystemColours.h"
#include "tools/PanelHost.h"

namespace pm {

namespace {

constexpr int kTextSizeSelector = 7;

// The outline goes first because the highlight is then drawn over its top and left sides; the
// shadow lies one pixel inside the other two.
void drawFrame(PictureBox& box) {
  Surface& s = box.surface();
  const int w = s.ScaleWidth(), h = s.ScaleHeight();
  s.DrawWidth = 1;
  s.drawMode = DrawMode::Normal;
  s.Line(0, 0, w - 1, h - 1, systemColour(SystemColour::WindowFrame), LineKind::Box);
  const Colour highlight = systemColour(SystemColour::Highlight3D);
  s.Line(0, 0, w - 1, 0, highlight);
  s.Line(0, 0, 0, h - 1, highlight);
  const Colour shadow = systemColour(SystemColour::ButtonShadow);
  s.Line(2, h - 2, w - 1, h - 2, shadow);
  s.Line(w - 2, 2, w - 2, h - 2, shadow);
  box.update();
}

}  // namespace

frmSelector::frmSelector(PanelHost& main) : PictureBox(main.popupParent()), main_(main) {
  Move(0, 0, kWidth, kHeight);
  setBackColor(systemColour(SystemColour::ButtonFace));

  ScrollBar = new PictureBox(this, FrameKind::Flat);
  ScrollBar->Move(4, 10, 125, 9);
  ScrollBar->setBackColor(systemColour(SystemColour::ScrollBar));

  ScrollBlock = new PictureBox(this);
  ScrollBlock->Move(4, 4, 9, 21);
  ScrollBlock->setBackColor(systemColour(SystemColour::ButtonFace));
  ScrollBlock->setFocusPolicy(Qt::ClickFocus);
  placeThumb(4);

  // The thumb takes the keys; a screen reader hears it as the slider of the
  // value being edited.
  describeControl(*this, QAccessible::Pane,
                  QCoreApplication::translate("frmSelector", "Selector de valor"));
  describeControl(*ScrollBlock, QAccessible::Slider,
                  QCoreApplication::translate("frmSelector", "Valor"));
  ScrollBlock->installEventFilter(this);
  connect(ScrollBlock, &PictureBox::pressed, this,
          [this](Qt::MouseButton, QPointF pos) { ScrollBlock_MouseDown(pos.x()); });
  connect(ScrollBlock, &PictureBox::moved, this,
          [this](Qt::MouseButtons, QPointF pos) { ScrollBlock_MouseMove(pos.x()); });
  connect(ScrollBlock, &PictureBox::released, this,
          [this](Qt::MouseButton, QPointF) { ScrollBlock_MouseUp(); });
}

// Gives -1 for a Tag that is not a number or is out of range; CalcPos and the key handling then do
// nothing.
int frmSelector::selectorIndex() const {
  bool ok = false;
  const int index = surface().Tag.toInt(&ok);
  return ok && index >= 0 && index < kSelectorCount ? index : -1;
}

void frmSelector::setSelectorIndex(int index) {
  surface().Tag = QString::number(index);
  if (index >= 0 && index < static_cast<int>(main_.lblSelector.size()) && main_.lblSelector[index])
    readValueFrom(*ScrollBlock, *main_.lblSelector[index]);
}

double frmSelector::trackLeft() const { return ScrollBar->surface().Left; }

double frmSelector::travel() const {
  return ScrollBar->surface().Width() - ScrollBlock->surface().Width();
}

// The inverse of CalcPos. With a range of 0 to 100 and a travel of 125 - 9 = 116, the value 50
// puts the thumb at 0.5 * 116 + 4 = 62. Max must differ from Min.
void frmSelector::placeThumbFor(const SelectorRecord& record) {
  placeThumb((record.Value - record.Min) / (record.Max - record.Min) * travel() + trackLeft());
}

double frmSelector::thumbLeft() const { return ScrollBlock->surface().Left; }

// The widget can only sit on a whole pixel, so the exact position is written to Left after the
// move, and thumbLeft() reads it from there.
void frmSelector::placeThumb(double left) {
  ScrollBlock->move(roundToInt(left), ScrollBlock->y());
  ScrollBlock->surface().Left = left;
}

void frmSelector::DrawFrames() {
  drawFrame(*this);
  drawFrame(*ScrollBlock);
}

// Works from the thumb's current place, so the thumb must be moved first. The value is stored
// unrounded.
void frmSelector::CalcPos() {
  const int i = selectorIndex();
  if (i < 0) return;
  SelectorRecord& record = main_.state().SelectorValue[i];
  const double v = (thumbLeft() - trackLeft()) / travel() * (record.Max - record.Min) + record.Min;
  if (QLabel* label = main_.lblSelector[i]) label->setText(selectorCaption(i, v));
  record.Value = v;
  // The text box follows the size at once, at the document's zoom.
  if (i == kTextSizeSelector) {
    main_.setTextSize(record.Value);
  }
}

// Remembers where on the thumb it was gripped, so that the thumb does not jump to the pointer when
// the drag starts.
void frmSelector::ScrollBlock_MouseDown(double x) {
  DragX = roundToInt(x);
  Dragging = true;
}

void frmSelector::ScrollBlock_MouseMove(double x) {
  if (!Dragging) return;
  // x is measured from the thumb, which itself moves, so the step is added to its present place:
  // at 62, gripped at 3 with the pointer now at 8, it goes to 67. The limits below keep it between
  // 4 and 120.
  double next = roundHalfEven(thumbLeft() + x - DragX);
  if (next < trackLeft()) next = roundHalfEven(trackLeft());
  if (next > trackLeft() + travel()) next = roundHalfEven(trackLeft() + travel());
  placeThumb(next);
  CalcPos();
}

void frmSelector::ScrollBlock_MouseUp() { Dragging = false; }

bool frmSelector::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ScrollBlock && event->type() == QEvent::KeyPress && selectorIndex() >= 0) {
    int steps = 0;
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Left:
      case Qt::Key_Down:
        steps = -1;
        break;
      case Qt::Key_Right:
      case Qt::Key_Up:
        steps = 1;
        break;
      case Qt::Key_PageDown:
        steps = -10;
        break;
      case Qt::Key_PageUp:
        steps = 10;
        break;
      default:
        break;
    }
    // A key that steps the value is consumed here; other keys go on to the base class.
    if (steps != 0) {
      stepSelector(main_, this, selectorIndex(), steps);
      return true;
    }
  }
  return PictureBox::eventFilter(watched, event);
}

}  // namespace pm
