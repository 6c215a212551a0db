/*
 * Draws a key/value row and stacks views for its sub-rows in a container that shows while the
 * row's isFold is true. reSetModel fills the cell and lays it out; a tap flips isFold in the
 * shared row and calls tapAction, and the container and arrow follow when the cell is next filled.
 * Heights are worked out from the rows, not from the placed sub-row views, so containerHeight has
 * to walk the list the same way resetSubviewConstraints does.
 */
#include "QNCommonFoldCell.h"
#include "QNLine.h"

#include "PZAnimationClock.h"
#include "QNCommonSubFoldView.h"
#include "QNImageAsset.h"
#include "QNKeyValueCellSupport.h"
#include "QNKeyValueStyle.h"
#include "QNRichTextLabel.h"

#include <QFontMetricsF>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {
using QNKeyValueStyle::kCellInset;
using QNKeyValueStyle::kFoldTop;
using QNKeyValueCellSupport::kArrowSize;
using QNKeyValueStyle::kFoldArrowGap;
constexpr double kSeparatorDelaySeconds = 0.25;

} // namespace

QNCommonFoldCell::QNCommonFoldCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNFoldCellBase(style, reuseIdentifier, parent)
{
    m_tipsButton = new QPushButton(QStringLiteral("?"), contentView());
    m_tipsButton->setFlat(true);
    m_tipsButton->hide();
    connect(m_tipsButton, &QPushButton::clicked, this, [this] { showTipsAction(); });
    m_customContentView = new QWidget(contentView());
    m_customContentView->setObjectName(QStringLiteral("customContentView"));
    m_customContentView->hide();
    // Half a point high at the row's bottom.
    auto *lineView = new QNLineView(QNKeyValueCellSupport::color(QStringLiteral("kAssist_seven")), contentView());
    lineView->setEdge(Qt::BottomEdge);
    m_lineView = lineView;
    m_lineView->hide();
}

// Searches the container's direct children. Null means no sub-row has been placed at that index
// yet, and resetSubviewConstraints then makes the view.
QNCommonSubFoldView *QNCommonFoldCell::viewWithTag(int tag) const
{
    for (QObject *child : m_customContentView->children()) {
        if (auto *view = qobject_cast<QNCommonSubFoldView *>(child); view && view->tag() == tag)
            return view;
    }
    return nullptr;
}

void QNCommonFoldCell::reSetModel(const QNCommonCellModelPtr &model, const QList<QNCommonCellModelPtr> &dataList)
{
    m_commonModel = model;
    m_dataList = dataList;
    m_labTitle->setText(model ? model->key() : QString());
    m_labContent->setMarkupValue(model ? model->value : QString());

    // The separator follows a moment later, once a reload has settled; only the latest fill counts.
    m_lineView->hide();
    // The ticket marks this fill: if the cell is filled again within the 0.25 s, the earlier
    // callback finds its ticket outdated and leaves the line alone. The underline flag is captured
    // by value, so the callback need not read the row.
    const QNLatestRequest::Ticket generation = m_fillRequests.next();
    const bool underline = model && model->showUnderLine;
    PZAnimationClock::after(kSeparatorDelaySeconds, this, [this, generation, underline] {
        if (generation.isLatest())
            m_lineView->setVisible(underline);
    });

    m_imgArrow->setVisible(!dataList.isEmpty());
    const bool expanded = model && model->isFold;
    m_customContentView->setVisible(expanded);
    setArrowRotation(expanded ? 180 : 0);
    if (expanded)
        resetSubviewConstraints();
    else
        removeAllContentViewConstraints();
    layoutViews();
    updateGeometry();
}

// Hides the sub-row views without deleting them, so they keep their tags and can be filled again.
// When a row with four sub-rows gives way to one with two, the views tagged 1002 and 1003 stay
// hidden.
void QNCommonFoldCell::removeAllContentViewConstraints()
{
    for (QObject *child : m_customContentView->children()) {
        if (auto *view = qobject_cast<QWidget *>(child))
            view->hide();
    }
}

void QNCommonFoldCell::resetSubviewConstraints()
{
    removeAllContentViewConstraints();
    // The container spans the cell; before the cell has a size it spans the screen.
    const int width = this->width() > 0 ? this->width() : int(QNKeyValueStyle::mainScreenWidth());
    // Running bottom edge of the stack: sub-rows 30 and 40 high are placed at 5 and 40, and the
    // container ends up 80 high. A null row adds nothing here but still uses up its index, so tags
    // keep matching positions in the list.
    int y = 0;
    for (int i = 0; i < m_dataList.size(); ++i) {
        const QNCommonCellModelPtr &row = m_dataList.at(i);
        if (!row)
            continue; // not a row: the next one stacks directly under the previous
        QNCommonSubFoldView *view = viewWithTag(kSubViewTagBase + i);
        if (!view) {
            view = new QNCommonSubFoldView(m_customContentView);
            view->setTag(kSubViewTagBase + i);
        }
        view->setModel(row);
        y += kSubViewSpacing;
        const int height = view->heightForWidth(width);
        view->setGeometry(0, y, width, height);
        view->show();
        y += height;
    }
    m_customContentView->resize(width, y);
}

// What the key, a gap of 10 and the right edge leave over; with sub-rows the arrow and its gap are
// taken off too. At width 375 with a key 60 wide and no sub-rows: 375 - 15 - 60 - 10 - 15 = 275.
// The floor of 1 covers a key that fills the row.
double QNCommonFoldCell::valueWidth(int width) const
{
    const double titleWidth = m_labTitle->sizeHint().width();
    const double right = m_dataList.isEmpty() ? kCellInset : kCellInset + kArrowSize + kFoldArrowGap;
    return qMax(1.0, width - kCellInset - titleWidth - 10 - right);
}

double QNCommonFoldCell::topRowHeight(int width) const
{
    const double value = m_labContent->optimumHeightForWidth(valueWidth(width));
    // At least one line of the key's font, so a row with an empty value still has room for its
    // key.
    return kFoldTop + qMax(value, QFontMetricsF(m_labTitle->font()).lineSpacing()) + kFoldTop;
}

// Zero while folded or without sub-rows. Otherwise sub-rows 30 and 40 high give 5 + 30 + 5 + 40 =
// 80, plus 12 of padding below, 92 in all.
double QNCommonFoldCell::containerHeight(int width) const
{
    if (!m_commonModel || !m_commonModel->isFold || m_dataList.isEmpty())
        return 0;
    double height = 0;
    for (const auto &row : m_dataList) {
        if (!row)
            continue;
        height += kSubViewSpacing + QNCommonSubFoldView::heightForModel(row, width);
    }
    return height + kFoldTop;
}

int QNCommonFoldCell::heightForWidth(int width) const
{
    return qCeil(topRowHeight(width) + containerHeight(width));
}

QSize QNCommonFoldCell::sizeHint() const
{
    const int width = this->width() > 0 ? this->width() : int(QNKeyValueStyle::mainScreenWidth());
    return QSize(width, heightForWidth(width));
}

void QNCommonFoldCell::layoutViews()
{
    const int w = width() > 0 ? width() : int(QNKeyValueStyle::mainScreenWidth());
    const double titleWidth = m_labTitle->sizeHint().width();
    const double keyLine = QFontMetricsF(m_labTitle->font()).lineSpacing();
    const double valueW = valueWidth(w);
    const double valueH = qMax(m_labContent->optimumHeightForWidth(valueW), keyLine);
    m_labTitle->setGeometry(QRectF(kCellInset, kFoldTop, titleWidth, keyLine).toRect());
    m_labContent->setGeometry(QRectF(kCellInset + titleWidth + 10, kFoldTop, valueW, valueH).toRect());
    m_imgArrow->setGeometry(w - kCellInset - kArrowSize, kFoldTop + int((keyLine - kArrowSize) / 2), kArrowSize, kArrowSize);
    // Beside the key; with the expand button there too, after it, so that neither covers the other.
    int tipsLeft = kCellInset + int(titleWidth) + 4;
    // isHidden rather than isVisible: it reports the button's own state even while the cell itself
    // is not on screen. QRect::right() is left + width - 1, hence the extra 1 before the gap of 4.
    if (m_expandBtn && !m_expandBtn->isHidden())
        tipsLeft = qMax(tipsLeft, m_expandBtn->geometry().right() + 1 + 4);
    m_tipsButton->setGeometry(tipsLeft, kFoldTop, 20, int(keyLine));
    // The container starts 6 below the value, halfway into the 12 that topRowHeight counts there.
    const int containerTop = int(kFoldTop + valueH + kFoldTop / 2);
    m_customContentView->setGeometry(0, containerTop, w, m_customContentView->height());
    // Stacked again because the sub-rows take the cell's width, which a resize may have changed.
    if (!m_customContentView->isHidden())
        resetSubviewConstraints();
    m_lineView->setGeometry(kCellInset, height() - 1, qMax(0, w - 2 * kCellInset), 1);
    m_lineView->raise();
}

void QNCommonFoldCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutViews();
}

// Changes the row, not the views: whoever handles tapAction has to fill the cell again for the
// container and arrow to follow.
void QNCommonFoldCell::tabEvent()
{
    if (m_dataList.isEmpty() || !m_commonModel)
        return;
    m_commonModel->isFold = !m_commonModel->isFold;
    if (tapAction)
        tapAction(this);
}

void QNCommonFoldCell::showTipsAction()
{
    if (onTapTipsBtnAction)
        onTapTipsBtnAction();
}

void QNCommonFoldCell::setIsShowTipsBtn(bool show)
{
    m_isShowTipsBtn = show;
    m_tipsButton->setVisible(show);
    layoutViews();
}

void QNCommonFoldCell::setIsShowExpandBtn(bool show)
{
    m_isShowExpandBtn = show;
    // The button is made on the first request to show it, so before that there is nothing to hide.
    if (!m_expandBtn && !show)
        return;
    if (!m_expandBtn) {
        m_expandBtn = new QPushButton(contentView());
        m_expandBtn->setObjectName(QStringLiteral("expandBtn"));
        m_expandBtn->setFlat(true);
        m_expandBtn->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("qn_public_desc")))));
        connect(m_expandBtn, &QPushButton::clicked, this, [this] {
            if (onTapExpandBtnAction)
                onTapExpandBtnAction();
        });
        // Brings the key label's geometry up to date, since the button is centred on it just
        // below.
        layoutViews();
        // Placed once, after the key text of the row shown now.
        const double w = QFontMetricsF(m_labTitle->font()).horizontalAdvance(m_labTitle->text());
        const QRect key = m_labTitle->geometry();
        m_expandBtn->setGeometry(QRectF(15 + w + 9, key.top() + (key.height() - 15) / 2.0, 15, 15).toRect());
    }
    m_expandBtn->setVisible(show);
    // Run again now that the button's visibility is set, so the tips button moves clear of it or
    // back beside the key.
    layoutViews();
}

#include "moc_QNCommonFoldCell.cpp"
