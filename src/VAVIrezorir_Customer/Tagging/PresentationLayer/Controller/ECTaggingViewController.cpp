/*
 * Places a search bar over two child pages, the tag collection and the old back end's results, and
 * decides which of them a search reaches. The setters pass values to the children at once, making
 * them if needed, so they work before the page loads; viewDidLoad then moves the children into the
 * list area and wires their callbacks. Typed text goes through textDidChange to routeList, which
 * shows or hides the results, and to runSearch, which picks the receiver. Both read m_isNoUpdate,
 * which stays false until the status request answers. A tag taken from the results is handed to
 * the collection by takeListTag.
 */
#include "ECTaggingViewController.h"

#include "ECCollectionTagsViewController.h"
#include "ECCustomerPublicViewModel.h"
#include "ECTaggingHeaderView.h"
#include "ECTaggingListViewController.h"
#include "ECTaggingStyle.h"
#include "QNCommonSearchBar.h"

#include <QMouseEvent>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
constexpr int kTaggingSearchBarHeight = 56;

// Text of blanks alone counts as none: "  " gives false, " vip" gives true. The text itself is
// passed on untrimmed.
bool taggingHasText(const QString &text)
{
    return !text.trimmed().isEmpty();
}
} // namespace

ECTaggingViewController::ECTaggingViewController(QWidget *parent) : QNBaseViewController(parent)
{
    setWindowTitle(QStringLiteral("打标签"));
}

ECTaggingViewController::~ECTaggingViewController() = default;

void ECTaggingViewController::setType(quint64 type)
{
    m_type = type;
    tagsViewController()->setType(type);
}

// Makes both child pages if they are not there yet, so a call before the page loads already runs
// their constructors.
void ECTaggingViewController::setQueryWid(qint64 wid)
{
    m_queryWid = wid;
    tagsViewController()->setQueryWid(wid);
    listViewController()->setQueryWid(wid);
}

void ECTaggingViewController::setSelectedCustomerArr(const ECMyCustomerRows &rows)
{
    m_selectedCustomerArr = rows;
    tagsViewController()->setSelectedCustomerArr(rows);
}

void ECTaggingViewController::setCustomerListType(qint64 type)
{
    m_customerListType = type;
    listViewController()->customerListType = type;
}

// Made on first use with the page as parent, because m_listView may not exist yet; viewDidLoad
// moves it there. It is hidden meanwhile, since a child would otherwise appear together with its
// parent.
ECCollectionTagsViewController *ECTaggingViewController::tagsViewController()
{
    if (!m_tagsViewController) {
        m_tagsViewController = new ECCollectionTagsViewController(this);
        m_tagsViewController->hide();
    }
    return m_tagsViewController;
}

ECTaggingListViewController *ECTaggingViewController::listViewController()
{
    if (!m_listViewController) {
        m_listViewController = new ECTaggingListViewController(this);
        m_listViewController->hide();
    }
    return m_listViewController;
}

ECTaggingHeaderView *ECTaggingViewController::headerView()
{
    if (!m_headerView)
        m_headerView = new ECTaggingHeaderView(this);
    return m_headerView;
}

void ECTaggingViewController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);

    m_searchBarBgView = new QWidget(this);
    m_searchBarBgView->setObjectName(QStringLiteral("searchBarBgView"));
    m_searchBar = new QNCommonSearchBar(m_searchBarBgView);
    m_searchBar->searchBarField()->setFont(ECTaggingStyle::systemFont(15));
    m_searchBar->setSearchBarIcon(QImage());
    m_searchBar->setPlaceholder(QStringLiteral("搜索标签名称"));
    m_listView = new QWidget(this);
    m_listView->setObjectName(QStringLiteral("listView"));

    // The collection below, the search results above it and hidden.
    ECCollectionTagsViewController *tags = tagsViewController();
    // setParent() leaves a widget hidden, so the visibility is set only after both moves. The
    // results move in second and therefore stack above the collection.
    tags->setParent(m_listView);
    ECTaggingListViewController *list = listViewController();
    list->setParent(m_listView);
    tags->show();
    list->hide();

    // The batch header and the offset of the search strip are settled here once, so type and
    // selectedCustomerArr must be set before the page loads.
    if (m_type == 1) {
        QStringList addresses;
        // A null row still adds an empty address: the header counts addresses, so skipping the row
        // would make the number of chosen customers too small.
        for (const ECMyCustomerRow &row : m_selectedCustomerArr)
            addresses << (row ? row->headUrl : QString());
        headerView()->setImageMArr(addresses);
        headerView()->show();
        m_searchBarBgViewTop = ECTaggingStyle::kHeaderHeight;
    } else {
        m_searchBarBgViewTop = 0;
    }

    connect(m_searchBar, &QNCommonSearchBar::textDidBeginEditing, this, [this] { routeList(); });
    connect(m_searchBar, &QNCommonSearchBar::textDidChange, this, &ECTaggingViewController::textDidChange);
    connect(m_searchBar, &QNCommonSearchBar::searchButtonClicked, this, [this](const QString &text) {
        m_searchBar->searchBarField()->clearFocus();
        runSearch(text);
    });

    // The callbacks and the status answer can outlive the page, so they hold a guarded pointer and
    // do nothing once it is null.
    QPointer<ECTaggingViewController> self(this);
    list->onClickNewTagSuccessBlock = [self](const ECCTagsPageListModelPtr &tag) {
        if (self)
            self->takeListTag(tag);
    };
    tags->addCollectionTagBlock = [self] {
        if (!self)
            return;
        // The text goes without a change signal: the collection returns to its library itself.
        const QSignalBlocker blocker(self->m_searchBar);
        self->m_searchBar->setText(QString());
        self->m_searchBar->searchBarField()->clearFocus();
    };
    tags->dismissKeyboardBlock = [self] {
        if (self)
            self->endEditing();
    };

    layoutPage();
    // Every status other than StatusTagSystem2 selects the old back end. Until the answer comes,
    // searches go to the collection and the results stay hidden.
    ECCustomerPublicViewModel::sharedECCustomerPublicViewModel().requestCustomerUpgradeType([self](qint64 status) {
        if (self)
            self->m_isNoUpdate = status != ECCustomerPublicViewModel::StatusTagSystem2;
    });
}

void ECTaggingViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutPage();
}

void ECTaggingViewController::mousePressEvent(QMouseEvent *event)
{
    // A touch on the page outside its controls ends editing.
    endEditing();
    QNBaseViewController::mousePressEvent(event);
}

// Stacks header, search strip and list area. For a batch on a 375x667 page the strip sits at y 50
// with height 56, the search bar in it is 355x40, and the list area starts at 106 with height 561;
// without the header it starts at 56.
void ECTaggingViewController::layoutPage()
{
    // A resize can arrive before viewDidLoad has built the widgets; the call at the end of
    // viewDidLoad then does the first layout.
    if (!m_searchBarBgView)
        return;
    if (m_headerView && m_type == 1)
        m_headerView->setGeometry(0, 0, width(), ECTaggingStyle::kHeaderHeight);
    m_searchBarBgView->setGeometry(0, m_searchBarBgViewTop, width(), kTaggingSearchBarHeight);
    m_searchBar->setGeometry(10, 8, std::max(0, width() - 20), kTaggingSearchBarHeight - 16);
    const int top = m_searchBarBgViewTop + kTaggingSearchBarHeight;
    m_listView->setGeometry(0, top, width(), std::max(0, height() - top));
    // Read after m_listView got its new size, so both children fill the current area and not the
    // previous one.
    const QRect inside(0, 0, m_listView->width(), m_listView->height());
    if (m_tagsViewController)
        m_tagsViewController->setGeometry(inside);
    if (m_listViewController)
        m_listViewController->setGeometry(inside);
}

void ECTaggingViewController::routeList()
{
    const bool shows = m_isNoUpdate && !m_searchBar->text().isEmpty();
    listViewController()->setVisible(shows);
    if (shows)
        listViewController()->raise();
}

void ECTaggingViewController::textDidChange(const QString &text)
{
    routeList();
    runSearch(text);
}

// The old back end is asked only for text that is not blank. The collection receives empty text as
// well, so that clearing the bar reaches its filter.
void ECTaggingViewController::runSearch(const QString &text)
{
    if (m_isNoUpdate) {
        if (taggingHasText(text))
            listViewController()->searchAction(text);
    } else {
        tagsViewController()->searchAction(text);
    }
}

void ECTaggingViewController::takeListTag(const ECCTagsPageListModelPtr &tag)
{
    m_searchBar->searchBarField()->clearFocus();
    listViewController()->hide();
    tagsViewController()->addCollectionTagItem(tag);
}

void ECTaggingViewController::endEditing()
{
    // focusWidget() looks only inside this page and is null when nothing in it has taken focus.
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
}

ECTaggingViewController *ECTaggingViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECTaggingViewController>(from, args, animated);
}

ECTaggingViewController::Args ECTaggingViewController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("type", args.type);
    map.take("queryWid", args.queryWid);
    map.take("selectedCustomerArr", args.selectedCustomerArr);
    map.take("customerListType", args.customerListType);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECTaggingViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// Goes through the setters, so each value given also reaches the child pages. An empty field calls
// no setter and leaves the present value alone.
void ECTaggingViewController::setArgs(const Args &args)
{
    if (args.customerListType)
        setCustomerListType(*args.customerListType);
    if (args.queryWid)
        setQueryWid(*args.queryWid);
    if (args.selectedCustomerArr)
        setSelectedCustomerArr(*args.selectedCustomerArr);
    if (args.type)
        setType(*args.type);
}

#include "moc_ECTaggingViewController.cpp"
