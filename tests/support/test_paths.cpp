/*
 * Builds test paths from two directories fixed at compile time.
 */
#include "support/test_paths.h"

#include <filesystem>

std::string FixturePath(const std::string& name) {
  return std::string(DUGOMER_SOURCE_DIR) + "/tests/fixtures/" + name;
}

// Asking for the same name again deletes what was written there, so tests need different names.
std::string ScratchFolder(const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(DUGOMER_BINARY_DIR) / "test-scratch" / name;
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  fs::create_directories(folder);
  return folder.string();
}
