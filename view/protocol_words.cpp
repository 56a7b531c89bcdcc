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
  return Translation() != nullptr ? Translation()(word) : std::string(word);
}
