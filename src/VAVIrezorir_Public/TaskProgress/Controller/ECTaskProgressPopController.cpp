/*
 * Turns one copied ECTaskProgressPopModel into a white panel holding two tables. This controller
 * is data source and delegate of both tables, so the row callbacks tell them apart by comparing
 * the table pointer. popModel must be filled before viewDidLoad runs, because the headings,
 * heights and rows are read there. configHeight derives the heights from the list sizes, and
 * placePanel turns them into geometry at load and again on every resize.
 */
#include "ECTaskProgressPopController.h"

#include "ECTaskProgressPopCell.h"
#include "ECTaskProgressStyle.h"
#include "UIAlertController_PZ.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kTaskPopMargin = 30;
constexpr int kTaskPopHeading = 40;
} // namespace

ECTaskProgressPopController *ECTaskProgressPopController::taskProgressPopWith(const ECTaskProgressPopModel &model)
{
    // The model is copied into the pop-up, so the caller's may change or go away once this
    // returns.
    auto *pop = new ECTaskProgressPopController;
    pop->popModel = model;
    return pop;
}

ECTaskProgressPopController::ECTaskProgressPopController(QWidget *parent)
    : ECBasePresentViewController(parent)
{
}

void ECTaskProgressPopController::viewDidLoad()
{
    ECBasePresentViewController::viewDidLoad();
    setMaskColor(ECTaskProgressStyle::kPopMaskColor);
    m_popView = new QWidget(this);
    m_popView->setAutoFillBackground(true);
    m_popView->setStyleSheet(QStringLiteral("background:white;border-radius:8px;"));
    m_titleLabel = new QLabel(m_popView);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleTableView = new QNTableView(QNTableView::Style::Plain, m_popView);
    m_subTitleView = new QWidget(m_popView);
    m_subTitleLabel = new QLabel(m_subTitleView);
    m_subTitleLabel->setTextFormat(Qt::PlainText);
    m_subTitleTableView = new QNTableView(QNTableView::Style::Plain, m_subTitleView);
    m_closeButton = new QPushButton(QStringLiteral("×"), m_popView);
    m_closeButton->setFlat(true);
    connect(m_closeButton, &QPushButton::clicked, this, [this] { cancelAction(); });
    m_titleLabel->setText(popModel.title);
    m_subTitleLabel->setText(popModel.subTitle);
    // The heights come first because placePanel below reads them. The tables are filled only after
    // both member pointers are set, since the row callbacks compare against them.
    configHeight();
    for (QNTableView *table : {m_titleTableView, m_subTitleTableView}) {
        table->setDataSource(this);
        table->setDelegate(this);
        table->reloadData();
    }
    placePanel();
}

void ECTaskProgressPopController::configHeight()
{
    const qsizetype n = popModel.titleArray.size();
    const qsizetype m = popModel.subTitleArray.size();
    // With 3 rows in the first list and 2 in the second, this gives 28 * 2 + 53 = 109, and the
    // panel becomes 28 * 3 + 80 + 109 = 273. With an empty second list the block is 0 and the
    // panel 164.
    m_subTitleViewHCon = m > 0 ? kRowHeight * m + 53 : 0;
    m_popViewHCon = kRowHeight * n + 80 + m_subTitleViewHCon;
}

void ECTaskProgressPopController::resizeEvent(QResizeEvent *event)
{
    ECBasePresentViewController::resizeEvent(event);
    placePanel();
}

void ECTaskProgressPopController::placePanel()
{
    // Until viewDidLoad has built the panel there is nothing to place, and a resize event may come
    // before that.
    if (!m_popView)
        return;
    // On a 375 by 667 page with a panel height of 273, the panel is 315 wide at x 30 and y 197.
    // The title then ends at x 275 within the panel, exactly where the close button starts.
    const int w = width() - 2 * kTaskPopMargin;
    const int h = int(m_popViewHCon);
    m_popView->setGeometry(kTaskPopMargin, (height() - h) / 2, w, h);
    const int titleRows = int(kRowHeight * popModel.titleArray.size());
    m_titleLabel->setGeometry(20, 0, w - 60, kTaskPopHeading);
    m_closeButton->setGeometry(w - 40, 0, 40, kTaskPopHeading);
    m_titleTableView->setGeometry(0, kTaskPopHeading, w, titleRows);
    m_subTitleView->setGeometry(0, kTaskPopHeading + titleRows, w, int(m_subTitleViewHCon));
    m_subTitleView->setVisible(m_subTitleViewHCon > 0);
    m_subTitleLabel->setGeometry(20, 0, w - 40, kTaskPopHeading);
    m_subTitleTableView->setGeometry(0, kTaskPopHeading, w, int(kRowHeight * popModel.subTitleArray.size()));
}

void ECTaskProgressPopController::show()
{
    presentFrom(UIAlertController_PZ::rootViewControllerOf(UIAlertController_PZ::window()), true);
}

void ECTaskProgressPopController::dismiss(Completion completion)
{
    dismissWithCompletion(std::move(completion));
}

int ECTaskProgressPopController::tableViewNumberOfRowsInSection(QNTableView *tableView, int)
{
    if (tableView == m_titleTableView)
        return int(popModel.titleArray.size());
    if (tableView == m_subTitleTableView)
        return int(popModel.subTitleArray.size());
    return 0;
}

QNTableViewCell *ECTaskProgressPopController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                            const QNIndexPath &indexPath)
{
    ECTaskProgressPopCell *cell = QNBaseTableViewCell::cellFromTableView<ECTaskProgressPopCell>(tableView);
    const QList<ECTaskProgressPopItemModel> &items =
        tableView == m_titleTableView ? popModel.titleArray : popModel.subTitleArray;
    // The item is copied into a shared pointer, so the cell holds no reference into popModel's
    // lists. An index outside the list gives the cell no model, but the cell is still returned.
    if (indexPath.row >= 0 && indexPath.row < items.size())
        cell->setBaseModel(std::make_shared<ECTaskProgressPopItemModel>(items.at(indexPath.row)));
    return cell;
}

#include "moc_ECTaskProgressPopController.cpp"
