#pragma once
// The store list of the store picker and the store switch's writes. Loads the merchant account's
// stores page by page ("/ec/selfPickup/querySceneListWithPage", pages of 20): the server groups
// them by scene type, the list holds them flat in server order with each store carrying its
// group's scene. Only the answer to the latest request is applied. setSelectModel() makes a
// store the one every e-commerce page works on (store id, name and scene type in the globals,
// persisted as user defaults). Owned by its page; main thread; touches no widget.

#include "ECPVSelectStoreModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QJsonValue>
#include <QVariantMap>

#include <optional>

class ECPVSelectStoreViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *kListPath = "/ec/selfPickup/querySceneListWithPage";
    static constexpr int kPageSize = 20;
    // Told for a page of stores that cannot be read; the stores listed stay.
    static QString storesUnreadableText() { return QStringLiteral("门店列表数据有误，请稍后重试"); }

    Q_INVOKABLE explicit ECPVSelectStoreViewModel(QObject *parent = nullptr);

    // {"pageIndex", "pageSize": 20}.
    QVariantMap getPageBeanParamIsHeader(bool isHeader) const;
    // 1 on a refresh, else the page after the rows held.
    qint64 getPageIndexWithIsHeader(bool isHeader) const;
    // The business parameters of one page request.
    QVariantMap requestParams(bool isHeader) const;

    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    // Takes one answer's data into the rows; nothing when it cannot be read (the rows stay).
    // The flag: whether another page follows the one just taken.
    std::optional<bool> takeAnswer(const QJsonValue &data, bool isHeader, qint64 pageIndex);

    // The store at `row`, or null outside the rows.
    ECPVSelectStoreModelPtr storeAt(qsizetype row) const;

    const std::optional<ECPVSelectStoreModel> &selectModel() const { return m_selectModel; }
    // Keeps the store and makes it the current one in the globals.
    void setSelectModel(const ECPVSelectStoreModel &model);

private:
    QNLatestRequest m_requests;
    std::optional<ECPVSelectStoreModel> m_selectModel;
};
