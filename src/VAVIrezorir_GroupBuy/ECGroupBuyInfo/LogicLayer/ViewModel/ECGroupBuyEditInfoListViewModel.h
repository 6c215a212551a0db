#pragma once
// Behind the community editor "编辑社区": loads the leader record (getLeaderInfo), builds its
// sections of rows and their headers, writes every edit back into the record by (section, row,
// pay method), checks the WeChat quick settlement before a save and saves the whole record
// (updateLeaderInfo). Nothing is kept on the device. Owned by its page; main thread.

#include "ECGroupBuyEditInfoListCellData.h"
#include "ECGroupBuyEditInfoListModel.h"
#include "QNBaseViewModel.h"
#include "QNIndexPath.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QVariantMap>

#include <functional>
#include <optional>

class ECGroupBuyEditInfoListViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *LoadApi = "VAVIrezorir.communityGroupon.getLeaderInfo";
    static constexpr const char *SaveApi = "VAVIrezorir.communityGroupon.updateLeaderInfo";

    Q_INVOKABLE explicit ECGroupBuyEditInfoListViewModel(QObject *parent = nullptr);

    // The next build of the WeChat section shows it empty (the record keeps its values).
    bool clearWeChatPayInfo = false;
    std::optional<ECGroupBuyEditInfoListModel> infoData;

    // The sections' rows, in order.
    QList<QList<ECGroupBuyEditInfoListCellDataPtr>> sections() const { return m_sections; }
    ECGroupBuyEditInfoListCellDataPtr rowAt(const QNIndexPath &indexPath) const;
    // One {"title", "subTitle"} per section.
    QList<QVariantMap> getSectionDataSource() const { return m_headers; }

    void loadEditInfoData(std::function<void()> completion);
    // Builds the rows from a record as the load does.
    void setInfoData(const ECGroupBuyEditInfoListModel &record);
    void disposeData();
    void disposePayList();
    void changePayType(qint32 payMethod);
    void disposeInputData(const QNIndexPath &indexPath, const QString &inputText);
    void disposesolitaireStatus(const QNIndexPath &indexPath, bool on);
    void disposeDetailAddress(const QString &text);
    void reloadaddressCellData();
    void disposeSelectOpenBankData(const QString &bankName, const QString &bankCode);
    void diswechatPayInfo(const QVariantMap &account);
    // Whether the record may be saved; otherwise shows why (a toast) and answers false.
    bool checkrequestparamInfo();
    // The message a failed check shows, empty when it passes or shows nothing.
    QString checkMessage() const;
    void saveDatasuccessBlock(std::function<void()> success, std::function<void(const QString &message)> error);

    // The card number as a row shows it: groups of 5, 4, 4, 4 and 3 digits.
    static QString groupedCardNumber(const QString &digits);

private:
    QList<ECGroupBuyEditInfoListCellDataPtr> basicData() const;
    QList<ECGroupBuyEditInfoListCellDataPtr> payData() const;
    QList<ECGroupBuyEditInfoListCellDataPtr> weiChatPayData();
    QList<ECGroupBuyEditInfoListCellDataPtr> solitaireInfoData() const;
    int weChatSection() const;

    QList<QList<ECGroupBuyEditInfoListCellDataPtr>> m_sections;
    QList<QVariantMap> m_headers;
    QNLatestRequest m_requests;
};
