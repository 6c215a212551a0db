#pragma once
// One row of the community editor: its label, the text it shows ("1"/"0" for a switch, the
// logo's address for the logo row), its kind and its identity within its section, and for the
// WeChat account row the bound account. Main thread.

#include "QNBaseModel.h"

#include <QString>

#include <memory>

struct ECGroupBuyEditInfoListCellData;
using ECGroupBuyEditInfoListCellDataPtr = std::shared_ptr<ECGroupBuyEditInfoListCellData>;

struct ECGroupBuyEditInfoListCellData : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(qint64 style MEMBER style)
    Q_PROPERTY(qint64 type MEMBER type)

public:
    // Row kinds.
    enum Style : qint64 { Text = 0, Choice = 1, DetailAddress = 2, Region = 3, Logo = 4, WeChat = 5 };

    static ECGroupBuyEditInfoListCellDataPtr loadKey(const QString &key, const QString &value, qint64 style, qint64 type);
    static ECGroupBuyEditInfoListCellDataPtr loadNickName(const QString &nickName, const QString &wechatIcon,
                                                          const QString &accountName, const QString &openid,
                                                          qint64 style, qint64 type);

    QString key;
    QString value;
    qint64 style = 0;
    qint64 type = 0;
    QString wechatIcon;
    QString wechatNickname;
    QString wechatAccountName;
    QString openid;

    bool operator==(const ECGroupBuyEditInfoListCellData &) const = default;
};
