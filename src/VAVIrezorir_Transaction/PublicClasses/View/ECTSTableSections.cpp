/*
 * Compares the wanted count with the table's own: 3 shown and 5 wanted inserts 2 at index 3.
 */
#include "ECTSTableSections.h"

#include "QNTableView.h"

namespace ECTSTableSectionsInternal {

void appendSections(QNTableView *table, int sections)
{
    const int shown = table->numberOfSections();
    if (sections >= shown)
        table->insertSections(shown, sections - shown);
    else
        table->reloadData();
}

} // namespace ECTSTableSectionsInternal
