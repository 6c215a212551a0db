/*
 * Shows QR codes in a pager driven by one index, m_curIndex. Buttons, dots and swipes only work
 * out a new index; jumpToCurrent() then places the content, the dots and the buttons from it. The
 * setters for the coupons and the codes load the view first, because they write into its widgets.
 * Swipes are read from the pager's raw mouse events in eventFilter(), and the code shown is
 * settled on release.
 */
#include "ECFaceSendViewController.h"

#include "ECCollectionDataViewModel.h"
#include "ECSendCouponsPageStyle.h"
#include "PZImageView.h"
#include "QNButton.h"
#include "QNScreen.h"
#include "UIImageView_QNExtension.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantList>

using namespace ECSendCouponsPageStyle;

// The page dots under the codes: one dot per code, the current one in the main colour; a tap on
// a dot makes it current and reports it.
class ECFaceSendPageControl : public QWidget
{
public:
    explicit ECFaceSendPageControl(QWidget *parent) : QWidget(parent) { setObjectName(QStringLiteral("pageControl")); }

    // Writing these two fields repaints nothing; whoever sets them calls update() when the dots
    // should follow.
    int numberOfPages = 0;
    int currentPage = 0;
    // Runs only for a tap on a dot other than the current one. Setting currentPage from code does
    // not run it, so the page can move the dots without being called back.
    std::function<void(int page)> valueChanged;

    static constexpr int kDot = 8;
    static constexpr int kGap = 8;
    // Centres the row of dots in the widget. Three dots take 3 * 8 + 2 * 8 = 40, so in a width of
    // 200 they start at 80, 96 and 112.
    QRect dotRect(int index) const
    {
        const int total = numberOfPages * kDot + std::max(0, numberOfPages - 1) * kGap;
        const int left = (width() - total) / 2;
        return QRect(left + index * (kDot + kGap), (height() - kDot) / 2, kDot, kDot);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < numberOfPages; ++i) {
            painter.setBrush(i == currentPage ? hex(kDotOnHex) : hex(kDotHex));
            painter.drawEllipse(dotRect(i));
        }
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        for (int i = 0; i < numberOfPages; ++i) {
            // The touch area is wider than the dot by half a gap on each side, so neighbouring
            // areas meet without overlapping, and taller by a dot above and below. A dot at 80
            // takes taps from 76 to 91, and the next one begins at 92.
            if (dotRect(i).adjusted(-kGap / 2, -kDot, kGap / 2, kDot).contains(event->position().toPoint()) && i != currentPage) {
                currentPage = i;
                update();
                if (valueChanged)
                    valueChanged(i);
                return;
            }
        }
    }
};

namespace {
constexpr int kFaceCardMargin = 20;
constexpr int kFaceCardHeight = 420;
// A press that moves no further than this many pixels is not yet a swipe.
constexpr int kFaceSwipeSlop = 6;
constexpr int kFaceButtonSize = 36;

QLabel *faceSendLabel(QWidget *parent, const char *name, double size, const char *colour, bool bold = false)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(couponFont(size, bold));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    setTextColor(label, hex(colour));
    return label;
}

QNButton *faceSendButton(QWidget *parent, const char *name, const QString &picture)
{
    auto *button = new QNButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setImage(QNImageAsset::imageNamed(picture));
    button->resize(kFaceButtonSize, kFaceButtonSize);
    return button;
}
} // namespace

ECFaceSendViewController::ECFaceSendViewController(QWidget *parent) : ECModalPresentationViewController(parent)
{
    setObjectName(QStringLiteral("ECFaceSendViewController"));
}

// Loads the view at once, so the widgets exist when the caller gets the page.
ECFaceSendViewController *ECFaceSendViewController::faceSendViewController()
{
    auto *page = new ECFaceSendViewController;
    page->loadViewIfNeeded();
    return page;
}

void ECFaceSendViewController::initData()
{
    ECModalPresentationViewController::initData();
    // Set after the base's own set-up, so this colour is the one that stands.
    setMaskColor(hex(kFaceMaskHex));
}

void ECFaceSendViewController::viewDidLoad()
{
    ECModalPresentationViewController::viewDidLoad();
    m_bgView = new QWidget(this);
    m_bgView->setObjectName(QStringLiteral("bgView"));
    m_bgView->setAutoFillBackground(true);
    setBackground(m_bgView, hex(kWhiteHex));
    m_countLabel = faceSendLabel(m_bgView, "countLabel", 15, kTitleHex, true);
    m_closeBtn = faceSendButton(m_bgView, "closeBtn", kPictureFaceClose);
    connect(m_closeBtn, &QNButton::clicked, this, &ECFaceSendViewController::onClickCloseAction);

    // The pager spans the window's width over the card; its content moves by whole widths.
    m_scrollView = new QWidget(this);
    m_scrollView->setObjectName(QStringLiteral("scrollView"));
    // The pager is a plain QWidget, so its dragging is done in eventFilter().
    m_scrollView->installEventFilter(this);
    m_content = new QWidget(m_scrollView);
    m_content->setObjectName(QStringLiteral("scrollContent"));
    // The content and the codes inside it take no mouse events, so a press on a code lands on the
    // pager itself, where the filter is watching.
    m_content->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_preBtn = faceSendButton(this, "preBtn", kPictureFacePre);
    m_nextBtn = faceSendButton(this, "nextBtn", kPictureFaceNext);
    connect(m_preBtn, &QNButton::clicked, this, &ECFaceSendViewController::onClickPreBtnAction);
    connect(m_nextBtn, &QNButton::clicked, this, &ECFaceSendViewController::onClickNextBtnAction);
    m_pageControl = new ECFaceSendPageControl(this);
    m_pageControl->valueChanged = [this](int page) { onClickPageControl(page); };
    m_promptTitle = faceSendLabel(m_bgView, "promptTitle", 13, kFaceGreyHex);
    // There are no codes yet, so this hides both buttons and the dots.
    updateButtons();
    layoutViews();
}

QWidget *ECFaceSendViewController::pageControl() const
{
    return m_pageControl;
}

int ECFaceSendViewController::pageControlCurrentPage() const
{
    return m_pageControl ? m_pageControl->currentPage : 0;
}

void ECFaceSendViewController::setSelectCouponsMArr(const ECSendCouponsRows &coupons)
{
    loadViewIfNeeded();
    m_selectCouponsMArr = coupons;
    qint64 pieces = 0;
    // The text gives the number of rows and the sum of their check numbers: two rows chosen 3 and
    // 2 times read as 2 kinds, 5 coupons. A null row adds no coupons.
    for (const ECSendCouponsRow &coupon : coupons)
        pieces += coupon ? coupon->checkNumber : 0;
    m_countLabel->setText(QStringLiteral("已选择%1种，共计%2张券").arg(coupons.size()).arg(pieces));
}

void ECFaceSendViewController::setFaceSendQRCodeArr(const QList<ECFaceSendQRCodesModel> &codes)
{
    loadViewIfNeeded();
    m_faceSendQRCodeArr = codes;
    qDeleteAll(m_codeViews);
    m_codeViews.clear();
    m_pageControl->numberOfPages = int(codes.size());
    m_pageControl->currentPage = 0;
    // Back to the first code, as an index kept from a longer list could point past the end of this
    // one.
    m_curIndex = 0;
    for (const ECFaceSendQRCodesModel &code : codes) {
        auto *view = new PZImageView(m_content);
        view->setObjectName(QStringLiteral("qrCodeView"));
        view->setContentMode(PZImageView::ContentMode::ScaleAspectFit);
        // Nothing shows until the code's picture has arrived; a failed load leaves its place empty.
        UIImageView_QNExtension::qn_setImageAlwaysOrientationUpWithURLString(view, code.qrCodeUrl);
        // A child added to a parent that is already visible stays hidden until it is shown.
        view->show();
        m_codeViews.append(view);
        // One label serves all the codes, and each pass overwrites it, so the last code's prompt
        // is the one that remains.
        m_promptTitle->setText(code.promptInfo);
    }
    // Layout goes first: it sets the pager's width, which jumpToCurrent() multiplies by the index.
    layoutViews();
    jumpToCurrent();
}

// The event reports the chosen coupons and the quest id, so both have to be set before this call.
void ECFaceSendViewController::show()
{
    QVariantList coupons;
    for (const ECSendCouponsRow &coupon : std::as_const(m_selectCouponsMArr)) {
        if (coupon)
            coupons.append(QVariantMap{{QStringLiteral("id"), coupon->couponTemplateId}});
    }
    ECCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(
        QStringLiteral("sendcoupon"), QStringLiteral("facesend"),
        QVariantMap{{QStringLiteral("couponlist"), QVariantMap{{QStringLiteral("coupon"), coupons}}},
                    {QStringLiteral("cyclic_quest_id"), m_cyclicQuestId}});
    ECModalPresentationViewController::show();
}

void ECFaceSendViewController::onClickCloseAction()
{
    dismiss();
}

void ECFaceSendViewController::onClickPreBtnAction()
{
    if (m_curIndex > 0)
        --m_curIndex;
    jumpToCurrent();
}

void ECFaceSendViewController::onClickNextBtnAction()
{
    // At the last code the index stays where it is; with no codes, 0 + 1 < 0 fails as well.
    if (m_curIndex + 1 < m_faceSendQRCodeArr.size())
        ++m_curIndex;
    jumpToCurrent();
}

void ECFaceSendViewController::onClickPageControl(int page)
{
    // The inner max keeps the upper bound at 0 when there are no codes; std::clamp needs a low
    // bound that is not above the high one.
    m_curIndex = std::clamp<qint64>(page, 0, std::max<qint64>(0, m_faceSendQRCodeArr.size() - 1));
    jumpToCurrent();
}

void ECFaceSendViewController::scrollViewDidEndDecelerating(double offsetX)
{
    // At least 1, so the division below never meets a zero width.
    const double width = std::max(1, m_scrollView->width());
    const qint64 last = std::max<qint64>(0, m_faceSendQRCodeArr.size() - 1);
    // Adding half a width before cutting off the fraction picks the nearest page. At a width of
    // 375, offset 500 gives 687.5 / 375 = 1.83, so index 1, and offset 600 gives 2.1, so index 2.
    m_curIndex = std::clamp<qint64>(qint64((offsetX + width / 2) / width), 0, last);
    jumpToCurrent();
}

// Brings everything on screen in line with m_curIndex, so call it after each change of the index.
// The content moves left by whole widths: index 2 at a width of 375 puts it at x = -750.
void ECFaceSendViewController::jumpToCurrent()
{
    m_content->move(-int(m_curIndex * m_scrollView->width()), 0);
    m_pageControl->currentPage = int(m_curIndex);
    m_pageControl->update();
    updateButtons();
}

void ECFaceSendViewController::updateButtons()
{
    const qint64 count = m_faceSendQRCodeArr.size();
    // With a single code or none there is nowhere to move to.
    if (count <= 1) {
        m_preBtn->hide();
        m_nextBtn->hide();
        m_pageControl->hide();
        return;
    }
    m_pageControl->show();
    // Of three codes, the first shows only the next button, the second both, and the last only the
    // previous one.
    m_preBtn->setVisible(m_curIndex > 0);
    m_nextBtn->setVisible(m_curIndex < count - 1);
}

void ECFaceSendViewController::resizeEvent(QResizeEvent *event)
{
    ECModalPresentationViewController::resizeEvent(event);
    layoutViews();
    // The content's position depends on the width: index 1 sits at -375 in a 375 wide window but
    // at -400 in a 400 wide one.
    jumpToCurrent();
}

void ECFaceSendViewController::layoutViews()
{
    if (!m_bgView)
        return;
    const int w = width();
    // Centres the card, or pins it to the top when the window is too short: a height of 800 gives
    // 190, a height of 400 gives 0.
    const int cardTop = std::max(0, (height() - kFaceCardHeight) / 2);
    m_bgView->setGeometry(kFaceCardMargin, cardTop, w - 2 * kFaceCardMargin, kFaceCardHeight);
    const int cardW = m_bgView->width();
    m_closeBtn->move(cardW - kFaceButtonSize - 6, 6);
    m_countLabel->setGeometry(20, 30, cardW - 40, 22);
    // The pager is a child of the page and not of the card, so the card's top is added here. The
    // prompt below lives inside the card and counts from 70 alone.
    const int pagerTop = cardTop + 70;
    m_scrollView->setGeometry(0, pagerTop, w, kFacePagerHeight);
    // Keeps its x, so laying out alone does not change the position; jumpToCurrent() sets that
    // afterwards.
    m_content->setGeometry(m_content->x(), 0, int(w * std::max<qsizetype>(1, m_codeViews.size())), kFacePagerHeight);
    for (int i = 0; i < m_codeViews.size(); ++i)
        // Each code takes a whole page; its picture keeps its ratio, whole and centred.
        m_codeViews.at(i)->setGeometry(i * w, 0, w, kFacePagerHeight);
    const int buttonsY = pagerTop + (kFacePagerHeight - kFaceButtonSize) / 2;
    m_preBtn->move(kFaceCardMargin + 6, buttonsY);
    m_nextBtn->move(w - kFaceCardMargin - 6 - kFaceButtonSize, buttonsY);
    m_pageControl->setGeometry(kFaceCardMargin, pagerTop + kFacePagerHeight + 10, w - 2 * kFaceCardMargin, 20);
    m_promptTitle->setGeometry(20, 70 + kFacePagerHeight + 50, cardW - 40, 60);
    // These are siblings of the card and must lie above it. The pager comes first, because it
    // spans the full width and would otherwise cover the previous and next buttons and take their
    // clicks.
    m_scrollView->raise();
    m_preBtn->raise();
    m_nextBtn->raise();
    m_pageControl->raise();
}

bool ECFaceSendViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_scrollView)
        return ECModalPresentationViewController::eventFilter(watched, event);
    // A sideways drag moves the codes; where it comes to rest decides the code shown.
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        m_dragStartX = mouse->position().toPoint().x();
        m_dragStartOffset = double(m_curIndex * m_scrollView->width());
        m_dragging = false;
        return true;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const int dx = mouse->position().toPoint().x() - m_dragStartX;
        // Once set, this holds until release, so the content also follows a pointer that comes
        // back near its start.
        if (std::abs(dx) > kFaceSwipeSlop)
            m_dragging = true;
        if (m_dragging)
            m_content->move(-int(m_dragStartOffset - dx), 0);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A drag to the left has a negative distance and so raises the offset. From index 1 at a
        // width of 375, 100 to the left ends at 475 and falls back to index 1, while 200 ends at
        // 575 and moves on to index 2. A press without a drag changes nothing.
        if (m_dragging)
            scrollViewDidEndDecelerating(m_dragStartOffset - (mouse->position().toPoint().x() - m_dragStartX));
        m_dragging = false;
        return true;
    }
    default:
        return ECModalPresentationViewController::eventFilter(watched, event);
    }
}

#include "moc_ECFaceSendViewController.cpp"
