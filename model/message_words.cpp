// The translation of the model's messages and the filling of their places.
#include "model/message_words.h"

#include <cstddef>
#include <vector>

namespace {

// Set up on first use, so a call during static initialisation finds null, not an unbuilt object.
MessageTranslation& Translation() {
  static MessageTranslation translation = nullptr;
  return translation;
}

}  // namespace

// The previous one is returned so that a caller can put it back; null restores the source texts.
MessageTranslation SetMessageTranslation(MessageTranslation translation) {
  const MessageTranslation before = Translation();
  Translation() = translation;
  return before;
}

std::string Said(const MessageText& text) {
  return Translation() != nullptr ? Translation()(text.Context, text.Source)
                                  : std::string(text.Source);
}

std::string Said(const MessageText& text, std::initializer_list<std::string_view> values) {
  const std::string pattern = Said(text);
  const std::vector<std::string_view> given(values);
  std::string said;
  said.reserve(pattern.size());
  // A single pass over the pattern: a "%2" inside an inserted value stays text.
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
        pattern[i + 1] <= '9') {
      const auto place = static_cast<std::size_t>(pattern[i + 1] - '1');
      // With two values given, "%3" has none and is copied as written.
      if (place < given.size()) {
        said.append(given[place]);
        ++i;
        continue;
      }
    }
    said += pattern[i];
  }
  return said;
}
