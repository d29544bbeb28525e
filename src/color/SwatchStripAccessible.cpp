/*
 * Gives the strip an accessible list with an item per swatch, although the swatches are not
 * widgets. Qt gets the list from the installed factory when it needs the strip's interface, and
 * the list makes items on demand, each holding just the strip and an index and reading name,
 * colour and place when asked. The list keeps the registered ids and deletes the items with
 * itself. Keyboard moves come in through swatchFocusMoved, which reports the focus on the item.
 */
#include "color/SwatchStripAccessible.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <map>

#include "color/SwatchStrip.h"
#include "platform/AccessibleControl.h"

namespace pm {

namespace {

class SwatchItem : public QAccessibleInterface {
 public:
  SwatchItem(SwatchStrip* strip, int index) : strip_(strip), index_(index) {}

  bool isValid() const override {
    // The QPointer turns null when the strip is destroyed, and the index can fall past the end
    // once the list gets shorter; text and rect then return empty values.
    return strip_ && index_ < static_cast<int>(strip_->swatches().size());
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return strip_ ? strip_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return strip_ ? QAccessible::queryAccessibleInterface(strip_) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    const SwatchEntry& swatch = strip_->swatches()[index_];
    if (t == QAccessible::Name)
      return swatch.name.isEmpty() ? colourValueText(swatch.colour) : swatch.name;
    if (t == QAccessible::Value) return colourValueText(swatch.colour);
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!isValid()) return {};
    const QRect local = strip_->swatchRect(index_);
    return QRect(strip_->mapToGlobal(local.topLeft()), local.size());
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.focusable = true;
    s.focused = strip_ && strip_->hasFocus() && strip_->currentSwatch() == index_;
    s.selectable = true;
    // Selection goes by the current swatch alone, so it stays when the focus leaves the strip,
    // while the focused state does not.
    s.selected = strip_ && strip_->currentSwatch() == index_;
    return s;
  }

 private:
  QPointer<SwatchStrip> strip_;
  int index_;
};

class AccessibleSwatchStrip : public QAccessibleWidget {
 public:
  explicit AccessibleSwatchStrip(SwatchStrip* strip)
      : QAccessibleWidget(strip, QAccessible::List,
                          QCoreApplication::translate("SwatchPanel", "Muestras")) {}
  ~AccessibleSwatchStrip() override {
    // Registering handed the items to Qt's accessibility cache, so they are removed by id and not
    // with delete.
    for (const auto& [index, id] : items_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return static_cast<int>(strip().swatches().size()); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    if (auto found = items_.find(index); found != items_.end())
      return QAccessible::accessibleInterface(found->second);
    auto* item = new SwatchItem(&strip(), index);
    // The id is kept so that a second request for this index returns the same object; indexOfChild
    // compares pointers and depends on that.
    items_[index] = QAccessible::registerAccessibleInterface(item);
    return item;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (const auto& [index, id] : items_)
      if (QAccessible::accessibleInterface(id) == child) return index;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const int index = strip().swatchAt(strip().mapFromGlobal(QPoint(x, y)));
    return index >= 0 ? child(index) : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    // Before the first arrow key the current swatch is -1, for which child returns null.
    return strip().hasFocus() ? child(strip().currentSwatch()) : nullptr;
  }

 private:
  SwatchStrip& strip() const { return *static_cast<SwatchStrip*>(widget()); }
  // The items made so far, by swatch; an item reads its swatch when asked,
  // so a swatch added later only adds an item.
  mutable std::map<int, QAccessible::Id> items_;
};

QAccessibleInterface* swatchStripFactory(const QString& className, QObject* object) {
  // Qt offers other classes to the factory too, and null leaves them to other factories. The
  // string has to equal the meta-object's class name, namespace included.
  if (className != QLatin1String("pm::SwatchStrip")) return nullptr;
  return new AccessibleSwatchStrip(static_cast<SwatchStrip*>(object));
}

}  // namespace

void describeSwatchStrip(SwatchStrip&) {
  // A function-local static runs its initialiser once, so the factory is installed once however
  // many strips are made.
  static const bool installed = [] {
    QAccessible::installFactory(swatchStripFactory);
    return true;
  }();
  (void)installed;
}

void swatchFocusMoved(SwatchStrip& strip, int index) {
  // While accessibility is inactive, keyboard moves build neither the list nor its items.
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&strip);
  if (QAccessibleInterface* item = list ? list->child(index) : nullptr) {
    QAccessibleEvent focus(item, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }
}

}  // namespace pm
