#include "ECGroupBuyEditInfoListCellData.h"

ECGroupBuyEditInfoListCellDataPtr ECGroupBuyEditInfoListCellData::loadKey(const QString &key, const QString &value,
                                                                          qint64 style, qint64 type)
{
    auto row = std::make_shared<ECGroupBuyEditInfoListCellData>();
    row->key = key;
    row->value = value;
    row->style = style;
    row->type = type;
    return row;
}

ECGroupBuyEditInfoListCellDataPtr ECGroupBuyEditInfoListCellData::loadNickName(const QString &nickName,
                                                                               const QString &wechatIcon,
                                                                               const QString &accountName,
                                                                               const QString &openid, qint64 style,
                                                                               qint64 type)
{
    auto row = std::make_shared<ECGroupBuyEditInfoListCellData>();
    row->wechatNickname = nickName;
    row->wechatIcon = wechatIcon;
    row->wechatAccountName = accountName;
    row->openid = openid;
    row->style = style;
    row->type = type;
    return row;
}

#include "moc_ECGroupBuyEditInfoListCellData.cpp"
