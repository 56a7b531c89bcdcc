// The desktop through Qt: message boxes, file dialogs, the clipboard and opening documents.
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

#include "ui/desktop.h"
#include "ui/desktop_texts.h"

namespace {

// "Name|*.a|Other|*.*" as Qt writes it: "Name (*.a);;Other (*.*)".
QString QtFilter(const QString& filter) {
  const QStringList parts = filter.split(QChar('|'));
  QStringList entries;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    entries << parts[i] + " (" + QString(parts[i + 1]).replace(QChar(';'), QChar(' ')) + ")";
  }
  return entries.join(QStringLiteral(";;"));
}

// A chosen file's folder becomes the current directory.
std::optional<QString> Chosen(const QString& name) {
  if (name.isEmpty()) {
    return std::nullopt;
  }
  QDir::setCurrent(QFileInfo(name).absolutePath());
  return name;
}

}  // namespace

Answer QtDesktop::Message(QWidget* parent, MessageIcon icon, const QString& title,
                          const QString& text, MessageButtons buttons) {
  QMessageBox box(parent);
  // Without a title of its own a box is captioned with the application title, which the shell
  // sets, or else with the application's name.
  QString caption = title;
  if (caption.isEmpty()) {
    caption = qApp->property("applicationTitle").toString();
  }
  if (caption.isEmpty()) {
    caption = QApplication::applicationName();
  }
  box.setWindowTitle(caption);
  box.setText(text);
  switch (icon) {
    case MessageIcon::None:
      box.setIcon(QMessageBox::NoIcon);
      break;
    case MessageIcon::Information:
      box.setIcon(QMessageBox::Information);
      break;
    case MessageIcon::Warning:
      box.setIcon(QMessageBox::Warning);
      break;
    case MessageIcon::Question:
      box.setIcon(QMessageBox::Question);
      break;
    case MessageIcon::Error:
      box.setIcon(QMessageBox::Critical);
      break;
  }
  switch (buttons) {
    case MessageButtons::Ok:
      box.setStandardButtons(QMessageBox::Ok);
      box.setEscapeButton(QMessageBox::Ok);
      break;
    case MessageButtons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setEscapeButton(QMessageBox::No);
      break;
    case MessageButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
  }
  switch (box.exec()) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    case QMessageBox::Ok:
      return Answer::Ok;
    default:
      return buttons == MessageButtons::Ok ? Answer::Ok : Answer::Cancel;
  }
}

std::optional<QString> QtDesktop::OpenFileName(QWidget* parent) {
  return Chosen(
      QFileDialog::getOpenFileName(parent, QString(), QDir::currentPath(),
                                   QtFilter(QString::fromUtf8(DesktopTexts::FileFilter))));
}

std::optional<QString> QtDesktop::SaveFileName(QWidget* parent, const QString& proposed) {
  const QString start =
      proposed.isEmpty() ? QDir::currentPath() : QDir::current().absoluteFilePath(proposed);
  // The program adds ".tgr" itself when the name lacks it; replacing a file is confirmed here.
  return Chosen(QFileDialog::getSaveFileName(
      parent, QString(), start, QtFilter(QString::fromUtf8(DesktopTexts::FileFilter))));
}

void QtDesktop::SetClipboardImage(const QImage& image) {
  QApplication::clipboard()->setImage(image);
}

bool QtDesktop::OpenDocument(const QString& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}
