#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "FileFixtures.h"
#include "platform/Dialogs.h"

namespace pm::test {
namespace {

// Answers the real save dialog as a user would: looks at what it offers, then
// types a name and accepts it. Any question the dialog asks on top is
// recorded and answered No, which leaves the dialog open; then it is
// cancelled.
struct SaveDialogUser {
  QString typed;
  QString offeredName;
  QString offeredType;
  QStringList questions;

  std::optional<FileChoice> use(const FileDialogRequest& request) {
    QTimer poll;
    int ticks = 0;
    bool accepted = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        questions.append(box->text());
        box->done(QMessageBox::No);
      } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!accepted && name) {
          offeredName = name->text();
          offeredType = dialog->selectedNameFilter();
          name->setText(typed);
          accepted = true;
          // Typed after this tick, so the poll goes on while the dialog runs
          // a question of its own.
          QMetaObject::invokeMethod(
              name, [name] { QTest::keyClick(name, Qt::Key_Return); }, Qt::QueuedConnection);
        } else if (accepted || ++ticks > 300) {
          dialog->reject();
        }
      }
    });
    poll.start(10);
    QtDialogs dialogs;
    return dialogs.saveFile(nullptr, request);
  }
};

// The program asks about the file it will write, whose name may be longer
// than the one typed; the dialog must not ask about the typed one. It offers
// the picture's name and type.
TEST(RealSaveDialog, OffersTheNameAndTypeAndAsksNothingAboutTheTypedName) {
  QTemporaryDir dir;
  writeBytes(dir.filePath(QStringLiteral("rt4")), "someone else's");
  FileDialogRequest request;
  request.title = QStringLiteral("Guardar como...");
  request.filter =
      QStringLiteral("Mapa de bits de 24 bits (*.bmp);;PNG (*.png);;JPEG (*.jpg *.jpeg)");
  request.selectedFilter = 1;
  request.directory = dir.path();
  request.fileName = QStringLiteral("logo.png");
  SaveDialogUser user{QStringLiteral("rt4"), {}, {}, {}};
  const std::optional<FileChoice> choice = user.use(request);

  EXPECT_EQ(user.offeredName, QStringLiteral("logo.png"));
  EXPECT_EQ(user.offeredType, QStringLiteral("PNG (*.png)"));
  EXPECT_TRUE(user.questions.isEmpty()) << user.questions.join(QLatin1Char('|')).toStdString();
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(choice->path, dir.filePath(QStringLiteral("rt4")));
  EXPECT_EQ(choice->filter, 1);
}

}  // namespace
}  // namespace pm::test
