// The real file dialogs of the graph files of other tools: the import dialog offers every
// importable format at once first, then each, then all files, and starts in the folder used
// last; the export dialog offers every format and gives a bare name the suffix of the type
// chosen in it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

#include "support/gui_test_main.h"
#include "support/modal_dialog.h"
#include "support/test_paths.h"
#include "ui/desktop/desktop.h"
#include "ui/settings/program_settings.h"

namespace {

QString U(const char* text) {
  return QString::fromUtf8(text);
}

// Types the name into the next file dialog (choosing the type first, when given) and accepts.
void AnswerTheNextFileDialog(const QString& name, int type = -1) {
  WhenShown<QFileDialog>([name, type](QFileDialog* dialog) {
    if (type >= 0) {
      auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
      ASSERT_NE(types, nullptr);
      // As the user picks it: by the arrow keys from the first type.
      for (int i = 0; i < type; ++i) {
        QTest::keyClick(types, Qt::Key_Down);
      }
    }
    auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(edit, nullptr);
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
  });
}

}  // namespace

TEST(GraphFileDialogs, TheImportDialogOffersWhatCanBeRead) {
  ProgramSettings()->clear();
  const QString folder = QString::fromStdString(ScratchFolder("graph-file-dialogs-import"));
  QFile file(QDir(folder).filePath("task.gv"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  QtDesktop desktop;
  QStringList filters;
  QString name;
  QString title;
  WhenShown<QFileDialog>(
      [&](QFileDialog* dialog) {
        filters = dialog->nameFilters();
        name = dialog->objectName();
        title = dialog->windowTitle();
        dialog->reject();
      },
      true);
  EXPECT_FALSE(desktop.ImportFileName(nullptr, U("Импорт графа")).has_value());
  EXPECT_EQ(name, QStringLiteral("ImportDialog"));
  EXPECT_EQ(title, U("Импорт графа"));
  EXPECT_EQ(filters, QStringList({U("Графы других программ (*.graphml *.gv *.dot *.csv)"),
                                  U("GraphML (*.graphml)"), U("DOT Graphviz (*.gv *.dot)"),
                                  U("Матрица весов CSV (*.csv)"), U("Все файлы (*)")}));

  AnswerTheNextFileDialog(file.fileName());
  const std::optional<QString> chosen = desktop.ImportFileName(nullptr, U("Импорт графа"));
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(QFileInfo(*chosen).canonicalFilePath(), QFileInfo(file).canonicalFilePath());
  EXPECT_EQ(QDir(DialogFolder()).canonicalPath(), QDir(folder).canonicalPath());
}

TEST(GraphFileDialogs, TheExportDialogGivesTheNameTheSuffixOfTheTypeChosen) {
  ProgramSettings()->clear();
  const QString folder = QString::fromStdString(ScratchFolder("graph-file-dialogs-export"));
  RememberDialogFolder(QDir(folder).filePath("any"));
  QtDesktop desktop;
  QStringList filters;
  WhenShown<QFileDialog>(
      [&](QFileDialog* dialog) {
        filters = dialog->nameFilters();
        dialog->reject();
      },
      true);
  EXPECT_FALSE(desktop.GraphFileName(nullptr, U("Экспорт графа"), "lab").has_value());
  EXPECT_EQ(filters,
            QStringList({U("GraphML (*.graphml)"), U("DOT Graphviz (*.gv *.dot)"),
                         U("Матрица весов CSV (*.csv)"), U("Рисунок TikZ для LaTeX (*.tex)")}));
  struct Case {
    int Type;
    const char* Suffix;
  };
  for (const Case& c : {Case{0, ".graphml"}, Case{1, ".gv"}, Case{2, ".csv"}, Case{3, ".tex"}}) {
    SCOPED_TRACE(c.Suffix);
    AnswerTheNextFileDialog(QDir(folder).filePath("lab"), c.Type);
    const std::optional<QString> chosen = desktop.GraphFileName(nullptr, U("Экспорт графа"), "lab");
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(QFileInfo(*chosen).fileName(), "lab" + QString::fromLatin1(c.Suffix));
  }
}

DUGOMER_GUI_TEST_MAIN()
