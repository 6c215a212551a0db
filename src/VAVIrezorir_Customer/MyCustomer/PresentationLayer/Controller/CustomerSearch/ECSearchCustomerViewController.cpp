/*
 * Shows the customer search page: a search bar above a child list that does the loading, choosing
 * and sending. Settings come in through setArgs or the single setters and are passed to the list,
 * which listViewController makes on first need; viewDidLoad hands over the task settings, builds
 * the bar and places the list in m_bgView. Typed text goes to the list's searchAction, while a
 * scanned customer opens the detail page directly. The list's filter button is fetched on each
 * showEvent and when the list reports a new one through operationCallback. In task mode the bar is
 * hidden and the list fills the page.
 */
#include "ECSearchCustomerViewController.h"

#include "ECMyCustomerDetailViewController.h"
#include "ECQueryMemberViewController.h"
#include "ECSearchCustomerBottomView.h"
#include "ECSearchCustomerListViewController.h"
#include "QNHandOffMap.h"
#include "QNImageAsset.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNStyleKit.h"
#include "QNSVP.h"

#include <QIcon>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace {
const QString kSearchCustomerPrompt = QStringLiteral("请输入客户昵称、手机号");
constexpr int kSearchCustomerMargin = 15;
constexpr int kSearchCustomerFieldHeight = 30;
constexpr int kSearchCustomerButtonWidth = 50;
constexpr int kSearchCustomerScanWidth = 40;

// Blank: nothing but white space and line breaks.
bool searchCustomerIsBlank(const QString &text)
{
    // Empty text never enters the loop and counts as blank, as does " \n"; " a" does not. The text
    // is only tested here, so a search still receives it with its spaces.
    for (const QChar c : text) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

QFont searchCustomerFont(double size)
{
    return QNStyleKit::font(QNStyleKit::Family::AppDefault, size, QNStyleKit::Pixels::Rounded);
}
} // namespace

ECSearchCustomerViewController::ECSearchCustomerViewController(QWidget *parent) : QNBaseViewController(parent) {}

ECSearchCustomerViewController::~ECSearchCustomerViewController() = default;

ECSearchCustomerViewController *ECSearchCustomerViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECSearchCustomerViewController>(from, args, animated);
}

QList<qint64> ECSearchCustomerViewController::crowdIdsOf(const QVariantList &ids)
{
    // Values that do not convert to a number are left out, and the order of the rest is kept:
    // ["12", "x", 7] becomes [12, 7].
    QList<qint64> list;
    for (const QVariant &id : ids) {
        bool ok = false;
        const qint64 value = id.toLongLong(&ok);
        if (ok)
            list << value;
    }
    return list;
}

ECSearchCustomerViewController::Args ECSearchCustomerViewController::fromVariantMap(const QVariantMap &params,
                                                                                    QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    // Each optional field is set only if its key was taken, which lets setArgs tell a missing
    // value from a 0 that was passed on purpose.
    qint64 type = 0;
    if (map.take("customerListType", type))
        args.customerListType = type;
    quint64 from = 0;
    if (map.take("from", from))
        args.from = from;
    QVariantList ids;
    if (map.take("crowdIdList", ids))
        args.crowdIdList = crowdIdsOf(ids);
    qint64 questId = 0;
    if (map.take("cyclicQuestId", questId))
        args.cyclicQuestId = questId;
    // These two are plain flags and are written in place; without a key they are meant to keep the
    // defaults of Args.
    map.take("aggregation", args.aggregation);
    map.take("isAppointCustomerForCoupon", args.isAppointCustomerForCoupon);
    // Entered by name (the mediator, a route, a push): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

void ECSearchCustomerViewController::setArgs(const Args &args)
{
    // A field that is not set leaves the page's present value alone. The two flags further down
    // are not optional and are applied on each call.
    if (args.customerListType)
        setCustomerListType(*args.customerListType);
    if (args.from)
        setFrom(*args.from);
    if (args.crowdIdList)
        setCrowdIdList(*args.crowdIdList);
    if (args.cyclicQuestId)
        setCyclicQuestId(*args.cyclicQuestId);
    setAggregation(args.aggregation);
    setIsAppointCustomerForCoupon(args.isAppointCustomerForCoupon);
    if (args.store) {
        // The setters above may already have made the list with the previous store, so the new one
        // is handed to it explicitly as well as kept for later use.
        m_store = *args.store;
        listViewController()->setStore(m_store);
    }
}

void ECSearchCustomerViewController::setCustomerListType(qint64 type)
{
    // Does not create the list: one made later reads m_customerListType in listViewController.
    // setFrom and the setters for crowd and quest ids do create it.
    m_customerListType = type;
    if (m_listViewController)
        m_listViewController->setCustomerListType(type);
}

void ECSearchCustomerViewController::setFrom(quint64 from)
{
    // Stored first, because listViewController() may create the list now and reads m_from while
    // doing so.
    m_from = from;
    listViewController()->setFrom(from);
}

void ECSearchCustomerViewController::setCrowdIdList(const QList<qint64> &ids)
{
    m_crowdIdList = ids;
    // The view model takes variants, so the ids are converted one by one; an empty list is passed
    // on too and replaces earlier ids.
    QVariantList list;
    for (qint64 id : ids)
        list << id;
    listViewController()->viewModel()->setCrowdIdList(list);
}

void ECSearchCustomerViewController::setCyclicQuestId(qint64 id)
{
    m_cyclicQuestId = id;
    listViewController()->setCyclicQuestId(id);
}

ECSendCouponsRows ECSearchCustomerViewController::selectCouponsMArr() const
{
    // A const getter cannot create the list, so before there is one the answer is an empty set of
    // coupons.
    return m_listViewController ? m_listViewController->selectCouponsMArr() : ECSendCouponsRows();
}

void ECSearchCustomerViewController::setSelectCouponsMArr(const ECSendCouponsRows &coupons)
{
    listViewController()->setSelectCouponsMArr(coupons);
}

ECSearchCustomerListViewController *ECSearchCustomerViewController::makeListViewController()
{
    return new ECSearchCustomerListViewController;
}

ECSearchCustomerListViewController *ECSearchCustomerViewController::listViewController()
{
    if (!m_listViewController) {
        // Made without a parent; viewDidLoad puts it into m_bgView. Being a separate method,
        // makeListViewController is where the kind of list is decided.
        ECSearchCustomerListViewController *list = makeListViewController();
        list->setStore(m_store);
        m_listViewController = list;
        list->setCustomerListType(m_customerListType);
        // Its view loads, and its first page is asked for, when it is first shown: by then the
        // page has handed it the group, the task and the mode.
        list->setFrom(m_from);
        // Fills the bar's coupon summary with the empty state, creating the bar if setFrom has not
        // done so.
        list->setSelectCouponsMArr({});
    }
    return m_listViewController;
}

void ECSearchCustomerViewController::viewDidLoad()
{
    // The quest id and the mode must be in the list before list->show() below, since its first
    // page is requested when it is first shown.
    ECSearchCustomerListViewController *list = listViewController();
    list->setCyclicQuestId(m_cyclicQuestId);
    list->setIsAppointCustomerForCoupon(m_isAppointCustomerForCoupon);
    list->bottomView()->setIsAlwaysShowForCoupon(m_isAppointCustomerForCoupon);
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("搜索客户"));
    createSearchView();
    m_bgView = new QWidget(this);
    // Qt hides a widget when its parent changes, so the list needs its own show() afterwards. It
    // becomes visible together with m_bgView and the page.
    list->setParent(m_bgView);
    list->show();
    m_bgView->show();
    if (m_isAppointCustomerForCoupon)
        setWindowTitle(QStringLiteral("任务客户"));
    // Layout needs both m_searchView and m_bgView; calls from earlier resize events returned
    // without doing anything.
    viewDidLayoutSubviews();
}

void ECSearchCustomerViewController::createSearchView()
{
    m_searchView = new QWidget(this);
    // A plain child QWidget paints its palette's Window colour only with this switched on; without
    // it the bar would have no white ground.
    m_searchView->setAutoFillBackground(true);
    QPalette barPalette = m_searchView->palette();
    barPalette.setColor(QPalette::Window, QNStyleKit::theme("kMain_white"));
    m_searchView->setPalette(barPalette);

    m_searchBarTextFild = new QLineEdit(m_searchView);
    m_searchBarTextFild->setPlaceholderText(kSearchCustomerPrompt);
    m_searchBarTextFild->setFont(searchCustomerFont(14));
    m_searchBarTextFild->setClearButtonEnabled(true);
    // The radius of 15 is half the field height of 30, which makes the ends fully round.
    m_searchBarTextFild->setStyleSheet(QStringLiteral("QLineEdit { background: %1; border: none; border-radius: 15px; "
                                                      "padding-left: 10px; }")
                                           .arg(QNStyleKit::theme("kAssist_eight").name()));
    // Return and the search button have separate handlers because they treat blank text
    // differently: Return ignores it, the button shows the prompt.
    connect(m_searchBarTextFild, &QLineEdit::returnPressed, this, [this] { textFieldShouldReturn(); });

    m_searchBtn = new QPushButton(QStringLiteral("搜索"), m_searchView);
    m_searchBtn->setFlat(true);
    m_searchBtn->setFont(searchCustomerFont(15));
    m_searchBtn->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; background: transparent; }")
                                   .arg(QNStyleKit::theme("kMain_one").name()));
    connect(m_searchBtn, &QPushButton::clicked, this, [this] { onClickSearchBtnAction(); });

    m_scanBtn = new QPushButton(m_searchView);
    m_scanBtn->setFlat(true);
    m_scanBtn->setAccessibleName(QStringLiteral("扫码"));
    m_scanBtn->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("ec_openBill_scan")))));
    m_scanBtn->setIconSize(QSize(20, 20));
    m_scanBtn->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    connect(m_scanBtn, &QPushButton::clicked, this, [this] { onClickScanBtnAction(); });
    m_searchView->show();
}

void ECSearchCustomerViewController::showEvent(QShowEvent *event)
{
    QNBaseViewController::showEvent(event);
    // Before every appearance: the list's filter button, the scan button by the mode.
    showFilterItem();
    // Must come before the layout call below, which gives the field the scan button's room when
    // that button is hidden.
    if (m_scanBtn)
        m_scanBtn->setHidden(m_from == 1);
    viewDidLayoutSubviews();
}

void ECSearchCustomerViewController::showFilterItem()
{
    // In task mode the layout removes the navigation bar's button, so it must not be put back
    // here.
    if (isTaskMode() || !m_listViewController)
        return;
    // Until the list has built its filter button this passes null; operationCallback comes here
    // again once there is one.
    QNNavigationViewController::setRightBarButtonItem(this, m_listViewController->filiterItem());
}

void ECSearchCustomerViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    viewDidLayoutSubviews();
}

void ECSearchCustomerViewController::viewDidLayoutSubviews()
{
    // Show and resize events can arrive before viewDidLoad has created these views.
    if (!m_searchView || !m_bgView)
        return;
    const int w = width();
    const int h = height();
    if (isTaskMode()) {
        // The list also covers the search area, which goes away with the filter button.
        m_searchView->hide();
        QNNavigationViewController::setRightBarButtonItem(this, nullptr);
        m_bgView->setGeometry(0, 0, w, h);
        if (m_listViewController)
            m_listViewController->setGeometry(0, 0, w, h);
        return;
    }
    m_searchView->setGeometry(0, 0, w, kSearchViewHeight);
    const int fieldTop = (kSearchViewHeight - kSearchCustomerFieldHeight) / 2;
    // Uses isHidden(), not isVisible(), so the result is right even while the page itself is not
    // on screen yet.
    const bool scanShown = m_scanBtn && !m_scanBtn->isHidden();
    // At width 375 with the scan button, right is 90: the field takes x 15 to 285, the search
    // button 285 to 335, and the scan button starts at 335. Without it, right is 50: the field
    // runs to 325 and the search button to 375. Below a width of 105 or 65 respectively, the field
    // stays at 0 instead of going negative.
    const int right = kSearchCustomerButtonWidth + (scanShown ? kSearchCustomerScanWidth : 0);
    const int fieldWidth = qMax(0, w - kSearchCustomerMargin - right);
    m_searchBarTextFild->setGeometry(kSearchCustomerMargin, fieldTop, fieldWidth, kSearchCustomerFieldHeight);
    m_searchBtn->setGeometry(kSearchCustomerMargin + fieldWidth, fieldTop, kSearchCustomerButtonWidth,
                             kSearchCustomerFieldHeight);
    if (scanShown)
        m_scanBtn->setGeometry(w - kSearchCustomerScanWidth, fieldTop, kSearchCustomerScanWidth - 5,
                               kSearchCustomerFieldHeight);
    // The list's geometry below is relative to m_bgView, so it starts at 0, 0 even though the
    // container lies under the search bar.
    m_bgView->setGeometry(0, kSearchViewHeight, w, qMax(0, h - kSearchViewHeight));
    if (m_listViewController)
        m_listViewController->setGeometry(0, 0, w, m_bgView->height());
}

void ECSearchCustomerViewController::onClickSearchBtnAction()
{
    const QString text = m_searchBarTextFild->text();
    // A blank search from the button shows the placeholder's text as a toast and leaves the
    // present results and search key untouched.
    if (searchCustomerIsBlank(text)) {
        QNSVP::showSVPWithType(2, kSearchCustomerPrompt, 2, true, nullptr);
        return;
    }
    listViewController()->searchAction(text);
}

bool ECSearchCustomerViewController::textFieldShouldReturn()
{
    // Blank text is ignored without a toast. The result is true in both cases, and the
    // returnPressed connection does not use it.
    const QString text = m_searchBarTextFild->text();
    if (!searchCustomerIsBlank(text))
        listViewController()->searchAction(text);
    return true;
}

void ECSearchCustomerViewController::onClickScanBtnAction()
{
    if (m_aggregation) {
        // Opened from the workbench scanner's manual input: back to that scanner.
        if (auto *nav = QNNavigationViewController::navigationControllerOf(this))
            nav->popViewControllerAnimated(true);
        return;
    }
    auto *scanner = new ECQueryMemberViewController;
    scanner->setCustomerListType(m_customerListType);
    // The callback runs later, when either page may be gone, so both are held weakly.
    QPointer<ECQueryMemberViewController> weakScanner(scanner);
    QPointer<ECSearchCustomerViewController> self(this);
    // List type and store are copied when the scanner opens; the detail page gets these values
    // even if the page's own change in the meantime.
    const qint64 listType = m_customerListType;
    const ECStoreContext store = m_store;
    scanner->setOnScanSuccessActionBlock([weakScanner, self, listType, store](const QString &wid) {
        if (!self)
            return;
        QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(self);
        // Pops only while the scanner is on top, or some other page would be removed. There is no
        // animation, as the detail page may be opened right after.
        if (nav && weakScanner && nav->topViewController() == weakScanner)
            nav->popViewControllerAnimated(false);
        bool isNumber = false;
        // A scan that is not a number, including empty text, still closes the scanner but opens no
        // detail page.
        const qint64 queryWid = wid.toLongLong(&isNumber);
        if (!isNumber)
            return;
        ECMyCustomerDetailViewController::open(self, {queryWid, listType, store});
    });
    QNJumpVCViewModel::pushPage(this, scanner, true, QStringLiteral("ECQueryMemberViewController"));
}

void ECSearchCustomerViewController::operationCallback(const QVariantMap &params)
{
    // Answers the message sent by the list's getFiliterBarButton. Other operation types, or a map
    // without the key, are ignored.
    if (params.value(QStringLiteral("operationType")).toString() == QLatin1String("kChangeFiliterStyle"))
        showFilterItem();
}

#include "moc_ECSearchCustomerViewController.cpp"
