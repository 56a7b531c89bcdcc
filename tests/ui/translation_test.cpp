// The English translation is complete: every text of every text table (each file named
// *texts.cpp or *texts.h under ui/, view/, tools/, model/, exchange/ and practice/, found afresh
// at each run) that holds a Cyrillic letter is marked for the translation tools, and the built
// translation gives each marked text a finished English text of its own, with the & of a menu key where the Russian
// has one. A failure names the table, the line and the text, so that a new text is added to
// translations/dugomer_en.ts (cmake --build build -t update_translations, then its
// <translation> filled in) before it reaches a user.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <vector>

#include "support/gui_test_main.h"
#include "ui/language/language.h"

namespace {

struct TableText {
  QString Where;    // "ui/work/texts.cpp:12"
  QString Context;  // the first argument of QT_TRANSLATE_NOOP; empty when not marked
  QString Source;
};

bool HasCyrillic(const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF) {
      return true;
    }
  }
  return false;
}

// The text of one C++ string literal starting at quote (escapes read as the compiler does for
// the ones the tables use); end is set past its closing quote.
QString Literal(const QString& code, qsizetype quote, qsizetype& end) {
  QString text;
  qsizetype i = quote + 1;
  while (i < code.size() && code[i] != QChar('"')) {
    if (code[i] == QChar('\\') && i + 1 < code.size()) {
      const QChar e = code[i + 1];
      text += e == QChar('n')   ? QChar('\n')
              : e == QChar('r') ? QChar('\r')
              : e == QChar('t') ? QChar('\t')
                                : e;
      i += 2;
    } else {
      text += code[i++];
    }
  }
  end = i + 1;
  return text;
}

qsizetype SkipSpace(const QString& code, qsizetype i) {
  while (i < code.size() && code[i].isSpace()) {
    ++i;
  }
  return i;
}

// Every string (adjacent literals joined) of a table outside comments, with its context when it
// is the text of a QT_TRANSLATE_NOOP.
std::vector<TableText> TextsOf(const QString& path, const QString& name) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  const QString code = QString::fromUtf8(file.readAll());
  std::vector<TableText> texts;
  QString pendingContext;  // the context of a QT_TRANSLATE_NOOP whose text comes next
  int stringsInMacro = -1;
  qsizetype i = 0;
  while (i < code.size()) {
    if (code.mid(i, 2) == QLatin1String("//")) {
      i = code.indexOf(QChar('\n'), i);
      i = i < 0 ? code.size() : i;
    } else if (code.mid(i, 2) == QLatin1String("/*")) {
      i = code.indexOf(QLatin1String("*/"), i) + 2;
    } else if (code[i] == QChar('\'')) {
      i = code.indexOf(QChar('\''), i + (code[i + 1] == QChar('\\') ? 3 : 2)) + 1;
    } else if (code.mid(i, 17) == QLatin1String("QT_TRANSLATE_NOOP") &&
               code.mid(i - 8, 8) != QLatin1String("#define ") &&
               code.mid(i - 8, 8) != QLatin1String("#ifndef ")) {
      stringsInMacro = 0;
      i += 17;
    } else if (code[i] == QChar('"')) {
      const int line = static_cast<int>(code.left(i).count(QChar('\n'))) + 1;
      QString text;
      qsizetype end = i;
      do {
        text += Literal(code, SkipSpace(code, end), end);
      } while (SkipSpace(code, end) < code.size() && code[SkipSpace(code, end)] == QChar('"'));
      i = end;
      if (stringsInMacro == 0) {
        pendingContext = text;
        stringsInMacro = 1;
        continue;
      }
      TableText found{QStringLiteral("%1:%2").arg(name).arg(line), QString(), text};
      if (stringsInMacro == 1) {
        found.Context = pendingContext;
        stringsInMacro = -1;
      }
      if (HasCyrillic(text) || !found.Context.isEmpty()) {
        texts.push_back(found);
      }
    } else {
      ++i;
    }
  }
  return texts;
}

std::vector<TableText> AllTableTexts() {
  std::vector<TableText> texts;
  const QString top = QStringLiteral(DUGOMER_SOURCE_DIR);
  for (const char* folder : {"ui", "view", "tools", "model", "exchange", "practice"}) {
    QDirIterator files(top + QChar('/') + QLatin1String(folder),
                       {QStringLiteral("*texts.cpp"), QStringLiteral("*texts.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
      const QString path = files.next();
      const std::vector<TableText> found = TextsOf(path, path.mid(top.size() + 1));
      texts.insert(texts.end(), found.begin(), found.end());
    }
  }
  return texts;
}

QString Shown(const QString& text) {
  return QString(text)
      .replace(QChar('\n'), QLatin1String("\\n"))
      .replace(QChar('\r'), QLatin1String("\\r"));
}

TEST(Translation, EveryTextOfTheTablesHasItsEnglish) {
  QTranslator english;
  ASSERT_TRUE(LoadProgramTranslation(english, Language::English))
      << "no dugomer_en.qm in " DUGOMER_BINARY_DIR "/translations";
  const std::vector<TableText> texts = AllTableTexts();
  ASSERT_GT(texts.size(), 200u) << "the text tables were not found under " DUGOMER_SOURCE_DIR;
  for (const TableText& t : texts) {
    const std::string where =
        (t.Where + QLatin1String(": \"") + Shown(t.Source) + QChar('"')).toStdString();
    if (t.Context.isEmpty()) {
      ADD_FAILURE() << where << " is not marked with QT_TRANSLATE_NOOP(\"Context\", ...)";
      continue;
    }
    const QString translation =
        english.translate(t.Context.toUtf8().constData(), t.Source.toUtf8().constData());
    if (translation.isEmpty()) {
      ADD_FAILURE() << where << " has no English in translations/dugomer_en.ts (context "
                    << t.Context.toStdString() << ")";
      continue;
    }
    if (HasCyrillic(t.Source)) {
      EXPECT_NE(translation, t.Source) << where << " is left in Russian";
    }
    EXPECT_EQ(t.Source.count(QChar('&')) > 0, translation.count(QChar('&')) > 0)
        << where << ": the menu key's & is not carried over into \""
        << Shown(translation).toStdString() << '"';
    for (const QString& place : {QStringLiteral("%1"), QStringLiteral("%2")}) {
      EXPECT_EQ(t.Source.contains(place), translation.contains(place))
          << where << ": " << place.toStdString() << " is not carried over";
    }
  }
}

// The source file of the translation holds no unfinished and no left-over entry.
TEST(Translation, TheTranslationSourceIsFinished) {
  QFile file(QStringLiteral(DUGOMER_SOURCE_DIR "/translations/dugomer_en.ts"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString ts = QString::fromUtf8(file.readAll());
  const QRegularExpression unfinished(QStringLiteral(
      "<source>([^<]*)</source>\\s*<translation type=\"(unfinished|vanished|obsolete)\""));
  for (auto match = unfinished.globalMatch(ts); match.hasNext();) {
    const auto m = match.next();
    ADD_FAILURE() << "translations/dugomer_en.ts: \"" << m.captured(1).toStdString() << "\" is "
                  << m.captured(2).toStdString();
  }
  EXPECT_TRUE(ts.contains(QLatin1String("sourcelanguage=\"ru\"")));
  EXPECT_TRUE(ts.contains(QLatin1String("language=\"en\"")));
}

// The rule of the desktop's languages: English only where English comes before Russian.
TEST(Translation, TheDesktopsLanguagesDecide) {
  struct Case {
    QStringList Languages;
    Language Expected;
  };
  const std::vector<Case> cases = {
      {{"ru-RU"}, Language::Russian},          {{"en-US", "en"}, Language::English},
      {{"en-GB", "ru-RU"}, Language::English}, {{"ru-RU", "en-GB"}, Language::Russian},
      {{"de-DE", "en-US"}, Language::English}, {{"de-DE", "ru", "en"}, Language::Russian},
      {{"fr-FR"}, Language::Russian},          {{}, Language::Russian},
      {{"en_US"}, Language::English},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DesktopLanguage(c.Languages), c.Expected) << c.Languages.join(',').toStdString();
  }
  // The tests run under LANG=C.UTF-8: no one chose English.
  EXPECT_EQ(DesktopLanguage(), Language::Russian);
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
