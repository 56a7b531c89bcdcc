// The desktop's list of recent files: a graph opened or saved goes into recently-used.xbel as
// GTK and KDE programs write it, the list made where there is none, every other program's
// entries kept, the program's own use counted, and a list it cannot read left alone.
#include <gtest/gtest.h>

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTextStream>
#include <QUrl>

#include "support/gui_test_main.h"
#include "support/test_paths.h"
#include "ui/settings/desktop_recent_files.h"
#include "ui/settings/recent_files.h"

namespace {

// Each test gets a scratch folder named after itself, and XDG_DATA_HOME is pointed into it, so the
// list read and written is the one there and not the user's own. A test seeds that list with
// WriteList or leaves it missing, makes one or more calls, then reads the file back as raw bytes
// or as a parsed document.
class DesktopRecentFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Folder = QDir(QString::fromStdString(
        ScratchFolder(std::string("desktop_recent_") +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name())));
    // Has to come before the first DesktopRecentFilesPath call, because the path follows this
    // variable.
    qputenv("XDG_DATA_HOME", Folder.filePath("data").toLocal8Bit());
    // A list left by an earlier run would raise the counts, and the first test expects to start at
    // 1. The result is ignored, since having no file to remove is fine.
    QFile::remove(DesktopRecentFilesPath());
  }

  // A list that cannot be opened gives empty bytes, the same as an empty one; List then reports a
  // parse failure.
  QByteArray ListBytes() const {
    QFile file(DesktopRecentFilesPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QDomDocument List() const {
    QDomDocument list;
    // The true turns on namespace processing, which the elementsByTagNameNS lookups depend on. A
    // failed parse is recorded with the bytes, but the test goes on.
    EXPECT_TRUE(list.setContent(ListBytes(), true)) << ListBytes().toStdString();
    return list;
  }
  void WriteList(const QByteArray& bytes) const {
    // QFile creates a file but not the folder it lies in.
    QDir().mkpath(Folder.filePath("data"));
    QFile file(DesktopRecentFilesPath());
    // On failure this leaves only WriteList; the calling test continues.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // The bookmark of the href, as a namespace-aware reader finds it.
  static QDomElement Bookmark(const QDomDocument& list, const QString& href) {
    const QDomNodeList bookmarks = list.documentElement().elementsByTagName("bookmark");
    for (int i = 0; i < bookmarks.size(); ++i) {
      if (bookmarks.at(i).toElement().attribute("href") == href) {
        return bookmarks.at(i).toElement();
      }
    }
    // A null element reads every attribute as empty, so a missing bookmark fails the comparisons
    // instead of crashing.
    return {};
  }
  static QDomElement Application(const QDomElement& bookmark, const QString& name) {
    // Matched by namespace address, so the prefix a list chooses does not matter.
    const QDomNodeList apps = bookmark.elementsByTagNameNS(
        "http://www.freedesktop.org/standards/desktop-bookmarks", "application");
    for (int i = 0; i < apps.size(); ++i) {
      if (apps.at(i).toElement().attribute("name") == name) {
        return apps.at(i).toElement();
      }
    }
    return {};
  }

  QDir Folder;
};

TEST_F(DesktopRecentFilesTest, AFileGoesIntoANewListAsTheDesktopReadsIt) {
  // The Cyrillic letters and the space make the href need percent-encoding. The graph itself is
  // never created: only its name goes into the list.
  const QString file = Folder.filePath(QString::fromUtf8("мой граф.tgr"));
  ASSERT_TRUE(AddToDesktopRecentFiles(file));
  EXPECT_EQ(DesktopRecentFilesPath(), Folder.filePath("data/recently-used.xbel"));
  const QDomDocument list = List();
  EXPECT_EQ(list.documentElement().tagName(), "xbel");
  EXPECT_EQ(list.documentElement().attribute("version"), "1.0");
  const QString href = QString::fromLatin1(QUrl::fromLocalFile(file).toEncoded());
  // Two UTF-8 bytes for each letter of "мой" (D0 BC, D0 BE, D0 B9), then 20 for the space.
  EXPECT_TRUE(href.contains("%D0%BC%D0%BE%D0%B9%20")) << href.toStdString();
  const QDomElement bookmark = Bookmark(list, href);
  ASSERT_FALSE(bookmark.isNull()) << ListBytes().toStdString();
  for (const char* date : {"added", "modified", "visited"}) {
    // Only the UTC mark is checked, as the time is that of the run.
    EXPECT_TRUE(bookmark.attribute(date).endsWith('Z')) << date;
  }
  const QDomNodeList mime = bookmark.elementsByTagNameNS(
      "http://www.freedesktop.org/standards/shared-mime-info", "mime-type");
  ASSERT_EQ(mime.size(), 1);
  EXPECT_EQ(mime.at(0).toElement().attribute("type"), "application/x-dugomer-graph");
  const QDomElement app = Application(bookmark, "dugomer");
  ASSERT_FALSE(app.isNull());
  EXPECT_EQ(app.attribute("exec"), "'dugomer %u'");
  EXPECT_EQ(app.attribute("count"), "1");

  // Used again: one bookmark, counted twice.
  ASSERT_TRUE(AddToDesktopRecentFiles(file));
  // Parsed afresh, because the first document still holds the list as it was after one call.
  const QDomDocument again = List();
  EXPECT_EQ(again.documentElement().elementsByTagName("bookmark").size(), 1);
  EXPECT_EQ(Application(Bookmark(again, href), "dugomer").attribute("count"), "2");
}

TEST_F(DesktopRecentFilesTest, OtherProgramsEntriesStayAsTheyWere) {
  const QString graph = Folder.filePath("shared.tgr");
  const QString graphHref = QString::fromLatin1(QUrl::fromLocalFile(graph).toEncoded());
  // The second bookmark is for the graph but names only the file manager, so the program has to
  // join an existing entry. The dates come with and without microseconds, and both forms must
  // survive.
  const QByteArray before =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<xbel version=\"1.0\"\n"
      "      xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n"
      "      xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\"\n>\n"
      "  <bookmark href=\"file:///home/u/notes.txt\" added=\"2026-01-01T10:00:00.000001Z\" "
      "modified=\"2026-01-01T10:00:00.000001Z\" visited=\"2026-01-01T10:00:00.000001Z\">\n"
      "    <info><metadata owner=\"http://freedesktop.org\">"
      "<mime:mime-type type=\"text/plain\"/><bookmark:groups><bookmark:group>gedit</bookmark:group>"
      "</bookmark:groups><bookmark:applications><bookmark:application name=\"gedit\" "
      "exec=\"&apos;gedit %u&apos;\" modified=\"2026-01-01T10:00:00.000001Z\" count=\"3\"/>"
      "</bookmark:applications></metadata></info>\n  </bookmark>\n"
      "  <bookmark href=\"" +
      graphHref.toUtf8() +
      "\" added=\"2026-02-02T10:00:00Z\" modified=\"2026-02-02T10:00:00Z\" "
      "visited=\"2026-02-02T10:00:00Z\">\n"
      "    <info><metadata owner=\"http://freedesktop.org\">"
      "<mime:mime-type type=\"application/x-dugomer-graph\"/><bookmark:applications>"
      "<bookmark:application name=\"org.gnome.Nautilus\" exec=\"&apos;nautilus %u&apos;\" "
      "modified=\"2026-02-02T10:00:00Z\" count=\"1\"/></bookmark:applications></metadata></info>\n"
      "  </bookmark>\n</xbel>\n";
  WriteList(before);
  // Parsed and written out the same way as the result, so differences in layout or escaping do not
  // count as changes.
  QDomDocument original;
  ASSERT_TRUE(original.setContent(before, true));

  ASSERT_TRUE(AddToDesktopRecentFiles(graph));
  const QDomDocument after = List();
  ASSERT_EQ(after.documentElement().elementsByTagName("bookmark").size(), 2);
  // The other file's entry, as it was.
  const auto text = [](const QDomElement& element) {
    QString written;
    QTextStream stream(&written);
    element.save(stream, 0);
    return written;
  };
  const QString notesBefore = text(Bookmark(original, "file:///home/u/notes.txt"));
  const QString notesAfter = text(Bookmark(after, "file:///home/u/notes.txt"));
  // Two missing bookmarks would both give empty text and compare equal.
  EXPECT_FALSE(notesBefore.isEmpty());
  EXPECT_EQ(notesAfter, notesBefore);
  // The graph's entry: the file manager's part kept, the program's joined, the first date kept.
  const QDomElement shared = Bookmark(after, graphHref);
  EXPECT_EQ(shared.attribute("added"), "2026-02-02T10:00:00Z");
  EXPECT_NE(shared.attribute("modified"), "2026-02-02T10:00:00Z");
  const QDomElement nautilus = Application(shared, "org.gnome.Nautilus");
  ASSERT_FALSE(nautilus.isNull());
  EXPECT_EQ(nautilus.attribute("count"), "1");
  EXPECT_EQ(nautilus.attribute("modified"), "2026-02-02T10:00:00Z");
  // Counted per program: the file manager's 1 is not carried over into a 2.
  EXPECT_EQ(Application(shared, "dugomer").attribute("count"), "1");
}

TEST_F(DesktopRecentFilesTest, AListThatIsNotXbelIsLeftAlone) {
  // The first and last are not well-formed XML; the middle one parses, so only its root element
  // tells it from a list.
  for (const QByteArray& bytes : {QByteArray("<xbel version=\"1.0\"><bookmark"),
                                  QByteArray("<html><body/></html>"), QByteArray("\x01\x02")}) {
    WriteList(bytes);
    EXPECT_FALSE(AddToDesktopRecentFiles(Folder.filePath("a.tgr")));
    // Compared byte by byte, so even rewriting the same content in another layout would fail.
    EXPECT_EQ(ListBytes(), bytes);
  }
}

// The program's own list of recent files feeds the desktop's: what is loaded or saved (both
// reach RecentFiles::Add) is there.
TEST_F(DesktopRecentFilesTest, TheProgramsRecentFilesGoIntoIt) {
  const QString file = Folder.filePath("loaded.tgr");
  // The temporary is gone at the end of this statement, so the entry must be on disk by then.
  RecentFiles().Add(file);
  EXPECT_FALSE(
      Bookmark(List(), QString::fromLatin1(QUrl::fromLocalFile(file).toEncoded())).isNull());
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
