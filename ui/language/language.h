// The language the program and the console report speak: Russian, the language the texts are
// written in, or English from the translation built from translations/dugomer_en.ts. The
// desktop's choice decides unless the user chose (dugomer --lang, the tray menu's "Язык").
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QTranslator;

enum class Language { Russian, English };

// English where the user's interface languages put English before Russian, Russian otherwise
// (also for "C" and for languages that are neither).
Language DesktopLanguage(const QStringList& uiLanguages);
// The same for the languages of this session (QLocale::uiLanguages()).
Language DesktopLanguage();

// "ru" and "en", as --lang and the settings write them.
QString LanguageCode(Language language);
std::optional<Language> LanguageOfCode(const QString& code);

// Where the translations are looked for, first found first: a folder set by tests, the
// program's own "translations" folder (the build tree), share/dugomer/translations beside the
// program's bin/ folder (an installed tree, wherever it lies), the installed data folder.
void SetTranslationFolder(const QString& folder);
// Loads the program's translation into the language; false for Russian, which needs none, and
// when the file is missing.
bool LoadProgramTranslation(QTranslator& translator, Language language);

// Puts the application's texts, Qt's own (qtbase) and the protocols' words into the language.
// The texts shown already stay as they are; what is made afterwards speaks the language.
// Needs the application object.
void UseLanguage(Language language);
// The language set by UseLanguage (Russian before it).
Language LanguageInUse();
