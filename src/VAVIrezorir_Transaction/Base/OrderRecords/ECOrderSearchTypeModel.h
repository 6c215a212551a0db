#pragma once
// One search type of the order search: its name, the field's placeholder, the code the order
// list sends, and whether its keyword names a store (looked up before orders are searched).
// A plain value; any thread.

#include <QString>

struct ECOrderSearchTypeModel
{
    QString title;
    bool linkage = false;
    QString placeholder;
    qint64 searchType = 0;

    bool operator==(const ECOrderSearchTypeModel &) const = default;
};
