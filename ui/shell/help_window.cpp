/*
 * Shows one HTML page in a text browser that fills a window of its own. The shell makes the window
 * once and calls ShowDocument for each request; Escape or closing only hides it, so the same
 * window serves the next call.
 */
#include "ui/shell/help_window.h"

#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/shell/shell_texts.h"

namespace {

constexpr int HelpWidth = 820;
constexpr int HelpHeight = 640;

}  // namespace

// Qt::Window makes it a separate top-level window even when a parent is given.
HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("HelpWindow");
  setWindowTitle(ShellText(ShellTexts::HelpWindowTitle));
  resize(HelpWidth, HelpHeight);
  Browser = new QTextBrowser(this);
  Browser->setObjectName("HelpBrowser");
  Browser->setAccessibleName(ShellText(ShellTexts::HelpBrowserName));
  // Links into the document stay here; links to the web go to the desktop.
  Browser->setOpenExternalLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Browser);
  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(close, &QShortcut::activated, this, &QWidget::close);
}

void HelpWindow::ShowDocument(const QString& path) {
  const QFileInfo file(path);
  // Set before the source, so that relative picture names are resolved against the document's
  // folder while it loads.
  Browser->setSearchPaths({file.absolutePath()});
  Browser->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
  show();
  raise();
  activateWindow();
}
