#pragma once
// The guide's common apps (one to nine, in display order) and the catalogue they are chosen
// from, by category. Loads both, applies the edit limits, keeps each catalogue record's mark
// equal to whether the list holds the app, prepares a category for a grid of five columns, builds
// the two tile lists with their trailing tile and saves the whole list. One instance is shared by
// the common-apps block that makes it and the apps tab that hosts the block; records are shared
// by pointer, so the block, the tab and the catalogue show the same records. Main thread.

#include "ECChangeRequest.h"
#include "ECGuideCommonAppModel.h"
#include "QNBaseViewModel.h"

#include <QList>
#include <QStringList>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

class ECGuideCommonAppViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *QueryUserAppListApi = "VAVIrezorir.workbench.queryUserAppList";
    static constexpr const char *QueryAppInfoListApi = "VAVIrezorir.workbench.queryAppInfoList";
    static constexpr QNChangeRoute EditUserAppApi{"VAVIrezorir.workbench.editUserApp"};
    static constexpr int kMaxApps = 9;
    static constexpr int kMinApps = 1;
    static constexpr int kColumns = 5;
    // Told for a list of apps that cannot be read.
    static QString appsUnreadableText() { return QStringLiteral("常用应用数据有误，请稍后重试"); }

    using ModelBlock = std::function<void(const ECGuideCommonAppModel &model)>;
    using ResponseBlock = std::function<void(const PZNetworkResponseModel &response)>;
    using ErrorBlock = std::function<void(const QString &message)>;

    Q_INVOKABLE explicit ECGuideCommonAppViewModel(QObject *parent = nullptr);

    // The guide's list; an answer of more than nine keeps its first nine.
    void requestUserAppInfoSuccessBlock(ModelBlock success, ErrorBlock error);
    // The catalogue, fresh records each time.
    void requestAppInfoListSuccessBlock(ModelBlock success, ErrorBlock error);
    // Sends the whole list, in display order. A lost answer is judged on the guide's list read
    // again: holding the list sent, the save goes on as made; otherwise the failure is told and a
    // resend of the same list is the same action.
    void requestEditUserAppSuccessBlock(ResponseBlock success, ErrorBlock error);

    // Records are taken by value: a caller may hand in an element of the very list that changes.
    // Appends a catalogue app (refused with a toast at nine, or when the list holds it already).
    void addSettingList(ECGuideCommonAppInfoPtr app);
    // Removes an entry of the list (refused with a toast for the last one).
    void subSettingList(ECGuideCommonAppInfoPtr app);
    // Sets the marks of the catalogue's copies of `app` from whether the list holds it.
    void formatDictListWithInfoModel(ECGuideCommonAppInfoPtr app);
    // The save body's entries: every entry of the list that has a privilege code, in order.
    QVariantList formatSettingArr() const;
    // The category at `index` filled up to whole rows of five with one shared filler record,
    // marked from the list; none outside the catalogue.
    std::optional<QList<ECGuideCommonAppInfoPtr>> formatSectionDataSource(qint64 index);
    QStringList getTitlesArr() const;

    // The list then "全部" / then "添加应用": a new list and a new trailing record on each call.
    QList<ECGuideCommonAppInfoPtr> appInfoResponseVoList();
    QList<ECGuideCommonAppInfoPtr> userAppResponseVoList();

    QList<ECGuideCommonAppInfoPtr> &responseUserAppList() { return m_responseUserAppList; }
    QList<ECGuideCommonAppGroup> &appGroupInfoList() { return m_appGroupInfoList; }
    qint64 guiderWid() const { return m_guiderWid; }
    void setGuiderWid(qint64 wid) { m_guiderWid = wid; }

    // Whether the list holds this app (same privilege code, or same id where a code is missing).
    bool listHolds(const ECGuideCommonAppInfoModel &app) const;

private:
    void syncCatalogueMarks();
    // The re-read after a lost answer of a save: the guide's list read again (kept in `read`).
    void rereadUserApps(const QStringList &sentCodes, std::shared_ptr<PZNetworkResponseModel> read,
                        ECChangeRequest::FoundBlock found);

    QList<ECGuideCommonAppInfoPtr> m_responseUserAppList;
    QList<ECGuideCommonAppGroup> m_appGroupInfoList;
    QList<ECGuideCommonAppInfoPtr> m_appInfoResponseVoList;
    QList<ECGuideCommonAppInfoPtr> m_userAppResponseVoList;
    qint64 m_guiderWid = 0;
    QNLatestRequest m_userListRequests;
    bool m_userAppsUnreadable = false; // the latest list could not be read: nothing is saved
    QNLatestRequest m_catalogueRequests;
    ECChangeAction m_saveAction;
};
