// The words of the protocols (view/protocol_texts.h) in the language in use. The ui layer and the
// console report, which load the translations, set the translation once at start; until then,
// and where a word has none, each word stands as written.
#pragma once

#include <string>

// Gives a word of ProtocolTexts in the language in use.
using WordTranslation = std::string (*)(const char* word);

void SetWordTranslation(WordTranslation translation);

// The word in the language in use.
std::string Word(const char* word);
