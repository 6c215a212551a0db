#pragma once
// The after-sale flag page's state: the shared flag rules plus the case being flagged, and the
// save request "ec/rights/rightsAddFlag" {"id", "flagRank", "flagContent"}. Owned by its page;
// main thread; callbacks run only while this object lives.

#include "ECPublicDetailSignViewModel.h"
#include "ECChangeRequest.h"

#include <QString>

#include <functional>

class ECRightsDetailSignViewModel : public ECPublicDetailSignViewModel
{
    Q_OBJECT
public:
    static constexpr QNChangeRoute AddFlagPath{"ec/rights/rightsAddFlag"};
    // The case's detail, read again after a lost answer.
    static constexpr const char *RightsDetailPath = "ec/rights/rightsDetail";

    Q_INVOKABLE explicit ECRightsDetailSignViewModel(QObject *parent = nullptr);

    qint64 rightsId = 0;

    // Success gets nothing; failure the server's message (the request layer has shown it).
    void requestWithSignIconId(qint64 iconId, const QString &signContent, std::function<void()> successBlock,
                               std::function<void(const QString &message)> errorBlock);
};
