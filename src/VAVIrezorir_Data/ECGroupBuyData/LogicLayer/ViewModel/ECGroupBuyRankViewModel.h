#pragma once
// What the leader's two rankings share: the sort options the server sends with its first
// answer, the chosen option, the keyword and the paged rows. A subclass names its API, adds the
// chosen option to the request and maps its rows. Once the first answer brings options, page 1
// is asked again under the first option, so a list never holds rows of two orders. An answer
// that is no page of the ranking is told and leaves the rows as they were. Owned by its page;
// main thread.

#include "ECGroupBuyGoodsSortModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

#include <optional>

class ECGroupBuyRankViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    explicit ECGroupBuyRankViewModel(QObject *parent = nullptr);

    // The keyword; none until a search sets it.
    std::optional<QString> searchStr;
    qint64 sortIndex = -1;
    QList<ECGroupBuyGoodsSortModelPtr> loadTitleList() const { return m_loadTitleList; }
    QStringList titleList() const { return m_titleList; }
    bool isLoaded = false;
    // Keeps the options and their titles; the first becomes the choice when there is one.
    void setLoadTitleList(const QList<ECGroupBuyGoodsSortModelPtr> &list);
    // The chosen option, when the choice lies inside the options.
    ECGroupBuyGoodsSortModelPtr chosenOption() const;
    // Takes over another ranking's options, choice, keyword and rows.
    void copyFrom(const ECGroupBuyRankViewModel &other);

    // The request of one page as it would go out now.
    QVariantMap requestParams(bool isHeader) const;
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;

protected:
    virtual QString apiName() const = 0;
    virtual void addChosenOption(QVariantMap &params, QVariantMap &query) const = 0;
    virtual QList<QNBaseModelPtr> rowsOf(const QJsonObject &data) const = 0;
    // Whether an answer's data is a page of this ranking (its rows and, where there, the sort
    // options), and what one that is not is told as.
    virtual bool readable(const QJsonValue &data) const = 0;
    virtual QString malformedMessage() const = 0;
    // The sort options of an answer, where there, each named.
    static bool sortOptionsFit(const QJsonValue &data);
    // The first answer's extras beside the options (the customers' explanation).
    virtual void takeFirstAnswer(const QJsonObject &data) { Q_UNUSED(data); }

private:
    QList<ECGroupBuyGoodsSortModelPtr> m_loadTitleList;
    QStringList m_titleList;
    QNLatestRequest m_requests;
};
