/*
 * Builds a drop-down menu whose contents are handed over before it is laid out. The factory only
 * fills in the anchor rectangle, the entries and the callback; the inherited show() later calls
 * viewDidLoad, which turns those entries into rows, so data set after that first show gets no
 * rows. Placement depends on the anchor alone and is repeated on every resize. A tapped row goes
 * through the base class's dismiss, so the callback runs only after the fade-out.
 */
#include "QNMWBHeaderPopController.h"

#include "QNImageAsset.h"
#include "QNMWBHeaderPopView.h"

#include <QLabel>
#include <QPixmap>

namespace {
constexpr int kContainerGap = 7;
constexpr int kContainerLeft = 10;
constexpr int kArrowGap = 4;
constexpr double kArrowWidth = 5;
constexpr double kArrowHeight = 3;
} // namespace

QNMWBHeaderPopController::QNMWBHeaderPopController(QWidget *parent) : QNMWBPublicPopController(parent)
{
    m_arrow = new QLabel(this);
    m_arrow->setScaledContents(true);
    m_arrow->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("QNMWB_Pop_Arrow"))));
}

QNMWBHeaderPopController *QNMWBHeaderPopController::popWithRect(const QRectF &rect,
                                                                const QList<QNMWBHeaderPopModel> &dataList,
                                                                FinishedBlock finishedBlock)
{
    auto *pop = qobject_cast<QNMWBHeaderPopController *>(popWithClassName(QStringLiteral("QNMWBHeaderPopController")));
    if (!pop)
        return nullptr;
    pop->m_rect = rect;
    pop->m_dataList = dataList;
    pop->finishedBlock = std::move(finishedBlock);
    return pop;
}

void QNMWBHeaderPopController::viewDidLoad()
{
    // Every row must share the width of the widest one, so all rows are created and measured first
    // and given their geometry in a second pass.
    int width = 0;
    for (const QNMWBHeaderPopModel &entry : m_dataList) {
        auto *row = new QNMWBHeaderPopView(entry, [this](const QNMWBHeaderPopModel &e) { rowTapped(e); }, popContainer());
        width = std::max(width, row->preferredWidth());
        m_rows.append(row);
    }
    int y = 0;
    for (QNMWBHeaderPopView *row : m_rows) {
        row->setGeometry(0, y, width, QNMWBHeaderPopView::kRowHeight);
        y += QNMWBHeaderPopView::kRowHeight;
    }
    popContainer()->resize(width, y);
    calcXY();
}

void QNMWBHeaderPopController::resizeEvent(QResizeEvent *event)
{
    QNMWBPublicPopController::resizeEvent(event);
    calcXY();
}

void QNMWBHeaderPopController::calcXY()
{
    // Both offsets count from the anchor's bottom edge. With y 20 and height 24 the bottom is 44:
    // the arrow starts at 48, is 3 high, and so meets the container's top at 51.
    const double bottom = m_rect.y() + m_rect.height();
    popContainer()->move(kContainerLeft, int(std::lround(bottom + kContainerGap)));
    m_arrow->setGeometry(QRectF(m_rect.x() + m_rect.width() / 2 - kArrowWidth / 2, bottom + kArrowGap, kArrowWidth,
                                kArrowHeight)
                             .toRect());
}

void QNMWBHeaderPopController::rowTapped(const QNMWBHeaderPopModel &entry)
{
    // The lookup is by equality, so of two identical entries the first one's index is reported.
    const int index = int(m_dataList.indexOf(entry));
    if (index < 0)
        return;
    const FinishedBlock block = finishedBlock;
    dismiss([block, entry, index] {
        if (block)
            block(entry, index);
    });
}

#include "moc_QNMWBHeaderPopController.cpp"
