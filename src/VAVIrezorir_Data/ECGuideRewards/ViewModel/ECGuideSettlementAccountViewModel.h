#pragma once
// The settlement account form: the record read from "VAVIrezorir.guideData.getGuiderSettleAccount"
// (the store's when a withdrawStoreId is given), edited in place and saved back whole with
// "VAVIrezorir.guideData.saveSettleAccount" (a change sent once per action; after a lost answer
// the record read again tells whether the form as sent was saved). Its two checks
// decide whether "保存" is on. Whether the online section shows is the page's to say; the
// record's onlineStatus stays the server's and is saved as it came. Owned by its page; GUI
// thread; no widgets.

#include "ECChangeRequest.h"
#include "ECGuideSettlementAccountModel.h"
#include "QNBaseViewModel.h"
#include "QNModelShape.h"

#include <functional>

class ECGuideSettlementAccountViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *kGetApi = "VAVIrezorir.guideData.getGuiderSettleAccount";
    // What a load answer that cannot be read is told with.
    static QString malformedAnswerText() { return QStringLiteral("结算账户数据有误，请稍后重试"); }
    static constexpr QNChangeRoute kSaveApi{"VAVIrezorir.guideData.saveSettleAccount"};
    static constexpr const char *kAreaApi = "App.Area.AreaListByParentId";

    // Where a row of the form lives in the record.
    enum class Group { Online, BankCard, Alipay, WeChatOffline };
    struct RowRef
    {
        Group group = Group::BankCard;
        int index = 0;
    };
    struct Section
    {
        QString title;
        bool isShowPrompt = false;
    };

    Q_INVOKABLE explicit ECGuideSettlementAccountViewModel(QObject *parent = nullptr);

    QString withdrawStoreId;
    // Whether the page may show the online section (its opener's showOnlineInfo).
    bool showOnlineInfo = false;

    ECGuideSettlementAccountModel &accountModel() { return m_account; }
    bool hasAccount() const { return m_loaded; }

    // The online section shows: the record's split applies and the opener allows it.
    bool iSShowOnlineInfo() const;
    // The offline group of the chosen kind, kept when a kind the form does not know is chosen.
    void formatDataSource();
    QList<RowRef> onlineInfoList() const;
    QList<RowRef> offlineInfoGroupList() const { return m_offlineRows; }
    QList<Section> sectionInfoList() const;
    QList<ECGuidePayMethodPopModel> payPopData() const;
    ECGuideSettlementAccountInfoModel *row(const RowRef &ref);
    QList<ECGuideSettlementAccountInfoModel> *rowsOf(Group group);

    bool checkOnlineParameterMethod() const;
    bool checkOfflineParameterMethod() const;

    // Sets every offline "bankAddress" row to the region.
    void setBankAddress(qint64 provinceCode, const QString &provinceName, qint64 cityCode, const QString &cityName);
    // The chosen messaging-platform identity into the online or offline wallet row.
    void setWechatAccount(const ECGuideWeChatChannelInfoModel &account, bool online);

    void requestGuiderSettleAccountSuccessBlock(std::function<void()> successBlock,
                                                std::function<void(const QString &)> errorBlock);
    void requestSaveSettleAccountSuccessBlock(std::function<void()> successBlock,
                                              std::function<void(const QString &)> errorBlock);
    // The region names of a province and city code (province name then city name), through two
    // lookups of the area list.
    void requestBanckAddressWithprovinceCode(const QString &provinceCode, const QString &cityCode,
                                             std::function<void(const QString &locationStr)> successBlock,
                                             std::function<void()> errorBlock);

    // The record as the save sends it: bank numbers without spaces.
    QJsonObject savedRecord() const;
    static QJsonObject savedRecordOf(ECGuideSettlementAccountModel record);

private:
    // What a load answer must hold to be shown (and, read back, to be compared with a save).
    static const QNModelShape::Needs &loadNeeds();
    // The account read again after a lost answer: Made when it holds `saved`.
    void rereadSaved(const QJsonObject &saved, ECChangeRequest::FoundBlock found);

    ECGuideSettlementAccountModel m_account;
    bool m_loaded = false;
    QList<RowRef> m_offlineRows;
    ECChangeAction m_save;
};
