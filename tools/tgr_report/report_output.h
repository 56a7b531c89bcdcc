// The two forms of the report: plain Russian text and one JSON object per line.
#pragma once

#include <ostream>

#include "tools/tgr_report/graph_report.h"

// Vertex numbers are written from 1, as the user sees them. With steps, each algorithm's
// protocol follows its result.
void WriteText(std::ostream& out, const GraphReport& report, bool steps = false);
void WriteJson(std::ostream& out, const GraphReport& report, bool steps = false);
