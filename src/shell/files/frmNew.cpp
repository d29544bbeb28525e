/*
 * Builds the new-image dialog at fixed pixel positions and turns its fields into a new document.
 * The buttons, the Enter and Escape keys and the close box all end in Command1_Click, which checks
 * the typed size, ends the modal state, has createImage make the document and hides the dialog.
 * The dialog object outlives each use, so its fields carry over to the next one unless open resets
 * them.
 */
#include "shell/files/frmNew.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/DialogKeys.h"
#include "platform/Dialogs.h"
#include "platform/MemoryRoom.h"
#include "platform/SystemColours.h"
#include "shell/view/WindowHost.h"
#include "shell/view/frmPaint.h"

namespace pm {

namespace {

QLabel* label(const QString& text, QWidget* parent, int x, int y) {
  auto* l = new QLabel(text, parent);
  l->move(x, y);
  l->adjustSize();
  return l;
}

}  // namespace

// The dialog has no parent widget, so Qt does not delete it along with the main window and its
// holder must. The controls are children of the dialog or of its frames and go with it.
frmNew::frmNew(WindowHost& main)
    : QWidget(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      main_(main) {
  setWindowTitle(QCoreApplication::translate("NewImageDialog", "Nueva imagen"));
  setFixedSize(331, 203);

  label(QCoreApplication::translate("NewImageDialog", "Nombre:"), this, 8, 8);
  txtName = new QLineEdit(QCoreApplication::translate("NewImageDialog", "Untitled"), this);
  txtName->setGeometry(56, 4, 189, 21);

  auto* imageFrame = new QGroupBox(QCoreApplication::translate("NewImageDialog", "Imagen"), this);
  imageFrame->setGeometry(4, 32, 241, 77);
  label(QCoreApplication::translate("NewImageDialog", "Ancho:"), imageFrame, 12, 24);
  txtWidth = new QLineEdit(QStringLiteral("400"), imageFrame);
  txtWidth->setGeometry(52, 20, 65, 19);
  txtWidth->setAlignment(Qt::AlignRight);
  label(QCoreApplication::translate("NewImageDialog", "(Es recomendable asi)"), imageFrame, 120,
        24);
  label(QCoreApplication::translate("NewImageDialog", "Altura:"), imageFrame, 12, 48);
  txtHeight = new QLineEdit(QStringLiteral("300"), imageFrame);
  txtHeight->setGeometry(52, 44, 65, 19);
  txtHeight->setAlignment(Qt::AlignRight);
  label(QCoreApplication::translate("NewImageDialog", "(Es recomendable asi)"), imageFrame, 120,
        48);

  auto* backgroundFrame =
      new QGroupBox(QCoreApplication::translate("NewImageDialog", "Fondo"), this);
  backgroundFrame->setGeometry(4, 112, 241, 89);
  // The order is fixed by createImage, which reads button 1 as the foreground colour and button 2
  // as the background colour.
  const QString backgrounds[] = {QCoreApplication::translate("NewImageDialog", "Blanco"),
                                 QCoreApplication::translate("NewImageDialog", "Primer plano"),
                                 QCoreApplication::translate("NewImageDialog", "Fondo")};
  for (int i = 0; i < 3; ++i) {
    Option1[i] = new QRadioButton(backgrounds[i], backgroundFrame);
    Option1[i]->move(12, 20 + 20 * i);
    Option1[i]->adjustSize();
  }
  // Radio buttons with the same parent exclude one another, so with one checked at the start there
  // is always a choice.
  Option1[0]->setChecked(true);

  Command1[1] = new QPushButton(QCoreApplication::translate("NewImageDialog", "VALE"), this);
  Command1[1]->setGeometry(252, 156, 77, 21);
  Command1[1]->setDefault(true);
  Command1[0] = new QPushButton(QCoreApplication::translate("NewImageDialog", "Salir"), this);
  Command1[0]->setGeometry(252, 180, 77, 21);
  for (int i = 0; i < 2; ++i)
    connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  acceptAndCancelKeys(
      *this, [this] { Command1_Click(1); }, [this] { Command1_Click(0); });
}

// The caller must have begun the main window's modal state, since Command1_Click ends it.
void frmNew::open() {
  txtName->setText(QCoreApplication::translate("NewImageDialog", "Untitled"));
  show();
  raise();
  activateWindow();
  txtName->setFocus();
}

std::optional<QSize> frmNew::typedSize() const {
  return typedImageSize(txtWidth->text(), txtHeight->text());
}

void frmNew::createImage(QSize size) {
  // White stands unless one of the other two buttons is checked. The program's colours are read
  // now, not when the dialog opened.
  Colour background = kWhite;
  if (Option1[1]->isChecked()) background = main_.foregroundColour();
  if (Option1[2]->isChecked()) background = main_.backgroundColour();
  frmPaint* document = main_.createDocument();
  // The colour is set while the image is still tiny, so the new pixels are
  // written once, in the chosen colour, as the store is made.
  document->model().Buffer.setBackColor(background);
  if (!document->setImageSize(size.width(), size.height())) {
    // The document was already created, so it has to be closed again before the message shows:
    // through its frame window if it has one, otherwise directly.
    document->frameWindow() ? document->frameWindow()->close() : document->close();
    main_.dialogs().messageBox(
        &main_.mainWidget(),
        QCoreApplication::translate("NewImageDialog",
                                    "There is not enough memory for an image of %1 x %2 pixels.")
            .arg(size.width())
            .arg(size.height()),
        MsgButtons::Ok, MsgIcon::Warning,
        QCoreApplication::translate("NewImageDialog", "Nueva imagen"));
    return;
  }
  document->model().Tag = txtName->text();
  document->updateCaption();
  main_.showDocument(document);
  main_.LeftBar->setFocus();
}

void frmNew::Command1_Click(int index) {
  // Stays empty when leaving, which is how the end of this method knows that no image is wanted.
  std::optional<QSize> size;
  if (index == 1) {
    // A size that makes no sense keeps the dialog open with what was typed.
    size = typedSize();
    // An empty text means the size can be used. The memory check needs a real size, so text that
    // gives none is answered with the rule for sizes instead. Returning after the message skips
    // endModal, and the main window stays blocked while the user corrects the entry.
    const QString problem = size ? memoryShortfall(*size) : imageSizeRule();
    if (!problem.isEmpty()) {
      main_.dialogs().messageBox(this, problem, MsgButtons::Ok, MsgIcon::Warning,
                                 QCoreApplication::translate("NewImageDialog", "Nueva imagen"));
      return;
    }
  }
  // Must come before createImage, which gives the focus to LeftBar at its end: Qt gives no focus
  // to a widget whose window is disabled.
  main_.endModal();
  if (size) createImage(*size);
  hide();
}

void frmNew::closeEvent(QCloseEvent* event) {
  // The close box hides the dialog like "Salir"; it stays loaded.
  event->ignore();
  // Going through the button handler also ends the modal state; merely hiding the dialog would
  // leave the main window blocked.
  Command1_Click(0);
}

}  // namespace pm
