#pragma once

#include <iterator>
#include <list>
#include <vector>

namespace qz {

/// Sorts, keeping the order of equal items. Stands in for std::stable_sort, which does not compile without a warning
/// with this compiler and standard library. A comparison that throws leaves the items as they were.
template <class T>
void StableSort(std::vector<T>& items, auto comesFirst) {
    std::list<T> sorted(items.begin(), items.end());
    sorted.sort(comesFirst);
    items.assign(std::make_move_iterator(sorted.begin()), std::make_move_iterator(sorted.end()));
}

}  // namespace qz
