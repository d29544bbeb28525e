/*
 * Builds the swap and reset buttons, the gradient scale and the red, green and blue bars, and
 * keeps them in step with the two colours. The colours live in the host's chips, SelColor[0] for
 * the foreground and SelColor[1] for the background. SelectedColor says which chip the bars edit.
 * SetColorBars joins the two sides: outside a drag it sets the labels and thumbs from that chip,
 * and while BarDragging is set it sets the chip from the thumbs. The scale and the document are
 * refreshed by separate calls, so each handler decides which of them follow.
 */
#include "color/ColorPanel.h"

#include <QCoreApplication>
#include <QLabel>
#include <algorithm>

#include "color/ColorArtwork.h"
#include "color/ColorRamps.h"
#include "color/frmColor.h"
#include "platform/AccessibleControl.h"
#include "platform/PictureBox.h"
#include "platform/Rounding.h"
#include "platform/SystemColours.h"
#include "tools/PanelHost.h"

namespace pm {

namespace {

// Tops of the first row inside SwatchesBg; row i lies 24 * i lower. The blue row thus has its
// label at 108, its bar at 112 and its thumb at 124, ending at 129 in a panel 133 high.
constexpr int kBarTop = 64;
constexpr int kThumbTop = 76;
constexpr int kLabelTop = 60;
constexpr int kRowPitch = 24;

// No layout sizes these labels, so adjustSize fits each one to its translated text. The parent
// owns the label.
QLabel* caption(const QString& text, QWidget* parent, int x, int y) {
  auto* label = new QLabel(text, parent);
  label->move(x, y);
  label->adjustSize();
  return label;
}

// The box takes the picture's own size, so the 9-pixel arrow also fixes the thumb width that the
// bar arithmetic reads back with width().
PictureBox* pictureButton(QWidget* parent, int x, int y, const QImage& picture,
                          const QString& tip) {
  auto* box = new PictureBox(parent);
  box->Move(x, y, picture.width(), picture.height());
  box->surface().setPicture(picture);
  box->setToolTip(tip);
  return box;
}

}  // namespace

// The host must already have ColorsBg, RightBar and both SelColor chips, because the builders use
// them at once. The scale is drawn last since it needs Gradient to exist.
ColorPanel::ColorPanel(PanelHost& main, QObject* parent) : QObject(parent), main_(main) {
  buildColorPanel();
  buildRgbPanel();
  // The scale is drawn from the start so the panel never shows an empty box.
  DrawGradientScale();
}

// Defined here because frmColor is a complete type in this file, which the owning pointer
// frmColor_ needs to destroy it.
ColorPanel::~ColorPanel() = default;

namespace {

// The name a chip goes by: 0 foreground, 1 background.
QString chipName(int index) {
  return index == 0 ? QCoreApplication::translate("ColorPanel", "Color de primer plano")
                    : QCoreApplication::translate("ColorPanel", "Color de fondo");
}

QString barName(int bar) {
  switch (bar) {
    case 0:
      return QCoreApplication::translate("ColorPanel", "Rojo");
    case 1:
      return QCoreApplication::translate("ColorPanel", "Verde");
    default:
      return QCoreApplication::translate("ColorPanel", "Azul");
  }
}

}  // namespace

void ColorPanel::buildColorPanel() {
  QWidget* panel = main_.ColorsBg;
  ShiftColors = pictureButton(
      panel, 40, 12, swapColorsPicture(),
      QCoreApplication::translate("ColorPanel", "Flip foreground and background color"));
  RestoreColors =
      pictureButton(panel, 12, 36, resetColorsPicture(),
                    QCoreApplication::translate("ColorPanel", "Restore colors to black and white"));
  Gradient = new PictureBox(panel, FrameKind::Flat);
  Gradient->Move(0, 56, 61, 17);
  Gradient->setToolTip(QCoreApplication::translate("ColorPanel", "Gradient Scale"));
  Gradient->setCursor(gradientScaleCursor());

  connect(ShiftColors, &PictureBox::clicked, this, [this] { ShiftColors_Click(); });
  connect(RestoreColors, &PictureBox::clicked, this, [this] { RestoreColors_Click(); });
  connect(Gradient, &PictureBox::pressed, this, [this](Qt::MouseButton button, QPointF pos) {
    Gradient_MouseDown(button, pos.x(), pos.y());
  });
  for (int i = 0; i < 2; ++i) {
    connect(main_.SelColor[i], &PictureBox::clicked, this, [this, i] { SelColor_Click(i); });
    describeColourControl(*main_.SelColor[i], QAccessible::Button, chipName(i),
                          main_.SelColor[i]->BackColor());
  }
  describeControl(*ShiftColors, QAccessible::Button);
  describeControl(*RestoreColors, QAccessible::Button);
  describeControl(*Gradient, QAccessible::ColorChooser);
}

void ColorPanel::buildRgbPanel() {
  SwatchesBg = new QWidget(main_.RightBar);
  SwatchesBg->setGeometry(4, 128, 145, 133);
  caption(QCoreApplication::translate("ColorPanel", "Color:"), SwatchesBg, 0, 0);

  // The background's bar chip lies under the foreground's, like the chips.
  ColorBlend[1] = new PictureBox(SwatchesBg, FrameKind::Flat);
  ColorBlend[1]->Move(68, 28, 41, 21);
  ColorBlend[1]->setBackColor(systemColour(SystemColour::WindowBackground));
  // The two chips share a 9 x 9 corner, x 68 to 76 and y 28 to 36. Qt stacks later siblings on
  // top, so creating this one second puts the foreground in front.
  ColorBlend[0] = new PictureBox(SwatchesBg, FrameKind::Flat);
  ColorBlend[0]->Move(36, 16, 41, 21);
  ColorBlend[0]->setBackColor(kBlack);
  for (int i = 0; i < 2; ++i) {
    connect(ColorBlend[i], &PictureBox::clicked, this, [this, i] { ColorBlend_Click(i); });
    describeColourControl(*ColorBlend[i], QAccessible::Button, chipName(i),
                          ColorBlend[i]->BackColor());
  }

  const QString names[] = {QStringLiteral("R"), QStringLiteral("G"), QStringLiteral("B")};
  const QImage thumb = thumbPicture();
  // Index 0, 1, 2 means red, green, blue in ColorBar, ColorScroll, lblColor and barName alike;
  // SetColorBars relies on that order.
  for (int i = 0; i < 3; ++i) {
    caption(names[i], SwatchesBg, 2, kBarTop + kRowPitch * i - 1);
    ColorBar[i] = new PictureBox(SwatchesBg, FrameKind::Flat);
    ColorBar[i]->Move(12, kBarTop + kRowPitch * i, 101, 9);
    ColorScroll[i] = pictureButton(SwatchesBg, 12, kThumbTop + kRowPitch * i, thumb, QString());
    lblColor[i] = new QLabel(QStringLiteral("0"), SwatchesBg);
    lblColor[i]->setGeometry(120, kLabelTop + kRowPitch * i, 22, 17);
    // A one-pixel border and a slightly smaller figure keep "256" inside the
    // 22-pixel label.
    lblColor[i]->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblColor[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblColor[i]->setMargin(0);
    QFont figures = lblColor[i]->font();
    figures.setPixelSize(10);
    lblColor[i]->setFont(figures);

    // The thumb is what a user moves; the ramp under it shows the same level.
    describeControl(*ColorScroll[i], QAccessible::Slider, barName(i));
    readValueFrom(*ColorScroll[i], *lblColor[i]);
    describeControl(*ColorBar[i], QAccessible::Graphic, barName(i));
    readValueFrom(*ColorBar[i], *lblColor[i]);
    connect(ColorScroll[i], &PictureBox::pressed, this,
            [this, i](Qt::MouseButton, QPointF pos) { ColorScroll_MouseDown(i, pos.x()); });
    connect(ColorScroll[i], &PictureBox::moved, this,
            [this, i](Qt::MouseButtons, QPointF pos) { ColorScroll_MouseMove(i, pos.x()); });
    connect(ColorScroll[i], &PictureBox::released, this,
            [this, i](Qt::MouseButton, QPointF) { ColorScroll_MouseUp(i); });
  }
}

PictureBox& ColorPanel::chip(int index) const { return *main_.SelColor[index]; }

double ColorPanel::thumbLeft(int bar) const { return ColorScroll[bar]->surface().Left; }

// The widget can only sit on whole pixels, so the exact position is kept in surface().Left, where
// thumbLeft finds it. Level 100 gives 100 / 255 * 101 + 12 - 4.5 = 47.11: the widget stands at 47
// and the fraction survives for the next drag.
void ColorPanel::placeThumb(int bar, double left) {
  ColorScroll[bar]->move(roundToInt(left), ColorScroll[bar]->y());
  ColorScroll[bar]->surface().Left = left;
}

// During a drag the value comes from the thumb with the multiplier 256, and
// the test for "left of the bar" uses the rounded half width while the value
// uses the exact half. A channel placed from v therefore reads back as
// round(v * 256 / 255): 255 shows as 256 in its label, and the chip, which
// counts anything above 255 as 255, keeps 255.
void ColorPanel::SetColorBars() {
  if (BarDragging) {
    for (int i = 0; i < 3; ++i) {
      const double barLeft = ColorBar[i]->x();
      const double barWidth = ColorBar[i]->width();
      const double thumbWidth = ColorScroll[i]->width();
      const double left = thumbLeft(i);
      int value = 0;
      // With the bar at 12 and a half width of 4.5 rounded to 4, a thumb at 8 or less counts as 0.
      // At 9 the value is 1.5 / 101 * 256, which rounds to 4.
      if (left - (barLeft - roundHalfEven(thumbWidth / 2)) > 0)
        value = roundToInt((left - (barLeft - thumbWidth / 2)) / barWidth * 256);
      lblColor[i]->setText(QString::number(value));
    }
  } else {
    const Colour c = chip(SelectedColor).BackColor();
    const int channels[] = {std::clamp(redOf(c), 0, 255), std::clamp(greenOf(c), 0, 255),
                            std::clamp(blueOf(c), 0, 255)};
    for (int i = 0; i < 3; ++i) {
      lblColor[i]->setText(QString::number(channels[i]));
      const double barLeft = ColorBar[i]->x();
      const double barWidth = ColorBar[i]->width();
      const double thumbWidth = ColorScroll[i]->width();
      placeThumb(i, channels[i] / 255.0 * barWidth + barLeft - thumbWidth / 2);
    }
  }

  int value[3];
  // The labels carry the result of both branches, so they must be set before this point. The clamp
  // turns a label of 256 into 255.
  for (int i = 0; i < 3; ++i) value[i] = std::clamp(lblColor[i]->text().toInt(), 0, 255);
  const int r = value[0], g = value[1], b = value[2];
  ColorBlend[SelectedColor]->setBackColor(RGB(r, g, b));
  chip(SelectedColor).setBackColor(RGB(r, g, b));

  // Each ramp shows what the colour becomes if only its own channel changes. For (200, 50, 0) the
  // red bar runs from (0, 50, 0) to (255, 50, 0), so a change in one channel means redrawing the
  // other two bars as well.
  DrawColorRamp(ColorBar[0]->surface(), RGB(0, g, b), RGB(255, g, b));
  DrawColorRamp(ColorBar[1]->surface(), RGB(r, 0, b), RGB(r, 255, b));
  DrawColorRamp(ColorBar[2]->surface(), RGB(r, g, 0), RGB(r, g, 255));
  for (PictureBox* bar : ColorBar) bar->update();
}

void ColorPanel::DrawGradientScale() {
  DrawColorRamp(Gradient->surface(), main_.foregroundColour(), main_.backgroundColour());
  Gradient->update();
}

// Call this after the chips have their new colours and with no drag under way; during a drag
// SetColorBars would take the thumbs' old levels and write them over the selected chip.
void ColorPanel::ApplyColors() {
  ColorBlend[0]->setBackColor(main_.foregroundColour());
  ColorBlend[1]->setBackColor(main_.backgroundColour());
  SetColorBars();
  DrawGradientScale();
  UpdateDocumentColors();
}

void ColorPanel::UpdateDocumentColors() {
  main_.colourActiveDocument(main_.foregroundColour(), main_.backgroundColour());
}

// ColorTarget records which chip the dialog is for and leaves SelectedColor, the bars' own choice,
// alone. The dialog is made on the first click and reused, so its old colour and title are set
// again each time.
void ColorPanel::SelColor_Click(int index) {
  main_.state().ColorTarget = index;
  main_.beginModal();
  if (!frmColor_) frmColor_ = std::make_unique<frmColor>(main_);
  frmColor_->open();
  frmColor_->OldColor->setBackColor(chip(index).BackColor());
  frmColor_->lblTitle->setText(
      index == 0 ? QCoreApplication::translate("ColorPanel", "Select foreground color:")
                 : QCoreApplication::translate("ColorPanel", "Select background color:"));
  frmColor_->lblTitle->adjustSize();
}

// Only the chip being edited changes, not the colours, so neither the scale nor the document needs
// a refresh.
void ColorPanel::ColorBlend_Click(int index) {
  SelectedColor = index;
  SetColorBars();
}

void ColorPanel::ColorScroll_MouseDown(int, double x) {
  // One grab offset and one flag serve all three bars, as only one thumb is dragged at a time.
  BarDragX = roundToInt(x);
  BarDragging = true;
}

// The thumb's centre stays over its bar; every step recomputes all three
// channels from the thumbs, so the edited chip follows the drag live.
void ColorPanel::ColorScroll_MouseMove(int bar, double x) {
  if (!BarDragging) return;
  const double barLeft = ColorBar[bar]->x();
  const double barWidth = ColorBar[bar]->width();
  const double thumbWidth = ColorScroll[bar]->width();
  // x is measured from the thumb, which moves along, so the grab offset stays fixed. A thumb at 40
  // grabbed at 4 and moved to 10 goes to 46.
  double left = roundHalfEven(thumbLeft(bar) + x - BarDragX);
  // The limits 7.5 and 108.5 round to 8 and 108, which SetColorBars reads as 0 and 255, so a drag
  // reaches both ends of the range.
  if (left < barLeft - thumbWidth / 2) left = roundHalfEven(barLeft - thumbWidth / 2);
  if (left > barLeft + barWidth - thumbWidth / 2)
    left = roundHalfEven(barLeft + barWidth - thumbWidth / 2);
  placeThumb(bar, left);
  SetColorBars();
  UpdateDocumentColors();
}

// The gradient scale follows only once the drag ends.
void ColorPanel::ColorScroll_MouseUp(int) {
  BarDragging = false;
  DrawGradientScale();
}

// Sampling sets a chip and redraws the scale; the bars and the document keep
// the previous colours until the next colour change brings them along.
void ColorPanel::Gradient_MouseDown(Qt::MouseButton button, double x, double y) {
  const Surface& scale = Gradient->surface();
  // An empty scale has no pixel to sample, and std::clamp is undefined when its upper bound, here
  // -1, is below the lower.
  if (scale.ScaleWidth() <= 0 || scale.ScaleHeight() <= 0) return;
  // A press on the scale's frame samples the nearest pixel inside it.
  const int px = std::clamp(roundToInt(x), 0, scale.ScaleWidth() - 1);
  const int py = std::clamp(roundToInt(y), 0, scale.ScaleHeight() - 1);
  // The left button sets the foreground, another button the background. The scale is then redrawn
  // between the new pair, so a second press at the same spot can give another colour.
  chip(button == Qt::LeftButton ? 0 : 1).setBackColor(scale.Point(px, py));
  DrawGradientScale();
}

void ColorPanel::ShiftColors_Click() {
  SelectedColor = 0;
  // Kept before chip 0 is overwritten, or both chips would end up with the background colour.
  const Colour foreground = main_.foregroundColour();
  chip(0).setBackColor(main_.backgroundColour());
  chip(1).setBackColor(foreground);
  ApplyColors();
}

void ColorPanel::RestoreColors_Click() {
  chip(0).setBackColor(kBlack);
  chip(1).setBackColor(kWhite);
  // The bars go back to the foreground, and this must precede ApplyColors, which loads them from
  // the selected chip.
  SelectedColor = 0;
  ApplyColors();
}

}  // namespace pm
