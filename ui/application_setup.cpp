#include "ui/application_setup.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "ui/desktop_texts.h"

namespace {

// The first installed face of the list that has Cyrillic letters; empty when none has.
QString CyrillicFace(const QStringList& faces) {
  const QStringList installed = QFontDatabase::families(QFontDatabase::Cyrillic);
  for (const QString& face : faces) {
    if (installed.contains(face, Qt::CaseInsensitive)) {
      return face;
    }
  }
  return QString();
}

void Substitute(const QString& face, const QStringList& standIns) {
  QStringList faces;
  const QString found = CyrillicFace(standIns);
  if (!found.isEmpty()) {
    faces << found;
  }
  faces << standIns;
  QFont::insertSubstitutions(face, faces);
}

// The windows name faces of another desktop; each gets a stand-in of the same character that
// has Cyrillic letters.
void SetUpFonts() {
  const QStringList sans = {"DejaVu Sans", "Liberation Sans", "Noto Sans", "FreeSans"};
  const QStringList mono = {"DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono", "FreeMono"};
  const QStringList casual = {"Comic Neue",     "Comic Relief", "Purisa",
                              "URW Chancery L", "Ubuntu",       "DejaVu Sans"};
  Substitute(QStringLiteral("MS Sans Serif"), sans);
  Substitute(QStringLiteral("Tahoma"), sans);
  Substitute(QStringLiteral("Trebuchet MS"),
             {"DejaVu Sans Condensed", "DejaVu Sans", "Liberation Sans", "Noto Sans"});
  Substitute(QStringLiteral("Courier New"),
             {"Liberation Mono", "DejaVu Sans Mono", "Noto Sans Mono", "FreeMono"});
  Substitute(QStringLiteral("Comic Sans MS"), casual);
}

}  // namespace

void SetUpApplication(QApplication& app) {
  // Here app names a resource collection, not the parameter. The macro declares a global function,
  // so these calls cannot move into a namespace.
  Q_INIT_RESOURCE(app);
  Q_INIT_RESOURCE(menu_icons);
  QApplication::setApplicationName(QString::fromUtf8(DesktopTexts::ProgramName));
  QApplication::setApplicationVersion(QStringLiteral(DUGOMER_VERSION));
  QApplication::setOrganizationName(QString::fromUtf8(DesktopTexts::ProgramName));
  QGuiApplication::setDesktopFileName(QStringLiteral("dugomer"));
  const QIcon icon(QStringLiteral(":/dugomer/dugomer.png"));
  if (!icon.isNull()) {
    QApplication::setWindowIcon(icon);
  }
  // The standard buttons of message boxes and dialogs speak Russian.
  auto* translator = new QTranslator(&app);
  // The locale is fixed, whatever the system's language; the file sought is one such as
  // qtbase_ru.qm.
  if (translator->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    // Installing does not pass ownership: the translator lives on as a child of app.
    QApplication::installTranslator(translator);
  } else {
    delete translator;
  }
  SetUpFonts();
}
