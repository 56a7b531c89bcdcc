// A desktop for tests: message boxes are recorded and answered from a script, file dialogs
// return scripted names, the clipboard and opened documents are kept for inspection, and the
// printer renders each job into an image.
#pragma once

#include <QImage>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "ui/desktop/desktop.h"

struct ShownMessage {
  MessageIcon Icon = MessageIcon::None;
  QString Title;
  QString Text;
  MessageButtons Buttons = MessageButtons::Ok;
};

class ScriptedDesktop : public Desktop {
 public:
  Answer Message(QWidget* parent, MessageIcon icon, const QString& title, const QString& text,
                 MessageButtons buttons) override;
  std::optional<QString> OpenFileName(QWidget* parent) override;
  std::optional<QString> SaveFileName(QWidget* parent, const QString& proposed) override;
  void SetClipboardImage(const QImage& image) override;
  void SetClipboardText(const QString& text) override;
  void OpenDocument(const QString& path, std::function<void()> failed) override;
  bool PrinterBusy() override;
  std::unique_ptr<PrintJob> BeginPrintJob(const QString& title, QString* errorText) override;
  std::optional<PictureChoice> PictureFileName(QWidget* parent, const QString& caption,
                                               const QString& proposed) override;
  std::optional<PrintOutcome> PrintWithDialog(QWidget* parent, const QString& title,
                                              const PagePainting& page) override;
  std::optional<PrintOutcome> PrintPreview(QWidget* parent, const QString& title,
                                           const PagePainting& page) override;
  std::optional<QString> ImportFileName(QWidget* parent, const QString& caption) override;
  std::optional<QString> GraphFileName(QWidget* parent, const QString& caption,
                                       const QString& proposed) override;

  // The names the import and the graph export dialogs return, in order (none left: cancelled),
  // and the captions and proposed names they were shown with.
  std::deque<std::optional<QString>> ImportNames;
  std::deque<std::optional<QString>> GraphFileNames;
  QStringList GraphFileCaptions;
  QStringList ProposedGraphFileNames;

  // Answers for the next message boxes, in order; with none left a box answers Ok for an Ok
  // box and Cancel otherwise (and the test sees it in Messages).
  std::deque<Answer> Answers;
  // Runs while a message box is "shown", before it is answered (to act nested inside it).
  std::function<void(const ShownMessage&)> OnMessage;
  std::vector<ShownMessage> Messages;

  // Names the open and save dialogs return, in order; std::nullopt is a cancelled dialog.
  std::deque<std::optional<QString>> OpenNames;
  std::deque<std::optional<QString>> SaveNames;
  QStringList ProposedSaveNames;

  // The clipboard holds the last image or text put there, never both.
  QImage Clipboard;
  QString ClipboardText;
  int ClipboardWrites = 0;
  QStringList OpenedDocuments;
  // With false the viewer reports from the event loop that it could not open the document.
  bool OpenDocumentSucceeds = true;

  // The printer: with HasPrinter false a job cannot start; each job's page lands in Pages and
  // ends as JobOutcome says.
  bool HasPrinter = true;
  bool Busy = false;
  PrintOutcome JobOutcome;
  QSize PageSize{4800, 6600};
  QStringList JobTitles;
  std::vector<QImage> Pages;

  // The export dialog returns these choices in order (std::nullopt: cancelled) and keeps the
  // captions and names it was shown.
  std::deque<std::optional<PictureChoice>> PictureChoices;
  QStringList PictureCaptions;
  QStringList ProposedPictureNames;

  // The print dialog and the preview on a printer of PageSize: the preview renders the page
  // into PreviewPages; with DialogPrints the user prints (from the dialog, or from the
  // preview), the page lands in DialogPages and the job ends as JobOutcome says; without, the
  // user closes the dialog.
  bool DialogPrints = true;
  QStringList DialogTitles;
  std::vector<QImage> PreviewPages;
  std::vector<QImage> DialogPages;
};
