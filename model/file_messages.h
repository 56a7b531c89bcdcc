// The pieces of the Russian messages about files: why an operation failed, what kind of thing
// stands where a file was expected, and text from a file or a path quoted so that it cannot
// garble the message.
#pragma once

#include <sys/types.h>
#include <cstddef>
#include <string>
#include <string_view>

// Why a file operation failed (errno), in lower case and without a full stop.
std::string FailureReason(int error);

// What stands at a name that is not a regular file ("это канал (FIFO), а не обычный файл"), for
// the file type bits of st_mode.
std::string NotARegularFileReason(mode_t mode);

// The text as far as it is printable UTF-8; every other byte (control characters, broken or
// misleading sequences) shows as \xNN. Longer than maxCharacters characters, it is cut at a
// character boundary and ends with "…".
std::string PrintableText(std::string_view text, std::size_t maxCharacters);

// The text in «» as far as it is printable UTF-8; every other byte (control characters,
// broken or misleading sequences) shows as \xNN. Longer than maxCharacters characters, it is
// cut at a character boundary and ends with "…".
std::string QuotedText(std::string_view text, std::size_t maxCharacters);

// A file name as the user reads it in a message: in «», made absolute against the current
// folder, with unprintable bytes shown as \xNN.
std::string QuotedFileName(const std::string& fileName);
