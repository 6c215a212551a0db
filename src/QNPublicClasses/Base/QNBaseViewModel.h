#pragma once
// Base of the page view models. Knows the request name of the page it serves (and keeps no
// reference to the page), holds the page's rows and builds the paging parameters of list
// requests. List view models override loadDatas(); postPage() does the request, the stale-answer
// check and the row bookkeeping for them. Owned by its page; main thread.

#include "QNBaseModel.h"
#include "PZNetworkResponseModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <utility>

using QNBaseModelPtr = std::shared_ptr<QNBaseModel>;

class QNBaseViewModel : public QObject
{
    Q_OBJECT
public:
    using CompleteBlock = std::function<void(bool haveMoreDatas)>;
    using ErrorBlock = std::function<void()>;
    // Turns one successful answer into the page's rows and tells whether the server has more
    // (given the rows already kept, which the callback may read through dataList()).
    using PageParser = std::function<QList<QNBaseModelPtr>(const PZNetworkResponseModel &response, bool *haveMore)>;

    static constexpr int kPageSize = 10;

    Q_INVOKABLE explicit QNBaseViewModel(QObject *parent = nullptr);
    ~QNBaseViewModel() override;

    // An instance of T (default-constructed) serving `page`: its requestVCName is the page's own.
    template<class T = QNBaseViewModel>
    static std::unique_ptr<T> viewModelWithVC(const void *page)
    {
        static_assert(std::is_base_of_v<QNBaseViewModel, T>);
        auto model = std::make_unique<T>();
        model->setRequestVCName(requestVCNameForPage(page));
        return model;
    }
    static QString requestVCNameForPage(const void *page);

    QString requestVCName() const { return m_requestVCName; }
    // Also notes the class name for the destruction log: by then only the base is left.
    void setRequestVCName(const QString &name);

    // The rows, in display order; the same list on every read.
    QList<QNBaseModelPtr> &dataList() { return m_dataList; }
    const QList<QNBaseModelPtr> &dataList() const { return m_dataList; }
    void setDataList(const QList<QNBaseModelPtr> &list) { m_dataList = list; }

    // The list-loading operation paged lists call. The base does nothing and calls neither block.
    virtual void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock);

    // {"pageSize": 10, <page key>: page}. type 0 "pageIndex", 1 "pageNum", 2 customKey (falls
    // back to "pageIndex" when customKey is empty), anything else "pageIndex".
    QVariantMap getPageBeanParamIsHeader(bool isHeader) const;
    QVariantMap getPageBeanParamIsHeader(bool isHeader, quint64 type) const;
    QVariantMap getPageBeanParamIsHeader(bool isHeader, quint64 type, const QString &customKey) const;
    // 1 on refresh, else ceil(rows / 10) + 1.
    qint64 getPageIndexWithIsHeader(bool isHeader) const;

    // How a list counts the page that follows the rows it holds. Most lists count whole pages
    // (ceil(held / size) + 1); a few servers were paged with the quotient taken in single
    // precision (ceilf(held / size + 1)), which they keep.
    enum class PageFormula { WholePages, SinglePrecision };
    // The page to ask for: 1 on refresh, else the page after `held` rows in pages of `pageSize`
    // (1 for a page size below 1).
    static qint64 pageIndexAfter(bool isHeader, qint64 held, qint64 pageSize = kPageSize,
                                 PageFormula formula = PageFormula::WholePages);
    // The "more pages" answer of a list that counts its rows: fewer rows held than the total.
    static bool hasMorePages(qint64 held, qint64 totalCount) { return held < totalCount; }
    // The "more pages" answer of a list that counts its pages: the page answered is before the
    // last page of `totalCount` rows.
    static bool hasMorePagesAfter(qint64 pageIndex, qint64 totalCount, qint64 pageSize = kPageSize);

    // A load whose answer could not be read, told with the page's own message: its list shows
    // that message only, not the empty state an honest empty answer gets. The view model notes
    // it before calling its error block; the list takes it (and clears it) when the load ends.
    void noteUnreadableAnswer() { m_unreadableAnswer = true; }
    // The same for a failed load whose answer the engine itself could not read (too large, no
    // JSON in it): told by the engine, and no "暂无数据" under it either.
    void noteUnreadableAnswer(const PZNetworkError &error);
    bool takeUnreadableAnswer() { return std::exchange(m_unreadableAnswer, false); }

protected:
    // Sends one page request (POST with the page's request name). Only the answer to the latest
    // call is applied: an earlier answer arriving later is dropped without calling either block.
    // On success a refresh first clears the rows, then the parsed rows are appended and
    // completeBlock gets the parser's "more" flag; on failure errorBlock runs and rows stay.
    void postPage(const QString &business, const QString &path, bool isHeader, const QVariantMap &params,
                  const QVariantMap &commonParams, PageParser parser, CompleteBlock completeBlock,
                  ErrorBlock errorBlock);

private:
    QString m_requestVCName;
    QList<QNBaseModelPtr> m_dataList;
    QNLatestRequest m_pageRequests;
    QString m_className;
    bool m_unreadableAnswer = false;
};
