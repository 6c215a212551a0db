/*
 * Creates the page's widgets once in viewDidLoad, fills them in upUI when the answer arrives and
 * places them in layoutParts. upUI stores the heights of the figures, the rules and the table, and
 * layoutParts stacks the blocks from those heights, so upUI has to end with a layout pass. A
 * resize runs layoutParts alone, on the stored heights. The arguments must be set before
 * viewDidLoad, which copies them to the view model and starts the request.
 */
#include "ECStatisticsShopCalculateDetailController.h"

#include "ECExcelView.h"
#include "ECStatisticsGuideStyle.h"
#include "ECStatisticsShopCalculateDetailViewModel.h"
#include "QNPageOpen.h"
#include "QNSVP.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>

using namespace ECStatisticsGuideStyle;

namespace {
constexpr int kCdHeadHeight = 106;

QLabel *ecCdLabel(QWidget *parent, const char *name, double size, bool bold, const QColor &colour)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Plain text keeps Qt from reading server text as markup: a "<b>" in it shows as typed.
    label->setTextFormat(Qt::PlainText);
    label->setFont(systemFont(size, bold));
    setTextColor(label, colour);
    return label;
}

// The head: the accent fading to a lighter blue, left to right.
class ECCalculateDetailHead : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The gradient ends at the current width, so it is built anew on each paint to follow a
        // resize.
        QLinearGradient gradient(0, 0, width(), 0);
        gradient.setColorAt(0, accent());
        gradient.setColorAt(1, hex(ECStatisticsGuideStyle::kCalculateGradientEnd));
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 8, 8);
        painter.fillPath(path, gradient);
    }
};
} // namespace

ECStatisticsShopCalculateDetailController *ECStatisticsShopCalculateDetailController::open(QWidget *from, const Args &args)
{
    return qnOpenPage<ECStatisticsShopCalculateDetailController>(from, args);
}

ECStatisticsShopCalculateDetailController::ECStatisticsShopCalculateDetailController(QWidget *parent)
    : QNBaseViewController(parent),
      m_viewModel(QNBaseViewModel::viewModelWithVC<ECStatisticsShopCalculateDetailViewModel>(this))
{
}

ECStatisticsShopCalculateDetailController::~ECStatisticsShopCalculateDetailController() = default;

QPoint ECStatisticsShopCalculateDetailController::figurePosition(int index, int screenWidth)
{
    // Even indexes go left, odd ones right, and each row is 33 below the last. On a width of 375,
    // figure 2 sits at (15, 48) and figure 3 at (202, 48).
    return {index % 2 == 0 ? 15 : screenWidth / 2 + 15, (index / 2) * (15 + 18) + 15};
}

int ECStatisticsShopCalculateDetailController::figuresHeight(int count)
{
    // The last figure's top plus a line of 18; the width passed does not matter, as only y is
    // read. Three or four figures both give 48 + 18 = 66, none gives 0.
    return count <= 0 ? 0 : figurePosition(count - 1, 0).y() + 18;
}

void ECStatisticsShopCalculateDetailController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("计算明细"));
    // The view model gets its inputs here, ahead of loadData() at the end of this method.
    m_viewModel->guideWid = m_args.guideWid;
    m_viewModel->commissionType = m_args.commissionType;
    m_viewModel->guideFiltrateModel = m_args.guiderFiltrateModel;
    setAutoFillBackground(true);
    setBackground(this, pageGround());
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("calculateContent"));
    // The scroll area takes ownership of the content but does not resize it, so layoutParts has to
    // set its size.
    m_scroll->setWidget(m_content);
    m_header = new ECCalculateDetailHead(m_content);
    m_header->setObjectName(QStringLiteral("headerView"));
    m_commission = ecCdLabel(m_header, "commissionLabel", 26, true, pageGround());
    m_time = ecCdLabel(m_header, "timeLabel", 13, false, pageGround());
    m_figures = new QWidget(m_content);
    m_figures->setObjectName(QStringLiteral("targetPerformanceBGView"));
    m_rules = new QWidget(m_content);
    m_rules->setObjectName(QStringLiteral("rulesView"));
    const auto key = [this](const char *name, const QString &text) {
        QLabel *label = ecCdLabel(m_rules, name, 13, false, secondaryText());
        label->setText(text);
        return label;
    };
    // The order of creation matters from here on: layoutParts finds these labels by child index
    // and takes them as key, value, key, value. A label added in between would shift all those
    // after it.
    key("cutWayKeyLabel", QStringLiteral("提成方式"));
    m_cutWay = ecCdLabel(m_rules, "cutWayLabel", 13, true, titleText());
    m_calculateWayKey = key("calculateWayKeyLabel", QStringLiteral("计算方式"));
    m_calculateWay = ecCdLabel(m_rules, "calculateWayLabel", 13, true, titleText());
    m_amountKey = key("drawalAmountKeyLabel", QStringLiteral("提成金额依据"));
    m_amount = ecCdLabel(m_rules, "drawalAmountLabel", 13, true, titleText());
    m_scroll->show();
    layoutParts();
    loadData();
}

void ECStatisticsShopCalculateDetailController::loadData()
{
    showLoading();
    // The answer can come after the page has closed; the guarded pointer is then null and both
    // blocks return without touching it.
    QPointer<ECStatisticsShopCalculateDetailController> self(this);
    m_viewModel->calculateDetailSuccessBlock(
        [self] {
            if (!self)
                return;
            self->hideLoading();
            self->upUI();
        },
        [self](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            // On failure the labels and the table stay as they were, since upUI is not called.
            QNSVP::showSVPWithType(2, message, 2, true, nullptr);
        });
}

void ECStatisticsShopCalculateDetailController::upUI()
{
    const ECStatisticsShopCalculateDetailModelPtr &model = m_viewModel->calculateDetailModel;
    if (!model)
        return;
    m_commission->setText(model->commissionAmount);
    const ECStatisticsStaticGuideFiltrateYearModelPtr year = m_args.guiderFiltrateModel ? m_args.guiderFiltrateModel->selectYearModel : nullptr;
    const QString cycle = year && year->selectCycleModel ? year->selectCycleModel->cycleName : QString();
    // If the filter, its year or its cycle is missing, the name part is empty and the line starts
    // with "提成统计". Both values go in with one arg call, so a "%2" inside the cycle name is not
    // taken for a placeholder.
    m_time->setText(QStringLiteral("%1提成统计(%2)").arg(cycle, m_args.store.currencyName));

    // Figures of an earlier fill go first, otherwise the new ones would be drawn over them.
    qDeleteAll(m_figures->findChildren<QLabel *>(Qt::FindDirectChildrenOnly));
    const int screenWidth = qMax(1, width());
    for (qsizetype i = 0; i < model->targetPerformance.size(); ++i) {
        const QPoint at = figurePosition(int(i), screenWidth);
        QLabel *title = ecCdLabel(m_figures, "figureTitle", 12, false, secondaryText());
        title->setText(model->targetPerformance.at(i).title);
        title->adjustSize();
        title->move(at);
        QLabel *value = ecCdLabel(m_figures, "figureValue", 13, true, accent());
        value->setText(model->targetPerformance.at(i).performance);
        value->adjustSize();
        // The title must have its final size by now. right() is the last pixel inside, hence the +
        // 1 before the gap of 5: a title at x 15 and 60 wide has right() 74, and its value starts
        // at 80. The value is centred on the title's height.
        value->move(title->geometry().right() + 1 + 5, at.y() + (title->height() - value->height()) / 2);
        // Children added to a parent that is already visible stay hidden until shown.
        title->show();
        value->show();
    }
    m_figuresHeight = figuresHeight(int(model->targetPerformance.size()));

    const ECStatisticsShopCalculateDetailSubModel &rule = model->calculateDetail;
    m_cutWay->setText(rule.awardTypeStr);
    // Only award type 1 has a calculation way and an amount basis; for other types those four
    // labels are hidden and the block shrinks to one line.
    const bool full = rule.awardType == 1;
    if (full) {
        m_calculateWay->setText(rule.calculateTypeStr);
        m_amount->setText(rule.amountTypeStr);
    }
    for (QWidget *part : {static_cast<QWidget *>(m_calculateWayKey), static_cast<QWidget *>(m_calculateWay),
                          static_cast<QWidget *>(m_amountKey), static_cast<QWidget *>(m_amount)})
        part->setVisible(full);
    // Three lines end at 12 + 2 × 40 + 22 = 114, within 135; a single line ends at 34, within 45.
    m_rulesHeight = full ? 135 : 45;

    // Rows, columns and cells are given at construction, so a new answer needs a new table. On the
    // first fill the pointer is null and the delete does nothing.
    delete m_excel;
    const int columns = ECExcelModel::maxColum(rule.detailRows);
    const int rows = int(rule.detailRows.size());
    m_excelHeight = 40 * rows;
    m_excel = new ECExcelView(QRect(15, 0, qMax(1, screenWidth - 30), qMax(0, m_excelHeight)), rows, columns,
                              ECExcelModel::allExcelItems(rule.detailRows, columns), m_content);
    m_excel->setObjectName(QStringLiteral("calculateExcel"));
    m_excel->clickBlock = [](qint64 row) { return row != 0; };
    m_excel->showExcel();
    m_excel->show();
    layoutParts();
}

void ECStatisticsShopCalculateDetailController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutParts();
}

void ECStatisticsShopCalculateDetailController::layoutParts()
{
    // A resize can arrive before viewDidLoad has created the widgets.
    if (!m_scroll)
        return;
    m_scroll->setGeometry(rect());
    const int w = width();
    // y runs down the page as each block is placed. The figures start at 15 + 106 + 10 = 131; with
    // three figures (66 high) the rules start at 207, and with all three rule lines the table
    // starts at 352.
    int y = 15;
    m_header->setGeometry(15, y, qMax(0, w - 30), kCdHeadHeight);
    m_commission->setGeometry(15, 20, qMax(0, w - 60), 36);
    m_time->setGeometry(15, 64, qMax(0, w - 60), 20);
    y += kCdHeadHeight + 10;
    m_figures->setGeometry(0, y, w, m_figuresHeight);
    y += m_figuresHeight + 10;
    m_rules->setGeometry(0, y, w, m_rulesHeight);
    const QList<QLabel *> labels = m_rules->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    // Each pair of indexes shares a line, keys at x 15 and values at 120: index 3, the second
    // value, gets y 12 + 40 = 52. Hidden labels keep their place in the count.
    for (int i = 0; i < labels.size(); ++i)
        labels.at(i)->setGeometry(i % 2 == 0 ? 15 : 120, 12 + (i / 2) * 40, i % 2 == 0 ? 100 : qMax(0, w - 135), 22);
    y += m_rulesHeight + 10;
    if (m_excel) {
        m_excel->move(15, y);
        y += m_excelHeight + 15;
    }
    // The final y becomes the content height and so sets how far the page scrolls.
    m_content->resize(w, y);
}

#include "moc_ECStatisticsShopCalculateDetailController.cpp"
