/*
 * Lays the group models out as one scrolling row of title cells and reports a tap as an index plus
 * the list it belongs to. Setting the list drops every cell and builds new ones, so an index is
 * valid for the current list alone. A tap first scrolls the title towards the middle and then
 * calls the owner's block, which may set a new list and so run the rebuild from inside the tapped
 * cell's own call.
 */
#include "ECOBGoodsNavTitleView.h"
#include "PZAnimationClock.h"
#include "QNLine.h"

#include "ECOpenBillStyle.h"
#include "QNButton.h"
#include "QNImageAsset.h"

#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>

ECOBGoodsNavTitleCell::ECOBGoodsNavTitleCell(QWidget *parent)
    : QNMarkupLabel(QNMarkup::composedRules(), parent)
{
    setAlignment(Qt::AlignCenter);
}

void ECOBGoodsNavTitleCell::setModel(const ECOBGoodsClassifyModelPtr &model)
{
    m_model = model;
    if (model)
        setText(model->attributeHtml());
}

void ECOBGoodsNavTitleCell::mousePressEvent(QMouseEvent *event)
{
    // The title takes the press, so the release (the tap) comes back to it.
    event->accept();
}

void ECOBGoodsNavTitleCell::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // The press is accepted wherever it lands on the title, so the release comes here even after
    // the pointer has slid off; the rect test turns that case into no tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && tapped)
        tapped();
}

ECOBGoodsNavTitleView::ECOBGoodsNavTitleView(const QRect &frame, QWidget *parent)
    : QWidget(parent)
{
    setGeometry(frame);
    ECOpenBillStyle::setBackground(this, ECOpenBillStyle::hex(ECOpenBillStyle::White));
    const int w = frame.width();
    const int h = frame.height();

    m_collectionView = new QScrollArea(this);
    // The 50 pixels left free on the right hold the switch button: at a width of 375 the titles
    // end at 325 and the button covers 339 to 361.
    m_collectionView->setGeometry(0, 0, w - 50, h);
    m_collectionView->setFrameShape(QFrame::NoFrame);
    m_collectionView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_collectionView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // reloadData sets the content's width itself; a resizable area would impose its own size on
    // it.
    m_collectionView->setWidgetResizable(false);
    m_content = new QWidget;
    ECOpenBillStyle::setBackground(m_content, ECOpenBillStyle::hex(ECOpenBillStyle::White));
    m_content->resize(w - 50, h);
    m_collectionView->setWidget(m_content);

    m_switchButton = new QNButton(this);
    m_switchButton->setGeometry(w - 36, (h - 22) / 2, 22, 22);
    m_switchButton->setImage(QNImageAsset::imageNamed(QN_PICTURE("EC_ob_more")));
    connect(m_switchButton, &QAbstractButton::clicked, this, [this] {
        if (didSelectSwitchButtonBlock)
            didSelectSwitchButtonBlock();
    });

    // Half a point high at H - 0.5.
    auto *bottomLine = new QNLineView(ECOpenBillStyle::hex(ECOpenBillStyle::SeparatorLine), this);
    bottomLine->setEdge(Qt::BottomEdge);
    bottomLine->setGeometry(0, h - 1, w, 1);
    m_bottomLine = bottomLine;
}

ECOBGoodsNavTitleView::~ECOBGoodsNavTitleView() = default;

void ECOBGoodsNavTitleView::setTitleArray(const QList<ECOBGoodsClassifyModelPtr> &titles)
{
    m_titleArray = titles;
    reloadData();
}

void ECOBGoodsNavTitleView::reloadData()
{
    // Later: the tapped title may be the one asking for this reload.
    for (ECOBGoodsNavTitleCell *old : std::as_const(m_cells)) {
        // deleteLater leaves the cell alive until the event loop runs again, so it is hidden now
        // and its callback cleared to keep an index of the old list from being reported.
        old->hide();
        old->tapped = nullptr;
        old->deleteLater();
    }
    m_cells.clear();
    const int h = height();
    double x = kInset;
    for (qsizetype i = 0; i < m_titleArray.size(); ++i) {
        const ECOBGoodsClassifyModelPtr &model = m_titleArray.at(i);
        // Rebuilt from the current selection each time the bar sizes its items.
        model->manualSettingAttributeString();
        auto *cell = new ECOBGoodsNavTitleCell(m_content);
        cell->setModel(model);
        const int width = int(std::ceil(model->textWidth));
        cell->setGeometry(int(x), 0, width, h);
        cell->tapped = [this, i] {
            manualSelectItem(i);
            // A copy: the owner may hand the bar a new list from inside the call.
            const auto block = didSelectItemBlock;
            const QList<ECOBGoodsClassifyModelPtr> titles = m_titleArray;
            if (block)
                block(i, titles);
        };
        // A child added to a parent that is already visible stays hidden until it is shown.
        cell->show();
        m_cells.append(cell);
        x += width + kGap;
    }
    // The loop leaves a gap after the last title, which is swapped for the right inset. Titles 30
    // and 60 wide move x from 15 to 55 to 125, giving 125 - 10 + 15 = 130.
    const int contentWidth = m_cells.isEmpty() ? 0 : int(x - kGap + kInset);
    m_content->resize(qMax(contentWidth, m_collectionView->width()), h);
}

void ECOBGoodsNavTitleView::manualSelectItem(qsizetype index)
{
    if (index < 0 || index >= m_cells.size())
        return;
    const QRect item = m_cells.at(index)->geometry();
    QScrollBar *bar = m_collectionView->horizontalScrollBar();
    // Centres the title where the scroll range allows. With a viewport of 325, a centre at 200
    // gives 200 - 162 = 38, while a centre at 40 would be negative and stays at the minimum.
    const int target = qBound(bar->minimum(), item.center().x() - m_collectionView->viewport()->width() / 2,
                              bar->maximum());
    auto *animation = new QPropertyAnimation(bar, "value", bar);
    animation->setDuration(250);
    animation->setEasingCurve(PZAnimationClock::easeInOut());
    // No start value is set, so the scroll begins wherever the bar stands at that moment.
    animation->setEndValue(target);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

#include "moc_ECOBGoodsNavTitleView.cpp"
