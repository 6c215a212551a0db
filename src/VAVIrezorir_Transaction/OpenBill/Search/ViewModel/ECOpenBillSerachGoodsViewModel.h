#pragma once
// The chips of the counter's goods search: the recent searches of the device and the hot words
// the server suggests, as at most two sections (recent first). The recent searches live in
// "<caches>/QNMainApp/openbill_search_recent.data", an XML property list whose root is an array
// of strings, newest first, no duplicates, at most 10; written atomically. Anything else in that
// file counts as no history. Owned by its search page; main thread.

#include "QNBaseViewModel.h"

#include <QList>
#include <QStringList>

#include <functional>

class ECOpenBillSerachGoodsViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *HotWordApi = "ZODud.billing.querySearchHotSetting";
    // The most hot words offered, each a tag of its own.
    static constexpr qsizetype kMaxHotWords = 20;
    static constexpr int kMaxRecentCount = 10;

    Q_INVOKABLE explicit ECOpenBillSerachGoodsViewModel(QObject *parent = nullptr);

    // The chip sections in order; each an array of texts.
    QList<QStringList> sections;
    // Set once the server sent a hot word; never cleared.
    bool hasHotWordSection = false;

    // Index 1, or the only section when hot words came, is the hot-word section.
    bool isHotWordSection(qsizetype section) const;

    // Rebuilds the sections from the history and the server's hot words (the history alone when
    // the request fails), then calls `completion`.
    void requestQueryHotSearchKeysWithCompletionBlock(std::function<void()> completion);
    // Puts `text` at the front of the history (blank texts are not kept), saves it and makes it
    // the recent section.
    void updateRecentSearchKeys(const QString &text);
    // Deletes the file and drops the recent section.
    void clearRecentSearchKeys();

    static QString recentSearchFilePath();
    // The saved history; empty when the file is missing or is not an XML array of strings.
    static QStringList readLocalRecentSearchKeys();
    // An empty list deletes the file. Failures are not reported.
    static void saveRecentSearchKeysToLocal(const QStringList &keys);
};
