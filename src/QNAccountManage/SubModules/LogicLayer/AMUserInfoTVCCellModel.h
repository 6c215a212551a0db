#pragma once
// One row of my account: the avatar, the nickname, the phone management or the password row,
// and the page its tap opens. Value type; main thread.

#include "QNBaseModel.h"

#include <QString>

struct AMUserInfoTVCCellModel : QNBaseModel
{
    Q_GADGET
public:
    enum CellType : unsigned { Avatar = 0, NickName = 1, PhoneManage = 2, Password = 3 };

    unsigned cellType = Avatar;
    QString title;
    QString subTitle;
    QString rightImageUrl;
    QString vcName;
    bool hiddentopLine = false;
    bool hiddenBottomline = false;
    bool hiddenRightArrow = false;

    static AMUserInfoTVCCellModel initWithCellType(unsigned cellType, const QString &title, const QString &subTitle,
                                                   const QString &vcName)
    {
        AMUserInfoTVCCellModel model;
        model.cellType = cellType;
        model.title = title;
        model.subTitle = subTitle;
        model.vcName = vcName;
        return model;
    }
};
