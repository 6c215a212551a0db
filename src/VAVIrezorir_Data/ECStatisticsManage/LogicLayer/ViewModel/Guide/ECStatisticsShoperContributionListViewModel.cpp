#include "ECStatisticsShoperContributionListViewModel.h"

#include "ECPerformancePageAnswer.h"
#include "ECService.h"
#include "ECStatisticsGuidePeriodParams.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

namespace {
const QString kSclBroken = QStringLiteral("客户贡献数据异常，请稍后重试");
} // namespace

ECStatisticsShopperCustomDetailModelPtr ECStatisticsShopperCustomDetailModel::modelWithJson(const QJsonValue &json)
{
    auto model = std::make_shared<ECStatisticsShopperCustomDetailModel>();
    if (json.isObject())
        QNModelMapper::mapInto(model.get(), staticMetaObject, json.toObject());
    return model;
}

QString ECStatisticsShopperCustomDetailModel::rowRank(const QString &rank)
{
    if (rank.isEmpty())
        return QString(QLatin1String(""));
    return rank.size() == 1 ? QStringLiteral("0") + rank : rank;
}

QString ECStatisticsShopperCustomDetailModel::podiumRank(const QString &rank)
{
    return rank.isEmpty() ? QStringLiteral("00") : rowRank(rank);
}

ECStatisticsStaticGuideFiltrateModelPtr
ECStatisticsShoperContributionListViewModel::frozenCopy(const ECStatisticsStaticGuideFiltrateModelPtr &model)
{
    if (!model)
        return nullptr;
    auto copy = std::make_shared<ECStatisticsStaticGuideFiltrateModel>(*model);
    copy->fiscalYearList.clear();
    copy->selectYearModel = nullptr;
    auto copyYear = [](const ECStatisticsStaticGuideFiltrateYearModelPtr &year) {
        auto y = std::make_shared<ECStatisticsStaticGuideFiltrateYearModel>(*year);
        y->cycleDetailVoList.clear();
        y->selectCycleModel = nullptr;
        for (const ECStatisticsStaticGuideFiltrateCycleModelPtr &cycle : year->cycleDetailVoList) {
            auto c = cycle ? std::make_shared<ECStatisticsStaticGuideFiltrateCycleModel>(*cycle) : nullptr;
            y->cycleDetailVoList.append(c);
            if (cycle && cycle == year->selectCycleModel)
                y->selectCycleModel = c;
        }
        if (year->selectCycleModel && !y->selectCycleModel)
            y->selectCycleModel = std::make_shared<ECStatisticsStaticGuideFiltrateCycleModel>(*year->selectCycleModel);
        return y;
    };
    for (const ECStatisticsStaticGuideFiltrateYearModelPtr &year : model->fiscalYearList) {
        if (!year)
            continue;
        auto y = copyYear(year);
        copy->fiscalYearList.append(y);
        if (year == model->selectYearModel)
            copy->selectYearModel = y;
    }
    if (model->selectYearModel && !copy->selectYearModel)
        copy->selectYearModel = copyYear(model->selectYearModel);
    return copy;
}

QVariantMap ECStatisticsShoperContributionListViewModel::requestParams(bool isHeader) const
{
    QVariantMap params = ECStatisticsGuidePeriodParams::performanceParams(guideFiltrateModel);
    params.insert(QStringLiteral("pageSize"), kPageSize);
    params.insert(QStringLiteral("pageIndex"), pageIndexAfter(isHeader, dataList().size()));
    if (!searchStr.isNull())
        params.insert(QStringLiteral("searchKey"), searchStr);
    return params;
}

void ECStatisticsShoperContributionListViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    const QNLatestRequest::Ticket ticket = m_requests.next();
    QPointer<ECStatisticsShoperContributionListViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(ListPath), requestVCName(), requestParams(isHeader),
        ECPerformancePageAnswer::success(
            self.data(), ticket, kSclBroken,
            [self, isHeader](const QJsonValue &data, bool *more) { return self->applyPage(data, isHeader, more); },
            completeBlock, errorBlock),
        ECPerformancePageAnswer::failure(self.data(), ticket, errorBlock));
}

bool ECStatisticsShoperContributionListViewModel::applyPage(const QJsonValue &data, bool isHeader, bool *haveMore)
{
    if (!data.isObject())
        return false;
    const QJsonObject object = data.toObject();
    const QJsonValue list = object.value(QStringLiteral("pageList"));
    // A page without its rows is no empty page.
    if (!list.isArray())
        return false;
    // Every customer of its kinds, the texts a row shows plain.
    static const QNModelShape::Needs customerNeeds{
        {},
        {},
        {QStringLiteral("customerName"), QStringLiteral("telephoneNum"), QStringLiteral("achievementRanking"),
         QStringLiteral("contributionAmount")}};
    if (!(QNModelShape::rowsFit(list, ECStatisticsShopperCustomDetailModel::staticMetaObject)
          && QNModelShape::rowsMeet(list, customerNeeds)))
        return false;
    QList<ECStatisticsShopperCustomDetailModelPtr> rows;
    for (const QJsonValue &row : list.toArray()) {
        if (row.isObject())
            rows.append(ECStatisticsShopperCustomDetailModel::modelWithJson(row));
    }
    if (isHeader) {
        dataList().clear();
        QStringList lines;
        for (const QJsonValue &line : object.value(QStringLiteral("myClientContributionListDesc")).toArray()) {
            if (line.isString())
                lines.append(line.toString());
        }
        myClientContributionListDesc = lines;
        rankingList.clear();
        if (!isSearch) {
            // The first three stand on the podium, not among the rows.
            const qsizetype podium = qMin<qsizetype>(3, rows.size());
            rankingList = rows.mid(0, podium);
            rows = rows.mid(podium);
        }
    }
    for (const ECStatisticsShopperCustomDetailModelPtr &row : rows)
        dataList().append(row);
    const qint64 total = QNModelMapper::textOf(object.value(QStringLiteral("totalCount"))).toLongLong();
    if (haveMore)
        *haveMore = hasMorePages(dataList().size() + rankingList.size(), total);
    return true;
}

ECStatisticsShopperCustomDetailModelPtr ECStatisticsShoperContributionListViewModel::rowAt(int row) const
{
    if (row < 0 || row >= dataList().size())
        return nullptr;
    return std::static_pointer_cast<ECStatisticsShopperCustomDetailModel>(dataList().at(row));
}

#include "moc_ECStatisticsShoperContributionListViewModel.cpp"
