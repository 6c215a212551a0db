#pragma once
// The community's goods ranking: getCommunityGoodsList under the chosen option's ranking type
// ("bizType" inside "queryParameter"), searched by name. Owned by its page; main thread.

#include "ECGroupBuyRankViewModel.h"

class ECGroupBuyGoodsViewModel : public ECGroupBuyRankViewModel
{
    Q_OBJECT
public:
    static constexpr const char *ListApi = "VAVIrezorir.communityGroupon.getCommunityGoodsList";

    Q_INVOKABLE explicit ECGroupBuyGoodsViewModel(QObject *parent = nullptr);

protected:
    QString apiName() const override { return QString::fromLatin1(ListApi); }
    void addChosenOption(QVariantMap &params, QVariantMap &query) const override;
    QList<QNBaseModelPtr> rowsOf(const QJsonObject &data) const override;
    bool readable(const QJsonValue &data) const override;
    QString malformedMessage() const override;
};
