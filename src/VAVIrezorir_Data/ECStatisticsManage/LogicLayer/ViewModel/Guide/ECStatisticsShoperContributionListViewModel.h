#pragma once
// The guide's customers ranked by their contribution over a frozen fiscal period, ten a page:
// on the list the first three of the first page stand on a podium (rankingList) and the rest
// follow as rows; on the search (isSearch) every customer found is a row. Only the latest
// request's answer is applied. Owned by its page; main thread.

#include "ECStatisticsShopperCustomDetailModel.h"
#include "ECStatisticsStaticGuideFiltrateModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>

class ECStatisticsShoperContributionListViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *ListPath = "ec/guideData/queryCustomerDataList";

    using QNBaseViewModel::QNBaseViewModel;

    ECStatisticsStaticGuideFiltrateModelPtr guideFiltrateModel;
    QString searchStr; // null on the list page: no searchKey sent
    bool isSearch = false;
    QList<ECStatisticsShopperCustomDetailModelPtr> rankingList;
    QStringList myClientContributionListDesc;

    QVariantMap requestParams(bool isHeader) const;
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    // One good answer's data; false when it does not read.
    bool applyPage(const QJsonValue &data, bool isHeader, bool *haveMore);

    ECStatisticsShopperCustomDetailModelPtr rowAt(int row) const;

    // A deep copy: the opener's later changes of its filter do not reach a frozen period.
    static ECStatisticsStaticGuideFiltrateModelPtr frozenCopy(const ECStatisticsStaticGuideFiltrateModelPtr &model);

private:
    QNLatestRequest m_requests;
};
