#pragma once
// The store's guide performance figures of one fiscal period (the store page's figures): the
// request, the display switches the store setting gives, the three service-target rows, the
// section and switch titles and the explanation of the section asked for. Only the answer to the
// latest request is taken. Owned by its page; main thread; blocks run on the main thread.

#include "ECStatisticsShoppGuideModel.h"
#include "ECStatisticsShoppGuideProgressModel.h"
#include "ECStatisticsStaticGuideFiltrateModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class ECStatisticsShoppGuideViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using SuccessBlock = std::function<void()>;
    using MessageBlock = std::function<void(const QString &message)>;

    static constexpr const char *StoreDataPath = "ec/guideData/getGuideStoreData";

    Q_INVOKABLE explicit ECStatisticsShoppGuideViewModel(QObject *parent = nullptr);

    ECStatisticsStaticGuideFiltrateModelPtr guideFiltrateModel;
    // The store's: the currency name of the recharge line and the scene the VIP check reads.
    QString currencyName = QStringLiteral("元");
    qint64 sceneType = 0;

    const ECStatisticsShoppGuideModelPtr &shoppGuideModel() const { return m_shoppGuideModel; }
    // Stores the figures, takes the store setting from them and rebuilds the service rows.
    void setShoppGuideModel(const ECStatisticsShoppGuideModelPtr &model);

    quint64 shoppGuideType() const { return m_shoppGuideType; }
    void setShoppGuideType(quint64 type);
    bool hasUnit() const { return m_hasUnit; }
    bool hasSalesTarget() const { return m_hasSalesTarget; }

    const QList<ECStatisticsShoppGuideProgressModelPtr> &progressShopModelList() const { return m_progress; }

    // "业绩目标", "服务目标", "任务统计", "排行榜".
    static QStringList headerTitles();
    // ["进行中", "已结束"], ["导购业绩", "导购任务"].
    static QList<QStringList> btnTitles();

    qint64 trendSection = 0;
    qint64 isguideTask = 1;
    // The explanation entries of trendSection.
    QStringList desArray() const;

    // Posts the period; the answer's data becomes the figures (no data: none), then successBlock.
    // A failure keeps the figures and gives errorBlock the message (the service shows the toast).
    void queryPerformanceDataSuccessBlock(SuccessBlock successBlock, MessageBlock errorBlock);

    // 0: 1; 1: none without service rows, else their count and two spacers; others 0.
    int numberOfRowsInSection(int section) const;
    // 0 for the ranking's totals row while the store pays no commission and the ranking shows
    // (`subListType` 1); -1 (self-sizing) otherwise.
    double heightForRowAtIndexPath(int section, int row, quint64 subListType) const;

    // Explanation entries as the explanation sheet's markup: the server's text escaped, then
    // only its "<b>" and "</b>" marks restored, so no other markup of the answer takes effect.
    static QStringList explanationMarkup(const QStringList &entries);
    // `text` as rich text with the first occurrence of each of `boldParts` in bold, every
    // character escaped.
    static QString boldMarkup(const QString &text, const QList<QString> &boldParts);

    // "-100" as "--", empty as "0", anything else as it is.
    static QString changeText(const QString &text);
    static ECStatisticsShoppGuideProgressModelPtr addProgress(const QString &title, double scal, const QString &color,
                                                              const QString &subTitle, const QList<QString> &boldParts);

private:
    void composingProgressModelsData();

    ECStatisticsShoppGuideModelPtr m_shoppGuideModel;
    quint64 m_shoppGuideType = 0;
    bool m_hasUnit = true;
    bool m_hasSalesTarget = true;
    QList<ECStatisticsShoppGuideProgressModelPtr> m_progress;
    QNLatestRequest m_requests;
};
