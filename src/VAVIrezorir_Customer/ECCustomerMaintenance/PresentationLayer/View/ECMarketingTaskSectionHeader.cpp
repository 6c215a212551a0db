/*
 * Keeps a 40-high card at the bottom of the header and redraws it from two flags, folded and all
 * completed. A press flips the fold flag, reshapes the card and then reports the new state through
 * the block. The titles are built only in setIsAllCompleted, from completeTaskCount, so the count
 * has to be assigned before that call and the call repeated when the count changes. Resizing and
 * each flag setter end in applyCorners, since the card's mask depends on both its width and the
 * fold flag.
 */
#include "ECMarketingTaskSectionHeader.h"

#include "ECCusmainStyle.h"
#include "QNImageAsset.h"

#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QRegion>

namespace {
constexpr int kMtsSide = 10;
constexpr int kMtsCardHeight = 40;
constexpr double kMtsRadius = 5;
} // namespace

ECMarketingTaskSectionHeader::ECMarketingTaskSectionHeader(QWidget *parent) : QWidget(parent)
{
    m_containerView = new QWidget(this);
    m_containerView->setAutoFillBackground(true);
    QPalette palette = m_containerView->palette();
    palette.setColor(QPalette::Window, ECCusmainStyle::theme(ECCusmainStyle::kWhiteId));
    m_containerView->setPalette(palette);
    m_taskStatusButton = new QPushButton(m_containerView);
    m_taskStatusButton->setFlat(true);
    m_taskStatusButton->setCheckable(true);
    m_taskStatusButton->setFont(ECCusmainStyle::systemFont(14));
    m_arrowButton = new QPushButton(m_containerView);
    m_arrowButton->setFlat(true);
    m_arrowButton->setCheckable(true);
    QIcon arrow;
    arrow.addPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("am_icon_arrow_down_black_28_32"))), QIcon::Normal,
                    QIcon::Off);
    m_arrowButton->setIcon(arrow);
    m_separatedLine = new QWidget(m_containerView);
    m_separatedLine->setAutoFillBackground(true);
    // None of the children takes the mouse, so a press over the button or the arrow lands on the
    // header, and mousePressEvent is the one place that reacts to it.
    for (QWidget *child : {static_cast<QWidget *>(m_containerView), static_cast<QWidget *>(m_taskStatusButton),
                           static_cast<QWidget *>(m_arrowButton), m_separatedLine})
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString ECMarketingTaskSectionHeader::statusText() const
{
    return m_taskStatusButton->isChecked() ? m_selectedTitle : m_normalTitle;
}

// Does not call the block, so the page can set a state without being called back.
void ECMarketingTaskSectionHeader::setIsFolder(bool folder)
{
    m_isFolder = folder;
    m_separatedLine->setHidden(folder);
    applyCorners();
}

void ECMarketingTaskSectionHeader::setIsAllCompleted(bool allCompleted)
{
    m_isAllCompleted = allCompleted;
    m_taskStatusButton->setChecked(allCompleted);
    m_arrowButton->setHidden(allCompleted);
    QPalette palette = m_separatedLine->palette();
    palette.setColor(QPalette::Window, ECCusmainStyle::hex(allCompleted ? ECCusmainStyle::kKeyHex : ECCusmainStyle::kLineHex));
    m_separatedLine->setPalette(palette);
    m_normalTitle = QStringLiteral("已完成任务 %1 项").arg(completeTaskCount);
    m_selectedTitle = QStringLiteral("当前 %1 项任务均已完成").arg(completeTaskCount);
    // statusText() picks a title by the checked flag, so the flag and both titles must be up to
    // date by now.
    m_taskStatusButton->setText(statusText());
    m_taskStatusButton->setStyleSheet(QStringLiteral("QPushButton { border: none; text-align: %1; color: %2; }")
                                          .arg(allCompleted ? QStringLiteral("center") : QStringLiteral("left"),
                                               ECCusmainStyle::hex(ECCusmainStyle::kTitleHex).name()));
    // The status button's width depends on the mode; the null event reruns the layout without a
    // real resize.
    resizeEvent(nullptr);
}

void ECMarketingTaskSectionHeader::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    if (m_isAllCompleted)
        return;
    // Flipped before the block runs, so the block gets the state after the press: true when an
    // unfolded section was pressed.
    setIsFolder(!m_isFolder);
    m_arrowButton->setChecked(!m_isFolder);
    if (didClickSectionHeaderBlock)
        didClickSectionHeaderBlock(m_isFolder);
}

void ECMarketingTaskSectionHeader::resizeEvent(QResizeEvent *event)
{
    if (event)
        QWidget::resizeEvent(event);
    const int w = std::max(0, width() - 2 * kMtsSide);
    // At a height of 50 the card starts at 50 - 40 = 10. At a width of 375, w is 355: the status
    // button ends at 15 + 295 = 310, just before the arrow at 315, or is 325 wide when the arrow
    // is hidden.
    m_containerView->setGeometry(kMtsSide, height() - kMtsCardHeight, w, kMtsCardHeight);
    if (m_isAllCompleted)
        m_taskStatusButton->setGeometry(15, 0, w - 30, kMtsCardHeight);
    else
        m_taskStatusButton->setGeometry(15, 0, w - 60, kMtsCardHeight);
    m_arrowButton->setGeometry(w - 40, 0, 30, kMtsCardHeight);
    m_separatedLine->setGeometry(15, kMtsCardHeight - 1, w - 30, 1);
    applyCorners();
}

void ECMarketingTaskSectionHeader::applyCorners()
{
    const QRectF box(0, 0, m_containerView->width(), kMtsCardHeight);
    QPainterPath path;
    path.addRoundedRect(box, kMtsRadius, kMtsRadius);
    if (!m_isFolder) {
        // Unfolded: the card goes on below, only the top corners are round.
        path.addRect(QRectF(0, box.height() / 2, box.width(), box.height() / 2));
        // The square lower half overlaps the rounded box. The default odd-even rule would make
        // that overlap a hole; winding keeps it filled.
        path.setFillRule(Qt::WindingFill);
    }
    m_containerView->setMask(QRegion(path.simplified().toFillPolygon().toPolygon()));
}

#include "moc_ECMarketingTaskSectionHeader.cpp"
