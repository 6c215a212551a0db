/*
 * Presents a visit's steps in a table that slides up from the bottom edge and back down on
 * closing. The constructor builds the table at zero size, the setters then measure the steps and
 * set the title, and viewWillAppear turns the summed heights into a sheet height and starts the
 * slide. Opening and closing share slideTo, with m_slide marking a movement under way and
 * m_closing a dismissal that has begun. Steps must be set before the sheet is presented.
 */
#include "ECCustomerDetailBehaviorRecordPopController.h"

#include "ECCustomerDetailBehaviorRecordPopCell.h"
#include "ECCustomerDetailTabsStyle.h"
#include "PZAnimationClock.h"
#include "PZIphoneAdaptation.h"
#include "QNScreen.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QVariantAnimation>

#include <algorithm>
#include <climits>

namespace ECTabsStyle = ECCustomerDetailTabsStyle;

ECCustomerDetailBehaviorRecordPopController::ECCustomerDetailBehaviorRecordPopController(QWidget *parent)
    : ECModalPresentationViewController(parent)
{
    // The table and its header exist as soon as the sheet does, so the setters can fill them.
    loadViewIfNeeded();
}

ECCustomerDetailBehaviorRecordPopController::~ECCustomerDetailBehaviorRecordPopController()
{
    // The table is a child widget, deleted by the base destructor after this class's members are
    // gone, so it must stop calling back into this object first.
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

void ECCustomerDetailBehaviorRecordPopController::viewDidLoad()
{
    ECModalPresentationViewController::viewDidLoad();
    configureTableView();
}

void ECCustomerDetailBehaviorRecordPopController::configureTableView()
{
    m_tableView = new QNTableView(QNTableView::Style::Plain, this);
    m_tableView->setAutoFillBackground(true);
    QPalette palette = m_tableView->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Window, Qt::white);
    m_tableView->setPalette(palette);
    m_tableView->viewport()->setAutoFillBackground(true);
    m_tableView->viewport()->setPalette(palette);
    m_tableView->setSeparatorColor(ECTabsStyle::theme("kAssist_seven"));
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // No size until viewWillAppear, when the height of the view and of the steps is known.
    m_tableView->setGeometry(0, 0, 0, 0);

    const int screenWidth = int(QNScreen::mainScreenWidth());
    auto *header = new QWidget;
    header->resize(screenWidth, int(ECTabsStyle::kSheetHeaderHeight));
    m_headerLabel = new QLabel(header);
    m_headerLabel->setTextFormat(Qt::PlainText);
    m_headerLabel->setGeometry(ECTabsStyle::kInset, 20, screenWidth - 2 * ECTabsStyle::kInset, 17);
    m_headerLabel->setFont(ECTabsStyle::systemFont(13, true));
    QPalette headerPalette = m_headerLabel->palette();
    headerPalette.setColor(QPalette::WindowText, ECTabsStyle::theme("kMain_three"));
    m_headerLabel->setPalette(headerPalette);
    m_tableView->setTableHeaderView(header);
    auto *footer = new QWidget;
    footer->resize(screenWidth, int(ECTabsStyle::kSheetFooterHeight));
    m_tableView->setTableFooterView(footer);
    m_tableView->show();
}

void ECCustomerDetailBehaviorRecordPopController::setHeaderTitle(const QString &title)
{
    m_headerTitle = title;
    if (m_headerLabel)
        m_headerLabel->setText(title);
}

void ECCustomerDetailBehaviorRecordPopController::setDataSource(const QList<ECCustomerDetailBehaviorRecordItemDetailModel> &lines)
{
    const QFontMetrics metrics(ECTabsStyle::systemFont(13));
    // The wrapping width has to be positive, so 1 is the floor for a screen narrower than the
    // inset.
    const int width = std::max(1, int(QNScreen::mainScreenWidth()) - ECTabsStyle::kStepMeasureInset);
    QList<std::shared_ptr<ECCustomerDetailBehaviorRecordItemDetailModel>> rows;
    rows.reserve(lines.size());
    for (const ECCustomerDetailBehaviorRecordItemDetailModel &line : lines) {
        // Each step is copied, so its height can be stored without touching the caller's list.
        auto row = std::make_shared<ECCustomerDetailBehaviorRecordItemDetailModel>(line);
        // The height is practically unbounded so that the width alone shapes the wrapping; half of
        // INT_MAX leaves room for adding to it without overflow.
        const QRect measured = metrics.boundingRect(QRect(0, 0, width, INT_MAX / 2), Qt::TextWordWrap, row->content);
        row->cellHeight = ECTabsStyle::kStepExtraHeight + measured.height();
        m_allCellHeight += row->cellHeight;
        rows.append(row);
    }
    m_dataSource = rows;
    if (m_tableView)
        m_tableView->reloadData();
}

double ECCustomerDetailBehaviorRecordPopController::sheetHeight(double viewHeight) const
{
    const double wanted = m_allCellHeight + (PZIphoneAdaptation::isIPhoneX() ? ECTabsStyle::kSheetHomeIndicator : 0)
        + ECTabsStyle::kSheetHeaderHeight + ECTabsStyle::kSheetFooterHeight;
    // In a view 1000 high with a share of 0.6 the limit is 600: a sheet wanting 450 gets 450, one
    // wanting 900 gets 600 and its table scrolls.
    return std::min(ECTabsStyle::kSheetMaxShare * viewHeight, wanted);
}

void ECCustomerDetailBehaviorRecordPopController::viewWillAppear()
{
    const double sheet = sheetHeight(height());
    // Placed just under the bottom edge first, because slideTo starts from the table's present
    // position: in a view 800 high, a sheet of 300 moves from 800 to 500.
    m_tableView->setGeometry(0, height(), width(), int(sheet));
    ECModalPresentationViewController::viewWillAppear();
    slideTo(height() - sheet, nullptr);
}

void ECCustomerDetailBehaviorRecordPopController::resizeEvent(QResizeEvent *event)
{
    ECModalPresentationViewController::resizeEvent(event);
    // The window changed size while the sheet rests: it stays on the bottom edge.
    if (m_tableView && isPresented() && !m_slide && !m_closing) {
        const double sheet = sheetHeight(height());
        m_tableView->setGeometry(0, int(height() - sheet), width(), int(sheet));
    }
}

void ECCustomerDetailBehaviorRecordPopController::slideTo(double top, std::function<void()> finished)
{
    // Stopping midway does not emit finished, so the callback of the interrupted slide is not run.
    if (m_slide)
        m_slide->stop();
    const int duration = PZAnimationClock::milliseconds(ECTabsStyle::kSheetSlideSeconds);
    if (duration <= 0) {
        m_tableView->move(0, int(top));
        if (finished)
            PZAnimationClock::after(0, this, std::move(finished));
        return;
    }
    auto *slide = new QVariantAnimation(this);
    slide->setDuration(duration);
    slide->setStartValue(double(m_tableView->y()));
    slide->setEndValue(top);
    // In and out as a default animation: easing in and out.
    slide->setEasingCurve(PZAnimationClock::easeInOut());
    connect(slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_tableView->move(0, int(value.toDouble()));
    });
    connect(slide, &QVariantAnimation::finished, this, [finished = std::move(finished)] {
        if (finished)
            finished();
    });
    // A guarded pointer: it clears itself once the stopped animation is deleted, which is how
    // resizeEvent tells a resting sheet from a moving one.
    m_slide = slide;
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

void ECCustomerDetailBehaviorRecordPopController::dismissWithCompletion(Completion completion)
{
    if (!isPresented() || m_closing)
        return;
    // Set before the slide, so a second tap during it is ignored and resizeEvent does not pull the
    // sheet back up.
    m_closing = true;
    // Starts from wherever the table is, so a sheet dismissed while still rising turns back from
    // there; closing waits until it has left the view.
    slideTo(height(), [this, completion = std::move(completion)] { closeWithCompletion(false, completion); });
}

int ECCustomerDetailBehaviorRecordPopController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(m_dataSource.size());
}

QNTableViewCell *ECCustomerDetailBehaviorRecordPopController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                                           const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECCustomerDetailBehaviorRecordPopCell>(tableView);
    if (indexPath.row >= 0 && indexPath.row < m_dataSource.size())
        cell->setBaseModel(m_dataSource.at(indexPath.row));
    return cell;
}

double ECCustomerDetailBehaviorRecordPopController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    // A row outside the list takes no space; the others use the height measured in setDataSource.
    if (indexPath.row < 0 || indexPath.row >= m_dataSource.size())
        return 0;
    return m_dataSource.at(indexPath.row)->cellHeight;
}

#include "moc_ECCustomerDetailBehaviorRecordPopController.cpp"
