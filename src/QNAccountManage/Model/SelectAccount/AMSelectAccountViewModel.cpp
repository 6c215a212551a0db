#include "AMSelectAccountViewModel.h"

#include "AMDefaultNodeModel.h"
#include "AMNetworkService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNNetworkGlobal.h"
#include "QNNetworkService.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "QNStorageFailure.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

namespace {
const QString kListFailed = QStringLiteral("店铺列表加载失败，请稍后重试");
const QString kNodeFailed = QStringLiteral("组织节点获取失败，请稍后重试");

// The store is entered either way; when its choice was not saved, the page says so itself.
QString choiceMessage(bool stored)
{
    if (stored)
        return QString();
    QNStorageFailure::toldByPage();
    return QString::fromUtf8(AMSelectAccountViewModel::ChoiceNotStoredMessage);
}

QString failureMessage(const PZNetworkResponseModel &response, const QString &fallback)
{
    return response.message.isEmpty() ? fallback : response.message;
}

// Every row names its account: a pid or a bosId, there and not null.
bool identifiesAccounts(const QJsonValue &rows)
{
    for (const QJsonValue &row : rows.toArray()) {
        const QJsonObject account = row.toObject();
        const auto named = [&account](QLatin1String key) {
            const QJsonValue value = account.value(key);
            return !value.isUndefined() && !value.isNull();
        };
        if (!named(QLatin1String("pid")) && !named(QLatin1String("bosId")))
            return false;
    }
    return true;
}
} // namespace

AMSelectAccountViewModel::AMSelectAccountViewModel(QObject *parent) : QNBaseViewModel(parent) {}

AMSelectAccountViewModel::~AMSelectAccountViewModel() = default;

void AMSelectAccountViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    Q_UNUSED(isHeader);
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<AMSelectAccountViewModel> self(this);
    AMNetworkService::queryMerchantListWithRequestVCName(
        requestVCName(), [self, generation, completeBlock, errorBlock](bool success, const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            if (!success) {
                self->m_lastErrorMessage = failureMessage(response, kListFailed);
                if (errorBlock)
                    errorBlock();
                return;
            }
            // A success whose data is not a list is a malformed answer, not an empty list (and its
            // message is the server's "success"). A row is an account by its pid or, for an
            // organisation, by its bosId: the chosen account's later requests carry them; its name
            // is shown and kept with the choice as it is written, an empty one as an empty name. A
            // list the rows of which are not such accounts, or hold fields of another kind, is
            // told and lists nothing.
            static const QNModelShape::Needs needs{{}, {}, {QStringLiteral("merchantName")}};
            if (!QNModelShape::readableList<AMSelAccountModel>(response.data, needs) || !identifiesAccounts(response.data)) {
                self->m_lastErrorMessage = kListFailed;
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            self->m_lastErrorMessage.clear();
            QList<QNBaseModelPtr> rows;
            for (const AMSelAccountModel &account : QNModelMapper::mapList<AMSelAccountModel>(response.data.toArray()))
                rows.append(std::make_shared<AMSelAccountModel>(account));
            self->setDataList(rows);
            if (completeBlock)
                completeBlock(false);
        });
}

std::shared_ptr<AMSelAccountModel> AMSelectAccountViewModel::accountAt(qsizetype row) const
{
    if (row < 0 || row >= dataList().size())
        return nullptr;
    return std::static_pointer_cast<AMSelAccountModel>(dataList().at(row));
}

bool AMSelectAccountViewModel::isSelectedAccount(const AMSelAccountModel &row)
{
    const auto stored = AMSelAccountModel::selectedAccountModel();
    if (!stored)
        return false;
    return (!row.pid.isEmpty() && row.pid == stored->pid) || (!row.bosId.isEmpty() && row.bosId == stored->bosId);
}

bool AMSelectAccountViewModel::isCurrentAccount(const AMSelAccountModel &row)
{
    if (!row.pid.isEmpty()) {
        const auto stored = AMSelAccountModel::selectedAccountModel();
        if (stored && row.pid == stored->pid)
            return true;
    }
    const auto &session = QNNetworkGlobal::sharedInstance();
    return !session.vid().isEmpty() && !row.bosId.isEmpty() && row.bosId == session.bosId();
}

bool AMSelectAccountViewModel::showsExpiredTag(const AMSelAccountModel &row)
{
    return row.bosId.isEmpty() && !row.isEffective;
}

void AMSelectAccountViewModel::didSelectAccountMode(const AMSelAccountModel &account, Finish finish)
{
    // An account whose main scene no module of this application builds could never be shown;
    // refuse it while the earlier choice is still intact.
    if (AMSelAccountModel::staticLibraryNameForBizSign(account.bizSign).isEmpty()) {
        if (finish)
            finish(false, QString::fromUtf8(UnsupportedBizSignMessage));
        return;
    }
    if (account.bizSign != QLatin1String(MainAppBizSign)) {
        const bool stored = storeAndAnnounce(account, false);
        if (finish)
            finish(true, choiceMessage(stored));
        return;
    }
    getDefaultNodeWithBosId(account.bosId, [account, finish](bool success, const QString &message) {
        if (!success) {
            if (finish)
                finish(false, message);
            return;
        }
        const bool stored = storeAndAnnounce(account, true);
        if (finish)
            finish(true, choiceMessage(stored));
    });
}

bool AMSelectAccountViewModel::storeAndAnnounce(AMSelAccountModel account, bool mainApp)
{
    auto &session = QNNetworkGlobal::sharedInstance();
    if (mainApp)
        account.typeDescription.clear();
    const bool stored = AMSelAccountModel::saveSelectedAccount(account);
    session.setPid(account.pid, account.bosId, account.merchantName, account.logo, account.solutionId);
    if (mainApp) {
        session.setMerchantLogo(account.logo);
        // The rights fetch stores its codes itself; the choice does not wait for it.
        QNNetworkService::getMergeWorkBenchAuthWithFinished([](bool, const QString &) {});
    } else {
        session.removeNetworkGlobalVidInfo();
    }
    QNNotificationCenter::defaultCenter().postNotificationName(QNAccountChangeNotificationName);
    return stored;
}

void AMSelectAccountViewModel::getDefaultNodeWithBosId(const QString &bosId, Finish finish)
{
    // answer unjudged: only the node's ids are kept; a node without its id is no node and the old one is dropped
    AMNetworkService::getDefaultNodeWithRequestVCName(
        QString(), bosId, [finish](bool success, const PZNetworkResponseModel &response) {
            if (!success) {
                if (finish)
                    finish(false, failureMessage(response, kNodeFailed));
                return;
            }
            auto &session = QNNetworkGlobal::sharedInstance();
            const AMDefaultNodeModel node = response.data.isObject()
                                                ? QNModelMapper::map<AMDefaultNodeModel>(response.data.toObject())
                                                : AMDefaultNodeModel{};
            if (node.vidInfo.vid.isEmpty()) {
                // No usable node: an earlier organisation's node must not be used for this one.
                session.removeNetworkGlobalVidInfo();
            } else {
                session.setVid(node.vidInfo.vid, node.vidInfo.vidName, node.vidInfo.vidType, node.vidInfo.vidPath,
                               node.vidInfo.vidTypeName, node.shopInfo.merchantId);
            }
            if (finish)
                finish(true, QString());
        });
}

#include "moc_AMSelectAccountViewModel.cpp"
