#pragma once

#include <QPlainTextEdit>

namespace pm {

// The box the text tool's typing goes into: borderless, without scroll bars
// or wrapping, as large as the document makes it. Its text is the pending
// text, lines separated by CR LF (what Enter types). A CR or an LF that
// arrives alone, pasted or set, stays inside its line as a character of the
// line: it is shown by its control picture and never starts a new line.
class TextBox : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit TextBox(QWidget* parent);

  QString text() const;
  void setText(const QString& text);
  // What the box shows, one line per displayed line: the text the measuring
  // label is given.
  QString shownText() const;
  // The height the box's own layout needs for all its lines. The measuring
  // label lays lines out by its own rules, which for some fonts come out a
  // pixel shorter; the box is never made shorter than this, so it never
  // scrolls its first line away.
  int linesHeight() const;

 signals:
  // Every key, pressed or released, after the box has handled it.
  void keyHandled();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  void insertPendingText(const QString& text);
};

}  // namespace pm
