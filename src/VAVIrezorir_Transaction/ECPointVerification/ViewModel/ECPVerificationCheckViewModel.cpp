/*
 * Looks up pickup orders by a scanned or typed code: one query finds the order behind the code,
 * choosing its endpoint by the code's prefix, and another fills the data list with matching orders
 * through an inner list view model. The code and the phone flag are mirrored into that inner
 * model, so they must be set before a query starts. Order queries share one ticket counter, which
 * lets only the latest of them answer. The overloads that take a page make a view model for a
 * single call and keep it alive through their completions.
 */
#include "ECPVerificationCheckViewModel.h"

#include "ECOrderOpReply.h"
#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonObject>
#include <QVariantMap>

namespace {

const QString kEcpcPickupCodePath = QStringLiteral("ec/selfPickup/querySelfPickupOrderDetail");
const QString kEcpcBatchApi = QStringLiteral("VAVIrezorir.order.querySelfPickupOrderDetailByBatchCode");
const QString kEcpcBadAnswer = QStringLiteral("订单数据格式有误，请稍后重试");

// The order a code found is verified as it is shown: by its number, its goods' counts and its
// state, its texts and key-value rows as written.
bool ecpcReadable(const QJsonValue &data)
{
    // Built once, on the first call. Dotted names such as selfPickupGoodsList.skuNum refer to
    // fields of the goods inside the order.
    static const QNModelShape::Needs needs{
        {QStringLiteral("orderNo")},
        {QStringLiteral("selfPickupOrderStatus"), QStringLiteral("orderStatus"), QStringLiteral("selfPickupGoodsList.skuNum"),
         QStringLiteral("selfPickupGoodsList.paymentAmount")},
        {QStringLiteral("orderNo"), QStringLiteral("selfPickupCode"), QStringLiteral("orderStatusName"),
         QStringLiteral("selfPickupOrderStatusName"), QStringLiteral("selfPickupGoodsList.goodsTitle"),
         QStringLiteral("selfPickupGoodsList.skuName"), QStringLiteral("keyValues.key"), QStringLiteral("keyValues.value")}};
    return QNModelShape::readable<ECPVerificationCheckModel>(data, needs);
}

// A cancelled request is one the page has given up, so the callers report nothing for it, not even
// an error.
bool ecpcCancelled(const PZNetworkError &error)
{
    return error.code == PZNetworkErrors::kCancelled;
}

} // namespace

ECPVerificationCheckViewModel::ECPVerificationCheckViewModel(QObject *parent) : QNBaseViewModel(parent) {}

ECPVerificationCheckViewModel::~ECPVerificationCheckViewModel() = default;

std::unique_ptr<ECPVerificationCheckViewModel> ECPVerificationCheckViewModel::viewModelWithVC(QObject *page)
{
    auto model = QNBaseViewModel::viewModelWithVC<ECPVerificationCheckViewModel>(page);
    // The page is also kept in vc, besides being given to the base factory.
    model->vc = page;
    return model;
}

void ECPVerificationCheckViewModel::setCode(const QString &code)
{
    m_code = code;
    // The list model searches with its own copy of the code, so both are written together. The
    // first call also creates that model.
    listViewModel()->code = code;
}

void ECPVerificationCheckViewModel::setSearchPhone(bool searchPhone)
{
    m_searchPhone = searchPhone;
    listViewModel()->searchPhone = searchPhone;
}

// Creates the list model on first use and returns the same one afterwards; this object owns it, so
// the pointer must not outlive it. The request name is copied at creation and doesn't follow later
// changes by itself.
ECVerificationOrderListViewModel *ECPVerificationCheckViewModel::listViewModel()
{
    if (!m_listViewModel) {
        // The search belongs to the same page: its requests end with it too.
        m_listViewModel = std::make_unique<ECVerificationOrderListViewModel>();
        m_listViewModel->setRequestVCName(requestVCName());
        m_listViewModel->verificationType = ECVerificationOrderListViewModel::kAwaitingVerification;
    }
    return m_listViewModel.get();
}

bool ECPVerificationCheckViewModel::isBatch() const
{
    // The match is case-sensitive: a code whose prefix differs in case takes the single-order
    // route.
    return m_code.startsWith(QLatin1String(kBatchPrefix), Qt::CaseSensitive);
}

// Asks for the order behind a single pickup code. Once a newer query has started, neither block of
// this one is called, so a caller must not count on an answer to each call.
void ECPVerificationCheckViewModel::checkOrderSuccessBlock(CheckBlock successBlock, MessageBlock errorBlock)
{
    // The counter is shared with the batch query, so a new query of either kind makes earlier
    // tickets stale. If code A is asked and then code B, a late answer for A is dropped and can't
    // replace B's order on the page.
    const QNLatestRequest::Ticket generation = m_checkRequests.next();
    QPointer<ECPVerificationCheckViewModel> self(this);
    const auto answered = [self, generation, successBlock, errorBlock](const PZNetworkResponseModel &response) {
        // The request may outlast this object; the weak pointer turns null then and the answer is
        // ignored.
        if (!self || !generation.isLatest())
            return;
        // A delivered answer can still be a refusal or have the wrong shape. Both are caught
        // before the mapping, so successBlock never gets a half-filled order.
        if (ECOrderOpReply::refused(response) || !ecpcReadable(response.data)) {
            if (errorBlock)
                errorBlock(ECOrderOpReply::failureText(response, kEcpcBadAnswer));
            return;
        }
        auto model = std::make_shared<ECPVerificationCheckModel>();
        QNModelMapper::mapInto(model.get(), ECPVerificationCheckModel::staticMetaObject, response.data.toObject());
        // Written after the mapping, so the route that was asked decides the flag, whatever the
        // answer holds.
        model->isBatch = false;
        if (successBlock)
            successBlock(model);
    };
    ECService::postWithUrl(kEcpcPickupCodePath, requestVCName(), true, false,
                           QVariantMap{{QStringLiteral("selfPickupCode"), m_code}}, answered,
                           [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &error) {
                               // Stale and cancelled requests end silently; other transport
                               // failures pass on the response's message as it is, which may be
                               // empty.
                               if (!self || !generation.isLatest() || ecpcCancelled(error))
                                   return;
                               if (errorBlock)
                                   errorBlock(response.message);
                           });
}

// The batch counterpart of checkOrderSuccessBlock: it sends the code as batchCode through the
// other gateway call and marks the order as a batch. Ticket, checks and silent endings follow the
// same rules, so a change to one belongs in both.
void ECPVerificationCheckViewModel::querySelfPickupOrderDetailSuccessBlock(CheckBlock successBlock, MessageBlock errorBlock)
{
    const QNLatestRequest::Ticket generation = m_checkRequests.next();
    QPointer<ECPVerificationCheckViewModel> self(this);
    ECService::postWithLumexorUrl(
        kEcpcBatchApi, requestVCName(), QVariantMap{{QStringLiteral("batchCode"), m_code}},
        [self, generation, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            if (ECOrderOpReply::refused(response) || !ecpcReadable(response.data)) {
                if (errorBlock)
                    errorBlock(ECOrderOpReply::failureText(response, kEcpcBadAnswer));
                return;
            }
            auto model = std::make_shared<ECPVerificationCheckModel>();
            QNModelMapper::mapInto(model.get(), ECPVerificationCheckModel::staticMetaObject, response.data.toObject());
            // Tells the receiver that this order came from a batch code, since both queries
            // deliver the same model type.
            model->isBatch = true;
            if (successBlock)
                successBlock(model);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &error) {
            if (!self || !generation.isLatest() || ecpcCancelled(error))
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

void ECPVerificationCheckViewModel::queryOrderDetailSuccessBlock(CheckBlock successBlock, MessageBlock errorBlock)
{
    // Exactly one of the two queries runs, so moving the blocks in both branches is fine.
    if (isBatch())
        querySelfPickupOrderDetailSuccessBlock(std::move(successBlock), std::move(errorBlock));
    else
        checkOrderSuccessBlock(std::move(successBlock), std::move(errorBlock));
}

void ECPVerificationCheckViewModel::querySelfPickupOrderListSuccessBlock(RowsBlock successBlock, MessageBlock errorBlock)
{
    QPointer<ECPVerificationCheckViewModel> self(this);
    // Copied again for each search, because the list model took the name when it was created and
    // this object's name may have been set since.
    listViewModel()->setRequestVCName(requestVCName());
    listViewModel()->querySelfPickupOrderList(
        true,
        [self, successBlock](QList<QNBaseModelPtr> &rows) {
            if (!self)
                return;
            // The rows are stored before the block runs, so the block can already call
            // firstOrderModel() or selfPickupMobile(). On failure the earlier rows stay.
            self->setDataList(rows);
            if (successBlock)
                successBlock(self->dataList());
        },
        [self, errorBlock](const QString &message) {
            if (!self)
                return;
            if (errorBlock)
                errorBlock(message);
        });
}

bool ECPVerificationCheckViewModel::checkHasVerificationDateList() const
{
    // Rows of either kind count here, adapt cells as well as orders.
    return !dataList().isEmpty();
}

ECVerificationOrderListModelPtr ECPVerificationCheckViewModel::firstOrderModel() const
{
    for (const QNBaseModelPtr &row : dataList()) {
        // The data list mixes orders with adapt cells, which are no orders; they are skipped
        // because the cast below checks no type. From an adapt cell followed by orders A and B the
        // result is A.
        if (row && !ECVerificationOrderListAdaptCellModel::isAdaptCell(row))
            return std::static_pointer_cast<ECVerificationOrderListModel>(row);
    }
    return nullptr;
}

QString ECPVerificationCheckViewModel::selfPickupMobile() const
{
    const ECVerificationOrderListModelPtr first = firstOrderModel();
    // With no order in the list there is nothing to read the number from, so the null pointer is
    // tested first.
    return first ? first->selfPickupMobile : QString(QLatin1String(""));
}

// Runs one lookup on a view model made for it, so the code and tickets of other view models are
// untouched.
void ECPVerificationCheckViewModel::checkOrderSuccessBlock(CheckBlock successBlock, MessageBlock errorBlock,
                                                           QObject *viewModelVC, const QString &code)
{
    // The view model lives as long as its request: the completions hold the last reference.
    std::shared_ptr<ECPVerificationCheckViewModel> model = viewModelWithVC(viewModelVC);
    model->setCode(code);
    // Both completions hold the shared pointer on purpose. Without it the view model would die
    // when this function returns, its weak self pointer would be null by the time the answer came,
    // and neither block would run.
    model->queryOrderDetailSuccessBlock(
        [model, successBlock](const ECPVerificationCheckModelPtr &record) {
            if (successBlock)
                successBlock(record);
        },
        [model, errorBlock](const QString &message) {
            if (errorBlock)
                errorBlock(message);
        });
}

// Searches by code with a view model of its own and hands back only the mobile number of the first
// order found. The captured shared pointer keeps that view model, and the rows it stores, alive
// until the answer has been handled.
void ECPVerificationCheckViewModel::querySelfPickupOrderList(const QString &code, PhoneBlock successBlock,
                                                             MessageBlock errorBlock, QObject *viewModelVC)
{
    std::shared_ptr<ECPVerificationCheckViewModel> model = viewModelWithVC(viewModelVC);
    model->setCode(code);
    // Set explicitly so that the inner list model gets the flag along with the code.
    model->setSearchPhone(false);
    ECPVerificationCheckViewModel *raw = model.get();
    raw->querySelfPickupOrderListSuccessBlock(
        [model, successBlock, errorBlock](const QList<QNBaseModelPtr> &) {
            // A search that succeeds but finds no rows counts as a failure for the caller, with
            // the fixed not-found text; a failed request passes its own message on below.
            if (model->checkHasVerificationDateList()) {
                if (successBlock)
                    successBlock(model->selfPickupMobile());
            } else if (errorBlock) {
                errorBlock(QString::fromUtf8(kNotFoundMessage));
            }
        },
        [model, errorBlock](const QString &message) {
            if (errorBlock)
                errorBlock(message);
        });
}

#include "moc_ECPVerificationCheckViewModel.cpp"
