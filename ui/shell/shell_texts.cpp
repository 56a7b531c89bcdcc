/*
 * Holds the Russian texts of the shell and of the command line as UTF-8 literals, in two
 * namespaces. Some are whole messages; others are pieces that the code completes with a number, an
 * option or a %1 value. Line breaks, spaces at the ends and & signs are therefore part of how they
 * work.
 */
#include "ui/shell/shell_texts.h"

namespace ShellTexts {
const char* const ApplicationTitle = "Дугомер от команды разработчиков Дугомера";
const char* const ClosingTitle = "I\"l be back...";
const char* const WindowText = "Дугомер 1.5";
const char* const Splash = "Дугомер 2005";
// AddTrayIcon turns each \r into a line break, so this shows as three lines.
const char* const TrayTip = "Дугомер от\rкоманды разработчиков Дугомера\rВерсия 1.8";
const char* const ShowWindow = "Показать окно";
// The & marks the menu key; the accessible name is made without it.
const char* const NewWindow = "&Новое окно";
const char* const NewWindowAgain = "Создать новое окно";
const char* const About = "&О программе";
const char* const Exit = "&Выход";
// The window's number is added directly after the sign, as in "Окно №3".
const char* const WindowItem = "Окно №";
const char* const AboutTitle = "О программе";
const char* const AboutText =
    "Дугомер 1.5\n\r"
    "Графовый редактор для практикума по компьютерному\n\r"
    "моделированию графов и сетей.\n\r"
    "\n\r"
    "Разработка: команда разработчиков Дугомера.";
const char* const ExitQuestion = "Вы действительно хотите ЗАКРЫТЬ приложение ?";
const char* const HelpErrorTitle = "Ошибка:";
const char* const HelpMissing = "Файл справки не найден!";
const char* const ShellName = "Дугомер";
// %1 is the number of files left out; their names follow on lines of their own.
const char* const TooManyFiles = "Рабочих окон не больше десяти, поэтому не открыты файлы (%1):";
// %1 counts the names not listed: with 8 files left out, 5 are named and this says 3.
const char* const MoreFiles = "и ещё %1";
const char* const HelpWindowTitle = "Дугомер. Справка";
const char* const HelpBrowserName = "Справка";
const char* const TrayMenuName = "Меню значка";
}  // namespace ShellTexts

namespace CommandLineTexts {
const char* const Help =
    "Использование: dugomer [КЛЮЧ] [ФАЙЛ...]\n"
    "Дугомер — редактор графов для практикума по моделированию графов и сетей.\n"
    "\n"
    "Каждый файл графа (.tgr) открывается в своём рабочем окне, первый — в окне 1;\n"
    "рабочих окон не больше десяти. Если Дугомер уже работает на этом рабочем столе,\n"
    "файлы открываются в новых окнах работающей программы, а новая не запускается.\n"
    "\n"
    "Ключи:\n"
    "  -h, --help     показать эту справку и выйти\n"
    "  -v, --version  показать версию программы и выйти\n";
// DUGOMER_VERSION must be a string literal, as the compiler joins it with its neighbours.
const char* const Version = "dugomer (Дугомер) " DUGOMER_VERSION "\n";
const char* const HelpHint = "Подробнее: dugomer --help\n";
const char* const UnknownOption = "неизвестный ключ ";
// The option goes between the two pieces: "--help=1" gives "у ключа --help не бывает значения".
const char* const NoValueStart = "у ключа ";
const char* const NoValueEnd = " не бывает значения";
const char* const ValueMissingStart = "после ключа ";
const char* const ValueMissingEnd = " нужно значение";
}  // namespace CommandLineTexts
