// Arbitrary bytes as a graph file in a real folder, through LoadFromFile and SaveToFile: a
// refused file leaves the graph alone and says what is wrong in clean text that names the
// file in full; a read one is saved over a target of one of several kinds (a new file, the file
// itself, an existing one, one behind a symbolic link, a dangling link, a hard link), read back
// and saved again, giving the same bytes each time, keeping every link, and leaving nothing
// else in the folder.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "model/poly_graph.h"
#include "model/tgr_format.h"
#include "model/utf8.h"

namespace {

namespace fs = std::filesystem;

// A folder of its own, on a memory file system where there is one (saves sync to the disk).
fs::path MakeFolder() {
  std::error_code error;
  const fs::path base =
      fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
  std::string pattern = (base / "dugomer-fuzz-XXXXXX").string();
  Require(::mkdtemp(pattern.data()) != nullptr, "mkdtemp");
  return fs::path(pattern);
}

void RemoveFolder();

const fs::path& Folder() {
  static const fs::path folder = MakeFolder();
  // Registered once the folder is made, so that it is removed before its name is destroyed.
  static const bool removedAtExit = std::atexit(RemoveFolder) == 0;
  (void)removedAtExit;
  return folder;
}

void RemoveFolder() {
  std::error_code error;
  fs::remove_all(Folder(), error);
}

std::string Path(const char* name) {
  return (Folder() / name).string();
}

std::string Read(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Write(const std::string& name, std::string_view bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  Require(static_cast<bool>(out), "writing the input");
}

std::vector<std::string> Entries() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(Folder())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Well-formed UTF-8 without control characters: what a message box can show as it is.
bool CleanText(const std::string& text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      return false;
    }
  }
  return IsWellFormedUtf8(text);
}

// The kinds of target a save meets, and the names the folder holds afterwards.
enum class Target { NewFile, TheInput, ExistingFile, ThroughLink, DanglingLink, HardLink, Count };

// Sets the target up; returns the name to save to and the file that ends up with the content.
std::pair<std::string, std::string> Prepare(Target kind, std::vector<std::string>& entries) {
  entries = {"in.tgr"};
  const std::string out = Path("out.tgr");
  switch (kind) {
    case Target::NewFile:
      entries.push_back("out.tgr");
      return {out, out};
    case Target::TheInput:
      return {Path("in.tgr"), Path("in.tgr")};
    case Target::ExistingFile:
      Write(out, "old");
      entries.push_back("out.tgr");
      return {out, out};
    case Target::ThroughLink:
      Write(out, "old");
      fs::create_symlink("out.tgr", Path("link.tgr"));
      entries.insert(entries.end(), {"link.tgr", "out.tgr"});
      return {Path("link.tgr"), out};
    case Target::DanglingLink:
      fs::create_symlink("out.tgr", Path("link.tgr"));
      entries.insert(entries.end(), {"link.tgr", "out.tgr"});
      return {Path("link.tgr"), out};
    case Target::HardLink:
      Write(out, "old");
      fs::create_hard_link(out, Path("other.tgr"));
      entries.insert(entries.end(), {"other.tgr", "out.tgr"});
      return {out, Path("other.tgr")};
    case Target::Count:
      break;
  }
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (const auto& entry : fs::directory_iterator(Folder())) {
    fs::remove_all(entry.path());
  }
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string in = Path("in.tgr");
  Write(in, input);

  PolyGraph graph = StartingGraph();
  std::string error;
  if (!graph.LoadFromFile(in, &error)) {
    Require(StillStartingGraph(graph), "a refused file leaves the graph alone");
    Require(error.find("«" + in + "»") != std::string::npos, "the refusal names the file");
    Require(CleanText(error), "the refusal is clean text");
    Require(Read(in) == input && Entries() == std::vector<std::string>{"in.tgr"},
            "a refused load changes no file");
    return 0;
  }

  std::vector<std::string> entries;
  const auto kind = static_cast<Target>(size % static_cast<std::size_t>(Target::Count));
  const auto [target, holder] = Prepare(kind, entries);
  std::sort(entries.begin(), entries.end());
  Require(graph.SaveToFile(target, &error), "a read graph can be saved");
  const std::string written = Read(holder);
  Require(written == FormatTgr(graph), "the file holds what the writer formats");

  PolyGraph back = StartingGraph();
  Require(back.LoadFromFile(target, &error), "a saved file loads");
  Require(back.SaveToFile(target, &error), "and saves again");
  Require(Read(holder) == written, "save, load and save again give the same bytes");
  Require(kind != Target::HardLink || Read(Path("out.tgr")) == written, "both names agree");
  Require((kind != Target::ThroughLink && kind != Target::DanglingLink) ||
              fs::is_symlink(Path("link.tgr")),
          "a link stays a link");
  Require(Entries() == entries, "nothing else is left in the folder");
  return 0;
}
