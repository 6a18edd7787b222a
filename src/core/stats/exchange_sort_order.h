#pragma once

#include <vector>

// The order a descending selection sort leaves values in, worked out in O(n log n): the sort
// takes the first largest of the unsorted rest for each place in turn and exchanges it with
// the value there, which moves that value behind equal ones it was ahead of. Statistics tables
// have always been sorted so, and a scorer's printouts and exports must keep their order.
// Returns, for each place, the index in values of the value that ends there. No value may be
// NaN (no statistic is).
std::vector<int> exchangeSortOrder(const std::vector<double>& values);
