#include "AMPrintSetupTVCell.h"

#include "AMAccountCentreStyle.h"
#include "PZImageView.h"
#include "PZLabel.h"
#include "QNImageAsset.h"
#include "UIFont_PZ.h"
#include "UIView_PZ.h"

#include <QPainter>

namespace {
// A frame is whole pixels: the line paints its half point at the top of a one-pixel frame.
class AMPrintSetupTopLine : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.fillRect(QRectF(0, 0, width(), AMPrintSetupTVCell::kTopLineHeight), AMAccountCentreStyle::lineColor());
    }
};
} // namespace

AMPrintSetupTVCell::AMPrintSetupTVCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    // A plain list without separators: the rows part by their own top line alone. The row is
    // white on the page's grey, as a phone's list row is by default.
    setShowsSeparator(false);
    UIView_PZ::setBackgroundColor(this, QBrush(Qt::white));
    QWidget *content = contentView();
    m_topLineView = new AMPrintSetupTopLine(content);
    m_topLineView->setObjectName(QStringLiteral("topLineView"));
    m_titleLabel = PZLabel::label(QString(), AMAccountCentreStyle::textColor(), UIFont_PZ::barndFontWithFontType(14));
    m_titleLabel->setParent(content);
    m_titleLabel->setBackgroundColor(std::nullopt);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_arrowIcon = new PZImageView(QNImageAsset::imageNamed(QStringLiteral("am_icon_arrow_right_gary")), content);
}

void AMPrintSetupTVCell::updateTitle(const QString &title)
{
    m_titleLabel->setText(title);
}

void AMPrintSetupTVCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int w = contentView()->width();
    const int h = contentView()->height();
    const int side = AMAccountCentreStyle::kSideInset;
    m_titleLabel->setGeometry(side, 0, qMax(0, w - side - 50), h);
    m_arrowIcon->setGeometry(w - 14 - 14, (h - 14) / 2, 14, 14);
    m_topLineView->setGeometry(side, 0, qMax(0, w - 2 * side), 1);
}

#include "moc_AMPrintSetupTVCell.cpp"
