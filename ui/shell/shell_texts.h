// The user's texts of the shell: the application title, the splash, the tray menu and tip, the
// About box, the exit question and the help message.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace ShellTexts {
extern const char* const ApplicationTitle;  // "Дугомер от" + the by-line
extern const char* const ClosingTitle;      // "I\"l be back...", the title as the program ends
extern const char* const WindowText;        // "Дугомер 1.5", the splash window's own text
extern const char* const Splash;            // "Дугомер 2005"
extern const char* const TrayTip;           // three lines separated by CR
extern const char* const ShowWindow;        // "Показать окно"
extern const char* const NewWindow;         // "&Новое окно"
extern const char* const NewWindowAgain;  // "Создать новое окно", once a window was made
extern const char* const About;           // "&О программе"
extern const char* const Exit;            // "&Выход"
extern const char* const WindowItem;  // "Окно №" + the window's number
extern const char* const AboutTitle;  // "О программе"
extern const char* const AboutText;   // lines broken by LF CR
extern const char* const ExitQuestion;  // "Вы действительно хотите ЗАКРЫТЬ приложение ?"
extern const char* const HelpErrorTitle;  // "Ошибка:"
extern const char* const HelpMissing;     // "Файл справки не найден!"
// Opening named files: %1 the number of files left out, the first few named below it, and
// how many more.
extern const char* const TooManyFiles;
extern const char* const MoreFiles;
extern const char* const HelpWindowTitle;  // "Дугомер. Справка", the help's own window
extern const char* const HelpBrowserName;  // "Справка", the page it shows
// Names a screen reader speaks for what shows no text of its own.
extern const char* const ShellName;     // "Дугомер", the splash window
extern const char* const TrayMenuName;  // "Меню значка"
// The tray menu's choice of language (its items name each language in itself), and what it says
// once a language is chosen: the windows opened afterwards speak it.
extern const char* const Language;         // "Язык/Language"
extern const char* const LanguageTitle;    // "Язык", the title of what it says
extern const char* const LanguageChanged;  // shown in the language chosen
// The About box's last lines, after AboutText: the licence, GPL-3.0-or-later.
extern const char* const AboutLicence;
}  // namespace ShellTexts

// The command line's usage and problems, on the terminal.
namespace CommandLineTexts {
extern const char* const Help;      // the whole usage, for -h and --help
extern const char* const Version;   // for -v and --version: %1 the version, then the licence
extern const char* const HelpHint;  // the line after a usage error
// Problems: start + the option + end.
extern const char* const UnknownOption;  // "неизвестный ключ " + the option
extern const char* const NoValueStart;  // "у ключа " + option + " не бывает значения"
extern const char* const NoValueEnd;
extern const char* const ValueMissingStart;  // "после ключа " + option + " нужно значение"
extern const char* const ValueMissingEnd;
extern const char* const BadLanguage;  // --lang with another value than en or ru
// The program cannot reach the windowing system (no display, or none it can open).
extern const char* const NoDisplay;
}  // namespace CommandLineTexts

// One of the texts above in the language in use (context "ShellTexts").
inline QString ShellText(const char* text) {
  return QCoreApplication::translate("ShellTexts", text);
}
