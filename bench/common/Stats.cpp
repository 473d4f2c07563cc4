/*
 * Sorts a copy and takes the middle: {4,1,3,2} gives (2+3)/2 = 2.5, and no samples give 0.
 */
#include "Stats.h"

#include <algorithm>

double Median(std::vector<double> samples) {
    if (samples.empty()) return 0.0;
    std::sort(samples.begin(), samples.end());
    const size_t middle = samples.size() / 2;
    if (samples.size() % 2 == 1) return samples[middle];
    return (samples[middle - 1] + samples[middle]) / 2.0;
}
