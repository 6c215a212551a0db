#pragma once
// The guide task's material list: loads the task's materials page by page (dataList holds
// ECMaterialListModel rows), holds the chosen material-type conditions with the built-in
// filter definition and the default condition (activity material), fetches a row's share
// information once and keeps it on the row, and reports a share tap.
//
// Page requests carry the page's request name and end with the page; only the answer to the
// latest page request is applied. A present but false "success"/"result" flag is a failure.
// Owned by its page (made with viewModelWithVC); main thread; blocks run on the main thread.

#include "ECMaterialListModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>

class ECMaterialListViewModel : public QNBaseViewModel
{
    Q_OBJECT
    // The opener sets it as "viewModel.cyclicQuestId" (decimal text).
    Q_PROPERTY(QString cyclicQuestId MEMBER cyclicQuestId)

public:
    using SuccessBlock = std::function<void()>;
    using MessageBlock = std::function<void(const QString &message)>;

    static constexpr const char *ListApi = "VAVIrezorir.guiderTask.getMaterialCyclicQuestList";
    static constexpr const char *SharePath = "ec/guideCommon/shareMaterialInfo";
    static constexpr const char *filterFieldName = "materialType";

    Q_INVOKABLE explicit ECMaterialListViewModel(QObject *parent = nullptr);

    QString cyclicQuestId;
    QList<QVariantMap> queryFilterList; // the chosen conditions; empty: the default one is sent
    // {"fieldName": "materialType", "valueList": [1]}, built on first read.
    QList<QVariantMap> &defaultQueryFilterList();
    // The built-in material-type filter in the shape of the filter sections answer.
    QVariantMap &filterListResponse();

    ECMaterialListModelPtr rowAt(qsizetype row) const;

    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;

    // A row holding its share information succeeds on the next turn of the main loop without a
    // request; otherwise the information is fetched and kept on the row.
    void shareMaterialInfoWithModel(const ECMaterialListModelPtr &model, SuccessBlock successBlock,
                                    MessageBlock errorBlock);

    // The share tap on the page "materialcenter", its element id by the row's type.
    void collectionMaterialDateModel(const ECMaterialListModelPtr &model) const;

private:
    QList<QVariantMap> m_defaultQueryFilterList;
    QVariantMap m_filterListResponse;
    QNLatestRequest m_pageRequests;
};
