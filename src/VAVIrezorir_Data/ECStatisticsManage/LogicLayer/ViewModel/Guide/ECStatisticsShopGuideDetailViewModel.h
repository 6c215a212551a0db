#pragma once
// One guide's performance for one fiscal period (the detail page's data): the request and the
// sections built from the answer — commission by kind, performance income, customer quality
// and the service targets. Only the latest request's answer is taken. Owned by its page; main
// thread; blocks run on the main thread.

#include "ECStatisticsShoppGuideCommonModel.h"
#include "ECStatisticsShoppGuideModel.h"
#include "ECStatisticsShoppGuideProgressModel.h"
#include "ECStatisticsStaticGuideFiltrateModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class ECStatisticsShopGuideDetailViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using SuccessBlock = std::function<void()>;
    using MessageBlock = std::function<void(const QString &message)>;

    static constexpr const char *PerformDetailPath = "ec/guideData/getGuidePerformDetail";

    Q_INVOKABLE explicit ECStatisticsShopGuideDetailViewModel(QObject *parent = nullptr);

    QString guideWid;
    ECStatisticsStaticGuideFiltrateModelPtr guideFiltrateModel;
    QString currencyName = QStringLiteral("元");
    qint64 sceneType = 0;

    const ECStatisticsShoppGuideModelPtr &customDetailModel() const { return m_detail; }
    // Stores the answer and builds every section anew.
    void setCustomDetailModel(const ECStatisticsShoppGuideModelPtr &model);
    quint64 shoppGuideType() const { return m_type; }

    // Per section: "title", "subDetail", "show".
    const QList<QVariantMap> &sectionData() const { return m_sections; }
    const QList<ECStatisticsShoppGuideCommonModelPtr> &commissionReward() const { return m_commission; }
    const QList<ECStatisticsShoppGuideCommonModelPtr> &salesRevenue() const { return m_revenue; }
    const QList<ECStatisticsShoppGuideCommonModelPtr> &customerQuality() const { return m_quality; }
    const QList<ECStatisticsShoppGuideProgressModelPtr> &progressShopperModelList() const { return m_progress; }

    qint64 trendSection = 0;
    QStringList desArray() const;
    int numberOfRowsInSection(int section) const;
    int numberOfSections() const { return m_detail ? int(m_sections.size()) : 0; }

    QVariantMap requestParams() const;
    void guidePerformDetailSuccessBlock(SuccessBlock successBlock, MessageBlock errorBlock);
    // The last answer came but could not be read: told, and the figures shown before stay.
    bool answerUnreadable() const { return m_unreadable; }

    // A rate rounded to the nearest whole number, halves away from zero.
    static QString roundedRate(double rate);
    static ECStatisticsShoppGuideCommonModelPtr commonModel(const QString &title, const QString &detail, bool showArrow,
                                                           quint64 type = 0);

private:
    ECStatisticsShoppGuideModelPtr m_detail;
    quint64 m_type = 0;
    QList<QVariantMap> m_sections;
    QList<ECStatisticsShoppGuideCommonModelPtr> m_commission;
    QList<ECStatisticsShoppGuideCommonModelPtr> m_revenue;
    QList<ECStatisticsShoppGuideCommonModelPtr> m_quality;
    QList<ECStatisticsShoppGuideProgressModelPtr> m_progress;
    QNLatestRequest m_requests;
    bool m_unreadable = false;
};
