/*
 * Builds a scrollable poster preview by hand-set geometry instead of layouts. The constructor
 * creates the widgets once and gives them starting positions; the title, share line and picture
 * mark setters only store their values, and setSelectImages is what moves and resizes things from
 * them. It therefore has to run after those setters, and again when one of them changes. It takes
 * the picture rectangles from pictureFrames, stacks the bottom picture under them, then fits the
 * card, the canvas and the shadow to the total height.
 */
#include "ECGoodsMorePicsPosterView.h"
#include "QNRoundedBox.h"

#include "ECGoodsPicViewItem.h"
#include "PZImageView.h"
#include "PZThemeManager.h"
#include "QNImageAsset.h"
#include "QNScreen.h"
#include "QNStyleKit.h"
#include "UIImageView_QNExtension.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

namespace {
// The card sits this far in from both sides of the canvas. On a screen 414 wide the canvas is 414
// - 74 = 340 and the card 340 - 2 * 20 = 300.
constexpr int kPosterMargin = 20;
constexpr int kPosterTop = 82;

// The poster's bottom picture fills its frame, cropped rather than stretched.
class PosterBottomImageView : public PZImageView
{
public:
    using PZImageView::PZImageView;

protected:
    // Replaces the base class painting altogether, so whatever is to be seen of the picture has to
    // be drawn here.
    void paintEvent(QPaintEvent *) override
    {
        const QImage shown = image();
        if (shown.isNull() || shown.width() <= 0 || shown.height() <= 0)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Scales by the larger of the two ratios, so one side matches the frame and the other may
        // overflow. A 200x100 picture in a 300x120 frame becomes 300x150 and is drawn from y =
        // -15, losing 15 at the top and at the bottom.
        const QSizeF filled = QSizeF(shown.size()).scaled(QSizeF(size()), Qt::KeepAspectRatioByExpanding);
        painter.setClipRect(rect());
        painter.drawImage(QRectF(QPointF((width() - filled.width()) / 2, (height() - filled.height()) / 2), filled), shown);
    }
};

// Qt does not paint a child widget's Window colour unless autoFillBackground is on, so the flag
// and the palette have to be set together.
void posterViewFill(QWidget *view, const QColor &colour)
{
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, colour);
    view->setPalette(palette);
}
} // namespace

ECGoodsMorePicsPosterView::ECGoodsMorePicsPosterView(QWidget *parent)
    : QWidget(parent)
{
    const QColor grey = PZThemeManager::tm_colorWithID(QStringLiteral("kAssist_sex"));
    m_scrollowWidth = float(QNScreen::mainScreenWidth() - 74);
    const int card = int(m_scrollowWidth) - 2 * kPosterMargin;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The scroll area keeps its default of not resizing its widget, so the canvas keeps the size
    // set by hand and that size decides how far the view scrolls. setWidget takes ownership of the
    // canvas, which is why it is created without a parent.
    m_scrollowView = new QScrollArea(this);
    m_scrollowView->setFrameShape(QFrame::NoFrame);
    m_scrollowView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollowView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(m_scrollowView);
    m_canvas = new QWidget;
    m_canvas->resize(int(m_scrollowWidth), 100);
    posterViewFill(m_canvas, grey);
    m_scrollowView->setWidget(m_canvas);
    m_scrollowView->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // Created before its siblings on the canvas, because later children stack above earlier ones
    // and the shadow must stay behind the card. It reaches 10 past the card on either side: x 10
    // against 20, width card + 20.
    m_shadowImagesBGView = new PZImageView(QNImageAsset::imageNamed(QStringLiteral("EC_GoodsShare_Shadow")), m_canvas);
    m_shadowImagesBGView->setGeometry(10, kPosterTop, card + 20, 100);
    // Stretched with caps of 30 on the left and top, as its picture is drawn to be.
    m_shadowImagesBGView->setStretchCaps(30, 30);
    m_titleNameLabel = new QLabel(m_canvas);
    m_titleNameLabel->setGeometry(20, kPosterTop, card, 15);
    m_titleNameLabel->setAlignment(Qt::AlignCenter);
    m_titleNameLabel->setTextFormat(Qt::PlainText);
    m_titleNameLabel->setFont(QNStyleKit::named(QStringLiteral("PingFang-SC-Medium"), 14, QFont::Medium));
    QPalette titlePalette = m_titleNameLabel->palette();
    titlePalette.setColor(QPalette::WindowText, PZThemeManager::tm_colorWithID(QStringLiteral("kMain_two")));
    m_titleNameLabel->setPalette(titlePalette);
    m_shareNameLabel = new QLabel(m_canvas);
    // QRect::bottom() is top + height - 1, hence the + 1 before the gap of 10. The title covers 82
    // to 96, so this label starts at 107.
    m_shareNameLabel->setGeometry(20, m_titleNameLabel->geometry().bottom() + 1 + 10, card, 10);
    m_shareNameLabel->setAlignment(Qt::AlignCenter);
    m_shareNameLabel->setTextFormat(Qt::PlainText);
    QFont shareFont = m_shareNameLabel->font();
    shareFont.setPixelSize(10);
    m_shareNameLabel->setFont(shareFont);
    QPalette sharePalette = m_shareNameLabel->palette();
    sharePalette.setColor(QPalette::WindowText, PZThemeManager::tm_colorWithID(QStringLiteral("kMain_four")));
    m_shareNameLabel->setPalette(sharePalette);
    m_imagesBGView = new QWidget(m_canvas);
    m_imagesBGView->setGeometry(20, m_shareNameLabel->geometry().bottom() + 1 + 10, card, 100);
    // White, rounded 12 and cut to it.
    QNRoundedBox::apply(m_imagesBGView, {12, Qt::white, 0, QColor(), true});
    // A child of the card, so its position is relative to the card and the card's rounded corners
    // cut it. Its height follows the card width: 300 / 2.5 = 120.
    m_bottomPosterImageView =
        new PosterBottomImageView(QNImageAsset::imageNamed(QStringLiteral("ECGoods_poster_bottom")), m_imagesBGView);
    m_bottomPosterImageView->setGeometry(0, 0, card, int(card / 2.5));
}

void ECGoodsMorePicsPosterView::setTitleName(const QString &text) { m_titleNameLabel->setText(text); }
void ECGoodsMorePicsPosterView::setShareName(const QString &text) { m_shareNameLabel->setText(text); }
QString ECGoodsMorePicsPosterView::titleName() const { return m_titleNameLabel->text(); }
QString ECGoodsMorePicsPosterView::shareName() const { return m_shareNameLabel->text(); }

// Needs no new layout: the frame keeps its size whatever picture arrives, and the painting crops
// the picture to it. The bundled picture serves as placeholder.
void ECGoodsMorePicsPosterView::setPosterBottomPicUrl(const QString &url)
{
    m_posterBottomPicUrl = url;
    UIImageView_QNExtension::qn_setImageWithURLString(m_bottomPosterImageView, url,
                                                      QNImageAsset::imageNamed(QStringLiteral("ECGoods_poster_bottom")));
}

// Pure geometry in card coordinates, without touching a widget. The first picture takes the full
// width and the rest go below it with gaps of 4: a second full-width one for n = 2, one row for 3
// or 4, two columns for more. With n = 0 the list is empty and the bottom is 0.
QList<QRectF> ECGoodsMorePicsPosterView::pictureFrames(int n, double W, qint64 showImageMark, double *bottom)
{
    constexpr double spacing = 4;
    // Height as a multiple of width: at W = 300 the first frame is 300 high for mark 1 and 390 for
    // any other mark.
    const double r = showImageMark == 1 ? 1.0 : 1.3;
    QList<QRectF> frames;
    double h = 0;
    double y = 0;
    for (int i = 0; i < n; ++i) {
        QRectF frame;
        if (i == 0) {
            frame = QRectF(0, 0, W, W * r);
            // Set by the first picture and read by the later ones as the top of their area, so the
            // loop has to start at 0.
            y = frame.bottom() + spacing;
        } else if (n == 2) {
            frame = QRectF(0, y, W, W * r);
        } else if (n == 3 || n == 4) {
            // The n - 1 smaller pictures share one row with n - 2 gaps. For W = 300 and n = 4 each
            // is (300 - 8) / 3 = 97.33 wide, at x 0, 101.33 and 202.67.
            const double w = (W - spacing * (n - 2)) / (n - 1);
            frame = QRectF((i - 1) * (w + spacing), y, w, w * r);
        } else {
            // Counts from 0 after the large picture: e % 2 is the column and e / 2, an integer
            // division, the row. With W = 300, square pictures and n = 5, w is 148 and the frames
            // start at (0, 304), (152, 304), (0, 456) and (152, 456), so the bottom is 604.
            const int e = i - 1;
            const double w = (W - spacing) / 2;
            frame = QRectF((e % 2) * (w + spacing), y + std::floor(e / 2) * (w * r + spacing), w, w * r);
        }
        h = frame.bottom();
        frames << frame;
    }
    // The bottom is optional: a caller that needs just the frames may pass null.
    if (bottom)
        *bottom = h;
    return frames;
}

// Lays the whole poster out again from the current texts and mark, and may be called repeatedly.
// The entries are dereferenced, so none of the first five may be null.
void ECGoodsMorePicsPosterView::setSelectImages(const QList<ECGoodsMorePicModelPtr> &images)
{
    // Runs down the canvas as the top of the next block. An empty text takes no room: with both
    // texts the card starts at 82 + 25 + 28 = 135, with the title alone at 107, with neither at
    // 82.
    int y = kPosterTop;
    if (!m_titleNameLabel->text().isEmpty()) {
        m_titleNameLabel->move(m_titleNameLabel->x(), y);
        y = m_titleNameLabel->y() + m_titleNameLabel->height() + 10;
    }
    if (!m_shareNameLabel->text().isEmpty()) {
        m_shareNameLabel->move(m_shareNameLabel->x(), y);
        y = m_shareNameLabel->y() + m_shareNameLabel->height() + 18;
    }
    // The former views are deleted at once, so pointers taken earlier from pictureViews() must not
    // be used after this call. The list is cleared straight away to hold no dead ones.
    qDeleteAll(m_pictureViews);
    m_pictureViews.clear();
    m_imagesBGView->move(m_imagesBGView->x(), y);
    double h = 0;
    // At most five pictures are ever chosen; more would not fit the grid.
    const QList<QRectF> frames = pictureFrames(int(qMin<qsizetype>(images.size(), 5)), m_imagesBGView->width(),
                                               m_showImageMark, &h);
    for (int i = 0; i < frames.size(); ++i) {
        auto *picture = new ECGoodsPicViewItem(m_imagesBGView);
        // Frames may be fractional, as in a row of three, and are rounded to whole pixels here.
        picture->setGeometry(frames.at(i).toRect());
        UIImageView_QNExtension::qn_setImageWithURLString(picture, images.at(i)->imageurl,
                                                          UIImageView_QNExtension::defaultPlaceholder());
        // A child added to a parent that is already visible stays hidden until it is shown
        // explicitly.
        picture->show();
        m_pictureViews << picture;
    }
    m_bottomPosterImageView->move(0, int(std::round(h)));
    // The card ends exactly where the bottom picture does, so that picture has to be moved first.
    // With no pictures h is 0 and it fills the card alone.
    m_imagesBGView->resize(m_imagesBGView->width(), m_bottomPosterImageView->y() + m_bottomPosterImageView->height());
    // Leaves 30 below the card. A card at 135 that is 521 high ends at 656, so the canvas is 686
    // high and the shadow stops at 676, 10 above the canvas edge.
    const int t = m_imagesBGView->y() + m_imagesBGView->height() + 20 + 10;
    m_canvas->resize(int(m_scrollowWidth), t);
    m_shadowImagesBGView->resize(m_shadowImagesBGView->width(), (t - 10) - m_shadowImagesBGView->y());
}

#include "moc_ECGoodsMorePicsPosterView.cpp"
