// Basic types and limits of a graph document.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A colour written $BBGGRR: blue in the high byte, red in the low byte.
using TColor = std::uint32_t;

constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clNavy = 0x800000;
constexpr TColor clGray = 0x808080;
constexpr TColor clBlack = 0x000000;
constexpr TColor clRed = 0x0000FF;

// Marks a missing arc; the algorithms also use it as infinity.
constexpr std::int32_t NoEdge = 214748364;  // $0CCCCCCC
// The largest legal weight or cost.
constexpr std::int32_t MaxWeight = NoEdge - 1;
// A graph holds at most this many vertices.
constexpr int MaxVertices = 10;

// What the grid shows, how edges are labelled and what a shortest path measures.
constexpr std::uint8_t WeightsView = 1;
constexpr std::uint8_t FlowView = 3;
constexpr std::uint8_t CostView = 4;
constexpr std::uint8_t CostFlowView = 5;

// Asks a result drawing, or a result's flows, for the finished run.
inline constexpr std::size_t AllSteps = static_cast<std::size_t>(-1);

// A growable array of 32-bit signed integers.
using IntArray = std::vector<std::int32_t>;

// A square matrix M[row][col]; the row is the tail and the column the head of an arc.
class ContMatrix {
 public:
  // Resizing to n by n keeps the cells inside both sizes and fills new cells with 0.
  void Resize(int n);
  int Size() const { return static_cast<int>(Rows.size()); }
  IntArray& operator[](int row) { return Rows[static_cast<std::size_t>(row)]; }
  const IntArray& operator[](int row) const { return Rows[static_cast<std::size_t>(row)]; }
  bool operator==(const ContMatrix& other) const = default;

 private:
  std::vector<IntArray> Rows;
};

// A font as the graph owns it: a plain value, applied to a surface when drawing.
struct FontSpec {
  std::string Face;
  int Size = 0;  // points
  bool Bold = false;
  bool Italic = false;
  TColor Color = 0;
  bool operator==(const FontSpec& other) const = default;
};

// A vertex: its centre on the picture.
struct VertexRec {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  bool operator==(const VertexRec& other) const = default;
};

// The vertex table: entries -1 to 10, of which vertices use 0 to VertexCount-1.
class VertexTable {
 public:
  static constexpr int First = -1;
  static constexpr int Last = MaxVertices;
  VertexRec& operator[](int v) { return Entries[static_cast<std::size_t>(v - First)]; }
  const VertexRec& operator[](int v) const { return Entries[static_cast<std::size_t>(v - First)]; }
  bool operator==(const VertexTable& other) const = default;

 private:
  VertexRec Entries[Last - First + 1];
};

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point& other) const = default;
};

// True when the text is not empty and holds only the ASCII digits 0 to 9.
bool IsDigitString(const std::string& text);
