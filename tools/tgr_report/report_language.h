// The report's language: the desktop's, by the program's rule (ui/language/language.h). The
// texts and the protocols' words are translated where the report writes them; the JSON keys
// are never translated.
#pragma once

#include <string>

// Loads the translation of the desktop's language; called first thing.
void UseReportLanguage();

// A text of ReportTexts in the language in use (UTF-8).
std::string ReportText(const char* text);

// The version line and the licence, for -v and --version.
std::string ReportVersion();
