/*
 * Runs a search page: a row with type picker, text field and search button above a content area
 * that hosts a result page given from outside. The button, the return key and the clear button all
 * end in handleClickSearchButtonAction(), which takes currentSearchQuery() and lets
 * deliverSearch() hand it to the result page. The picked type is kept in the base view model and
 * changes the label and the placeholder here. A result page enters the content area in
 * addResultView(), which runs once while the page loads, so it has to be given before that.
 */
#include "ECOpenBillBaseSearchViewController.h"

#include "QNPageOpen.h"

#include "ECOpenBillSearchStyle.h"
#include "ECTSPublicStyle.h"
#include "PZIphoneAdaptation.h"
#include "QNFilterViewController.h"
#include "QNImageAsset.h"
#include "QNLog.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include "QNHandOffMap.h"

ECOpenBillBaseSearchViewController *ECOpenBillBaseSearchViewController::open(QWidget *from, const Args &args,
                                                                             bool animated)
{
    return qnOpenPage<ECOpenBillBaseSearchViewController>(from, args, animated);
}

void ECOpenBillBaseSearchViewController::setArgs(const Args &args)
{
    setResultViewController(args.resultViewController);
    // deliverSearch() drops queries unless the action equals this constant, so opening with Args
    // sets it along with the page.
    setHandleSearchAction(QString::fromLatin1(ECOpenBillSearchResultHandler::HandleSearchResultAction));
}

ECOpenBillBaseSearchViewController::ECOpenBillBaseSearchViewController(QWidget *parent)
    : QNBaseViewController(parent)
{
}

ECOpenBillBaseSearchViewController::~ECOpenBillBaseSearchViewController()
{
    // The type list lives in the window's overlay layer, not under this page.
    delete m_filterViewController.data();
}

void ECOpenBillBaseSearchViewController::setResultViewController(QWidget *page)
{
    m_resultViewController = page;
    // Owned from the moment it is given; shown under the search row when the page loads.
    if (page && page->parentWidget() != m_contentView) {
        page->hide();
        page->setParent(this);
    }
}

void ECOpenBillBaseSearchViewController::setResultViewControllerObject(QObject *page)
{
    // Only a page can be shown under the search row.
    auto *widget = qobject_cast<QWidget *>(page);
    // A null object passes through and clears the result page, while an object that is not a
    // widget is logged and leaves the current page in place.
    if (page && !widget) {
        QNLog(QStringLiteral("ECOpenBillBaseSearchViewController: result page is no page, ignored"));
        return;
    }
    setResultViewController(widget);
}

ECOpenBillBaseSearchViewModel *ECOpenBillBaseSearchViewController::baseViewModel()
{
    // Made on first use, which is normally buildViews() asking for the type's title. Later calls
    // share the same object, so the picked type is kept.
    if (!m_baseViewModel)
        m_baseViewModel = QNBaseViewModel::viewModelWithVC<ECOpenBillBaseSearchViewModel>(this);
    return m_baseViewModel.get();
}

void ECOpenBillBaseSearchViewController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("搜索商品"));
    // The order matters: buildViews() makes the field that configureBaseUI() sets up and the
    // content layout that addResultView() fills.
    buildViews();
    configureBaseUI();
    addResultView();
}

void ECOpenBillBaseSearchViewController::placeViews()
{
    // A resize can arrive before viewDidLoad() has built the views.
    if (!m_searchArea)
        return;
    const int rowHeight = ECOpenBillSearchStyle::kSearchRowHeight;
    m_searchArea->setGeometry(0, 0, width(), rowHeight);
    // The content takes what the row leaves, and qMax gives it height 0 rather than a negative one
    // when the page is shorter than the row.
    m_contentView->setGeometry(0, rowHeight, width(), qMax(0, height() - rowHeight));
}

void ECOpenBillBaseSearchViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    placeViews();
}

void ECOpenBillBaseSearchViewController::buildViews()
{
    using namespace ECOpenBillSearchStyle;
    m_searchArea = new QWidget(this);
    m_searchArea->setObjectName(QStringLiteral("searchArea"));
    m_searchArea->setFixedHeight(kSearchRowHeight);
    // A plain child widget does not paint its palette's window colour by itself; without this the
    // white set below would not show.
    m_searchArea->setAutoFillBackground(true);
    QPalette rowPalette = m_searchArea->palette();
    rowPalette.setColor(QPalette::Window, ECTSPublicStyle::hex(kWhiteHex));
    m_searchArea->setPalette(rowPalette);
    auto *row = new QHBoxLayout(m_searchArea);
    row->setContentsMargins(15, 9, 10, 9);
    row->setSpacing(8);

    m_searchTypeView = new QWidget(m_searchArea);
    m_searchTypeView->setObjectName(QStringLiteral("searchTypeView"));
    m_searchTypeView->setCursor(Qt::PointingHandCursor);
    auto *typeRow = new QHBoxLayout(m_searchTypeView);
    typeRow->setContentsMargins(0, 0, 0, 0);
    typeRow->setSpacing(2);
    m_searchTypeLabel = new QLabel(baseViewModel()->selectedSearchModel().title, m_searchTypeView);
    m_searchTypeLabel->setFont(ECTSPublicStyle::systemFont(13));
    ECTSPublicStyle::setTextColor(m_searchTypeLabel, ECTSPublicStyle::theme(kMainTwoId));
    m_rightArrowsImageView = new QLabel(m_searchTypeView);
    m_rightArrowsImageView->setFixedSize(12, 12);
    m_rightArrowsImageView->setScaledContents(true);
    typeRow->addWidget(m_searchTypeLabel);
    typeRow->addWidget(m_rightArrowsImageView);
    // Comes after the arrow label is made, since setArrowImage() sets no picture while that
    // pointer is null.
    setArrowImage(kDownArrows);
    // Clicks anywhere on the type area reach the page, not the label.
    m_searchTypeLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_rightArrowsImageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(m_searchTypeView);

    m_inputView = new QLineEdit(m_searchArea);
    m_inputView->setObjectName(QStringLiteral("inputView"));
    m_inputView->setFixedHeight(kFieldHeight);
    // Besides showing the button, this makes the line edit create a child QAction, which
    // configureBaseUI() finds and connects to the empty search.
    m_inputView->setClearButtonEnabled(true);
    m_inputView->setFrame(false);
    QPalette fieldPalette = m_inputView->palette();
    fieldPalette.setColor(QPalette::Base, ECTSPublicStyle::hex(kFieldBoxHex));
    m_inputView->setPalette(fieldPalette);
    // The app's search field: a round-ended grey box, as every search bar of the app.
    m_inputView->setStyleSheet(QStringLiteral("QLineEdit{border:none;border-radius:%1px;background:%2;padding-left:0px;}")
                                   .arg(kFieldHeight / 2)
                                   .arg(ECTSPublicStyle::hex(kFieldBoxHex).name()));
    row->addWidget(m_inputView, 1);

    m_searchButton = new QPushButton(QStringLiteral("搜索"), m_searchArea);
    m_searchButton->setObjectName(QStringLiteral("searchButton"));
    m_searchButton->setFlat(true);
    m_searchButton->setFixedHeight(kFieldHeight);
    ECTSPublicStyle::setTextColor(m_searchButton, ECTSPublicStyle::theme(kMainOneId));
    row->addWidget(m_searchButton);

    m_contentView = new QWidget(this);
    m_contentView->setObjectName(QStringLiteral("contentView"));
    auto *contentLayout = new QVBoxLayout(m_contentView);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    // Resizes that came before the views existed did nothing, so the first placement is made here.
    placeViews();

    connect(m_searchButton, &QPushButton::clicked, this, [this] { handleClickSearchButtonAction(); });
}

void ECOpenBillBaseSearchViewController::configureBaseUI()
{
    using namespace ECOpenBillSearchStyle;
    m_inputView->setPlaceholderText(baseViewModel()->selectedSearchModel().placeholder);
    QPalette fieldPalette = m_inputView->palette();
    fieldPalette.setColor(QPalette::PlaceholderText, ECTSPublicStyle::hex(kPlaceholderHex));
    m_inputView->setPalette(fieldPalette);
    // The text starts kFieldLeftInset from the field's edge; the line edit keeps a margin of its
    // own inside the text margins.
    m_inputView->setTextMargins(kFieldLeftInset - kLineEditInnerMargin, 0, 0, 0);
    // The keyboard's search key.
    connect(m_inputView, &QLineEdit::returnPressed, this, [this] { handleClickSearchButtonAction(); });
    // The clear button empties the field and searches for nothing at once.
    for (QAction *action : m_inputView->findChildren<QAction *>()) {
        // Clearing here, before the search reads the field, makes the query empty whatever order
        // the action's slots run in.
        connect(action, &QAction::triggered, this, [this] {
            m_inputView->clear();
            handleClickSearchButtonAction();
        });
    }
    m_inputView->setFocus(Qt::OtherFocusReason);
    // The type area is a plain QWidget without a click signal, so eventFilter() watches it for
    // mouse releases.
    m_searchTypeView->installEventFilter(this);
    if (!showSearchType()) {
        // Hiding and unparenting take the area out of the row at once, so the field gets its
        // width; deleteLater() frees it once control is back in the event loop.
        m_searchTypeView->hide();
        m_searchTypeView->setParent(nullptr);
        m_searchTypeView->deleteLater();
        // Both labels are children of the area and die with it, so the three pointers are cleared
        // together. setArrowImage() and clickFiliterViewWithSelectedIndex() test theirs for null,
        // and eventFilter() no longer matches.
        m_searchTypeView = nullptr;
        m_searchTypeLabel = nullptr;
        m_rightArrowsImageView = nullptr;
    }
}

void ECOpenBillBaseSearchViewController::addResultView()
{
    // Without a result page the content area stays empty and deliverSearch() finds no receiver.
    if (!m_resultViewController)
        return;
    m_resultViewController->setParent(m_contentView);
    m_contentView->layout()->addWidget(m_resultViewController);
    // setParent() leaves a widget hidden, so the page needs an explicit show() after the move.
    m_resultViewController->show();
}

bool ECOpenBillBaseSearchViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_searchTypeView && event->type() == QEvent::MouseButtonRelease) {
        typeAction();
        // True ends the release here, so the type area does not handle it as well.
        return true;
    }
    return QNBaseViewController::eventFilter(watched, event);
}

void ECOpenBillBaseSearchViewController::setArrowImage(const char *name)
{
    // The name is remembered even when there is no label to draw it on.
    m_arrowImageName = QString::fromLatin1(name);
    if (m_rightArrowsImageView)
        m_rightArrowsImageView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(m_arrowImageName)));
}

QNFilterViewController *ECOpenBillBaseSearchViewController::filterViewController()
{
    using namespace ECOpenBillSearchStyle;
    // The list is made once and reused while it exists, so its top inset and titles are those of
    // the first request for it.
    if (m_filterViewController)
        return m_filterViewController;
    // The list drops from right under the search row: where the row ends in the window (the
    // status and navigation bars above it, whatever their heights here).
    QNEdgeInsets insets;
    // The row's lower edge is mapped to window coordinates: a row that starts at y 88 and is 50
    // high would give an inset of 138. Without a built row the inset is summed from the fixed bar
    // heights.
    if (QWidget *top = window(); top && m_searchArea)
        insets.top = m_searchArea->mapTo(top, QPoint(0, m_searchArea->height())).y();
    else
        insets.top = (PZIphoneAdaptation::isIPhoneX() ? kStatusBarNotched : kStatusBarPlain) + kNavigationBarHeight
            + kSearchRowHeight;
    QVariantList titles;
    for (const QString &title : baseViewModel()->fillerTitleArray())
        titles.append(title);
    // The list is not a child of this page, so its callbacks hold a guarded pointer and do nothing
    // once the page is gone.
    QPointer<ECOpenBillBaseSearchViewController> self(this);
    m_filterViewController = QNFilterViewController::filterViewControllerWithSlideDirection(
        0, insets, titles, 0, [self](qint64 index, const QString &title) {
            if (self)
                self->clickFiliterViewWithSelectedIndex(index, title);
        });
    // The arrow turns down from the list's own closing callback, so the pick handler does not have
    // to reset it.
    m_filterViewController->setFilterWillDisappear([self] {
        if (self)
            self->setArrowImage(ECOpenBillSearchStyle::kDownArrows);
    });
    return m_filterViewController;
}

void ECOpenBillBaseSearchViewController::typeAction()
{
    setArrowImage(ECOpenBillSearchStyle::kUpArrows);
    filterViewController()->show();
    // Takes the focus from the field while the list is open; after a pick, changeTextFieldInfo()
    // gives it back.
    m_inputView->clearFocus();
}

void ECOpenBillBaseSearchViewController::clickFiliterViewWithSelectedIndex(qint64 index, const QString &selectedTitle)
{
    // The index goes in first, because changeTextFieldInfo() reads the placeholder of the selected
    // type and would otherwise show the previous one.
    baseViewModel()->setSelectedIndex(index);
    changeTextFieldInfo();
    if (m_searchTypeLabel)
        m_searchTypeLabel->setText(selectedTitle);
}

void ECOpenBillBaseSearchViewController::changeTextFieldInfo()
{
    m_inputView->setPlaceholderText(baseViewModel()->selectedSearchModel().placeholder);
    m_inputView->setFocus(Qt::OtherFocusReason);
}

ECOpenBillSearchQuery ECOpenBillBaseSearchViewController::currentSearchQuery() const
{
    // The text goes out as typed, without trimming, and is empty before the field exists. No type
    // is set here, so the bridge in deliverSearch() sends the bare text.
    return ECOpenBillSearchQuery{m_inputView ? m_inputView->text() : QString(), std::nullopt};
}

void ECOpenBillBaseSearchViewController::handleClickSearchButtonAction()
{
    if (m_inputView && m_inputView->hasFocus())
        m_inputView->clearFocus();
    // An empty text is delivered too, which is what the clear button relies on.
    deliverSearch(currentSearchQuery());
}

void ECOpenBillBaseSearchViewController::deliverSearch(const ECOpenBillSearchQuery &query)
{
    if (m_handleSearchAction != QLatin1String(ECOpenBillSearchResultHandler::HandleSearchResultAction))
        return;
    // A page that implements the handler interface gets the whole query directly. For a null page
    // the cast gives null, and the check further down returns.
    if (auto *handler = dynamic_cast<ECOpenBillSearchResultHandler *>(m_resultViewController.data())) {
        handler->handleSearchResult(query);
        return;
    }
    // Bridge for result pages that declare the receiver as an invokable taking one value (the
    // goods list): the one fixed signature, never a name that came with the push.
    QWidget *page = m_resultViewController.data();
    if (!page)
        return;
    const QMetaObject *meta = page->metaObject();
    // The signature must match exactly, argument type included; indexOfMethod() returns -1 for a
    // page that does not declare it, and the query is then dropped.
    const int index = meta->indexOfMethod("handleSearchResult(QVariant)");
    if (index < 0)
        return;
    // A search for "tea" without a type arrives as the string "tea"; with a type it arrives as a
    // map with searchText "tea" and type, so a receiver has to accept both forms.
    const QVariant value = query.type
        ? QVariant(QVariantMap{{QStringLiteral("searchText"), query.searchText}, {QStringLiteral("type"), *query.type}})
        : QVariant(query.searchText);
    // A direct call runs the receiver before invoke() returns, so the local value lives long
    // enough.
    meta->method(index).invoke(page, Qt::DirectConnection, Q_ARG(QVariant, value));
}

bool ECOpenBillBaseSearchViewController::hasFilterViewController() const
{
    // Asks without creating the list, which filterViewController() would do.
    return !m_filterViewController.isNull();
}

ECOpenBillBaseSearchViewController::Args ECOpenBillBaseSearchViewController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("resultViewController", args.resultViewController);
    // The key list is optional; callers that want just the Args pass null.
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECOpenBillBaseSearchViewController::handOffParameters(const QVariantMap &params)
{
    QStringList taken;
    const Args args = fromVariantMap(params, &taken);
    // Applied only when the map held the key, so a hand-off without it keeps the current result
    // page instead of clearing it with the null default.
    if (taken.contains(QLatin1String("resultViewController")))
        setResultViewController(args.resultViewController);
    QString action;
    // The action is not part of Args, so a second reader over the same parameters picks it up, and
    // its key is added to those reported as taken.
    QNHandOffMap more(params);
    if (more.take("handleSearchAction", action)) {
        setHandleSearchAction(action);
        taken += more.taken();
    }
    return taken;
}

#include "moc_ECOpenBillBaseSearchViewController.cpp"
