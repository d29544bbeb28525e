/*
 * Lets widgets that paint themselves report a role, name, value and checked state through Qt's
 * accessibility layer. The describing functions keep these on the widget, mostly as dynamic
 * properties, and a factory registered with Qt builds an interface that reads them back when
 * asked. A control needs its role first, since the factory passes over widgets without one. A new
 * value or checked state is stored before the event goes out, so a listener that asks back gets
 * the new one.
 */
#include "platform/AccessibleControl.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace pm {

namespace {

// The control's role, value and level live in dynamic properties, so any
// widget can be described without a base class of its own.
constexpr char kRole[] = "pm.accessibleRole";
constexpr char kValue[] = "pm.accessibleValue";
constexpr char kChecked[] = "pm.accessibleChecked";
constexpr char kValueLabel[] = "pm.accessibleValueLabel";
constexpr char kColour[] = "pm.accessibleColour";

class AccessibleControl : public QAccessibleWidget {
 public:
  // The role is read once, here; text() and state() look their properties up at each query.
  explicit AccessibleControl(QWidget* control)
      : QAccessibleWidget(control,
                          static_cast<QAccessible::Role>(control->property(kRole).toInt())) {}

  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name:
        if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
        if (!widget()->toolTip().isEmpty()) return widget()->toolTip();
        return QAccessibleWidget::text(t);
      case QAccessible::Value:
        // A linked label wins over a stored value, and its text is read at query time.
        if (const auto* label = qobject_cast<const QLabel*>(
                widget()->property(kValueLabel).value<QObject*>()))
          return label->text();
        return widget()->property(kValue).toString();
      default:
        return QAccessibleWidget::text(t);
    }
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    // An unset property means not checkable, whereas a stored false means checkable but not
    // checked.
    const QVariant checked = widget()->property(kChecked);
    if (checked.isValid()) {
      s.checkable = true;
      s.checked = checked.toBool();
    }
    return s;
  }
};

QAccessibleInterface* controlFactory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  // A null result leaves the object to Qt's other factories.
  if (!widget || !widget->property(kRole).isValid()) return nullptr;
  return new AccessibleControl(widget);
}

void setControlValue(QWidget& control, const QString& value) {
  if (control.property(kValue).toString() == value) return;
  control.setProperty(kValue, value);
  if (QAccessible::isActive()) {
    QAccessibleValueChangeEvent event(&control, value);
    QAccessible::updateAccessibility(&event);
  }
}

void installAccessibleControls() {
  // The static's initialiser runs once, so the factory is registered once however many controls
  // are described.
  static const bool installed = [] {
    QAccessible::installFactory(controlFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace

void describeControl(QWidget& control, QAccessible::Role role, const QString& name) {
  installAccessibleControls();
  control.setProperty(kRole, static_cast<int>(role));
  if (!name.isEmpty()) control.setAccessibleName(name);
}

void readValueFrom(QWidget& control, const QLabel& label) {
  control.setProperty(kValueLabel, QVariant::fromValue(const_cast<QObject*>(
                                       static_cast<const QObject*>(&label))));
  // Clears the pointer when the label dies, so text() never follows a dangling one. Having the
  // control as context ends the connection if the control goes first.
  QObject::connect(&label, &QObject::destroyed, &control,
                   [&control] { control.setProperty(kValueLabel, QVariant()); });
}

QString colourValueText(Colour colour) {
  return QCoreApplication::translate("Colours", "Rojo %1, Verde %2, Azul %3")
      .arg(redOf(colour))
      .arg(greenOf(colour))
      .arg(blueOf(colour));
}

void describeColourControl(QWidget& control, QAccessible::Role role, const QString& name,
                           Colour colour) {
  describeControl(control, role, name);
  control.setProperty(kColour, true);
  setControlValue(control, colourValueText(colour));
}

void colourChanged(QWidget& control, Colour colour) {
  if (control.property(kColour).toBool()) setControlValue(control, colourValueText(colour));
}

bool isCheckableControl(const QWidget& control) { return control.property(kChecked).isValid(); }

void setControlChecked(QWidget& control, bool checked) {
  const QVariant before = control.property(kChecked);
  // The validity test lets a first call with false through, which is what makes the control
  // checkable.
  if (before.isValid() && before.toBool() == checked) return;
  control.setProperty(kChecked, checked);
  if (QAccessible::isActive()) {
    QAccessible::State changed;
    // This marks which state changed, not its new value, so it is true for unchecking too.
    changed.checked = true;
    QAccessibleStateChangeEvent event(&control, changed);
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace pm
