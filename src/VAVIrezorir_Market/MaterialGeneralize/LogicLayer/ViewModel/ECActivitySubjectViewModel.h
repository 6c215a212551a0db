#pragma once
// The material lists' view model of the promotion centre (activity subjects, interactive
// marketing, image-text material and shop pages) and of the material detail page: loads the
// list of one material type page by page (dataList holds ECMaterialGeneralizeSubModel items),
// fetches the share information of one item once and keeps it on the item, and reports a share.
//
// Page requests carry the page's request name and end with the page; only the answer to the
// latest page request is applied. A present but false "success"/"result" flag in an answer is a
// failure. Owned by its page (made with viewModelWithVC); main thread; blocks run on the main
// thread and may be empty.

#include "ECMaterialGeneralizeSubModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class ECActivitySubjectViewModel : public QNBaseViewModel
{
    Q_OBJECT
    Q_PROPERTY(QString cyclicQuestId MEMBER cyclicQuestId)

public:
    using BeginBlock = std::function<void()>;
    using ShareCompleteBlock = std::function<void(bool success)>;

    static constexpr const char *ListPath = "ec/guideCommon/queryMaterialRecommendInfo";
    static constexpr const char *SharePath = "ec/guideCommon/shareMaterialInfo";
    static constexpr const char *PageName = "materialcenter";

    Q_INVOKABLE explicit ECActivitySubjectViewModel(QObject *parent = nullptr);

    int type = 0;                     // the list's material type (1, 2, 3 or 5)
    std::optional<QString> search;    // none until a search ran; then sent, also when empty
    QList<QVariantMap> queryFilterList; // the filter page's list, sent when it has entries
    QString cyclicQuestId;            // the guide task id as decimal text; empty: no task

    ECMaterialGeneralizeSubModelPtr itemAt(qsizetype row) const;

    // One page: the first on a refresh (which drops the rows held), else the next;
    // completeBlock gets whether more rows remain than are held.
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;

    // An item that holds its share information answers success at once (no begin block, no
    // request); otherwise beginBlock runs, the information is fetched, kept on the item, and
    // completeBlock tells whether it came.
    void shareMaterialInfoWithModel(const ECMaterialGeneralizeSubModelPtr &model, BeginBlock beginBlock,
                                    ShareCompleteBlock completeBlock);

    // The share tap of the list's page "materialcenter" (none for interactive marketing).
    void collectionMaterialDatModel(const ECMaterialGeneralizeSubModelPtr &model) const;

    // The stored user's wid as the requests send it.
    static qint64 guiderWid();

private:
    QNLatestRequest m_pageRequests;
};
