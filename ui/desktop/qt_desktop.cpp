// The desktop through Qt: message boxes, file dialogs, the clipboard and opening documents.
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>
#include <vector>

#include "ui/desktop/desktop.h"
#include "ui/desktop/desktop_texts.h"
#include "ui/files/file_names.h"
#include "ui/files/file_texts.h"
#include "ui/settings/program_settings.h"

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

// A plain message box of the dialog: Russian buttons, text shown as it is.
QMessageBox::StandardButton AskInDialog(QWidget* dialog, QMessageBox::Icon icon,
                                        const QString& text, QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, dialog->windowTitle(), text, buttons, dialog);
  box.setTextFormat(Qt::PlainText);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

// The export dialog. A name's suffix decides the picture's type, so one of no offered type is
// refused before the dialog closes; a name that is a symbolic link asks about the file the link
// leads to, which is the one the export writes (the dialog's own question would name the link).
class PictureDialog : public QFileDialog {
 public:
  PictureDialog(QWidget* parent, const QString& caption, const QString& folder)
      : QFileDialog(parent, caption, folder) {}

  void accept() override {
    const QStringList files = selectedFiles();
    if (files.isEmpty()) {
      QFileDialog::accept();
      return;
    }
    const QFileInfo chosen(files.constFirst());
    const QString suffix = chosen.suffix().toLower();
    const std::vector<PictureFileType>& types = PictureFileTypes();
    if (!suffix.isEmpty() && std::none_of(types.begin(), types.end(), [&](const auto& type) {
          return suffix == QLatin1String(type.Suffix);
        })) {
      AskInDialog(
          this, QMessageBox::Warning,
          DesktopText(DesktopTexts::PictureTypeRefused).arg(ShownFileName(chosen.fileName())),
          QMessageBox::Ok);
      return;
    }
    if (!chosen.isSymLink()) {
      QFileDialog::accept();
      return;
    }
    const bool exists = chosen.exists();
    const QString target = exists ? chosen.canonicalFilePath() : chosen.symLinkTarget();
    const QString question =
        DesktopText(exists ? DesktopTexts::LinkReplaceQuestion : DesktopTexts::LinkCreateQuestion)
            .arg(ShownFileName(chosen.fileName()), ShownFileName(target));
    if (AskInDialog(this, QMessageBox::Warning, question, QMessageBox::Yes | QMessageBox::No) !=
        QMessageBox::Yes) {
      return;
    }
    // Asked already, about the right file.
    setOption(QFileDialog::DontConfirmOverwrite, true);
    QFileDialog::accept();
    setOption(QFileDialog::DontConfirmOverwrite, false);
  }
};

// The dialogs start in a chosen file's folder next time.
std::optional<QString> Chosen(const QString& name) {
  if (name.isEmpty()) {
    return std::nullopt;
  }
  RememberDialogFolder(name);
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
    caption = FileText(FileTexts::ProgramName);
  }
  box.setWindowTitle(caption);
  // Messages quote file names and file contents: never read them as markup.
  box.setTextFormat(Qt::PlainText);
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
  return Chosen(QFileDialog::getOpenFileName(parent, QString(), DialogFolder(),
                                             QtFilter(DesktopText(DesktopTexts::FileFilter))));
}

std::optional<QString> QtDesktop::SaveFileName(QWidget* parent, const QString& proposed) {
  // A document's own file proposes its folder; a new graph's bare name the folder used last.
  const QString start = QDir(DialogFolder()).absoluteFilePath(proposed);
  // The program adds ".tgr" itself when the name lacks it; replacing a file is confirmed here.
  return Chosen(QFileDialog::getSaveFileName(parent, QString(), start,
                                             QtFilter(DesktopText(DesktopTexts::FileFilter))));
}

std::optional<PictureChoice> QtDesktop::PictureFileName(QWidget* parent, const QString& caption,
                                                        const QString& proposed) {
  const std::vector<PictureFileType>& types = PictureFileTypes();
  QStringList filters;
  for (const PictureFileType& type : types) {
    filters << FileText(type.Filter);
  }
  // The type used last is offered first (PNG where that was the twice as large one); the name
  // gets its suffix, and another type chosen in the dialog changes the suffix with it.
  const int used = PictureFileTypeUsed(static_cast<int>(types.size()));
  PictureDialog dialog(parent, caption, DialogFolder());
  dialog.setObjectName(QStringLiteral("PictureDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(filters);
  dialog.selectNameFilter(filters[used]);
  dialog.setDefaultSuffix(QString::fromLatin1(types[static_cast<std::size_t>(used)].Suffix));
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog, &filters, &types](const QString& filter) {
                     const qsizetype type = filters.indexOf(filter);
                     if (type >= 0) {
                       dialog.setDefaultSuffix(
                           QString::fromLatin1(types[static_cast<std::size_t>(type)].Suffix));
                     }
                   });
  dialog.selectFile(proposed + QChar('.') +
                    QString::fromLatin1(types[static_cast<std::size_t>(used)].Suffix));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  const QString name = dialog.selectedFiles().constFirst();
  const int type =
      static_cast<int>(std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())));
  RememberDialogFolder(name);
  // The twice as large PNG is chosen each time anew: offered first, it would make a later
  // "mat.png" twice as large unasked.
  const bool twice = types[static_cast<std::size_t>(type)].Scale != 1;
  RememberPictureFileType(twice ? 0 : type);
  return ChoosePicture(name, type);
}

void QtDesktop::SetClipboardImage(const QImage& image) {
  QApplication::clipboard()->setImage(image);
}

void QtDesktop::SetClipboardText(const QString& text) {
  QApplication::clipboard()->setText(text);
}

void QtDesktop::OpenDocument(const QString& path, std::function<void()> failed) {
  const QString document = QFileInfo(path).absoluteFilePath();
  // xdg-open says whether it found a viewer; Qt's own opener only says that it started one.
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (opener.isEmpty()) {
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(document))) {
      failed();
    }
    return;
  }
  if (!Openers) {
    Openers = std::make_unique<QObject>();
  }
  auto* process = new QProcess(Openers.get());
  process->setProgram(opener);
  process->setArguments({document});
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->setStandardInputFile(QProcess::nullDevice());
  // On a plain desktop xdg-open waits while the viewer runs; its status comes when it ends.
  QObject::connect(process, &QProcess::finished, process,
                   [process, failed](int code, QProcess::ExitStatus status) {
                     if (status != QProcess::NormalExit || code != 0) {
                       failed();
                     }
                     process->deleteLater();
                   });
  QObject::connect(process, &QProcess::errorOccurred, process,
                   [process, failed](QProcess::ProcessError error) {
                     if (error == QProcess::FailedToStart) {
                       failed();
                       process->deleteLater();
                     }
                   });
  process->start();
}

QtDesktop::~QtDesktop() {
  if (!Openers) {
    return;
  }
  for (QProcess* process : Openers->findChildren<QProcess*>()) {
    process->disconnect();
    if (process->state() != QProcess::NotRunning) {
      process->kill();
      process->waitForFinished(100);
    }
  }
}
