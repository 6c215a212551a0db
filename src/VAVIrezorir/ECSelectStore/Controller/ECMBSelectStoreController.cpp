/*
 * Presents a store list in a panel at the bottom of a modal sheet and reports the chosen store to
 * m_selectedStoreBlock. The panel, its header and the list page are created on first use, and
 * viewDidLoad connects their callbacks to the sheet. m_shift is the panel's downward offset from
 * its resting place: slidePanelTo animates it when the sheet appears or disappears, and
 * layoutPanel turns it into geometry.
 */
#include "ECMBSelectStoreController.h"

#include "ECMPSelectStoreHeaderView.h"
#include "ECPVSelectStoreController.h"
#include "ECSelectStoreStyle.h"
#include "PZViewAnimation.h"

#include <QPalette>

#include <cmath>

ECMBSelectStoreController::ECMBSelectStoreController(QWidget *parent) : ECModalPresentationViewController(parent)
{
    setObjectName(QStringLiteral("ECMBSelectStoreController"));
    loadViewIfNeeded();
}

ECMBSelectStoreController::~ECMBSelectStoreController() = default;

QWidget *ECMBSelectStoreController::bgView()
{
    if (!m_bgView) {
        m_bgView = new QWidget(this);
        m_bgView->setObjectName(QStringLiteral("bgView"));
        m_bgView->setAutoFillBackground(true);
        QPalette palette = m_bgView->palette();
        palette.setColor(QPalette::Window, ECSelectStoreStyle::hex(ECSelectStoreStyle::kWhiteHex));
        m_bgView->setPalette(palette);
    }
    return m_bgView;
}

ECMPSelectStoreHeaderView *ECMBSelectStoreController::tableViewHeader()
{
    if (!m_tableViewHeader)
        m_tableViewHeader = new ECMPSelectStoreHeaderView(bgView());
    return m_tableViewHeader;
}

ECPVSelectStoreController *ECMBSelectStoreController::storeController()
{
    if (!m_storeController)
        m_storeController = new ECPVSelectStoreController(bgView());
    return m_storeController;
}

void ECMBSelectStoreController::viewDidLoad()
{
    ECModalPresentationViewController::viewDidLoad();
    // The blocks hold a guarded pointer, so a call that arrives after the sheet is destroyed does
    // nothing.
    QPointer<ECMBSelectStoreController> self(this);
    tableViewHeader()->setDidCloseBtnActionBlock([self] {
        if (self)
            self->dismiss();
    });
    ECPVSelectStoreController *page = storeController();
    page->setSelectedStoreBlock([self](const QVariant &storeName) {
        // The block is copied to a local so that it can be called after the dismissal without
        // touching the controller again.
        if (!self)
            return;
        // Closed first: the opener's answer may present something of its own.
        const CTMediatorBlock selected = self->m_selectedStoreBlock;
        self->dismissWithCompletion({});
        if (selected)
            selected(storeName);
    });
    // This choice only closes the sheet; m_selectedStoreBlock is not called.
    page->setSelectedEmptyStoreBlock([self](const QVariant &) {
        if (self)
            self->dismiss();
    });
    // The list asks for its first page now, while the sheet comes up.
    page->loadViewIfNeeded();
    page->show();
    layoutPanel();
}

int ECMBSelectStoreController::panelHeight() const
{
    const int screen = height() > 0 ? height() : 812;
    return qRound(screen * ECSelectStoreStyle::kPanelShare);
}

void ECMBSelectStoreController::layoutPanel()
{
    // A resize may come before the panel is created, and then there is nothing to place.
    if (!m_bgView)
        return;
    const int w = width() > 0 ? width() : 375;
    const int h = panelHeight();
    // With a sheet 800 high and a panel 600 high, shift 0 puts the top at 200, and shift 600 puts
    // it at 800, just below the visible area.
    m_bgView->setGeometry(0, height() - h + int(std::lround(m_shift)), w, h);
    m_tableViewHeader->setGeometry(0, 0, w, ECSelectStoreStyle::kHeaderHeight);
    m_storeController->setGeometry(0, ECSelectStoreStyle::kHeaderHeight, w, h - ECSelectStoreStyle::kHeaderHeight);
}

void ECMBSelectStoreController::slidePanelTo(double shift)
{
    // Each call takes a new number, and steps of an older slide stop when theirs no longer
    // matches. This happens before the early return, so a call with nothing to move still cancels
    // a running slide.
    const int slide = ++m_slide;
    const double from = m_shift;
    if (from == shift)
        return;
    PZViewAnimation::animate(this, ECSelectStoreStyle::kSheetSlideSeconds, [this, slide, from, shift](double t) {
        if (slide != m_slide)
            return;
        // Starts from the current offset, so reversing halfway does not jump: from 300 to 0, t =
        // 0.5 gives 150.
        m_shift = from + (shift - from) * t;
        layoutPanel();
    });
}

void ECMBSelectStoreController::resizeEvent(QResizeEvent *event)
{
    ECModalPresentationViewController::resizeEvent(event);
    layoutPanel();
}

void ECMBSelectStoreController::show()
{
    ECModalPresentationViewController::show();
}

void ECMBSelectStoreController::viewWillAppear()
{
    ECModalPresentationViewController::viewWillAppear();
    // A new sheet's panel is in place already and only fades in with the sheet.
    slidePanelTo(0);
}

void ECMBSelectStoreController::viewWillDisappear()
{
    ECModalPresentationViewController::viewWillDisappear();
    // A shift of the full panel height moves the panel just past the bottom edge.
    slidePanelTo(panelHeight());
}

#include "moc_ECMBSelectStoreController.cpp"
