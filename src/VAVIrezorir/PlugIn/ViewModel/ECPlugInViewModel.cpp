/*
 * Builds the page's sections from the bundled entry table, filtered by the user's rights, and puts
 * the server's counts in front of them. readDataList has to run before a counts answer is applied:
 * it stores the rights that reloadOrderwithData checks and makes the entry section whose presence
 * that method counts on. Rows are shared pointers, so a later answer changes the counter texts in
 * place.
 */
#include "ECPlugInViewModel.h"

#include "CTMediator_VAVIrezorir.h"
#include "ECGuideRightCode.h"
#include "ECPluginInitialize.h"
#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNPlistUtil.h"

#include <QPointer>

#include <algorithm>

namespace {
// An empty resource path gives no entries, and table rows that are not maps are skipped.
QList<QNBaseWorkbenchModel> pivTableEntries()
{
    QList<QNBaseWorkbenchModel> entries;
    const QString path = QNPlistUtil::bundlePathForResource(QStringLiteral("ECWorkbench_plist.pz"));
    if (path.isEmpty())
        return entries;
    for (const QVariant &row : QNPlistUtil::decryptPlistJsonWithPath(path).toList()) {
        if (row.typeId() == QMetaType::QVariantMap)
            entries << QNModelMapper::map<QNBaseWorkbenchModel>(row.toMap());
    }
    return entries;
}

// A table entry lists when one of its codes (";"-joined) is a right the user holds.
bool pivEntryAllowed(const QString &rights, const QString &codes)
{
    // The bare code "work" never admits an entry: alone it is refused here, and in a list it is
    // passed over, so "work;a" depends on "a" only. An empty code list admits nothing either.
    if (codes == QLatin1String("work"))
        return false;
    for (const QString &code : codes.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (code != QLatin1String("work") && ECGuideRightCode::holds(rights, code))
            return true;
    }
    return false;
}
} // namespace

ECPlugInViewModel::ECPlugInViewModel(QObject *parent) : QNBaseViewModel(parent) {}

void ECPlugInViewModel::readDataList()
{
    // The rights come first, because the filter in readDataListFrom reads them from the member.
    m_jurisdictionKeys = ECGuideRightCode::storedRights();
    readDataListFrom(pivTableEntries());
}

void ECPlugInViewModel::readDataListFrom(const QList<QNBaseWorkbenchModel> &entries)
{
    QList<ECPlugInRowPtr> rows;
    for (const QNBaseWorkbenchModel &entry : entries) {
        if (!pivEntryAllowed(m_jurisdictionKeys, entry.jurisdictionCode))
            continue;
        auto row = std::make_shared<ECPlugInOrderCountModel>();
        // Only the base part is assigned, so the count text still holds its default "-" and is
        // cleared next.
        static_cast<QNBaseWorkbenchModel &>(*row) = entry;
        row->subTitleStr.clear();
        rows << row;
    }
    // Counters already shown are dropped here and return with the next counts answer. The entry
    // section is added even when no entry passed, which keeps the section count at one.
    m_sections.clear();
    m_sections << rows;
}

// Each call makes new rows, so the texts of one pair do not reach another. The right's code on
// each row later decides which count it receives.
QList<ECPlugInRowPtr> ECPlugInViewModel::plugInOrderArr()
{
    auto orders = std::make_shared<ECPlugInOrderCountModel>();
    orders->titleName = QStringLiteral("待发货订单");
    orders->jurisdictionCode = QString::fromLatin1(OrderCode);
    orders->jumpVCName = QString::fromLatin1(CTMediator_VAVIrezorir::TransactionOrderPage);
    auto rights = std::make_shared<ECPlugInOrderCountModel>();
    rights->titleName = QStringLiteral("待处理售后");
    rights->jurisdictionCode = QString::fromLatin1(RightsCode);
    rights->jumpVCName = QString::fromLatin1(CTMediator_VAVIrezorir::TransactionRightsPage);
    return {orders, rights};
}

void ECPlugInViewModel::requestECPlugIndataSource(std::function<void()> success, std::function<void(const QString &)> error)
{
    // Neither callback runs on this path, so a caller must not wait for one.
    if (ECPluginInitialize::workbenchId().isEmpty()) {
        // No store yet: it is asked for, and the counts come with the next appearance.
        ECPluginInitialize::fetchPlugInStore();
        return;
    }
    requestDisposeOrderCountSuccessBlock(
        [success](const QJsonObject &) {
            if (success)
                success();
        },
        error);
}

void ECPlugInViewModel::requestDisposeOrderCountSuccessBlock(std::function<void(const QJsonObject &)> success,
                                                             std::function<void(const QString &)> error)
{
    // The answer may arrive after the page and its model are gone; then neither callback runs,
    // since they may belong to that page.
    QPointer<ECPlugInViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(DisposeOrderCountPath), QString(), {},
        [self, success, error](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // No record, or counts of other kinds, would read "0" on both counters: told, and the
            // counts shown stay.
            static const QStringList counts{QStringLiteral("needDeliveryOrderCount"), QStringLiteral("needDealRightsCount")};
            const QJsonObject record = response.data.toObject();
            // The answer's own kind is tested as well, because toObject turns an array or null
            // into an empty record.
            const bool readable = response.data.isObject()
                                  && std::none_of(counts.begin(), counts.end(),
                                                  [&record](const QString &key) {
                                                      return record.value(key).isObject() || record.value(key).isArray();
                                                  })
                                  && QNModelShape::meets(record, {{}, counts, counts});
            if (!readable) {
                const QString message = countsUnreadableText();
                if (error)
                    error(message);
                return;
            }
            const QJsonObject data = response.data.toObject();
            // The sections are updated before success runs, so the callback can reload the table
            // from them.
            self->reloadOrderwithData(data);
            if (success)
                success(data);
        },
        [self, error](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && error)
                error(response.message);
        });
}

void ECPlugInViewModel::reloadOrderwithData(const QJsonObject &data)
{
    // Two sections mean the counters are already in front; with only the entry section a new pair
    // is made and prepended below.
    const bool added = m_sections.size() >= 2;
    QList<ECPlugInRowPtr> rows = added ? m_sections.first() : plugInOrderArr();
    for (const ECPlugInRowPtr &row : rows) {
        // Both rights are needed: a missing one returns before the prepend, so a user holding only
        // one gets no counter section.
        if (!ECGuideRightCode::holds(m_jurisdictionKeys, row->jurisdictionCode))
            return;
        const char *key = row->jurisdictionCode == QLatin1String(OrderCode) ? "needDeliveryOrderCount" : "needDealRightsCount";
        // The count goes through text, and toLongLong gives 0 for text that is not a whole number:
        // "12" shows 12, an empty text shows 0.
        const qint64 count = QNModelMapper::textOf(data.value(QLatin1String(key))).toLongLong();
        row->subTitleStr = QString::number(count);
    }
    if (!added)
        m_sections.prepend(rows);
}

// A missing code is reported ahead of a missing store, so the user gets one reason. The user's
// rights are not compared again here, and `refusal` stays untouched when the row may open.
bool ECPlugInViewModel::isCanJumpWithModel(const ECPlugInOrderCountModel &row, QString *refusal) const
{
    const char *why = nullptr;
    if (row.jurisdictionCode.isEmpty())
        why = NoRightToast;
    else if (ECPluginInitialize::workbenchId().isEmpty())
        why = StoreMissingToast;
    if (why && refusal)
        *refusal = QString::fromUtf8(why);
    return why == nullptr;
}

#include "moc_ECPlugInViewModel.cpp"
