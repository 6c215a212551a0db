/*
 * Builds the request for one region list and turns the answer into rows. A stored parent code
 * wins; without one only some lists have a default code, and the rest are emptied without a
 * request. Register mode changes the business, the path and possibly the answer key, while the
 * gateway is told its API name in the common parameters. The reply puts the "全部" row straight into
 * dataList() and returns the server's rows to postPage.
 */
#include "QNAreasViewModel.h"

#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

#include <memory>

namespace {
const QString kAreasGatewayBusiness = QStringLiteral("lumexor");
const QString kAreasRegisterBusiness = QStringLiteral("manageapp");
const QString kAreasApiName = QStringLiteral("App.Area.AreaListByParentId");
const QString kAreasCountryPath = QStringLiteral("/manage/register/queryAllCountry");
const QString kAreasChildrenPath = QStringLiteral("/manage/register/queryAreaByParentCode");
constexpr qint64 kAreasCountryList = 0;
constexpr qint64 kAreasProvinceList = 1;
} // namespace

QNAreasViewModel::QNAreasViewModel(QObject *parent) : QNBaseViewModel(parent) {}

void QNAreasViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    QString code = parentCode;
    if (code.isEmpty()) {
        // With an empty parent code, type 0 asks for "0", and type 1 outside register mode asks
        // for "1". Type 1 in register mode and types 2 to 4 reach the last branch.
        if (areaListType == kAreasCountryList) {
            code = QStringLiteral("0");
        } else if (areaListType == kAreasProvinceList && !isRegister) {
            code = QStringLiteral("1");
        } else {
            // No parent chosen yet: the list shows nothing until one is.
            dataList().clear();
            if (completeBlock)
                completeBlock(false);
            return;
        }
    }

    QVariantMap params{{QStringLiteral("areaCode"), code}};
    QString business = kAreasGatewayBusiness;
    QString path;
    QVariantMap common;
    QString listKey = QStringLiteral("areaInfoList");
    if (isRegister) {
        business = kAreasRegisterBusiness;
        // isShowCountryList alone picks the path and the list key; areaListType is not consulted
        // for them.
        path = isShowCountryList ? kAreasCountryPath : kAreasChildrenPath;
        // The registration province list is asked for without areaCode, although an empty parent
        // code has already ended the call further up.
        if (areaListType == kAreasProvinceList)
            params.clear();
        if (isShowCountryList)
            listKey = QStringLiteral("countryInfoList");
    } else {
        common.insert(QStringLiteral("appApiName"), kAreasApiName);
    }

    QPointer<QNAreasViewModel> self(this);
    postPage(business, path, isHeader, params, common,
             [self, isHeader, listKey](const PZNetworkResponseModel &response, bool *more) {
                 *more = false;
                 QList<QNBaseModelPtr> rows;
                 if (!self)
                     return rows;
                 // postPage has emptied the rows of a refresh already; "全部" goes before the server's.
                 self->addAllAreaType(isHeader);
                 // toObject() and toArray() give empty values for any other shape, so an answer
                 // without the list adds no server rows.
                 const QJsonArray list = response.data.toObject().value(listKey).toArray();
                 for (const QNAreaModel &area : QNModelMapper::mapList<QNAreaModel>(list))
                     rows << std::make_shared<QNAreaModel>(area);
                 return rows;
             },
             std::move(completeBlock), std::move(errorBlock));
}

void QNAreasViewModel::addAllAreaType(bool isHeader)
{
    if (areaListType != kAreasProvinceList || !showCountry || !isHeader)
        return;
    auto all = std::make_shared<QNAreaModel>();
    all->Id = QStringLiteral("quanbu");
    all->name = QStringLiteral("全部");
    all->areaLevel = 0;
    // Appending puts the row first only while the list is still empty, which is why the reply
    // calls this before it returns the server's rows.
    dataList().append(all);
}

// Hands out a copy, so a caller's changes do not reach the list. With three rows, 0 to 2 give a
// region, -1 and 3 give nothing.
std::optional<QNAreaModel> QNAreasViewModel::areaAt(qsizetype index) const
{
    if (index < 0 || index >= dataList().size())
        return std::nullopt;
    // Every row of this list is a region record (the loader puts nothing else in it).
    return *std::static_pointer_cast<QNAreaModel>(dataList().at(index));
}

#include "moc_QNAreasViewModel.cpp"
