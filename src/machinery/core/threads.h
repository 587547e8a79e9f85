// Metric thread pitches for the bolt screen's reference page: the coarse pitch first, then the
// fine ones; second choices in brackets.
#pragma once

#include <span>

namespace hanhai::machinery {

struct ThreadRow {
    const char *size, *pitches;
};

std::span<const ThreadRow> metricThreads();

}  // namespace hanhai::machinery
