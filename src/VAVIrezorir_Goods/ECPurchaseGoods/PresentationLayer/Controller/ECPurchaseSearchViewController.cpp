/*
 * Searches goods by typed text or scanned code and shows the matches in an embedded result list.
 * The page builds that list once, on first use, and pushes its store, task id and customer flag
 * into it. Typed text, a code handed in at opening and a code from the scanner all end in the
 * list's `searchAction`, which stores the key on the view model and then starts the load. The
 * scanner reports back through a delegate pointer paired with a guarded owner, then pops itself.
 * In aggregation mode no scanner is opened; the page pops back instead.
 */
#include "ECPurchaseSearchViewController.h"

#include "ECGoodsSearchEmptyText.h"
#include "ECPurchaseGoodsStyle.h"
#include "QNHandOffMap.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"

#include <QLineEdit>
#include <QPushButton>

namespace PGS = ECPurchaseGoodsStyle;

namespace {
constexpr int kPurchaseSearchMargin = 10;
constexpr int kPurchaseSearchHeight = 34;
constexpr int kPurchaseSearchButtonWidth = 56;
} // namespace

// --- result list

ECPurchaseSearchListViewController::ECPurchaseSearchListViewController(QWidget *parent)
    : ECPurchaseGoodsViewController(parent)
{
    isSearch = true;
}

// Each search replaces the whole key map, so a name and a code never sit in it together. Text wins
// when both are given.
void ECPurchaseSearchListViewController::searchAction(const QString &text, const QString &code)
{
    QVariantMap key;
    // The text test is for empty, the code test for null: a code that is empty but not null still
    // stores "scanKey", while an empty text with a null code leaves the map empty.
    if (!text.isEmpty())
        key.insert(QStringLiteral("searchKey"), text);
    else if (!code.isNull())
        key.insert(QStringLiteral("scanKey"), code);
    // The key goes in before the view loads and the refresh starts, so a load begun by either
    // branch below already finds it.
    viewModel()->searchDic = key;
    loadViewIfNeeded();
    // With a header, the load goes through its refreshing state; without one it is asked for
    // directly.
    if (QNRefreshHeader *header = tableView()->refreshHeader())
        header->beginRefreshing();
    else
        loadData(true);
}

// At most one of the two keys is present after a search, so this gives back whichever was
// searched; before the first search it is an empty string.
QString ECPurchaseSearchListViewController::emptyKey()
{
    const QString searchKey = viewModel()->searchDic.value(QStringLiteral("searchKey")).toString();
    return searchKey.isEmpty() ? viewModel()->searchDic.value(QStringLiteral("scanKey")).toString() : searchKey;
}

QString ECPurchaseSearchListViewController::descriptionForEmptyDataSet(QNTableView *)
{
    return ECGoodsSearchEmptyText::markup(emptyKey());
}

// --- search page

ECPurchaseSearchViewController::ECPurchaseSearchViewController(QWidget *parent)
    : QNBaseViewController(parent)
{
}

ECPurchaseSearchViewController::~ECPurchaseSearchViewController() = default;

// Creates the list on the first call and hands over the page's current values. The two setters
// forward later changes, but `store` is a plain field copied only here, so it must be set before
// the first call.
ECPurchaseSearchListViewController *ECPurchaseSearchViewController::purchaseListGoodsViewController()
{
    if (!m_list) {
        // Before `viewDidLoad` there is no container yet, so the page itself is the parent for the
        // time being.
        m_list = new ECPurchaseSearchListViewController(m_bgView ? m_bgView.data() : this);
        m_list->store = store;
        m_list->viewModel()->cyclicQuestId = m_cyclicQuestId;
        m_list->isAppointCustomer = m_isAppointCustomer;
    }
    return m_list;
}

void ECPurchaseSearchViewController::setCyclicQuestId(qint64 id)
{
    // Kept on the page as well, because the list may not exist yet and takes the value from here
    // when it is built.
    m_cyclicQuestId = id;
    if (m_list)
        m_list->viewModel()->cyclicQuestId = id;
}

void ECPurchaseSearchViewController::setIsAppointCustomer(bool appoint)
{
    m_isAppointCustomer = appoint;
    if (m_list)
        m_list->isAppointCustomer = appoint;
}

// The container must exist before the list is placed in it, and the geometry is set before the
// opening search runs.
void ECPurchaseSearchViewController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("搜索商品"));
    PGS::setBackground(this, PGS::theme(PGS::kWhiteId));
    m_searchField = new QLineEdit(this);
    m_searchField->setObjectName(QStringLiteral("purchaseSearchField"));
    m_searchField->setPlaceholderText(QStringLiteral("请输入商品名称/SPU编码"));
    m_searchField->setClearButtonEnabled(true);
    m_searchField->setFrame(false);
    m_searchField->setStyleSheet(PGS::searchFieldSheet(kPurchaseSearchHeight));
    connect(m_searchField, &QLineEdit::returnPressed, this, [this] {
        m_searchField->clearFocus();
        clickSearchBtn();
    });
    m_searchButton = new QPushButton(QStringLiteral("搜索"), this);
    m_searchButton->setObjectName(QStringLiteral("purchaseSearchButton"));
    m_searchButton->setStyleSheet(PGS::roundButtonSheet(kPurchaseSearchHeight, true));
    connect(m_searchButton, &QPushButton::clicked, this, [this] { clickSearchBtn(); });
    m_scanButton = new QPushButton(QStringLiteral("扫码"), this);
    m_scanButton->setObjectName(QStringLiteral("purchaseScanButton"));
    m_scanButton->setStyleSheet(PGS::roundButtonSheet(kPurchaseSearchHeight, false));
    connect(m_scanButton, &QPushButton::clicked, this, [this] { clickScanBtn(); });
    m_bgView = new QWidget(this);
    m_bgView->setObjectName(QStringLiteral("purchaseSearchList"));
    ECPurchaseSearchListViewController *list = purchaseListGoodsViewController();
    // Moves a list that was built before the container existed. Changing a widget's parent hides
    // it, hence the explicit `show()` below.
    list->setParent(m_bgView);
    list->loadViewIfNeeded();
    list->show();
    for (QWidget *view : {static_cast<QWidget *>(m_searchField), static_cast<QWidget *>(m_searchButton),
                          static_cast<QWidget *>(m_scanButton), m_bgView.data()})
        view->show();
    layoutPage();
    // `scanCode` is read only here: a value set after the view has loaded starts no search.
    if (!scanCode.isEmpty())
        list->searchAction(QString(), scanCode);
}

void ECPurchaseSearchViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutPage();
}

// One row holds the field and two buttons, with the list filling the rest. At a width of 375 the
// field gets 375 - 40 - 112 = 223, the search button starts at 243 and the scan button at 309,
// ending at 365 with the margin left over.
void ECPurchaseSearchViewController::layoutPage()
{
    // A resize can arrive before `viewDidLoad` has made the widgets.
    if (!m_searchField || !m_bgView)
        return;
    const int fieldWidth = qMax(0, width() - 4 * kPurchaseSearchMargin - 2 * kPurchaseSearchButtonWidth);
    m_searchField->setGeometry(kPurchaseSearchMargin, kPurchaseSearchMargin, fieldWidth, kPurchaseSearchHeight);
    m_searchButton->setGeometry(2 * kPurchaseSearchMargin + fieldWidth, kPurchaseSearchMargin, kPurchaseSearchButtonWidth,
                                kPurchaseSearchHeight);
    m_scanButton->setGeometry(3 * kPurchaseSearchMargin + fieldWidth + kPurchaseSearchButtonWidth, kPurchaseSearchMargin,
                              kPurchaseSearchButtonWidth, kPurchaseSearchHeight);
    // Row height plus a margin above and below: 34 + 20 = 54.
    const int top = kPurchaseSearchHeight + 2 * kPurchaseSearchMargin;
    m_bgView->setGeometry(0, top, width(), qMax(0, height() - top));
    if (m_list)
        m_list->setGeometry(m_bgView->rect());
}

void ECPurchaseSearchViewController::clickSearchBtn()
{
    purchaseListGoodsViewController()->searchAction(m_searchField ? m_searchField->text() : QString(),
                                                    QStringLiteral(""));
}

// In aggregation mode this returns even when no navigation controller is found, so a second
// scanner never opens on top.
void ECPurchaseSearchViewController::clickScanBtn()
{
    if (aggregation) {
        // Back to the aggregated scan page that opened the search.
        if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
            nav->popViewControllerAnimated(true);
        return;
    }
    // The same page is passed twice: as the delegate interface, which cannot be watched for
    // deletion, and as the `QObject` whose lifetime stands for it.
    ECPurchQrCodeViewController::open(this, {this, this});
}

// Runs while the scanner is still on the stack, as it delivers before popping. The null text makes
// `searchAction` take the code.
void ECPurchaseSearchViewController::getQrCode(const QString &code)
{
    purchaseListGoodsViewController()->searchAction(QString(), code);
}

ECPurchaseSearchViewController *ECPurchaseSearchViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECPurchaseSearchViewController>(from, args, animated);
}

ECPurchaseSearchViewController::Args ECPurchaseSearchViewController::fromVariantMap(const QVariantMap &params,
                                                                                  QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("cyclicQuestId", args.cyclicQuestId);
    map.take("isAppointCustomer", args.isAppointCustomer);
    map.take("aggregation", args.aggregation);
    map.take("scanCode", args.scanCode);
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECPurchaseSearchViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// Fields left unset keep the page's present values. The task id and the flag go through their
// setters so that an existing list follows.
void ECPurchaseSearchViewController::setArgs(const Args &args)
{
    if (args.store)
        store = *args.store;
    if (args.cyclicQuestId)
        setCyclicQuestId(*args.cyclicQuestId);
    if (args.isAppointCustomer)
        setIsAppointCustomer(*args.isAppointCustomer);
    if (args.aggregation)
        aggregation = *args.aggregation;
    if (args.scanCode)
        scanCode = *args.scanCode;
}

// --- scanner

ECPurchQrCodeViewController::ECPurchQrCodeViewController(QWidget *parent)
    : QNBaseScanController(parent)
{
}

void ECPurchQrCodeViewController::viewDidLoad()
{
    QNBaseScanController::viewDidLoad();
    setTitle(QStringLiteral("扫码商品条码"));
    setScanHint(QStringLiteral("扫码商品条码"));
}

void ECPurchQrCodeViewController::scanResultWithText(const QString &text)
{
    // The code goes to the search page only; the base's own result handling stays unused.
    scanResultWithCode(text);
}

// One scanner page delivers one code at most, since `m_handed` is never reset. Without a live
// owner the code is dropped, but the page still leaves.
void ECPurchQrCodeViewController::scanResultWithCode(const QString &code)
{
    if (m_handed)
        return;
    // The first code only: pictures read while the page leaves are ignored.
    m_handed = true;
    // Scanning stops before the delegate is called, so the search it starts does not run beside
    // the camera's reading.
    stopScan();
    if (m_delegateOwner && m_codeDelegate)
        m_codeDelegate->getQrCode(code);
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}

ECPurchQrCodeViewController *ECPurchQrCodeViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECPurchQrCodeViewController>(from, args, animated);
}

// Both fields are replaced together, because the delegate is called only while its owner is alive;
// an owner of another object would guard the wrong lifetime.
void ECPurchQrCodeViewController::setArgs(const Args &args)
{
    m_codeDelegate = args.codeDelegate;
    m_delegateOwner = args.delegateOwner;
}

#include "moc_ECPurchaseSearchViewController.cpp"
