/*
 * Draws one marketing task on a white panel inset from the cell's sides, with a separating line or
 * rounded bottom corners. dataFill writes the texts and reads searchKey, which must be set
 * beforehand. The corner state is independent of the model: setIsNeedCircleCorner stores it, and
 * applyCorners turns it into a mask on the panel. resizeEvent rebuilds that mask because it
 * depends on the panel's width.
 */
#include "ECMarketingTaskEndCell.h"

#include "ECCusmainStyle.h"
#include "QNMarkupLabel.h"

#include <QLabel>
#include <QPainterPath>
#include <QRegion>

namespace {
constexpr int kMteSide = 10;
constexpr double kMteRadius = 5;

// Fills through the palette, which paints a plain child widget only when autoFillBackground is on.
void mteFill(QWidget *view, const QColor &color)
{
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, color);
    view->setPalette(palette);
}
} // namespace

ECMarketingTaskEndCell::ECMarketingTaskEndCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    m_containerView = new QWidget(contentView());
    mteFill(m_containerView, ECCusmainStyle::theme(ECCusmainStyle::kWhiteId));
    m_taskTitleLabel = new QNMarkupLabel(m_containerView);
    m_taskTitleLabel->setFont(ECCusmainStyle::systemFont(15, true));
    ECCusmainStyle::setTextColor(m_taskTitleLabel, ECCusmainStyle::hex(ECCusmainStyle::kTitleHex));
    m_taskContentLabel = new QLabel(m_containerView);
    m_taskContentLabel->setTextFormat(Qt::PlainText);
    m_taskContentLabel->setFont(ECCusmainStyle::systemFont(13));
    ECCusmainStyle::setTextColor(m_taskContentLabel, ECCusmainStyle::hex(ECCusmainStyle::kContentHex));
    m_timeLabel = new QLabel(m_containerView);
    m_timeLabel->setTextFormat(Qt::PlainText);
    m_timeLabel->setFont(ECCusmainStyle::systemFont(12));
    ECCusmainStyle::setTextColor(m_timeLabel, ECCusmainStyle::theme(ECCusmainStyle::kMainFourId));
    m_separatedLine = new QWidget(m_containerView);
    mteFill(m_separatedLine, ECCusmainStyle::hex(ECCusmainStyle::kLineHex));
    // Covers the labels inside the panel as well, so clicks anywhere on it reach the row.
    m_containerView->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ECMarketingTaskEndCell::dataFill(const QNBaseModelPtr &model)
{
    const auto task = std::static_pointer_cast<ECMarketingTaskModel>(model);
    if (!task)
        return;
    m_taskTitleLabel->setText(ECCusmainStyle::highlightedMarkup(task->title, searchKey));
    m_taskContentLabel->setText(QStringLiteral("任务：%1").arg(task->questIndexText()));
    m_timeLabel->setText(task->cyclicQuestTime);
}

// Rounded corners and the separating line exclude each other. dataFill does not reset this state,
// so a reused cell keeps its last value until the table sets it again.
void ECMarketingTaskEndCell::setIsNeedCircleCorner(bool need)
{
    m_isNeedCircleCorner = need;
    m_separatedLine->setHidden(need);
    applyCorners();
}

void ECMarketingTaskEndCell::applyCorners()
{
    if (!m_isNeedCircleCorner) {
        m_containerView->clearMask();
        return;
    }
    // The bottom corners rounded: a rounded rectangle whose top half is squared off.
    const QRectF box(0, 0, m_containerView->width(), kHeight);
    QPainterPath path;
    path.addRoundedRect(box, kMteRadius, kMteRadius);
    path.addRect(QRectF(0, 0, box.width(), box.height() / 2));
    // The rectangle overlaps the upper half of the rounded one. The default odd-even rule would
    // leave that overlap as a hole; winding fill joins the two shapes, and it has to be set before
    // simplified() evaluates the path.
    path.setFillRule(Qt::WindingFill);
    m_containerView->setMask(QRegion(path.simplified().toFillPolygon().toPolygon()));
}

void ECMarketingTaskEndCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    // A cell 375 wide gives a panel of 355; one narrower than 20 gives 0 instead of a negative
    // width.
    const int w = std::max(0, width() - 2 * kMteSide);
    m_containerView->setGeometry(kMteSide, 0, w, kHeight);
    m_taskTitleLabel->setGeometry(15, 10, w - 30, 22);
    m_taskContentLabel->setGeometry(15, 34, w - 30, 18);
    m_timeLabel->setGeometry(15, 52, w - 30, 16);
    m_separatedLine->setGeometry(15, kHeight - 1, w - 30, 1);
    // Must follow the panel's setGeometry, as the mask is cut from its current width and an old
    // one would clip a widened panel.
    applyCorners();
}

#include "moc_ECMarketingTaskEndCell.cpp"
