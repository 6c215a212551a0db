#pragma once
// The rewards page's figures: queryCommunityData, kept as the last record received, and the
// explanation texts the page may show, which only the community statistics right opens. Owned
// by its page; main thread.

#include "ECGroupBuyAwardModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QJsonValue>

#include <functional>
#include <optional>

class ECGroupBuyAwardViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *AwardApi = "VAVIrezorir.communityGroupon.queryCommunityData";
    static constexpr const char *StatisticsRight = "zoDud#work.communitystatistics";

    Q_INVOKABLE explicit ECGroupBuyAwardViewModel(QObject *parent = nullptr);

    // What reward figures that cannot be read are told as.
    static QString malformedMessage();
    std::optional<ECGroupBuyAwardModel> awardModel;
    QStringList dataInfoDes;

    void requestMessageCountSuccessBlock(std::function<void(const QJsonValue &data)> success,
                                         std::function<void(const QString &message)> error);
    // Applies the stored rights to the explanation texts.
    void loadCountData();
    // Whether the ";"-joined rights hold `code` as one whole entry.
    static bool holdsRight(const QString &rights, const QString &code);
    // Server explanation texts made safe for the explanation pop-up's markup: everything
    // escaped, then only the bold marks "<b>" and "</b>" given back.
    static QStringList safeExplanations(const QStringList &texts);

private:
    QNLatestRequest m_requests;
};
