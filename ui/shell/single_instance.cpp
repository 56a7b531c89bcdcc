// The single-instance channel on the session bus. The first start pays one connection to the
// bus and one request for the name (about a millisecond and a quarter); without a session bus
// it pays a look at the environment.
#include "ui/shell/single_instance.h"

#include <unistd.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>

#include "ui/files/file_names.h"

namespace {

const char* const Interface = DUGOMER_APP_ID;
const char* const OpenMethod = "Open";
const char* const OpenNamesMethod = "OpenNames";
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

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {
  qDBusRegisterMetaType<QList<QByteArray>>();
}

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
    // A bus string is UTF-8: a name that is not goes as its bytes.
    const bool text = std::all_of(files.begin(), files.end(), [](const QString& file) {
      return EncodeFileName(file) == file.toUtf8();
    });
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, path, QString::fromLatin1(Interface),
                                       QString::fromLatin1(text ? OpenMethod : OpenNamesMethod));
    call.setAutoStartService(false);
    if (text) {
      call << files;
    } else {
      QList<QByteArray> names;
      for (const QString& file : files) {
        names << EncodeFileName(file);
      }
      call << QVariant::fromValue(names);
    }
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

void SingleInstance::OpenNames(const QList<QByteArray>& files) {
  QStringList names;
  for (const QByteArray& file : files) {
    names << DecodeFileName(file);
  }
  Open(names);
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
      refused << QChar('"') + ShownFileName(file) + QChar('"');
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
