// The desktop through Qt: message boxes, file dialogs, clipboard, documents. (Being written.)
#include "ui/desktop.h"

Answer QtDesktop::Message(QWidget*, MessageIcon, const QString&, const QString&, MessageButtons) {
  return Answer::Ok;
}
std::optional<QString> QtDesktop::OpenFileName(QWidget*) {
  return std::nullopt;
}
std::optional<QString> QtDesktop::SaveFileName(QWidget*, const QString&) {
  return std::nullopt;
}
void QtDesktop::SetClipboardImage(const QImage&) {}
bool QtDesktop::OpenDocument(const QString&) {
  return false;
}
