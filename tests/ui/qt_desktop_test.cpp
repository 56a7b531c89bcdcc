// The real desktop: message boxes speak Russian on their standard buttons, and the file
// dialogs offer the graph-file filter and leave the current directory to the command that
// uses the chosen file.
#include <gtest/gtest.h>
#include <signal.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "support/gui_test_main.h"
#include "support/modal_dialog.h"
#include "support/small_file_system.h"
#include "support/test_paths.h"
#include "ui/desktop/desktop.h"
#include "ui/settings/program_settings.h"

namespace {

QString U(const char* text) {
  return QString::fromUtf8(text);
}

// The user types the file's name into the file dialog that comes next and presses Enter.
void TypeIntoTheNextFileDialog(const QString& name) {
  WhenShown<QFileDialog>([name](QFileDialog* dialog) {
    auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(edit, nullptr);
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
  });
}

// An empty "graph.tgr" in the folder; its name.
QString EmptyGraphFile(const QString& folder) {
  QFile file(QDir(folder).filePath("graph.tgr"));
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  return file.fileName();
}

TEST(QtDesktopTest, MessageBoxesSpeakRussian) {
  struct Case {
    MessageButtons Buttons;
    QStringList Captions;
    const char* Press;
    Answer Expected;
  };
  const std::vector<Case> cases = {
      {MessageButtons::YesNoCancel, {U("&Да"), U("&Нет"), U("Отмена")}, "&Нет", Answer::No},
      {MessageButtons::YesNo, {U("&Да"), U("&Нет")}, "&Да", Answer::Yes},
      {MessageButtons::Ok, {"OK"}, "OK", Answer::Ok},
  };
  QtDesktop desktop;
  for (const Case& c : cases) {
    QStringList captions;
    QString title;
    QString text;
    WhenShown<QMessageBox>([&](QMessageBox* box) {
      captions.clear();
      title = box->windowTitle();
      text = box->text();
      QAbstractButton* press = nullptr;
      for (QAbstractButton* button : box->buttons()) {
        captions << button->text();
        if (button->text() == U(c.Press)) {
          press = button;
        }
      }
      ASSERT_NE(press, nullptr);
      press->click();
    });
    const Answer answer = desktop.Message(nullptr, MessageIcon::Warning, QString(),
                                          U("Сохранить изменения?"), c.Buttons);
    EXPECT_EQ(answer, c.Expected);
    captions.sort();
    QStringList expected = c.Captions;
    expected.sort();
    EXPECT_EQ(captions, expected);
    EXPECT_EQ(title, U("Дугомер"));
    EXPECT_EQ(text, U("Сохранить изменения?"));
  }
  // Closing a question box counts as Cancel.
  WhenShown<QMessageBox>([](QMessageBox* box) { box->reject(); });
  EXPECT_EQ(desktop.Message(nullptr, MessageIcon::Question, U("Вопрос"), U("?"),
                            MessageButtons::YesNoCancel),
            Answer::Cancel);

  // Once the shell has set the application title, boxes without a title of their own carry it.
  qApp->setProperty("applicationTitle", U("Дугомер от команды"));
  for (const QString& given : {QString(), U("Ошибка:")}) {
    QString title;
    WhenShown<QMessageBox>([&](QMessageBox* box) {
      title = box->windowTitle();
      box->accept();
    });
    desktop.Message(nullptr, MessageIcon::None, given, U("!"), MessageButtons::Ok);
    EXPECT_EQ(title, given.isEmpty() ? U("Дугомер от команды") : given);
  }
  qApp->setProperty("applicationTitle", QVariant());
}

// A message quotes what a file holds: text that looks like markup is shown as it is.
TEST(QtDesktopTest, AMessageShowsItsTextAsItIs) {
  QtDesktop desktop;
  const QString text = U("Файл «<b>bold</b><br>x.tgr» не прочитан.");
  QString shown;
  Qt::TextFormat format = Qt::AutoText;
  WhenShown<QMessageBox>([&](QMessageBox* box) {
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    shown = label->text();
    format = label->textFormat();
    box->accept();
  });
  desktop.Message(nullptr, MessageIcon::None, QString(), text, MessageButtons::Ok);
  EXPECT_EQ(shown, text);
  EXPECT_EQ(format, Qt::PlainText);
}

TEST(QtDesktopTest, OpenDialogOffersGraphFilesAndLeavesTheCurrentDirectory) {
  const QString start = QDir::currentPath();
  const QString folder = QString::fromStdString(ScratchFolder("qt-desktop"));
  const QFile file(EmptyGraphFile(folder));
  QtDesktop desktop;

  QStringList filters;
  WhenShown<QFileDialog>(
      [&](QFileDialog* dialog) {
        filters = dialog->nameFilters();
        dialog->reject();
      },
      true);
  EXPECT_FALSE(desktop.OpenFileName(nullptr).has_value());
  EXPECT_EQ(filters, QStringList({U("Текстовые GRaph файлы (*.tgr)"), U("Все файлы (*.*)")}));
  EXPECT_EQ(QDir::currentPath(), start);

  TypeIntoTheNextFileDialog(file.fileName());
  const std::optional<QString> chosen = desktop.OpenFileName(nullptr);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(QDir(*chosen).canonicalPath(), QDir(file.fileName()).canonicalPath());
  // A file that turns out not to load must not have moved it.
  EXPECT_EQ(QDir::currentPath(), start);
}

TEST(QtDesktopTest, TheDialogsStartInTheFolderUsedLast) {
  ProgramSettings()->clear();
  const QString start = QDir::currentPath();
  const QString folder = QString::fromStdString(ScratchFolder("qt-desktop-last-folder"));
  const QFile file(EmptyGraphFile(folder));
  QtDesktop desktop;

  // Chosen once in that folder; the next run starts somewhere else.
  TypeIntoTheNextFileDialog(file.fileName());
  ASSERT_TRUE(desktop.OpenFileName(nullptr).has_value());
  QDir::setCurrent(start);

  QString openFolder;
  WhenShown<QFileDialog>(
      [&](QFileDialog* dialog) {
        openFolder = dialog->directory().absolutePath();
        dialog->reject();
      },
      true);
  EXPECT_FALSE(desktop.OpenFileName(nullptr).has_value());
  EXPECT_EQ(QDir(openFolder).canonicalPath(), QDir(folder).canonicalPath());

  // Save As of a new graph proposes its bare name in that folder; a loaded document's own
  // folder comes with its name.
  const QString other = QString::fromStdString(ScratchFolder("qt-desktop-other-folder"));
  struct Case {
    QString Proposed;
    QString Folder;
    QString Name;
  };
  for (const Case& c : {Case{"new.tgr", folder, "new.tgr"},
                        Case{QDir(other).filePath("mine.tgr"), other, "mine.tgr"}}) {
    QString saveFolder;
    QString name;
    WhenShown<QFileDialog>(
        [&](QFileDialog* dialog) {
          saveFolder = dialog->directory().absolutePath();
          name = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
          dialog->reject();
        },
        true);
    EXPECT_FALSE(desktop.SaveFileName(nullptr, c.Proposed).has_value());
    EXPECT_EQ(QDir(saveFolder).canonicalPath(), QDir(c.Folder).canonicalPath());
    EXPECT_EQ(name, c.Name);
  }
  EXPECT_EQ(QDir::currentPath(), start);
  ProgramSettings()->clear();
}

// The export dialog: the four file types, the folder used last and the proposed name with the
// type's suffix, which follows the type the user picks; the type used goes first next time.
TEST(QtDesktopTest, ThePictureDialogOffersTheFileTypesInTheFolderUsedLast) {
  ProgramSettings()->clear();
  const QString folder = QString::fromStdString(ScratchFolder("qt-desktop-pictures"));
  RememberDialogFolder(QDir(folder).filePath("graph.tgr"));
  QtDesktop desktop;
  QStringList filters;
  QString openFolder;
  QString caption;
  QStringList names;  // as the type changes: PNG, PNG 2x, SVG, back to PNG 2x
  WhenShown<QFileDialog>([&](QFileDialog* dialog) {
    auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
    auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(types, nullptr);
    filters = dialog->nameFilters();
    openFolder = dialog->directory().absolutePath();
    caption = dialog->windowTitle();
    names << edit->text();
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
      QTest::keyClick(types, key);
      names << edit->text();
    }
    edit->setText(QStringLiteral("picture"));
    QTest::keyClick(edit, Qt::Key_Return);
  });
  const std::optional<PictureChoice> choice =
      desktop.PictureFileName(nullptr, U("Экспорт изображения графа"), QStringLiteral("lab"));
  EXPECT_EQ(filters, QStringList({U("Рисунок PNG (*.png)"), U("Рисунок PNG, 2× (*.png)"),
                                  U("Рисунок SVG (*.svg)"), U("Документ PDF (*.pdf)")}));
  EXPECT_EQ(QDir(openFolder).canonicalPath(), QDir(folder).canonicalPath());
  EXPECT_EQ(caption, U("Экспорт изображения графа"));
  EXPECT_EQ(names, QStringList({"lab.png", "lab.png", "lab.svg", "lab.png"}));
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(QDir(QFileInfo(choice->File).absolutePath()).canonicalPath(),
            QDir(folder).canonicalPath());
  EXPECT_EQ(QFileInfo(choice->File).fileName(), QStringLiteral("picture.png"));
  EXPECT_EQ(choice->Format, PictureFormat::Png);
  EXPECT_EQ(choice->Scale, 2);

  // The twice as large PNG is not offered first next time, so that a later "mat.png" is never
  // written at double size unasked; cancelled, the dialog gives nothing.
  QString offered;
  WhenShown<QFileDialog>([&](QFileDialog* dialog) {
    offered = dialog->selectedNameFilter();
    dialog->reject();
  });
  EXPECT_FALSE(desktop.PictureFileName(nullptr, QString(), QStringLiteral("lab")).has_value());
  EXPECT_EQ(offered, U("Рисунок PNG (*.png)"));
  // Another type chosen is offered first next time.
  WhenShown<QFileDialog>([&](QFileDialog* dialog) {
    dialog->selectNameFilter(U("Рисунок SVG (*.svg)"));
    auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(edit, nullptr);
    edit->setText(QStringLiteral("picture.svg"));
    QTest::keyClick(edit, Qt::Key_Return);
  });
  ASSERT_TRUE(desktop.PictureFileName(nullptr, QString(), QStringLiteral("lab")).has_value());
  WhenShown<QFileDialog>([&](QFileDialog* dialog) {
    offered = dialog->selectedNameFilter();
    dialog->reject();
  });
  EXPECT_FALSE(desktop.PictureFileName(nullptr, QString(), QStringLiteral("lab")).has_value());
  EXPECT_EQ(offered, U("Рисунок SVG (*.svg)"));
  ProgramSettings()->clear();
}

// The user types a name into the export dialog and presses Enter; whatever message box comes
// of it is recorded and answered (Yes where it asks), after which the dialog, if still open, is
// cancelled.
struct PictureDialogRun {
  QStringList Messages;
  std::optional<PictureChoice> Choice;
};
PictureDialogRun TypePictureName(QtDesktop& desktop, const QString& name, bool answerYes) {
  PictureDialogRun run;
  auto messages = std::make_shared<QStringList>();
  WhenShown<QFileDialog>([name, messages, answerYes](QFileDialog* dialog) {
    WhenShown<QMessageBox>(
        [messages, answerYes, dialog = QPointer<QFileDialog>(dialog)](QMessageBox* box) {
          *messages << box->text();
          QAbstractButton* button = box->button(answerYes ? QMessageBox::Yes : QMessageBox::No);
          if (button == nullptr) {
            button = box->button(QMessageBox::Ok);
          }
          if (button != nullptr) {
            button->click();
          }
          // The dialog stays for another name: the test gives up there.
          QTimer::singleShot(200, [dialog] {
            if (dialog && dialog->isVisible()) {
              dialog->reject();
            }
          });
        });
    auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(edit, nullptr);
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
  });
  run.Choice = desktop.PictureFileName(nullptr, QString(), QStringLiteral("lab"));
  run.Messages = *messages;
  return run;
}

// A name whose suffix is not one of the dialog's types is refused with a message naming them,
// and the dialog stays for another name; a name that is a link asks about the file the link
// leads to, which is the one the export will write.
TEST(QtDesktopTest, ThePictureDialogRefusesOtherTypesAndNamesALinksTarget) {
  ProgramSettings()->clear();
  const QString folder = QString::fromStdString(ScratchFolder("qt-desktop-picture-names"));
  RememberDialogFolder(QDir(folder).filePath("graph.tgr"));
  QtDesktop desktop;

  const PictureDialogRun jpeg = TypePictureName(desktop, QStringLiteral("pic.jpg"), true);
  EXPECT_FALSE(jpeg.Choice.has_value());
  ASSERT_EQ(jpeg.Messages.size(), 1);
  for (const char* type : {"pic.jpg", "*.png", "*.svg", "*.pdf"}) {
    EXPECT_TRUE(jpeg.Messages[0].contains(U(type))) << jpeg.Messages[0].toStdString();
  }

  const QString target = folder + "/precious/target.png";
  ASSERT_TRUE(QDir(folder).mkpath("precious"));
  {
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("the user's picture");
  }
  ASSERT_TRUE(QFile::link(target, folder + "/report.png"));
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    const PictureDialogRun linked = TypePictureName(desktop, QStringLiteral("report.png"), yes);
    ASSERT_EQ(linked.Messages.size(), 1);
    EXPECT_TRUE(linked.Messages[0].contains(U("«") + target + U("»")))
        << linked.Messages[0].toStdString();
    EXPECT_EQ(linked.Choice.has_value(), yes);
    if (linked.Choice) {
      EXPECT_EQ(QFileInfo(linked.Choice->File).fileName(), QStringLiteral("report.png"));
    }
  }
  ProgramSettings()->clear();
}

// In the print dialog the user picks printing to a PDF file, types its name and prints; Qt's
// own question whether to replace a file that is there is answered Yes.
void PrintIntoFileInTheNextPrintDialog(const QString& name) {
  WhenShown<QMessageBox>([](QMessageBox* box) {
    if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
      yes->click();
    }
  });
  WhenShown<QPrintDialog>([name](QPrintDialog* dialog) {
    auto* printers = dialog->findChild<QComboBox*>("printers");
    auto* file = dialog->findChild<QLineEdit*>("filename");
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(printers, nullptr);
    ASSERT_NE(file, nullptr);
    ASSERT_NE(buttons, nullptr);
    // The file printer comes last, after the printers of the system.
    printers->setCurrentIndex(printers->count() - 1);
    file->setText(name);
    buttons->button(QDialogButtonBox::Ok)->click();
  });
}

QByteArray FileBytes(const QString& name) {
  QFile file(name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A print into a PDF file is written the way an export is: on a full disk it fails with the
// file's name and the cause, an earlier file stays whole and a new one is not made; with room
// the file holds the whole document.
TEST(QtDesktopTest, APrintIntoAFileOnAFullDiskFailsAndKeepsTheEarlierFile) {
  SmallFileSystem disk("qt-desktop-print-full", "1m");
  if (!disk.Mounted) {
    GTEST_SKIP() << disk.Problem;
  }
  const QString folder = QString::fromStdString(disk.Folder);
  const QByteArray earlier("%PDF-1.4 an earlier print, whole\n%%EOF\n");
  {
    QFile old(folder + "/old.pdf");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(earlier);
  }
  const auto fillUp = [&folder] {
    QFile filler(folder + "/filler");
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Append));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
  };
  const PagePainting page = [](QPainter& painter, QRect area) {
    painter.drawText(area, Qt::AlignCenter, QStringLiteral("Дугомер"));
  };
  QtDesktop desktop;
  fillUp();
  for (const char* name : {"new.pdf", "old.pdf"}) {
    SCOPED_TRACE(name);
    const QString path = folder + "/" + name;
    PrintIntoFileInTheNextPrintDialog(path);
    const std::optional<PrintOutcome> outcome = desktop.PrintWithDialog(nullptr, "lab", page);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_FALSE(outcome->Completed);
    EXPECT_TRUE(outcome->Notice.startsWith(U("Не удалось напечатать в файл «") + path + U("».")))
        << outcome->Notice.toStdString();
    EXPECT_TRUE(outcome->Notice.contains(U("на диске нет места"))) << outcome->Notice.toStdString();
  }
  EXPECT_EQ(FileBytes(folder + "/old.pdf"), earlier);
  EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList({"filler", "old.pdf"}));

  ASSERT_TRUE(QFile::remove(folder + "/filler"));
  PrintIntoFileInTheNextPrintDialog(folder + "/old.pdf");
  const std::optional<PrintOutcome> outcome = desktop.PrintWithDialog(nullptr, "lab", page);
  ASSERT_TRUE(outcome.has_value());
  EXPECT_TRUE(outcome->Completed);
  EXPECT_TRUE(outcome->Notice.isEmpty()) << outcome->Notice.toStdString();
  const QByteArray printed = FileBytes(folder + "/old.pdf");
  EXPECT_TRUE(printed.startsWith("%PDF-"));
  EXPECT_TRUE(printed.trimmed().endsWith("%%EOF"));
  EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList({"old.pdf"}));
}

// Opening a document through xdg-open: a stand-in on PATH that records its argument and ends
// with the given status, or keeps running as a viewer does on a plain desktop.
class OpenDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Bin = QDir(QString::fromStdString(ScratchFolder("qt-desktop-open")));
    OldPath = qgetenv("PATH");
    qputenv("PATH", Bin.path().toUtf8());
  }
  void TearDown() override { qputenv("PATH", OldPath); }

  void Opener(const QString& body) {
    QFile script(Bin.filePath("xdg-open"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(("#!/bin/sh\nPATH=/usr/bin:/bin\necho \"$$ $1\" >\"" + Bin.filePath("opened") +
                  "\"\n" + body + "\n")
                     .toUtf8());
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
  }
  // The stand-in's process and the document it got, once it has run.
  QStringList Opened() {
    QFile file(Bin.filePath("opened"));
    EXPECT_TRUE(QTest::qWaitFor([&file] { return file.exists() && file.size() > 0; }))
        << "xdg-open ran";
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll()).trimmed().split(' ');
  }

  QDir Bin;
  QByteArray OldPath;
};

TEST_F(OpenDocumentTest, AViewerThatFailsIsReported) {
  QtDesktop desktop;
  for (const char* status : {"3", "4"}) {
    QFile::remove(Bin.filePath("opened"));
    Opener(QString("exit ") + status);
    bool failed = false;
    desktop.OpenDocument("help.html", [&failed] { failed = true; });
    EXPECT_EQ(Opened().value(1), QDir::current().absoluteFilePath("help.html"));
    EXPECT_TRUE(QTest::qWaitFor([&failed] { return failed; })) << "xdg-open's " << status;
  }
}

TEST_F(OpenDocumentTest, AViewerThatOpensOrKeepsRunningIsNoFailure) {
  auto desktop = std::make_unique<QtDesktop>();
  Opener("exit 0");
  bool failed = false;
  desktop->OpenDocument("help.html", [&failed] { failed = true; });
  Opened();
  EXPECT_FALSE(QTest::qWaitFor([&failed] { return failed; }, 300));

  // A viewer still open when the program ends: its opener is ended, nothing is reported.
  QFile::remove(Bin.filePath("opened"));
  Opener("exec sleep 60");
  desktop->OpenDocument("help.html", [&failed] { failed = true; });
  const qint64 pid = Opened().value(0).toLongLong();
  ASSERT_GT(pid, 0);
  desktop.reset();
  EXPECT_FALSE(failed);
  EXPECT_NE(::kill(static_cast<pid_t>(pid), 0), 0) << "the opener still runs";
}

TEST_F(OpenDocumentTest, WithoutXdgOpenQtsOwnOpenerIsAsked) {
  // Offscreen, Qt has no opener of its own either: the failure comes at once.
  QtDesktop desktop;
  bool failed = false;
  desktop.OpenDocument("help.html", [&failed] { failed = true; });
  EXPECT_TRUE(failed);
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
