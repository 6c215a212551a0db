/*
 * Shows the banks as a flat table of rows 50 high, below a gap of 15. viewDidLoad() starts the
 * load, the view model holds the banks, and the completion ends the loading sign and reloads the
 * table, whose callbacks then read the view model directly. A tap runs the opener's block and then
 * pops the page.
 */
#include "ECGroupBuyBankListVC.h"

#include "QNImageAsset.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QNTableView.h"
#include "VAVIrezorir_GroupBuyStyle.h"

#include <QLabel>
#include <QPointer>
#include <QResizeEvent>

namespace Style = VAVIrezorir_GroupBuyStyle;

ECGroupBuyBankListCell::ECGroupBuyBankListCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
    , m_bankNameLabel(new QLabel(contentView()))
    , m_selectImageView(new QLabel(contentView()))
{
    Style::paint(contentView(), Qt::white);
    m_bankNameLabel->setTextFormat(Qt::PlainText);
    m_bankNameLabel->setFont(Style::font(15));
    m_bankNameLabel->setStyleSheet(QStringLiteral("color: %1;").arg(Style::sheetColour(Style::kTitleColor)));
    // Both labels let the mouse through, so a tap on the text or the tick reaches the cell
    // beneath.
    m_bankNameLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_selectImageView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("qn_public_selected"), QSize(18, 18))));
    m_selectImageView->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ECGroupBuyBankListCell::setBank(const QString &name, bool ticked)
{
    m_bankNameLabel->setText(name);
    m_selectImageView->setVisible(ticked);
}

void ECGroupBuyBankListCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    // The name ends before the tick begins: at a width of 375 it spans 15 to 330 and the tick 342
    // to 360. qMax keeps the name's width from going negative in a cell narrower than 60.
    m_bankNameLabel->setGeometry(15, 0, qMax(0, width() - 60), height());
    m_selectImageView->setGeometry(width() - 15 - 18, (height() - 18) / 2, 18, 18);
}

ECGroupBuyBankListVC::ECGroupBuyBankListVC(QWidget *parent) : QNBaseGeneralTableController(0, parent)
{
    setWindowTitle(QStringLiteral("选择开户银行"));
}

ECGroupBuyBankListVC::~ECGroupBuyBankListVC() = default;

ECGroupBuyBankListVC *ECGroupBuyBankListVC::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECGroupBuyBankListVC>(from, args, animated);
}

ECGroupBuyBankListViewModel *ECGroupBuyBankListVC::viewModel()
{
    // Created on first use and then kept, so the table callbacks and the load share one list.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGroupBuyBankListViewModel>(this);
    return m_viewModel.get();
}

void ECGroupBuyBankListVC::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    setWindowTitle(QStringLiteral("选择开户银行"));
    tableView()->setSeparatorColor(Qt::transparent);
    tableView()->setGeometry(0, 15, width(), qMax(0, height() - 15));
    loadData();
}

void ECGroupBuyBankListVC::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    tableView()->setGeometry(0, 15, width(), qMax(0, height() - 15));
}

void ECGroupBuyBankListVC::loadData()
{
    showLoading();
    QPointer<ECGroupBuyBankListVC> self(this);
    // The answer may come after the page was popped and deleted, hence the guarded pointer. The
    // completion carries no result; the table simply redraws from dataList().
    viewModel()->loadBankList([self] {
        if (!self)
            return;
        self->hideLoading();
        self->tableView()->reloadData();
    });
}

int ECGroupBuyBankListVC::tableViewNumberOfRowsInSection(QNTableView *, int) { return int(viewModel()->dataList().size()); }

QNTableViewCell *ECGroupBuyBankListVC::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    auto *cell = ECGroupBuyBankListCell::cellFromTableView<ECGroupBuyBankListCell>(table);
    // Without a chosen code nothing is ticked; the isEmpty() test keeps a bank whose own value is
    // empty from matching an empty code.
    if (const ECGroupBuyBankListModelPtr bank = viewModel()->bankAt(indexPath.row))
        cell->setBank(bank->label, !m_args.openingCode.isEmpty() && bank->value == m_args.openingCode);
    return cell;
}

double ECGroupBuyBankListVC::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) { return 50; }

void ECGroupBuyBankListVC::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const ECGroupBuyBankListModelPtr bank = viewModel()->bankAt(indexPath.row);
    if (!bank)
        return;
    // The opener gets the choice before the pop, so its record and row are already updated when it
    // comes back into view.
    if (m_args.selectBlock)
        m_args.selectBlock(bank->label, bank->value);
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}

#include "moc_ECGroupBuyBankListVC.cpp"
