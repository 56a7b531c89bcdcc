// Everything a window needs from the desktop: message boxes, file dialogs, the clipboard,
// the printer and opening a document. The program uses QtDesktop; tests script the answers.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "ui/files/picture_file.h"

class QObject;
class QWidget;
class QPainter;

enum class MessageIcon { None, Information, Warning, Question, Error };
enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };

// What became of a print job once it was handed to the printer.
struct PrintOutcome {
  bool Completed = true;  // false: the job ended aborted, or the printer refused it
  QString Notice;         // what the user must be told about it; empty when nothing
};

// One print job on the default printer, already started: its painter is active on the page.
class PrintJob {
 public:
  virtual ~PrintJob() = default;
  // The painter of the one page; the printable area is PageRect in device pixels.
  virtual QPainter& Painter() = 0;
  virtual QRect PageRect() const = 0;
  // Ends the job and hands it to the printer. A job destroyed without End is abandoned.
  virtual PrintOutcome End() = 0;
};

// Paints the one page of a document on a printer's painter; page is the printable area in the
// printer's pixels, from (0, 0).
using PagePainting = std::function<void(QPainter& painter, const QRect& page)>;

class Desktop {
 public:
  virtual ~Desktop() = default;

  // A modal message box. title empty: the application's name.
  virtual Answer Message(QWidget* parent, MessageIcon icon, const QString& title,
                         const QString& text, MessageButtons buttons) = 0;

  // The shell's open and save dialogs, filter "Текстовые GRaph файлы|*.tgr|Все файлы|*.*".
  // Empty when cancelled. The current directory stays: the command that loads or saves the
  // chosen file moves it there once that has succeeded.
  virtual std::optional<QString> OpenFileName(QWidget* parent) = 0;
  virtual std::optional<QString> SaveFileName(QWidget* parent, const QString& proposed) = 0;

  // Replaces the clipboard's contents with the image.
  virtual void SetClipboardImage(const QImage& image) = 0;
  // Replaces the clipboard's contents with the text.
  virtual void SetClipboardText(const QString& text) = 0;

  // Opens a document with the desktop's default viewer. When the desktop has no viewer, or the
  // viewer reports that it failed, failed runs: at once or later, from the event loop.
  virtual void OpenDocument(const QString& path, std::function<void()> failed) = 0;

  // The printer: whether a job is running, and starting one (nullptr with a Russian
  // message in errorText when there is no printer or the job cannot start).
  virtual bool PrinterBusy() = 0;
  virtual std::unique_ptr<PrintJob> BeginPrintJob(const QString& title, QString* errorText) = 0;

  // ---- Pictures for reports, and printing with a choice of printer ----
  // The export dialog, captioned caption: the file types of PictureFileTypes, starting in the
  // folder the dialogs used last with the proposed name. Empty when cancelled.
  virtual std::optional<PictureChoice> PictureFileName(QWidget* parent, const QString& caption,
                                                       const QString& proposed) = 0;
  // The print dialog and the print preview, with every printer of the system and printing to a
  // PDF file, for a document of one page that page paints on the printer the user chose.
  // Empty when the user did not print; otherwise what became of the job.
  virtual std::optional<PrintOutcome> PrintWithDialog(QWidget* parent, const QString& title,
                                                      const PagePainting& page) = 0;
  virtual std::optional<PrintOutcome> PrintPreview(QWidget* parent, const QString& title,
                                                   const PagePainting& page) = 0;

  // ---- Graph files of other tools (ui/graph_file_dialogs.cpp) ----
  // The import dialog, captioned caption: the importable formats, all of them at once first,
  // in the folder the dialogs used last. Empty when cancelled.
  virtual std::optional<QString> ImportFileName(QWidget* parent, const QString& caption) = 0;
  // The export dialog: every format, the name's suffix following the type chosen.
  virtual std::optional<QString> GraphFileName(QWidget* parent, const QString& caption,
                                               const QString& proposed) = 0;
};

// The real desktop, through Qt.
class QtDesktop : public Desktop {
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
  // Ends the viewers' openers still running (a viewer they started stays open).
  ~QtDesktop() override;

 private:
  bool Printing = false;
  // The openers started for documents, while they run.
  std::unique_ptr<QObject> Openers;
  friend class QtPrintJob;
  friend struct DialogPrint;
};
