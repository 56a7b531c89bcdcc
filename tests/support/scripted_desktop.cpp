/*
 * Stands in for the user, the clipboard and the printer by replaying queues that a test fills
 * beforehand and recording what the program asked for. Dialog calls note their captions or
 * proposed names first, then take one entry from the front of their queue, so a cancelled dialog
 * leaves a record too. Printing paints onto white images of PageSize, through a job object or
 * through a page callback, and the finished images are kept on the desktop object.
 */
#include "support/scripted_desktop.h"

#include <QPainter>
#include <QTimer>

namespace {

// An empty queue and a scripted std::nullopt both read as a cancelled dialog, but only the latter
// uses up an entry.
std::optional<QString> TakeName(std::deque<std::optional<QString>>& names) {
  if (names.empty()) {
    return std::nullopt;
  }
  const bool chosen = names.front().has_value();
  // Copied out before pop_front destroys the entry.
  const QString name = chosen ? *names.front() : QString();
  names.pop_front();
  if (!chosen) {
    return std::nullopt;
  }
  return std::optional<QString>(std::in_place, name);
}

}  // namespace

Answer ScriptedDesktop::Message(QWidget*, MessageIcon icon, const QString& title,
                                const QString& text, MessageButtons buttons) {
  ShownMessage shown{icon, title, text, buttons};
  // Recorded before OnMessage runs, so a box opened from inside the callback lands after this one
  // in Messages.
  Messages.push_back(shown);
  if (OnMessage) {
    OnMessage(shown);
  }
  if (!Answers.empty()) {
    // Taken after OnMessage, so a nested box is answered first: with Ok, Cancel queued, the inner
    // box gets Ok and this one Cancel.
    const Answer answer = Answers.front();
    Answers.pop_front();
    return answer;
  }
  return buttons == MessageButtons::Ok ? Answer::Ok : Answer::Cancel;
}

std::optional<QString> ScriptedDesktop::OpenFileName(QWidget*) {
  return TakeName(OpenNames);
}

std::optional<QString> ScriptedDesktop::SaveFileName(QWidget*, const QString& proposed) {
  ProposedSaveNames << proposed;
  return TakeName(SaveNames);
}

void ScriptedDesktop::SetClipboardImage(const QImage& image) {
  Clipboard = image;
  ClipboardText.clear();
  ++ClipboardWrites;
}

void ScriptedDesktop::SetClipboardText(const QString& text) {
  ClipboardText = text;
  Clipboard = QImage();
  ++ClipboardWrites;
}

// The callback is copied into the timer, so it runs only after this call has returned and events
// are processed.
void ScriptedDesktop::OpenDocument(const QString& path, std::function<void()> failed) {
  OpenedDocuments << path;
  if (!OpenDocumentSucceeds) {
    // As the desktop's opener does, the failure is told from the event loop.
    QTimer::singleShot(0, [failed] { failed(); });
  }
}

bool ScriptedDesktop::PrinterBusy() {
  return Busy;
}

namespace {

// Keeps a reference to the desktop, which must outlive the job. A job that is never ended leaves
// nothing in Pages.
class ImagePrintJob : public PrintJob {
 public:
  ImagePrintJob(ScriptedDesktop& desktop, QSize size)
      : Desktop(desktop), Page(size, QImage::Format_RGB32) {
    Page.fill(Qt::white);
    PagePainter.begin(&Page);
  }
  QPainter& Painter() override { return PagePainter; }
  QRect PageRect() const override { return QRect(QPoint(0, 0), Page.size()); }
  PrintOutcome End() override {
    // Painting must be finished before the image is copied into Pages.
    PagePainter.end();
    Desktop.Pages.push_back(Page);
    return Desktop.JobOutcome;
  }

 private:
  ScriptedDesktop& Desktop;
  QImage Page;
  QPainter PagePainter;
};

}  // namespace

std::unique_ptr<PrintJob> ScriptedDesktop::BeginPrintJob(const QString& title, QString* errorText) {
  if (!HasPrinter) {
    if (errorText) {
      *errorText = QString::fromUtf8("Принтер не установлен.");
    }
    return nullptr;
  }
  // Reached only when the job starts, so a refused job leaves no title.
  JobTitles << title;
  return std::make_unique<ImagePrintJob>(*this, PageSize);
}

std::optional<QString> ScriptedDesktop::ImportFileName(QWidget*, const QString& caption) {
  // Shared with GraphFileName, in call order; an import adds no proposed name, so the two lists
  // can differ in length.
  GraphFileCaptions << caption;
  return TakeName(ImportNames);
}

std::optional<QString> ScriptedDesktop::GraphFileName(QWidget*, const QString& caption,
                                                      const QString& proposed) {
  GraphFileCaptions << caption;
  ProposedGraphFileNames << proposed;
  return TakeName(GraphFileNames);
}

std::optional<PictureChoice> ScriptedDesktop::PictureFileName(QWidget*, const QString& caption,
                                                              const QString& proposed) {
  PictureCaptions << caption;
  ProposedPictureNames << proposed;
  if (PictureChoices.empty()) {
    return std::nullopt;
  }
  const std::optional<PictureChoice> choice = PictureChoices.front();
  PictureChoices.pop_front();
  return choice;
}

namespace {

QImage RenderedPage(QSize size, const PagePainting& page) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  page(painter, QRect(QPoint(0, 0), size));
  return picture;
}

}  // namespace

std::optional<PrintOutcome> ScriptedDesktop::PrintWithDialog(QWidget*, const QString& title,
                                                             const PagePainting& page) {
  DialogTitles << title;
  if (!DialogPrints) {
    return std::nullopt;
  }
  DialogPages.push_back(RenderedPage(PageSize, page));
  return JobOutcome;
}

std::optional<PrintOutcome> ScriptedDesktop::PrintPreview(QWidget* parent, const QString& title,
                                                          const PagePainting& page) {
  PreviewPages.push_back(RenderedPage(PageSize, page));
  // The page callback runs a second time here if DialogPrints is set, and the title joins
  // DialogTitles either way.
  return PrintWithDialog(parent, title, page);
}
