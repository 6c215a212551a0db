#pragma once
// Scenario set-up for counter-billing tests: goods put in the running cart session and "a cart
// brought to settlement" the way the cashier does it (goods added, "结算" tapped on the mini
// cart, the settlement page loaded). Acts against the sandbox gateway; set the store up first
// (ECTestStore::actAsCounter). GUI thread.

#include <QString>
#include <QtGlobal>

#include <initializer_list>

class ECOpenBillGoodsListViewController;
class ECOpenBillSettlementViewController;
class ECSettlementPayMethodCell;
class ECSettlementBaseViewController;
class QNButton;
class QNFilterViewController;
class QNPageHarness;
class QNTableViewCell;
class QTemporaryDir;
class QWidget;

namespace ECTestCart {
inline constexpr int kPatienceMs = 30000;

// What a billing test sets up once, in initTestCase(): animations that end at once, the page
// harness started in `dir`, the gateway answering the "lumexor", "zodud" and "manageapp"
// businesses, and the transaction module registered (its pages by name, the settlement and result
// entries). False when the harness did not start.
[[nodiscard]] bool startStage(QNPageHarness &harness, QTemporaryDir &dir);

// What a billing test does before each case, in init(): the sheets and overlays a failed case
// left in the window closed, the harness reset, the sandbox's carts, fixtures and behaviours
// as they started, the store acting as the counter, and the cart singletons, settle debounce,
// tap guard and messages cleared. False when the harness did not reset.
[[nodiscard]] bool resetStage(QNPageHarness &harness);

// The choice sheet open in `window` once it is visible and has stopped moving (the last such
// sheet when several are); nullptr when none settles in time.
[[nodiscard]] QNFilterViewController *openSheet(QWidget *window, int timeoutMs = kPatienceMs);

// The "+" of the goods tab's row showing `goodsId`, scrolled into view (once its cell is
// there); nullptr when no row shows that goods.
[[nodiscard]] QNButton *plusButtonOf(ECOpenBillGoodsListViewController *list, qint64 goodsId);

struct Line
{
    qint64 goodsId = 0;
    qint64 skuId = 0;
    qint64 buyNum = 1;
};

// Adds a line through the cart service, as a goods row does from `page`; true once the
// gateway took it, false when it refused it or never answered.
[[nodiscard]] bool add(QWidget *page, const Line &line, int timeoutMs = kPatienceMs);

// The member `customerWid` (none when 0) chosen as customer, `lines` added, the mini cart put
// on `billingPage` and its "结算" tapped through real input. The settlement page once it is on
// top of the stack with its first answer applied; nullptr (with the reason as a warning)
// otherwise.
[[nodiscard]] ECOpenBillSettlementViewController *bringToSettlement(QWidget *billingPage,
                                                                    std::initializer_list<Line> lines,
                                                                    qint64 customerWid = 0,
                                                                    int timeoutMs = kPatienceMs);

// The row titled `title` of the settlement page's deduction block ("整单优惠", "优惠券/码"),
// scrolled into view; nullptr when the block shows none.
[[nodiscard]] QNTableViewCell *deductionRow(ECSettlementBaseViewController *page, const QString &title);

// The row `title` ("现金收款", "扫码收款") of the method sheet open in `window`; nullptr while no
// open sheet shows it.
[[nodiscard]] ECSettlementPayMethodCell *methodRow(QWidget *window, const QString &title);

// "收款" on the settlement page, then the row `method` ("现金收款", "扫码收款") of the method sheet
// it opens, both through real input; false (with the reason as a warning) when one of them was not
// there to tap.
[[nodiscard]] bool collectWith(ECSettlementBaseViewController *page, const QString &method,
                               int timeoutMs = kPatienceMs);
} // namespace ECTestCart
