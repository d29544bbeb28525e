#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "document/RecoveryFile.h"
#include "platform/RecoveryFolder.h"

class QListWidget;
class QPushButton;

namespace pm {

class WindowHost;

// "Recuperar imágenes": the images a program that ended without saving them
// left behind, each with a thumbnail, its title, its size and the time it
// was written. "Recuperar" opens them all as changed documents, "Descartar"
// deletes them (after a question), "Más tarde" leaves them for the next
// start. While it shows, the main window is disabled; it goes by itself
// once answered.
class frmRecover : public QWidget {
  Q_OBJECT
 public:
  struct Found {
    QString file;
    RecoveredImage image;
  };

  frmRecover(WindowHost& main, std::vector<std::unique_ptr<LeftSession>> sessions,
             std::vector<Found> found);
  ~frmRecover() override;

  QListWidget* List = nullptr;
  QPushButton* Recover = nullptr;
  QPushButton* Discard = nullptr;
  QPushButton* Later = nullptr;

  void Recover_Click();
  void Discard_Click();
  void Later_Click();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void finish();
  // Tells why files that should have gone are still there (a read-only
  // state folder), if any are.
  void reportKept(const QString& failure);

  WindowHost& main_;
  std::vector<std::unique_ptr<LeftSession>> sessions_;
  std::vector<Found> found_;
  bool finished_ = false;
};

}  // namespace pm
