// Where tests find their fixtures and may write scratch files.
#pragma once

#include <string>

// A file under tests/fixtures/ of the source tree.
std::string FixturePath(const std::string& name);
// A fresh empty folder for one test under the build tree.
std::string ScratchFolder(const std::string& name);
