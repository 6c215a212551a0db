#include "ECMBSelectStoreController.h"

#include "ECMPSelectStoreHeaderView.h"
#include "ECPVSelectStoreController.h"
#include "ECSelectStoreStyle.h"
#include "PZAnimationClock.h"

#include <QPalette>
#include <QPropertyAnimation>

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
    QPointer<ECMBSelectStoreController> self(this);
    tableViewHeader()->setDidCloseBtnActionBlock([self] {
        if (self)
            self->dismiss();
    });
    ECPVSelectStoreController *page = storeController();
    page->setSelectedStoreBlock([self](const QVariant &storeName) {
        if (!self)
            return;
        // Closed first: the opener's answer may present something of its own.
        const CTMediatorBlock selected = self->m_selectedStoreBlock;
        self->dismissWithCompletion({});
        if (selected)
            selected(storeName);
    });
    page->setSelectedEmptyStoreBlock([self](const QVariant &) {
        if (self)
            self->dismiss();
    });
    // The list asks for its first page now, while the sheet comes up.
    page->loadViewIfNeeded();
    page->show();
    layoutPanel(false);
}

int ECMBSelectStoreController::panelHeight() const
{
    const int screen = height() > 0 ? height() : 812;
    return qRound(screen * ECSelectStoreStyle::kPanelShare);
}

void ECMBSelectStoreController::layoutPanel(bool raised)
{
    if (!m_bgView)
        return;
    const int w = width() > 0 ? width() : 375;
    const int h = panelHeight();
    m_bgView->setGeometry(0, raised ? height() - h : height(), w, h);
    m_tableViewHeader->setGeometry(0, 0, w, ECSelectStoreStyle::kHeaderHeight);
    m_storeController->setGeometry(0, ECSelectStoreStyle::kHeaderHeight, w, h - ECSelectStoreStyle::kHeaderHeight);
}

void ECMBSelectStoreController::resizeEvent(QResizeEvent *event)
{
    ECModalPresentationViewController::resizeEvent(event);
    layoutPanel(m_raised);
}

void ECMBSelectStoreController::show()
{
    ECModalPresentationViewController::show();
}

void ECMBSelectStoreController::viewWillAppear()
{
    ECModalPresentationViewController::viewWillAppear();
    m_raised = true;
    layoutPanel(false);
    auto *animation = new QPropertyAnimation(m_bgView.data(), "pos", this);
    animation->setDuration(PZAnimationClock::milliseconds(ECSelectStoreStyle::kSheetSlideSeconds));
    animation->setEasingCurve(PZAnimationClock::easeInOut());
    animation->setEndValue(QPoint(0, height() - panelHeight()));
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void ECMBSelectStoreController::dismissWithCompletion(Completion completion)
{
    if (m_closing || !isPresented())
        return;
    m_closing = true;
    m_raised = false;
    auto *animation = new QPropertyAnimation(m_bgView.data(), "pos", this);
    animation->setDuration(PZAnimationClock::milliseconds(ECSelectStoreStyle::kSheetSlideSeconds));
    animation->setEasingCurve(PZAnimationClock::easeInOut());
    animation->setEndValue(QPoint(0, height()));
    QPointer<ECMBSelectStoreController> self(this);
    connect(animation, &QPropertyAnimation::finished, this, [self, completion] {
        if (self)
            self->closeWithCompletion(false, completion);
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

#include "moc_ECMBSelectStoreController.cpp"
