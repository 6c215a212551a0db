#pragma once
// The store's guide task assessment for one fiscal period and task status (2 in progress, 1
// ended): the request and the section's four rows of two figures. Only the latest request's
// answer is taken. Owned by its page; main thread; blocks run on the main thread.

#include "ECShopGuideTaskStatistisModel.h"
#include "ECStatisticsStaticGuideFiltrateModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>

class ECShopGuideTaskStatistisViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using SuccessBlock = std::function<void()>;
    using MessageBlock = std::function<void(const QString &message)>;

    static constexpr const char *AssessStoreApi = "ZODud.guideTaskStatistical.queryAppGuideAssessStoreData";

    Q_INVOKABLE explicit ECShopGuideTaskStatistisViewModel(QObject *parent = nullptr);

    ECStatisticsStaticGuideFiltrateModelPtr guideFiltrateModel;
    quint64 taskStatus = 2;
    // The store asked about (the page's store context).
    QString storeId;
    // The last figures; null before the first answer.
    ECShopGuideTaskStatistisModelPtr taskStatistisModel;

    // Four rows {"leftTitle", "leftValue", "rightTitle", "rightValue"}; zeros without figures.
    QList<QVariantMap> taskStatisArr() const;
    // The four rows plus one spacer (`isShopper`) or two.
    int numberOfRowsInSection(int section, bool isShopper) const;

    void loadAppGuideTaskStatisticalDatacompleteBlock(SuccessBlock completeBlock, MessageBlock errorBlock);
    QVariantMap requestParams() const;

    // The store's currency sign, before both amounts.
    QString currencySign = QStringLiteral("￥");

    // The sign and the amount rounded to whole units ("%.f").
    static QString amountText(const QString &sign, double amount);
    // The session's account pid as a number; nothing when none is stored.
    static void insertPid(QVariantMap &params);

private:
    QNLatestRequest m_requests;
};
