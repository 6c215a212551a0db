/*
 * Puts a text field and a button above an embedded search list and lays them out by hand. Return
 * and the button both end in searchAction(), which hands the field's text to the list; the list
 * does the loading. The task id and store normally come in through setArgs() before viewDidLoad()
 * creates the list with them.
 */
#include "ECGuideTaskCustomerSearchContainerController.h"

#include "ECGuideTaskCustomerListSearchController.h"
#include "ECGuideTaskCustomerStyle.h"

#include <QLineEdit>
#include <QPushButton>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
// Shared by the field, the button and the top of the list area, so that they move together.
constexpr int gtcSearchBarHeight = 52;
} // namespace

ECGuideTaskCustomerSearchContainerController::ECGuideTaskCustomerSearchContainerController(QWidget *parent)
    : QNBaseViewController(parent)
{
}

void ECGuideTaskCustomerSearchContainerController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("搜索客户"));
    ECGuideTaskCustomerStyle::paint(this, ECGuideTaskCustomerStyle::theme("kAssist_sex"));
    m_textField = new QLineEdit(this);
    m_textField->setObjectName(QStringLiteral("guideTaskCustomerSearchField"));
    m_textField->setPlaceholderText(QStringLiteral("请输入客户昵称或手机号"));
    m_searchButton = new QPushButton(QStringLiteral("搜索"), this);
    m_searchButton->setObjectName(QStringLiteral("guideTaskCustomerSearchButton"));
    m_searchButton->setFlat(true);
    connect(m_textField, &QLineEdit::returnPressed, this, [this] { searchAction(); });
    connect(m_searchButton, &QPushButton::clicked, this, [this] { searchAction(); });
    m_listArea = new QWidget(this);
    // The list takes the task id in its constructor only, so cyclicQuestId must be set before the
    // view loads.
    m_list = new ECGuideTaskCustomerListSearchController(cyclicQuestId, m_listArea);
    m_list->setStore(m_store);
    m_list->show();
    layoutParts();
}

void ECGuideTaskCustomerSearchContainerController::searchAction()
{
    // Also covers a call before viewDidLoad(), when neither the list nor the text field exists.
    if (m_list)
        m_list->searchWithKey(m_textField->text());
}

void ECGuideTaskCustomerSearchContainerController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutParts();
}

void ECGuideTaskCustomerSearchContainerController::layoutParts()
{
    // A resize may arrive before the parts are made; the field is the first of them.
    if (!m_textField)
        return;
    // At a width of 375 the field spans 15 to 295 and the button 300 to 360, leaving 15 on the
    // right. Both are 52 - 20 = 32 high, with 10 above and below.
    m_textField->setGeometry(15, 10, qMax(0, width() - 95), gtcSearchBarHeight - 20);
    m_searchButton->setGeometry(width() - 75, 10, 60, gtcSearchBarHeight - 20);
    m_listArea->setGeometry(0, gtcSearchBarHeight, width(), qMax(0, height() - gtcSearchBarHeight));
    if (m_list)
        m_list->setGeometry(m_listArea->rect());
}

ECGuideTaskCustomerSearchContainerController *ECGuideTaskCustomerSearchContainerController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECGuideTaskCustomerSearchContainerController>(from, args, animated);
}

ECGuideTaskCustomerSearchContainerController::Args ECGuideTaskCustomerSearchContainerController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("cyclicQuestId", args.cyclicQuestId);
    // Entered by name (the mediator, a route, a push): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECGuideTaskCustomerSearchContainerController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// An empty field leaves the present value alone.
void ECGuideTaskCustomerSearchContainerController::setArgs(const Args &args)
{
    if (args.cyclicQuestId)
        cyclicQuestId = *args.cyclicQuestId;
    if (args.store) {
        m_store = *args.store;
        // A store that comes after loading is handed on, as the list got the earlier one in
        // viewDidLoad().
        if (m_list)
            m_list->setStore(m_store);
    }
}

#include "moc_ECGuideTaskCustomerSearchContainerController.cpp"
