#include "ECWholeOrderDiscountPermissionsViewModel.h"

#include "AMUserInfoModel.h"
#include "ECService.h"
#include "QNModelMapper.h"
#include "QNSVP.h"
#include "QNModelShape.h"

#include <QJsonObject>
#include <QPointer>

#include <cmath>

namespace {
// Rates compare exactly as the server wrote them: two decimal texts read into doubles keep their
// order, while any rounding (single precision, hundredths) could hide a deeper manager's rate.
// A rate that is no number counts as absent, that is 0.
double ecwdpRate(double rate)
{
    return std::isfinite(rate) ? rate : 0.0;
}
} // namespace

ECWholeOrderDiscountPermissionsViewModel::ECWholeOrderDiscountPermissionsViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

qint64 ECWholeOrderDiscountPermissionsViewModel::signedInWid()
{
    const std::optional<AMUserInfoModel> user = AMUserInfoModel::userInfo();
    return user ? user->wid.toLongLong() : 0;
}

void ECWholeOrderDiscountPermissionsViewModel::handleRoleData(const ECWholeOrderDiscountPermissionsModel &model)
{
    handleRoleData(model, signedInWid());
}

void ECWholeOrderDiscountPermissionsViewModel::handleRoleData(const ECWholeOrderDiscountPermissionsModel &model,
                                                              qint64 signedInWid)
{
    std::optional<ECWholeOrderDiscountRoleInfo> own;
    std::optional<ECWholeOrderDiscountRoleInfo> manager;
    for (const ECWholeOrderDiscountRoleInfo &role : model.roleInfo) {
        if (role.roleType == ECWholeOrderDiscountRoleInfo::OperatorRole)
            own = role; // the last of a type counts
        else if (role.roleType == ECWholeOrderDiscountRoleInfo::StoreManagerRole)
            manager = role;
    }
    hasDiscountPermissions = false;
    isNeedAuthorization = false;
    availableDiscountInfo.reset();
    maximumDiscountInfo.reset();
    authorizedType = 0;

    // A wid of 0 is nobody: without a signed-in user no record can be the operator's.
    const bool ownIsOperator = own && signedInWid != 0 && own->entireOrderWid == signedInWid;
    const bool managerIsOperator = manager && signedInWid != 0 && manager->entireOrderWid == signedInWid;
    auto grant = [this](const ECWholeOrderDiscountRoleInfo &limits, qint64 type) {
        hasDiscountPermissions = true;
        isNeedAuthorization = false;
        availableDiscountInfo = limits;
        authorizedType = type;
    };

    if (!manager) {
        if (ownIsOperator)
            grant(*own, 0);
        return;
    }
    if (managerIsOperator) {
        grant(*manager, 0);
        return;
    }
    if (own) {
        if (ecwdpRate(own->discount) > ecwdpRate(manager->discount)) {
            if (isShopManagerAuthorized) {
                grant(*manager, 2);
            } else {
                grant(*own, 1);
                maximumDiscountInfo = manager;
            }
        } else {
            grant(*own, 0);
        }
        return;
    }
    if (isShopManagerAuthorized) {
        grant(*manager, 2);
        return;
    }
    isNeedAuthorization = true;
    availableDiscountInfo = manager;
    authorizedType = 2;
}

void ECWholeOrderDiscountPermissionsViewModel::requestData(std::function<void(bool answered)> done)
{
    QPointer<ECWholeOrderDiscountPermissionsViewModel> self(this);
    const QVariantMap params{{QStringLiteral("confirmOrderKey"), confirmOrderKey},
                             {QStringLiteral("tradeTrackId"), tradeTrackId}};
    ECService::postWithLumexorUrl(
        QString::fromLatin1(PermissionsApi), requestVCName(), params,
        [self, done](const QNResponse &response) {
            if (!self)
                return;
            // The roles decide who may grant the discount: roles of another kind would read as
            // none (an authorisation asked for that was never needed, or none asked that was).
            static const QNModelShape::Needs needs{{}, {}, {QStringLiteral("confirmOrderKey")}};
            if (!QNModelShape::readable<ECWholeOrderDiscountPermissionsModel>(response.data, needs)) {
                QNSVP::showSVPWithType(2, QStringLiteral("整单优惠权限数据有误，请稍后重试"), 2, true, nullptr);
                if (done)
                    done(false);
                return;
            }
            self->handleRoleData(QNModelMapper::map<ECWholeOrderDiscountPermissionsModel>(response.data.toObject()));
            if (done)
                done(true);
        },
        [self, done](const QNResponse &, const PZNetworkError &) {
            if (self && done)
                done(false);
        });
}

#include "moc_ECWholeOrderDiscountPermissionsViewModel.cpp"
