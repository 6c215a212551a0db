#include "ECRightsStatusFooterView.h"

#include "ECRightsOperationStyle.h"
#include "QNPlaceholderTextView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
namespace RsfStyle = ECRightsOperationStyle;

QLabel *rsfLabel(QWidget *parent, const QString &text, double size, const char *colour)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(RsfStyle::font(size));
    RsfStyle::textColour(label, RsfStyle::theme(colour));
    return label;
}

QLabel *rsfLine(QWidget *parent, QVBoxLayout *column, const QString &caption)
{
    auto *line = new QWidget(parent);
    RsfStyle::paint(line, RsfStyle::theme(RsfStyle::kWhite));
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(RsfStyle::kMargin, 0, RsfStyle::kMargin, 0);
    row->addWidget(rsfLabel(line, caption, 14, RsfStyle::kGrey));
    row->addStretch(1);
    QLabel *value = rsfLabel(line, QString(), 14, RsfStyle::kBlack);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(value);
    line->setFixedHeight(44);
    column->addWidget(line);
    return value;
}
} // namespace

ECRightsStatusFooterView::ECRightsStatusFooterView(QWidget *parent)
    : QWidget(parent)
{
    RsfStyle::paint(this, RsfStyle::theme(RsfStyle::kGreyFill));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, RsfStyle::kMargin, 0, 0);
    column->setSpacing(0);
    m_statusLabel = rsfLine(this, column, QStringLiteral("售后类型"));
    m_priceLabel = rsfLine(this, column, QStringLiteral("退款金额"));

    m_noticeBgView = new QWidget(this);
    RsfStyle::paint(m_noticeBgView, RsfStyle::theme(RsfStyle::kWhite));
    auto *noticeLayout = new QVBoxLayout(m_noticeBgView);
    noticeLayout->setContentsMargins(RsfStyle::kMargin, 10, RsfStyle::kMargin, 10);
    m_noticeLabel = rsfLabel(m_noticeBgView, QString(), 13, RsfStyle::kAccent);
    m_noticeLabel->setWordWrap(true);
    noticeLayout->addWidget(m_noticeLabel);
    column->addSpacing(10);
    column->addWidget(m_noticeBgView);
    m_noticeBgView->hide();

    auto *reasonPanel = new QWidget(this);
    RsfStyle::paint(reasonPanel, RsfStyle::theme(RsfStyle::kWhite));
    auto *reasonLayout = new QVBoxLayout(reasonPanel);
    reasonLayout->setContentsMargins(RsfStyle::kMargin, 10, RsfStyle::kMargin, 10);
    reasonLayout->addWidget(rsfLabel(reasonPanel, QStringLiteral("拒绝原因"), 14, RsfStyle::kBlack));
    m_textView = new QNPlaceholderTextView(reasonPanel);
    m_textView->setFixedHeight(RsfStyle::kReasonHeight);
    m_textView->setFont(RsfStyle::font(14));
    m_textView->addPlaceHolder(QStringLiteral("请输入拒绝原因"));
    m_textView->setMaxLength(RsfStyle::kReasonLimit);
    reasonLayout->addWidget(m_textView);
    column->addSpacing(10);
    column->addWidget(reasonPanel);
    column->addStretch(1);
}

void ECRightsStatusFooterView::refreshDataWithStatusStr(const QString &statusStr, const QString &refundStr,
                                                        const QString &notice)
{
    m_noticeBgView->setVisible(!notice.isEmpty());
    m_noticeLabel->setText(notice);
    m_statusLabel->setText(statusStr);
    m_priceLabel->setText(currencySign + refundStr);
}

void ECRightsStatusFooterView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

#include "moc_ECRightsStatusFooterView.cpp"
