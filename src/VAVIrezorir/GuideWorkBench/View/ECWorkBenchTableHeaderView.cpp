/*
 * Stacks a background picture, a board of figures and a card of apps, and works out the height the
 * page should give them. setDataPerformanceList sizes the board by the number of figures and
 * starts an app request; commonAppHeightChanged later receives the grid's height, lays everything
 * out again and passes the total to the page's block. The getters create their views on demand,
 * but the constructor calls all three, because layoutHeader uses the members without checking
 * them.
 */
#include "ECWorkBenchTableHeaderView.h"

#include "QNRoundedBox.h"

#include "ECDataBoardView.h"
#include "ECGuideComAppController.h"
#include "ECGuideWorkBenchStyle.h"
#include "QNCommonTool.h"
#include "QNImageAsset.h"
#include "QNScreen.h"
#include "QNTabBarViewController.h"

#include <QLabel>
#include <QPixmap>
#include <QPointer>

namespace {
// The picture scaled to cover `size` (points) whole, its overflow cut off evenly, kept at the
// picture's own pixel density.
QPixmap tableHeaderAspectFill(const QImage &image, const QSize &size)
{
    // An empty pixmap is what layoutHeader tests for, so a picture that could not be loaded is
    // tried again at the next layout.
    if (image.isNull() || size.isEmpty())
        return QPixmap();
    const double dpr = qMax(1.0, image.devicePixelRatio());
    // A target of 375 x 173 points at density 2 becomes 750 x 346 pixels. If scaling then yields
    // 800 pixels across, the copy below drops 25 on either side.
    const QSize pixels = (QSizeF(size) * dpr).toSize();
    QImage scaled = image.scaled(pixels, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    scaled = scaled.copy((scaled.width() - pixels.width()) / 2, (scaled.height() - pixels.height()) / 2,
                         pixels.width(), pixels.height());
    scaled.setDevicePixelRatio(dpr);
    return QPixmap::fromImage(scaled);
}
} // namespace

ECWorkBenchTableHeaderView::ECWorkBenchTableHeaderView(const QRect &frame, QWidget *parent) : QWidget(parent)
{
    using namespace ECGuideWorkBenchStyle;
    setGeometry(frame);
    setObjectName(QStringLiteral("guideTableHeader"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#guideTableHeader { background: %1; }").arg(css(kCardBackground)));
    // In this order: the picture at the back, the board over it, the apps card.
    topContentView();
    dataBoardView();
    commonAppController();
    layoutHeader();
}

QLabel *ECWorkBenchTableHeaderView::topContentView()
{
    if (!m_topContentView) {
        m_topContentView = new QLabel(this);
        m_topContentView->setObjectName(QStringLiteral("guideHeaderBackground"));
        // Keeps the picture at the back even if the other views were created before it.
        m_topContentView->lower();
        // A child added to a visible parent stays hidden until shown. During construction the
        // header is not visible yet, and the child appears along with it.
        if (isVisible())
            m_topContentView->show();
    }
    return m_topContentView;
}

ECDataBoardView *ECWorkBenchTableHeaderView::dataBoardView()
{
    if (!m_dataBoardView) {
        m_dataBoardView = new ECDataBoardView(this);
        if (isVisible())
            m_dataBoardView->show();
    }
    return m_dataBoardView;
}

ECGuideComAppController *ECWorkBenchTableHeaderView::commonAppController()
{
    using namespace ECGuideWorkBenchStyle;
    if (!m_commonAppController) {
        m_commonAppController = new ECGuideComAppController(this);
        m_commonAppController->setComAppViewType(1);
        m_commonAppController->setAttribute(Qt::WA_StyledBackground);
        m_commonAppController->setStyleSheet(
            QStringLiteral("#guideComApp { background: white; border: none; border-radius: 10px; }"));
        QNRoundedBox::apply(m_commonAppController, {10, QColor(), kHairline, QColor(css(kCardBorder)), true});
        // The guarded pointer turns null when the header is destroyed, so a late height report
        // does nothing.
        QPointer<ECWorkBenchTableHeaderView> self(this);
        m_commonAppController->setComAppViewHeightBlock([self](double height) {
            if (self)
                self->commonAppHeightChanged(height);
        });
        m_commonAppController->setDidSelectItemActionBlock(
            [](const std::optional<ECGuideCommonAppInfoModel> &, bool isLast) {
                if (!isLast)
                    return;
                // The "全部" tile: the tab bar at the window's root shows its "应用" tab.
                if (auto *tabBar = qobject_cast<QNTabBarViewController *>(QNCommonTool::rootViewController()))
                    tabBar->setSelectedIndex(1);
            });
        if (isVisible())
            m_commonAppController->show();
    }
    return m_commonAppController;
}

void ECWorkBenchTableHeaderView::commonAppHeightChanged(double contentHeight)
{
    // The card is 20 higher than its grid. With a 68-high board and a 160-high grid it ends at 20
    // + 68 + 20 + 180 = 288, and the page is told 68 + 61 + 160 = 289.
    m_commonAppHeight = contentHeight + 20;
    layoutHeader();
    // The page is told board + 61 + grid; the 4 points this leaves short of the card's spacing
    // come off the gap under the apps card.
    const double height = m_dataBoardHeight + 61 + contentHeight;
    // Stored before the block runs, so a page that asks neededHeight() from inside it gets the new
    // value.
    m_neededHeight = height;
    if (m_headerViewHeightBlock)
        m_headerViewHeightBlock(height);
}

void ECWorkBenchTableHeaderView::setDataPerformanceList(const QList<ECGuideWorkBenchDataPerformanceInfoModel> &list)
{
    m_dataPerformanceList = list;
    dataBoardView()->setDataPerformanceList(list);
    m_dataBoardHeight = list.size() < 5 ? ECGuideWorkBenchStyle::kBoardRowHeight
                                         : 2 * ECGuideWorkBenchStyle::kBoardRowHeight;
    // A placeholder until the apps report their height.
    m_commonAppHeight = 102;
    // The placeholder must be set before the request: an answer that arrives during the call would
    // otherwise be overwritten. The layout afterwards uses whichever height is current.
    commonAppController()->requestUserAppInfo();
    layoutHeader();
}

void ECWorkBenchTableHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutHeader();
}

void ECWorkBenchTableHeaderView::layoutHeader()
{
    // The default frame is empty, so the screen's width stands in until the header has one.
    const int w = width() > 0 ? width() : int(QNScreen::mainScreenWidth());
    const QSize backSize(w, int(m_dataBoardHeight + 105));
    // Rescaling the picture is the costly step, so it is skipped while the size is unchanged and a
    // picture is set.
    if (m_topContentView->size() != backSize || m_topContentView->pixmap().isNull()) {
        m_topContentView->setGeometry(QRect(QPoint(0, 0), backSize));
        m_topContentView->setPixmap(
            tableHeaderAspectFill(QNImageAsset::imageNamed(QN_PICTURE("ECGuide_WorkBeach_HeaderBg")), backSize));
    }
    m_dataBoardView->setGeometry(0, 20, w, int(m_dataBoardHeight));
    // The picture ends at board height + 105 and the card starts at board height + 40, so the
    // picture always reaches 65 down behind the card.
    m_commonAppController->setGeometry(10, int(20 + m_dataBoardHeight + 20), qMax(0, w - 20), int(m_commonAppHeight));
}

#include "moc_ECWorkBenchTableHeaderView.cpp"
