/*
 * Runs Xvfb as a child process for as long as the object lives, ending it in the destructor.
 */
#include "support/XvfbScreen.h"

#include <QStringList>

namespace pm::test {

XvfbScreen::XvfbScreen(QSize size, bool keepState) {
  QStringList arguments{QStringLiteral("-displayfd"), QStringLiteral("1")};
  if (keepState) arguments << QStringLiteral("-noreset");
  arguments << QStringLiteral("-screen") << QStringLiteral("0")
            << QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height())
            << QStringLiteral("-nolisten") << QStringLiteral("tcp");
  server_.start(QStringLiteral("Xvfb"), arguments);
  // The server writes its number to standard output once ready, so "99" becomes ":99"; on a
  // timeout display_ stays empty and ok() is false.
  if (server_.waitForReadyRead(15000))
    display_ = QLatin1Char(':') + QString::fromLatin1(server_.readLine().trimmed());
}

XvfbScreen::~XvfbScreen() {
  server_.terminate();
  if (!server_.waitForFinished(5000)) server_.kill();
  server_.waitForFinished(5000);
}

}  // namespace pm::test
