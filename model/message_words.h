// The messages of the model and of the exchange formats (the *_texts.h tables beside them) in the
// language in use. The ui layer and the console report, which load the translations, set the
// translation once at start; until then, and where a text has none, each text stands as written.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text for Qt's translation tools (lupdate) where no Qt header is included: the text
// itself, as Qt defines it.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// A text of a table with the context it is translated in (the table's name).
struct MessageText {
  const char* Context;
  const char* Source;
};

// Gives a text of a table in the language in use; one for every table below ui/ (the model's,
// the exchange formats', view/'s and practice/'s words).
using MessageTranslation = std::string (*)(const char* context, const char* text);

// Sets the translation (none: every text as written) and gives back the one set before.
MessageTranslation SetMessageTranslation(MessageTranslation translation);

// The text in the language in use.
std::string Said(const MessageText& text);

// The text in the language in use with %1, %2, … replaced by the values in order; a value is
// put in as it is, a % in it stays.
std::string Said(const MessageText& text, std::initializer_list<std::string_view> values);
