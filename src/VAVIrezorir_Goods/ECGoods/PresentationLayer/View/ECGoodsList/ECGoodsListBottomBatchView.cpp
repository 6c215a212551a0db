/*
 * Shows the goods total beside a button that asks the owner to start batch mode. The button is
 * disabled on a tap and stays so until finishedBatchSafeHandle(). place() computes the geometry
 * from the parent, first from setViewConstraints() and then on each resize of the parent.
 */
#include "ECGoodsListBottomBatchView.h"

#include "ECGoodsListStyle.h"
#include "PZIphoneAdaptation.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace ECGoodsListStyle;

ECGoodsListBottomBatchView::ECGoodsListBottomBatchView(QWidget *parent)
    : QWidget(parent)
{
    setBackground(this, theme(kWhiteId));
    auto *row = new QHBoxLayout;
    row->setContentsMargins(15, 0, 15, 0);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setFont(systemFont(14));
    setTextColor(m_titleLabel, theme(kMainTwoId));
    m_batchLabel = new QPushButton(QStringLiteral("批量管理"), this);
    m_batchLabel->setObjectName(QStringLiteral("batchButton"));
    m_batchLabel->setFixedSize(kBarButtonWidth + 10, kBarButtonHeight);
    m_batchLabel->setFont(systemFont(14));
    m_batchLabel->setFlat(true);
    setTextColor(m_batchLabel, theme(kMainOneId));
    row->addWidget(m_titleLabel, 1);
    row->addWidget(m_batchLabel);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *content = new QWidget(this);
    content->setLayout(row);
    // Title and button keep to the top 50 pixels; the extra height of a bottom safe area goes to
    // the stretch below them.
    content->setFixedHeight(kBatchBarHeight);
    column->addWidget(content);
    column->addStretch(1);
    connect(m_batchLabel, &QPushButton::clicked, this, &ECGoodsListBottomBatchView::batchAction);
    refreshTitle(QStringLiteral("0"));
}

ECGoodsListBottomBatchView *ECGoodsListBottomBatchView::xibView()
{
    // Created without a parent, so the caller owns it until it is put into one.
    return new ECGoodsListBottomBatchView;
}

void ECGoodsListBottomBatchView::setViewConstraints()
{
    // Nothing is remembered without a parent, so the call has to be repeated once the bar has one.
    if (!parentWidget())
        return;
    if (!m_pinned)
        parentWidget()->installEventFilter(this);
    m_pinned = true;
    place();
}

void ECGoodsListBottomBatchView::place()
{
    QWidget *parent = parentWidget();
    if (!parent)
        return;
    const int height = kBatchBarHeight + (PZIphoneAdaptation::isIPhoneX() ? kSafeAreaBottom : 0);
    setGeometry(0, parent->height() - height, parent->width(), height);
}

bool ECGoodsListBottomBatchView::eventFilter(QObject *watched, QEvent *event)
{
    if (m_pinned && watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

void ECGoodsListBottomBatchView::refreshTitle(const QString &count)
{
    // The count is inserted as given; it is not checked to be a number.
    m_titleLabel->setText(QStringLiteral("商品共%1件").arg(count));
}

void ECGoodsListBottomBatchView::clearTitle()
{
    m_titleLabel->clear();
}

void ECGoodsListBottomBatchView::finishedBatchSafeHandle()
{
    m_batchLabel->setEnabled(true);
}

void ECGoodsListBottomBatchView::batchAction()
{
    // The method is public and can run without a click, so the state is checked here as well.
    if (!m_batchLabel->isEnabled())
        return;
    // Refuse further taps until the owner has switched (or refused to).
    m_batchLabel->setEnabled(false);
    // The button is disabled before this call, so a callback that finishes at once can already
    // enable it again; the other order would undo that.
    if (batchBlock)
        batchBlock();
}

#include "moc_ECGoodsListBottomBatchView.cpp"
