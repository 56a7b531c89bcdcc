// Whole files read and written without surprises: a read takes only a regular file and never
// blocks on a pipe or a device; a write never leaves a half-written file where a whole one was
// (not even when the program is killed), keeps the file's owner, group, mode, access list,
// extended attributes and links, and leaves no temporary file behind when it ends (one a
// killed save left is removed by the next save of that file).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

enum class ReadResult { Read, TooLong, Failed };

// Reads the whole regular file into bytes. Stops with TooLong as soon as it holds more than
// limit bytes. Failed when the name is not a regular file (a FIFO, a device, a socket, a
// folder: refused at once, without waiting on it) or cannot be read; a file that says it is
// regular but has nothing to give (the kernel's message log) is given up after about a second.
// errorText then gets a Russian message naming the full path and the cause.
ReadResult ReadRegularFile(const std::string& fileName, std::size_t limit, std::string& bytes,
                           std::string* errorText);

// Makes bytes the whole content of the file. Symbolic links are followed to the file they name,
// which is created when it does not exist yet. A file is replaced by a complete new copy (a
// temporary file beside it, renamed over it) that gets its owner, group, mode, access list and
// extended attributes; it is written in place instead when it has other hard links, when its
// owner, group or one of its attributes cannot be given to a new copy, or when the folder
// refuses new files while the file itself may be written. A file
// the user may not write is refused. On failure returns false and puts into errorText a
// Russian message with the full path, the cause and what became of the old file.
bool WriteFileSafely(const std::string& fileName, std::string_view bytes, std::string* errorText);

// Puts a new file with bytes under the name itself: whatever stands there (a symbolic or a hard
// link included) is replaced, never written through. For scratch files the program keeps for
// itself. Messages as above.
bool ReplaceNameWithFile(const std::string& fileName, std::string_view bytes,
                         std::string* errorText);
