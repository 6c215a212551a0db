/*
 * Lays out an icon at the left and a text beside it, both centred on the same horizontal line. The
 * constructor builds the children and places them, and each resize places them again. Setting a
 * model loads the icon and shortens the text for the label's current width, so the cell should
 * have its final width before that call.
 */
#include "ECCustomerBehaviorCell.h"

#include "ECGuideWorkBenchStyle.h"
#include "PZImageView.h"
#include "UIImageView_ECExtension.h"

#include <QLabel>

namespace {
constexpr int kBehaviorIconSide = 40;
constexpr int kBehaviorInset = 10;
} // namespace

ECCustomerBehaviorCell::ECCustomerBehaviorCell(const QRect &frame, QWidget *parent) : QWidget(parent)
{
    setGeometry(frame);
    m_icon = new PZImageView(this);
    m_icon->resize(kBehaviorIconSide, kBehaviorIconSide);
    m_icon->setCornerRadius(5);
    m_contentLabel = new QLabel(this);
    m_contentLabel->setWordWrap(true);
    m_contentLabel->setFont(ECGuideWorkBenchStyle::bold(13));
    m_contentLabel->setStyleSheet(QStringLiteral("color: %1; background: white;")
                                      .arg(ECGuideWorkBenchStyle::css(ECGuideWorkBenchStyle::kBehaviorText)));
    m_contentLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // As high as the cell's frame at creation; the text keeps to two lines inside it.
    m_labelHeight = frame.height();
    // The geometry was set before the children existed, so they are placed here; setInfoModel
    // measures the label's width and depends on it.
    layoutCell();
}

void ECCustomerBehaviorCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutCell();
}

// A cell created 300 wide and 60 high puts the icon at (10, 10) and the label at x 60, y 0, 230
// wide and 60 high. If the cell grows later, the label keeps its creation height and stays centred
// on the icon.
void ECCustomerBehaviorCell::layoutCell()
{
    const int iconY = (height() - kBehaviorIconSide) / 2;
    m_icon->setGeometry(kBehaviorInset, iconY, kBehaviorIconSide, kBehaviorIconSide);
    const int left = kBehaviorInset + kBehaviorIconSide + kBehaviorInset;
    const int labelHeight = qMin(m_labelHeight, qMax(0, height()));
    m_contentLabel->setGeometry(left, iconY + kBehaviorIconSide / 2 - labelHeight / 2,
                                qMax(0, width() - left - kBehaviorInset), labelHeight);
}

void ECCustomerBehaviorCell::setInfoModel(const ECGuiWorkBenchCustomerBehaviorInfoModel &infoModel)
{
    m_infoModel = infoModel;
    UIImageView_ECExtension::ec_setThumbnailWithURLString(m_icon, infoModel.iconUrl, QSizeF(30, 30), 70);
    // At most two lines, cut in the middle.
    const QFontMetrics metrics(m_contentLabel->font());
    // At least 1, so that a cell too narrow for any text still gives a valid measuring width.
    const int width = qMax(1, m_contentLabel->width());
    QString text = infoModel.content;
    // The tall rectangle leaves the width as the only limit while wrapping. The cut treats two
    // lines as one long line, less two average characters for the room lost where the line breaks:
    // a width of 230 allows 460 minus those two.
    if (metrics.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, text).height() > 2 * metrics.lineSpacing())
        text = metrics.elidedText(text, Qt::ElideMiddle, 2 * width - metrics.averageCharWidth() * 2);
    m_contentLabel->setText(text);
}

#include "moc_ECCustomerBehaviorCell.cpp"
