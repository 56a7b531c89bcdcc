#include "ui/startup/display_check.h"

#include <dlfcn.h>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>

namespace {

// The platform asked for on the command line or in the environment; empty for Qt's default.
QString AskedPlatform(const QStringList& arguments) {
  for (int i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == QLatin1String("--")) {
      break;
    }
    if ((argument == QLatin1String("-platform") || argument == QLatin1String("--platform")) &&
        i + 1 < arguments.size()) {
      return arguments[i + 1];
    }
    for (const char* prefix : {"-platform=", "--platform="}) {
      if (argument.startsWith(QLatin1String(prefix))) {
        return argument.mid(static_cast<int>(qstrlen(prefix)));
      }
    }
  }
  return QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM"));
}

// Opens and closes a connection to the X server through libxcb, which the X11 platform plugin
// links to anyway; loaded here only for the question.
bool XServerAnswers() {
  const QByteArray display = qgetenv("DISPLAY");
  if (display.isEmpty()) {
    return false;
  }
  void* library = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
  if (library == nullptr) {
    return true;  // no way to ask: Qt will say
  }
  using Connect = void* (*)(const char*, int*);
  using HasError = int (*)(void*);
  using Disconnect = void (*)(void*);
  const auto connect = reinterpret_cast<Connect>(dlsym(library, "xcb_connect"));
  const auto hasError = reinterpret_cast<HasError>(dlsym(library, "xcb_connection_has_error"));
  const auto disconnect = reinterpret_cast<Disconnect>(dlsym(library, "xcb_disconnect"));
  bool answers = true;
  if (connect != nullptr && hasError != nullptr && disconnect != nullptr) {
    void* connection = connect(display.constData(), nullptr);
    answers = connection != nullptr && hasError(connection) == 0;
    if (connection != nullptr) {
      disconnect(connection);
    }
  }
  dlclose(library);
  return answers;
}

bool WaylandSocketNamed() {
  QByteArray name = qgetenv("WAYLAND_DISPLAY");
  if (name.isEmpty()) {
    return false;
  }
  if (name.startsWith('/')) {
    return QFileInfo::exists(QString::fromLocal8Bit(name));
  }
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  return runtime.isEmpty() ||
         QFileInfo::exists(
             QDir(QString::fromLocal8Bit(runtime)).filePath(QString::fromLocal8Bit(name)));
}

}  // namespace

bool DisplayReachable(const QStringList& arguments) {
  const QString asked = AskedPlatform(arguments);
  if (asked.isEmpty()) {
    return XServerAnswers() || WaylandSocketNamed();
  }
  // "wayland;xcb": any of them will do.
  for (const QString& platform : asked.split(QChar(';'), Qt::SkipEmptyParts)) {
    const QString name = platform.section(QChar(':'), 0, 0);
    if (name == QLatin1String("xcb")) {
      if (XServerAnswers()) {
        return true;
      }
    } else if (name.startsWith(QLatin1String("wayland"))) {
      if (WaylandSocketNamed()) {
        return true;
      }
    } else {
      return true;  // offscreen, minimal, vnc, eglfs...: no display to open
    }
  }
  return false;
}
