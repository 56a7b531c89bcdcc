// Graphs in and out of other tools: "Импорт графа…" makes a new, unnamed and modified document
// of a GraphML, DOT or CSV file; "Экспорт графа…" writes the document as one of them or its
// picture as TikZ. A refused file changes nothing and says what is wrong.
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QUndoStack>

#include "exchange/graph_files.h"
#include "model/csv_format.h"
#include "paint/painter_surface.h"
#include "ui/files/file_names.h"
#include "ui/settings/recent_files.h"
#include "ui/work/exchange_texts.h"
#include "ui/work/import_names.h"
#include "ui/work/work_form.h"
#include "view/graph_drawing.h"

bool IsImportableName(const QString& name) {
  return IsImportableFile(LocalFileName(name));
}

void TWorkForm::mImportClick() {
  if (ConfirmSaveChanges() == Answer::Cancel) {
    return;
  }
  if (const std::optional<QString> chosen =
          Dialogs.ImportFileName(this, Text(ExchangeTexts::Import.Accessible))) {
    ImportFile(*chosen);
  }
}

bool TWorkForm::ImportFile(const QString& name) {
  std::string error;
  const std::optional<TgrContents> contents = ImportGraphFile(LocalFileName(name), &error);
  if (!contents) {
    // The document, its name and its history stay as they were.
    Dialogs.Message(this, MessageIcon::None, QString(), QString::fromStdString(error),
                    MessageButtons::Ok);
    return false;
  }
  DocumentSwapped();
  if (Doc->Present()) {
    ClearPicture(*Graph, *ScrSurface);
  }
  ApplyTgr(*contents, *Graph);
  Doc->MarkPresent();
  // A document of its own, never saved: Save asks for a .tgr name, proposing the file's.
  const QFileInfo file(QDir::current(), name);
  Doc->SetFileName(file.completeBaseName() + QStringLiteral(".tgr"));
  Doc->SetFile(QString());
  Doc->SetNeedsName(true);
  FitMinimumSizeToPicture();
  mEditOffClick();
  Graph->Editing = false;
  UpdateMenus();
  // Never saved as a .tgr: no undo makes it unmodified.
  History->resetClean();
  Doc->MarkModified();
  RedrawGraph();
  UpdateCaptionAndStatus();
  RecentFiles().Add(file.absoluteFilePath());
  return true;
}

void TWorkForm::mExportFileClick() {
  if (!Doc->Present()) {
    return;
  }
  QString proposed = QFileInfo(Doc->FileName()).completeBaseName();
  if (proposed.isEmpty()) {
    proposed = Text(ExportTexts::UnnamedFile);
  }
  const std::optional<QString> chosen =
      Dialogs.GraphFileName(this, Text(ExchangeTexts::Export.Accessible), proposed);
  if (!chosen) {
    return;
  }
  const std::string target = LocalFileName(*chosen);
  const GraphFormat format = FormatOfFile(target).value_or(GraphFormat::Graphml);
  // The separator a spreadsheet of the user's locale expects.
  const QString point = QLocale().decimalPoint();
  const char separator = CsvSeparatorFor(point == QStringLiteral(",") ? ',' : '.');
  std::string error;
  if (!ExportGraphFile(*Graph, PictureShown(), format, separator, target, &error)) {
    Dialogs.Message(this, MessageIcon::None, QString(), QString::fromStdString(error),
                    MessageButtons::Ok);
  }
  // The picture drawn for a TikZ file is the window's own: the window shows it again.
  RedrawGraph();
}
