#pragma once
// The figures a shopping guide follows on the workbench (one to six, in display order), the
// catalogue they are chosen from by group, and the explanations. Loads them, applies the edit
// limits, keeps every catalogue mark equal to whether the figure is followed, and saves the whole
// choice. The lists keep their identity for the view model's life; a load replaces their
// contents. A save is refused until a load has succeeded. Main thread; owned by its page.

#include "ECChangeRequest.h"
#include "ECGuideWorkBenchDMModel.h"
#include "QNBaseViewModel.h"

#include <QJsonObject>
#include <QList>
#include <QVariantList>

#include <functional>

class ECGuideWorkBenchDMViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *QueryApi = "VAVIrezorir.workbench.queryAddAndAllPerformanceData";
    // Told for figures that cannot be read.
    static QString figuresUnreadableText() { return QStringLiteral("业绩数据有误，请稍后重试"); }
    static constexpr QNChangeRoute UpdateApi{"VAVIrezorir.workbench.updateAddedPerformanceData"};
    static constexpr int kMaxFigures = 6;
    static constexpr int kMinFigures = 1;

    using DataBlock = std::function<void(const QJsonObject &data)>;
    using ResultBlock = std::function<void(const QJsonValue &result)>;
    using ErrorBlock = std::function<void(const QString &message)>;

    Q_INVOKABLE explicit ECGuideWorkBenchDMViewModel(QObject *parent = nullptr);

    qint64 guideWid() const { return m_guideWid; }
    void setGuideWid(qint64 wid) { m_guideWid = wid; }

    void requestWorkBenchDataPerformanceDictListSuccessBlock(DataBlock success, ErrorBlock error);
    // Saves the whole choice. A lost answer is judged on the figures read again: following the
    // choice sent, the save goes on as made; otherwise the failure is told and a resend of the
    // same choice is the same action.
    void requestWorkBenchDataUpdateAddedPerformanceDictListSuccessBlock(ResultBlock success, ErrorBlock error);

    // Records are taken by value: a caller may hand in an element of the very list that changes.
    void addSettingList(ECGuideWorkBenchDMItemPtr item);
    void subSettingList(ECGuideWorkBenchDMItemPtr item);
    // Sets the catalogue marks of the figure's code from whether it is followed.
    void formatDictListWithInfoModel(ECGuideWorkBenchDMItemPtr item);
    // {"code": …} for every followed figure, in display order.
    QVariantList formatDataCodeList() const;
    // Moves a followed figure (the followed list's drag).
    void moveSetting(int from, int to);
    bool isFollowed(const QString &code) const;

    QList<ECGuideWorkBenchDMItemPtr> &settingList() { return m_settingList; }
    QList<ECGuideWorkBenchDMGroup> &dictList() { return m_dictList; }
    QList<ECGuideWorkBenchDataDescGroupModel> &dataDescList() { return m_dataDescList; }
    qint64 settingId() const { return m_settingId; }
    bool hasLoaded() const { return m_loaded; }

private:
    void syncMarks();
    // The re-read after a lost answer of a save.
    void rereadFollowed(const QStringList &sentCodes, ECChangeRequest::FoundBlock found);

    qint64 m_guideWid = 0;
    QList<ECGuideWorkBenchDMItemPtr> m_settingList;
    QList<ECGuideWorkBenchDMGroup> m_dictList;
    QList<ECGuideWorkBenchDataDescGroupModel> m_dataDescList;
    qint64 m_settingId = 0;
    bool m_loaded = false;
    QNLatestRequest m_loads;
    ECChangeAction m_saveAction;
};
