#pragma once
// A row's place in a sectioned list. Kept apart from the table so view models (which link no
// widgets) can name rows too.

#include <QHashFunctions>
#include <compare>

struct QNIndexPath
{
    int section = 0;
    int row = 0;
    auto operator<=>(const QNIndexPath &) const = default;
    static QNIndexPath indexPathForRow(int row, int section) { return {section, row}; }
};

inline size_t qHash(const QNIndexPath &indexPath, size_t seed = 0)
{
    return qHashMulti(seed, indexPath.section, indexPath.row);
}
