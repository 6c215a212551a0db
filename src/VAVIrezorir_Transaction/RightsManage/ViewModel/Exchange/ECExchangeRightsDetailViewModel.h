#pragma once
// The exchange detail's record and table: section 0 holds exactly the record (the operation base
// reads the exchange from it), each further section a group of the record's key/value rows (the
// first row, and each row with upSpacing above 0, opens one). Loads the record, drops its
// operations when the page shows none, and answers the table's heights. Owned by its page;
// Widgets-free; main thread; only the answer to the latest load is applied.

#include "ECCityLogisticsModel.h"
#include "ECExchangeRightsDetailModel.h"
#include "ECRightsOperationViewModel.h"
#include "QNCommonCellModel.h"
#include "QNLatestRequest.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

class ECExchangeRightsDetailViewModel : public ECRightsOperationViewModel
{
    Q_OBJECT
public:
    static constexpr const char *DetailApi = "VAVIrezorir.rights.getExchangeRightsDetail";
    // Heights of the table (points).
    static constexpr double kHeaderCardHeight = 175;
    static constexpr double kPictureRowHeight = 80;
    static constexpr double kEmptyLogisticsHeight = 86;
    static constexpr double kSectionSpacing = 15;
    // The table's self-sizing height, answered for rows of style 2.
    static constexpr double kAutomaticHeight = -1;

    Q_INVOKABLE explicit ECExchangeRightsDetailViewModel(QObject *parent = nullptr);
    ~ECExchangeRightsDetailViewModel() override;

    static std::unique_ptr<ECExchangeRightsDetailViewModel> initWithVC(const void *page, const QString &rightsId);

    QString rightsId;
    std::shared_ptr<ECExchangeRightsDetailModel> rightsDetailModel;
    bool showOpBtns = true;
    // A trace step for rows of style -16 (measured through the page's block); nothing on this
    // page sets one, so those rows keep the empty-logistics height.
    std::optional<ECLogisticsModel> logisticsModel;

    // Success gets the record (with the table rebuilt); failure the server's message.
    void requestDetailSuccessBlock(std::function<void(const ECExchangeRightsDetailModel &)> successBlock,
                                   std::function<void(const QString &message)> errorBlock);

    int numberOfSections() const { return int(dataList().size()); }
    int numberOfRowsInSection(int section) const;
    // The key/value row at a path of a section after the first; null elsewhere.
    QNCommonCellModelPtr rowAt(const QNIndexPath &indexPath) const;

    double heightForRowAtIndexPath(const QNIndexPath &indexPath, const std::function<double()> &getLogisticsFlowCellHeightBlock) const;
    double heightForHeaderInSection(int section) const;
    QWidget *viewForHeaderInSection(int section, const std::function<QWidget *()> &getSectionViewBlock) const;

    std::optional<ECExchangeRightsModel> exchangeRightsRowAt(qint64 locationType, const QNIndexPath &indexPath) override;

private:
    QNLatestRequest m_requests;
};
