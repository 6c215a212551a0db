#pragma once
// The after-sale detail page's state: reads one case ("ec/rights/rightsDetail" {"id"}) into its
// record and turns it into the page's sections: section 0 the record (the goods cell), then one
// section per group of the record's key/value rows (the first row, and each row whose upSpacing
// is above 0, opens one). It also keeps the evidence pictures and the latest return-logistics
// step (made from the record's return shipment when its message and time are both there).
// Only the answer to the latest read is applied; an earlier one arriving later is dropped. An
// answer whose data is no case leaves the record as it was and fails with
// malformedAnswerText(). Owned by its page; main thread.

#include "ECLogisticsModel.h"
#include "ECRightsDetailModel.h"
#include "ECRightsOperationViewModel.h"
#include "QNCommonCellModel.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class ECRightsDetailViewModel : public ECRightsOperationViewModel
{
    Q_OBJECT
public:
    static constexpr const char *DetailPath = "ec/rights/rightsDetail";

    Q_INVOKABLE explicit ECRightsDetailViewModel(QObject *parent = nullptr);
    ~ECRightsDetailViewModel() override;

    // Bound to `page` (its requests die with it), with the case to read.
    static std::unique_ptr<ECRightsDetailViewModel> initWithVC(const void *page, const QString &rightsId);

    QString rightsId;
    // No: the record keeps no operations (the page shows none).
    bool showOpBtns = true;

    bool hasDetail() const { return m_hasDetail; }
    // The case the operations run on, once read.
    std::optional<ECRightsDetailModel> rightsDetailRecord() const override
    {
        return m_hasDetail ? std::optional<ECRightsDetailModel>(m_detail) : std::nullopt;
    }
    const ECRightsDetailModel &rightsDetailModel() const { return m_detail; }
    ECRightsDetailModel &rightsDetailModel() { return m_detail; }
    const QStringList &reasonImageUrlList() const { return m_reasonImageUrlList; }
    const std::optional<ECLogisticsModel> &logisticsModel() const { return m_logisticsModel; }
    // The key/value groups, the page's sections 1 and on.
    const QList<QNCommonCellSection> &keyValueSections() const { return m_sections; }
    int numberOfSections() const { return m_hasDetail ? 1 + int(m_sections.size()) : 0; }

    void requestDetailSuccessBlock(std::function<void(const ECRightsDetailModel &detail)> successBlock,
                                   std::function<void(const QString &message)> errorBlock);
    // What a successful read does with the answer's data (also for tests of odd answers).
    // False, and nothing changed, when `data` is no case.
    bool applyDetailData(const QJsonValue &data);

    static QString malformedAnswerText() { return QStringLiteral("售后详情数据有误，请稍后重试"); }
    static QString missingCaseText() { return QStringLiteral("未找到该售后单"); }

private:
    ECRightsDetailModel m_detail;
    bool m_hasDetail = false;
    QStringList m_reasonImageUrlList;
    std::optional<ECLogisticsModel> m_logisticsModel;
    QList<QNCommonCellSection> m_sections;
    quint64 m_generation = 0;
};
