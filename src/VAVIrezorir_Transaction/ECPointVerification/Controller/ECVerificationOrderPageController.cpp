/*
 * Turns the opener's parameters into the two list tabs. setArgs copies the given values into the
 * page's fields, and viewDidLoad then has loadBaseData build one list page per title from them.
 * Those values are copied into each tab and its view model, so a later setArgs changes the page's
 * fields but not tabs already made.
 */
#include "ECVerificationOrderPageController.h"

#include "ECVerificationOrderListController.h"
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

ECVerificationOrderPageController::ECVerificationOrderPageController(QWidget *parent) : QNBasePageController(parent)
{
}

ECVerificationOrderPageController::~ECVerificationOrderPageController() = default;

QStringList &ECVerificationOrderPageController::titlesAry()
{
    if (m_titlesAry.isEmpty())
        m_titlesAry = {QStringLiteral("待核销"), QStringLiteral("待备货")};
    return m_titlesAry;
}

// A tab that has been destroyed reads as null here and is left out, so a position in the result
// matches the tab number only while both tabs live.
QList<ECVerificationOrderListController *> ECVerificationOrderPageController::subViewControllerArray() const
{
    QList<ECVerificationOrderListController *> pages;
    for (const auto &page : m_subViewControllerArray)
        if (page)
            pages.append(page);
    return pages;
}

QList<QWidget *> ECVerificationOrderPageController::pageSubControllers()
{
    QList<QWidget *> pages;
    for (ECVerificationOrderListController *page : subViewControllerArray())
        pages.append(page);
    return pages;
}

void ECVerificationOrderPageController::viewDidLoad()
{
    setWindowTitle(QStringLiteral("核销订单"));
    // The tabs are made from the opener's parameters, which are set by now; the base then
    // builds the menu and the tab pages from them.
    loadBaseData();
    QNBasePageController::viewDidLoad();
}

void ECVerificationOrderPageController::loadBaseData()
{
    const QStringList titles = titlesAry();
    for (int i = 0; i < titles.size(); ++i) {
        auto *page = new ECVerificationOrderListController(this);
        page->store = store;
        page->verificationType = i == 0 ? 1 : 2;
        page->setPageController(this);
        ECVerificationOrderListViewModel *model = page->viewModel();
        model->verificationType = page->verificationType;
        model->searchPhone = searchPhone;
        // The search text follows the kind of search. With code "A1", phone "P" and searchPhone
        // false, the first tab searches code "A1", while the second searches phone "P" with its
        // own searchPhone set to true.
        model->code = searchPhone ? phone : code;
        if (i == 1) {
            // The stock-up tab lists the pickup person's parcels not yet stocked up: by phone.
            model->searchPhone = true;
            model->code = phone;
        }
        m_subViewControllerArray.append(page);
    }
}

ECVerificationOrderPageController *ECVerificationOrderPageController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECVerificationOrderPageController>(from, args, animated);
}

ECVerificationOrderPageController::Args ECVerificationOrderPageController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("code", args.code);
    map.take("phone", args.phone);
    map.take("searchPhone", args.searchPhone);
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    // The list comes from the map, so it covers code, phone and searchPhone; the store is not read
    // from params and is not reported.
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECVerificationOrderPageController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// Only an absent value is skipped: an empty text or a false that was handed over still replaces
// the field.
void ECVerificationOrderPageController::setArgs(const Args &args)
{
    if (args.store)
        store = *args.store;
    if (args.code)
        code = *args.code;
    if (args.phone)
        phone = *args.phone;
    if (args.searchPhone)
        searchPhone = *args.searchPhone;
}

#include "moc_ECVerificationOrderPageController.cpp"
