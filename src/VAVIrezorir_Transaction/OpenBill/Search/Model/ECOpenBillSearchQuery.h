#pragma once
// What a counter search hands to its result page, and the one way a result page receives it.
// The search page calls its result page through this typed interface only: the opener names the
// receiving method ("handleSearchResult:"), but no method is ever looked up or invoked by a
// name that came with the push. Plain value / interface; GUI thread.

#include <QString>

#include <optional>

struct ECOpenBillSearchQuery
{
    QString searchText;
    // The chosen search type's code; none when the page has no type picker (the result page
    // then gets the bare text).
    std::optional<qint64> type;

    bool operator==(const ECOpenBillSearchQuery &) const = default;
};

// Implemented by the pages that show counter search results (goods list, collect-bills list).
class ECOpenBillSearchResultHandler
{
public:
    // The only receiving method openers may name.
    static constexpr const char *HandleSearchResultAction = "handleSearchResult:";

    virtual ~ECOpenBillSearchResultHandler() = default;
    virtual void handleSearchResult(const ECOpenBillSearchQuery &query) = 0;
};
