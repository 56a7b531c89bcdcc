// A graph file dropped onto the window loads there, after the save question, as "Загрузить"
// loads the file chosen in its dialog. One local file is taken; several files, a folder or
// anything that is not a local file is refused, and the window stays as it was.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <optional>

#include "ui/work/work_form.h"

namespace {

// The one local file the drag carries, if that is all it carries.
std::optional<QString> DroppedFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) {
    return std::nullopt;
  }
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) {
    return std::nullopt;
  }
  const QString file = urls.front().toLocalFile();
  if (file.isEmpty() || QFileInfo(file).isDir()) {
    return std::nullopt;
  }
  return file;
}

// The file is read, never moved: a drag that offers neither a copy nor a link is refused, so
// that its source never deletes the file.
std::optional<Qt::DropAction> ReadingAction(Qt::DropActions possible) {
  if (possible & Qt::CopyAction) {
    return Qt::CopyAction;
  }
  if (possible & Qt::LinkAction) {
    return Qt::LinkAction;
  }
  return std::nullopt;
}

// Accepts the drag as a reading of its file; true when accepted.
bool TakeAsGraphFile(QDropEvent* event) {
  const std::optional<Qt::DropAction> action = ReadingAction(event->possibleActions());
  if (!action || !DroppedFile(event->mimeData())) {
    event->ignore();
    return false;
  }
  event->setDropAction(*action);
  event->accept();
  return true;
}

}  // namespace

void TWorkForm::dragEnterEvent(QDragEnterEvent* event) {
  TakeAsGraphFile(event);
}

void TWorkForm::dragMoveEvent(QDragMoveEvent* event) {
  TakeAsGraphFile(event);
}

void TWorkForm::dropEvent(QDropEvent* event) {
  if (!TakeAsGraphFile(event)) {
    return;
  }
  const QString file = *DroppedFile(event->mimeData());
  // The drop ends first, so that its source is not kept waiting by the questions the load
  // may ask.
  QMetaObject::invokeMethod(
      this, [this, file] { FileDropped(file); }, Qt::QueuedConnection);
}

void TWorkForm::FileDropped(const QString& file) {
  if (!isVisible()) {
    return;  // closed meanwhile
  }
  // The window the file was dropped onto asks, in front.
  raise();
  activateWindow();
  LoadAfterSaveQuestion(file);
}
