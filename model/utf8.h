// UTF-8 as the program checks it in what files and file names hold: the one decoder of the
// messages about files, the console report's JSON and the checks on both.
#pragma once

#include <cstddef>
#include <string_view>

// The length of the well-formed UTF-8 sequence at the start of text and, when codePoint is
// given, its code point there; 0 when there is none (empty text, a stray continuation byte, an
// overlong form, a surrogate, a value above U+10FFFF, a cut-off sequence).
std::size_t Utf8SequenceLength(std::string_view text, char32_t* codePoint = nullptr);

// Whether the whole text is well-formed UTF-8.
bool IsWellFormedUtf8(std::string_view text);
