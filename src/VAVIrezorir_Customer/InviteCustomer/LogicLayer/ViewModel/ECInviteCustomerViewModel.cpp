/*
 * Fetches the invitation data and turns the one answer into at most two cards. The request block
 * checks the answer's shape, stores cards and showTitle on the view model and only then calls
 * success, so the page can read showTitle inside its success block.
 */
#include "ECInviteCustomerViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QPointer>

ECInviteCustomerViewModel::ECInviteCustomerViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

QList<ECInviteCustomerDataModel> ECInviteCustomerViewModel::cardsOfData(const QJsonObject &data)
{
    // Two records of the same answer: each card carries its own code.
    ECInviteCustomerDataModel official = QNModelMapper::map<ECInviteCustomerDataModel>(data);
    ECInviteCustomerDataModel mini = official;
    official.qrcodeUrl = official.gzhQrCodePicUrl;
    mini.qrcodeUrl = mini.xcxQrCodePicUrl;
    // The test is for null, not for empty: an address that is empty but not null still makes a
    // card.
    const bool hasOfficial = !official.gzhQrCodePicUrl.isNull();
    const bool hasMini = !mini.xcxQrCodePicUrl.isNull();
    QList<ECInviteCustomerDataModel> cards;
    // With both codes present, 1 gives mini then official and 2 gives official then mini; with one
    // code, either value gives that single card. Any other value, the default 0 included, gives no
    // card even when codes were sent.
    if (official.qrCodeFirst == ECInviteCustomerDataModel::kMiniProgramFirst) {
        if (hasMini)
            cards << mini;
        if (hasOfficial)
            cards << official;
    } else if (official.qrCodeFirst == ECInviteCustomerDataModel::kOfficialAccountFirst) {
        if (hasOfficial)
            cards << official;
        if (hasMini)
            cards << mini;
    }
    return cards;
}

void ECInviteCustomerViewModel::getQueryCustomerInviteInfoSuccessBlock(
    std::function<void(const QList<ECInviteCustomerDataModel> &)> success, std::function<void(const QString &)> error)
{
    QPointer<ECInviteCustomerViewModel> self(this);
    ECService::postWithUrl(
        kInvitePath, requestVCName(), QVariantMap(),
        [self, success, error](const PZNetworkResponseModel &response) {
            // Once the view model is gone neither block is called.
            if (!self)
                return;
            // The cards' fields of their kinds, the order a number; any other answer is told.
            static const QNModelShape::Needs needs{{}, {QStringLiteral("qrCodeFirst")}, {}};
            // An unreadable answer leaves cards and showTitle as they were, shows the message and
            // passes it to the error block.
            if (!QNModelShape::readable<ECInviteCustomerDataModel>(response.data, needs)) {
                const QString message = QStringLiteral("邀请码数据格式错误");
                QNSVP::showSVPWithType(2, message, 2, true, nullptr);
                if (error)
                    error(message);
                return;
            }
            self->cards = cardsOfData(response.data.toObject());
            // Mapped from the answer and not taken from a card, because the list may be empty
            // while a hint was sent.
            self->showTitle = QNModelMapper::map<ECInviteCustomerDataModel>(response.data.toObject()).showTitle;
            if (success)
                success(self->cards);
        },
        [self, error](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && error)
                error(response.message);
        });
}

#include "moc_ECInviteCustomerViewModel.cpp"
