/*
 * Shows a fixed-size dialog that collects a width, a height and one of nine places, and hands them
 * to the callback given to open(). Buttons, keys and the close box all go through Command1_Click,
 * which either keeps the dialog up after a message or ends in unload(). unload() drops the
 * callback and tells the host that the modal state is over, so each showing needs its own open().
 */
#include "image/frmCanvasSize.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <optional>
#include <utility>

#include "image/CanvasSize.h"
#include "image/ImageSize.h"
#include "image/TypedImageSize.h"
#include "platform/DialogKeys.h"
#include "platform/Dialogs.h"
#include "platform/MemoryRoom.h"
#include "tools/PanelHost.h"

namespace pm {

namespace {

QString dialogTitle() {
  return QCoreApplication::translate("CanvasSizeDialog", "Tamaño del lienzo");
}

// The parent owns the label. No layout sizes it, so it is fitted to its text here.
QLabel* label(const QString& text, QWidget* parent, int x, int y) {
  auto* l = new QLabel(text, parent);
  l->move(x, y);
  l->adjustSize();
  return l;
}

// Each place button shows a square, filled on the chosen one.
QIcon placeIcon(bool chosen) {
  QPixmap pixmap(12, 12);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(Qt::black);
  painter.setBrush(chosen ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
  // With a one-pixel pen drawRect covers one pixel more than the width given, so the square spans
  // pixels 1 to 10 of 12 and keeps a clear pixel all round.
  painter.drawRect(1, 1, 9, 9);
  return QIcon(pixmap);
}

// The index is also the button's id and what chosenPlace() returns for the cast to Anchor, so
// tips, buttons and enum have to share one order.
const char* const kPlaceTips[9] = {QT_TRANSLATE_NOOP("CanvasSizeDialog", "Top left"),
                                   QT_TRANSLATE_NOOP("CanvasSizeDialog", "Top"),
                                   QT_TRANSLATE_NOOP("CanvasSizeDialog", "Top right"),
                                   QT_TRANSLATE_NOOP("CanvasSizeDialog", "Left"),
                                   QT_TRANSLATE_NOOP("CanvasSizeDialog", "Centre"),
                                   QT_TRANSLATE_NOOP("CanvasSizeDialog", "Right"),
                                   QT_TRANSLATE_NOOP("CanvasSizeDialog", "Bottom left"),
                                   QT_TRANSLATE_NOOP("CanvasSizeDialog", "Bottom"),
                                   QT_TRANSLATE_NOOP("CanvasSizeDialog", "Bottom right")};

}  // namespace

frmCanvasSize::frmCanvasSize(PanelHost& main)
    : QWidget(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      main_(main) {
  setWindowTitle(dialogTitle());
  setFixedSize(276, 148);

  auto* frame =
      new QGroupBox(QCoreApplication::translate("CanvasSizeDialog", "Tamaño nuevo"), this);
  frame->setGeometry(4, 0, 185, 69);
  label(QCoreApplication::translate("CanvasSizeDialog", "Ancho:"), frame, 12, 20);
  txtWidth = new QLineEdit(frame);
  txtWidth->setGeometry(52, 16, 65, 19);
  txtWidth->setAlignment(Qt::AlignRight);
  label(QCoreApplication::translate("CanvasSizeDialog", "Altura:"), frame, 12, 44);
  txtHeight = new QLineEdit(frame);
  txtHeight->setGeometry(52, 40, 65, 19);
  txtHeight->setAlignment(Qt::AlignRight);

  auto* anchor = new QGroupBox(QCoreApplication::translate("CanvasSizeDialog", "Posición"), this);
  anchor->setGeometry(4, 72, 185, 72);
  auto* group = new QButtonGroup(this);
  for (int i = 0; i < 9; ++i) {
    auto* button = new QToolButton(anchor);
    // Column is i % 3 and row i / 3: button 5 lands at x = 52 + 2 * 18 = 88, y = 16 + 17 = 33.
    button->setGeometry(52 + (i % 3) * 18, 16 + (i / 3) * 17, 18, 17);
    button->setCheckable(true);
    button->setAutoRaise(false);
    button->setToolTip(QCoreApplication::translate("CanvasSizeDialog", kPlaceTips[i]));
    button->setIcon(placeIcon(false));
    group->addButton(button, i);
    Place[i] = button;
  }
  group->setExclusive(true);
  // A change of place toggles two buttons, the old one off and the new one on, so this empties one
  // square and fills the other.
  connect(group, &QButtonGroup::idToggled, this,
          [this](int id, bool checked) { Place[id]->setIcon(placeIcon(checked)); });
  // Checked after the connection is made, so the handler also fills this first square; before it,
  // the centre would be chosen but drawn empty.
  Place[static_cast<int>(Anchor::Centre)]->setChecked(true);

  Command1[1] = new QPushButton(QCoreApplication::translate("CanvasSizeDialog", "Vale"), this);
  Command1[1]->setGeometry(196, 0, 77, 21);
  Command1[1]->setDefault(true);
  Command1[0] = new QPushButton(QCoreApplication::translate("CanvasSizeDialog", "Cancelar"), this);
  Command1[0]->setGeometry(196, 24, 77, 21);
  for (int i = 0; i < 2; ++i)
    connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  acceptAndCancelKeys(
      *this, [this] { Command1_Click(1); }, [this] { Command1_Click(0); });
}

void frmCanvasSize::open(QSize imageSize, std::function<bool(QSize size, Anchor anchor)> resize) {
  resize_ = std::move(resize);
  imageSize_ = imageSize;
  txtWidth->setText(QString::number(imageSize.width()));
  txtHeight->setText(QString::number(imageSize.height()));
  show();
  raise();
  activateWindow();
  txtWidth->setFocus();
  txtWidth->selectAll();
}

int frmCanvasSize::chosenPlace() const {
  for (int i = 0; i < 9; ++i)
    if (Place[i]->isChecked()) return i;
  // A fallback for no checked button, which the exclusive group rules out once the constructor has
  // checked one.
  return static_cast<int>(Anchor::Centre);
}

void frmCanvasSize::Command1_Click(int index) {
  // Without a callback, index 1 checks nothing and just unloads.
  if (index == 1 && resize_) {
    // A size the new-image dialog would refuse, or one there is no memory
    // for, keeps the dialog open with what was typed.
    const std::optional<QSize> size = typedImageSize(txtWidth->text(), txtHeight->text());
    // The memory question is asked only of a size that parsed. A refused one gives the rule text
    // and returns below, so the later uses of *size have a value.
    const QString problem = size ? memoryShortfall(*size) : imageSizeRule();
    if (!problem.isEmpty()) {
      main_.dialogs().messageBox(this, problem, MsgButtons::Ok, MsgIcon::Warning, dialogTitle());
      return;
    }
    // The dialog is still shown while the callback runs; on false resize_ is kept, so another size
    // can be tried.
    if (!resize_(*size, static_cast<Anchor>(chosenPlace()))) {
      main_.dialogs().messageBox(this, noMemoryToResize(*size), MsgButtons::Ok, MsgIcon::Warning,
                                 dialogTitle());
      return;
    }
  }
  unload();
}

void frmCanvasSize::unload() {
  hide();
  // Destroys the callback with whatever it captured, which is why Command1_Click gets here only
  // after the call has returned.
  resize_ = nullptr;
  main_.endModal();
}

void frmCanvasSize::closeEvent(QCloseEvent* event) {
  // The close box leaves like "Cancelar"; the dialog stays loaded.
  event->ignore();
  // The ignored event keeps Qt from closing the window itself; this call hides it and ends the
  // modal state through unload().
  Command1_Click(0);
}

}  // namespace pm
