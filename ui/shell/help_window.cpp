#include "ui/shell/help_window.h"

#include <QEvent>
#include <QFileInfo>
#include <QImage>
#include <QKeySequence>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "ui/shell/shell_texts.h"

namespace {

constexpr int HelpWidth = 820;
constexpr int HelpHeight = 640;

// The share of the width each column of a table gets, by the table's column count: the first
// columns name a command or a key, the last one says what it does.
QList<QTextLength> ColumnWidths(int columns) {
  QList<double> shares;
  if (columns == 2) {
    shares = {32, 68};
  } else if (columns == 3) {
    shares = {28, 16, 56};
  } else {
    for (int i = 0; i < columns; ++i) {
      shares << 100.0 / columns;
    }
  }
  QList<QTextLength> widths;
  for (const double share : shares) {
    widths << QTextLength(QTextLength::PercentageLength, share);
  }
  return widths;
}

void SpreadTables(QTextFrame* frame) {
  for (QTextFrame* child : frame->childFrames()) {
    if (auto* table = qobject_cast<QTextTable*>(child)) {
      QTextTableFormat format = table->format();
      format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
      format.setColumnWidthConstraints(ColumnWidths(table->columns()));
      table->setFormat(format);
      // A cell wraps its words as a browser's cell does when the page is narrow.
      for (int row = 0; row < table->rows(); ++row) {
        for (int col = 0; col < table->columns(); ++col) {
          const QTextTableCell cell = table->cellAt(row, col);
          for (auto it = cell.begin(); !it.atEnd(); ++it) {
            QTextBlock block = it.currentBlock();
            if (block.isValid() && block.blockFormat().nonBreakableLines()) {
              QTextBlockFormat unbroken = block.blockFormat();
              unbroken.setNonBreakableLines(false);
              QTextCursor(block).setBlockFormat(unbroken);
            }
          }
        }
      }
    }
    SpreadTables(child);
  }
}

}  // namespace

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
  // Words wrap whole, as a browser wraps them: a narrow column grows rather than splits a word.
  Browser->setWordWrapMode(QTextOption::WordWrap);
  Browser->viewport()->installEventFilter(this);
  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(close, &QShortcut::activated, this, &QWidget::close);
}

void HelpWindow::ShowDocument(const QString& path) {
  const QFileInfo file(path);
  Browser->setSearchPaths({file.absolutePath()});
  Browser->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
  FittedWidth = -1;
  SpreadTables(Browser->document()->rootFrame());
  FitDocument();
  show();
  raise();
  activateWindow();
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Browser->viewport() && event->type() == QEvent::Resize) {
    FitDocument();
  }
  return QWidget::eventFilter(watched, event);
}

void HelpWindow::FitDocument() {
  QTextDocument* document = Browser->document();
  // The width a picture may take: the page's, less its margins, a figure's indent on both sides
  // and the vertical scrollbar that a long page shows.
  const qreal width = Browser->viewport()->width() - 2 * document->documentMargin() - 2 * 40 -
                      Browser->verticalScrollBar()->sizeHint().width();
  if (width <= 0 || width == FittedWidth) {
    return;
  }
  FittedWidth = width;
  struct Picture {
    int Position;
    int Length;
    QTextImageFormat Format;
  };
  std::vector<Picture> pictures;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      const QTextFragment piece = fragment.fragment();
      if (piece.isValid() && piece.charFormat().isImageFormat()) {
        pictures.push_back({piece.position(), piece.length(), piece.charFormat().toImageFormat()});
      }
    }
  }
  for (Picture& p : pictures) {
    const QImage picture =
        document->resource(QTextDocument::ImageResource, QUrl(p.Format.name())).value<QImage>();
    if (picture.isNull() || picture.width() <= 0) {
      continue;
    }
    // The width the page asks for (or the picture's own), kept for the later fits; less to fit.
    const QVariant asked = p.Format.property(QTextFormat::UserProperty);
    const qreal natural = asked.isValid()
                              ? asked.toReal()
                              : (p.Format.width() > 0 ? p.Format.width() : picture.width());
    p.Format.setProperty(QTextFormat::UserProperty, natural);
    const qreal shown = std::min(natural, width);
    p.Format.setWidth(shown);
    p.Format.setHeight(shown * picture.height() / picture.width());
    QTextCursor cursor(document);
    cursor.setPosition(p.Position);
    cursor.setPosition(p.Position + p.Length, QTextCursor::KeepAnchor);
    cursor.setCharFormat(p.Format);
  }
}