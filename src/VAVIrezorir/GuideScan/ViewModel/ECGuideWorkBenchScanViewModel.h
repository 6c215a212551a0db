#pragma once
// What the guide's scan page offers and where a code goes. A kind is offered while the user is
// signed in (a token in secure storage) and the permission text holds one of its codes as a
// whole token; this only shapes the page, the pages the code reaches check on the server. A
// scanned or typed code is handed on as data: trimmed, without control characters, at most
// kMaxCodeLength characters. Stateless apart from the session; main thread.

#include "ECGuideWorkBenchScanModel.h"
#include "QNBaseViewModel.h"

#include <QList>
#include <QString>

#include <optional>

class ECGuideWorkBenchScanViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr int kMaxCodeLength = 64;
    // The mediator actions a code or the manual entry reaches.
    enum class Route {
        None,
        PVerificationDetail,
        VerificationOrderPage,
        PVerificationManual,
        CouponVerificationDetail,
        VerificationDiscountsManual,
        ScanMyCustomerDetail,
        SearchCustomerManual,
        PurchaseGoodsSearchManual,
    };

    Q_INVOKABLE explicit ECGuideWorkBenchScanViewModel(QObject *parent = nullptr);

    bool hasDestroyPower() const;
    bool hasCouponPower() const;
    bool hasCustomerPower() const;
    bool hasGoodPower() const;
    // The kinds offered, in code order; built anew on each read.
    QList<ECGuideWorkBenchScanModel> typesArray() const;

    // The same from a given permission text and sign-in state (what the reads above use).
    static QList<ECGuideWorkBenchScanModel> typesFor(const QString &rights, bool signedIn);
    static Route scannedRoute(qint64 kind, const QString &code);
    static Route manualRoute(qint64 kind);
    // The code as it may be handed on, or none for a code that is empty, too long or holds
    // control characters.
    static std::optional<QString> acceptedCode(const QString &code);

private:
    bool holdsAny(int kind) const;
};
