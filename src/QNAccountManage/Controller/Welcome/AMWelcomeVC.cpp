/*
 * Presents a horizontal band of slides and reports which of two buttons the merchant taps. Mouse
 * drags, the wheel and the arrow keys all end in scrollToSlide(), which moves the band and calls
 * scrollViewDidEndDecelerating(); that derives the current slide from the scroll offset and brings
 * the dots, texts and picture into line. Widgets exist only after viewDidLoad(), so the methods
 * that can run earlier check for them. Pictures are produced per slide and size in
 * showSlidePictures(), not all at load. A button stores the "welcome done" key before it runs the
 * callback, which may delete the page.
 */
#include "AMWelcomeVC.h"

#include "AMLoginStyle.h"
#include "AMStatisticsPoint.h"
#include "AMWelcomePageControl.h"
#include "AMWelcomeTexts.h"
#include "QNFirstSceneFace.h"
#include "QNImageAsset.h"
#include "QNNavigationViewController.h"
#include "QNUserDefaults.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIScreen_PZ.h"

#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

const QString kWelcomePageName = QStringLiteral("GuidePage");
const QString kTitleFontName = QStringLiteral("PingFangSC-Semibold");

// A drag shorter than this share of a slide springs back instead of turning the page.
constexpr double kTurnThreshold = 0.2;

// Set in the first scene's cut of its face (QNFirstSceneFace), as the page's other texts.
QFont titleFont()
{
    // Without the named family the system family is used, with the same size and weight.
    QFont font(UIFont_PZ::hasFamily(kTitleFontName) ? kTitleFontName : UIFont_PZ::systemFontFamily());
    font.setPixelSize(28);
    font.setWeight(QFont::DemiBold);
    return QNFirstSceneFace::inCut(font, QNFirstSceneFace::Title);
}

QString needShowKey() { return QString::fromLatin1(AMWelcomeVC::NeedShowWelcomeKey); }

} // namespace

bool AMWelcomeVC::needShowWelcome()
{
    // The stored value reads the opposite way to the key's name: true means a button has been
    // tapped and the page is no longer needed. A key never written reads as false, so a first
    // start shows the page.
    return !QNUserDefaults::boolForKey(needShowKey());
}

QNNavigationViewController *AMWelcomeVC::welcomeWithCallBlock(CallBlock callBlock)
{
    auto *page = new AMWelcomeVC(std::move(callBlock));
    return new QNNavigationViewController(page);
}

// With an empty callback the buttons still store the key, but nobody is told of the choice.
AMWelcomeVC::AMWelcomeVC(QWidget *parent)
    : AMWelcomeVC(CallBlock(), parent)
{
}

AMWelcomeVC::AMWelcomeVC(CallBlock callBlock, QWidget *parent)
    : QNBaseViewController(parent)
    , m_callBlock(std::move(callBlock))
{
    QNNavigationViewController::setPrefersNavigationBarHidden(this, true);
    // Lets the page take keyboard focus by click or tab, which keyPressEvent() needs to receive
    // the arrow keys.
    setFocusPolicy(Qt::StrongFocus);
    // Done at construction, since initUI() reads the first title and subtitle and the lists can be
    // asked for before the page loads.
    fillArrays();
}

AMWelcomeVC::~AMWelcomeVC() = default;

void AMWelcomeVC::fillArrays()
{
    m_titleArray.clear();
    for (const char16_t *title : kAMWelcomeTitles)
        m_titleArray.append(QString::fromUtf16(title));
    m_subTitleArray.clear();
    for (const char16_t *subtitle : kAMWelcomeSubtitles)
        m_subTitleArray.append(QString::fromUtf16(subtitle));
    m_contentImageNames.clear();
    // Picture names count from 1 and slides from 0: slide 0 shows am_image_welcome_1, slide 6
    // am_image_welcome_7. The two text tables must keep kSlideCount entries too, or a slide would
    // come up with an empty text.
    for (int i = 1; i <= kSlideCount; ++i)
        m_contentImageNames.append(QStringLiteral("am_image_welcome_%1").arg(i));
}

void AMWelcomeVC::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    // Widgets first, then geometry: layoutViews() returns at once while the title label is
    // missing.
    initUI();
    layoutViews();
    AMStatisticsPoint::welcomElementid(QStringLiteral("pv"), kWelcomePageName,
                                       {{QStringLiteral("eventtype"), QStringLiteral("view")}});
}

void AMWelcomeVC::initUI()
{
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);

    m_titleLabel = new QLabel(m_titleArray.value(0), this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFont(titleFont());
    m_titleLabel->setStyleSheet(QStringLiteral("color: #%1;").arg(QLatin1String(AMLoginStyle::kWelcomeTitleHex)));

    m_subTitleLabel = new QLabel(m_subTitleArray.value(0), this);
    m_subTitleLabel->setObjectName(QStringLiteral("subTitleLabel"));
    m_subTitleLabel->setAlignment(Qt::AlignCenter);
    m_subTitleLabel->setFont(QNFirstSceneFace::inCut(UIFont_PZ::barndFont(14), QNFirstSceneFace::Text));
    m_subTitleLabel->setStyleSheet(QStringLiteral("color: #%1;").arg(QLatin1String(AMLoginStyle::kWelcomeSubtitleHex)));

    m_scrollView = new QScrollArea(this);
    m_scrollView->setObjectName(QStringLiteral("scrollView"));
    m_scrollView->setFrameShape(QFrame::NoFrame);
    // The bars are hidden but still work: the horizontal one holds the band's offset, and paging
    // is done by setting its value.
    m_scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content keeps the size layoutViews() gives it. If it were resizable, the scroll area
    // would size it itself and the strip of slides could lose its width.
    m_scrollView->setWidgetResizable(false);
    // Arrow keys turn whole slides (keyPressEvent), not the scroll area's single steps.
    m_scrollView->setFocusPolicy(Qt::NoFocus);
    m_scrollView->setStyleSheet(QStringLiteral("background: transparent;"));
    m_slideContent = new QWidget;
    for (int i = 0; i < kSlideCount; ++i) {
        auto *slide = new QLabel(m_slideContent);
        slide->setAlignment(Qt::AlignCenter);
        m_slides.append(slide);
    }
    // The scroll area takes ownership of the content widget, and with it the slide labels that are
    // its children.
    m_scrollView->setWidget(m_slideContent);
    // Drags and wheel turns arrive at the viewport, so the filter sits there and not on the scroll
    // area.
    m_scrollView->viewport()->installEventFilter(this);

    m_pageControl = new AMWelcomePageControl(this);
    m_pageControl->setObjectName(QStringLiteral("pageControl"));
    // The count goes in before the current page, which is clamped against it.
    m_pageControl->setNumberOfPages(kSlideCount);
    m_pageControl->setCurrentPage(0);
    m_pageControl->setCurrentPageIndicatorTintColor(UIColor_PZ::brandColor());
    m_pageControl->setPageIndicatorTintColor(UIColor_PZ::shex(QLatin1String(AMLoginStyle::kPageDotHex)));

    m_loginButton = new QPushButton(QString::fromUtf16(kAMWelcomeLoginText), this);
    m_loginButton->setObjectName(QStringLiteral("loginButton"));
    m_loginButton->setFont(QNFirstSceneFace::inCut(UIFont_PZ::barndMediumFont(18), QNFirstSceneFace::Text));
    m_loginButton->setCursor(Qt::PointingHandCursor);
    m_loginButton->setStyleSheet(QStringLiteral("QPushButton { color: black; background: white;"
                                                " border: 1px solid #%1; border-radius: %2px; }")
                                     .arg(QLatin1String(AMLoginStyle::kOutlineButtonBorderHex))
                                     .arg(kButtonRadius));

    m_registButton = new QPushButton(QString::fromUtf16(kAMWelcomeRegisterText), this);
    m_registButton->setObjectName(QStringLiteral("registButton"));
    m_registButton->setFont(QNFirstSceneFace::inCut(UIFont_PZ::barndMediumFont(18), QNFirstSceneFace::Text));
    m_registButton->setCursor(Qt::PointingHandCursor);
    m_registButton->setStyleSheet(QStringLiteral("QPushButton { color: white; background: %1;"
                                                 " border: none; border-radius: %2px; }")
                                      .arg(UIColor_PZ::brandColor().name())
                                      .arg(kButtonRadius));

    connect(m_loginButton, &QPushButton::clicked, this, &AMWelcomeVC::loginAction);
    connect(m_registButton, &QPushButton::clicked, this, &AMWelcomeVC::registAction);
}

double AMWelcomeVC::slideWidth() const
{
    // At least 1, because the scroll offset is divided by it.
    return std::max(1, width());
}

void AMWelcomeVC::layoutViews()
{
    // A resize can arrive before viewDidLoad() has made the widgets; viewDidLoad() runs the layout
    // itself afterwards.
    if (!m_titleLabel)
        return;
    const double W = width();
    const double H = height();
    // The band keeps a 17:20 shape: a width of 340 gives a height of 400. In a page 800 high it
    // then starts at (800 - 400) / 2 + 30 = 230.
    const double bandHeight = W / 17.0 * 20.0;
    const double statusBar = UIScreen_PZ::statusBarFrameHeight();

    // Room for the navigation bar is kept although this page hides it.
    const double titleY = statusBar + UIScreen_PZ::kNavigationBarHeight + 20;
    m_titleLabel->setGeometry(QRectF(0, titleY, W, 40).toRect());
    m_subTitleLabel->setGeometry(QRectF(0, titleY + 40 + 5, W, 20).toRect());

    const QRect band = QRectF(0, (H - bandHeight) / 2.0 + 30, W, bandHeight).toRect();
    m_scrollView->setGeometry(band);
    const int slideW = std::max(1, band.width());
    // The strip must be exactly kSlideCount slides wide, so that slide i starts at offset i *
    // slideW. With a band of 375 it is 2625 wide, and the last slide starts at 2250.
    m_slideContent->resize(slideW * kSlideCount, band.height());
    for (int i = 0; i < m_slides.size(); ++i)
        m_slides.at(i)->setGeometry(i * slideW, 0, slideW, band.height());
    // The slide size may have changed, so the visible slide's picture is renewed here; the others
    // wait until they are needed.
    showSlidePictures();
    // A new width moves the slide boundaries: keep showing the current slide.
    m_scrollView->horizontalScrollBar()->setValue(m_currentSlide * slideW);

    // Whole pixels, so that the two buttons come out the same size on odd widths.
    const int buttonWidth = static_cast<int>(std::floor((W - 90) / 2.0));
    const int buttonY = static_cast<int>(std::lround(H - UIScreen_PZ::homeIndicatorHeight() - 30 - kButtonHeight));
    // Margins and gap take 30 pixels each, the 90 subtracted above. A width of 375 gives buttons
    // of 142: the first from 30 to 172, the second starting at 202. The pixel lost in rounding
    // goes to the right margin.
    m_loginButton->setGeometry(30, buttonY, buttonWidth, static_cast<int>(kButtonHeight));
    m_registButton->setGeometry(30 + buttonWidth + 30, buttonY, buttonWidth, static_cast<int>(kButtonHeight));
    m_pageControl->setGeometry(0, buttonY - 50, static_cast<int>(W), 20);
}

QList<QImage> AMWelcomeVC::contentImageArray() const
{
    QList<QImage> images;
    for (const QString &name : m_contentImageNames)
        images.append(QNImageAsset::imageNamed(name));
    return images;
}

void AMWelcomeVC::showSlidePictures(int reach)
{
    // Decoding and smooth scaling the pictures is the costly part of the first scene: the slide
    // on screen gets its picture at once, the two a drag can reveal when a drag begins, each
    // once per slide size.
    m_slidePictureSizes.resize(m_slides.size());
    // The range is cut at both ends: with a reach of 1, slide 0 covers slides 0 and 1, and slide 6
    // covers 5 and 6.
    const int last = int(m_slides.size()) - 1;
    for (int i = std::max(0, m_currentSlide - reach); i <= std::min(last, m_currentSlide + reach); ++i) {
        QLabel *slide = m_slides.at(i);
        // Entries added by resize() hold an invalid QSize, which no label has, so a slide that was
        // never filled does not match.
        if (m_slidePictureSizes.at(i) == slide->size())
            continue;
        // Noted before the picture is made, so one that cannot be read is not tried again on each
        // call at the same size.
        m_slidePictureSizes[i] = slide->size();
        // Decoded straight to the pixels the slide is drawn with on this screen (its device-pixel
        // ratio, not the picture's), as large as fits with its proportions kept: the whole picture
        // is never held, and painting it copies pixels and scales nothing.
        const qreal ratio = slide->devicePixelRatioF();
        // The first slide ships as ready pixels: drawn at their own size they are shown as they
        // are, with nothing decoded on the way to the first scene.
        QImage ready = QNImageAsset::readyPixels(m_contentImageNames.value(i));
        // Fitting leaves the size unchanged only if the pixels already match the target. For a 340
        // x 400 slide at ratio 2 the target is 680 x 800: a ready picture of that size is used,
        // while one of 340 x 400 would need enlarging and goes on to the decoder.
        if (!ready.isNull() && ready.size().scaled(slide->size() * ratio, Qt::KeepAspectRatio) == ready.size()) {
            QPixmap pixmap = QPixmap::fromImage(std::move(ready));
            pixmap.setDevicePixelRatio(ratio);
            slide->setPixmap(pixmap);
            continue;
        }
        QImageReader reader(QNImageAsset::bundlePngPath(m_contentImageNames.value(i)), "png");
        // Told and not guessed: a guessing reader loads every image-format plugin first.
        reader.setAutoDetectImageFormat(false);
        // Works in device pixels: a 1000 x 1000 picture for a 340 x 400 slide at ratio 2 fits in
        // 680 x 800 as 680 x 680.
        const QSize drawn = reader.size().scaled(slide->size() * ratio, Qt::KeepAspectRatio);
        // An unreadable picture or a slide with no area leaves the label blank; this also clears a
        // picture made for an earlier size.
        if (!reader.size().isValid() || drawn.isEmpty()) {
            slide->setPixmap(QPixmap());
            continue;
        }
        // Must be set before read(), which then delivers the image at this size.
        reader.setScaledSize(drawn);
        QPixmap pixmap = QPixmap::fromImage(reader.read());
        // Tells Qt that these are device pixels; otherwise a 680 pixel picture would be laid out
        // 680 units wide on a ratio 2 screen instead of 340.
        pixmap.setDevicePixelRatio(ratio);
        slide->setPixmap(pixmap);
    }
}

void AMWelcomeVC::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutViews();
}

void AMWelcomeVC::scrollViewDidEndDecelerating()
{
    if (!m_scrollView)
        return;
    const double offset = m_scrollView->horizontalScrollBar()->value();
    // Rounds down to the slide at the band's left edge: with a width of 375, offset 750 is slide 2
    // and 749 still slide 1. scrollToSlide() sets whole multiples of the width, so its target
    // comes back unchanged.
    const int index = std::clamp(static_cast<int>(std::floor(offset / slideWidth())), 0, kSlideCount - 1);
    m_currentSlide = index;
    showSlidePictures();
    m_pageControl->setCurrentPage(index);
    m_titleLabel->setText(m_titleArray.value(index));
    m_subTitleLabel->setText(m_subTitleArray.value(index));
}

void AMWelcomeVC::scrollToSlide(int index)
{
    // May be called before the page has been shown, when the band does not exist yet.
    loadViewIfNeeded();
    if (!m_scrollView)
        return;
    // Callers pass current slide plus or minus 1 without checking; at either end the clamp keeps
    // the band where it is.
    const int target = std::clamp(index, 0, kSlideCount - 1);
    m_scrollView->horizontalScrollBar()->setValue(static_cast<int>(target * slideWidth()));
    // Setting the bar's value moves only the band; this call makes the slide current and updates
    // the texts and dots. It also does so when the offset did not change.
    scrollViewDidEndDecelerating();
}

void AMWelcomeVC::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        scrollToSlide(m_currentSlide + (event->key() == Qt::Key_Right ? 1 : -1));
        event->accept();
        return;
    }
    QNBaseViewController::keyPressEvent(event);
}

bool AMWelcomeVC::eventFilter(QObject *watched, QEvent *event)
{
    // The first test matters until initUI() has made the scroll area; events of other watched
    // objects go to the base.
    if (!m_scrollView || watched != m_scrollView->viewport())
        return QNBaseViewController::eventFilter(watched, event);
    QScrollBar *bar = m_scrollView->horizontalScrollBar();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        m_dragging = true;
        // Before the first move, so the neighbour that slides into view already has its picture.
        showSlidePictures(1);
        m_dragStartX = mouse->position().x();
        m_dragStartOffset = bar->value();
        return true;
    }
    case QEvent::MouseMove: {
        if (!m_dragging)
            return false;
        // Positions are relative to the viewport, which stays still while its content moves, so dx
        // is the pointer's own travel.
        const double dx = static_cast<QMouseEvent *>(event)->position().x() - m_dragStartX;
        // The content follows the pointer: from offset 375, a drag of 100 to the left (dx = -100)
        // gives 475. The bar limits the value, so the band stops at its ends.
        bar->setValue(m_dragStartOffset - static_cast<int>(std::lround(dx)));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (!m_dragging)
            return false;
        m_dragging = false;
        const double dx = static_cast<QMouseEvent *>(event)->position().x() - m_dragStartX;
        // Moves during a drag change the offset but not m_currentSlide, so the target is counted
        // from the slide where the drag began.
        int target = m_currentSlide;
        // With a width of 375 the threshold is 75: dx = -80 goes to the next slide, dx = 80 to the
        // previous one, and dx = -60 returns to the starting slide.
        if (std::abs(dx) >= slideWidth() * kTurnThreshold)
            target += dx < 0 ? 1 : -1;
        scrollToSlide(target);
        return true;
    }
    case QEvent::Wheel: {
        const QPoint delta = static_cast<QWheelEvent *>(event)->angleDelta();
        // A sideways turn takes precedence over a vertical one. Only the sign is used: negative
        // goes to the next slide, positive to the previous.
        const int step = delta.x() != 0 ? delta.x() : delta.y();
        if (step != 0)
            scrollToSlide(m_currentSlide + (step < 0 ? 1 : -1));
        // Consumed even when no slide turned, so the scroll area does not scroll the band by its
        // own steps and leave it between slides.
        return true;
    }
    default:
        return QNBaseViewController::eventFilter(watched, event);
    }
}

void AMWelcomeVC::loginAction()
{
    // Stored before the callback runs, so the choice is kept whatever the callback does with the
    // page.
    QNUserDefaults::setBool(true, needShowKey());
    AMStatisticsPoint::welcomElementid(QStringLiteral("next"), kWelcomePageName, {});
    // The callback usually replaces the window's root, deleting this page: run a copy, last.
    const CallBlock block = m_callBlock;
    if (block)
        block(ClickTypeLogin);
}

void AMWelcomeVC::registAction()
{
    QNUserDefaults::setBool(true, needShowKey());
    // As in loginAction(), the copy outlives the page, and no member may be used once the block
    // has been called.
    const CallBlock block = m_callBlock;
    if (block)
        block(ClickTypeRegist);
}

#include "moc_AMWelcomeVC.cpp"
