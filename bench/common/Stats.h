#pragma once

#include <vector>

// Middle value (mean of the two middle ones for an even count); the input is copied, not sorted
// in place, so callers may keep their samples in measurement order.
double Median(std::vector<double> samples);
