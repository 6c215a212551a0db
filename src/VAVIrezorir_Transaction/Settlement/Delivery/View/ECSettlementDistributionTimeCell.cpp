/*
 * Shows a caption, a required mark, the chosen time and an arrow on one white panel that covers
 * the whole content view. Filling sets the texts and the mark's visibility, resizing changes the
 * available space, and both finish in placeViews(), which computes the row from left to right and
 * fits the time text between the mark and the arrow. All the views let mouse events through, so
 * the cell sends no message itself.
 */
#include "ECSettlementDistributionTimeCell.h"

#include "ECSettlementDeliveryExtensionModel.h"
#include "ECSettlementDeliveryStyle.h"
#include "QNImageAsset.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>

namespace {
constexpr int kDtRequireWidth = 8;
constexpr int kDtGap = 5;
} // namespace

ECSettlementDistributionTimeCell::ECSettlementDistributionTimeCell(CellStyle style, const QString &reuseIdentifier,
                                                                   QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    namespace S = ECSettlementDeliveryStyle;
    // The panel is the parent of the other views, so their coordinates are relative to it;
    // placeViews() keeps it at 0, 0 with the content view's size, which makes both coordinate
    // systems agree.
    m_topView = new QWidget(contentView());
    m_topView->setObjectName(QStringLiteral("distributionTimeTop"));
    S::setBackground(m_topView, S::hex(S::kWhite));
    m_leftTitleLabel = new QLabel(QStringLiteral("配送时间"), m_topView);
    m_leftTitleLabel->setFont(S::systemFont(15));
    S::setTextColor(m_leftTitleLabel, S::hex(S::kBlack));
    m_requireLabel = new QLabel(QStringLiteral("*"), m_topView);
    m_requireLabel->setObjectName(QStringLiteral("distributionTimeRequire"));
    m_requireLabel->setFont(S::systemFont(15));
    m_requireLabel->setAlignment(Qt::AlignCenter);
    S::setTextColor(m_requireLabel, S::hex(S::kRequireText));
    m_contentLabel = new QLabel(m_topView);
    m_contentLabel->setTextFormat(Qt::PlainText); // the server's option names, never markup
    m_contentLabel->setObjectName(QStringLiteral("distributionTimeContent"));
    m_contentLabel->setFont(S::systemFont(15));
    m_contentLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_contentLabel->setWordWrap(true);
    S::setTextColor(m_contentLabel, S::hex(S::kTitleText));
    m_rightArrow = new QLabel(m_topView);
    m_rightArrow->setPixmap(QPixmap::fromImage(
        QNImageAsset::imageFitting(QStringLiteral("qn_public_rightarrows"), QSize(S::kArrowSize, S::kArrowSize))));
    m_rightArrow->setScaledContents(true);
    // The row takes the touch; the module opens the picker.
    for (QWidget *view : {static_cast<QWidget *>(m_topView), static_cast<QWidget *>(m_leftTitleLabel),
                          static_cast<QWidget *>(m_requireLabel), static_cast<QWidget *>(m_contentLabel),
                          static_cast<QWidget *>(m_rightArrow)})
        view->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Expects a delivery row, as the cast does not check the type. With a null model the cell keeps
// what it showed before.
void ECSettlementDistributionTimeCell::dataFill(const QNBaseModelPtr &model)
{
    const auto *row = static_cast<const ECSettlementDeliveryExtensionModel *>(model.get());
    if (!row)
        return;
    // Only the visibility changes: placeViews() reserves the mark's width either way, so the time
    // text has the same room in required and optional rows.
    m_requireLabel->setVisible(row->isRequire);
    // At most two lines: longer texts are cut at the second line's end by the label's height.
    m_contentLabel->setText(row->content);
    placeViews();
}

void ECSettlementDistributionTimeCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    placeViews();
}

void ECSettlementDistributionTimeCell::placeViews()
{
    namespace S = ECSettlementDeliveryStyle;
    const int w = contentView()->width();
    const int h = contentView()->height();
    m_topView->setGeometry(0, 0, w, h);
    // The caption's width is measured from the label's own font and text, so changing either moves
    // the mark and the time text along with it.
    const int titleWidth = QFontMetrics(m_leftTitleLabel->font()).horizontalAdvance(m_leftTitleLabel->text()) + 1;
    m_leftTitleLabel->setGeometry(S::kSide, 0, titleWidth, h);
    const int requireX = S::kSide + titleWidth + kDtGap;
    m_requireLabel->setGeometry(requireX, 0, kDtRequireWidth, h);
    const int arrowX = w - S::kSide - S::kArrowSize;
    m_rightArrow->setGeometry(arrowX, (h - S::kArrowSize) / 2, S::kArrowSize, S::kArrowSize);
    // For a caption measuring 60 in a row 375 wide, the title gets 61, the mark starts at 15 + 61
    // + 5 = 81 and the time text at 81 + 8 + 5 = 94. The arrow starts at 375 - 15 - 22 = 338,
    // which leaves 338 - 5 - 94 = 239 for the text.
    const int contentX = requireX + kDtRequireWidth + kDtGap;
    const int lineHeight = QFontMetrics(m_contentLabel->font()).lineSpacing();
    // The label is two lines high or as high as the row, whichever is less, and is then centred.
    // With a line spacing of 21, a row 50 high gives a height of 42 at y = 4, and a row 30 high
    // gives 30 at y = 0.
    const int contentHeight = qMin(h, 2 * lineHeight);
    m_contentLabel->setGeometry(contentX, (h - contentHeight) / 2, qMax(0, arrowX - kDtGap - contentX), contentHeight);
}

#include "moc_ECSettlementDistributionTimeCell.cpp"
