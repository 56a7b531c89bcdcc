/*
 * Switches the language of the program's texts, of Qt's own and of the messages made outside Qt.
 * UseLanguage takes the old translators out, records the language and installs what the new one
 * needs: the program's translation for English, Qt's for Russian. The translators and the language
 * live in function-local statics that the functions here share. The language passed in comes from
 * the desktop's list or from a code such as "en".
 */
#include "ui/language/language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <string>

#include "model/message_words.h"
#include "view/protocol_words.h"

namespace {

// Made at the first call, so it is ready however early a caller sets it; while it is empty, the
// search skips it.
QString& TestFolder() {
  static QString folder;
  return folder;
}

Language& InUse() {
  static Language language = Language::Russian;
  return language;
}

// The translators installed into the application, replaced on each change of language.
QTranslator*& ProgramTranslator() {
  static QTranslator* translator = nullptr;
  return translator;
}
// Kept apart from the program's translator because each is installed for a different language:
// this one only for Russian, the other only for English.
QTranslator*& QtTranslator() {
  static QTranslator* translator = nullptr;
  return translator;
}

// Works on the pointer itself, so it is null afterwards and a second call does nothing. The
// application does not own installed translators, hence the delete here.
void Remove(QTranslator*& translator) {
  if (translator != nullptr) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
  }
}

// Looks the text up at each call, so one function serves both languages; without a translator the
// Russian text comes back as it was given.
std::string TranslatedMessage(const char* context, const char* text) {
  return QCoreApplication::translate(context, text).toStdString();
}

}  // namespace

// The first Russian or English entry decides and others are passed over: "de-DE", "en-US", "ru-RU"
// gives English.
Language DesktopLanguage(const QStringList& uiLanguages) {
  for (const QString& name : uiLanguages) {
    // Only the part before the first "-" or "_" counts: "en-US" and "en_GB" both become "en".
    const QString language = name.section(QChar('-'), 0, 0).section(QChar('_'), 0, 0).toLower();
    if (language == QLatin1String("ru")) {
      return Language::Russian;
    }
    if (language == QLatin1String("en")) {
      return Language::English;
    }
  }
  return Language::Russian;
}

Language DesktopLanguage() {
  // The C locale reads as "en-US-u-va-posix" here: no one chose English by it.
  const QLocale system = QLocale::system();
  if (system.language() == QLocale::C) {
    return Language::Russian;
  }
  QStringList languages = system.uiLanguages();
  // An entry such as "en-US-u-va-posix" would otherwise be cut to "en" and taken for a choice of
  // English.
  languages.removeIf([](const QString& name) { return name.contains(QLatin1String("posix")); });
  return DesktopLanguage(languages);
}

QString LanguageCode(Language language) {
  return language == Language::English ? QStringLiteral("en") : QStringLiteral("ru");
}

std::optional<Language> LanguageOfCode(const QString& code) {
  if (code == QLatin1String("en")) {
    return Language::English;
  }
  if (code == QLatin1String("ru")) {
    return Language::Russian;
  }
  return std::nullopt;
}

void SetTranslationFolder(const QString& folder) {
  TestFolder() = folder;
}

bool LoadProgramTranslation(QTranslator& translator, Language language) {
  if (language == Language::Russian) {
    return false;
  }
  const QString file = QStringLiteral("dugomer_") + LanguageCode(language);
  QStringList folders;
  if (!TestFolder().isEmpty()) {
    folders << TestFolder();
  }
  // The program's own folder, also where no application object is made (the console report).
  const QString programFolder = QCoreApplication::instance() != nullptr
                                    ? QCoreApplication::applicationDirPath()
                                    : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
  // The path is empty when the link cannot be resolved; without this check the search would go to
  // "/translations" at the root.
  if (!programFolder.isEmpty()) {
    // The build tree keeps them beside the programs, an installed tree in its own data folder,
    // wherever it was unpacked.
    folders << programFolder + QStringLiteral("/translations")
            << programFolder + QStringLiteral("/../share/dugomer/translations");
  }
  folders << QStringLiteral(DUGOMER_DATADIR "/translations");
  for (const QString& folder : folders) {
    if (translator.load(file, folder)) {
      return true;
    }
  }
  return false;
}

// The old translators go first, so that no text is looked up in the previous language. The
// language is recorded whether or not a translation file is found.
void UseLanguage(Language language) {
  Remove(ProgramTranslator());
  Remove(QtTranslator());
  InUse() = language;
  // On the heap, because an installed translator has to outlive this call; the static pointer
  // keeps it for the next Remove.
  auto* program = new QTranslator;
  if (LoadProgramTranslation(*program, language)) {
    QCoreApplication::installTranslator(program);
    ProgramTranslator() = program;
  } else {
    delete program;
  }
  // Qt's own texts are English as written; Russian comes from Qt's translations.
  if (language == Language::Russian) {
    auto* qt = new QTranslator;
    if (qt->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QCoreApplication::installTranslator(qt);
      QtTranslator() = qt;
    } else {
      delete qt;
    }
  }
  SetMessageTranslation(&TranslatedMessage);
}

Language LanguageInUse() {
  return InUse();
}
