/*
 * Shows the customer's stored cards and passes a picked or newly entered one back through a single
 * block. Loading builds the bottom bar, lets the base class set up the table, places everything
 * and then requests the list; a successful answer reloads the table, whose rows come from the view
 * model. A tapped card leaves by id and pops just this page, while a new card's map is passed on
 * first and the navigation stack is then cut back to the settlement page. Callbacks that may run
 * later hold the page through a QPointer and do nothing once it is gone.
 */
#include "ECSettlementIDCardInfoViewController.h"
#include "UIView_ShadowPath.h"

#include "QNRoundedBox.h"

#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillSettlementViewController.h"
#include "ECSettlementAddIDCardViewController.h"
#include "ECSettlementListBar.h"
#include "ECSettlementPersonnelStyle.h"
#include "ECSettlementSelectIDCardInfoCell.h"
#include "QNPageOpen.h"
#include "QNNavigationViewController.h"
#include "QNTableView.h"


namespace {
const QString kIDCardCellId = QStringLiteral("ECSettlementSelectIDCardInfoCell");
} // namespace

ECSettlementIDCardInfoViewController::ECSettlementIDCardInfoViewController(QWidget *parent)
    : QNBaseTableViewController(0, parent)
{
}

ECSettlementIDCardInfoViewController::~ECSettlementIDCardInfoViewController() = default;

// Created on first use, so setArgs can store the carried card's id before the page has loaded.
// Later calls return the same object, which the page owns.
ECSettlementIDCardInfoViewModel *ECSettlementIDCardInfoViewController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECSettlementIDCardInfoViewModel>(this);
    return m_viewModel.get();
}

ECSettlementIDCardInfoViewController *ECSettlementIDCardInfoViewController::open(QWidget *from, const Args &args,
                                                                                 bool animated)
{
    return qnOpenPage<ECSettlementIDCardInfoViewController>(from, args, animated);
}

// The list in taken names just the keys whose values were accepted. A missing or wrongly typed
// value leaves its field unset and its key out of the list.
ECSettlementIDCardInfoViewController::Args ECSettlementIDCardInfoViewController::fromVariantMap(const QVariantMap &params,
                                                                                                QStringList *taken)
{
    Args args;
    QStringList took;
    const QVariant block = params.value(QStringLiteral("didSeletIDCardInfoBlock"));
    // The type must match exactly; a callable of another type is passed over, not converted.
    if (block.metaType() == QMetaType::fromType<ECSettlementIDCardHandBack>()) {
        args.didSeletIDCardInfoBlock = block.value<ECSettlementIDCardHandBack>();
        took << QStringLiteral("didSeletIDCardInfoBlock");
    }
    const QVariant id = params.value(QStringLiteral("viewModel.idCardID"));
    // canConvert alone would also admit a bool, so the listed types narrow it to text and numbers.
    // An int 42 is stored as "42", and a missing key fails the first test.
    if (id.canConvert<QString>() && (id.typeId() == QMetaType::QString || id.typeId() == QMetaType::LongLong
                                     || id.typeId() == QMetaType::Int || id.typeId() == QMetaType::Double)) {
        args.idCardID = id.toString();
        took << QStringLiteral("viewModel.idCardID");
    }
    if (taken)
        *taken = took;
    return args;
}

QStringList ECSettlementIDCardInfoViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECSettlementIDCardInfoViewController::setArgs(const Args &args)
{
    // An empty block does not replace one set earlier.
    if (args.didSeletIDCardInfoBlock)
        didSeletIDCardInfoBlock = args.didSeletIDCardInfoBlock;
    // An absent id leaves the view model's value alone, but an id that is present and empty
    // overwrites it.
    if (args.idCardID)
        viewModel()->idCardID = *args.idCardID;
}

void ECSettlementIDCardInfoViewController::viewDidLoad()
{
    namespace S = ECSettlementPersonnelStyle;
    setWindowTitle(QStringLiteral("身份证信息"));
    m_bottomView = new QWidget(this);
    m_bottomView->setObjectName(QStringLiteral("idCardBottomBar"));
    S::setBackground(m_bottomView, S::hex(S::kWhite));
    m_addButton = new QPushButton(QStringLiteral("新增身份证信息"), m_bottomView);
    m_addButton->setObjectName(QStringLiteral("idCardAddButton"));
    m_addButton->setFont(S::systemFont(18));
    m_addButton->setStyleSheet(
        QStringLiteral("QPushButton{background:%1;color:%2;border:none;border-radius:%3px;}")
            .arg(S::hex(S::kWhite).name(), S::theme(S::kMainOneId).name())
            .arg(S::kBarButtonRadius));
    QNRoundedBox::apply(m_addButton, {double(S::kBarButtonRadius), QColor(), 0.5, S::theme(S::kMainOneId), false});
    connect(m_addButton, &QPushButton::clicked, this, &ECSettlementIDCardInfoViewController::handleClickAddButtonAction);
    // addSubTableview places the bar and the button as well as the table, so both are made before
    // the base class runs.
    QNBaseTableViewController::viewDidLoad();
    placeViews();
    requestFecthList();
}

void ECSettlementIDCardInfoViewController::addSubTableview()
{
    tableView()->setParent(this);
    // QWidget::setParent hides a widget, so the table must be shown again after it moves under the
    // page.
    tableView()->show();
    placeViews();
}

void ECSettlementIDCardInfoViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewController::resizeEvent(event);
    placeViews();
}

// Runs on load, when the table is added and on every resize. The bar is null until viewDidLoad
// creates it, hence the check before its shadow is drawn.
void ECSettlementIDCardInfoViewController::placeViews()
{
    ECSettlementListBar::place(this, tableView(), m_bottomView, m_addButton);
    // The bar's shadow on its top side only, cast at the bar's size as it now stands.
    if (m_bottomView)
        UIView_ShadowPath::shadowPathWith(m_bottomView, ECSettlementPersonnelStyle::hex(ECSettlementPersonnelStyle::kBarShadow),
                                          0.1, 10, ECShadowSide::Top, 5);
}

void ECSettlementIDCardInfoViewController::requestFecthList()
{
    // The bill's customer is the one whose cards are listed.
    viewModel()->customerWid = ECOpenBillGoodsSingleton::shareInstance()->customerWid();
    showLoading();
    // The answer can arrive after the page has closed, so the callback checks this pointer before
    // touching anything.
    QPointer<ECSettlementIDCardInfoViewController> self(this);
    viewModel()->requestFetchIDCardListWithCompletionBlock([self](bool ok) {
        if (!self)
            return;
        self->hideLoading();
        // The loading sign goes away either way, but a failed request leaves the table as it was.
        if (ok)
            self->tableView()->reloadData();
    });
}

int ECSettlementIDCardInfoViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECSettlementIDCardInfoViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                      const QNIndexPath &indexPath)
{
    auto *cell = qobject_cast<ECSettlementSelectIDCardInfoCell *>(table->dequeueReusableCellWithIdentifier(kIDCardCellId));
    if (!cell)
        cell = new ECSettlementSelectIDCardInfoCell(QNTableViewCell::CellStyle::Default, kIDCardCellId);
    if (auto card = viewModel()->rowAt(indexPath.row))
        cell->setBaseModel(card);
    return cell;
}

double ECSettlementIDCardInfoViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return ECSettlementPersonnelStyle::kIDCardRowHeight;
}

void ECSettlementIDCardInfoViewController::tableViewDidSelectRowAtIndexPath(QNTableView *table,
                                                                            const QNIndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    // Holding a shared pointer keeps the card alive while the block runs, even if the list changes
    // meanwhile.
    const std::shared_ptr<ECSettlementIDCardInfoModel> card = viewModel()->rowAt(indexPath.row);
    if (card && !card->isSelected && didSeletIDCardInfoBlock)
        didSeletIDCardInfoBlock({{QStringLiteral("idCardId"), card->Id}});
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    // The block may have changed the stack already, so the page pops only while it is on top;
    // otherwise some other page would be removed.
    if (nav && nav->topViewController() == this)
        nav->popViewControllerAnimated(true);
}

void ECSettlementIDCardInfoViewController::handleClickAddButtonAction()
{
    QPointer<ECSettlementIDCardInfoViewController> self(this);
    // The card is handed over before the stack is cut, because the cut takes this page away
    // together with the entry page.
    const ECSettlementIDCardHandBack added = [self](const QVariantMap &card) {
        if (!self)
            return;
        if (self->didSeletIDCardInfoBlock)
            self->didSeletIDCardInfoBlock(card);
        self->returnToSettlementPage();
    };
    ECSettlementAddIDCardViewController::open(this, {added});
}

// Edits a copy of the stack and sets it in one step. With root, settlement, card list and entry
// page, the last two are dropped and root and settlement stay. If no settlement page lies above
// the root, only the root remains. Outside a navigation stack nothing happens.
void ECSettlementIDCardInfoViewController::returnToSettlementPage()
{
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    if (!nav)
        return;
    QList<QWidget *> stack = nav->viewControllers();
    // From the top down to the second page; the root is never looked at.
    while (stack.size() > 1) {
        if (qobject_cast<ECOpenBillSettlementViewController *>(stack.last()))
            break;
        stack.removeLast();
    }
    nav->setViewControllers(stack, false);
}

#include "moc_ECSettlementIDCardInfoViewController.cpp"
