#pragma once
// Reuse identifiers of reusable views (table cells, header/footer views, collection views'
// reusable views): the class's own name without namespace qualification + "_ReuseIdentifier".
// Asked of a subclass, it names the subclass.

#include <QMetaObject>
#include <QString>

class UITableViewCell_PZ
{
public:
    static QString reuseIdentifier(const QMetaObject &metaObject);
    template <typename T>
    static QString reuseIdentifier()
    {
        return reuseIdentifier(T::staticMetaObject);
    }
};

// The same rule for the other reusable kinds.
using UITableViewHeaderFooterView_PZ = UITableViewCell_PZ;
using UICollectionReusableView_PZ = UITableViewCell_PZ;
