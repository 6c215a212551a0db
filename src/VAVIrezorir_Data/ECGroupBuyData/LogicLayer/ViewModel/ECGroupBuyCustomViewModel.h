#pragma once
// The community's customer ranking: getCommunityClientList under the chosen option's field and
// direction ("orderBy"), searched by nickname; the first answer also brings the explanation
// texts. Owned by its page; main thread.

#include "ECGroupBuyRankViewModel.h"

class ECGroupBuyCustomViewModel : public ECGroupBuyRankViewModel
{
    Q_OBJECT
public:
    static constexpr const char *ListApi = "VAVIrezorir.communityGroupon.getCommunityClientList";

    Q_INVOKABLE explicit ECGroupBuyCustomViewModel(QObject *parent = nullptr);

    QStringList myCustomDes;

protected:
    QString apiName() const override { return QString::fromLatin1(ListApi); }
    void addChosenOption(QVariantMap &params, QVariantMap &query) const override;
    QList<QNBaseModelPtr> rowsOf(const QJsonObject &data) const override;
    bool readable(const QJsonValue &data) const override;
    QString malformedMessage() const override;
    void takeFirstAnswer(const QJsonObject &data) override;
};
