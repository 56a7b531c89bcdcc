// The single-instance channel on the session bus. The first start pays one connection to the
// bus and one request for the name (about a millisecond and a quarter); without a session bus
// it pays a look at the environment.
#include "ui/shell/single_instance.h"

#include <unistd.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include "ui/files/file_names.h"

namespace {

const char* const Interface = DUGOMER_APP_ID;
const char* const OpenMethod = "Open";
constexpr int MaxDisplayLength = 100;

QString DisplayName() {
  QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
  if (display.isEmpty()) {
    display = qEnvironmentVariable("DISPLAY");
    // ":0.0" and ":0" are one display.
    const int colon = display.lastIndexOf(QChar(':'));
    const int dot = display.indexOf(QChar('.'), colon + 1);
    if (colon >= 0 && dot > colon) {
      display.truncate(dot);
    }
  }
  return display;
}

// Without an address and without the user's bus socket there is no session bus to find; asking
// the bus library anyway would have it try to launch one, which costs a few milliseconds.
bool SessionBusExpected() {
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
    return true;
  }
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

bool SameUser(const QDBusConnection& bus, const QString& sender) {
  const QDBusReply<uint> uid = bus.interface()->serviceUid(sender);
  return uid.isValid() && uid.value() == ::getuid();
}

}  // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

SingleInstance::~SingleInstance() {
  if (!OwnedName.isEmpty()) {
    QDBusConnection::sessionBus().unregisterService(OwnedName);
  }
}

QString SingleInstance::ServiceName() {
  // A bus name's element holds letters, digits and "_" only.
  QString element = QStringLiteral("display_");
  for (const QChar c : DisplayName().left(MaxDisplayLength)) {
    if (c == QChar(':') && element.endsWith(QChar('_'))) {
      continue;
    }
    element += (c.isLetterOrNumber() && c.unicode() < 128) ? c : QChar('_');
  }
  return QString::fromLatin1(Interface) + QChar('.') + element;
}

bool SingleInstance::HandOver(const QStringList& files) {
  if (!SessionBusExpected()) {
    return false;  // without a session bus every start is a program of its own
  }
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    return false;
  }
  const QString service = ServiceName();
  const QString path = QChar('/') + QString::fromLatin1(Interface).replace(QChar('.'), QChar('/'));
  // The object is in place before the name is taken, so the first call already finds it.
  bus.registerObject(path, QString::fromLatin1(Interface), this,
                     QDBusConnection::ExportScriptableSlots);
  // Twice: a program that ends just as this one starts gives up its name in between.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (bus.registerService(service)) {
      OwnedName = service;
      return false;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        service, path, QString::fromLatin1(Interface), QString::fromLatin1(OpenMethod));
    call.setAutoStartService(false);
    call << files;
    const QDBusMessage reply = bus.call(call, QDBus::Block, AnswerTimeout);
    if (reply.type() == QDBusMessage::ReplyMessage) {
      return true;
    }
    if (reply.errorName() != QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown") &&
        reply.errorName() != QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner")) {
      return false;  // no answer in time, or a refusal: this start runs on its own
    }
  }
  return false;
}

void SingleInstance::Open(const QStringList& files) {
  if (calledFromDBus() && !SameUser(connection(), message().service())) {
    sendErrorReply(QDBusError::AccessDenied, QStringLiteral("only the same user may open files"));
    return;
  }
  // A later start sends absolute names; any other name would be taken against this program's
  // folder, so a call with one opens nothing and says which.
  QStringList refused;
  for (const QString& file : files) {
    if (!QDir::isAbsolutePath(file)) {
      refused << QChar('"') + file + QChar('"');
    }
  }
  if (!refused.isEmpty()) {
    sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("file names must be absolute: ") +
                                                refused.join(QStringLiteral(", ")));
    return;
  }
  // ".." resolved by the file system, or left for the load to meet as the kernel does.
  QStringList names;
  for (const QString& file : files) {
    names << AbsoluteFileName(file);
  }
  QTimer::singleShot(0, this, [this, names] { emit FilesArrived(names); });
}
