/*
 * Draws a two-button bar whose look follows two flags, m_isReset and m_isCanFilterWithNoItems.
 * Each flag's setter runs applyLook, which updates the left button's title and tag and the right
 * button's selected state, then lays the bar out again. Taps on both buttons meet in buttonAction,
 * which turns the tag into the offset given to bottomViewBlock. The right button's rounded grounds
 * are images, redrawn in layoutButtons only when the button width changes.
 */
#include "ECMateFilterBottomView.h"

#include "ECMaterialGeneralizeStyle.h"
#include "QNButton.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {
namespace S = ECMaterialGeneralizeStyle;

// Name of the dynamic property that holds a button's tag; the constructor and applyLook write it
// and buttonAction reads it.
const char *const kEcMateBottomTag = "tag";

// Half the bar less 20: a bar of 320 gives 140, so with 15 at each side the buttons span 15 to 155
// and 165 to 305, 10 apart.
int ecMateBottomButtonWidth(int barWidth)
{
    return qMax(0, barWidth / 2 - 20);
}

QImage ecMateBottomGround(const QColor &colour, int width)
{
    // The image has twice the pixels and a device pixel ratio of 2, so the painter below works in
    // points: a width of 140 makes 280 × 80 pixels shown as 140 × 40. The width must be above 0,
    // or there is no image to paint on.
    QImage image(width * 2, S::kBottomButtonHeight * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, width, S::kBottomButtonHeight), S::kBottomButtonRadius, S::kBottomButtonRadius);
    painter.fillPath(path, colour);
    return image;
}
} // namespace

ECMateFilterBottomView::ECMateFilterBottomView(QWidget *parent)
    : QWidget(parent)
{
    S::setBackground(this, S::white());
    m_lineView = new QWidget(this);
    S::setBackground(m_lineView, S::filterLine());

    m_leftBtn = new QNButton(this);
    // The style sheet below selects the button by this name, so the two must change together.
    m_leftBtn->setObjectName(QStringLiteral("ECMateFilterLeftButton"));
    m_leftBtn->setTitleFont(S::systemFont(S::kBottomButtonFontSize));
    m_leftBtn->setTitleColor(S::mainTwo());
    m_leftBtn->setAttribute(Qt::WA_StyledBackground, true);
    m_leftBtn->setStyleSheet(QStringLiteral("#ECMateFilterLeftButton { background-color: %1; border: 1px solid %2; "
                                            "border-radius: %3px; }")
                                 .arg(S::white().name(), S::filterLine().name())
                                 .arg(S::kBottomButtonRadius));
    connect(m_leftBtn, &QAbstractButton::clicked, this, [this] { buttonAction(m_leftBtn); });

    m_rightBtn = new QNButton(this);
    m_rightBtn->setTitle(QStringLiteral("筛选"));
    m_rightBtn->setTitleFont(S::systemFont(S::kBottomButtonFontSize));
    m_rightBtn->setTitleColor(S::white());
    m_rightBtn->setTitleColor(S::white(), QNControlState::Selected);
    // This tag never changes, so the right button reports 821 − 820 = 1 in either look.
    m_rightBtn->setProperty(kEcMateBottomTag, BTNTAG + 1);
    connect(m_rightBtn, &QAbstractButton::clicked, this, [this] { buttonAction(m_rightBtn); });

    applyLook();
}

void ECMateFilterBottomView::setIsReset(bool isReset)
{
    m_isReset = isReset;
    applyLook();
}

void ECMateFilterBottomView::setIsCanFilterWithNoItems(bool can)
{
    m_isCanFilterWithNoItems = can;
    applyLook();
}

void ECMateFilterBottomView::applyLook()
{
    m_leftBtn->setTitle(m_isReset ? QStringLiteral("重置") : QStringLiteral("取消"));
    // The tag changes with the title, so one click connection serves both meanings: 820 gives
    // offset 0 for reset, 822 gives offset 2 for cancel.
    m_leftBtn->setProperty(kEcMateBottomTag, m_isReset ? BTNTAG : BTNTAG + 2);
    // The pale look only says nothing is chosen yet: the button still confirms.
    m_rightBtn->setSelected(!m_isReset && !m_isCanFilterWithNoItems);
    layoutButtons();
}

// The button must carry the tag property; one without it would read as 0 and report −820. A null
// button or an unset block is ignored.
void ECMateFilterBottomView::buttonAction(QAbstractButton *button)
{
    if (button && bottomViewBlock)
        bottomViewBlock(button->property(kEcMateBottomTag).toInt() - BTNTAG);
}

void ECMateFilterBottomView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutButtons();
}

void ECMateFilterBottomView::layoutButtons()
{
    const int w = width();
    const int buttonWidth = ecMateBottomButtonWidth(w);
    m_lineView->setGeometry(0, 0, w, 1);
    m_leftBtn->setGeometry(S::kBottomButtonSide, S::kBottomButtonTop, buttonWidth, S::kBottomButtonHeight);
    // Placed from the right edge, so an odd width only widens the middle gap: 321 still gives
    // buttons of 140, now 11 apart.
    m_rightBtn->setGeometry(w - S::kBottomButtonSide - buttonWidth, S::kBottomButtonTop, buttonWidth,
                            S::kBottomButtonHeight);
    // Grounds of the button's own size, so the rounded ends stay round at any width.
    if (buttonWidth > 0 && m_groundWidth != buttonWidth) {
        // Remembers the width the grounds were drawn for. It starts at 0, so the first positive
        // width draws them, and a change of flags alone does not.
        m_groundWidth = buttonWidth;
        m_rightBtn->setBackgroundImage(ecMateBottomGround(S::mainOne(), buttonWidth), QNControlState::Normal);
        m_rightBtn->setBackgroundImage(ecMateBottomGround(S::confirmIdle(), buttonWidth), QNControlState::Selected);
    }
}

#include "moc_ECMateFilterBottomView.cpp"
