// TMainForm: the shell. It shows the fading splash, lives in the notification area, keeps the
// registry of up to ten work windows, and owns help, About and Exit. The work windows tell it
// by signals what they need; it connects them as it creates them.
#pragma once

#include <QString>
#include <QSystemTrayIcon>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "ui/desktop/desktop.h"
#include "ui/language/language.h"

class QAction;
class QMenu;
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

  // Opens each file in a work window of its own with the load's rules and messages, and brings
  // the last one to the front (open_files.cpp). atStart: the first goes into window 1, which
  // the start has just opened. No files at all (a later start without any): a new window.
  void OpenFiles(const QStringList& files, bool atStart = false);

  // ---- For tests (controls and menu items are found by their object names) ----
  int WindowCount() const { return WindowRegistry.Count; }
  TWorkForm* Window(int number) const { return WindowRegistry.Windows[number]; }
  bool IsWindowUsed(int number) const { return WindowUsed[number]; }
  TWorkForm* Current() const { return CurrentWindow; }
  // The program has been asked to end.
  bool IsEnding() const { return Ending; }
  // The help document installed with the program, looked for after the start directory's.
  void SetInstalledHelp(const QString& path) { InstalledHelp = path; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private slots:
  void Timer1Timer();
  // The icon's double click and right click (the desktop's activation reasons).
  void TrayIconMessage(QSystemTrayIcon::ActivationReason reason);
  void NewClick();
  void AboutClick();
  void ExiterClick();
  void ShowHelp();
  // The tray menu's "Язык/Language": the windows opened afterwards speak the language, which is
  // kept in the settings; the tray menu speaks it at once.
  void LanguageClick(Language language);

 private:
  // The tray menu's and the tip's texts in the language in use.
  void ShowTrayTexts();
  void AddTrayIcon();
  void RemoveTrayIcon();
  void TrayDoubleClick();
  void TrayRightClick();
  int LowestFreeNumber() const;
  // A work window's wishes reach the shell through its signals.
  void ConnectWindow(TWorkForm* window);
  void WindowClosed(int number);
  void Form2WinUpClick(int number);
  // Tells every open window whether it is the last one.
  void UpdateLastWindow();
  // Asks the save question of every open window with unsaved changes, each brought to the
  // front first, but asked, which has answered it already; false when one was cancelled.
  bool AskToSaveEveryWindow(TWorkForm* asked);
  // The exit of the program: the save questions, then whether to end it; first is the window
  // whose command asked for it (nullptr for the tray menu).
  void ExitProgram(TWorkForm* first);
  // Closes the main window, which ends the program: FormCloseQuery, then every window goes.
  void CloseProgram();
  bool FormCloseQuery();
  // Opens the first of the help documents with the desktop's viewer, the next one when that
  // fails; after the last, page (when there is one) in the program's own help window.
  void OpenHelp(QStringList documents, const QString& page);

  Desktop& DesktopServices;
  WindowRegistryRec WindowRegistry;
  TWorkForm* CurrentWindow = nullptr;
  QString StartDirectory;
  int FadeLevel = 120;
  QString InstalledHelp;

  QLabel* ScrPanel = nullptr;
  QTimer* Timer1 = nullptr;
  QSystemTrayIcon* TrayIcon = nullptr;
  QMenu* TrayMenu = nullptr;
  QMenu* mWinUp = nullptr;
  QAction* New = nullptr;
  QAction* About = nullptr;
  QAction* Exiter = nullptr;
  QMenu* mLanguage = nullptr;
  QAction* LanguageRu = nullptr;
  QAction* LanguageEn = nullptr;
  // The help's own window, made the first time the desktop cannot show the help.
  std::unique_ptr<HelpWindow> HelpViewer;
  std::array<QAction*, 11> WindowItems{};  // 1..10
  std::array<bool, 11> WindowUsed{};       // 1..10

  // True once the program has been asked to end (the work windows then close unasked).
  bool Ending = false;
  // Windows closed earlier whose number a newer window took; they go with the program.
  std::vector<TWorkForm*> Retired;
};
