// The file dialogs of the graph files of other tools: the import dialog offers what can be read,
// the export dialog every format, and both start in the folder the dialogs used last.
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "exchange/graph_files.h"
#include "ui/desktop/desktop.h"
#include "ui/settings/program_settings.h"
#include "ui/work/exchange_texts.h"

std::optional<QString> QtDesktop::ImportFileName(QWidget* parent, const QString& caption) {
  QStringList filters;
  QStringList patterns;
  for (const GraphFormatInfo& info : GraphFormats()) {
    if (info.Importable) {
      filters << QString::fromStdString(Said(info.Filter));
      const QString filter = QString::fromStdString(Said(info.Filter));
      // Cuts the patterns out of the parentheses: "Name (*.a *.b)" gives "*.a *.b)" after mid and
      // "*.a *.b" after chopped. This relies on the filter's first "(" opening the patterns and
      // its last character being ")".
      patterns << filter.mid(filter.indexOf('(') + 1).chopped(1);
    }
  }
  // Goes first because the dialog starts on its first filter, so every importable file shows at
  // once.
  filters.prepend(Text(ExchangeTexts::AllImportable) + " (" + patterns.join(' ') + ")");
  filters << Text(ExchangeTexts::AllFiles);
  QFileDialog dialog(parent, caption, DialogFolder());
  dialog.setObjectName(QStringLiteral("ImportDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters(filters);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  const QString name = dialog.selectedFiles().constFirst();
  // Reached only after a choice, so cancelling leaves the remembered folder as it was.
  RememberDialogFolder(name);
  return name;
}

std::optional<QString> QtDesktop::GraphFileName(QWidget* parent, const QString& caption,
                                                const QString& proposed) {
  // The filters are built from this list in the same order, one for each format, so an index into
  // one serves for the other.
  const std::vector<GraphFormatInfo>& formats = GraphFormats();
  QStringList filters;
  for (const GraphFormatInfo& info : formats) {
    filters << QString::fromStdString(Said(info.Filter));
  }
  QFileDialog dialog(parent, caption, DialogFolder());
  dialog.setObjectName(QStringLiteral("GraphExportDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(filters);
  // Matches the first filter, on which the dialog opens; the dialog adds this suffix to a name
  // typed without one.
  dialog.setDefaultSuffix(QString::fromLatin1(formats.front().Suffix));
  // Keeps the default suffix in step with the type the user picks. The captured references are
  // good because filters and formats outlive the dialog.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog, &filters, &formats](const QString& filter) {
                     const qsizetype type = filters.indexOf(filter);
                     if (type >= 0) {
                       dialog.setDefaultSuffix(
                           QString::fromLatin1(formats[static_cast<std::size_t>(type)].Suffix));
                     }
                   });
  dialog.selectFile(proposed + "." + QString::fromLatin1(formats.front().Suffix));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  QString name = dialog.selectedFiles().constFirst();
  // A name without a suffix of ours gets the suffix of the type chosen.
  if (!FormatOfFile(QFile::encodeName(name).toStdString())) {
    // The default suffix does not help a name that already has a foreign one: "plan.v2", if no
    // format owns "v2", gets the chosen type's suffix after it. A filter not found gives -1, which
    // max turns into 0, the first format.
    const qsizetype type = std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter()));
    name += "." + QString::fromLatin1(formats[static_cast<std::size_t>(type)].Suffix);
  }
  RememberDialogFolder(name);
  return name;
}
