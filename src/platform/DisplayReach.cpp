#include "platform/DisplayReach.h"

#include <dlfcn.h>

namespace pm {

namespace {

// Qt reads its options with one dash or two.
QString optionValue(const QStringList& arguments, const QString& name) {
  QString value;
  for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
    const QString& a = arguments.at(i);
    if (a == QLatin1Char('-') + name || a == QStringLiteral("--") + name) value = arguments.at(++i);
  }
  return value;
}

bool hasOption(const QStringList& arguments, const QString& name) {
  return !optionValue(arguments, name).isNull();
}

// Whether an X server can be reached at `display` (DISPLAY when empty).
// Unknown (true) when the library cannot be loaded: Qt then says why.
bool xServerAnswers(const QString& display) {
  void* library = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
  if (!library) return true;
  using Connect = void* (*)(const char*, int*);
  using HasError = int (*)(void*);
  using Disconnect = void (*)(void*);
  const auto connect = reinterpret_cast<Connect>(dlsym(library, "xcb_connect"));
  const auto hasError = reinterpret_cast<HasError>(dlsym(library, "xcb_connection_has_error"));
  const auto disconnect = reinterpret_cast<Disconnect>(dlsym(library, "xcb_disconnect"));
  bool answers = true;
  if (connect && hasError && disconnect) {
    const QByteArray name = display.toLocal8Bit();
    void* connection = connect(display.isEmpty() ? nullptr : name.constData(), nullptr);
    // A failed connect still returns an object to free.
    answers = hasError(connection) == 0;
    disconnect(connection);
  }
  dlclose(library);
  return answers;
}

}  // namespace

QString unreachableDisplay(const QStringList& qtArguments) {
  if (hasOption(qtArguments, QStringLiteral("platform")) ||
      !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    return {};
  if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
      qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland"))
    return {};
  QString display = optionValue(qtArguments, QStringLiteral("display"));
  if (display.isEmpty()) display = qEnvironmentVariable("DISPLAY");
  if (xServerAnswers(display)) return {};
  if (display.isEmpty())
    return QStringLiteral("paint-morvane: cannot open a display: DISPLAY is not set\n");
  return QStringLiteral("paint-morvane: cannot open display \"%1\"\n").arg(display);
}

}  // namespace pm
