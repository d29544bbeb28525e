#include "image/frmSize.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "image/ImageSize.h"
#include "image/LinkIcon.h"
#include "image/TypedImageSize.h"
#include "platform/DialogKeys.h"
#include "platform/Dialogs.h"
#include "platform/MemoryRoom.h"
#include "platform/Rounding.h"
#include "tools/PanelHost.h"

namespace pm {

namespace {

QString dialogTitle() {
  return QCoreApplication::translate("ImageSizeDialog", "Tamaño de imagen ...");
}

QLabel* label(const QString& text, QWidget* parent, int x, int y) {
  auto* l = new QLabel(text, parent);
  l->move(x, y);
  l->adjustSize();
  return l;
}

// The number in a box while the user types: an empty box counts as 0, and
// text that is no number gives nothing to work from.
std::optional<double> typedNumber(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return 0.0;
  bool ok = false;
  const double value = trimmed.toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

frmSize::frmSize(PanelHost& main)
    : QWidget(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      main_(main) {
  setWindowTitle(dialogTitle());
  setFixedSize(276, 117);

  auto* frame =
      new QGroupBox(QCoreApplication::translate("ImageSizeDialog", "Tamaño de imagen"), this);
  frame->setGeometry(4, 0, 185, 69);
  label(QCoreApplication::translate("ImageSizeDialog", "Ancho:"), frame, 12, 20);
  txtWidth = new QLineEdit(frame);
  txtWidth->setGeometry(52, 16, 65, 19);
  txtWidth->setAlignment(Qt::AlignRight);
  label(QCoreApplication::translate("ImageSizeDialog", "Altura:"), frame, 12, 44);
  txtHeight = new QLineEdit(frame);
  txtHeight->setGeometry(52, 40, 65, 19);
  txtHeight->setAlignment(Qt::AlignRight);
  // The partner box follows on key release only: a rule on text changes would
  // have each box rewrite the other.
  txtWidth->installEventFilter(this);
  txtHeight->installEventFilter(this);

  Constrain = new QLabel(frame);
  Constrain->setGeometry(120, 16, 45, 45);
  Constrain->setPixmap(QPixmap::fromImage(linkIcon(45)));

  Check1 = new QCheckBox(
      QCoreApplication::translate("ImageSizeDialog", "Limitando de proporciones"), this);
  // Its place is fixed; it widens when the interface font needs more room
  // for the caption than the dialog's layout allows.
  Check1->setGeometry(56, 76, std::max(149, Check1->sizeHint().width()), 17);
  Check1->setChecked(true);
  connect(Check1, &QCheckBox::clicked, this, &frmSize::Check1_Click);
  Smooth = new QCheckBox(QCoreApplication::translate("ImageSizeDialog", "Suavizado"), this);
  Smooth->setGeometry(56, 96, std::max(149, Smooth->sizeHint().width()), 17);
  Smooth->setToolTip(
      QCoreApplication::translate("ImageSizeDialog", "Average what shrinks and blend what grows"));

  Command1[1] = new QPushButton(QCoreApplication::translate("ImageSizeDialog", "Vale"), this);
  Command1[1]->setGeometry(196, 0, 77, 21);
  Command1[1]->setDefault(true);
  Command1[0] = new QPushButton(QCoreApplication::translate("ImageSizeDialog", "Cancelar"), this);
  Command1[0]->setGeometry(196, 24, 77, 21);
  for (int i = 0; i < 2; ++i)
    connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  acceptAndCancelKeys(
      *this, [this] { Command1_Click(1); }, [this] { Command1_Click(0); });
}

void frmSize::open(QSize imageSize, std::function<bool(QSize size, bool smooth)> resize) {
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

void frmSize::scalePartner(const QLineEdit& typed, QLineEdit& partner, int from, int to) {
  // An image with no pixels on a side gives no proportion to keep.
  if (from <= 0) return;
  const std::optional<double> value = typedNumber(typed.text());
  if (!value) return;
  // Adding 0 turns a rounded -0 into 0, which is written without a sign.
  partner.setText(QString::number(roundHalfEven(*value / from * to) + 0.0, 'f', 0));
}

void frmSize::txtWidth_KeyUp() {
  if (!resize_ || !Check1->isChecked()) return;
  scalePartner(*txtWidth, *txtHeight, imageSize_.width(), imageSize_.height());
}

void frmSize::txtHeight_KeyUp() {
  if (!resize_ || !Check1->isChecked()) return;
  scalePartner(*txtHeight, *txtWidth, imageSize_.height(), imageSize_.width());
}

void frmSize::Check1_Click() {
  Constrain->setVisible(Check1->isChecked());
  txtWidth_KeyUp();
}

void frmSize::Command1_Click(int index) {
  if (index == 1 && resize_) {
    // A size that makes no sense, or one there is no memory for, keeps the
    // dialog open with what was typed.
    const std::optional<QSize> size = typedImageSize(txtWidth->text(), txtHeight->text());
    const QString problem = size ? memoryShortfall(*size) : imageSizeRule();
    if (!problem.isEmpty()) {
      main_.dialogs().messageBox(this, problem, MsgButtons::Ok, MsgIcon::Warning, dialogTitle());
      return;
    }
    if (!resize_(*size, Smooth->isChecked())) {
      main_.dialogs().messageBox(this, noMemoryToResize(*size), MsgButtons::Ok, MsgIcon::Warning,
                                 dialogTitle());
      return;
    }
  }
  unload();
}

void frmSize::unload() {
  hide();
  resize_ = nullptr;
  main_.endModal();
}

bool frmSize::eventFilter(QObject* watched, QEvent* event) {
  // Every release counts, also of keys that leave the text as it was.
  if (event->type() == QEvent::KeyRelease) {
    if (watched == txtWidth) txtWidth_KeyUp();
    if (watched == txtHeight) txtHeight_KeyUp();
  }
  return QWidget::eventFilter(watched, event);
}

void frmSize::closeEvent(QCloseEvent* event) {
  // The close box leaves like "Cancelar"; the dialog stays loaded.
  event->ignore();
  Command1_Click(0);
}

}  // namespace pm
