// The words of the protocols (view/protocol_texts.h) and of the other tables of view/ and
// practice/ in the language in use, through the same translation as the model's messages
// (model/message_words.h), which the ui layer and the console report set once at start; until
// then, and where a word has none, each word stands as written.
#pragma once

#include <string>

#include "model/message_words.h"

// A word of ProtocolTexts in the language in use.
std::string Word(const char* word);

// A word of the table named by context in the language in use.
std::string Word(const char* context, const char* word);

// While one lives, every word stands as written, for what reads the same in every language
// (the report's JSON).
class WordsAsWritten {
 public:
  WordsAsWritten();
  ~WordsAsWritten();
  WordsAsWritten(const WordsAsWritten&) = delete;
  WordsAsWritten& operator=(const WordsAsWritten&) = delete;

 private:
  MessageTranslation Saved;
};
