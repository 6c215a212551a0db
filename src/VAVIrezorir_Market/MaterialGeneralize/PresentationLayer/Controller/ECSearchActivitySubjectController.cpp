/*
 * Shows a search band above a material list and passes the typed text to that list when the button
 * is clicked. The list is an ECActivitySubjectController in search mode, made on first use from
 * this page's store, type and task id. Arguments therefore have to be applied before the view
 * loads; viewDidLoad then builds the parts, and each resize places them again.
 */
#include "ECSearchActivitySubjectController.h"

#include "ECActivitySubjectController.h"
#include "ECMaterialGeneralizeSubModel.h"
#include "ECMaterialSearchBar.h"
#include "ECMaterialTabFlow.h"
#include "QNButton.h"

#include <QLineEdit>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

ECSearchActivitySubjectController::ECSearchActivitySubjectController(QWidget *parent) : QNBaseViewController(parent) {}

ECActivitySubjectController *ECSearchActivitySubjectController::listViewController()
{
    // The page's fields are copied only on creation, so changing type or cyclicQuestId on the page
    // afterwards does not reach the list.
    if (!m_listViewController) {
        m_listViewController = new ECActivitySubjectController;
        m_listViewController->store = store;
        m_listViewController->isSearch = true;
        m_listViewController->setType(type);
        m_listViewController->setCyclicQuestId(cyclicQuestId);
    }
    return m_listViewController;
}

// This and the two accessors below give null as long as the search band has not been made.
QWidget *ECSearchActivitySubjectController::searchBgView() const { return m_searchBar; }
QLineEdit *ECSearchActivitySubjectController::searchBarTextFild() const
{
    return m_searchBar ? m_searchBar->textField() : nullptr;
}
QNButton *ECSearchActivitySubjectController::searchBtn() const { return m_searchBar ? m_searchBar->searchButton() : nullptr; }

void ECSearchActivitySubjectController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    switch (type) {
    case int(ECMaterialGeneralizeType::ActivitySubject):
        setWindowTitle(QStringLiteral("搜索活动专题"));
        placeholder = QStringLiteral("请输活动专题标题");
        break;
    case int(ECMaterialGeneralizeType::ImageText):
        setWindowTitle(QStringLiteral("搜索图文素材"));
        placeholder = QStringLiteral("请输图文素材标题");
        break;
    case int(ECMaterialGeneralizeType::InteractiveMarketing):
        setWindowTitle(QStringLiteral("搜索互动营销"));
        placeholder = QStringLiteral("请输互动专题标题");
        break;
    // Other types keep the window title and placeholder the page already had.
    default:
        break;
    }
    m_searchBar = new ECMaterialSearchBar(this);
    m_searchBar->textField()->setPlaceholderText(placeholder);
    connect(m_searchBar->searchButton(), &QAbstractButton::clicked, this, &ECSearchActivitySubjectController::searchAction);
    m_bgView = new QWidget(this);
    ECActivitySubjectController *list = listViewController();
    // Qt hides a widget when it gets a new parent, hence the explicit show() at the end, after the
    // geometry is set.
    list->setParent(m_bgView);
    layoutParts();
    m_searchBar->show();
    m_bgView->show();
    list->show();
}

void ECSearchActivitySubjectController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutParts();
}

void ECSearchActivitySubjectController::layoutParts()
{
    // Passes the member instead of calling listViewController(), so a resize before viewDidLoad
    // does not create the list too early with unfinished arguments.
    ECMaterialTabFlow::layoutSearchPage(this, m_searchBar, m_bgView, m_listViewController);
}

void ECSearchActivitySubjectController::searchAction()
{
    listViewController()->searchAction(m_searchBar ? m_searchBar->textField()->text() : QString());
}

ECSearchActivitySubjectController *ECSearchActivitySubjectController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECSearchActivitySubjectController>(from, args, animated);
}

ECSearchActivitySubjectController::Args ECSearchActivitySubjectController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("type", args.type);
    map.take("cyclicQuestId", args.cyclicQuestId);
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    // The out parameter is optional: a caller that does not need to know what was taken from the
    // map passes null.
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECSearchActivitySubjectController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECSearchActivitySubjectController::setArgs(const Args &args)
{
    // Only values that are present overwrite the page's fields; arguments with just a type leave
    // the store and task id as they were.
    if (args.store)
        store = *args.store;
    if (args.cyclicQuestId)
        cyclicQuestId = *args.cyclicQuestId;
    if (args.type)
        type = *args.type;
}

#include "moc_ECSearchActivitySubjectController.cpp"
