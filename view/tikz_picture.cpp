// A drawing surface that writes TikZ instead of pixels, and the document around its picture.
#include "view/tikz_picture.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "view/drawing_surface.h"
#include "view/shown_picture.h"

namespace {

// The text metrics of a bold 8-point font, in pixels of the picture.
constexpr int CharacterWidth = 6;
constexpr int LineHeight = 12;

// Each drawing call appends one TikZ command to Out, in call order, so later shapes cover earlier
// ones as on a screen. The pen, brush and font are read at the moment of the call. Colours are
// named on first use and gathered in the map, which is why Definitions is complete only after the
// drawing is finished.
class TikzSurface : public DrawingSurface {
 public:
  // The right and bottom edges of the box are exclusive, hence the 1 taken off: a box from 10 to
  // 21 is written as 10 to 20.
  void Rectangle(int x1, int y1, int x2, int y2) override {
    Out += Command() + " (" + Coordinates(x1, y1) + ") rectangle (" + Coordinates(x2 - 1, y2 - 1) +
           ");\n";
  }
  // Turns the box into a centre and two radii under the same exclusive edges: 0 to 11 gives centre
  // 5 and radius 5. Dividing by 2.0 keeps the halves of boxes of even size.
  void Ellipse(int x1, int y1, int x2, int y2) override {
    char size[64];
    std::snprintf(size, sizeof size, "%g and %g", (x2 - x1 - 1) / 2.0, (y2 - y1 - 1) / 2.0);
    char centre[64];
    std::snprintf(centre, sizeof centre, "%g,%g", (x1 + x2 - 1) / 2.0, (y1 + y2 - 1) / 2.0);
    Out += Command() + " (" + centre + ") ellipse (" + size + ");\n";
  }
  void TextOut(int x, int y, const std::string& text) override {
    const std::string shown = Escaped(text);
    // A text of which nothing survives the escaping gets no node, not even its background.
    if (shown.empty()) {
      return;
    }
    // A TikZ node is placed by its centre, while the call gives the top-left corner. The text "12"
    // at (10, 10) measures 12 by 12 and is placed at (16, 16). The measure uses the original text,
    // since escapes are not printed characters.
    char place[64];
    std::snprintf(place, sizeof place, "%g,%g", x + TextWidth(text) / 2.0,
                  y + TextHeight(text) / 2.0);
    std::string style = "font=\\footnotesize";
    if (Font.Bold) {
      style += "\\bfseries";
    }
    if (Font.Italic) {
      style += "\\itshape";
    }
    Out += "\\node[inner sep=0pt,text=" + Colour(Font.Color) +
           (Brush.Fills() ? ",fill=" + Colour(Brush.Color) : std::string()) + "," + style +
           "] at (" + place + ") {" + shown + "};\n";
  }
  int TextWidth(const std::string& text) override {
    return CharacterWidth * static_cast<int>(Characters(text));
  }
  int TextHeight(const std::string&) override { return LineHeight; }

  // The colours used, defined before the drawing.
  std::string Definitions() const {
    std::string out;
    // A TColor keeps red in its lowest byte, then green, then blue: 0x0000C0 is written as
    // 192,0,0.
    for (const auto& [colour, name] : Colours) {
      out += "\\definecolor{" + name + "}{RGB}{" + std::to_string(colour & 0xFF) + "," +
             std::to_string((colour >> 8) & 0xFF) + "," + std::to_string((colour >> 16) & 0xFF) +
             "}\n";
    }
    return out;
  }
  std::string Out;

 protected:
  void DoLineTo(int x1, int y1, int x2, int y2) override {
    Out += "\\draw[" + PenOptions() + "] (" + Coordinates(x1, y1) + ") -- (" + Coordinates(x2, y2) +
           ");\n";
  }

 private:
  static std::string Coordinates(int x, int y) {
    return std::to_string(x) + "," + std::to_string(y);
  }

  // Counts characters of UTF-8 text by skipping continuation bytes, those of the form 10xxxxxx.
  // The infinity sign takes three bytes and counts as one.
  static std::size_t Characters(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
      return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
  }

  // The text as LaTeX sets it: its special characters escaped, infinity as the sign, other
  // characters beyond ASCII left out (a label is numbers and brackets).
  static std::string Escaped(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (text.compare(i, 3, "\xE2\x88\x9E") == 0) {
        out += "$\\infty$";
        // Skips two of the sign's three bytes; the loop's own increment skips the last.
        i += 2;
      } else if (std::string_view("#$%&_{}").find(c) != std::string_view::npos) {
        out += std::string("\\") + c;
      } else if (c == '\\' || c == '~' || c == '^') {
        // A backslash before these three would mean a line break or an accent, so they are set by
        // character code. The braces end the number before a digit that may follow.
        out += "{\\char" + std::to_string(static_cast<int>(c)) + "}";
      } else if (static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F) {
        out += c;
      }
    }
    return out;
  }

  // Gives the same colour the same name. The suffix is the count of colours so far in base 26,
  // lowest digit first and in letters only: 0 gives a, 25 gives z, 26 gives ab.
  std::string Colour(TColor colour) {
    const auto found = Colours.find(colour);
    if (found != Colours.end()) {
      return found->second;
    }
    std::string name = "dugomer";
    for (std::size_t n = Colours.size();; n /= 26) {
      name += static_cast<char>('a' + n % 26);
      if (n < 26) {
        break;
      }
    }
    Colours.emplace(colour, name);
    return name;
  }

  std::string PenOptions() {
    char width[32];
    // One pixel is 0.75pt, the same scale as the picture's axes, so a pen of 2 is 1.5pt wide.
    // Widths below 1 are drawn as 1.
    std::snprintf(width, sizeof width, "line width=%gpt", 0.75 * std::max(Pen.Width, 1));
    return std::string(width) + ",draw=" + Colour(Pen.Color) + (Pen.DrawsDashed() ? ",dashed" : "");
  }

  std::string Command() {
    if (Brush.Fills()) {
      return "\\filldraw[" + PenOptions() + ",fill=" + Colour(Brush.Color) + "]";
    }
    return "\\draw[" + PenOptions() + "]";
  }

  std::map<TColor, std::string> Colours;
};

}  // namespace

// The graph is resized to its picture for the drawing, at least 1 by 1, and then given back its
// former image size; that is why it is not const.
std::string TikzPicture(PolyGraph& graph, const ShownPicture& shown) {
  const int width = graph.ImageWidth;
  const int height = graph.ImageHeight;
  graph.SetImageSize(std::max(graph.PictureWidth, 1), std::max(graph.PictureHeight, 1));
  TikzSurface surface;
  DrawShownPicture(graph, shown, surface);
  graph.SetImageSize(width, height);
  // The y unit is negative because the surface counts downwards and TikZ upwards. The definitions
  // go before the commands that use their names.
  return "% Дугомер: the graph's picture. Paste the tikzpicture into a document that says\n"
         "% \\usepackage{tikz}.\n"
         "\\documentclass{article}\n"
         "\\usepackage{tikz}\n"
         "\\pagestyle{empty}\n"
         "\\begin{document}\n"
         "\\noindent\n"
         "\\begin{tikzpicture}[x=0.75pt,y=-0.75pt]\n" +
         surface.Definitions() + surface.Out +
         "\\end{tikzpicture}\n"
         "\\end{document}\n";
}
