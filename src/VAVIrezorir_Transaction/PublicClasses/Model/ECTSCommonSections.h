#pragma once
// Reading the key-value sections a detail page's table shows: a row or a section's row count,
// with nothing for a place outside them, so the table's callbacks need no checks of their own.

#include "QNCommonCellModel.h"
#include "QNIndexPath.h"

#include <QList>

namespace ECTSCommonSectionsInternal {

inline QNCommonCellModelPtr rowAt(const QList<QNCommonCellSection> &sections, const QNIndexPath &path)
{
    if (path.section < 0 || path.section >= sections.size())
        return nullptr;
    const QNCommonCellSection &rows = sections.at(path.section);
    return path.row >= 0 && path.row < rows.size() ? rows.at(path.row) : nullptr;
}

inline int rowCount(const QList<QNCommonCellSection> &sections, int section)
{
    return section >= 0 && section < sections.size() ? int(sections.at(section).size()) : 0;
}

} // namespace ECTSCommonSectionsInternal
