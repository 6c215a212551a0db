#pragma once
// One share target of a share sheet: its title, the name of its picture among the app's own and
// what it does. The sheet itself interprets only share types 0 (a chat) and 1 (the moments
// feed); pages choose further values for their own targets. A plain value.

#include <QString>

class QNShareItemModel
{
public:
    QString title;
    QString imageName;
    quint64 shareType = 0;

    static QNShareItemModel addItem(const QString &title, const QString &imageName, quint64 shareType);
};
