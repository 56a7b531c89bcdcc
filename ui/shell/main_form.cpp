// The shell: the fading splash, the notification-area icon with its menu, the registry of up to
// ten work windows, help, About and Exit.
#include "ui/shell/main_form.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>

#include "ui/settings/program_settings.h"
#include "ui/shell/help_window.h"
#include "ui/shell/shell_texts.h"
#include "ui/startup/application_setup.h"
#include "ui/work/work_form.h"

namespace {

// Windows are numbered from 1 to this, and the arrays kept by number are indexed with that number
// directly, so they need one slot more than this.
constexpr int MaxWindows = 10;
// In milliseconds: the wait before the first step of the fade, then the wait between the later
// steps, which Timer1Timer sets.
constexpr int FirstFadeInterval = 100;
constexpr int FadeInterval = 10;
constexpr int ClosingPause = 200;
// The application title as the program's name for the desktop; it is replaced at the end.
constexpr const char* ApplicationTitleProperty = "applicationTitle";

QString Utf8(const char* text) {
  return ShellText(text);
}

// The application's icon, read once at start; read here when the application has none.
QIcon ProgramIcon() {
  QIcon icon = QApplication::windowIcon();
  // An icon that is not null can still hold no picture, so the sizes are what tells whether it can
  // be drawn.
  if (icon.availableSizes().isEmpty()) {
    icon = QIcon(QStringLiteral(":/dugomer/dugomer.png"));
  }
  if (icon.isNull() || icon.availableSizes().isEmpty()) {
    // Without the program's own picture: a plain blue disc, so the tray still shows something.
    QPixmap disc(32, 32);
    disc.fill(Qt::transparent);
    QPainter painter(&disc);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0x00, 0x00, 0x80));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(2, 2, 28, 28);
    // The painter has to let go of the pixmap before the icon takes it.
    painter.end();
    icon = QIcon(disc);
  }
  return icon;
}

QColor Grey(int level) {
  return QColor(level, level, level);
}

}  // namespace

// FormCreate.
TMainForm::TMainForm(Desktop& desktop, bool showSplash)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool),
      DesktopServices(desktop),
      InstalledHelp(QStringLiteral(DUGOMER_DATADIR "/help/help.html")) {
  // The parts are built in the order they need each other: the menu, the tray icon that carries
  // it, then the first work window, since NewClick already changes mWinUp and New. The splash is
  // optional and comes last; without it no timer is made here, so CloseProgram tests Timer1 before
  // stopping it.
  setObjectName("TMainForm");
  setAccessibleName(Utf8(ShellTexts::ShellName));
  setWindowTitle(Utf8(ShellTexts::WindowText));
  setWindowIcon(ProgramIcon());
  setFixedSize(336, 88);
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::black);
  setPalette(colours);
  qApp->setProperty(ApplicationTitleProperty, Utf8(ShellTexts::ApplicationTitle));
  // The program lives on in the notification area when its last window closes.
  QApplication::setQuitOnLastWindowClosed(false);

  ScrPanel = new QLabel(Utf8(ShellTexts::Splash), this);
  ScrPanel->setObjectName("ScrPanel");
  ScrPanel->setAccessibleName(ScrPanel->text());
  // Leaves a frame of the form's own colour round the label: 6 pixels at the left, top and bottom,
  // 7 at the right (336 - 6 - 323).
  ScrPanel->setGeometry(6, 6, 323, 76);
  ScrPanel->setAlignment(Qt::AlignCenter);
  ScrPanel->setAutoFillBackground(true);
  ScrPanel->setFont(DesignFont(QStringLiteral("Comic Sans MS"), 24, true));
  QPalette panelColours = ScrPanel->palette();
  panelColours.setColor(QPalette::Window, Qt::white);
  panelColours.setColor(QPalette::WindowText, Qt::blue);
  ScrPanel->setPalette(panelColours);

  TrayMenu = new QMenu(this);
  TrayMenu->setObjectName("TrayMenu");
  TrayMenu->setAccessibleName(Utf8(ShellTexts::TrayMenuName));
  mWinUp = TrayMenu->addMenu(Utf8(ShellTexts::ShowWindow));
  mWinUp->setObjectName("mWinUp");
  mWinUp->setAccessibleName(mWinUp->title());
  mWinUp->menuAction()->setObjectName("mWinUpItem");
  // Each window's item shows the window's caption as its tip.
  mWinUp->setToolTipsVisible(true);
  // An item's accessible name is its caption without the & of its key.
  const auto addItem = [this](const char* name, const char* caption, void (TMainForm::*click)()) {
    QAction* action = TrayMenu->addAction(Utf8(caption));
    action->setObjectName(QString::fromLatin1(name));
    action->setProperty("accessibleName", Utf8(caption).remove(QChar('&')));
    connect(action, &QAction::triggered, this, click);
    return action;
  };
  New = addItem("New", ShellTexts::NewWindow, &TMainForm::NewClick);
  TrayMenu->addSeparator()->setObjectName("N2");
  // Each language is named in itself, so that either can be found whatever the menu speaks.
  mLanguage = TrayMenu->addMenu(Utf8(ShellTexts::Language));
  mLanguage->setObjectName("mLanguage");
  mLanguage->menuAction()->setObjectName("mLanguageItem");
  auto* languages = new QActionGroup(mLanguage);
  const auto addLanguage = [this, languages](const char* name, const QString& caption,
                                             Language language) {
    QAction* action = mLanguage->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(true);
    action->setChecked(LanguageInUse() == language);
    languages->addAction(action);
    // triggered comes from the user's choice and not from setChecked, so LanguageClick can set the
    // check marks without calling itself again.
    connect(action, &QAction::triggered, this, [this, language] { LanguageClick(language); });
    return action;
  };
  LanguageRu = addLanguage("LanguageRu", QStringLiteral("Русский"), Language::Russian);
  LanguageEn = addLanguage("LanguageEn", QStringLiteral("English"), Language::English);
  About = addItem("About", ShellTexts::About, &TMainForm::AboutClick);
  TrayMenu->addSeparator()->setObjectName("N1");
  Exiter = addItem("Exiter", ShellTexts::Exit, &TMainForm::ExiterClick);

  AddTrayIcon();
  WindowRegistry.Count = 0;
  NewClick();
  if (CurrentWindow != nullptr) {
    // NewClick has already shown the window, and the frame's size is used so that the title bar
    // counts too. The screen's own x and y are added because a second monitor does not start at 0.
    const QRect screen = CurrentWindow->screen()->geometry();
    const QSize size = CurrentWindow->frameGeometry().size();
    CurrentWindow->move(screen.x() + (screen.width() - size.width()) / 2,
                        screen.y() + (screen.height() - size.height()) / 2);
  }

  if (showSplash) {
    const QRect screen = this->screen()->geometry();
    // On a 1920 by 1080 screen at 0,0 the splash goes to (1920 - 336) / 2 = 792 and (1080 - 88) /
    // 2 = 496.
    move(screen.x() + (screen.width() - width()) / 2,
         screen.y() + (screen.height() - height()) / 2);
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(FirstFadeInterval);
    connect(Timer1, &QTimer::timeout, this, &TMainForm::Timer1Timer);
    show();
    Timer1->start();
  }
}

// The work windows are created without a parent, so Qt does not delete them with the shell.
// NewClick moves a replaced window from the registry to Retired, so a window is in one of the two
// and is deleted once. Deleting an empty slot does nothing.
TMainForm::~TMainForm() {
  RemoveTrayIcon();
  for (TWorkForm* window : Retired) {
    delete window;
  }
  for (TWorkForm* window : WindowRegistry.Windows) {
    delete window;
  }
}

// One step of the fade: the panel darkens with FadeLevel while its text and the form behind it
// brighten with d. At level 90, d is 165: the panel is Grey(90), its text (41, 55, 165) and the
// form Grey(165).
void TMainForm::Timer1Timer() {
  const int d = 255 - FadeLevel;
  Timer1->setInterval(FadeInterval);
  QPalette panelColours = ScrPanel->palette();
  panelColours.setColor(QPalette::Window, Grey(FadeLevel));
  panelColours.setColor(QPalette::WindowText, QColor(d / 4, d / 3, d));
  ScrPanel->setPalette(panelColours);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Grey(d));
  setPalette(colours);
  FadeLevel -= 3;
  // Tested after the subtraction, so a level of zero or less ends the fade and is not drawn.
  if (FadeLevel > 0) {
    return;
  }
  // The splash stays a moment at its last shade, then goes for good; the program stays live
  // meanwhile.
  Timer1->stop();
  QTimer::singleShot(ClosingPause, this, [this] { hide(); });
}

// Creates the icon on the first call and only shows it on later ones. TrayMenu must exist by then.
void TMainForm::AddTrayIcon() {
  if (TrayIcon == nullptr) {
    TrayIcon = new QSystemTrayIcon(ProgramIcon(), this);
    TrayIcon->setObjectName("TrayIcon");
    QString tip = Utf8(ShellTexts::TrayTip);
    // The tip has to break its lines with LF; ShowTrayTexts makes the same change when the
    // language does.
    tip.replace(QChar('\r'), QChar('\n'));
    TrayIcon->setToolTip(tip);
    TrayIcon->setContextMenu(TrayMenu);
    connect(TrayIcon, &QSystemTrayIcon::activated, this, &TMainForm::TrayIconMessage);
  }
  TrayIcon->show();
}

void TMainForm::RemoveTrayIcon() {
  if (TrayIcon != nullptr) {
    TrayIcon->hide();
  }
}

void TMainForm::TrayIconMessage(QSystemTrayIcon::ActivationReason reason) {
  if (reason == QSystemTrayIcon::DoubleClick) {
    TrayDoubleClick();
  } else if (reason == QSystemTrayIcon::Context) {
    TrayRightClick();
  }
}

void TMainForm::TrayDoubleClick() {
  // A closed window keeps its pointer in the registry, so WindowUsed has to be tested as well, or
  // closed windows would come back on screen.
  for (int n = 1; n <= MaxWindows; ++n) {
    if (WindowUsed[n] && WindowRegistry.Windows[n] != nullptr) {
      WindowRegistry.Windows[n]->showMaximized();
    }
  }
}

void TMainForm::TrayRightClick() {
  // The icon's own menu opens on the right button; where the desktop did not open it, the
  // shell does, at the pointer.
  QTimer::singleShot(0, this, [this] {
    // Runs once control is back in the event loop, which gives the desktop's own menu the time to
    // open and avoids a second one.
    if (!TrayMenu->isVisible()) {
      activateWindow();
      TrayMenu->popup(QCursor::pos());
    }
  });
}

// Opens a work window under the lowest free number and enters it in the registry and the menu. The
// count is raised first: an eleventh request takes it to 11, sets it back to 10, disables New and
// opens nothing. New stays disabled until WindowClosed frees a number.
void TMainForm::NewClick() {
  ++WindowRegistry.Count;
  mWinUp->setEnabled(true);
  if (WindowRegistry.Count > MaxWindows) {
    WindowRegistry.Count = MaxWindows;
    New->setEnabled(false);
    return;
  }
  const int n = LowestFreeNumber();
  // A window closed earlier under this number stays hidden until the program ends.
  if (TWorkForm* old = WindowRegistry.Windows[n]; old != nullptr) {
    // The slot is about to be overwritten; Retired keeps the pointer so that CloseProgram and the
    // destructor still reach the window.
    Retired.push_back(old);
  }
  auto* window = new TWorkForm(DesktopServices, n);
  ConnectWindow(window);
  CurrentWindow = window;
  WindowUsed[n] = true;
  WindowRegistry.Windows[n] = window;
  New->setText(Utf8(ShellTexts::NewWindowAgain));

  auto* item = new QAction(Utf8(ShellTexts::WindowItem) + QString::number(n), this);
  item->setObjectName(QString("WindowItem%1").arg(n));
  item->setData(n);
  item->setToolTip(window->windowTitle());
  // The item keeps the number and not the window; Form2WinUpClick looks the window up when the
  // item is chosen.
  connect(item, &QAction::triggered, this, [this, n] { Form2WinUpClick(n); });
  connect(window, &QWidget::windowTitleChanged, item, &QAction::setToolTip);
  WindowItems[n] = item;
  QAction* before = nullptr;
  // Keeps the items in the order of their numbers. With 1 and 3 open, the new window 2 is put
  // before item 3; where no later number is open, before stays null and insertAction appends.
  for (int later = n + 1; later <= MaxWindows; ++later) {
    if (WindowUsed[later] && WindowItems[later] != nullptr) {
      before = WindowItems[later];
      break;
    }
  }
  mWinUp->insertAction(before, item);

  StartDirectory = QDir::currentPath();
  // Needs the new count and the registry entry in place, because the windows opened earlier must
  // learn that they are no longer the last.
  UpdateLastWindow();
  window->show();
}

void TMainForm::ConnectWindow(TWorkForm* window) {
  connect(window, &TWorkForm::Closed, this, &TMainForm::WindowClosed);
  connect(window, &TWorkForm::HelpAsked, this, &TMainForm::ShowHelp);
  // The window that asks is handed on so that AskToSaveEveryWindow skips it.
  connect(window, &TWorkForm::ExitAsked, this, [this, window] { ExitProgram(window); });
  connect(window, &TWorkForm::ProgramEndAsked, this, [this, window] {
    if (AskToSaveEveryWindow(window)) {
      CloseProgram();
    }
  });
}

// Tells each open window whether it is the only one left and whether the program would live on in
// the notification area without it. To be called after each change of Count.
void TMainForm::UpdateLastWindow() {
  const bool livesOn = QSystemTrayIcon::isSystemTrayAvailable();
  for (int n = 1; n <= MaxWindows; ++n) {
    if (WindowUsed[n] && WindowRegistry.Windows[n] != nullptr) {
      WindowRegistry.Windows[n]->SetLastOpenWindow(WindowRegistry.Count == 1, livesOn);
    }
  }
}

int TMainForm::LowestFreeNumber() const {
  for (int n = 1; n <= MaxWindows; ++n) {
    if (!WindowUsed[n]) {
      return n;
    }
  }
  // One past the last valid number, so not an index; NewClick stays clear of it by checking the
  // count first.
  return MaxWindows + 1;
}

void TMainForm::WindowClosed(int number) {
  // A number out of range or a second report for the same window is ignored, so Count goes down
  // once for each window opened.
  if (number < 1 || number > MaxWindows || !WindowUsed[number]) {
    return;
  }
  --WindowRegistry.Count;
  if (QAction* item = WindowItems[number]; item != nullptr) {
    mWinUp->removeAction(item);
    item->deleteLater();
    WindowItems[number] = nullptr;
  }
  // Only the mark is cleared. The window's pointer stays in its slot until NewClick uses the
  // number again or the program ends.
  WindowUsed[number] = false;
  New->setEnabled(true);
  UpdateLastWindow();
  if (WindowRegistry.Count == 0) {
    mWinUp->setEnabled(false);
    // With no notification area the program would be left with nothing on screen: it ends.
    if (!Ending && !QSystemTrayIcon::isSystemTrayAvailable()) {
      // Put off until the closing window's signal has been dealt with, as CloseProgram calls into
      // that same window. Ending keeps this from starting again while the program is closing its
      // windows.
      QTimer::singleShot(0, this, [this] { CloseProgram(); });
    }
  }
}

void TMainForm::Form2WinUpClick(int number) {
  TWorkForm* window = WindowRegistry.Windows[number];
  if (window == nullptr) {
    return;
  }
  CurrentWindow = window;
  // A minimised window comes back as it was before.
  window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->show();
  window->raise();
  window->activateWindow();
}

void TMainForm::LanguageClick(Language language) {
  LanguageRu->setChecked(language == Language::Russian);
  LanguageEn->setChecked(language == Language::English);
  // Stored before the comparison, so choosing the language already in use still counts as the
  // user's choice for later runs.
  RememberLanguage(language);
  if (language == LanguageInUse()) {
    return;
  }
  UseLanguage(language);
  // Comes after UseLanguage, since the captions are fetched anew for the language then in use.
  ShowTrayTexts();
  DesktopServices.Message(nullptr, MessageIcon::Information, Utf8(ShellTexts::LanguageTitle),
                          Utf8(ShellTexts::LanguageChanged), MessageButtons::Ok);
}

// Repeats the captions the constructor and NewClick set. The two language items are left out, as
// their names do not depend on the language.
void TMainForm::ShowTrayTexts() {
  TrayMenu->setAccessibleName(Utf8(ShellTexts::TrayMenuName));
  mWinUp->setTitle(Utf8(ShellTexts::ShowWindow));
  mWinUp->setAccessibleName(mWinUp->title());
  const auto show = [](QAction* action, const char* caption) {
    action->setText(Utf8(caption));
    action->setProperty("accessibleName", Utf8(caption).remove(QChar('&')));
  };
  show(New, WindowRegistry.Count > 0 ? ShellTexts::NewWindowAgain : ShellTexts::NewWindow);
  show(About, ShellTexts::About);
  show(Exiter, ShellTexts::Exit);
  mLanguage->setTitle(Utf8(ShellTexts::Language));
  for (int n = 1; n <= MaxWindows; ++n) {
    if (WindowItems[n] != nullptr) {
      WindowItems[n]->setText(Utf8(ShellTexts::WindowItem) + QString::number(n));
    }
  }
  if (TrayIcon != nullptr) {
    QString tip = Utf8(ShellTexts::TrayTip);
    tip.replace(QChar('\r'), QChar('\n'));
    TrayIcon->setToolTip(tip);
  }
}

void TMainForm::AboutClick() {
  // The text breaks its lines with LF CR; a message box wants LF alone. The licence follows.
  QString text = Utf8(ShellTexts::AboutText) + Utf8(ShellTexts::AboutLicence);
  text.remove(QChar('\r'));
  DesktopServices.Message(nullptr, MessageIcon::Information, Utf8(ShellTexts::AboutTitle), text,
                          MessageButtons::Ok);
}

void TMainForm::ExiterClick() {
  // Started from the menu, so no window has asked and none is skipped.
  ExitProgram(nullptr);
}

// Returns false as soon as the user cancels one question; the windows after it are then not asked.
// The window passed as asked is left out, and null leaves out none.
bool TMainForm::AskToSaveEveryWindow(TWorkForm* asked) {
  for (int n = 1; n <= MaxWindows; ++n) {
    TWorkForm* window = WindowRegistry.Windows[n];
    if (!WindowUsed[n] || window == nullptr || window == asked || !window->HasUnsavedChanges()) {
      continue;
    }
    // Brings the window forward first, so the user sees which graph the question is about.
    Form2WinUpClick(n);
    if (window->ConfirmSaveChanges() == Answer::Cancel) {
      return false;
    }
  }
  return true;
}

// The questions about unsaved graphs come before the exit question, so a Cancel there ends the
// matter without it.
void TMainForm::ExitProgram(TWorkForm* first) {
  if (!AskToSaveEveryWindow(first)) {
    return;
  }
  const Answer answer =
      DesktopServices.Message(nullptr, MessageIcon::Warning, QString(),
                              Utf8(ShellTexts::ExitQuestion), MessageButtons::YesNo);
  if (answer == Answer::Yes) {
    CloseProgram();
  }
}

void TMainForm::CloseProgram() {
  if (Ending) {
    return;
  }
  // Set before anything is closed: the closing windows can report back to WindowClosed, and
  // closeEvent can arrive too, and both look at this mark.
  Ending = true;
  FormCloseQuery();
  // Windows closed earlier are still alive but hidden, so the retired ones and those left in the
  // registry are told of the end as well.
  std::vector<TWorkForm*> windows = Retired;
  for (TWorkForm* window : WindowRegistry.Windows) {
    if (window != nullptr) {
      windows.push_back(window);
    }
  }
  for (TWorkForm* window : windows) {
    window->CloseWithProgram();
  }
  if (Timer1 != nullptr) {
    Timer1->stop();
  }
  hide();
  QCoreApplication::quit();
}

bool TMainForm::FormCloseQuery() {
  // Replaces the title set in the constructor, and the icon goes before the windows do, so its
  // menu cannot be used during the end.
  qApp->setProperty(ApplicationTitleProperty, Utf8(ShellTexts::ClosingTitle));
  RemoveTrayIcon();
  return true;
}

void TMainForm::ShowHelp() {
  // The help document beside the program's start directory, then the installed copy.
  QStringList candidates;
  const QDir start(StartDirectory.isEmpty() ? QDir::currentPath() : StartDirectory);
  candidates << start.filePath(QStringLiteral("help.chm"))
             << start.filePath(QStringLiteral("help.html")) << InstalledHelp;
  // In English the English page (help_en.html beside the Russian one) comes first of each pair.
  if (LanguageInUse() == Language::English) {
    // Runs backwards so that an insertion does not shift the entries still to be visited. Cutting
    // the 5 characters of ".html" turns "help.html" into "help_en.html", giving help.chm,
    // help_en.html, help.html, then the installed pair in the same order.
    for (qsizetype i = candidates.size() - 1; i >= 0; --i) {
      if (candidates[i].endsWith(QLatin1String("help.html"))) {
        candidates.insert(i, candidates[i].chopped(5) + QStringLiteral("_en.html"));
      }
    }
  }
  QStringList documents;
  for (const QString& candidate : candidates) {
    if (QFileInfo(candidate).isFile()) {
      documents << candidate;
    }
  }
  // Where the desktop's viewer fails on every document, the program's own window shows the
  // first HTML one.
  const QStringList pages = documents.filter(QRegularExpression(QStringLiteral("\\.html$")));
  OpenHelp(documents, pages.isEmpty() ? QString() : pages.first());
}

// Tries one document per call. The callback carries the shortened list and calls this again for
// the next one; once the list is empty, the program's own window shows the page.
void TMainForm::OpenHelp(QStringList documents, const QString& page) {
  if (documents.isEmpty()) {
    if (page.isEmpty()) {
      DesktopServices.Message(nullptr, MessageIcon::Error, Utf8(ShellTexts::HelpErrorTitle),
                              Utf8(ShellTexts::HelpMissing), MessageButtons::Ok);
      return;
    }
    // Made at the first need and used again for later requests.
    if (!HelpViewer) {
      HelpViewer = std::make_unique<HelpWindow>();
    }
    HelpViewer->ShowDocument(page);
    return;
  }
  const QString document = documents.takeFirst();
  // The callback may run after the shell has been destroyed; the QPointer is null by then and the
  // call is dropped.
  QPointer<TMainForm> shell(this);
  DesktopServices.OpenDocument(document, [shell, documents, page] {
    if (!shell.isNull()) {
      shell->OpenHelp(documents, page);
    }
  });
}

void TMainForm::closeEvent(QCloseEvent* event) {
  event->accept();
  // Closing the shell ends the whole program without the questions ExitProgram asks.
  if (!Ending) {
    CloseProgram();
  }
}
