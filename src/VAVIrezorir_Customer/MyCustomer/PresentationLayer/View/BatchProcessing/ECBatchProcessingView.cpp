/*
 * Keeps itself pinned to the parent's bottom edge and swaps two child faces inside it. Each face
 * is made on first use by its accessor, and the constructor already needs both, so they exist from
 * then on. A tap travels from the face's block into a lambda set in wireFaces, which changes the
 * shown face where the tap calls for it and then calls the bar's own block of the same purpose.
 * The parent's resizes arrive through an event filter, and both they and the face switches end in
 * layoutWithFace, the one place that sets geometry.
 */
#include "ECBatchProcessingView.h"

#include "ECBatchProcessingBatchView.h"
#include "ECBatchProcessingCancelView.h"
#include "ECCustomerBatchStyle.h"
#include "PZIphoneAdaptation.h"
#include "QNButton.h"

#include <QEvent>
#include <QLabel>

using namespace ECCustomerBatchStyle;

ECBatchProcessingView::ECBatchProcessingView(QWidget *topView, QWidget *superView)
    : QWidget(superView), m_topView(topView), m_superView(superView)
{
    setObjectName(QStringLiteral("ECBatchProcessingView"));
    setAttribute(Qt::WA_NoSystemBackground);
    if (m_superView)
        m_superView->installEventFilter(this);
    layoutWithFace();
    wireFaces();
    // Qt leaves a child hidden if it is added to a parent that is already on screen, so it is
    // shown here. Under a parent not shown yet, the bar appears together with it.
    if (m_superView && m_superView->isVisible())
        show();
}

ECBatchProcessingView::~ECBatchProcessingView() = default;

int ECBatchProcessingView::barHeight()
{
    return kBarHeight + (PZIphoneAdaptation::isIPhoneX() ? kSafeAreaBottom : 0);
}

ECBatchProcessingBatchView *ECBatchProcessingView::batchView()
{
    if (!m_batchView)
        m_batchView = ECBatchProcessingBatchView::xibView(this);
    return m_batchView;
}

ECBatchProcessingCancelView *ECBatchProcessingView::cancelView()
{
    if (!m_cancelView) {
        m_cancelView = ECBatchProcessingCancelView::xibView(this);
        // An explicit hide keeps this face out of sight when the bar itself is shown; without it
        // both faces would appear on top of each other.
        m_cancelView->hide();
    }
    return m_cancelView;
}

void ECBatchProcessingView::wireFaces()
{
    // The blocks hold the bar weakly: the faces are its children and die with it.
    QPointer<ECBatchProcessingView> self(this);
    // The switch is finished before the owner's block runs, so a handler that asks isBatchFace()
    // or reads the geometry gets the new state. The cancel block below keeps the same order.
    batchView()->onClickBatchBtnActionBlock = [self](QNButton *button) {
        if (!self)
            return;
        self->batchView()->hide();
        self->cancelView()->show();
        self->cancelView()->setCustomBtnTitleArr(self->m_customBtnTitleArr);
        self->m_batchFace = true;
        self->layoutWithFace();
        if (self->onClickBatchBtnActionBlock)
            self->onClickBatchBtnActionBlock(button);
    };
    cancelView()->onClickCancelBtnActionBlock = [self](QNButton *button) {
        if (!self)
            return;
        self->batchView()->show();
        self->cancelView()->hide();
        self->m_batchFace = false;
        self->layoutWithFace();
        if (self->onClickCancelBtnActionBlock)
            self->onClickCancelBtnActionBlock(button);
    };
    cancelView()->onClickSelectAllBtnActionBlock = [self](bool selected, QNButton *button) {
        if (self && self->onClickSelectAllBtnActionBlock)
            self->onClickSelectAllBtnActionBlock(selected, button);
    };
    cancelView()->onClickCustomBtnActionBlock = [self](quint64 index, QNButton *button) {
        if (self && self->onClickCustomBtnActionBlock)
            self->onClickCustomBtnActionBlock(index, button);
    };
    cancelView()->onClickshowSelectedListBtnActionBlock = [self] {
        if (self && self->onClickShowSelectedListBtnActionBlock)
            self->onClickShowSelectedListBtnActionBlock();
    };
}

void ECBatchProcessingView::layoutWithFace()
{
    const int height = barHeight();
    // Only the face in use is placed. The other keeps its old geometry, which is why each switch
    // must set m_batchFace first and then lay out again.
    QWidget *face = m_batchFace ? static_cast<QWidget *>(cancelView()) : static_cast<QWidget *>(batchView());
    if (!m_superView)
        return;
    const int width = m_superView->width();
    // On a parent 375 wide and 667 high with a 50-high bar, the bar sits at y 617 and the top view
    // gets height 617. Both positions are in the parent's coordinates, so the top view is expected
    // to be a direct child of the same parent.
    setGeometry(0, m_superView->height() - height, width, height);
    face->setGeometry(0, 0, width, height);
    if (m_topView)
        m_topView->setGeometry(0, 0, width, m_superView->height() - height);
    raise();
}

bool ECBatchProcessingView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_superView && event->type() == QEvent::Resize)
        layoutWithFace();
    // The event is only observed: the base class lets it pass, so the parent still handles its own
    // resize.
    return QWidget::eventFilter(watched, event);
}

void ECBatchProcessingView::setTitle(const QString &title)
{
    m_title = title;
    batchView()->titleLabel()->setText(title);
}

void ECBatchProcessingView::setSelectTitle(const QString &selectTitle)
{
    m_selectTitle = selectTitle;
    cancelView()->titleLabel()->setText(selectTitle);
}

void ECBatchProcessingView::setCustomBtnTitleArr(const QStringList &titles)
{
    // The copy is kept because the entry face's tap hands the titles to the batch face again.
    m_customBtnTitleArr = titles;
    cancelView()->setCustomBtnTitleArr(titles);
}

void ECBatchProcessingView::setHiddenAllSelect(bool hidden)
{
    m_hiddenAllSelect = hidden;
    // This also works while the entry face is shown: Qt remembers the button's own visibility and
    // applies it once the batch face appears.
    cancelView()->selectAllBtn()->setVisible(!hidden);
}

void ECBatchProcessingView::setSelectAllBtnSelectStatus(bool selected)
{
    cancelView()->selectAllBtn()->setSelected(selected);
}

void ECBatchProcessingView::setSelectTitleSelectStatus(bool hidden)
{
    cancelView()->titleLabel()->setVisible(!hidden);
}

void ECBatchProcessingView::setShowCustomerListBtn(bool hidden)
{
    cancelView()->showSelectedListBtn()->setVisible(!hidden);
}

#include "moc_ECBatchProcessingView.cpp"
