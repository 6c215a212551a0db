#include "QNMWBImitateEntranceController.h"
#include "QNLine.h"
#include "QNPageOpen.h"

#include "PZIphoneAdaptation.h"
#include "QNMergeWorkBenchStyle.h"
#include "QNMWBImitateEntranceCell.h"
#include "QNMWBImitateEntranceHeaderView.h"
#include "QNNavigationViewController.h"
#include "QNNetworkGlobal.h"
#include "QNSessionParams.h"
#include "QNStorageFailure.h"
#include "QNSVP.h"

#include <QPushButton>
#include "QNHandOffMap.h"

namespace {
constexpr int kHomeIndicatorHeight = 34;

int bottomHeight()
{
    return QNMWBImitateEntranceController::kBottomHeight + (PZIphoneAdaptation::isIPhoneX() ? kHomeIndicatorHeight : 0);
}
} // namespace

QNMWBImitateEntranceController *QNMWBImitateEntranceController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<QNMWBImitateEntranceController>(from, args, animated);
}

void QNMWBImitateEntranceController::setArgs(const Args &args)
{
    setFinishedBlock(args.finishedBlock);
}

QNMWBImitateEntranceController::QNMWBImitateEntranceController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
    , m_vantorAppKey(QString::fromLatin1(QNMWBImitateEntranceViewModel::kVantorAppKeyPlaceholder))
{
    setWindowTitle(QStringLiteral("神秘入口"));
}

QNMWBImitateEntranceController::~QNMWBImitateEntranceController()
{
    // A stack may delete the page without hiding it first; the route is still handed back.
    viewDidDisappear();
}

QNMWBImitateEntranceViewModel *QNMWBImitateEntranceController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<QNMWBImitateEntranceViewModel>(this);
    return m_viewModel.get();
}

QNMWBImitateEntranceHeaderView *QNMWBImitateEntranceController::headerView()
{
    if (!m_headerView) {
        m_headerView = new QNMWBImitateEntranceHeaderView(viewModel()->type());
        QPointer<QNMWBImitateEntranceController> self(this);
        m_headerView->clickTypeBlock = [self](quint64 type) {
            if (self)
                self->clickType(type);
        };
    }
    return m_headerView;
}

QWidget *QNMWBImitateEntranceController::bottomView()
{
    if (!m_bottomView) {
        m_bottomView = new QWidget(this);
        m_bottomView->setObjectName(QStringLiteral("bottomView"));
        m_bottomView->setStyleSheet(QStringLiteral("#bottomView{background:white;}"));
        m_bottomView->setAttribute(Qt::WA_StyledBackground);
        // Its top line, half a point high.
        auto *topLine = new QNLineView(QColor(u'#' + QLatin1String(QNMergeWorkBenchStyle::kBarTopLine)), m_bottomView);
        topLine->setObjectName(QStringLiteral("bottomViewTopLine"));
        m_goButton = new QPushButton(QStringLiteral("Go!"), m_bottomView);
        QFont font = m_goButton->font();
        font.setBold(true);
        font.setPixelSize(15);
        m_goButton->setFont(font);
        m_goButton->setStyleSheet(
            QStringLiteral("QPushButton{background:#%1;color:white;border:none;border-radius:20px;}")
                .arg(QLatin1String(QNMergeWorkBenchStyle::kBrandBlue)));
        connect(m_goButton, &QPushButton::clicked, this, &QNMWBImitateEntranceController::gotoImitateEntrance);
    }
    return m_bottomView;
}

QPushButton *QNMWBImitateEntranceController::goButton()
{
    bottomView();
    return m_goButton;
}

void QNMWBImitateEntranceController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    QNTableView *table = tableView();
    table->setSeparatorColor(Qt::transparent);
    table->setTableHeaderView(headerView());
    table->setTableHeaderViewHeight(QNMWBImitateEntranceHeaderView::kHeight);
    bottomView()->show();
    place();
}

void QNMWBImitateEntranceController::addSubTableview()
{
    QNTableView *table = tableView();
    table->setParent(this);
    table->show();
    place();
}

void QNMWBImitateEntranceController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    place();
}

void QNMWBImitateEntranceController::place()
{
    const int bottom = bottomHeight();
    if (QNTableView *table = findChild<QNTableView *>())
        table->setGeometry(0, 0, width(), qMax(0, height() - bottom));
    if (m_bottomView) {
        m_bottomView->setGeometry(0, height() - bottom, width(), bottom);
        m_goButton->setGeometry(15, 10, qMax(0, width() - 30), 40);
        if (auto *topLine = m_bottomView->findChild<QWidget *>(QStringLiteral("bottomViewTopLine")))
            topLine->setGeometry(0, 0, width(), 1);
    }
}

void QNMWBImitateEntranceController::clickType(quint64 type)
{
    viewModel()->setType(type);
    // Rebuilt at once even while a refresh is still finishing: the header would ignore a
    // second start and leave the rows of the previous kind.
    loadData(true);
}

int QNMWBImitateEntranceController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

double QNMWBImitateEntranceController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return QNMWBImitateEntranceCellHeight;
}

QNTableViewCell *QNMWBImitateEntranceController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                                const QNIndexPath &indexPath)
{
    auto *cell = qobject_cast<QNMWBImitateEntranceCell *>(
        tableView->dequeueReusableCellWithIdentifier(QString::fromLatin1(QNMWBImitateEntranceCell::kReuseIdentifier)));
    if (!cell)
        cell = new QNMWBImitateEntranceCell;
    const QList<QNMWBImitateEntranceModelPtr> rows = viewModel()->rows();
    cell->setImitateEntranceModel(indexPath.row < rows.size() ? rows.at(indexPath.row) : nullptr);
    return cell;
}

void QNMWBImitateEntranceController::gotoImitateEntrance()
{
    if (m_isLock)
        return;
    m_isLock = true;
    m_realUrl.clear();
    m_params = {{QStringLiteral("name"), QStringLiteral("神秘入口")}, {QStringLiteral("comeFromType"), QStringLiteral("workbench")}};
    const std::optional<QNMWBImitateEntranceViewModel::Confirmed> confirmed = viewModel()->confirm();
    if (!confirmed) {
        QNSVP::showSVPWithType(1, QString::fromUtf8(QNMWBImitateEntranceViewModel::kRequiredMessage), 2, true, {});
        m_isLock = false;
        return;
    }
    if (!confirmed->stored) {
        // The entrance still opens with these values; only the next visit will not find them.
        QNStorageFailure::toldByPage();
        QNSVP::showSVPWithType(1, QString::fromUtf8(QNMWBImitateEntranceViewModel::kNotStoredMessage), 2, true, {});
    }
    m_appKey = confirmed->appKey;
    m_realUrl = confirmed->realUrl;
    for (auto it = confirmed->params.cbegin(); it != confirmed->params.cend(); ++it)
        m_params.insert(it.key(), it.value());
    m_isFinished = true;
    auto *navigation = QNNavigationViewController::navigationControllerOf(this);
    if (!navigation || !navigation->popViewControllerAnimated(true)) {
        // The stack refused to pop (a transition is still running): the values are stored, so
        // let the developer tap again instead of leaving the page locked for good.
        m_isFinished = false;
        m_isLock = false;
    }
}

void QNMWBImitateEntranceController::hideEvent(QHideEvent *event)
{
    QNBaseGeneralTableController::hideEvent(event);
    viewDidDisappear();
}

void QNMWBImitateEntranceController::viewDidDisappear()
{
    if (!m_isFinished)
        return;
    m_isFinished = false; // at most one route per "Go!"
    if (!m_finishedBlock)
        return;
    const quint64 type = viewModel()->type();
    QVariantMap answer;
    if (type == QNMWBImitateEntranceViewModel::TypeVantor)
        answer.insert(QStringLiteral("appKey"), m_vantorAppKey);
    else if (type != QNMWBImitateEntranceViewModel::TypeH5)
        answer.insert(QStringLiteral("appKey"), m_appKey);
    QVariantMap params = QNSessionParams::build(QNSessionParams::Workplace);
    for (auto it = m_params.cbegin(); it != m_params.cend(); ++it)
        params.insert(it.key(), it.value());
    answer.insert(QStringLiteral("params"), params);
    answer.insert(QStringLiteral("realUrl"), m_realUrl);
    answer.insert(QStringLiteral("implType"), QNMWBImitateEntranceViewModel::implTypeForType(type));
    const CTMediatorBlock block = m_finishedBlock;
    block(answer);
}

QNMWBImitateEntranceController::Args QNMWBImitateEntranceController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("finishedBlock", args.finishedBlock);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList QNMWBImitateEntranceController::handOffParameters(const QVariantMap &params)
{
    QStringList taken;
    const Args args = fromVariantMap(params, &taken);
    if (taken.contains(QLatin1String("finishedBlock")))
        setFinishedBlock(args.finishedBlock);
    return taken;
}

#include "moc_QNMWBImitateEntranceController.cpp"
