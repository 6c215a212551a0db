/*
 * Decides which scan kinds a guide is offered and which page a code leads to. A fixed table pairs
 * the kinds with their rights; the power checks and typesFor match it against the stored rights
 * text, and both give nothing without a session token. Routing is separate: it looks at the kind
 * number and, for kind 0, at the code's prefix, and does not ask for rights again. Nothing is
 * cached, so a changed session shows at the next read.
 */
#include "ECGuideWorkBenchScanViewModel.h"

#include "ECGuideRightCode.h"
#include "QNNetworkGlobal.h"

namespace {
struct GwsKind
{
    quint64 type;
    const char *name;
    // Holding one of the two is enough; nullptr marks an unused slot.
    const char *codes[2];
};

// Keep the rows in order of type: holdsAny picks a row by position, while typesFor hands out the
// type that the route switches compare.
const GwsKind kGwsKinds[] = {
    {0, "自提核销", {"zoDud#work.ztdestroy#all", nullptr}},
    {1, "券核销", {"zoDud#work.verification#all", nullptr}},
    {2, "查询客户", {"zoDud#work.mycustomer#all", "zoDud#work.customermanage#all"}},
    {3, "查询商品", {"zoDud#work.guidergoods#all", "zoDud#work.goods#all"}},
};

bool gwsHolds(const QString &rights, const char *const (&codes)[2])
{
    for (const char *code : codes) {
        if (code && ECGuideRightCode::holds(rights, QString::fromLatin1(code)))
            return true;
    }
    return false;
}

bool gwsSignedIn()
{
    // The token lives in secure storage; only its presence is asked.
    return !QNNetworkGlobal::sharedInstance().token().isEmpty();
}
} // namespace

ECGuideWorkBenchScanViewModel::ECGuideWorkBenchScanViewModel(QObject *parent) : QNBaseViewModel(parent) {}

bool ECGuideWorkBenchScanViewModel::holdsAny(int kind) const
{
    // The kind indexes the table directly, so it must be 0 to 3.
    return gwsSignedIn() && gwsHolds(ECGuideRightCode::storedRights(), kGwsKinds[kind].codes);
}

bool ECGuideWorkBenchScanViewModel::hasDestroyPower() const { return holdsAny(0); }
bool ECGuideWorkBenchScanViewModel::hasCouponPower() const { return holdsAny(1); }
bool ECGuideWorkBenchScanViewModel::hasCustomerPower() const { return holdsAny(2); }
bool ECGuideWorkBenchScanViewModel::hasGoodPower() const { return holdsAny(3); }

QList<ECGuideWorkBenchScanModel> ECGuideWorkBenchScanViewModel::typesArray() const
{
    return typesFor(ECGuideRightCode::storedRights(), gwsSignedIn());
}

QList<ECGuideWorkBenchScanModel> ECGuideWorkBenchScanViewModel::typesFor(const QString &rights, bool signedIn)
{
    QList<ECGuideWorkBenchScanModel> kinds;
    if (!signedIn)
        return kinds;
    for (const GwsKind &kind : kGwsKinds) {
        if (!gwsHolds(rights, kind.codes))
            continue;
        ECGuideWorkBenchScanModel model;
        model.currentType = kind.type;
        model.currentName = QString::fromUtf8(kind.name);
        kinds << model;
    }
    return kinds;
}

ECGuideWorkBenchScanViewModel::Route ECGuideWorkBenchScanViewModel::scannedRoute(qint64 kind, const QString &code)
{
    switch (kind) {
    case 0:
        // "HB123" opens PVerificationDetail; "hb123" and "123" open VerificationOrderPage.
        return code.startsWith(QLatin1String("HB"), Qt::CaseSensitive) ? Route::PVerificationDetail
                                                                         : Route::VerificationOrderPage;
    case 1:
        return Route::CouponVerificationDetail;
    case 2:
        return Route::ScanMyCustomerDetail;
    case 3:
        return Route::PurchaseGoodsSearchManual;
    default:
        return Route::None;
    }
}

ECGuideWorkBenchScanViewModel::Route ECGuideWorkBenchScanViewModel::manualRoute(qint64 kind)
{
    switch (kind) {
    case 0:
        return Route::PVerificationManual;
    case 1:
        return Route::VerificationDiscountsManual;
    case 2:
        return Route::SearchCustomerManual;
    case 3:
        return Route::PurchaseGoodsSearchManual;
    default:
        return Route::None;
    }
}

std::optional<QString> ECGuideWorkBenchScanViewModel::acceptedCode(const QString &code)
{
    // Trimming comes before the length check: 64 characters with a space at both ends pass, and a
    // trailing line break does no harm.
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > kMaxCodeLength)
        return std::nullopt;
    // One such character inside, for example a zero-width space, rejects the whole code; it is not
    // cut out.
    for (const QChar c : trimmed) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return std::nullopt;
    }
    return trimmed;
}

#include "moc_ECGuideWorkBenchScanViewModel.cpp"
