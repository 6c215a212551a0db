#pragma once
// The tagging pages' service: tag lists page by page from the back end the tag-system status
// names (the old one by path, the tag system 2.0 by gateway name), the creation of a business
// tag on the old back end, and the marking of the chosen tags on one customer or a batch.
//
// Rows are the shared tag records (ECCTagsPageListModelPtr) held as the base's rows in
// dataList() (the list without search) and in searchDataList (a 2.0 search); tagsOf() reads
// them typed. Only the latest load's answer is applied. A marking is checked before anything is
// sent: at most 10 tags, an attribute tag only with a chosen value, a text tag only with a
// non-blank text of at most 15 characters; a refused marking shows why and answers the error
// block. Answers that cannot be read show "标签数据异常，请稍后重试" and change nothing.
// A creation or marking whose answer is lost keeps its request id for the resend of the same
// change and is judged by what it changes read again: the business tags searched by the new
// name, each customer's tags holding every chosen tag (and value); found made, it ends as after
// its answer, else the failure is told.
//
// Made by its page (viewModelWithVC), whose request name every request carries, so the requests
// end with the page; answers arriving after the service is gone do nothing. Main thread.

#include "ECCTagsPageListModel.h"
#include "ECChangeRequest.h"
#include "ECCustomerChange.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

struct ECCTagsDataModel;

class ECTaggingViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    // Old back end.
    static constexpr const char *CustomerTagListPath = "ec/guideCustomer/queryCustomerTagList";
    static constexpr const char *BusinessTagListPath = "ec/guideCustomer/queryCustomerBusinessTagList";
    static constexpr QNChangeRoute AddBusinessTagPath{"ec/guideCustomer/addCustomerBusinessTag"};
    static constexpr QNChangeRoute MarkTagPath{"ec/guideCustomer/markCustomerTag"};
    // Tag system 2.0.
    static constexpr const char *AllTagListApi = "ZODud.guideCustomer.queryAllTagList";
    static constexpr const char *TagAttrByUserApi = "VAVIrezorir.guideCustomer.queryTagAttrByUser";
    static constexpr QNChangeRoute AddTagAttrApi{"ZODud.guideCustomer.addTagAttr"};
    static constexpr QNChangeRoute AddUserTagApi{"ZODud.guideCustomer.addUserTag"};

    // `listType` of the old back end.
    static constexpr quint64 ListTypeCustomerTags = 0; // the tags of `queryWid`
    static constexpr quint64 ListTypeBusinessTags = 1; // every tag of the merchant

    static constexpr int MaxTagsPerMarking = 10;
    static constexpr int MaxNewTagNameLength = 10; // UTF-16 units
    static constexpr int MaxTextTagLength = 15;
    // A re-read after a lost answer reads one page this long: a customer holds at most 10 tags
    // (one row per value on the 2.0 back end).
    static constexpr int kRereadPageSize = 100;

    using MarkSuccessBlock = std::function<void(bool isSuccess)>;
    // The message is always empty: the reason has been shown already.
    using MarkErrorBlock = std::function<void(const QString &message)>;
    // The created tag, or null when the server gave no id.
    using NewTagBlock = std::function<void(const ECCTagsPageListModelPtr &tag)>;

    Q_INVOKABLE explicit ECTaggingViewModel(QObject *parent = nullptr);
    ~ECTaggingViewModel() override;

    quint64 listType = ListTypeCustomerTags;
    qint64 queryWid = 0;
    QString tagName; // the lists' search text; the name of a tag to create
    QList<QNBaseModelPtr> searchDataList;
    QList<qint64> customerWids;
    QList<qint64> tagIds;               // old back end marking
    QVariantList listAddUserTagInfo;    // 2.0 marking: user-tag entries (QVariantMap)
    QString intro;                      // sent with a new tag when set
    qint64 sortIndex = 0;

    // The blocks of the running load and marking.
    CompleteBlock completeBlock;
    ErrorBlock errorBlock;
    MarkSuccessBlock addTagSuccessBlock;
    MarkErrorBlock addTagErrorBlock;

    // One page into dataList (old back end; 2.0 without search) or searchDataList (2.0 with a
    // non-empty tagName). Complete tells whether more rows may follow: old back end while
    // fewer rows than the total are held; 2.0 always.
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    void markCustomerTaguccessBlock(MarkSuccessBlock successBlock, MarkErrorBlock errorBlock);
    // Checks the name (at most 10 characters, else "新增标签字符不超过10个") and creates it.
    void onClickHeaderViewTapAction(const QString &name, NewTagBlock successBlock);
    void addCustomerBusinessTagSuccessBlock(NewTagBlock successBlock, std::function<void()> errorBlock);

    // The steps of the operations above.
    void reloadNoUpgrade(bool isRefresh);
    void reloadUpgradeEnd(bool isRefresh);
    void addTagreloadNoUpgrade();
    void addTagreloadUpgradeEnd();
    void handleDataWithTextTagInfoList(const QVariantList &textTagInfoList);
    void addTagAction();

    // The page index the next load of `list` asks: 1 on a refresh, else ceil(rows / 10) + 1.
    static qint64 pageIndexFor(const QList<QNBaseModelPtr> &list, bool isRefresh);
    // The rows as tag records (rows of another kind are skipped), and back.
    static ECCTagsPageListModelList tagsOf(const QList<QNBaseModelPtr> &rows);
    static QList<QNBaseModelPtr> rowsOf(const ECCTagsPageListModelList &tags);
    // The 2.0 marking entry of one chosen tag: "tagId", "tagName", "tagType", "listAttrId" (the
    // chosen values' ids in value order, empty when none) and, for an entered text, "attrInfoList"
    // [{"text"}].
    static QVariantMap userTagInfoOf(const ECCTagsPageListModel &tag);

private:
    // Why a marking may not go out (no message when it may), shown as a toast of that type.
    struct Refusal
    {
        int toastType = 0;
        QString message;
    };
    Refusal markingRefusal(bool upgraded) const;
    void postUserTags(const QVariantList &entries, MarkSuccessBlock successBlock, MarkErrorBlock errorBlock);
    // A failed step of the marking: a refusal ends it; a lost answer is judged by the customers'
    // tags read again.
    void recoverMarking(const QNResponse &response, const QVariantList &entries, MarkSuccessBlock success,
                        MarkErrorBlock failure);
    // Reads the tags of `wids` one by one (from the first) and tells whether each holds every
    // entry: on the old back end the ids of `entries`, on the tag system 2.0 its user-tag entries.
    void rereadMarking(bool upgraded, QList<qint64> wids, const QVariantList &entries, ECChangeRequest::FoundBlock found);
    void rereadNewTag(const QString &name, std::function<void(qint64 tagId)> found);

    // Where a list load puts a page that passed the checks both back ends share.
    using PageStore = std::function<void(ECTaggingViewModel &service, const ECCTagsDataModel &page)>;
    // Posts one list load (`route`: a gateway name on the tag system 2.0, else an old path) and
    // hands its page to `store`. An answer of a load since superseded is dropped; data or a
    // "pageList" of the wrong shape shows the toast and runs the error block, rows untouched.
    void postListQuery(bool tagSystem2, const QString &route, const QVariantMap &params, PageStore store);

    QNLatestRequest m_loadRequests;
    ECCustomerChange m_newTag;
    ECCustomerChange m_mark;      // old back end
    ECCustomerChange m_textValues; // 2.0: the values of text tags
    ECCustomerChange m_userTags;  // 2.0
    bool m_markUpgraded = false;  // the back end of the running marking
};
