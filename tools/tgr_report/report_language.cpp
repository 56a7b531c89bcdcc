/*
 * Keeps one translator for the whole report and looks each text up in it, with the Russian text
 * itself as the fallback. UseReportLanguage loads it and has to run first, since before that the
 * lookups give the Russian text.
 */
#include "tools/tgr_report/report_language.h"

#include <QString>
#include <QTranslator>

#include "model/message_words.h"
#include "tools/tgr_report/report_texts.h"
#include "ui/language/language.h"
#include "view/protocol_words.h"

namespace {

// The report runs without an application object: the translator is asked directly.
QTranslator& Translator() {
  static QTranslator translator;
  return translator;
}

std::string Translated(const char* context, const char* text) {
  const QString translation = Translator().translate(context, text);
  return translation.isEmpty() ? std::string(text) : translation.toStdString();
}

}  // namespace

void UseReportLanguage() {
  if (LoadProgramTranslation(Translator(), DesktopLanguage())) {
    SetMessageTranslation(&Translated);
  }
}

std::string ReportText(const char* text) {
  return Translated("ReportTexts", text);
}

std::string ReportVersion() {
  // The version takes the place of %1 after the translation, so a translated text needs %1 too.
  return QString::fromStdString(ReportText(ReportTexts::Version))
      .arg(QStringLiteral(DUGOMER_VERSION))
      .toStdString();
}
