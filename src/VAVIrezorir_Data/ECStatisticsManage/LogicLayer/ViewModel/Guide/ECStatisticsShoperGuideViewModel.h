#pragma once
// The own performance page's figures for one fiscal period ("ec/guideData/getCustomerAndSaleInfo",
// the session's guide only: no guide id is sent), the display flags the store setting gives, the
// section titles and the explanation lines of the last tapped section. Only the latest request's
// answer is applied. Owned by its page; main thread.

#include "ECStatisticsShopperModel.h"
#include "ECStatisticsStaticGuideFiltrateModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class ECStatisticsShoperGuideViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *SaleInfoPath = "ec/guideData/getCustomerAndSaleInfo";

    using QNBaseViewModel::QNBaseViewModel;

    ECStatisticsStaticGuideFiltrateModelPtr guideFiltrateModel;
    qint64 sceneType = 0;
    qint64 trendSection = 0;

    const ECStatisticsShopperModelPtr &shoperGuideModel() const { return m_model; }
    // Also sets the store setting's flags.
    void setShoperGuideModel(const ECStatisticsShopperModelPtr &model);
    quint64 shoperGuideType() const { return m_type; }
    // 0 reward and target, 1 reward, 2 target, anything else neither.
    void setShoperGuideType(quint64 type);
    bool hasUnit() const { return m_hasUnit; }
    bool hasSalesTarget() const { return m_hasSalesTarget; }
    // The own-performance card's content height: 93 without either block (setting 3), else 115.
    double cardContentHeight() const { return m_type == 3 ? 93 : 115; }

    struct SectionTitle
    {
        QString title;
        QString detail;
    };
    static QList<SectionTitle> sectionData();
    // The explanation lines of trendSection: 0 my performance, 1 customers, 2 hot goods, 3
    // completion; none outside.
    QStringList desArray() const;

    QVariantMap requestParams() const;
    void queryetCustomerAndSaleInfoSuccessBlock(std::function<void()> success, std::function<void(const QString &)> error);

private:
    ECStatisticsShopperModelPtr m_model;
    quint64 m_type = 0;
    bool m_hasUnit = true;
    bool m_hasSalesTarget = true;
    QNLatestRequest m_requests;
};
