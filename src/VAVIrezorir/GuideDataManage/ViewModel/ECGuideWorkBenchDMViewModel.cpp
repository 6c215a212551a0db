#include "ECGuideWorkBenchDMViewModel.h"

#include "ECService.h"
#include "PZToastPresenter.h"
#include "QNModelMapper.h"

#include <QPointer>

namespace {
const char *const kGdmMaxToast = "最多添加 6 个数据";
const char *const kGdmMinToast = "最少选择 1 个数据";
} // namespace

ECGuideWorkBenchDMViewModel::ECGuideWorkBenchDMViewModel(QObject *parent) : QNBaseViewModel(parent) {}

void ECGuideWorkBenchDMViewModel::requestWorkBenchDataPerformanceDictListSuccessBlock(DataBlock success, ErrorBlock error)
{
    const QNLatestRequest::Ticket ticket = m_loads.next();
    QPointer<ECGuideWorkBenchDMViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(QueryApi), requestVCName(), QVariantMap{{QStringLiteral("guiderWid"), m_guideWid}},
        [self, ticket, success](const PZNetworkResponseModel &response) {
            if (!self || !ticket.isLatest())
                return;
            const QJsonObject data = response.data.toObject();
            const ECGuideWorkBenchDMModel model = QNModelMapper::map<ECGuideWorkBenchDMModel>(data);
            self->m_settingList.clear();
            for (const ECGuideWorkBenchDMItemInfoModel &item : model.settingList)
                self->m_settingList << std::make_shared<ECGuideWorkBenchDMItemInfoModel>(item);
            self->m_dictList.clear();
            for (const ECGuideWorkBenchDMGroupInfoModel &group : model.dictList) {
                ECGuideWorkBenchDMGroup held;
                held.type = group.type;
                held.name = group.name;
                for (const ECGuideWorkBenchDMItemInfoModel &item : group.itemList)
                    held.itemList << std::make_shared<ECGuideWorkBenchDMItemInfoModel>(item);
                self->m_dictList << held;
            }
            self->m_dataDescList = model.dataDescList;
            self->m_settingId = model.settingId;
            self->m_loaded = true;
            self->syncMarks();
            if (success)
                success(data);
        },
        [self, ticket, error](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && ticket.isLatest() && error)
                error(response.message);
        });
}

void ECGuideWorkBenchDMViewModel::requestWorkBenchDataUpdateAddedPerformanceDictListSuccessBlock(ResultBlock success,
                                                                                                ErrorBlock error)
{
    // Before a load has succeeded there is no choice to keep: saving then would empty the guide's.
    if (!m_loaded) {
        if (error)
            error(QString());
        return;
    }
    const QVariantMap params{{QStringLiteral("guiderWid"), m_guideWid},
                             {QStringLiteral("settingId"), m_settingId},
                             {QStringLiteral("dataCodeList"), formatDataCodeList()}};
    QPointer<ECGuideWorkBenchDMViewModel> self(this);
    ECChangeRequest::postWithLumexorUrl(
        UpdateApi, requestVCName(), m_saveAction.requestId(), params,
        [self, success](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            self->m_saveAction.settle();
            if (success)
                success(response.data.toObject().value(QStringLiteral("result")));
        },
        [self, error](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self)
                return;
            // The whole choice is sent each time: a resend may be a new action.
            self->m_saveAction.settle();
            if (error)
                error(response.message);
        });
}

bool ECGuideWorkBenchDMViewModel::isFollowed(const QString &code) const
{
    if (code.isEmpty())
        return false;
    for (const ECGuideWorkBenchDMItemPtr &item : m_settingList) {
        if (item->code == code)
            return true;
    }
    return false;
}

void ECGuideWorkBenchDMViewModel::addSettingList(ECGuideWorkBenchDMItemPtr item)
{
    if (!item || isFollowed(item->code))
        return;
    if (m_settingList.size() >= kMaxFigures) {
        PZToastPresenter::makeToastWithMessage(QString::fromUtf8(kGdmMaxToast));
        return;
    }
    m_settingList << item;
    formatDictListWithInfoModel(item);
}

void ECGuideWorkBenchDMViewModel::subSettingList(ECGuideWorkBenchDMItemPtr item)
{
    if (!item || !m_settingList.contains(item))
        return;
    if (m_settingList.size() <= kMinFigures) {
        PZToastPresenter::makeToastWithMessage(QString::fromUtf8(kGdmMinToast));
        return;
    }
    m_settingList.removeOne(item);
    formatDictListWithInfoModel(item);
}

void ECGuideWorkBenchDMViewModel::formatDictListWithInfoModel(ECGuideWorkBenchDMItemPtr item)
{
    // Marks follow the choice, so a mark the server sent wrong is put right, never inverted.
    if (!item)
        return;
    const bool followed = isFollowed(item->code);
    for (ECGuideWorkBenchDMGroup &group : m_dictList) {
        for (const ECGuideWorkBenchDMItemPtr &record : group.itemList) {
            if (record->code == item->code)
                record->isSelected = followed;
        }
    }
    if (!m_settingList.contains(item))
        item->isSelected = followed;
}

void ECGuideWorkBenchDMViewModel::syncMarks()
{
    for (const ECGuideWorkBenchDMItemPtr &item : m_settingList)
        item->isSelected = true;
    for (ECGuideWorkBenchDMGroup &group : m_dictList) {
        for (const ECGuideWorkBenchDMItemPtr &record : group.itemList)
            record->isSelected = isFollowed(record->code);
    }
}

QVariantList ECGuideWorkBenchDMViewModel::formatDataCodeList() const
{
    // Every followed figure goes out: the server replaces the choice with this one.
    QVariantList codes;
    for (const ECGuideWorkBenchDMItemPtr &item : m_settingList)
        codes << QVariantMap{{QStringLiteral("code"), item->code}};
    return codes;
}

void ECGuideWorkBenchDMViewModel::moveSetting(int from, int to)
{
    if (from < 0 || from >= m_settingList.size() || to < 0 || to >= m_settingList.size() || from == to)
        return;
    m_settingList.move(from, to);
}

#include "moc_ECGuideWorkBenchDMViewModel.cpp"
