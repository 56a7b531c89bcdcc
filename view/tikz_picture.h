// The graph's picture as a TikZ drawing for LaTeX reports: the very drawing calls of the window's
// picture (positions, arrows, labels, a shown result's colours) written as TikZ commands, one
// pixel to 0.75 pt. The file is a whole document that pdflatex compiles as it is; the part
// between "\begin{tikzpicture}" and "\end{tikzpicture}" can be pasted into any document that
// loads the tikz package.
#pragma once

#include <string>

class PolyGraph;
struct ShownPicture;

std::string TikzPicture(PolyGraph& graph, const ShownPicture& shown);
