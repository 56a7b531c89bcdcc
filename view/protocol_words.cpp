/*
 * Looks words up through the translation that messages use, and suspends that translation for a
 * scope.
 */
#include "view/protocol_words.h"

std::string Word(const char* word) {
  return Word("ProtocolTexts", word);
}

std::string Word(const char* context, const char* word) {
  return Said(MessageText{context, word});
}

WordsAsWritten::WordsAsWritten() : Saved(SetMessageTranslation(nullptr)) {}

WordsAsWritten::~WordsAsWritten() {
  SetMessageTranslation(Saved);
}
