#include "ui/startup/application_setup.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include "ui/files/file_texts.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// The faces installed here, and those of them that have Cyrillic letters.
struct InstalledFaces {
  QStringList All = QFontDatabase::families();
  QStringList Cyrillic = QFontDatabase::families(QFontDatabase::Cyrillic);
};

// The first installed face of the list that has Cyrillic letters; empty when none has.
QString CyrillicFace(const InstalledFaces& installed, const QStringList& faces) {
  for (const QString& face : faces) {
    if (installed.Cyrillic.contains(face, Qt::CaseInsensitive)) {
      return face;
    }
  }
  return QString();
}

// The face each face that the windows name is drawn in on this machine, by lower-case name.
QHash<QString, QString>& FacesInUse() {
  static QHash<QString, QString> faces;
  return faces;
}

void Substitute(const InstalledFaces& installed, const QString& face, const QStringList& standIns) {
  QStringList faces;
  const QString found = CyrillicFace(installed, standIns);
  if (!found.isEmpty()) {
    faces << found;
  }
  faces << standIns;
  QFont::insertSubstitutions(face, faces);
  const bool present = installed.All.contains(face, Qt::CaseInsensitive);
  FacesInUse().insert(face.toLower(), present || found.isEmpty() ? face : found);
}

// The windows name faces of another desktop; each gets a stand-in of the same character that
// has Cyrillic letters.
void SetUpFonts() {
  const QStringList sans = {"DejaVu Sans", "Liberation Sans", "Noto Sans", "FreeSans"};
  const QStringList mono = {"DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono", "FreeMono"};
  const QStringList casual = {"Comic Neue",     "Comic Relief", "Purisa",
                              "URW Chancery L", "Ubuntu",       "DejaVu Sans"};
  const InstalledFaces installed;
  Substitute(installed, QStringLiteral("MS Sans Serif"), sans);
  Substitute(installed, QStringLiteral("Tahoma"), sans);
  Substitute(installed, QStringLiteral("Trebuchet MS"),
             {"DejaVu Sans Condensed", "DejaVu Sans", "Liberation Sans", "Noto Sans"});
  Substitute(installed, QStringLiteral("Courier New"),
             {"Liberation Mono", "DejaVu Sans Mono", "Noto Sans Mono", "FreeMono"});
  Substitute(installed, QStringLiteral("Comic Sans MS"), casual);
}

}  // namespace

QFont DesignFont(const QString& face, int pixels, bool bold) {
  // Named directly, the stand-in spares the toolkit its search for a face that is not there,
  // which costs about a millisecond for each face at start-up.
  QFont font(FacesInUse().value(face.toLower(), face));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

void SetUpApplication(QApplication& /*app*/, Language language) {
#ifdef __GLIBC__
  // Large blocks (a window's off-screen picture, a copy for the clipboard) are mapped on their
  // own and go back to the system as soon as they are given up. Left to itself the allocator
  // raises this bound when the first such block is freed and keeps the later ones in its heap,
  // where the picture of a resized or closed window stays resident.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  Q_INIT_RESOURCE(app);
  Q_INIT_RESOURCE(menu_icons);
  // The name is the windows' class on X11 (WM_CLASS), which window rules and the desktop
  // entry's StartupWMClass match: plain ASCII.
  QApplication::setApplicationName(QStringLiteral("dugomer"));
  QApplication::setApplicationVersion(QStringLiteral(DUGOMER_VERSION));
  QApplication::setOrganizationName(QString::fromUtf8(FileTexts::ProgramName));
  QGuiApplication::setDesktopFileName(QStringLiteral("dugomer"));
  // The window icon in the sizes a desktop shows it in, each read as PNG outright: asking which
  // reader fits would load an image plugin or two first. The 256-pixel picture would take as
  // long to read as all of them together, and every window would hand it to the X server.
  QIcon icon;
  for (const int size : {16, 32, 48, 64, 128}) {
    QImageReader reader(QStringLiteral(":/dugomer/dugomer-%1.png").arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    if (const QImage picture = reader.read(); !picture.isNull()) {
      icon.addPixmap(QPixmap::fromImage(picture));
    }
  }
  if (!icon.isNull()) {
    QApplication::setWindowIcon(icon);
  }
  UseLanguage(language);
  SetUpFonts();
}
