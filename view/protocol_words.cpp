#include "view/protocol_words.h"

namespace {

WordTranslation& Translation() {
  static WordTranslation translation = nullptr;
  return translation;
}

}  // namespace

void SetWordTranslation(WordTranslation translation) {
  Translation() = translation;
}

std::string Word(const char* word) {
  return Word("ProtocolTexts", word);
}

std::string Word(const char* context, const char* word) {
  return Translation() != nullptr ? Translation()(context, word) : std::string(word);
}

WordsAsWritten::WordsAsWritten() : Saved(Translation()) {
  Translation() = nullptr;
}

WordsAsWritten::~WordsAsWritten() {
  Translation() = Saved;
}
