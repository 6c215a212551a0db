#pragma once
// The add-data form's state and requests: the quick bind of a card opened at the counter
// ("ZODud.openMember.offlineQuickBindCard"), the customer and card information with the card
// template's groups ("ZODud.openMember.queryOfflineCustomerAndCardInfo"), the member's data
// checked and sent with the bind ("ZODud.openMember.offlineCustomerBindCardV2"), the image
// upload, and the form's table structure: which group, unit and field a row shows, storing a
// value, adding and removing units of repeatable groups, and the bounds of date and number
// fields. The groups live here (cardGroupList) and are edited in memory; nothing reaches the
// server before the submit. The bind parameters are held in memory only, never persisted.
// Answers older than the latest request of their kind are dropped. A quick bind whose answer is
// lost keeps its request id for a resend and is judged by the phone's check read again (the
// customer holding a card): found bound, the flow goes on as after its answer (the card info
// telling whether the member's data is asked); else the failure is told. GUI thread; owned by
// its page.

#include "ECOMQucikBindCardRequestModel.h"
#include "ECChangeRequest.h"
#include "ECCustomerChange.h"
#include "ECOpenMemberSingleCardModel.h"
#include "ECOpenMemeberCardGroupListModel.h"
#include "ECSettlementPayResultModel.h"
#include "ECStoreContext.h"
#include "QNBaseViewModel.h"
#include "QNCommonCellModel.h"
#include "QNGeneralButtonsModel.h"
#include "QNIndexPath.h"
#include "QNLatestRequest.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class ECOpenMembersAddDataViewModel : public QNBaseViewModel
{
    Q_OBJECT

public:
    static constexpr QNChangeRoute kQuickBindApi{"ZODud.openMember.offlineQuickBindCard"};

    // The store the flow runs for (its currency shows in the amount row), handed by the page.
    ECStoreContext store;
    static constexpr const char *kQueryCardInfoApi = "ZODud.openMember.queryOfflineCustomerAndCardInfo";
    static constexpr QNChangeRoute kBindCardApi{"ZODud.openMember.offlineCustomerBindCardV2"};
    static constexpr const char *kVerifyPhoneApi = "ZODud.openMember.verifyCustomerPhone";
    static constexpr qint64 kPhoneOfAMember = 3; // the phone check's status of a member's phone

    // What a row of the form shows.
    enum class RowKind { None, Info, UnitHeader, Field };
    struct RowPlace
    {
        RowKind kind = RowKind::None;
        int group = -1;  // index into cardGroupList
        int unit = -1;   // repeatable groups: the unit
        int entry = -1;  // fixed groups: the field; repeatable groups: the unit's entry
    };

    Q_INVOKABLE explicit ECOpenMembersAddDataViewModel(QObject *parent = nullptr);

    // The quick-bind request (read from the opener's dictionary) and that dictionary as handed on
    // to the result page, "orderNo" and all.
    ECOMQucikBindCardRequestModel quickBindCardParams;
    QVariantMap quickBindCardDictionary;
    std::optional<ECSettlementPayResultModel> payInfo;
    // The opening order's business line as payment collection handed it (0: none), passed on to
    // the result page.
    qint64 bizLineType = 0;
    // 1: activation (the form at once); any other value: binding after an opening order.
    qint64 sourceType = 0;
    qint64 membershipCardTemplateId = 0;
    qint64 customerWid = 0;
    QString phone;
    std::optional<ECOpenMemberSingleCardModel> cardInfoModel;
    QList<ECOpenMemeberCardGroupListModel> cardGroupList;
    QString cardCode;

    bool isActivation() const { return sourceType == 1; }
    // Takes the opener's dictionary form of the quick-bind request.
    void setQuickBindCardDictionary(const QVariantMap &params);

    // success(needsData): the bind went through; needsData when the card asks for the member's
    // data. failure(message): the request failed or its "result" was null.
    void requestQuickBindCardWithSuccessBlock(std::function<void(bool needsData)> success,
                                             std::function<void(const QString &message)> failure);
    void requestQueryCardInfoWithSuccessBlock(std::function<void()> success,
                                              std::function<void(const QString &message)> failure);
    void requestSubmitDataToBindCardWithCompletionBlock(std::function<void(bool success)> completion);
    // Every field in form order until the first that fails; *message is that field's toast.
    bool detailCheckForCustomFields(QString *message = nullptr) const;
    static bool detailCheckFieldInfo(const ECOpenMemeberCardFieldsModel &field, QString *message = nullptr);
    void requesetUploadImage(const QImage &image, std::function<void(const QString &url)> successBlock,
                             std::function<void(const QString &message)> errorBlock);

    QList<QNCommonCellModel> keyValueList() const;
    QList<QNCommonCellModel> wrapperResultControllerKeyValueList() const;
    static QList<QNGeneralButtonsModel> fetchBottomButtonDataSource();

    // The table: no sections before the card information, then one per group after the info
    // section.
    int numberOfSections() const;
    int numberOfRowsInSection(int section) const;
    RowPlace placeOf(const QNIndexPath &indexPath) const;
    // The field a row shows, its value the unit's value for a unit's entry.
    std::optional<ECOpenMemeberCardFieldsModel> fieldAt(const QNIndexPath &indexPath) const;
    // Writes the measured width and height back into the record of the row.
    void storeMeasure(const QNIndexPath &indexPath, double cellTitleWidth, double cellHeight);
    // Stores `value` in the field at the row when that row still shows the field `field` (by its
    // id and name); answers whether it did.
    bool reloadCellInfo(const QNIndexPath &indexPath, const ECOpenMemeberCardFieldsModel &field, const QString &value);
    qsizetype unitCount(int group) const;
    // The add footer shows while the group has units and fewer than maxLimitGroup (unsigned).
    bool canAddUnit(int group) const;
    // A deep copy of the last unit, emptied and modifiable, appended.
    bool addUnit(int group);
    // Any unit but the first.
    bool removeUnit(int group, qint64 index);

    // The date wheel's preset for a "yyyy-MM-dd" value ("yyyy年MM月dd日"); a value without "-"
    // unchanged; empty for none.
    static QString datePreset(const QString &value);
    // The toast for a date outside the field's range, empty when it is inside. Dates compare as
    // local calendar days: the earliest 1900-01-01 (or the rule's startTime's day), the latest
    // today (or the rule's endTime's day).
    static QString dateOutOfRangeMessage(const ECOpenMemeberCardFieldsModel &field, const QDate &chosen,
                                         const QDate &today);
    // The toast for a number field's text outside its bounds, empty when inside or not a number
    // field.
    static QString numberOutOfRangeMessage(const ECOpenMemeberCardFieldsModel &field, const QString &text);

private:
    ECOpenMemeberCardFieldsModel *fieldRecord(const RowPlace &place);
    QNCommonCellModel phoneRow() const;
    std::optional<QNCommonCellModel> amountRow() const;

    QNLatestRequest m_bindRequests;
    ECCustomerChange m_bind;
    // Reads the phone's check again: Made when the bind's customer holds a card now.
    void rereadBind(ECChangeRequest::FoundBlock found);
    QNLatestRequest m_queryRequests;
    QNLatestRequest m_submitRequests;
};
