#include "ECSendCouponsFailedCell.h"

#include "QNLine.h"

#include "ECSendCouponsStyle.h"

#include <QLabel>
#include <QPainter>

using namespace ECSendCouponsStyle;

namespace {
constexpr int kFcSide = 10;
constexpr int kFcLineHeight = 18;

// The white card with corners of radius 5 on the row's background.
class ECSendCouponsFailedCard final : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(hex(kWhiteHex));
        painter.drawRoundedRect(QRectF(rect()), 5, 5);
    }
};

QLabel *fcLabel(QWidget *parent, bool bold, const char *colorHex)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    label->setFont(couponFont(13, bold));
    setTextColor(label, hex(colorHex));
    return label;
}
} // namespace

ECSendCouponsFailedCell::ECSendCouponsFailedCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setAutoFillBackground(true);
    setBackground(this, theme(kRowBackgroundId));
    contentView()->setAutoFillBackground(true);
    setBackground(contentView(), theme(kRowBackgroundId));
    m_contentBG = new ECSendCouponsFailedCard(contentView());
    m_titleLabel = fcLabel(m_contentBG, true, kTitleHex);
    m_contentLabel = fcLabel(m_contentBG, false, kSecondaryHex);
    // Half a point: the thinnest line the screen draws.
    m_lineView = new QNLineView(hex(kDividerHex), m_contentBG, 0.5);
    m_failedDecTitle = fcLabel(m_contentBG, false, kSecondaryHex);
}

void ECSendCouponsFailedCell::setFailure(const std::shared_ptr<ECBatchSendCouponsFailureAsyncIssueCouponVoModel> &failure)
{
    m_failure = failure ? failure : std::make_shared<ECBatchSendCouponsFailureAsyncIssueCouponVoModel>();
    setBaseModel(m_failure);
}

void ECSendCouponsFailedCell::dataFill(const QNBaseModelPtr &model)
{
    if (!model || model.get() != static_cast<QNBaseModel *>(m_failure.get()))
        m_failure = std::make_shared<ECBatchSendCouponsFailureAsyncIssueCouponVoModel>();
    m_titleLabel->setText(m_failure->widName);
    m_contentLabel->setText(m_failure->cardTemplateName);
    m_failedDecTitle->setText(QStringLiteral("失败原因：%1").arg(m_failure->reason));
}

void ECSendCouponsFailedCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int cardWidth = width() - 2 * kFcSide;
    m_contentBG->setGeometry(kFcSide, 0, cardWidth, height() - kFcSide);
    const int textWidth = cardWidth - 2 * kFcSide;
    m_titleLabel->setGeometry(kFcSide, 10, textWidth, kFcLineHeight);
    m_contentLabel->setGeometry(kFcSide, m_titleLabel->geometry().bottom() + 1 + 5, textWidth, kFcLineHeight);
    m_lineView->setGeometry(kFcSide, 60, cardWidth - 2 * kFcSide, 1);
    m_failedDecTitle->setGeometry(kFcSide, 60 + 10, textWidth, kFcLineHeight);
}

#include "moc_ECSendCouponsFailedCell.cpp"
