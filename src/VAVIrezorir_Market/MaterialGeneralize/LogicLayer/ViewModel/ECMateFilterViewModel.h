#pragma once
// The material filter panel's data: fetches the filter sections and the pages of material-group
// rows, applies the user's taps, turns the choice into the filter list the material lists send
// ({"fieldName", "valueList"} entries) and marks an applied filter list as chosen again.
//
// Owned by its filter page (made with viewModelWithVC, so its requests go and are cancelled with
// the page); main thread; every block runs on the main thread and may be empty. Only the latest
// answer of each kind (sections, group rows) applies: an overtaken answer calls no block. What
// arrives is marked by the filter list as it is then, so an applied filter set while a fetch was
// on its way is shown chosen on what that fetch brings.

#include "ECMateFilterModels.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class ECMateFilterViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using SectionsBlock = std::function<void(const QList<ECMateFilterItemModelPtr> &filterList)>;
    using MessageBlock = std::function<void(const QString &message)>;
    using ChoiceBlock = std::function<void(bool isHaveFilterInfo)>;
    using DoneBlock = std::function<void()>;

    static constexpr const char *FeatureArticleApi = "VAVIrezorir.guide.queryFeatureArticleTypeAndTime";
    static constexpr const char *FeatureArticleFieldName = "featureArticleType";
    static constexpr int kFeatureArticlePageSize = 20;

    Q_INVOKABLE explicit ECMateFilterViewModel(QObject *parent = nullptr);

    // The sections shown, replaced by each successful fetch.
    QList<ECMateFilterItemModelPtr> &filterItemInfoList() { return m_filterItemInfoList; }
    // The material-group rows loaded so far, in server order.
    QList<ECMateFilterCellValueInfoModelPtr> &filterCellInfoList() { return m_filterCellInfoList; }
    // The filter list: built by formatFilterInfoListcompleteBlock, or set by the page from the
    // applied filter before setDefaultSelectioncompleteBlock. "valueList" holds texts (a
    // QStringList, or a list of values that read as texts).
    QList<QVariantMap> &queryFilterList() { return m_queryFilterList; }
    void setQueryFilterList(const QList<QVariantMap> &list) { m_queryFilterList = list; }

    // Posts getFilterRequestURL() with {"pageType"}; on success replaces the sections and hands
    // them on, on failure hands on the server's message (the service has shown it as a toast).
    virtual void requestActivityTypeAndTimeWithpageType(qint64 pageType, SectionsBlock successBlock,
                                                        MessageBlock errorBlock);
    virtual QString getFilterRequestURL() const;

    // One page of material-group rows: page 1 when refreshing (which drops the rows held), else
    // the page after the rows held. completeBlock tells whether more rows remain. The rows
    // brought are chosen where the filter list names them.
    void queryFeatureArticle(bool isRefresh, qint64 pageType, CompleteBlock completeBlock, ErrorBlock errorBlock);

    // A tap on a value of a section: multiple choice flips it; single choice flips the values of
    // its text and unchooses the others.
    void collectionSectionModel(const ECMateFilterItemModelPtr &section, const ECMateFilterItemValueInfoModelPtr &value,
                                ChoiceBlock completeBlock);
    // A tap on a material-group row flips it.
    void collectionCellModel(const ECMateFilterCellValueInfoModelPtr &row, ChoiceBlock completeBlock);

    // Whether any value of any section, or any group row, is chosen.
    bool isHaveFilterInfo() const;

    void formatFilterInfoListcompleteBlock(DoneBlock completeBlock);
    void setDefaultSelectioncompleteBlock(DoneBlock completeBlock);

protected:
    // The success path of the sections fetch on an answer's data, for subclasses that hold the
    // answer already.
    void applyFilterData(const QJsonValue &data, const SectionsBlock &successBlock);

private:
    // The values the filter list names for a field.
    QStringList appliedValues(const QString &fieldName) const;

    QList<ECMateFilterItemModelPtr> m_filterItemInfoList;
    QList<ECMateFilterCellValueInfoModelPtr> m_filterCellInfoList;
    QList<QVariantMap> m_queryFilterList;
    QNLatestRequest m_sectionsRequests;
    QNLatestRequest m_rowsRequests;
};
