#include "shell/view/TextBox.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>
#include <cmath>

#include "shell/view/TextBoxKeys.h"

namespace pm {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");
// A lone CR or LF kept inside a line: the document would make a new block
// of either, so the box holds their control pictures instead.
constexpr QChar kLoneCr(0x240D);
constexpr QChar kLoneLf(0x240A);

}  // namespace

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setViewportMargins(0, 0, 0, 0);
  document()->setDocumentMargin(0);
  setContentsMargins(0, 0, 0, 0);
  // The box paints every pixel of its viewport itself.
  viewport()->setAutoFillBackground(false);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  installTextBoxKeys(*this);
}

QString TextBox::text() const {
  QString text;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    if (block != document()->begin()) text += kLineBreak;
    QString line = block.text();
    // Shift+Enter breaks the line inside its block; it is a line break all the same.
    line.replace(QChar::LineSeparator, kLineBreak);
    line.replace(kLoneCr, QLatin1Char('\r'));
    line.replace(kLoneLf, QLatin1Char('\n'));
    text += line;
  }
  return text;
}

void TextBox::setText(const QString& text) {
  clear();
  insertPendingText(text);
}

QString TextBox::shownText() const { return toPlainText(); }

int TextBox::linesHeight() const {
  double height = 0;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
    height += blockBoundingGeometry(block).height();
  return static_cast<int>(std::ceil(height));
}

void TextBox::insertPendingText(const QString& text) {
  QStringList lines = text.split(kLineBreak);
  for (QString& line : lines) {
    line.replace(QLatin1Char('\r'), kLoneCr);
    line.replace(QLatin1Char('\n'), kLoneLf);
  }
  insertPlainText(lines.join(QLatin1Char('\n')));
}

void TextBox::insertFromMimeData(const QMimeData* source) {
  if (source && source->hasText()) insertPendingText(source->text());
}

void TextBox::keyPressEvent(QKeyEvent* event) {
  QPlainTextEdit::keyPressEvent(event);
  emit keyHandled();
}

void TextBox::keyReleaseEvent(QKeyEvent* event) {
  QPlainTextEdit::keyReleaseEvent(event);
  emit keyHandled();
}

}  // namespace pm
