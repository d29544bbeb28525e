#include "shell/files/PictureDrops.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <utility>

#include "platform/Dialogs.h"
#include "platform/PictureFiles.h"
#include "platform/PictureReasons.h"
#include "shell/files/CommandLine.h"
#include "shell/files/DocumentFiles.h"
#include "shell/view/WindowHost.h"
#include "shell/view/frmPaint.h"

namespace pm {

namespace {

QStringList localFiles(const QMimeData& data) {
  QStringList paths;
  for (const QUrl& url : data.urls())
    if (url.isLocalFile()) paths.append(url.toLocalFile());
  return paths;
}

// The picture in a drop's image data. The bytes of an image/* type are read
// like a file, with its size checked before anything is decoded; Qt's own
// image of the drop is the last resort.
PictureRead droppedImage(const QMimeData& data) {
  PictureRead last{{},
                   QCoreApplication::translate("Opening", "The dropped data is not a picture.")};
  for (const QString& format : data.formats()) {
    if (!format.startsWith(QStringLiteral("image/"))) continue;
    QByteArray bytes = data.data(format);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    PictureRead read = readPicture(buffer, imageLimits());
    if (read.ok()) return read;
    last = std::move(read);
  }
  if (data.hasImage()) {
    const QImage image = qvariant_cast<QImage>(data.imageData());
    if (!image.isNull()) {
      if (QString problem = sizeProblem(image.size(), imageLimits()); !problem.isEmpty())
        return {{}, problem};
      return {image.convertToFormat(QImage::Format_RGB32), {}};
    }
  }
  return last;
}

void openDroppedImage(WindowHost& main, const QMimeData& data) {
  PictureRead read = droppedImage(data);
  if (!read.ok()) {
    main.dialogs().messageBox(
        &main.mainWidget(),
        QCoreApplication::translate("Opening", "The dropped picture cannot be opened.\n\n%1")
            .arg(read.error),
        MsgButtons::Ok, MsgIcon::Warning,
        QCoreApplication::translate("Opening", "Cannot open the picture"));
    return;
  }
  const int width = read.picture.width();
  const int height = read.picture.height();
  frmPaint* document = documentHolding(main, std::move(read.picture));
  if (!document) {
    main.dialogs().messageBox(
        &main.mainWidget(),
        QCoreApplication::translate("Opening",
                                    "There is not enough memory for a picture of %1 x %2 pixels.")
            .arg(width)
            .arg(height),
        MsgButtons::Ok, MsgIcon::Warning,
        QCoreApplication::translate("Opening", "Cannot open the picture"));
    return;
  }
  // Like a new image it has no file until it is saved, but unlike one it
  // holds a picture that exists nowhere else: closing it asks first.
  document->model().Tag = QCoreApplication::translate("Opening", "Untitled");
  document->updateCaption();
  main.showDocument(document, WindowHost::ImageSource::NoFile);
}

// Watches the main window's drag and drop events.
class DropWatcher : public QObject {
 public:
  // The window is kept as a widget: its events come in while it is being
  // destroyed, when its host is already gone.
  explicit DropWatcher(WindowHost& main)
      : QObject(&main.mainWidget()), main_(main), window_(main.mainWidget()) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window_) return false;
    switch (event->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!drag->mimeData() || !acceptsPictureDrop(*drag->mimeData())) return false;
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
      }
      case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!drop->mimeData()) return false;
        // The drag's source waits until the drop event returns; the pictures
        // open (and any message about one shows) once it has.
        auto copy = std::make_shared<QMimeData>();
        for (const QString& format : drop->mimeData()->formats())
          copy->setData(format, drop->mimeData()->data(format));
        if (drop->mimeData()->hasImage()) copy->setImageData(drop->mimeData()->imageData());
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        QTimer::singleShot(0, &window_, [this, copy] { dropPictures(main_, *copy); });
        return true;
      }
      default:
        return false;
    }
  }

 private:
  WindowHost& main_;
  QWidget& window_;
};

}  // namespace

bool acceptsPictureDrop(const QMimeData& data) {
  if (!localFiles(data).isEmpty() || data.hasImage()) return true;
  for (const QString& format : data.formats())
    if (format.startsWith(QStringLiteral("image/"))) return true;
  return false;
}

void dropPictures(WindowHost& main, const QMimeData& data) {
  const QStringList paths = localFiles(data);
  if (!paths.isEmpty())
    openPicturesNamed(main, paths);
  else
    openDroppedImage(main, data);
}

void acceptPictureDrops(WindowHost& main) {
  main.mainWidget().setAcceptDrops(true);
  main.mainWidget().installEventFilter(new DropWatcher(main));
}

}  // namespace pm
