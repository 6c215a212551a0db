/*
 * Fetches a guide's chosen figures and the catalogue, lets the choice be edited in memory and
 * posts it back as an ordered list of codes. A load fills both lists and m_settingId together and
 * sets m_loaded, which a save checks first. After a load the chosen records and the catalogue's
 * are separate shared objects even for the same figure, so the two sides are matched by code and
 * the marks are set again after each change of membership. Network callbacks hold the view model
 * through a QPointer and do nothing once it is gone. A failed save goes through
 * ECChangeRequest::recover, which may ask for the stored choice to be read again.
 */
#include "ECGuideWorkBenchDMViewModel.h"

#include "ECService.h"
#include "PZNetworkServiceManager.h"
#include "PZToastPresenter.h"
#include "QNSVP.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonDocument>
#include <QPointer>
#include <QStringList>

namespace {
// The limits are written out in these texts, so they have to change together with kMaxFigures and
// kMinFigures.
const char *const kGdmMaxToast = "最多添加 6 个数据";
const char *const kGdmMinToast = "最少选择 1 个数据";
} // namespace

ECGuideWorkBenchDMViewModel::ECGuideWorkBenchDMViewModel(QObject *parent) : QNBaseViewModel(parent) {}

void ECGuideWorkBenchDMViewModel::requestWorkBenchDataPerformanceDictListSuccessBlock(DataBlock success, ErrorBlock error)
{
    // Every load takes a new ticket and both answer blocks test it: when two loads overlap, the
    // earlier one's answer is dropped and neither of its blocks is called.
    const QNLatestRequest::Ticket ticket = m_loads.next();
    QPointer<ECGuideWorkBenchDMViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(QueryApi), requestVCName(), QVariantMap{{QStringLiteral("guiderWid"), m_guideWid}},
        [self, ticket, success, error](const PZNetworkResponseModel &response) {
            if (!self || !ticket.isLatest())
                return;
            // The choice is saved back whole under its setting: an answer it cannot read is told,
            // the figures shown stay, and without a choice read "完成" stays off. A missing list
            // is an empty one, but without the setting's id the save would go to no stored
            // choice. (The descriptions are the server's rich text, markup and all.)
            static const QNModelShape::Needs needs{
                {QStringLiteral("settingId"), QStringLiteral("settingList.code"), QStringLiteral("dictList.itemList.code")},
                {QStringLiteral("settingId"), QStringLiteral("dictList.type")},
                {QStringLiteral("settingList.code"), QStringLiteral("settingList.name"), QStringLiteral("dictList.name"),
                 QStringLiteral("dictList.itemList.code"), QStringLiteral("dictList.itemList.name"),
                 QStringLiteral("dataDescList.groupName")}};
            // Tested before any member is touched. After an earlier good load m_loaded therefore
            // stays true, and a save still sends the earlier choice with its own settingId.
            if (!QNModelShape::readable<ECGuideWorkBenchDMModel>(response.data, needs)) {
                PZToastPresenter::makeToastWithMessage(figuresUnreadableText());
                if (error)
                    error(figuresUnreadableText());
                return;
            }
            const QJsonObject data = response.data.toObject();
            const ECGuideWorkBenchDMModel model = QNModelMapper::map<ECGuideWorkBenchDMModel>(data);
            // Each load makes new records. A pointer kept from before is no longer in the list, so
            // subSettingList ignores it even if its code is followed.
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
            // Needs both lists filled, and comes before success so that the caller reads settled
            // marks.
            self->syncMarks();
            if (success)
                success(data);
        },
        [self, ticket, error](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && ticket.isLatest() && error)
                error(response.message);
        });
}

// The codes are taken when this is called; edits made while the request is under way are not part
// of it.
void ECGuideWorkBenchDMViewModel::requestWorkBenchDataUpdateAddedPerformanceDictListSuccessBlock(ResultBlock success,
                                                                                                ErrorBlock error)
{
    // Before a load has succeeded there is no choice to keep: saving then would empty the guide's.
    if (!m_loaded) {
        // The caller is still called back, with an empty message, and no request goes out.
        if (error)
            error(QString());
        return;
    }
    const QVariantMap params{{QStringLiteral("guiderWid"), m_guideWid},
                             {QStringLiteral("settingId"), m_settingId},
                             {QStringLiteral("dataCodeList"), formatDataCodeList()}};
    // The same choice sent again (a second tap after a lost answer) is the same action; another
    // choice is a new one.
    const QString body = QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(params)).toJson(QJsonDocument::Compact));
    // QJsonObject keeps its keys sorted, so an unchanged choice gives the same text. The order of
    // the codes counts: A, B and B, A are two different bodies.
    m_saveAction.sendsBody(body);
    // Read from the parameters, not from m_settingList, which may have been edited by the time a
    // re-read is compared with it.
    QStringList sentCodes;
    for (const QVariant &entry : params.value(QStringLiteral("dataCodeList")).toList())
        sentCodes << entry.toMap().value(QStringLiteral("code")).toString();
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
        [self, sentCodes, success, error](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self)
                return;
            // A refusal ends the action. After a lost answer the server may already have made the
            // save, so the action stays open for a resend to be recognised as the same one.
            if (!PZNetworkServiceManager::isAnswerLost(response))
                self->m_saveAction.settle();
            ECChangeRequest::recover(
                self, response,
                [self, sentCodes](ECChangeRequest::FoundBlock found) {
                    if (self)
                        self->rereadFollowed(sentCodes, std::move(found));
                },
                [self, success] {
                    if (!self)
                        return;
                    self->m_saveAction.settle();
                    // There is no answer to take a result from, so the block gets a plain true in
                    // place of the server's value.
                    if (success)
                        success(QJsonValue(true));
                },
                [self, error, response](const QString &lostText) {
                    if (!self)
                        return;
                    // The engine held its toast back for the lost answer: it is told here.
                    if (!lostText.isEmpty())
                        PZToastPresenter::makeToastWithMessage(lostText);
                    if (error)
                        error(lostText.isEmpty() ? response.message : lostText);
                });
        });
}

// Writes no member and takes no ticket from m_loads, so a load under way stays valid and unsaved
// edits survive.
void ECGuideWorkBenchDMViewModel::rereadFollowed(const QStringList &sentCodes, ECChangeRequest::FoundBlock found)
{
    // The guide's figures read again, apart from the choice being edited: following the figures
    // sent, in their order, the save was made.
    QPointer<ECGuideWorkBenchDMViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(QueryApi), requestVCName(), QVariantMap{{QStringLiteral("guiderWid"), m_guideWid}}, false,
        [self, sentCodes, found](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // A choice read without its codes says nothing of what was saved.
            if (!QNModelShape::readable<ECGuideWorkBenchDMModel>(response.data, {{QStringLiteral("settingList.code")}, {}, {}})) {
                found(ECChangeRequest::Found::Unknown);
                return;
            }
            const ECGuideWorkBenchDMModel model = QNModelMapper::map<ECGuideWorkBenchDMModel>(response.data.toObject());
            QStringList codes;
            for (const ECGuideWorkBenchDMItemInfoModel &item : model.settingList)
                codes << item.code;
            // With A, B sent, a stored A, B is Made, while B, A or A alone is NotMade.
            found(codes == sentCodes ? ECChangeRequest::Found::Made : ECChangeRequest::Found::NotMade);
        },
        [self, found](const PZNetworkResponseModel &, const PZNetworkError &) {
            // A failed re-read proves nothing either way, so it must not count as NotMade.
            if (self)
                found(ECChangeRequest::Found::Unknown);
        });
}

bool ECGuideWorkBenchDMViewModel::isFollowed(const QString &code) const
{
    // Without this, records lacking a code would match one another.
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
    // Tested before the limit: adding a figure already followed is silent even when six are
    // chosen. The sixth is accepted, the seventh gets the toast.
    if (!item || isFollowed(item->code))
        return;
    if (m_settingList.size() >= kMaxFigures) {
        QNSVP::showSVPWithType(1, QString::fromUtf8(kGdmMaxToast), 2, true, nullptr);
        return;
    }
    m_settingList << item;
    formatDictListWithInfoModel(item);
}

void ECGuideWorkBenchDMViewModel::subSettingList(ECGuideWorkBenchDMItemPtr item)
{
    // Compares pointers, not codes, so the record has to be one taken from settingList().
    if (!item || !m_settingList.contains(item))
        return;
    if (m_settingList.size() <= kMinFigures) {
        QNSVP::showSVPWithType(1, QString::fromUtf8(kGdmMinToast), 2, true, nullptr);
        return;
    }
    m_settingList.removeOne(item);
    // Must follow the removal, since the mark is worked out from what the list holds now.
    formatDictListWithInfoModel(item);
}

void ECGuideWorkBenchDMViewModel::formatDictListWithInfoModel(ECGuideWorkBenchDMItemPtr item)
{
    // Marks follow the choice, so a mark the server sent wrong is put right, never inverted.
    if (!item)
        return;
    const bool followed = isFollowed(item->code);
    // No early exit: the same code may stand in several groups, and each of its records gets the
    // mark.
    for (ECGuideWorkBenchDMGroup &group : m_dictList) {
        for (const ECGuideWorkBenchDMItemPtr &record : group.itemList) {
            if (record->code == item->code)
                record->isSelected = followed;
        }
    }
    // A removed record may be no catalogue object, in which case the loop above did not reach it
    // and its own mark would stay set.
    if (!m_settingList.contains(item))
        item->isSelected = followed;
}

// Overwrites every mark the server sent, in both lists; later edits update just the one code
// through formatDictListWithInfoModel.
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

// The second index is the final position: with A, B, C, moving 0 to 2 gives B, C, A. Membership is
// unchanged, so no mark needs setting. Any index out of range leaves the list as it is.
void ECGuideWorkBenchDMViewModel::moveSetting(int from, int to)
{
    if (from < 0 || from >= m_settingList.size() || to < 0 || to >= m_settingList.size() || from == to)
        return;
    m_settingList.move(from, to);
}

#include "moc_ECGuideWorkBenchDMViewModel.cpp"
