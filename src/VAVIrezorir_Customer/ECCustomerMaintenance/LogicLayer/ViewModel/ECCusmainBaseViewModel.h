#pragma once
// Base of the customer maintenance list services (revisit tasks, marketing tasks, the customers
// of a revisit task): which list it is, the search bar's placeholder, whether it is the copy a
// search page embeds and the text searched for. A copy in a search page never asks the server
// for an empty text: it empties itself, asynchronously, with nothing more to load. Requests go
// through postList(), which applies only the answer to the latest request (an empty search also
// counts as one). Owned by its page; main thread.

#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>

class ECCusmainBaseViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    // The lists, as searchType says.
    static constexpr qint64 kRevisitTasks = 1;
    static constexpr qint64 kMarketingTasks = 2;
    static constexpr qint64 kCustomersToVisit = 100;
    static constexpr qint64 kCustomersVisited = 101;

    Q_INVOKABLE explicit ECCusmainBaseViewModel(QObject *parent = nullptr);

    QString searchPlaceholder;
    qint64 searchType = 0;
    bool isFromSearchController = false;
    // Null until the first search.
    QString searchKey;

    QString getTitleOfSearchController() const;
    QString getInputPlaceholderOfSearchController() const;

    // The search page's empty text: the whole text and where the quoted key lies in it (length 0
    // without a key).
    struct EmptyText
    {
        QString text;
        qsizetype keyLocation = 0;
        qsizetype keyLength = 0;
    };
    EmptyText getEmptyAttrutedString() const;

    // Copies what a list's search-page copy needs from this one (the list page makes the copy).
    virtual void copySearchStateTo(ECCusmainBaseViewModel *copy) const;

protected:
    // In a search page with no text: no request; on the main loop `clear` runs and completeBlock
    // gets NO. Answers whether it took the call.
    bool finishEmptySearch(std::function<void()> clear, CompleteBlock completeBlock);
    // One gateway request; `settle` judges the answer's data, turns it into rows and answers
    // whether more follow. A data it cannot read shows `malformedMessage`, calls errorBlock and
    // changes nothing.
    void postList(const QString &apiName, const QVariantMap &params,
                  std::function<std::optional<bool>(const QJsonValue &data)> settle, const QString &malformedMessage,
                  CompleteBlock completeBlock, ErrorBlock errorBlock);

private:
    QNLatestRequest m_listRequests;
};
