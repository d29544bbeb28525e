#include "shell/commands/HistoryWindow.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "document/History.h"
#include "shell/view/WindowHost.h"
#include "shell/view/frmPaint.h"

namespace pm {

namespace {

constexpr int kStateRole = Qt::UserRole;

QString rowText(const HistoryState& state, const HistoryState* older) {
  QString text = QStringLiteral("%1. %2\n%3")
                     .arg(state.id)
                     .arg(state.name, state.time.toString(QStringLiteral("HH:mm:ss")));
  // A state made from one other than the state listed just below it is a
  // branch: it says where it came from.
  if (state.parent >= 0 && (!older || older->id != state.parent))
    text += QCoreApplication::translate("HistoryWindow", "  (desde %1)").arg(state.parent);
  return text;
}

}  // namespace

HistoryWindow::HistoryWindow(WindowHost& main)
    : QWidget(&main.mainWidget(), Qt::Tool), main_(main) {
  setWindowTitle(QCoreApplication::translate("HistoryWindow", "Historial"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  list_ = new QListWidget(this);
  list_->setIconSize(QSize(48, 48));
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setFocusPolicy(Qt::NoFocus);
  layout->addWidget(list_);
  // The list is made again once the state is gone to, after the click has
  // been handled, so the item clicked outlives its own signal.
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int id = stateOf(*item);
    QTimer::singleShot(0, this, [this, id] { goTo(id); });
  });
}

int HistoryWindow::stateOf(const QListWidgetItem& item) { return item.data(kStateRole).toInt(); }

void HistoryWindow::showBeside() {
  const QWidget* workspace = main_.workspace();
  const QPoint topRight = workspace->mapToGlobal(QPoint(workspace->width(), 0));
  const QRect frame = main_.mainWidget().frameGeometry();
  QRect place(QPoint(frame.right() + 1, topRight.y()), QSize(kWidth, workspace->height()));
  // Where the screen has no room beside the main window, the window lies
  // over its right edge instead.
  if (const QScreen* screen = main_.mainWidget().screen();
      screen && !screen->availableGeometry().contains(place))
    place.moveRight(frame.right());
  setGeometry(place);
  showDocument(main_.activeDocument());
  show();
  raise();
}

void HistoryWindow::showDocument(frmPaint* document) {
  document_ = document;
  list_->clear();
  if (!document) return;
  const History& history = document->model().history();
  const auto& states = history.states();
  for (auto it = states.rbegin(); it != states.rend(); ++it) {
    const HistoryState& state = **it;
    const HistoryState* older = std::next(it) != states.rend() ? std::next(it)->get() : nullptr;
    auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(state.thumbnail)),
                                     rowText(state, older), list_);
    item->setData(kStateRole, state.id);
    if (state.id == history.savedId())
      item->setToolTip(QCoreApplication::translate("HistoryWindow", "Saved as this state"));
    if (state.id == history.currentId()) {
      QFont font = item->font();
      font.setBold(true);
      item->setFont(font);
      list_->setCurrentItem(item);
    }
  }
}

void HistoryWindow::goTo(int id) {
  if (document_ && document_->model().goToState(id)) main_.showZoom(document_->model().ZoomPercent);
  // The click made this window the active one, where no key means anything:
  // the keyboard goes back to the document, so its tool letters and
  // shortcuts act without a click on the main window first.
  main_.takeFocusBack();
}

}  // namespace pm
