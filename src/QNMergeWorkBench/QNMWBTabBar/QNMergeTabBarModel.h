#pragma once
// One tab of the merged workbench's tab bar: its title and the bundle images it shows when
// not selected and when selected. A value type; any thread.

#include "QNBaseModel.h"

#include <QString>

struct QNMergeTabBarModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString norImageName MEMBER norImageName)
    Q_PROPERTY(QString selImageName MEMBER selImageName)

public:
    QString title;
    QString norImageName;
    QString selImageName;

    bool operator==(const QNMergeTabBarModel &) const = default;
};
