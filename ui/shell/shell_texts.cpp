#include "ui/shell/shell_texts.h"

namespace ShellTexts {
const char* const ApplicationTitle = "Дугомер от команды разработчиков Дугомера";
const char* const ClosingTitle = "I\"l be back...";
const char* const WindowText = "Дугомер 1.5";
const char* const Splash = "Дугомер 2005";
const char* const TrayTip = "Дугомер от\rкоманды разработчиков Дугомера\rВерсия 1.8";
const char* const ShowWindow = "Показать окно";
const char* const NewWindow = "&Новое окно";
const char* const NewWindowAgain = "Создать новое окно";
const char* const About = "&О программе";
const char* const Exit = "&Выход";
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
const char* const TrayMenuName = "Меню значка";
}  // namespace ShellTexts
