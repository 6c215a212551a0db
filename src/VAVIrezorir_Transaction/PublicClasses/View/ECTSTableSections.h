#pragma once
// Showing a further page of a list whose groups are the table's sections. GUI thread.

class QNTableView;

namespace ECTSTableSectionsInternal {

// Only the sections after those shown are added, so the groups already shown keep their
// heights, cells and views; when the list got shorter (a re-read of one group) it reloads.
void appendSections(QNTableView *table, int sections);

} // namespace ECTSTableSectionsInternal
