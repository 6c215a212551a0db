#include "PZAppLogDetailController.h"

#include "PZAppLogHexColor.h"
#include "PZAppLogStyle.h"
#include "QNAlertController.h"
#include "QNBarButtonItem.h"
#include "QNButton.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QNTableView.h"
#include "UIButton_Block.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QTimer>

namespace {
QNButton *appLogDetailBarButton(const QString &title, const QString &name, std::function<void(QAbstractButton *)> action)
{
    QFont font;
    font.setPixelSize(15);
    auto *button = new QNButton;
    button->setTitle(title, QNControlState::Normal);
    button->setTitleFont(font);
    button->setTitleColor(Qt::black, QNControlState::Normal);
    button->setObjectName(name);
    button->setFixedSize(QFontMetrics(font).horizontalAdvance(title) + 14, 40);
    UIButton_Block::setActionBlock(button, std::move(action));
    return button;
}
} // namespace

PZAppLogDetailController::PZAppLogDetailController(QWidget *parent) : QNBaseTableViewController(1, parent) {}

PZAppLogDetailController *PZAppLogDetailController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<PZAppLogDetailController>(from, args, animated);
}

int PZAppLogDetailController::screenWidth() const { return width() > 0 ? width() : 375; }

void PZAppLogDetailController::viewDidLoad()
{
    QNBaseTableViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("接口详情"));
    const QColor background = pz_app_log_colorWithHexString(QLatin1String(PZAppLogStyle::kPage));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background);
    setPalette(palette);
    setUpBarButtonItem();
    QNTableView *table = tableView();
    table->setSeparatorColor(Qt::transparent);
    table->setAutoFillBackground(true);
    table->setPalette(palette);
    table->setTableFooterView(new QWidget);
    table->setTableFooterViewHeight(0);
    QPointer<PZAppLogDetailController> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self)
            return;
        self->prepareData();
        self->tableView()->reloadData();
    });
}

void PZAppLogDetailController::setUpBarButtonItem()
{
    m_globalTicket = m_model.globalTicket;
    QPointer<PZAppLogDetailController> self(this);
    auto *bar = new QWidget;
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_copyAll = appLogDetailBarButton(QStringLiteral("复制"), QStringLiteral("PZAppLogCopyAll"), [self](QAbstractButton *) {
        if (self)
            self->copyAll();
    });
    layout->addWidget(m_copyAll);
    int width = m_copyAll->width();
    // "复制GT", when there is a ticket, sits at the bar's outer edge.
    if (!m_globalTicket.isEmpty()) {
        m_copyTicket = appLogDetailBarButton(QStringLiteral("复制GT"), QStringLiteral("PZAppLogCopyTicket"), [self](QAbstractButton *) {
            if (self)
                self->copyGlobalTicket();
        });
        layout->addWidget(m_copyTicket);
        width += m_copyTicket->width();
    }
    bar->resize(width, 40);
    QNNavigationViewController::setRightBarButtonItem(this, new QNBarButtonItem(bar, this));
}

void PZAppLogDetailController::prepareData()
{
    m_dataList.clear();
    for (uint kind = 0; kind <= 5; ++kind) {
        if (kind == 1 && m_model.apiName.isEmpty())
            continue;
        m_dataList.append(PZAppLogDetailModel::detailModelWithModel(m_model, kind));
    }
}

void PZAppLogDetailController::copyGlobalTicket() { copyWithContent(m_globalTicket); }

void PZAppLogDetailController::copyAll()
{
    QString text;
    for (const PZAppLogDetailModel &section : m_dataList)
        text += QStringLiteral("%1：\n%2\n").arg(section.title, section.content);
    QPointer<PZAppLogDetailController> self(this);
    QTimer::singleShot(0, this, [self, text] {
        if (self)
            self->copyWithContent(text);
    });
}

void PZAppLogDetailController::clickAction(int section)
{
    if (section < 0 || section >= m_dataList.size())
        return;
    m_dataList[section].isSpread = !m_dataList[section].isSpread;
    tableView()->endUpdates();
}

void PZAppLogDetailController::copyAction(int section)
{
    if (section >= 0 && section < m_dataList.size())
        copyWithContent(m_dataList.at(section).content);
}

void PZAppLogDetailController::copyWithContent(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    // The copy needs no answer: a passing notice.
    QNAlertController::showPassing(QStringLiteral("已复制"), this, 1300);
}

int PZAppLogDetailController::numberOfSectionsInTableView(QNTableView *) { return int(m_dataList.size()); }
int PZAppLogDetailController::tableViewNumberOfRowsInSection(QNTableView *, int) { return 1; }

QNTableViewCell *PZAppLogDetailController::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    PZAppLogDetailCell *cell = PZAppLogDetailCell::detailCellWithTableView(table);
    if (indexPath.section >= 0 && indexPath.section < m_dataList.size())
        cell->setUpWithModel(m_dataList[indexPath.section], screenWidth());
    return cell;
}

double PZAppLogDetailController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    if (indexPath.section < 0 || indexPath.section >= m_dataList.size())
        return 0;
    PZAppLogDetailModel &section = m_dataList[indexPath.section];
    if (!section.isSpread)
        return 0;
    // Asked before the cell was filled: measured here by the same rule, never -1.
    if (section.viewHeight < 0)
        section.viewHeight = PZAppLogDetailModel::measuredHeight(section.content, screenWidth());
    return section.viewHeight;
}

double PZAppLogDetailController::tableViewHeightForHeaderInSection(QNTableView *, int) { return 50; }
double PZAppLogDetailController::tableViewHeightForFooterInSection(QNTableView *, int) { return 10; }

QWidget *PZAppLogDetailController::tableViewViewForHeaderInSection(QNTableView *table, int section)
{
    PZAppLogDetailHeaderView *header = PZAppLogDetailHeaderView::headerView(table);
    header->section = section;
    QPointer<PZAppLogDetailController> self(this);
    header->clickBlock = [self](int at, int action) {
        if (!self)
            return;
        if (action == 1)
            self->clickAction(at);
        else if (action == 0)
            self->copyAction(at);
    };
    if (section >= 0 && section < m_dataList.size())
        header->setUpTitle(m_dataList.at(section).title, m_dataList.at(section).isSpread);
    return header;
}

QWidget *PZAppLogDetailController::tableViewViewForFooterInSection(QNTableView *table, int)
{
    auto *footer = new QWidget;
    footer->resize(table->width(), 10);
    footer->setAutoFillBackground(true);
    footer->setBackgroundRole(QPalette::Window); // not the list's base colour
    QPalette palette = footer->palette();
    palette.setColor(QPalette::Window, pz_app_log_colorWithHexString(QLatin1String(PZAppLogStyle::kPage)));
    footer->setPalette(palette);
    return footer;
}

#include "moc_PZAppLogDetailController.cpp"
