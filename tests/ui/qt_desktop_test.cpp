// The real desktop: message boxes speak Russian on their standard buttons, and the file
// dialogs offer the graph-file filter and leave the current directory to the command that
// uses the chosen file.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "support/gui_test_main.h"
#include "support/test_paths.h"
#include "ui/desktop.h"

namespace {

QString U(const char* text) {
  return QString::fromUtf8(text);
}

// Acts on the modal dialog once it is up and waiting (seen on two ticks, so that its own event
// loop runs); with again, also while that same dialog stays up (a file dialog may still be
// reading its folder the first time).
template <typename Dialog>
void WhenShown(std::function<void(Dialog*)> action, bool again = false) {
  auto* timer = new QTimer;
  timer->setInterval(50);
  auto target = std::make_shared<QPointer<Dialog>>();
  auto found = std::make_shared<bool>(false);
  QObject::connect(timer, &QTimer::timeout, [timer, action, again, target, found] {
    if (!*found) {
      auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
      if (dialog != nullptr && dialog->isVisible()) {
        *target = dialog;
        *found = true;
      }
      return;
    }
    if (!target->isNull() && (*target)->isVisible()) {
      action(*target);
      if (again) {
        return;
      }
    }
    timer->stop();
    timer->deleteLater();
  });
  timer->start();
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
  QFile file(QDir(folder).filePath("graph.tgr"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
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

  // The user types the file's name into the dialog and presses Enter.
  WhenShown<QFileDialog>([&](QFileDialog* dialog) {
    auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(edit, nullptr);
    edit->setText(file.fileName());
    QTest::keyClick(edit, Qt::Key_Return);
  });
  const std::optional<QString> chosen = desktop.OpenFileName(nullptr);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(QDir(*chosen).canonicalPath(), QDir(file.fileName()).canonicalPath());
  // A file that turns out not to load must not have moved it.
  EXPECT_EQ(QDir::currentPath(), start);
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
