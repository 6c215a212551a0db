/*
 * Builds the bar used during batch choice: select-all, a count label, a button for the chosen
 * list, a changeable group of action buttons and cancel. The fixed buttons sit in a layout, while
 * the action buttons are made from a title list and placed by hand in a container sized to fit
 * them. Taps go through a handler to the owner's block, and an action is reported by its index in
 * the title list. The bar keeps no choice of its own beyond the select-all button's selected
 * state.
 */
#include "ECBatchProcessingCancelView.h"

#include "ECCustomerBatchStyle.h"
#include "QNButton.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>

using namespace ECCustomerBatchStyle;

namespace {
QNButton *batchFaceButton(QWidget *parent, const QString &title, const char *objectName)
{
    auto *button = new QNButton(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setTitle(title);
    button->setTitleColor(hex(kActionHex));
    button->setTitleFont(batchFont(15));
    button->setFixedHeight(kBarHeight);
    // Sized from the title's measured width plus 20: a 30 wide title gives at least 50.
    button->setMinimumWidth(QFontMetrics(batchFont(15)).horizontalAdvance(title) + 20);
    return button;
}
} // namespace

ECBatchProcessingCancelView::ECBatchProcessingCancelView(QWidget *parent) : QWidget(parent)
{
    // A face loaded from its layout file has a clear background; its bgView carries the white.
    m_bgView = new QWidget(this);
    m_bgView->setAutoFillBackground(true);
    setBackground(m_bgView, hex(kWhiteHex));

    m_selectAllBtn = batchFaceButton(m_bgView, QStringLiteral("全选"), "selectAllBtn");
    m_selectAllBtn->setImage(QNImageAsset::imageNamed(kPictureUnchosen, QSize(kCheckSize, kCheckSize)));
    m_selectAllBtn->setImage(QNImageAsset::imageNamed(kPictureChosen, QSize(kCheckSize, kCheckSize)), QNControlState::Selected);
    // Must follow batchFaceButton(), whose width counts the title only and leaves no room for the
    // check image.
    m_selectAllBtn->setMinimumWidth(70);
    m_titleLabel = new QLabel(m_bgView);
    m_titleLabel->setFont(batchFont(14));
    setTextColor(m_titleLabel, hex(kTitleHex));
    // The count never gives way to the buttons: they share the row's room, not its text.
    m_titleLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    m_showSelectedListBtn = batchFaceButton(m_bgView, QStringLiteral("查看"), "showSelectedListBtn");
    m_customBtnBgView = new QWidget(m_bgView);
    m_customBtnBgView->setObjectName(QStringLiteral("customBtnBgView"));
    m_customBtnBgView->setFixedHeight(kActionHeight);
    m_cancelBtn = batchFaceButton(m_bgView, QStringLiteral("取消"), "cancelBtn");

    auto *row = new QHBoxLayout;
    row->setContentsMargins(10, 0, 10, 0);
    row->setSpacing(4);
    row->addWidget(m_selectAllBtn);
    row->addWidget(m_titleLabel);
    row->addWidget(m_showSelectedListBtn);
    row->addStretch(1);
    row->addWidget(m_customBtnBgView);
    // The row adds its own spacing of 4 as well, so the gap before "取消" comes to exactly
    // kActionSpacing.
    row->addSpacing(kActionSpacing - 4);
    row->addWidget(m_cancelBtn);
    auto *column = new QVBoxLayout(m_bgView);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(row);
    column->addStretch(1);

    connect(m_selectAllBtn, &QNButton::clicked, this, [this] { onClickSelectAllBtnAction(m_selectAllBtn); });
    connect(m_showSelectedListBtn, &QNButton::clicked, this, [this] { onClickShowSelectedListAction(m_showSelectedListBtn); });
    connect(m_cancelBtn, &QNButton::clicked, this, [this] { onClickCancelBtnAction(m_cancelBtn); });
}

ECBatchProcessingCancelView *ECBatchProcessingCancelView::xibView(QWidget *parent)
{
    return new ECBatchProcessingCancelView(parent);
}

// Replaces the whole action group: the old buttons are deleted first, and an empty list leaves a
// container of width 0.
void ECBatchProcessingCancelView::setCustomBtnTitleArr(const QStringList &titles)
{
    m_customBtnTitleArr = titles;
    qDeleteAll(m_customButtons);
    m_customButtons.clear();
    const QFont titleFont = batchFont(15);
    int width = 0;
    for (int i = 0; i < titles.size(); ++i) {
        auto *button = new QNButton(m_customBtnBgView);
        button->setTitle(titles.at(i));
        button->setTitleColor(hex(kActionHex));
        button->setTitleFont(titleFont);
        // The tag carries the title's index, which onClickCustomBtnAction() gets back by
        // subtracting the base.
        button->setProperty("tag", kActionTagBase + i);
        button->resize(QFontMetrics(titleFont).horizontalAdvance(titles.at(i)), kActionHeight);
        // The gap counts between buttons only: widths 60 and 45 give 60 + 30 + 45 = 135.
        width += button->width() + (i > 0 ? kActionSpacing : 0);
        connect(button, &QNButton::clicked, this, [this, button] { onClickCustomBtnAction(button); });
        // A child added to a parent that is already visible stays hidden until it is shown.
        button->show();
        m_customButtons.append(button);
    }
    // The width has to be set before the placing, which starts from the container's right edge.
    m_customBtnBgView->setFixedWidth(width);
    layoutCustomButtons();
}

void ECBatchProcessingCancelView::layoutCustomButtons()
{
    // From the right: the first title's button ends at the container's right edge, every later
    // one 30 pt left of the button placed before it.
    int right = m_customBtnBgView->width();
    for (QNButton *button : std::as_const(m_customButtons)) {
        // In a 135 wide container the 60 wide first button lands at 75, and the 45 wide second one
        // ends at 45 and so starts at 0.
        button->move(right - button->width(), 0);
        right = button->x() - kActionSpacing;
    }
}

void ECBatchProcessingCancelView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // No layout manages bgView, so it has to follow the view's size here.
    m_bgView->setGeometry(rect());
    layoutCustomButtons();
}

void ECBatchProcessingCancelView::onClickSelectAllBtnAction(QNButton *button)
{
    // Flipped before the block runs, so the block receives the new state; the flip happens even
    // with no block set.
    button->setSelected(!button->isSelected());
    if (onClickSelectAllBtnActionBlock)
        onClickSelectAllBtnActionBlock(button->isSelected(), button);
}

void ECBatchProcessingCancelView::onClickShowSelectedListAction(QNButton *)
{
    if (onClickshowSelectedListBtnActionBlock)
        onClickshowSelectedListBtnActionBlock();
}

void ECBatchProcessingCancelView::onClickCancelBtnAction(QNButton *button)
{
    if (onClickCancelBtnActionBlock)
        onClickCancelBtnActionBlock(button);
}

void ECBatchProcessingCancelView::onClickCustomBtnAction(QNButton *button)
{
    const int tag = button->property("tag").toInt();
    // A tag below the base is ignored; its negative index would turn into a huge number in the
    // unsigned conversion.
    if (onClickCustomBtnActionBlock && tag >= kActionTagBase)
        onClickCustomBtnActionBlock(quint64(tag - kActionTagBase), button);
}

#include "moc_ECBatchProcessingCancelView.cpp"
