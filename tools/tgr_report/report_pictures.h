// --picture FOLDER: for each graph file read, its picture in the weights view, drawn with the
// work window's own code, as FOLDER/NAME.png (the pixels of the window's graph.bmp) and
// FOLDER/NAME.svg. Qt draws them without a display, on its offscreen platform.
#pragma once

#include <memory>
#include <string>

class PolyGraph;
class QGuiApplication;

// Qt's drawing for the pictures, for as long as the object lives; made only when pictures are
// asked for, so that the report itself never needs Qt.
class PictureDrawing {
 public:
  explicit PictureDrawing(const char* program);
  ~PictureDrawing();
  PictureDrawing(const PictureDrawing&) = delete;
  PictureDrawing& operator=(const PictureDrawing&) = delete;

  // Makes the folder (with the folders above it) when it is not there; false with a Russian
  // message in error when it cannot be made or is no folder.
  static bool MakeFolder(const std::string& folder, std::string& error);

 private:
  int Argc = 1;
  char* Argv[2] = {};
  std::unique_ptr<QGuiApplication> Application;
};

// The pictures' name for a file named on the command line: its name without its folder and
// without ".tgr"; "stdin" for standard input.
std::string PictureName(const std::string& file);

// The pictures' files in the folder, as a message names them.
std::string PicturePath(const std::string& folder, const std::string& name, const char* suffix);

// Draws the graph, as it was read, and writes both pictures; false with a Russian message in
// error (the full path and the cause) when one of them cannot be written.
bool WriteGraphPictures(const PolyGraph& graph, const std::string& folder, const std::string& name,
                        std::string& error);

struct GraphReport;

// With --steps: each run of the report as pictures, one a step with its row of the protocol
// and its reason (paint/step_pages.h), as FOLDER/NAME-RUN-step-00.png, ...; RUN is path, tree,
// colours, flow and costflow. False with a Russian message in error.
bool WriteStepPictureFiles(PolyGraph& graph, const GraphReport& report, const std::string& folder,
                           const std::string& name, std::string& error);
