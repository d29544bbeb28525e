#include "options/frmFonts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScrollBar>
#include <QWheelEvent>

#include "options/FontRows.h"
#include "options/frmControls.h"
#include "platform/PictureBox.h"
#include "platform/Rounding.h"
#include "tools/PanelHost.h"

namespace pm {

frmFonts::frmFonts(PanelHost& main, frmControls& controls, const FontSource& source)
    : QWidget(main.popupParent()), main_(main), controls_(controls) {
  hide();
  QCoreApplication::processEvents();
  resize(kWidth, kHeight);

  FontBg = new PictureBox(this, FrameKind::ThreeD);
  FontBg->Move(0, 0, kWidth, kHeight);
  const int inset = FontBg->surface().frameExtra() / 2;
  const int innerWidth = FontBg->surface().ScaleWidth();
  const int innerHeight = FontBg->surface().ScaleHeight();
  // The entries and the scroll bar live in FontBg's inner area, clear of
  // its frame.
  listArea_ = new QWidget(FontBg);
  listArea_->setGeometry(inset, inset, innerWidth, innerHeight);
  FontScroll = new FontRows(listArea_);
  FontScroll->setGeometry(0, 0, innerWidth, 0);
  VScroll1 = new QScrollBar(Qt::Vertical, listArea_);
  VScroll1->setGeometry(innerWidth - kScrollBarWidth, 0, kScrollBarWidth, innerHeight);
  VScroll1->setFocusPolicy(Qt::NoFocus);

  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int value) {
    FontScroll->setFocus();
    FontScroll->move(0, -value);
  });
  connect(FontScroll, &FontRows::hovered, this, [this](int i) { HighlightFont(i); });
  connect(FontScroll, &FontRows::chosen, this, [this](int i) { ChooseFont(i); });

  // The first font in sorted order is the text font until another is chosen.
  names_ = sortedFontNames(source());
  controls_.LblFont->setText(QLatin1Char(' ') + names_.first());
}

void frmFonts::buildEntries() {
  if (built_) return;
  built_ = true;
  HotFont = -1;
  FontScroll->setNames(names_);

  const int h = FontScroll->listHeight();
  const int innerHeight = listArea_->height();
  if (h <= innerHeight) {
    // Every entry shows: no scroll bar, and the frame closes just under the
    // last entry without cutting into it.
    VScroll1->hide();
    const int outer = h + FontBg->surface().frameExtra();
    FontBg->Move(0, 0, width(), outer);
    listArea_->resize(listArea_->width(), h);
    resize(width(), outer);
  } else {
    VScroll1->setMaximum(h - innerHeight);
    VScroll1->setSingleStep(roundToInt(static_cast<double>(h) / FontScroll->count()));
    VScroll1->setPageStep(innerHeight);
    VScroll1->raise();
  }
}

// A wheel over the entries or the frame, which none of them takes, comes
// here and goes to the scroll bar (a wheel over the scroll bar itself is
// its own). It is taken even when the list cannot scroll, so it never
// reaches whatever lies behind the open list.
void frmFonts::wheelEvent(QWheelEvent* event) {
  if (VScroll1->isVisible()) QCoreApplication::sendEvent(VScroll1, event);
  event->accept();
}

void frmFonts::HighlightFont(int i) {
  if (HotFont == i) return;
  FontScroll->setHighlighted(i);
  HotFont = i;
}

void frmFonts::ChooseFont(int i) {
  if (i < 0 || i >= names_.size()) return;
  controls_.LblFont->setText(QLatin1Char(' ') + names_[i]);
  controls_.ShowHideFonts();
  main_.setTextFontName(controls_.chosenFontName());
}

}  // namespace pm
