/*
 * Holds the wording of the shell and of the command line as Russian literals that double as
 * translation keys. QT_TRANSLATE_NOOP only marks a literal for the translation tools and leaves it
 * unchanged; the lookup happens each time ShellText is called, so one constant can come out in
 * either language. Rewording a literal changes its key: its old translation no longer matches, and
 * the Russian text shows until the catalogue has the new wording.
 */
#include "ui/shell/shell_texts.h"

namespace ShellTexts {
const char* const ApplicationTitle =
    QT_TRANSLATE_NOOP("ShellTexts", "Дугомер от команды разработчиков Дугомера");
// Left unmarked, so the translation tools do not collect it.
const char* const ClosingTitle = "I\"l be back...";
const char* const WindowText = QT_TRANSLATE_NOOP("ShellTexts", "Дугомер 1.5");
const char* const Splash = QT_TRANSLATE_NOOP("ShellTexts", "Дугомер 2005");
// The carriage returns belong to the key, so a translation is found only under the text that
// includes them.
const char* const TrayTip =
    QT_TRANSLATE_NOOP("ShellTexts", "Дугомер от\rкоманды разработчиков Дугомера\rВерсия 1.8");
const char* const ShowWindow = QT_TRANSLATE_NOOP("ShellTexts", "Показать окно");
// The ampersand makes the letter after it the item's mnemonic, here "Н"; NewWindowAgain carries
// none.
const char* const NewWindow = QT_TRANSLATE_NOOP("ShellTexts", "&Новое окно");
const char* const NewWindowAgain = QT_TRANSLATE_NOOP("ShellTexts", "Создать новое окно");
const char* const About = QT_TRANSLATE_NOOP("ShellTexts", "&О программе");
const char* const Exit = QT_TRANSLATE_NOOP("ShellTexts", "&Выход");
const char* const WindowItem = QT_TRANSLATE_NOOP("ShellTexts", "Окно №");
const char* const AboutTitle = QT_TRANSLATE_NOOP("ShellTexts", "О программе");
const char* const AboutText =
    QT_TRANSLATE_NOOP("ShellTexts",
                      "Дугомер 1.5\n\r"
                      "Графовый редактор для практикума по компьютерному\n\r"
                      "моделированию графов и сетей.\n\r"
                      "\n\r"
                      "Разработка: команда разработчиков Дугомера.");
const char* const ExitQuestion =
    QT_TRANSLATE_NOOP("ShellTexts", "Вы действительно хотите ЗАКРЫТЬ приложение ?");
const char* const HelpErrorTitle = QT_TRANSLATE_NOOP("ShellTexts", "Ошибка:");
const char* const HelpMissing = QT_TRANSLATE_NOOP("ShellTexts", "Файл справки не найден!");
const char* const ShellName = QT_TRANSLATE_NOOP("ShellTexts", "Дугомер");
// LeftOutText fills %1 with the count and adds at most five names. With seven files left out the
// message says 7, names five and ends with MoreFiles giving 2; with five or fewer that last line
// is absent. The limit is spelled out in words here and in the usage text, so both must change
// along with MaxWindows.
const char* const TooManyFiles = QT_TRANSLATE_NOOP(
    "ShellTexts", "Рабочих окон не больше десяти, поэтому не открыты файлы (%1):");
const char* const MoreFiles = QT_TRANSLATE_NOOP("ShellTexts", "и ещё %1");
const char* const HelpWindowTitle = QT_TRANSLATE_NOOP("ShellTexts", "Дугомер. Справка");
const char* const HelpBrowserName = QT_TRANSLATE_NOOP("ShellTexts", "Справка");
const char* const TrayMenuName = QT_TRANSLATE_NOOP("ShellTexts", "Меню значка");
const char* const Language = QT_TRANSLATE_NOOP("ShellTexts", "Язык/Language");
const char* const LanguageTitle = QT_TRANSLATE_NOOP("ShellTexts", "Язык");
// Starts with two breaks because AboutText ends without one: the first closes its last line, the
// second leaves an empty line before the licence.
const char* const AboutLicence =
    QT_TRANSLATE_NOOP("ShellTexts",
                      "\n\r\n\rЛицензия: GPL-3.0-or-later (GNU GPL версии 3 или более поздней).\n\r"
                      "Это свободная программа, она поставляется без каких-либо гарантий.");
const char* const LanguageChanged = QT_TRANSLATE_NOOP(
    "ShellTexts",
    "Окна, открытые после этого, будут на выбранном языке; уже открытые окна остаются на "
    "прежнем.");
}  // namespace ShellTexts

namespace CommandLineTexts {
// The context stays "ShellTexts" in this namespace too, since ShellText looks in no other; under a
// different one these texts would remain Russian.
const char* const Help = QT_TRANSLATE_NOOP(
    "ShellTexts",
    "Использование: dugomer [КЛЮЧ] [ФАЙЛ...]\n"
    "Дугомер — редактор графов для практикума по моделированию графов и сетей.\n"
    "\n"
    "Каждый файл графа (.tgr) открывается в своём рабочем окне, первый — в окне 1;\n"
    "рабочих окон не больше десяти. Если Дугомер уже работает на этом рабочем столе,\n"
    "файлы открываются в новых окнах работающей программы, а новая не запускается.\n"
    "\n"
    "Ключи:\n"
    "  -h, --help     показать эту справку и выйти\n"
    "  -v, --version  показать версию программы и выйти\n"
    "  --lang ЯЗЫК    язык окон: ru (русский) или en (английский); запоминается\n");
const char* const Version =
    QT_TRANSLATE_NOOP("ShellTexts",
                      "dugomer (Дугомер) %1\n"
                      "Лицензия GPL-3.0-or-later: GNU GPL версии 3 или более поздней "
                      "<https://gnu.org/licenses/gpl.html>.\n"
                      "Это свободная программа: её можно изменять и распространять.\n"
                      "Никаких гарантий в пределах, допускаемых законом.\n");
const char* const HelpHint = QT_TRANSLATE_NOOP("ShellTexts", "Подробнее: dugomer --help\n");
const char* const UnknownOption = QT_TRANSLATE_NOOP("ShellTexts", "неизвестный ключ ");
// The spaces at the joins sit inside the fragments, as in "у ключа " + "--help" + " не бывает
// значения", so a translation has to keep them.
const char* const NoValueStart = QT_TRANSLATE_NOOP("ShellTexts", "у ключа ");
const char* const NoValueEnd = QT_TRANSLATE_NOOP("ShellTexts", " не бывает значения");
const char* const ValueMissingStart = QT_TRANSLATE_NOOP("ShellTexts", "после ключа ");
const char* const ValueMissingEnd = QT_TRANSLATE_NOOP("ShellTexts", " нужно значение");
// Names the accepted values itself, so a further language means a new wording here.
const char* const BadLanguage =
    QT_TRANSLATE_NOOP("ShellTexts", "после ключа --lang нужно en или ru");
const char* const NoDisplay = QT_TRANSLATE_NOOP(
    "ShellTexts", "не удалось открыть дисплей: окнам программы нужен графический рабочий стол");
}  // namespace CommandLineTexts
