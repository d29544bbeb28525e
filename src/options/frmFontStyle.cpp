/*
 * Fills the pop-up list of font styles and turns a click on an entry into the text tool's style.
 * The constructor makes one label per table row, and the row index ties together the table, the
 * labels, the highlight and the press. The labels' mouse events come through eventFilter, which
 * finds the row, highlights it on a move and chooses it on a finished left click. Choosing closes
 * the list, updates the option bar and passes bold and italic to the host.
 */
#include "options/frmFontStyle.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

#include "options/frmControls.h"
#include "platform/PictureBox.h"
#include "platform/SystemColours.h"
#include "tools/PanelHost.h"

namespace pm {

namespace {

struct StyleEntry {
  const char* caption;
  bool bold;
  bool italic;
};

// The captions are only marked for translation here; the constructor looks them up, so both places
// must use the same context name.
constexpr std::array<StyleEntry, frmFontStyle::kStyleCount> kStyles{{
    {QT_TRANSLATE_NOOP("FontStyles", " Normal"), false, false},
    {QT_TRANSLATE_NOOP("FontStyles", " Bold"), true, false},
    {QT_TRANSLATE_NOOP("FontStyles", " Italic"), false, true},
    {QT_TRANSLATE_NOOP("FontStyles", " Bold Italic"), true, true},
}};

// Rows are one pixel taller than their spacing, so neighbours overlap by a pixel: the last starts
// at 3 * 12 = 36 and ends at 49, within kHeight.
constexpr int kStyleHeight = 13;
constexpr int kStyleSpacing = 12;

void paintLabel(QLabel& label, SystemColour back, SystemColour text) {
  QPalette pal = label.palette();
  pal.setColor(QPalette::Window, QColor(toQRgb(systemColour(back))));
  pal.setColor(QPalette::WindowText, QColor(toQRgb(systemColour(text))));
  label.setPalette(pal);
}

}  // namespace

frmFontStyle::frmFontStyle(PanelHost& main, frmControls& controls)
    : QWidget(main.popupParent()), main_(main), controls_(controls) {
  hide();
  QCoreApplication::processEvents();
  resize(kWidth, kHeight);
  StyleBg = new PictureBox(this);
  StyleBg->Move(0, 0, kWidth, kHeight);
  StyleBg->setBackColor(systemColour(SystemColour::WindowBackground));

  for (int i = 0; i < kStyleCount; ++i) {
    auto* label =
        new QLabel(QCoreApplication::translate("FontStyles", kStyles[i].caption), StyleBg);
    label->setGeometry(0, i * kStyleSpacing, kWidth, kStyleHeight);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont font = label->font();
    font.setBold(kStyles[i].bold);
    font.setItalic(kStyles[i].italic);
    label->setFont(font);
    label->setAutoFillBackground(true);
    paintLabel(*label, SystemColour::WindowBackground, SystemColour::WindowText);
    // Without tracking, a label gets moves only while a button is held, and hovering would
    // highlight nothing.
    label->setMouseTracking(true);
    label->installEventFilter(this);
    lblStyle[i] = label;
  }

  controls_.lblFontStyle->setText(lblStyle[0]->text());
}

void frmFontStyle::HighlightStyle(int i) {
  if (HotStyle == i) return;
  paintLabel(*lblStyle[HotStyle], SystemColour::WindowBackground, SystemColour::WindowText);
  paintLabel(*lblStyle[i], SystemColour::ActiveTitleBar, SystemColour::TitleBarText);
  HotStyle = i;
}

// The style belongs to the active document alone; the others keep theirs.
void frmFontStyle::ChooseStyle(int i) {
  if (i < 0 || i >= kStyleCount) return;
  // This call is a toggle: it closes the list because a choice is made while the list is open.
  controls_.ShowHideFontStyle();
  QLabel& bar = *controls_.lblFontStyle;
  bar.setText(lblStyle[i]->text());
  QFont font = bar.font();
  font.setBold(kStyles[i].bold);
  font.setItalic(kStyles[i].italic);
  bar.setFont(font);
  main_.setTextStyle(kStyles[i].bold, kStyles[i].italic);
}

int frmFontStyle::styleIndexOf(QObject* label) const {
  for (int i = 0; i < kStyleCount; ++i)
    if (lblStyle[i] == label) return i;
  return -1;
}

// A click chooses the style it both began and ended on.
bool frmFontStyle::eventFilter(QObject* watched, QEvent* event) {
  const int i = styleIndexOf(watched);
  if (i < 0) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseMove:
      HighlightStyle(i);
      return true;
    case QEvent::MouseButtonPress:
      pressedStyle_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton ? i : -1;
      return true;
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      // Qt keeps sending the mouse to the label that was pressed, so a release can arrive from
      // outside it.
      const bool inside = lblStyle[i]->rect().contains(mouse->position().toPoint());
      const bool click = mouse->button() == Qt::LeftButton && pressedStyle_ == i && inside;
      pressedStyle_ = -1;
      if (click) ChooseStyle(i);
      return true;
    }
    default:
      return QWidget::eventFilter(watched, event);
  }
}

}  // namespace pm
