#include "ECActivityPreheatingRulesView.h"

#include "ECRankingViewStyle.h"
#include "QNImageAsset.h"
#include "QNScreen.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>

#include <climits>

namespace {
QLabel *ecRulesOrnament(QWidget *parent, const QString &name)
{
    auto *icon = new QLabel(parent);
    icon->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(name)).scaled(10, 6, Qt::IgnoreAspectRatio,
                                                                             Qt::SmoothTransformation));
    return icon;
}

int ecRulesWidth() { return qMax(1, int(QNScreen::mainScreenWidth()) - 70); }
} // namespace

ECActivityPreheatingRulesView::ECActivityPreheatingRulesView(QWidget *parent) : QWidget(parent)
{
    using namespace ECRankingViewStyle;
    m_contentTitle = new QLabel(QStringLiteral("活动规则"), this);
    m_contentTitle->setTextFormat(Qt::PlainText);
    m_contentTitle->setFont(systemFont(15, true));
    m_contentTitle->setAlignment(Qt::AlignCenter);
    setTextColor(m_contentTitle, hex(kRulesTitle));
    m_leftIcon = ecRulesOrnament(this, QN_PICTURE("ECActivity_Rules_Left"));
    m_rightIcon = ecRulesOrnament(this, QN_PICTURE("ECActivity_Rules_Right"));

    m_contentScrollView = new QScrollArea(this);
    m_contentScrollView->setFrameShape(QFrame::NoFrame);
    m_contentScrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_contentScrollView->setWidgetResizable(false);
    m_contentScrollView->viewport()->setAutoFillBackground(false);
    m_contentScrollView->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    m_contentLabel = new QLabel;
    m_contentLabel->setTextFormat(Qt::PlainText);
    m_contentLabel->setFont(systemFont(14));
    m_contentLabel->setWordWrap(true);
    m_contentLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColor(m_contentLabel, hex(kRulesText));
    m_contentLabel->resize(0, 0);
    m_contentScrollView->setWidget(m_contentLabel);
    // Clear: the scroll area makes its widget fill its background; the card's white shows.
    m_contentLabel->setAutoFillBackground(false);
    layoutCard();
}

ECActivityPreheatingRulesView::~ECActivityPreheatingRulesView() = default;

void ECActivityPreheatingRulesView::setContentStr(const QString &contentStr)
{
    m_contentStr = contentStr;
    // Measured at the area's width with unlimited height: a short line keeps its own width.
    const QRect measured = QFontMetrics(m_contentLabel->font())
                               .boundingRect(QRect(0, 0, ecRulesWidth(), INT_MAX / 2),
                                             Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, contentStr);
    m_contentLabel->setText(contentStr);
    m_contentLabel->setGeometry(0, 0, contentStr.isEmpty() ? 0 : measured.width(), contentStr.isEmpty() ? 0 : measured.height());
    layoutCard();
}

void ECActivityPreheatingRulesView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutCard();
}

void ECActivityPreheatingRulesView::layoutCard()
{
    const int titleX = (width() - 100) / 2;
    m_contentTitle->setGeometry(titleX, 40, 100, 16);
    m_leftIcon->setGeometry(titleX - 10, 40 + 5, 10, 6);
    m_rightIcon->setGeometry(titleX + 100, 40 + 5, 10, 6);
    const int areaWidth = ecRulesWidth();
    const int top = 40 + 16 + 15;
    m_contentScrollView->setGeometry((width() - areaWidth) / 2, top, areaWidth, qMax(0, height() - 60 - top));
}

#include "moc_ECActivityPreheatingRulesView.cpp"
