#include "color/frmColor.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "color/ColorRamps.h"
#include "platform/DialogKeys.h"
#include "platform/PictureBox.h"
#include "platform/Raster.h"
#include "platform/Rounding.h"
#include "tools/PanelHost.h"

namespace pm {

namespace {

constexpr int kRingSizes[] = {13, 11};
const QColor kRingColours[] = {Qt::black, Qt::white};
// Each ring's offset from a picked point to its top-left corner.
constexpr double kRingOffsets[] = {6, 5};
// Where the rings sit when the dialog is designed; x is moved out of sight
// at load, y stays.
constexpr double kRingDesignTops[] = {112, 113};
constexpr double kHiddenRingLeft = -20;
constexpr int kLineLength = 17;

// A circle outline drawn over the field; the mouse goes through it to the
// field below.
class RingShape : public QWidget {
 public:
  RingShape(QWidget* parent, int size, QColor colour) : QWidget(parent), colour_(colour) {
    resize(size, size);
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(colour_);
    p.drawEllipse(0, 0, width() - 1, height() - 1);
  }

 private:
  QColor colour_;
};

// The client area inside a framed picture box: what is placed in it is
// clipped to the inner area, and the mouse goes through to the box.
QWidget* clientArea(PictureBox* box) {
  const int inset = box->surface().frameExtra() / 2;
  auto* client = new QWidget(box);
  client->setGeometry(inset, inset, box->surface().ScaleWidth(), box->surface().ScaleHeight());
  client->setAttribute(Qt::WA_TransparentForMouseEvents);
  return client;
}

QLabel* caption(const QString& text, QWidget* parent, int x, int y) {
  auto* label = new QLabel(text, parent);
  label->move(x, y);
  label->adjustSize();
  return label;
}

}  // namespace

frmColor::frmColor(PanelHost& main)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      main_(main) {
  setWindowTitle(QCoreApplication::translate("ColorDialog", "Seleccion de color"));
  setFixedSize(369, 284);

  lblTitle = caption(QCoreApplication::translate("ColorDialog", "Seleccionar color:"), this, 4, 4);

  ColorSel = new PictureBox(this, FrameKind::ThreeD);
  ColorSel->Move(4, 20, 259, 259);
  QWidget* field = clientArea(ColorSel);
  for (int ring = 0; ring < 2; ++ring)
    SelObject[ring] = new RingShape(field, kRingSizes[ring], kRingColours[ring]);
  for (int ring = 0; ring < 2; ++ring) moveMarker(ring, kHiddenRingLeft, kRingDesignTops[ring]);

  ColorMap = new PictureBox(this, FrameKind::ThreeD);
  ColorMap->Move(272, 20, 17, 259);
  Line1 = new QWidget(clientArea(ColorMap));
  Line1->setAutoFillBackground(true);
  QPalette black = Line1->palette();
  black.setColor(QPalette::Window, Qt::black);
  Line1->setPalette(black);
  placeLine(0);

  auto* colourBox = new PictureBox(this, FrameKind::ThreeD);
  colourBox->Move(296, 20, 69, 61);
  NewColor = new PictureBox(colourBox);
  NewColor->Move(2, 2, 65, 29);
  OldColor = new PictureBox(colourBox);
  OldColor->Move(2, 30, 65, 29);

  const QString names[] = {QCoreApplication::translate("ColorDialog", "Rojo:"),
                           QCoreApplication::translate("ColorDialog", "Verde:"),
                           QCoreApplication::translate("ColorDialog", "Azul:")};
  for (int i = 0; i < 3; ++i) {
    caption(names[i], this, 296, 92 + 20 * i);
    lblRGB[i] = new QLabel(QStringLiteral("0"), this);
    lblRGB[i]->setGeometry(336, 88 + 20 * i, 29, 17);
    lblRGB[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblRGB[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }

  Command1[1] = new QPushButton(QCoreApplication::translate("ColorDialog", "Vale"), this);
  Command1[1]->setGeometry(296, 236, 69, 21);
  Command1[0] = new QPushButton(QCoreApplication::translate("ColorDialog", "Cancelar"), this);
  Command1[0]->setGeometry(296, 260, 69, 21);
  for (int i = 0; i < 2; ++i)
    connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  acceptAndCancelKeys(
      *this, [this] { Command1_Click(1); }, [this] { Command1_Click(0); });

  connect(ColorMap, &PictureBox::pressed, this,
          [this](Qt::MouseButton, QPointF pos) { ColorMap_MouseDown(pos.y()); });
  connect(ColorMap, &PictureBox::moved, this,
          [this](Qt::MouseButtons, QPointF pos) { ColorMap_MouseMove(pos.y()); });
  connect(ColorMap, &PictureBox::released, this,
          [this](Qt::MouseButton, QPointF pos) { ColorMap_MouseUp(pos.y()); });
  connect(ColorSel, &PictureBox::pressed, this,
          [this](Qt::MouseButton, QPointF pos) { ColorSel_MouseDown(pos.x(), pos.y()); });
  connect(ColorSel, &PictureBox::moved, this,
          [this](Qt::MouseButtons, QPointF pos) { ColorSel_MouseMove(pos.x(), pos.y()); });
  connect(ColorSel, &PictureBox::released, this,
          [this](Qt::MouseButton, QPointF pos) { ColorSel_MouseUp(pos.x(), pos.y()); });
}

void frmColor::open() {
  if (!loaded_) {
    Form_Load();
    loaded_ = true;
  }
  show();
  raise();
  activateWindow();
}

// The field starts on the red hue at the top of the bar whatever the chip's
// colour, while the new colour starts as the chip's own, so "Vale" at once
// keeps the colour the chip had.
void frmColor::Form_Load() {
  DrawHueBar();
  for (int ring = 0; ring < 2; ++ring) moveMarker(ring, kHiddenRingLeft, marker_[ring].y());
  placeLine(0);
  const Colour current = main_.SelColor[main_.state().ColorTarget]->BackColor();
  NewColor->setBackColor(current);
  lblRGB[0]->setText(QString::number(redOf(current)));
  lblRGB[1]->setText(QString::number(greenOf(current)));
  lblRGB[2]->setText(QString::number(blueOf(current)));
  DrawColorField(GetPixel(ColorMap->surface(), 1, 0));
}

void frmColor::DrawHueBar() {
  pm::DrawHueBar(ColorMap->surface());
  ColorMap->update();
}

void frmColor::DrawColorField(Colour hue) {
  pm::DrawColorField(ColorSel->surface(), hue);
  ColorSel->update();
}

void frmColor::moveMarker(int ring, double x, double y) {
  marker_[ring] = QPointF(x, y);
  SelObject[ring]->move(roundToInt(x), roundToInt(y));
}

void frmColor::placeLine(double y) {
  lineY_ = y;
  Line1->setGeometry(0, roundToInt(y), kLineLength, 1);
}

// The markers move to the point as given (a hue change before any pick keeps
// them out of sight); the colour is read at the point clamped into the field.
// The active document previews the pick at once, whichever chip is edited;
// "Cancelar" does not take that preview back.
void frmColor::PickFieldColor(float x, float y) {
  for (int ring = 0; ring < 2; ++ring)
    moveMarker(ring, x - kRingOffsets[ring], y - kRingOffsets[ring]);
  const Surface& field = ColorSel->surface();
  const int px = std::clamp(roundToInt(x), 0, std::max(0, field.ScaleWidth() - 1));
  const int py = std::clamp(roundToInt(y), 0, std::max(0, field.ScaleHeight() - 1));
  const Colour pick = GetPixel(field, px, py);
  if (pick < 0) return;  // a field with no pixels has nothing to pick
  lblRGB[0]->setText(QString::number(redOf(pick)));
  lblRGB[1]->setText(QString::number(greenOf(pick)));
  lblRGB[2]->setText(QString::number(blueOf(pick)));
  NewColor->setBackColor(pick);
  main_.colourActiveDocument(pick, std::nullopt);
}

double frmColor::clampToField(double v, bool horizontal) const {
  const Surface& field = ColorSel->surface();
  const int extent = horizontal ? field.ScaleWidth() : field.ScaleHeight();
  return std::clamp(v, 0.0, std::max(0.0, extent - 1.0));
}

void frmColor::ColorSel_MouseDown(double x, double y) {
  x = clampToField(x, true);
  y = clampToField(y, false);
  FieldDragging = true;
  PickFieldColor(static_cast<float>(x), static_cast<float>(y));
}

void frmColor::ColorSel_MouseMove(double x, double y) {
  x = clampToField(x, true);
  y = clampToField(y, false);
  if (FieldDragging) PickFieldColor(static_cast<float>(x), static_cast<float>(y));
}

void frmColor::ColorSel_MouseUp(double x, double y) {
  x = clampToField(x, true);
  y = clampToField(y, false);
  FieldDragging = false;
  PickFieldColor(static_cast<float>(x), static_cast<float>(y));
}

void frmColor::ColorMap_MouseDown(double) { MapDragging = true; }

void frmColor::ColorMap_MouseMove(double y) {
  const double bottom = std::max(0, ColorMap->surface().ScaleHeight() - 1);
  if (MapDragging) placeLine(std::clamp(y, 0.0, bottom));
}

// The field is redrawn only when the button is released; meanwhile the
// dialog takes no input. The pick then follows the new hue at the marker's
// place.
void frmColor::ColorMap_MouseUp(double y) {
  const double bottom = std::max(0, ColorMap->surface().ScaleHeight() - 1);
  placeLine(std::clamp(y, 0.0, bottom));
  setInputEnabled(false);
  MapDragging = false;
  DrawColorField(GetPixel(ColorMap->surface(), 1, roundToInt(lineY_)));
  PickFieldColor(static_cast<float>(marker_[0].x() + kRingOffsets[0]),
                 static_cast<float>(marker_[0].y() + kRingOffsets[0]));
  setInputEnabled(true);
}

void frmColor::setInputEnabled(bool enabled) {
  for (QWidget* w : {static_cast<QWidget*>(ColorMap), static_cast<QWidget*>(ColorSel),
                     static_cast<QWidget*>(Command1[0]), static_cast<QWidget*>(Command1[1])})
    w->setEnabled(enabled);
  setEnabled(enabled);
}

void frmColor::Command1_Click(int index) {
  hide();
  if (index == 1) {
    main_.SelColor[main_.state().ColorTarget]->setBackColor(NewColor->BackColor());
    main_.ApplyColors();
  }
  main_.endModal();
}

// The close box acts like "Cancelar": the dialog is only hidden.
void frmColor::closeEvent(QCloseEvent* event) {
  event->ignore();
  Command1_Click(0);
}

}  // namespace pm
