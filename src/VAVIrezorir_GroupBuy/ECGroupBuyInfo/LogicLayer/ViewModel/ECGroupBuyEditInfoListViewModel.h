#pragma once
// Behind the community editor "编辑社区": loads the leader record (getLeaderInfo), builds its
// sections of rows and their headers, writes every edit back into the record by (section, row,
// pay method), checks the WeChat quick settlement before a save and saves the whole record
// (updateLeaderInfo). Nothing is kept on the device. Owned by its page; main thread.

#include "ECGroupBuyEditInfoListCellData.h"
#include "ECChangeRequest.h"
#include "ECGroupBuyEditInfoListModel.h"
#include "QNBaseViewModel.h"
#include "QNIndexPath.h"
#include "QNLatestRequest.h"
#include "QNSTAreaModel.h"

#include <QImage>
#include <QList>
#include <QVariantMap>

#include <functional>
#include <optional>

class ECGroupBuyEditInfoListViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *LoadApi = "VAVIrezorir.communityGroupon.getLeaderInfo";
    static constexpr QNChangeRoute SaveApi{"VAVIrezorir.communityGroupon.updateLeaderInfo"};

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
    // The community's region from the region picker: province, city and district, the street
    // when it has a name and a code (else empty).
    void disposeAddressData(const QNSTAreaModel &area);
    // The bank's province and city from the region picker; nothing while Alipay is chosen.
    void disposeOpenBankAddressData(const QNSTAreaModel &area);
    // The longest side a logo is sent with; a larger picture is scaled down.
    static constexpr int kLogoMaxSide = 1080;
    // The picture as it goes out: drawn anew (nothing of the picked file, its EXIF included,
    // goes with it) and scaled to kLogoMaxSide at most; a null picture stays null.
    static QImage logoForUpload(const QImage &image);
    // Uploads the logo through the media centre; success stores the answered address as the
    // record's logo and rebuilds the rows. An answer after the view model is gone does nothing.
    void requesetUploadImage(const QImage &image, std::function<void()> success, std::function<void(const QString &message)> error);
    void diswechatPayInfo(const QVariantMap &account);
    // Whether the record may be saved; otherwise shows why (a toast) and answers false.
    bool checkrequestparamInfo();
    // The message a failed check shows, empty when it passes or shows nothing.
    QString checkMessage() const;
    // The device's position, asked by the page (the location service is the page's): answers
    // the latitude and longitude with six decimals, or empty texts when there is none.
    using Locate = std::function<void(std::function<void(const QString &latitude, const QString &longitude)>)>;
    static constexpr const char *AreaPath = "manage/area/areaListByLocation";
    // Fills the community's region from the position; without a position nothing is asked and
    // the region stays.
    void requesetareaListsuccessBlock(const Locate &locate, std::function<void(const ECGroupBuyEditInfoListModel &)> success,
                                      std::function<void(const QString &message)> error);
    void saveDatasuccessBlock(std::function<void()> success, std::function<void(const QString &message)> error);

    // The card number as a row shows it: groups of 5, 4, 4, 4 and 3 digits.
    static QString groupedCardNumber(const QString &digits);

private:
    void rereadSaved(const QVariantMap &saved, ECChangeRequest::FoundBlock found);
    ECChangeAction m_saveAction;
    QList<ECGroupBuyEditInfoListCellDataPtr> basicData() const;
    QList<ECGroupBuyEditInfoListCellDataPtr> payData() const;
    QList<ECGroupBuyEditInfoListCellDataPtr> weiChatPayData();
    QList<ECGroupBuyEditInfoListCellDataPtr> solitaireInfoData() const;
    int weChatSection() const;

    QList<QList<ECGroupBuyEditInfoListCellDataPtr>> m_sections;
    QList<QVariantMap> m_headers;
    QNLatestRequest m_requests;
};
