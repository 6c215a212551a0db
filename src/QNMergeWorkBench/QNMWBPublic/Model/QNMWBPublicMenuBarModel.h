#pragma once
// One chip of the workbench's chip bar: its title and whether it is the chosen one. Plain value.

#include <QString>

struct QNMWBPublicMenuBarModel
{
    QNMWBPublicMenuBarModel() = default;
    explicit QNMWBPublicMenuBarModel(const QString &title) : title(title) {}

    QString title;
    bool isSelected = false;
};
