#pragma once
// One row of the my page: its title, the text at its right end and what a tap does (open a
// page by class name, or run the row's action; an action always wins). Value type; main thread.

#include "QNBaseModel.h"

#include <QString>

#include <functional>

struct AMAccountTVCCellModel : QNBaseModel
{
    Q_GADGET
public:
    enum TapAction : unsigned { TapNothing = 0, TapOpenPage = 1, TapRunAction = 2 };

    unsigned tapActionType = TapNothing;
    QString title;
    QString subTitle; // null: the right-hand text is hidden
    QString rightImageUrl;
    QString vcName;
    std::function<void()> tapActionBlock;
    bool hiddenRightArrow = false;
    unsigned cellShowType = 0;

    AMAccountTVCCellModel() = default;
    AMAccountTVCCellModel(const QString &title, const QString &subTitle, const QString &vcName,
                          std::function<void()> tapActionBlock);
    static AMAccountTVCCellModel initWithTitle(const QString &title, const QString &subTitle, const QString &vcName)
    {
        return AMAccountTVCCellModel(title, subTitle, vcName, nullptr);
    }
    static AMAccountTVCCellModel initWithTitle(const QString &title, const QString &subTitle,
                                               std::function<void()> tapActionBlock)
    {
        return AMAccountTVCCellModel(title, subTitle, QString(), std::move(tapActionBlock));
    }
};
