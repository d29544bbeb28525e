#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <vector>

#include "platform/Colour.h"
#include "platform/Raster.h"
#include "support/MainWindowFixture.h"
#include "support/OrdinaryUserFileAccess.h"

namespace pm::test {

QByteArray readBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);

// A GIF made byte by byte (Qt reads GIF but cannot write it): a palette of up
// to four colours and one palette index per pixel, row by row.
QByteArray makeGif(int width, int height, const std::vector<QRgb>& palette,
                   const std::vector<int>& indices);

// A fresh main window with scripted dialogs, a scratch folder, and a user
// config folder of its own, so no test sees the recent pictures or the
// dialog folder another left behind.
class FilesTest : public MainWindowTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  QString path(const QString& name) const { return dir.filePath(name); }
  // What a stroke of the user does to a document: a pixel changes and the
  // image counts as changed.
  static void paint(frmPaint* doc, int x, int y, Colour c) {
    SetPixelV(doc->model().Buffer, x, y, c);
    doc->model().Dirty = true;
  }
  int windowCount() const;

  QTemporaryDir dir;
  QTemporaryDir config;
  QByteArray savedConfig;
};

}  // namespace pm::test
