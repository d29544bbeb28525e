/*
 * Builds a two-column tree of keys and narrows it as the user types. fill() remakes the items from
 * shortcutRows(), while setFilter() only hides or shows the items already there, so each refill
 * needs the filter applied again after it. showInFront() and a language change on a visible window
 * both keep that order.
 */
#include "shell/window/ShortcutWindow.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "shell/window/ShortcutList.h"
#include "shell/window/frmMain.h"

namespace pm {

ShortcutWindow::ShortcutWindow(frmMain& main)
    : QDialog(&main),
      main_(main),
      filterLabel_(new QLabel(this)),
      filter_(new QLineEdit(this)),
      list_(new QTreeWidget(this)) {
  setModal(false);
  filterLabel_->setBuddy(filter_);
  filter_->setClearButtonEnabled(true);
  auto* filterRow = new QHBoxLayout;
  filterRow->addWidget(filterLabel_);
  filterRow->addWidget(filter_, 1);
  list_->setColumnCount(2);
  list_->setRootIsDecorated(false);
  list_->setSelectionMode(QAbstractItemView::NoSelection);
  // Without focus of its own, the list leaves the typing to the filter box.
  list_->setFocusPolicy(Qt::NoFocus);
  list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  list_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  // The caption column takes the spare width; a stretched last section would compete with it for
  // that width.
  list_->header()->setStretchLastSection(false);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(filterRow);
  layout->addWidget(list_, 1);
  connect(filter_, &QLineEdit::textChanged, this, &ShortcutWindow::setFilter);
  // Closed, it gives the keys back to the picture being worked on.
  connect(this, &QDialog::finished, &main_, [this] { main_.takeFocusBack(); });
  showTexts();
  resize(660, 640);
}

void ShortcutWindow::showTexts() {
  setWindowTitle(tr("Atajos de teclado"));
  filterLabel_->setText(tr("Filtro:"));
  list_->setHeaderLabels({tr("Acción"), tr("Tecla")});
}

// Another language chosen while the window exists: its own texts and the
// list's captions follow.
void ShortcutWindow::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  showTexts();
  // A hidden window needs no refill here, since showInFront() fills the list before showing it.
  if (isVisible()) {
    fill();
    setFilter(filter_->text());
  }
}

void ShortcutWindow::showInFront() {
  fill();
  setFilter(filter_->text());
  show();
  raise();
  activateWindow();
  filter_->setFocus();
  filter_->selectAll();
}

void ShortcutWindow::fill() {
  list_->clear();
  QTreeWidgetItem* group = nullptr;
  for (const ShortcutRow& row : shortcutRows(main_)) {
    // A heading starts wherever the group name differs from the previous row's, so the rows of one
    // group must arrive together: A, A, B gives two headings, but A, B, A gives three.
    if (!group || group->text(0) != row.group) {
      group = new QTreeWidgetItem(list_, {row.group});
      QFont bold = group->font(0);
      bold.setBold(true);
      group->setFont(0, bold);
      // Spanning and expanding act through the tree, so the item must already belong to list_, as
      // its constructor call arranges.
      group->setFirstColumnSpanned(true);
      group->setExpanded(true);
    }
    new QTreeWidgetItem(group, {row.caption, row.keys});
  }
}

void ShortcutWindow::setFilter(const QString& text) {
  const QString wanted = text.trimmed();
  for (int g = 0; g < list_->topLevelItemCount(); ++g) {
    QTreeWidgetItem* group = list_->topLevelItem(g);
    bool anyShown = false;
    for (int r = 0; r < group->childCount(); ++r) {
      QTreeWidgetItem* row = group->child(r);
      const bool shown = wanted.isEmpty() || row->text(0).contains(wanted, Qt::CaseInsensitive) ||
                         row->text(1).contains(wanted, Qt::CaseInsensitive);
      row->setHidden(!shown);
      anyShown = anyShown || shown;
    }
    // Headings are not matched themselves: one stays only while a row under it does.
    group->setHidden(!anyShown);
  }
}

}  // namespace pm
