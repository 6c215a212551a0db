/*
 * Puts a search bar above a result list and hands the field's text to that list when the button is
 * clicked or Return is pressed. viewDidLoad builds the bar, takes the list from listVC() and moves
 * it into the panel below. Every part is placed by hand in resizeEvent, which viewDidLoad also
 * calls once itself.
 */
#include "ECGuideTaskListSearchContainerController.h"

#include "ECGuideTaskListSearchController.h"
#include "ECGuideTaskStyle.h"
#include "QNPageOpen.h"
#include "QNTableView.h"

#include <QLineEdit>
#include <QPushButton>

ECGuideTaskListSearchContainerController::ECGuideTaskListSearchContainerController(QWidget *parent)
    : QNBaseViewController(parent)
{
    setWindowTitle(QStringLiteral("搜索任务"));
}

ECGuideTaskListSearchController *ECGuideTaskListSearchContainerController::listVC()
{
    // The list is made on first request, which may come before viewDidLoad; viewDidLoad then
    // adopts the same object.
    if (!m_listVC)
        m_listVC = new ECGuideTaskListSearchController;
    return m_listVC;
}

void ECGuideTaskListSearchContainerController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    m_searchBar = new QWidget(this);
    ECGuideTaskStyle::paint(m_searchBar, Qt::white);
    m_textField = new QLineEdit(m_searchBar);
    m_textField->setPlaceholderText(QStringLiteral("请输入任务名称"));
    m_textField->setFont(ECGuideTaskStyle::font(14));
    m_textField->setClearButtonEnabled(true);
    m_searchButton = new QPushButton(QStringLiteral("搜索"), m_searchBar);
    m_searchButton->setFlat(true);
    m_searchButton->setFont(ECGuideTaskStyle::font(15));
    m_searchButton->setFocusPolicy(Qt::NoFocus);
    connect(m_searchButton, &QPushButton::clicked, this, &ECGuideTaskListSearchContainerController::searchAction);
    connect(m_textField, &QLineEdit::returnPressed, this, &ECGuideTaskListSearchContainerController::searchAction);
    m_listView = new QWidget(this);
    ECGuideTaskListSearchController *list = listVC();
    // setParent hides a widget, so show() has to come after it.
    list->setParent(m_listView);
    list->show();
    // A 10-point inset above the results.
    auto *inset = new QWidget;
    ECGuideTaskStyle::paint(inset, ECGuideTaskStyle::theme(ECGuideTaskStyle::kPageTheme));
    // The list is loaded here, ahead of its turn, so that its table is set up before the inset
    // goes in as header.
    list->loadViewIfNeeded();
    list->tableView()->setTableHeaderView(inset);
    list->tableView()->setTableHeaderViewHeight(ECGuideTaskStyle::kListTopInset);
    // Built while the page is being shown: children made now need showing themselves.
    m_searchBar->show();
    m_listView->show();
    resizeEvent(nullptr);
}

void ECGuideTaskListSearchContainerController::searchAction()
{
    listVC()->searchWithKey(m_textField->text());
}

void ECGuideTaskListSearchContainerController::resizeEvent(QResizeEvent *event)
{
    // A null event is viewDidLoad asking for a layout only; the base class must not be given it.
    if (event)
        QNBaseViewController::resizeEvent(event);
    if (!m_searchBar)
        return;
    const int w = width();
    m_searchBar->setGeometry(0, 0, w, 52);
    // At a width of 375 the field runs from 15 to 305 and the button from 310 to 365.
    m_textField->setGeometry(15, 9, w - 15 - 70, 34);
    m_searchButton->setGeometry(w - 65, 9, 55, 34);
    m_listView->setGeometry(0, 52, w, height() - 52);
    if (m_listVC)
        m_listVC->setGeometry(m_listView->rect());
}

ECGuideTaskListSearchContainerController *ECGuideTaskListSearchContainerController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECGuideTaskListSearchContainerController>(from, args, animated);
}

#include "moc_ECGuideTaskListSearchContainerController.cpp"
