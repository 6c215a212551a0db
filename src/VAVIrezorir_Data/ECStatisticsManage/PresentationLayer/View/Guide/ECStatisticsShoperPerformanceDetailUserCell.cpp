/*
 * Builds and fills the coloured header row of a guide's detail page. cellFromTableView() dequeues
 * by an identifier that is specific to the layout, and only a newly made cell goes through
 * setUp(), which creates the child widgets for its shop type. dataFill() then writes a model into
 * them, and resizeEvent() places them. The ring and its bubble share m_fraction: filling stores it
 * and moves the bubble, and resizing moves the bubble again because the ring has moved. Until
 * setUp() has run the widget pointers are null, which is why both filling and resizing test m_name
 * first.
 */
#include "ECStatisticsShoperPerformanceDetailUserCell.h"

#include "ECLoopMuchProgressView.h"
#include "ECStatisticsGuideStyle.h"
#include "ECStatisticsShoppGuideModel.h"
#include "ECStatisticsShoppGuideViewModel.h"
#include "PZImageView.h"
#include "QNButton.h"
#include "QNImageAsset.h"
#include "QNLog.h"
#include "QNString.h"
#include "QNTableView.h"
#include "UIImageView_ECExtension.h"

#include "QNMarkupLabel.h"

#include <QLabel>

#include <cmath>

using namespace ECStatisticsGuideStyle;

namespace {
QLabel *ecPduLabel(QWidget *parent, const char *name, double size, bool bold, const QColor &colour)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // QLabel's default format guesses rich text from the content; plain text makes a name
    // containing tags show literally.
    label->setTextFormat(Qt::PlainText);
    label->setFont(systemFont(size, bold));
    setTextColor(label, colour);
    return label;
}
} // namespace

ECStatisticsShoperPerformanceDetailUserCell::ECStatisticsShoperPerformanceDetailUserCell(CellStyle style,
                                                                                       const QString &reuseIdentifier,
                                                                                       QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
}

QString ECStatisticsShoperPerformanceDetailUserCell::getRid(quint64 shopType)
{
    // Type 0 shows target and reward, 1 the reward, 2 the target, and other values neither. Each
    // layout needs its own identifier because setUp() fixes the parts when the cell is made.
    switch (shopType) {
    case 0: return QStringLiteral("ECStatisticsShoperPerformanceDetailUserCell");
    case 1: return QStringLiteral("ECStatisticsShoperPerformanceDetailUserCellNOTargetHasUnit");
    case 2: return QStringLiteral("ECStatisticsShoperPerformanceDetailUserCellTargetNoUnit");
    default: return QStringLiteral("ECStatisticsShoperPerformanceDetailUserCellNOTarget");
    }
}

int ECStatisticsShoperPerformanceDetailUserCell::getIndex(quint64 shopType)
{
    // The index is not the shop type itself: 0, 1 and 2 map to 1, 2 and 0, and everything else to
    // 3.
    switch (shopType) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 0;
    default: return 3;
    }
}

ECStatisticsShoperPerformanceDetailUserCell *ECStatisticsShoperPerformanceDetailUserCell::cellFromTableView(
    QNTableView *tableView, quint64 shopType, const QString &currencyName)
{
    const QString identifier = getRid(shopType);
    // A null table, an empty reuse queue and a cell of another class all end in null here, and so
    // in a new cell.
    auto *cell = tableView ? qobject_cast<ECStatisticsShoperPerformanceDetailUserCell *>(
                                 tableView->dequeueReusableCellWithIdentifier(identifier))
                           : nullptr;
    if (!cell) {
        cell = new ECStatisticsShoperPerformanceDetailUserCell(CellStyle::Default, identifier);
        // A reused cell skips this and keeps the parts, shop type and currency name it was built
        // with.
        cell->setUp(shopType, currencyName);
    }
    return cell;
}

void ECStatisticsShoperPerformanceDetailUserCell::setUp(quint64 shopType, const QString &currencyName)
{
    // Must be stored before the widgets are made, since hasTarget() reads it below to decide on
    // the ring, the target and the bubble.
    m_shopType = shopType;
    m_currencyName = currencyName;
    setAutoFillBackground(true);
    setBackground(this, accent());
    const QColor white = pageGround();
    m_photo = new PZImageView(contentView());
    m_photo->setObjectName(QStringLiteral("cellImageView"));
    m_name = ecPduLabel(contentView(), "cellNamelabel", 16, true, white);
    m_rank = ecPduLabel(contentView(), "cellResultsList", 12, false, white);
    m_unit = ecPduLabel(contentView(), "unitLabel", 12, false, white);
    m_unit->setText(QStringLiteral("业绩(%1)").arg(currencyName));
    m_sales = ecPduLabel(contentView(), "cellSalesPerformance", 20, true, white);
    m_reward = ecPduLabel(contentView(), "cellRewardLabel", 14, true, white);
    m_reward->setText(QStringLiteral("***"));
    m_target = new QNMarkupLabel(QNMarkup::simpleRules(), contentView());
    m_target->setObjectName(QStringLiteral("cellTarget"));
    m_target->setFont(systemFont(12));
    setTextColor(m_target, white);
    // Types without a target have no ring at all, so m_ring stays null for them and code that uses
    // it must test for that or for hasTarget().
    if (hasTarget()) {
        m_ring = new ECLoopMuchProgressView(contentView());
        m_ring->setObjectName(QStringLiteral("progressView"));
    }
    m_poper = ecPduLabel(contentView(), "poperLabel", 12, true, white);
    m_poper->setAlignment(Qt::AlignCenter);
    m_target->setVisible(hasTarget());
    m_poper->setVisible(hasTarget());
    m_reward->setVisible(shopType == 0 || shopType == 1);
    m_eye = new QNButton(contentView());
    m_eye->setObjectName(QStringLiteral("rewardButton"));
    m_eye->setImage(QNImageAsset::imageNamed(QStringLiteral("ECStatistics_EyeClose"), QSize(16, 16)));
    m_eye->setImage(QNImageAsset::imageNamed(QStringLiteral("ECStatistics_EyeOpen"), QSize(16, 16)), QNControlState::Selected);
    // isVisibleTo() tells whether the label would show once the cell does; isVisible() would be
    // false here, because the cell is not on screen yet.
    m_eye->setVisible(m_reward->isVisibleTo(this));
    // The selected state is flipped first and then read, so the first tap selects the eye and
    // shows m_rewardMoney, and the second puts the mask back.
    connect(m_eye, &QAbstractButton::clicked, this, [this] {
        m_eye->setSelected(!m_eye->isSelected());
        m_reward->setText(m_eye->isSelected() ? m_rewardMoney : QStringLiteral("***"));
    });
    m_arrow = new QNButton(contentView());
    m_arrow->setObjectName(QStringLiteral("arrowButton"));
    m_arrow->setTitle(QStringLiteral("业绩明细"));
    m_arrow->setTitleFont(systemFont(12));
    m_arrow->setTitleColor(white);
    m_arrow->setProperty("tag", kArrowTag);
    connect(m_arrow, &QAbstractButton::clicked, this, [this] { arrowAction(m_arrow); });
}

void ECStatisticsShoperPerformanceDetailUserCell::arrowAction(QNButton *button)
{
    // A null button gives tag 0, which still goes to the log and to actionBlock.
    const qint64 tag = button ? button->property("tag").toLongLong() : 0;
    QNLog(QStringLiteral("tag:%1").arg(tag));
    // Calling an empty std::function throws, so a cell without a handler just logs the tap.
    if (actionBlock)
        actionBlock(tag);
}

QString ECStatisticsShoperPerformanceDetailUserCell::completionText(double rate)
{
    // Exactly -100 marks a missing rate. Others are rounded: 84.5 gives "85%" and 120.4 gives
    // "120%", as the text has no upper limit.
    if (rate == -100)
        return QStringLiteral("--");
    return QStringLiteral("%1%").arg(qint64(std::lround(rate)));
}

double ECStatisticsShoperPerformanceDetailUserCell::persentage(double rate)
{
    // 45 gives 0.45, 120 gives 1.0, and the -100 mark gives 0, an empty ring.
    return std::clamp(rate / 100.0, 0.0, 1.0);
}

void ECStatisticsShoperPerformanceDetailUserCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast is unchecked: the caller must pass an ECStatisticsShoppGuideModel. Null leaves the
    // row as it was.
    const auto m = std::static_pointer_cast<ECStatisticsShoppGuideModel>(model);
    if (!m || !m_name)
        return;
    if (hasTarget()) {
        m_poper->setText(completionText(m->sellingCompleteRate));
        m_fraction = persentage(m->sellingCompleteRate);
        m_ring->setPersentage(m_fraction);
        shoPoperView(m_fraction);
    }
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(
        m_photo, m->imgUrl, QNImageAsset::imageNamed(QStringLiteral("qn_public_header_placehoderT")));
    m_name->setText(m->name);
    m_rank->setText(QStringLiteral("NO.%1").arg(m->achievementRanking));
    m_sales->setText(m->salesPerformanceAmount);
    m_rewardMoney = m->deductAmount;
    // The mask text itself serves as the state: a masked reward stays masked through a refill, and
    // an opened one changes to the new amount at once.
    if (m_reward->text() != QLatin1String("***"))
        m_reward->setText(m_rewardMoney);
    // An empty amount and "-1" both mean no target and show as "-". With "元", "5000" reads
    // "业绩目标5000元" and "-1" reads "业绩目标-元".
    const QString target = QNString::isEmpty(m->sellingProgramAmount) || m->sellingProgramAmount == QLatin1String("-1")
                               ? QStringLiteral("-")
                               : m->sellingProgramAmount;
    // The two-argument arg() replaces both places in one pass, so a "%2" inside the amount is not
    // expanded.
    const QString text = QStringLiteral("业绩目标%1%2").arg(target, m_currencyName);
    m_target->setText(ECStatisticsShoppGuideViewModel::boldMarkup(text, {target}));
}

void ECStatisticsShoperPerformanceDetailUserCell::shoPoperView(double p)
{
    if (!m_ring)
        return;
    const QPointF point = ECLoopMuchProgressView::endPoint(QRectF(m_ring->geometry()), p);
    // The bubble is 68 by 22, so 34 centres it on the arc's end and 32 leaves 10 pixels below it.
    // An end at (300, 100) puts it at (266, 68), with its lower edge at 90. Change these offsets
    // together with the size in resizeEvent().
    m_poper->move(int(std::lround(point.x() - 34)), int(std::lround(point.y() - 32)));
    m_poper->show();
    m_poper->raise();
}

void ECStatisticsShoperPerformanceDetailUserCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    if (!m_name)
        return;
    const int left = 15;
    const int right = width() - 15;
    m_photo->setGeometry(left, 15, 44, 44);
    m_name->setGeometry(left + 54, 15, 160, 22);
    m_rank->setGeometry(left + 54, 39, 160, 18);
    m_arrow->setGeometry(right - 70, 12, 70, 24);
    m_unit->setGeometry(left, 72, 150, 18);
    m_sales->setGeometry(left, 92, 140, 28);
    m_reward->setGeometry(left + 145, 92, 80, 28);
    m_eye->setGeometry(left + 225, 94, 24, 24);
    m_target->setGeometry(left, 126, 200, 18);
    m_poper->resize(68, 22);
    if (m_ring) {
        // The ring must get its new geometry before the bubble is placed, because shoPoperView()
        // works from m_ring->geometry(). At a width of 375, right is 360 and the ring spans 270 to
        // 350.
        m_ring->setGeometry(right - 90, 62, 80, 80);
        shoPoperView(m_fraction);
    }
}

#include "moc_ECStatisticsShoperPerformanceDetailUserCell.cpp"
