/*
 * Lays a remark text box into a white panel with fixed side and bottom margins and an adjustable
 * top margin. The text is held by the text view alone; content() and setContent() pass straight
 * through to it.
 */
#include "ECBeachCityUserSendGoodHeaderView.h"

#include "ECCitySendStyle.h"
#include "QNPlaceholderTextView.h"

#include <cmath>

namespace {
constexpr int kRemarkBoxInset = 15;
constexpr double kRemarkBoxFont = 14;
} // namespace

ECBeachCityUserSendGoodHeaderView::ECBeachCityUserSendGoodHeaderView(QWidget *parent)
    : QWidget(parent)
{
    using namespace ECCitySendStyle;
    setBackground(this, theme(kWhiteId));
    m_textView = new QNPlaceholderTextView(this);
    m_textView->setObjectName(QStringLiteral("remarkTextView"));
    m_textView->setFont(citySendFont(kRemarkBoxFont));
    m_textView->setFrameShape(QFrame::NoFrame);
    // A scroll area draws its content on the viewport, so the grey is set there.
    setBackground(m_textView->viewport(), theme(kGreyFillId));
    m_textView->addPlaceHolder(QStringLiteral("请输入备注内容"));
}

ECBeachCityUserSendGoodHeaderView *ECBeachCityUserSendGoodHeaderView::xibView()
{
    return new ECBeachCityUserSendGoodHeaderView;
}

void ECBeachCityUserSendGoodHeaderView::setMargnTop(double top)
{
    m_margnTop = top;
    update();
    // Changing the margin does not resize the widget, so the layout is run by hand; the null event
    // marks that case.
    resizeEvent(nullptr);
}

QString ECBeachCityUserSendGoodHeaderView::content() const
{
    return m_textView->toPlainText();
}

void ECBeachCityUserSendGoodHeaderView::setContent(const QString &text)
{
    m_textView->setPlainText(text);
}

void ECBeachCityUserSendGoodHeaderView::resizeEvent(QResizeEvent *event)
{
    if (event)
        QWidget::resizeEvent(event);
    const int top = int(std::lround(m_margnTop));
    // At 375 by 245 with a margin of 10 the box is 345 wide and 220 high. A panel too small for
    // its margins gives 0 instead of a negative size.
    m_textView->setGeometry(kRemarkBoxInset, top, qMax(0, width() - 2 * kRemarkBoxInset),
                            qMax(0, height() - top - kRemarkBoxInset));
}

#include "moc_ECBeachCityUserSendGoodHeaderView.cpp"
