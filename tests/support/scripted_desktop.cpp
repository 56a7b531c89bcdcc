#include "support/scripted_desktop.h"

#include <QPainter>

Answer ScriptedDesktop::Message(QWidget*, MessageIcon icon, const QString& title,
                                const QString& text, MessageButtons buttons) {
  ShownMessage shown{icon, title, text, buttons};
  Messages.push_back(shown);
  if (OnMessage) {
    OnMessage(shown);
  }
  if (!Answers.empty()) {
    const Answer answer = Answers.front();
    Answers.pop_front();
    return answer;
  }
  return buttons == MessageButtons::Ok ? Answer::Ok : Answer::Cancel;
}

std::optional<QString> ScriptedDesktop::OpenFileName(QWidget*) {
  if (OpenNames.empty()) {
    return std::nullopt;
  }
  auto name = OpenNames.front();
  OpenNames.pop_front();
  return name;
}

std::optional<QString> ScriptedDesktop::SaveFileName(QWidget*, const QString& proposed) {
  ProposedSaveNames << proposed;
  if (SaveNames.empty()) {
    return std::nullopt;
  }
  auto name = SaveNames.front();
  SaveNames.pop_front();
  return name;
}

void ScriptedDesktop::SetClipboardImage(const QImage& image) {
  Clipboard = image;
  ++ClipboardWrites;
}

bool ScriptedDesktop::OpenDocument(const QString& path) {
  OpenedDocuments << path;
  return OpenDocumentSucceeds;
}

bool ScriptedDesktop::PrinterBusy() { return Busy; }

namespace {

class ImagePrintJob : public PrintJob {
 public:
  ImagePrintJob(ScriptedDesktop& desktop, QSize size)
      : Desktop(desktop), Page(size, QImage::Format_RGB32) {
    Page.fill(Qt::white);
  }
  QPaintDevice* Device() override { return &Page; }
  QRect PageRect() const override { return QRect(QPoint(0, 0), Page.size()); }
  bool End() override {
    Desktop.Pages.push_back(Page);
    return !Desktop.AbortJobs;
  }

 private:
  ScriptedDesktop& Desktop;
  QImage Page;
};

}  // namespace

std::unique_ptr<PrintJob> ScriptedDesktop::BeginPrintJob(const QString& title,
                                                         QString* errorText) {
  if (!HasPrinter) {
    if (errorText) {
      *errorText = QString::fromUtf8("Принтер не установлен.");
    }
    return nullptr;
  }
  JobTitles << title;
  return std::make_unique<ImagePrintJob>(*this, PageSize);
}
