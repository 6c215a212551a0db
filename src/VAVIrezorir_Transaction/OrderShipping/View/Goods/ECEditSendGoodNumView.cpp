/*
 * Turns typed text into a judged quantity and a popup height. An edit goes to textChanged, which
 * gets a judgement from ECShipQuantityRule and sets the save button, the error text and the gap
 * above the buttons from it. That gap, m_buttonsTop, is shared state: contentHeight and
 * layoutViews both compute from it, and setButtonsTop changes it at once or step by step, emitting
 * contentHeightChanged so that a host can resize the view. Saving judges the text afresh rather
 * than relying on the last edit.
 */
#include "ECEditSendGoodNumView.h"
#include "QNLine.h"

#include "ECShipGoodsStyle.h"
#include "ECShipQuantityRule.h"
#include "PZAnimationClock.h"
#include "QNScreen.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVariantAnimation>

namespace {
// m_buttonsTop starts at the same 23 in the class; if the two differed, the first edit within the
// limit would already move the buttons.
constexpr double kEditNumButtonsTop = 23;
constexpr double kEditNumButtonsTopOver = 50;
constexpr int kEditNumTitleTop = 15;
constexpr int kEditNumTitleHeight = 25;
constexpr int kEditNumCountHeight = 18;
constexpr int kEditNumBoxHeight = 75;
constexpr int kEditNumButtonHeight = 40;
constexpr int kEditNumBottom = 18;

// Adds up everything above the input box: 15 + 25 + 10 + 18 + 15 = 83. The 10 between title and
// count is written out again in layoutViews, so change both together.
int editNumBoxTop() { return kEditNumTitleTop + kEditNumTitleHeight + 10 + kEditNumCountHeight + 15; }
} // namespace

ECEditSendGoodNumView::ECEditSendGoodNumView(qint64 maxCount, QWidget *parent)
    : QWidget(parent), m_maxCount(maxCount)
{
    using namespace ECShipGoodsStyle;
    setObjectName(QStringLiteral("ECEditSendGoodNumView"));
    // White, drawn rounded by its host (the editor) rather than filled square here.

    m_titleLabel = new QLabel(QStringLiteral("编辑发货数量"), this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setFont(shipFont(18, true));
    setTextColor(m_titleLabel, hex(kTitleHex));

    m_goodsNumLabel = new QLabel(QStringLiteral("可发货数量：%1件").arg(maxCount), this);
    m_goodsNumLabel->setObjectName(QStringLiteral("goodsNumLabel"));
    m_goodsNumLabel->setFont(shipFont(13));
    setTextColor(m_goodsNumLabel, hex(kTitleHex));

    m_textBgView = new QWidget(this);
    m_textBgView->setObjectName(QStringLiteral("textBgView"));
    m_textBgView->setStyleSheet(QStringLiteral("QWidget#textBgView{background:%1;border-radius:5px;}")
                                    .arg(hex(kInputBoxHex).name()));
    m_textBgView->setAttribute(Qt::WA_StyledBackground);

    m_goodsNumTextField = new QLineEdit(m_textBgView);
    m_goodsNumTextField->setObjectName(QStringLiteral("goodsNumTextField"));
    m_goodsNumTextField->setFont(shipFont(30, true));
    m_goodsNumTextField->setFrame(false);
    m_goodsNumTextField->setPlaceholderText(QStringLiteral("请输入发货数量"));
    m_goodsNumTextField->setInputMethodHints(Qt::ImhDigitsOnly);
    m_goodsNumTextField->setStyleSheet(QStringLiteral("QLineEdit{background:transparent;border:none;color:%1;}")
                                           .arg(hex(kBlackHex).name()));
    {
        QPalette pal = m_goodsNumTextField->palette();
        pal.setColor(QPalette::PlaceholderText, hex(kPlaceholderHex));
        m_goodsNumTextField->setPalette(pal);
    }
    // textEdited fires for typing but not for setText, which is how setDeliveryNumn fills the
    // field without a judgement.
    connect(m_goodsNumTextField, &QLineEdit::textEdited, this, [this](const QString &text) { textChanged(text); });

    m_desLabel = new QLabel(QStringLiteral("件"), m_textBgView);
    m_desLabel->setObjectName(QStringLiteral("desLabel"));
    m_desLabel->setFont(shipFont(15));
    setTextColor(m_desLabel, hex(kTitleHex));

    // The field's underline, half a point high.
    m_lineView = new QNLineView(hex(kLineHex), m_textBgView);
    m_lineView->setObjectName(QStringLiteral("lineView"));

    m_errorLabel = new QLabel(QStringLiteral("输入数量不得超过剩余发货数量"), this);
    m_errorLabel->setObjectName(QStringLiteral("errorLabel"));
    m_errorLabel->setFont(shipFont(13));
    setTextColor(m_errorLabel, hex(kErrorHex));
    m_errorLabel->hide();

    m_cannalBtn = new QPushButton(QStringLiteral("取消"), this);
    m_cannalBtn->setObjectName(QStringLiteral("cannalBtn"));
    m_cannalBtn->setFont(shipFont(15));
    m_cannalBtn->setStyleSheet(QStringLiteral("QPushButton{color:%1;border:1px solid %2;border-radius:20px;background:%3;}")
                                   .arg(hex(kTitleHex).name(), hex(kLineHex).name(), hex(kWhiteHex).name()));
    connect(m_cannalBtn, &QPushButton::clicked, this, [this] { cancelAction(); });

    m_sureBtn = new QPushButton(QStringLiteral("保存"), this);
    m_sureBtn->setObjectName(QStringLiteral("sureBtn"));
    m_sureBtn->setFont(shipFont(15));
    connect(m_sureBtn, &QPushButton::clicked, this, [this] { sureAction(); });
    updateSureLook();

    resize(width(), contentHeight());
    // A widget that is not shown yet gets its resize event later, so the children are placed by
    // hand here.
    layoutViews();
    m_goodsNumTextField->setFocus(Qt::OtherFocusReason);
}

void ECEditSendGoodNumView::setDeliveryNumn(qint64 number)
{
    // Typing and saving leave this field alone: a save passes the judged number straight to the
    // block, so deliveryNumn() keeps returning the number set here.
    m_deliveryNumn = number;
    m_goodsNumTextField->setText(QString::number(number));
}

int ECEditSendGoodNumView::contentHeight() const
{
    // At rest this is 83 + 75 + 23 + 40 + 18 = 239, or 266 with the gap at 50. The gap is
    // fractional while it animates, and adding 0.5 before the cast rounds to the nearest: 23.6
    // gives 240, not 239.
    return int(editNumBoxTop() + kEditNumBoxHeight + m_buttonsTop + kEditNumButtonHeight + kEditNumBottom + 0.5);
}

void ECEditSendGoodNumView::textChanged(const QString &text)
{
    const ECShipQuantityRule::Judgement judged = ECShipQuantityRule::judge(text, m_maxCount);
    m_sureBtn->setEnabled(judged.canSave);
    m_errorLabel->setVisible(judged.over);
    // Must follow setEnabled, because the colour is chosen from isEnabled.
    updateSureLook();
    setButtonsTop(judged.over ? kEditNumButtonsTopOver : kEditNumButtonsTop, true);
}

void ECEditSendGoodNumView::sureAction()
{
    const ECShipQuantityRule::Judgement judged = ECShipQuantityRule::judge(m_goodsNumTextField->text(), m_maxCount);
    // The button is disabled for these; a save that slips through still never stores them.
    if (!judged.canSave)
        return;
    // Called through a copy: the block may close the editor, which drops the blocks it holds.
    const std::function<void(qint64)> block = m_deliveryCountBlock;
    if (block)
        block(judged.number);
}

void ECEditSendGoodNumView::cancelAction()
{
    // Copied for the same reason as in sureAction, and no member is read after the call.
    const std::function<void()> block = m_cancelBlock;
    if (block)
        block();
}

void ECEditSendGoodNumView::updateSureLook()
{
    using namespace ECShipGoodsStyle;
    const QColor back = m_sureBtn->isEnabled() ? hex(kSaveHex) : theme(kMainFourId);
    m_sureBtn->setStyleSheet(QStringLiteral("QPushButton{color:%1;border:none;border-radius:20px;background:%2;}")
                                 .arg(hex(kWhiteHex).name(), back.name()));
}

void ECEditSendGoodNumView::setButtonsTop(double top, bool animated)
{
    // An equal gap counts as settled only when no animation runs. Just after a move from 23 to 50
    // starts, m_buttonsTop is still about 23; a request for 23 must then stop that move, or the
    // buttons would go on to 50.
    if (qFuzzyCompare(top, m_buttonsTop) && !(m_animation && m_animation->state() == QAbstractAnimation::Running))
        return;
    if (m_animation)
        m_animation->stop();
    const int ms = animated ? PZAnimationClock::milliseconds(0.2) : 0;
    if (ms <= 0) {
        m_buttonsTop = top;
        emit contentHeightChanged(contentHeight());
        layoutViews();
        return;
    }
    if (!m_animation) {
        m_animation = new QVariantAnimation(this);
        m_animation->setEasingCurve(PZAnimationClock::easeInOut());
        connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            m_buttonsTop = value.toDouble();
            emit contentHeightChanged(contentHeight());
            layoutViews();
        });
    }
    m_animation->setDuration(ms);
    // Starts from where the buttons are now, so an edit that reverses the move at 35 turns back
    // from 35 without a jump.
    m_animation->setStartValue(m_buttonsTop);
    m_animation->setEndValue(top);
    m_animation->start();
}

void ECEditSendGoodNumView::resizeEvent(QResizeEvent *)
{
    layoutViews();
}

void ECEditSendGoodNumView::layoutViews()
{
    const int w = width();
    const int inner = qMax(0, w - 30);
    m_titleLabel->setGeometry(15, kEditNumTitleTop, inner, kEditNumTitleHeight);
    m_goodsNumLabel->setGeometry(15, kEditNumTitleTop + kEditNumTitleHeight + 10, inner, kEditNumCountHeight);
    const int boxTop = editNumBoxTop();
    m_textBgView->setGeometry(15, boxTop, inner, kEditNumBoxHeight);
    // Inside the box; "件" sits 30 from the popup's right edge, the field ends 10 before it.
    const int desLeft = inner - (30 - 15) - 17;
    // Traced for a popup 345 wide: inner is 315 and desLeft 283, so the field runs from 10 to 273,
    // 10 short of the unit. The unit ends at 300 in the box, which is 315 in the popup.
    m_goodsNumTextField->setGeometry(10, 20, qMax(0, desLeft - 10 - 10), 42);
    m_desLabel->setGeometry(desLeft, 20 + (42 - 17) / 2, 17, 17);
    m_lineView->setGeometry(10, 20 + 42 + 3, qMax(0, desLeft - 10 - 10), 1);
    // Covers 168 to 186. Buttons at the small gap start at 181 and would overlap it, while at the
    // large gap they start at 208.
    m_errorLabel->setGeometry(15, boxTop + kEditNumBoxHeight + 10, inner, 18);
    // Each button is half the screen less 60 wide (the popup is 30 narrower than the screen),
    // so the two leave 10 between them.
    const int buttonWidth = qMax(0, int(QNScreen::mainScreenWidth() - 60) / 2);
    // Rounded exactly as in contentHeight, so the space under the buttons stays at 18 on each
    // animation step instead of flickering by a pixel.
    const int buttonsTop = int(boxTop + kEditNumBoxHeight + m_buttonsTop + 0.5);
    m_cannalBtn->setGeometry(10, buttonsTop, buttonWidth, kEditNumButtonHeight);
    m_sureBtn->setGeometry(w - 10 - buttonWidth, buttonsTop, buttonWidth, kEditNumButtonHeight);
}

#include "moc_ECEditSendGoodNumView.cpp"
