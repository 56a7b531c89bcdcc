// Why each step of a run is taken: one line of Russian per step, put together from the values
// the run recorded. The protocol panel shows the reason of the step shown, its copy and the
// console report give them all.
#pragma once

#include <string>
#include <vector>

#include "view/shown_picture.h"

// One reason per row of the run's protocol, in order; none for a run that gives none.
std::vector<std::string> StepReasons(const AlgorithmRun& run);
