/*
 * Shows one revisit task as a title, a time line and either an arrow or an empty hint. The
 * constructor makes the labels once, dataFill writes a task into them each time the cell is given
 * a model, and resizeEvent places them by the cell's width. searchKey is read during the fill, so
 * it must be set before the model is.
 */
#include "ECCustomerRevisitCell.h"

#include "ECCusmainStyle.h"
#include "QNImageAsset.h"
#include "QNMarkupLabel.h"

#include <QLabel>
#include <QPixmap>

ECCustomerRevisitCell::ECCustomerRevisitCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    m_revisitTitleLabel = new QNMarkupLabel(content);
    m_revisitTitleLabel->setFont(ECCusmainStyle::systemFont(16, true));
    ECCusmainStyle::setTextColor(m_revisitTitleLabel, ECCusmainStyle::hex(ECCusmainStyle::kTitleHex));
    m_taskLabel = new QLabel(content);
    m_taskLabel->setTextFormat(Qt::PlainText);
    m_taskLabel->setFont(ECCusmainStyle::systemFont(13));
    ECCusmainStyle::setTextColor(m_taskLabel, ECCusmainStyle::hex(ECCusmainStyle::kContentHex));
    m_emptyTipLabel = new QLabel(QStringLiteral("暂无待回访客户"), content);
    m_emptyTipLabel->setFont(ECCusmainStyle::systemFont(13));
    m_emptyTipLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ECCusmainStyle::setTextColor(m_emptyTipLabel, ECCusmainStyle::theme(ECCusmainStyle::kMainFourId));
    m_rightArrowIcon = new QLabel(content);
    m_rightArrowIcon->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("qn_cell_arrow_right"))));
    m_rightArrowIcon->setScaledContents(true);
    // Clicks pass through the labels to the row beneath. The loop must stay after the last label
    // is made, since findChildren sees only existing children.
    for (QWidget *child : content->findChildren<QWidget *>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// A null model leaves the previous content in place. Arrow and hint are both set on every fill,
// because a reused cell may still show the other state.
void ECCustomerRevisitCell::dataFill(const QNBaseModelPtr &model)
{
    const auto task = std::static_pointer_cast<ECCustomerRevisitModel>(model);
    if (!task)
        return;
    m_revisitTitleLabel->setText(ECCusmainStyle::highlightedMarkup(task->title, searchKey));
    m_taskLabel->setText(QStringLiteral("任务时间：%1").arg(task->cyclicQuestTime));
    m_rightArrowIcon->setVisible(task->hasCustomers);
    m_emptyTipLabel->setVisible(!task->hasCustomers);
}

void ECCustomerRevisitCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int w = width();
    m_revisitTitleLabel->setGeometry(15, 16, w - 60, 24);
    m_taskLabel->setGeometry(15, 48, w - 130, 20);
    // Centred vertically: (85 - 16) / 2 gives 34 in whole numbers. In a cell 375 wide the arrow
    // starts at 344 and ends 15 short of the edge, in line with the hint below.
    m_rightArrowIcon->setGeometry(w - 31, (kHeight - 16) / 2, 16, 16);
    m_emptyTipLabel->setGeometry(w - 125, 48, 110, 20);
}

#include "moc_ECCustomerRevisitCell.cpp"
