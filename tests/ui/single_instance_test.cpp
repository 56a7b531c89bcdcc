// One program per desktop, on a private session bus that this test program starts: the test is
// the running program (the shell wired to the channel as the program's start wires it), the
// real program is the later start.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <filesystem>
#include <memory>

#include "support/gui_test_main.h"
#include "support/scripted_desktop.h"
#include "support/test_paths.h"
#include "support/unprivileged.h"
#include "ui/files/file_names.h"
#include "ui/shell/main_form.h"
#include "ui/shell/single_instance.h"
#include "ui/work/work_form.h"

namespace {

// A session bus of this test program's own, for itself and the programs it starts. It admits
// every user, as a bus shared between users would, so that a call from another user reaches
// the running program and its own check is what refuses it.
const char* const BusConfig = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

class PrivateBus : public ::testing::Environment {
 public:
  void SetUp() override {
    const QString config =
        QDir(QString::fromStdString(ScratchFolder("single_instance_bus"))).filePath("bus.conf");
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(BusConfig);
    file.close();
    Daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                  QStringLiteral("--print-address")});
    ASSERT_TRUE(Daemon.waitForStarted(5000))
        << "dbus-daemon did not start (scripts/install-deps.sh installs it)";
    ASSERT_TRUE(QTest::qWaitFor([this] { return Daemon.canReadLine(); }, 5000))
        << "dbus-daemon printed its address";
    Address = QString::fromUtf8(Daemon.readLine()).trimmed();
    qputenv("DBUS_SESSION_BUS_ADDRESS", Address.toUtf8());
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected());
  }
  void TearDown() override {
    Daemon.terminate();
    Daemon.waitForFinished(3000);
  }

  static inline QString Address;

 private:
  QProcess Daemon;
};

// The initializer registers the environment during static initialization, before the tests run.
// gtest takes ownership of the object, so nothing here deletes it.
const auto* const Bus = ::testing::AddGlobalTestEnvironment(new PrivateBus);

QString U(const char* text) {
  return QString::fromUtf8(text);
}

// Calls the running program's Open over a connection of its own, as another start would.
QDBusMessage CallOpen(const QVariantList& arguments) {
  // The connection name "peer" stays registered with Qt, so later calls get the same connection
  // back rather than a new one.
  QDBusConnection peer = QDBusConnection::connectToBus(PrivateBus::Address, "peer");
  const QString service = SingleInstance::ServiceName();
  QDBusMessage call = QDBusMessage::createMethodCall(
      service, "/" + QString(DUGOMER_APP_ID).replace('.', '/'), DUGOMER_APP_ID, "Open");
  call.setArguments(arguments);
  // The callee lives in this same thread, so a blocking call would keep it from answering. The
  // call's own limit of 5000 ms is shorter than the 6000 ms wait, so a silent callee ends as an
  // error reply within the wait.
  QDBusPendingCall pending = peer.asyncCall(call, 5000);
  EXPECT_TRUE(QTest::qWaitFor([&pending] { return pending.isFinished(); }, 6000))
      << "the running program answered";
  return pending.reply();
}

TEST(SingleInstanceTest, ALaterStartHandsItsFileToANewWindowOfTheRunningProgram) {
  ScriptedDesktop desktop;
  TMainForm shell(desktop, false);
  SingleInstance channel;
  ASSERT_FALSE(channel.HandOver({})) << "the first start became the running program";
  QObject::connect(&channel, &SingleInstance::FilesArrived, &shell,
                   [&shell](const QStringList& files) { shell.OpenFiles(files); });

  const QDir folder(QString::fromStdString(ScratchFolder("single_instance")));
  folder.mkpath("graphs");
  folder.mkpath("elsewhere");
  const QString graph = folder.filePath("graphs/c.tgr");
  ASSERT_TRUE(QFile::copy(QString::fromStdString(FixturePath("directed.tgr")), graph));

  QProcess second;
  second.setWorkingDirectory(folder.filePath("elsewhere"));
  second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  second.start(QStringLiteral(DUGOMER_BINARY_DIR "/dugomer"), {"../graphs/c.tgr"});
  ASSERT_TRUE(second.waitForStarted(5000));
  ASSERT_TRUE(QTest::qWaitFor([&second] { return second.state() == QProcess::NotRunning; }, 10000))
      << "the second start ended";
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);

  ASSERT_TRUE(QTest::qWaitFor([&shell] { return shell.WindowCount() == 2; }))
      << "the running program opened a second window";
  TWorkForm* window = shell.Window(2);
  EXPECT_EQ(window->windowTitle(), U("Дугомер. Окно №2 - ") + graph);
  EXPECT_EQ(window->Document().VertexCount, 3);
  EXPECT_EQ(shell.Current(), window);
  ASSERT_TRUE(QTest::qWaitFor([window] { return window->isActiveWindow(); }))
      << "window 2 brought to the front";
  EXPECT_EQ(shell.Window(1)->windowTitle(), U("Дугомер. Рабочее окно"));
  EXPECT_TRUE(desktop.Messages.empty());

  // A name that is not UTF-8 is handed over as its bytes and names its file.
  const std::string raw = folder.filePath("graphs").toStdString() + "/d\xFF.tgr";
  ASSERT_TRUE(std::filesystem::copy_file(graph.toStdString(), raw));
  QProcess third;
  third.setWorkingDirectory(folder.filePath("elsewhere"));
  third.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  third.start(QStringLiteral("/bin/sh"), {"-c", "exec \"$0\" \"$(printf '../graphs/d\\377.tgr')\"",
                                          QStringLiteral(DUGOMER_BINARY_DIR "/dugomer")});
  ASSERT_TRUE(third.waitForStarted(5000));
  ASSERT_TRUE(QTest::qWaitFor([&third] { return third.state() == QProcess::NotRunning; }, 10000))
      << "the third start ended";
  EXPECT_EQ(third.exitCode(), 0);
  ASSERT_TRUE(QTest::qWaitFor([&shell] { return shell.WindowCount() == 3; }))
      << "the running program opened a third window";
  EXPECT_EQ(shell.Window(3)->Document().VertexCount, 3);
  EXPECT_TRUE(desktop.Messages.empty()) << desktop.Messages.front().Text.toStdString();
}

TEST(SingleInstanceTest, OnlyAbsoluteFileNamesArriveAndNothingElseIsCalled) {
  auto channel = std::make_unique<SingleInstance>();
  ASSERT_FALSE(channel->HandOver({}));
  QSignalSpy arrived(channel.get(), &SingleInstance::FilesArrived);

  // A name that is not absolute refuses the whole call, which names it, and nothing opens: not
  // even the new window an empty list asks for.
  for (const QStringList& files :
       {QStringList({"relative/only.tgr"}), QStringList({"x.tgr", "/z.tgr", ""})}) {
    SCOPED_TRACE(files.join(' ').toStdString());
    const QDBusMessage refused = CallOpen({files});
    EXPECT_EQ(refused.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(refused.errorName(), QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"));
    EXPECT_TRUE(refused.errorMessage().contains(files[0])) << refused.errorMessage().toStdString();
  }
  QTest::qWait(50);
  EXPECT_EQ(arrived.size(), 0);

  // Absolute names arrive as they were sent: ".." is the file system's to resolve (after a
  // file it is refused by the load, as the kernel refuses it).
  const QString folder =
      QDir(QString::fromStdString(ScratchFolder("single_instance_parents"))).canonicalPath();
  ASSERT_TRUE(QDir(folder).mkpath("real/sub"));
  ASSERT_TRUE(QFile::link(folder + "/real/sub", folder + "/linkdir"));
  const QDBusMessage reply = CallOpen(
      {QStringList({"/data/A.tgr/../graphs/y.tgr", "/z.tgr", folder + "/linkdir/../f.tgr"})});
  EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage);
  ASSERT_TRUE(QTest::qWaitFor([&arrived] { return arrived.size() == 1; })) << "the files arrived";
  EXPECT_EQ(arrived[0][0].toStringList(),
            QStringList({"/data/A.tgr/../graphs/y.tgr", "/z.tgr", folder + "/real/f.tgr"}));

  // A call of another shape is refused by the bus binding and opens nothing.
  for (const QVariantList& arguments : {QVariantList({42}), QVariantList()}) {
    EXPECT_EQ(CallOpen(arguments).type(), QDBusMessage::ErrorMessage);
  }
  QTest::qWait(0);
  EXPECT_EQ(arrived.size(), 1);

  // Once the channel goes, the name is free for the next start.
  const QString service = SingleInstance::ServiceName();
  EXPECT_TRUE(QDBusConnection::sessionBus().interface()->isServiceRegistered(service).value());
  channel.reset();
  EXPECT_FALSE(QDBusConnection::sessionBus().interface()->isServiceRegistered(service).value());
}

// Another user on the same bus calls Open with a file of the user's: the call is refused with
// the bus's "access denied" and nothing is opened.
TEST(SingleInstanceTest, ACallFromAnotherUserIsRefusedAndOpensNothing) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "a call as another user needs root to make";
  }
  auto channel = std::make_unique<SingleInstance>();
  ASSERT_FALSE(channel->HandOver({}));
  QSignalSpy arrived(channel.get(), &SingleInstance::FilesArrived);

  // dbus-send as the unprivileged user, in a child forked by hand (the sanitizers do not
  // follow QProcess's own child set-up), while this process's event loop answers the call.
  const std::string address = PrivateBus::Address.toStdString();
  const std::string destination = SingleInstance::ServiceName().toStdString();
  const std::string path = "/" + QString(DUGOMER_APP_ID).replace('.', '/').toStdString();
  const std::string method = std::string(DUGOMER_APP_ID) + ".Open";
  int output[2];
  ASSERT_EQ(::pipe(output), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::dup2(output[1], STDOUT_FILENO);
    ::dup2(output[1], STDERR_FILENO);
    ::close(output[0]);
    if (!unprivileged_detail::DropTo(UnprivilegedUser()).empty()) {
      ::_exit(125);
    }
    const std::string bus = "--bus=" + address;
    const std::string dest = "--dest=" + destination;
    ::execlp("dbus-send", "dbus-send", bus.c_str(), "--print-reply", dest.c_str(), path.c_str(),
             method.c_str(), "array:string:/tmp/graph.tgr", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(output[1]);
  int childStatus = 0;
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return ::waitpid(child, &childStatus, WNOHANG) == child; }, 10000))
      << "the call was answered";
  std::string said;
  char buffer[4096];
  for (ssize_t got; (got = ::read(output[0], buffer, sizeof buffer)) > 0;) {
    said.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(output[0]);
  ASSERT_TRUE(WIFEXITED(childStatus));
  const int exitCode = WEXITSTATUS(childStatus);
  ASSERT_NE(exitCode, 125) << "the call could not be made as another user";
  ASSERT_NE(exitCode, 127) << "dbus-send is there";
  EXPECT_NE(exitCode, 0) << said;
  EXPECT_NE(said.find("org.freedesktop.DBus.Error.AccessDenied"), std::string::npos) << said;
  QTest::qWait(50);
  EXPECT_EQ(arrived.size(), 0);
}

// Sets an environment variable for one test and puts it back afterwards.
class ScopedVariable {
 public:
  // Whether the variable was set is kept apart from its value, since qgetenv gives an empty array
  // both for unset and for empty. Only the pointer to the name is stored, so the name must outlive
  // the object, as a literal does.
  explicit ScopedVariable(const char* name)
      : Name(name), Was(qEnvironmentVariableIsSet(name)), Old(qgetenv(name)) {}
  ~ScopedVariable() {
    if (Was) {
      qputenv(Name, Old);
    } else {
      qunsetenv(Name);
    }
  }
  void Set(const char* value) { qputenv(Name, value); }

 private:
  const char* Name;
  bool Was;
  QByteArray Old;
};

TEST(SingleInstanceTest, TheNameBelongsToTheDisplay) {
  struct Case {
    const char* Wayland;
    const char* X;
    const char* Element;
  };
  // A non-empty Wayland display wins over the X one. From the X name the screen number is dropped,
  // so ":0" and ":0.0" share one name, and the separators become underscores: "localhost:10.0"
  // gives "localhost_10".
  const std::vector<Case> cases = {
      {"", ":0", "display_0"},
      {"", ":0.0", "display_0"},
      {"", ":12.1", "display_12"},
      {"", "localhost:10.0", "display_localhost_10"},
      {"wayland-0", ":0", "display_wayland_0"},
      {"", "", "display_"},
  };
  ScopedVariable wayland("WAYLAND_DISPLAY");
  ScopedVariable x("DISPLAY");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Wayland) + " " + c.X);
    wayland.Set(c.Wayland);
    x.Set(c.X);
    EXPECT_EQ(SingleInstance::ServiceName(), QString(DUGOMER_APP_ID) + "." + c.Element);
  }
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
