// Reading and writing .tgr files. (Being written.)
#include "model/poly_graph.h"

bool PolyGraph::SaveToFile(const std::string&, std::string* errorText) {
  if (errorText)
    *errorText = "Запись файлов ещё не готова.";
  return false;
}

bool PolyGraph::LoadFromFile(const std::string&, std::string* errorText) {
  if (errorText)
    *errorText = "Чтение файлов ещё не готово.";
  return false;
}
