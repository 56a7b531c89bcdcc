// TMainForm: the shell. It shows the fading splash, lives in the notification area, keeps the
// registry of up to ten work windows, and owns help, About and Exit.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "ui/desktop.h"

class QAction;
class QMenu;
class QSystemTrayIcon;
class QTimer;
class QLabel;
class TWorkForm;
class HelpWindow;

struct WindowRegistryRec {
  int Count = 0;
  std::array<TWorkForm*, 11> Windows{};  // 1..10; entry 0 unused
};

class TMainForm : public QWidget {
  Q_OBJECT

 public:
  // FormCreate: adds the tray icon, opens work window 1 centred, starts the splash fade.
  // With showSplash false (tests) the splash is not shown and no timer runs.
  explicit TMainForm(Desktop& desktop, bool showSplash = true);
  ~TMainForm() override;

  void Timer1Timer();
  void AddTrayIcon();
  void RemoveTrayIcon();
  // The tray icon's double click and right click.
  void TrayDoubleClick();
  void TrayRightClick();
  void NewClick();
  int LowestFreeNumber() const;
  void WindowClosed(int number);
  void Form2WinUpClick(int number);
  void AboutClick();
  void ExiterClick();
  // Closes the main window, which ends the program: FormCloseQuery, then every window goes.
  void CloseProgram();
  bool FormCloseQuery();
  void ShowHelp();
  // Opens each file in a work window of its own with the load's rules and messages, and brings
  // the last one to the front (open_files.cpp). atStart: the first goes into window 1, which
  // the start has just opened. No files at all (a later start without any): a new window.
  void OpenFiles(const QStringList& files, bool atStart = false);

  int WindowCount() const { return WindowRegistry.Count; }
  TWorkForm* Window(int number) const { return WindowRegistry.Windows[number]; }
  bool IsWindowUsed(int number) const { return WindowUsed[number]; }
  Desktop& Dialogs() { return DesktopServices; }

  WindowRegistryRec WindowRegistry;
  TWorkForm* CurrentWindow = nullptr;
  QString StartDirectory;
  int FadeLevel = 120;

  QLabel* ScrPanel = nullptr;
  QTimer* Timer1 = nullptr;
  QSystemTrayIcon* TrayIcon = nullptr;
  QMenu* TrayMenu = nullptr;
  QMenu* mWinUp = nullptr;
  QAction* New = nullptr;
  QAction* About = nullptr;
  QAction* Exiter = nullptr;
  // The help's own window, made the first time the desktop cannot show the help.
  std::unique_ptr<HelpWindow> HelpViewer;
  std::array<QAction*, 11> WindowItems{};  // 1..10
  std::array<bool, 11> WindowUsed{};       // 1..10

  // True once the program has been asked to end (the work windows then close unasked).
  bool Ending = false;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  Desktop& DesktopServices;
  // Opens the first of the help documents with the desktop's viewer, the next one when that
  // fails; after the last, page (when there is one) in the program's own help window.
  void OpenHelp(QStringList documents, const QString& page);

  // Windows closed earlier whose number a newer window took; they go with the program.
  std::vector<TWorkForm*> Retired;
};

// Texts the shell shows: the application title, the tray tip and the About text.
namespace ShellTexts {
extern const char* const ApplicationTitle;  // "Дугомер от" + by-line
extern const char* const TrayTip;
extern const char* const AboutText;
}  // namespace ShellTexts
