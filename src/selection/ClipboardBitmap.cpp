/*
 * Thin wrappers over Qt's application clipboard: one asks whether an image is on offer, one
 * fetches it, and one replaces the contents with a bitmap.
 */
#include "selection/ClipboardBitmap.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace pm {

bool clipboardHoldsBitmap() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
  return data && data->hasImage();
}

QImage clipboardBitmap() { return QGuiApplication::clipboard()->image(QClipboard::Clipboard); }

void putBitmapOnClipboard(const QImage& bitmap) {
  QGuiApplication::clipboard()->setImage(bitmap, QClipboard::Clipboard);
}

}  // namespace pm
