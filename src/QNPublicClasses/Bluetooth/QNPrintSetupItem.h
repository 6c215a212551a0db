#pragma once
// One named print set-up action the account centre offers under "打印设置". Value type.

#include <QString>

#include <functional>

struct QNPrintSetupItem
{
    QString title;
    std::function<void()> actionBlock;

    static QNPrintSetupItem itemWithTitle(const QString &title, std::function<void()> actionBlock)
    {
        return QNPrintSetupItem{title, std::move(actionBlock)};
    }
};
