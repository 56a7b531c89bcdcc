// The model's messages through the translation hook: the places are filled once, in order and
// as often as the text names them, a value that itself holds %1 is left as it is, and a message
// built by the model takes the translation's words and order.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/file_message_texts.h"
#include "model/file_messages.h"
#include "model/message_words.h"
#include "model/poly_graph.h"
#include "support/test_paths.h"

namespace {

constexpr MessageText Sample{"SampleTexts", "%2 и %1, снова %2; 100% и %9"};

TEST(MessageWords, FillsThePlacesOfTheText) {
  EXPECT_EQ(Said(Sample, {"один", "два"}), "два и один, снова два; 100% и %9");
  // A value is not read for places: a file named %2 stays so named.
  EXPECT_EQ(Said(Sample, {"%2", "«%1»"}), "«%1» и %2, снова «%1»; 100% и %9");
  EXPECT_EQ(Said(Sample), Sample.Source);
}

// A translation that gives the quotes and the reading failure of its own language.
std::string Translated(const char* context, const char* text) {
  if (std::strcmp(context, "FileMessageTexts") != 0) {
    return text;
  }
  if (std::strcmp(text, FileMessageTexts::Quoted.Source) == 0) {
    return "“%1”";
  }
  if (std::strcmp(text, FileMessageTexts::OpenFailed.Source) == 0) {
    return "%2: could not open %1.";
  }
  if (std::strcmp(text, FileMessageTexts::NoSuchFile.Source) == 0) {
    return "no such file";
  }
  return text;
}

TEST(MessageWords, TheModelsMessagesTakeTheTranslation) {
  const std::string missing = ScratchFolder("message_words") + "/нет.tgr";
  PolyGraph graph;
  std::string russian;
  ASSERT_FALSE(graph.LoadFromFile(missing, &russian));
  EXPECT_EQ(russian, "Не удалось открыть файл «" + missing + "»: нет такого файла или папки.");

  SetMessageTranslation(&Translated);
  std::string english;
  EXPECT_FALSE(graph.LoadFromFile(missing, &english));
  SetMessageTranslation(nullptr);
  EXPECT_EQ(english, "no such file: could not open “" + missing + "”.");

  std::string again;
  EXPECT_FALSE(graph.LoadFromFile(missing, &again));
  EXPECT_EQ(again, russian);
}

}  // namespace
