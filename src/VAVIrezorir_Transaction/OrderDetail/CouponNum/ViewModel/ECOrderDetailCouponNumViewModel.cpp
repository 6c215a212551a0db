/*
 * Loads an order's delivery items and turns the coupon ones into table sections. loadCouponData()
 * sends the request and drops outdated answers, then checks refusal and shape before
 * applyAnswerData() fills the list, the panel height and detailError. The sheet reads these after
 * the completion has run.
 */
#include "ECOrderDetailCouponNumViewModel.h"

#include "ECOrderOpReply.h"
#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace {
const QString kCouponNumBrokenText = QStringLiteral("部分券码信息有误，无法显示");
const QString kCouponNumBadAnswer = QStringLiteral("券码信息有误，请稍后重试");
} // namespace

ECOrderDetailCouponNumViewModel::ECOrderDetailCouponNumViewModel(QObject *parent) : QNBaseViewModel(parent) {}

QList<ECOrderDetailCouponNumModelPtr> ECOrderDetailCouponNumViewModel::sections() const
{
    QList<ECOrderDetailCouponNumModelPtr> list;
    // The cast is unchecked and relies on applyAnswerData() storing only this model type. Order
    // and count are those of dataList(), so section indexes fit both.
    for (const QNBaseModelPtr &model : dataList())
        list.append(std::static_pointer_cast<ECOrderDetailCouponNumModel>(model));
    return list;
}

// Tells unreadable text from an empty list: "{}" is valid JSON but no array and gives nullopt,
// "[]" gives an empty list, and "[{...}, 5]" gives one code.
std::optional<QList<ECOrderDetailPayCouponNumItemModel>>
ECOrderDetailCouponNumViewModel::parseItemDetail(const QString &text)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return std::nullopt;
    QList<ECOrderDetailPayCouponNumItemModel> codes;
    for (const QJsonValue &element : doc.array()) {
        // Elements that are no code object are not codes.
        if (element.isObject())
            codes.append(QNModelMapper::map<ECOrderDetailPayCouponNumItemModel>(element.toObject()));
    }
    return codes;
}

bool ECOrderDetailCouponNumViewModel::applyAnswerData(const QJsonValue &data)
{
    detailError.clear();
    // Missing or null data counts as an order without items and succeeds; another type fails and
    // leaves the former list and height untouched.
    if (!data.isObject() && !data.isNull() && !data.isUndefined()) {
        detailError = kCouponNumBadAnswer;
        return false;
    }
    const QJsonValue items = data.toObject().value(QStringLiteral("deliveryItems"));
    if (!items.isArray() && !items.isNull() && !items.isUndefined()) {
        detailError = kCouponNumBadAnswer;
        return false;
    }
    QList<QNBaseModelPtr> sections;
    double total = 0;
    bool broken = false;
    for (const QJsonValue &element : items.toArray()) {
        if (!element.isObject())
            continue;
        const QJsonObject object = element.toObject();
        const QJsonValue detail = object.value(QStringLiteral("itemDetail"));
        auto item = std::make_shared<ECOrderDetailCouponNumModel>(
            QNModelMapper::map<ECOrderDetailCouponNumModel>(object));
        // Other item kinds, and coupons without a text detail, are passed over without counting as
        // broken.
        if (item->itemType != ECOrderDetailCouponNumModel::CouponItemType || !detail.isString())
            continue;
        const auto codes = parseItemDetail(detail.toString());
        if (!codes) {
            // One unreadable item does not spoil the rest; it only leads to the notice set at the
            // end.
            broken = true;
            continue;
        }
        item->itemList = *codes;
        // A coupon without codes gets no section, so the sheet can take a heading from the first
        // code.
        if (item->itemList.isEmpty())
            continue;
        // Two coupons with 3 and 1 codes add two headers and four rows.
        total += kSectionHeader + kCodeRow * double(item->itemList.size());
        sections.append(item);
    }
    setDataList(sections);
    const double height = kSheetTop + total + kSheetBottom;
    // Capped, so a long list scrolls inside the panel instead of making it taller.
    popViewHeight = height >= kMaxHeight ? kMaxHeight : height;
    if (broken)
        detailError = kCouponNumBrokenText;
    return true;
}

void ECOrderDetailCouponNumViewModel::loadCouponData(std::function<void(bool success)> completion)
{
    // Each load takes a new ticket, which outdates the earlier ones. The completion of an outdated
    // load is never called.
    const QNLatestRequest::Ticket generation = m_requests.next();
    // orderNo is read here, so it must be set before the load starts.
    const QVariantMap params{{QStringLiteral("orderNo"), orderNo}, {QStringLiteral("needInvoiceInfo"), true}};
    QPointer<ECOrderDetailCouponNumViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(ApiName), requestVCName(), params,
        [self, generation, completion](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return; // a later load answers for the sheet
            // Refusal is checked before the shape, so the user gets the refusal's own text rather
            // than the general one for bad data.
            if (ECOrderOpReply::refused(response)) {
                self->detailError = ECOrderOpReply::failureText(response, kCouponNumBadAnswer);
                if (completion)
                    completion(false);
                return;
            }
            // The items and their kinds are what the sheet is made of; a code list is JSON text,
            // never markup.
            static const QNModelShape::Needs needs{
                {QStringLiteral("deliveryItems"), QStringLiteral("deliveryItems.itemType")},
                {QStringLiteral("deliveryItems.itemType")},
                {QStringLiteral("deliveryItems.itemDetail")}};
            if (!QNModelShape::readableRows<ECOrderDetailCouponNumModel>(response.data, QStringLiteral("deliveryItems"), needs)) {
                self->detailError = kCouponNumBadAnswer;
                if (completion)
                    completion(false);
                return;
            }
            const bool ok = self->applyAnswerData(response.data);
            if (completion)
                completion(ok);
        },
        [self, generation, completion](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            self->detailError.clear(); // the request service has shown the server's message
            if (completion)
                completion(false);
        });
}

#include "moc_ECOrderDetailCouponNumViewModel.cpp"
