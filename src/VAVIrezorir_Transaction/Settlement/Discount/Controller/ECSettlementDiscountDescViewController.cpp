#include "ECSettlementDiscountDescViewController.h"

#include "ECSettlementDiscountStyle.h"
#include "PZIphoneAdaptation.h"
#include "PZThemeManager.h"
#include "QNMarkupLabel.h"
#include "UIColor_PZ.h"
#include "UIImageView_PZ.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

ECSettlementDiscountDescViewController::ECSettlementDiscountDescViewController(QWidget *parent)
    : ECTSBaseModalPresentationViewController(parent)
{
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("discountDescPanel"));
    m_panel->setAutoFillBackground(true);
    QPalette palette = m_panel->palette();
    palette.setColor(QPalette::Window, UIColor_PZ::shex(QLatin1String(ECSettlementDiscountStyle::kCardBackground)));
    m_panel->setPalette(palette);

    m_titleLabel = new QLabel(QStringLiteral("优惠说明"), m_panel);
    QFont bold = m_titleLabel->font();
    bold.setPixelSize(15);
    bold.setBold(true);
    m_titleLabel->setFont(bold);
    QPalette title = m_titleLabel->palette();
    title.setColor(QPalette::WindowText, PZThemeManager::tm_colorWithID(QStringLiteral("kMain_two")));
    m_titleLabel->setPalette(title);

    m_closeButton = new QPushButton(m_panel);
    m_closeButton->setFlat(true);
    m_closeButton->setIcon(QIcon(QPixmap::fromImage(UIImageView_PZ::imageNamed(QStringLiteral("EC_ob_close")))));
    connect(m_closeButton, &QPushButton::clicked, this, &ECSettlementDiscountDescViewController::onTapCloseBtnAction);

    for (const QString &line : {QStringLiteral("会员优惠 = 所有会员价商品的会员优惠总金额"),
                                QStringLiteral("单个商品的会员优惠 = 销售价-积分-优惠券-会员价")}) {
        auto *label = new QNMarkupLabel(QNMarkup::composedRules(), m_panel);
        label->setWordWrap(true);
        label->setText(richLine(line));
        m_lineLabels.append(label);
    }
    setAnimationView(m_panel);
    placePanel();
}

QString ECSettlementDiscountDescViewController::richLine(const QString &line)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    // The term ends before the space that precedes "=".
    const qsizetype termEnd = equals > 0 ? equals - 1 : 0;
    const QString term = line.left(termEnd).toHtmlEscaped();
    const QString rest = line.mid(termEnd).toHtmlEscaped();
    return QStringLiteral("<span style=\"font-size:12px;font-weight:bold;color:%1\">%2</span>"
                          "<span style=\"font-size:12px;color:%3\">%4</span>")
        .arg(PZThemeManager::tm_colorWithID(QStringLiteral("kMain_three")).name(), term,
             PZThemeManager::tm_colorWithID(QStringLiteral("kMain_four")).name(), rest);
}

void ECSettlementDiscountDescViewController::onTapCloseBtnAction()
{
    dismiss();
}

void ECSettlementDiscountDescViewController::resizeEvent(QResizeEvent *event)
{
    ECTSBaseModalPresentationViewController::resizeEvent(event);
    placePanel();
}

void ECSettlementDiscountDescViewController::placePanel()
{
    using namespace ECSettlementDiscountStyle;
    const int w = width();
    const int h = int(kDescSheetHeight + (PZIphoneAdaptation::isIPhoneX() ? kHomeIndicator : 0));
    m_panel->resize(w, h);
    m_titleLabel->setGeometry(15, 15, w - 80, 22);
    // The close button's touch area reaches 5 points past its picture on every side.
    m_closeButton->setGeometry(w - 15 - 24 - 5, 15 - 5, 24 + 10, 24 + 10);
    int top = 15 + 22 + 15;
    for (QLabel *label : m_lineLabels) {
        label->setGeometry(15, top, w - 30, 18);
        top += 18 + 15;
    }
}

#include "moc_ECSettlementDiscountDescViewController.cpp"
