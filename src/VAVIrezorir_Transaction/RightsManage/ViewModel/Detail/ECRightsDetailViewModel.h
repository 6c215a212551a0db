#pragma once
// The after-sale detail page's state: reads one case ("ec/rights/rightsDetail" {"id"}) into its
// record and turns it into the page's sections: section 0 the record (the goods cell), then one
// section per group of the record's key/value rows (the first row, and each row whose upSpacing
// is above 0, opens one). dataList() holds the same: the record first, then one
// QNCommonCellSectionModel per group, so the operation flow finds the case at its head. It also
// keeps the evidence pictures and the latest return-logistics step (made from the record's
// return shipment when its message and time are both there; a record without a return shipment
// keeps the step of the read before), and answers the page's row and gap heights.
// Only the answer to the latest read is applied; an earlier one arriving later is dropped. An
// answer whose data is no case (none at all, or not an object) leaves everything as it was and
// fails with malformedAnswerText(). Owned by its page; main thread.

#include "ECLogisticsModel.h"
#include "ECRightsDetailModel.h"
#include "ECRightsOperationViewModel.h"
#include "QNCommonCellModel.h"
#include "QNIndexPath.h"
#include "QNLatestRequest.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

class ECRightsDetailViewModel : public ECRightsOperationViewModel
{
    Q_OBJECT
public:
    static constexpr const char *DetailPath = "ec/rights/rightsDetail";
    // Row styles of the server's key/value rows the page draws itself.
    static constexpr qint64 KeyValueStyle = 0;
    static constexpr qint64 FoldStyle = 2;
    static constexpr qint64 PictureStyle = -11;
    static constexpr qint64 LogisticsStyle = -16;
    static constexpr qint64 PromptStyle = -18;
    // A row height the table works out from the cell itself.
    static constexpr double AutomaticHeight = -1;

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
        return m_hasDetail ? std::optional<ECRightsDetailModel>(*m_detail) : std::nullopt;
    }
    // The record, also the head of dataList() (one object: a flag written here is seen there).
    const ECRightsDetailModel &rightsDetailModel() const { return *m_detail; }
    ECRightsDetailModel &rightsDetailModel() { return *m_detail; }
    // Whether the last record read came with a return shipment.
    bool hasDeliveryInfo() const { return m_hasDeliveryInfo; }
    const QStringList &reasonImageUrlList() const { return m_reasonImageUrlList; }
    // The latest return-logistics step, or none; its cellHeight keeps the measured row height.
    const std::shared_ptr<ECLogisticsModel> &logisticsModel() const { return m_logisticsModel; }
    // The key/value groups, the page's sections 1 and on.
    const QList<QNCommonCellSection> &keyValueSections() const { return m_sections; }
    int numberOfSections() const { return m_hasDetail ? 1 + int(m_sections.size()) : 0; }
    int numberOfRowsInSection(int section) const;
    // The key/value row at `indexPath` (sections 1 and on), or none.
    QNCommonCellModelPtr rowAt(const QNIndexPath &indexPath) const;

    void requestDetailSuccessBlock(std::function<void(const ECRightsDetailModel &detail)> successBlock,
                                   std::function<void(const QString &message)> errorBlock);
    // What a successful read does with the answer's data (also for tests of odd answers).
    // False, and nothing changed, when `data` is no case.
    bool applyDetailData(const QJsonValue &data);

    // Row heights: the summary 175 with the order strip, 150 without; key/value rows their own
    // height, foldable rows AutomaticHeight, pictures 80, the prompt row 55, the logistics row
    // what `getLogisticsFlowCellHeightBlock` measures for the step (86 without a step), any
    // other style 0.
    double heightForRowAtIndexPath(const QNIndexPath &indexPath,
                                   const std::function<double()> &getLogisticsFlowCellHeightBlock) const;
    // Gaps above sections: none above the summary, above the first group only when the case
    // has a return shipment, 10 above every later group.
    double heightForHeaderInSection(int section) const;
    QWidget *viewForHeaderInSection(int section, const std::function<QWidget *()> &getSectionViewBlock) const;

    static QString malformedAnswerText() { return QStringLiteral("售后详情数据有误，请稍后重试"); }
    static QString missingCaseText() { return QStringLiteral("未找到该售后单"); }

private:
    std::shared_ptr<ECRightsDetailModel> m_detail = std::make_shared<ECRightsDetailModel>();
    bool m_hasDetail = false;
    bool m_hasDeliveryInfo = false;
    QStringList m_reasonImageUrlList;
    std::shared_ptr<ECLogisticsModel> m_logisticsModel;
    QList<QNCommonCellSection> m_sections;
    QNLatestRequest m_requests;
};
