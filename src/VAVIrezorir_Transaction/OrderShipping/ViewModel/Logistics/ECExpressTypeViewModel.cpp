/*
 * Supplies the company request and row type to the paged base class, which receives the answer and
 * holds the rows.
 */
#include "ECExpressTypeViewModel.h"

ECExpressTypeViewModel::ECExpressTypeViewModel(QObject *parent)
    : ECOrderLogisticsPagedViewModel(parent)
{
}

ECExpressTypeViewModel::~ECExpressTypeViewModel() = default;

ECExpressesModelPtr ECExpressTypeViewModel::expressAt(qsizetype row) const
{
    if (row < 0 || row >= dataList().size())
        return nullptr;
    // The cast is unchecked: it relies on the list holding only the ECExpressesModel rows that
    // loadDatas asks for.
    return std::static_pointer_cast<ECExpressesModel>(dataList().at(row));
}

void ECExpressTypeViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    params.insert(QStringLiteral("expressChannel"), expressChannel);
    const QString vcName = requestVCName();
    // The lambda holds its own copies of the parameters and request name, so changing
    // expressChannel later affects only the next loadDatas call.
    loadPageOf<ECExpressesModel>(
        isHeader,
        [params, vcName](ECService::Success success, ECService::Fail fail) {
            // answer unjudged: `success` is the paged list's, which judges the page by its rows' model
            ECService::postWithUrl(QString::fromLatin1(ExpressCompanyPath), vcName, params, success, fail);
        },
        QStringLiteral("pageList"), QStringLiteral("物流公司数据格式错误"), std::move(completeBlock),
        std::move(errorBlock));
}

#include "moc_ECExpressTypeViewModel.cpp"
