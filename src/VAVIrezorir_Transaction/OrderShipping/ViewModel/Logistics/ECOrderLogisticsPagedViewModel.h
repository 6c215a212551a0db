#pragma once
// The paging both logistics pickers share: 10 entries a page in the server's order, a refresh
// replacing the list and a later page appended, only the answer to the latest page request
// applied. A subclass names its request and the answer's list key. Widgets-free; main thread.

#include "ECService.h"
#include "QNBaseViewModel.h"
#include "QNModelMapper.h"
#include "QNLatestRequest.h"

#include <QJsonArray>

#include <functional>
#include <memory>

namespace ECOrderLogisticsInternal {

class ECOrderLogisticsPagedViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    explicit ECOrderLogisticsPagedViewModel(QObject *parent = nullptr);
    ~ECOrderLogisticsPagedViewModel() override;

    // Entries received since the last refresh.
    qint32 loadTotalCount = 0;
    // Whether a first page has been applied, and whether the server has more after it.
    bool hasLoaded = false;
    bool haveMore = false;

protected:
    // Sends the page request with the completions it is given.
    using PagePost = std::function<void(ECService::Success success, ECService::Fail fail)>;
    // Appends the entries of one answer's list and says how many there were.
    using AppendList = std::function<qsizetype(const QJsonArray &list)>;

    // A refresh starts from page 1 and replaces the list; otherwise the next page is appended.
    // The completion reports more pages while fewer than the server's totalCount have come. A
    // list that is not an array shows `formatError` and fails the load.
    template <typename Model>
    void loadPageOf(bool isHeader, const PagePost &post, const QString &listKey, const QString &formatError,
                    CompleteBlock completeBlock, ErrorBlock errorBlock)
    {
        loadPage(isHeader, post, listKey, formatError, Model::staticMetaObject,
                 [this](const QJsonArray &list) {
                     const QList<Model> entries = QNModelMapper::mapList<Model>(list);
                     for (const Model &entry : entries)
                         dataList().append(std::make_shared<Model>(entry));
                     return entries.size();
                 },
                 std::move(completeBlock), std::move(errorBlock));
    }

private:
    // A page whose rows are not of `row`'s kind, or whose total is no number, fails with
    // `formatError`.
    void loadPage(bool isHeader, const PagePost &post, const QString &listKey, const QString &formatError,
                  const QMetaObject &row, AppendList append, CompleteBlock completeBlock, ErrorBlock errorBlock);

    QNLatestRequest m_requests;
};

} // namespace ECOrderLogisticsInternal
