/*
 * Runs one address sheet from presentation to self-deletion. show() covers the key window and
 * loads the view; once the first page has arrived, setUI() builds the sheet below the bottom edge
 * and animate() slides it up. The animations and resizeEvent() change m_sheetY, and placeSheet()
 * turns it into geometry. Header, list, cancel button and background touches all lead to
 * dismiss(), whose m_dismissing flag is never cleared, so a closed page is not shown again.
 */
#include "ECSelectExpressViewController.h"

#include "ECExpressAddressListViewController.h"
#include "ECSettlementStyle.h"
#include "ECValueAnimation.h"
#include "PZIphoneAdaptation.h"
#include "PZViewAnimation.h"
#include "QNCommonTool.h"
#include "QNDispatch.h"

#include <QEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPushButton>
#include <QVariantAnimation>

namespace {
constexpr double kSeSheetShare = 0.6;
constexpr int kSeTintAlpha = 153; // black at 0.6
} // namespace

ECSelectExpressViewController::ECSelectExpressViewController(QWidget *parent) : QNBaseViewController(parent)
{
    setObjectName(QStringLiteral("ECSelectExpressViewController"));
}

ECSelectExpressViewController::~ECSelectExpressViewController() = default;

ECSelectExpressViewModel *ECSelectExpressViewController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECSelectExpressViewModel>(this);
    return m_viewModel.get();
}

double ECSelectExpressViewController::listHeightFor(qsizetype rows, double screenHeight)
{
    // Three rows in an 800 high window give 3 * 78 = 234; seven would give 546 and are held to 0.6
    // * 800 = 480. No rows give 0.
    return std::min(double(rows) * RowHeight, kSeSheetShare * screenHeight);
}

void ECSelectExpressViewController::show()
{
    QWidget *window = QNCommonTool::keyWindow();
    if (!window || isVisible() || m_dismissing)
        return;
    // Over the current context: a layer of the window above whatever it presents.
    setParent(window);
    setGeometry(window->rect());
    window->installEventFilter(this);
    raise();
    // Presented with the cross-dissolve: the tint fades in.
    PZViewAnimation::fade(this, 0.0, 1.0);
    QWidget::show();
    loadViewIfNeeded();
}

void ECSelectExpressViewController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setAutoFillBackground(true);
    ECSettlementStyle::setBackground(this, ECSettlementStyle::expressTintColor(kSeTintAlpha));
    initData();
}

void ECSelectExpressViewController::initData()
{
    showLoading();
    // The answer can come when the page is deleted or closing, so the callback holds a QPointer
    // and checks both before touching anything.
    QPointer<ECSelectExpressViewController> self(this);
    viewModel()->requestAddressList([self](bool success) {
        if (!self || self->m_dismissing)
            return;
        self->hideLoading();
        // A failed first page: only the tint stays, and a touch closes it.
        if (!success)
            return;
        self->setUI();
        self->animate();
    });
}

void ECSelectExpressViewController::setUI()
{
    namespace S = ECSettlementStyle;
    ECSelectExpressViewModel *vm = viewModel();
    m_listHeight = listHeightFor(vm->dataSource.size(), height());
    // With three rows and no bottom strip, H is 50 + 234 + 50 = 334; the extra 34 is white space
    // under the cancel button.
    H = HeaderHeight + m_listHeight + CancelHeight + (PZIphoneAdaptation::isIPhoneX() ? 34 : 0);

    m_bgView = new QWidget(this);
    m_bgView->setObjectName(QStringLiteral("expressSheet"));
    m_bgView->setAutoFillBackground(true);
    S::setBackground(m_bgView, S::hex(S::kWhite));
    m_sheetY = height();

    m_headerView = new ECOBExpressHeaderView(m_bgView);
    m_headerView->delegate = this;
    // Keeps unhandled presses and releases on the header from reaching the page, whose
    // mouseReleaseEvent() would close it.
    m_headerView->setAttribute(Qt::WA_NoMousePropagation);

    m_list = new ECExpressAddressListViewController(m_bgView);
    ECExpressAddressListViewModel *listVm = m_list->viewModel();
    listVm->startAddressList = vm->dataSource;
    listVm->hasNext = vm->hasNext;
    listVm->ecBizWid = vm->ecBizWid;
    listVm->nextStartCursorId = vm->nextStartCursorId;
    QPointer<ECSelectExpressViewController> self(this);
    m_list->didEditCellBlock = [self](const ECSelectExpressModel &model) {
        if (!self || self->m_dismissing)
            return;
        self->tellDelegate("editDataInfo", &model);
        self->dismiss(false);
    };
    m_list->didSelectCellBlock = [self](const ECSelectExpressModel &model) {
        if (!self || self->m_dismissing)
            return;
        self->tellDelegate("didSelectCellInfo", &model);
        self->dismiss(false);
    };

    m_cancelButton = new QPushButton(QStringLiteral("取消"), m_bgView);
    m_cancelButton->setObjectName(QStringLiteral("expressCancel"));
    m_cancelButton->setFlat(true);
    m_cancelButton->setFont(S::systemFont(15));
    m_cancelButton->setAutoFillBackground(true);
    S::setBackground(m_cancelButton, S::hex(S::kWhite));
    S::setTextColor(m_cancelButton, QColor(Qt::black));
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { dismiss(true); });

    // placeSheet() does nothing until this is set, so it comes after the last view is made and
    // before the first layout.
    m_built = true;
    placeSheet();
    // Children added to an already visible parent stay hidden until shown; the sheet goes last so
    // its contents appear with it.
    m_headerView->show();
    m_list->show();
    m_cancelButton->show();
    m_bgView->show();
    m_list->loadViewIfNeeded();
    ECSettlementStyle::setBackground(this, ECSettlementStyle::expressTintColor(kSeTintAlpha));
}

void ECSelectExpressViewController::placeSheet()
{
    if (!m_built)
        return;
    const int w = width();
    m_bgView->setGeometry(0, int(m_sheetY), w, int(H));
    m_headerView->setGeometry(0, 0, w, int(HeaderHeight));
    m_list->setGeometry(0, int(HeaderHeight), w, int(m_listHeight));
    m_cancelButton->setGeometry(0, int(HeaderHeight + m_listHeight), w, int(CancelHeight));
}

void ECSelectExpressViewController::animate()
{
    QPointer<ECSelectExpressViewController> self(this);
    m_slide = ECValueAnimation::run(this, SlideSeconds, height(), height() - H, [self](double y) {
        if (!self)
            return;
        self->m_sheetY = y;
        self->placeSheet();
    });
}

void ECSelectExpressViewController::dismiss(bool animated)
{
    if (m_dismissing)
        return;
    m_dismissing = true;
    hideLoading();
    // The opening slide must stop before the closing one starts, or both would write m_sheetY.
    if (m_slide)
        m_slide->stop();
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    QPointer<ECSelectExpressViewController> self(this);
    auto finish = [self] {
        if (!self)
            return;
        self->hide();
        // Deferred, because dismiss() is reached from signals and callbacks of the page's own
        // children, which are still running then.
        self->deleteLater();
    };
    if (!animated) {
        finish();
        return;
    }
    // The page fades out while the sheet slides down.
    PZViewAnimation::fade(this, PZViewAnimation::opacityOf(this), 0.0, PZViewAnimation::kCrossDissolveSeconds,
                          m_built ? std::function<void()>() : std::function<void()>(finish));
    // Without a sheet the fade above carries finish. With one the fade gets an empty callback and
    // the slide below carries it, so only one animation ends the page.
    if (!m_built)
        return;
    m_slide = ECValueAnimation::run(
        this, SlideSeconds, m_sheetY, height(),
        [self](double y) {
            if (!self)
                return;
            self->m_sheetY = y;
            self->placeSheet();
        },
        finish);
}

void ECSelectExpressViewController::addNewAddress()
{
    if (m_dismissing)
        return;
    tellDelegate("addNewAddress", nullptr);
    dismiss(false);
}

void ECSelectExpressViewController::tellDelegate(const char *method, const ECSelectExpressModel *model)
{
    QObject *target = delegate.data();
    if (!target)
        return;
    // For example "editDataInfo(ECSelectExpressModel)"; a method taking const ECSelectExpressModel
    // & normalises to the same signature and matches.
    const QByteArray signature = model ? QByteArray(method) + "(ECSelectExpressModel)" : QByteArray(method) + "()";
    // Only what the delegate answers.
    if (target->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(signature.constData())) < 0)
        return;
    if (model)
        QMetaObject::invokeMethod(target, method, Qt::DirectConnection, Q_ARG(ECSelectExpressModel, *model));
    else
        QMetaObject::invokeMethod(target, method, Qt::DirectConnection);
}

void ECSelectExpressViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    // While m_slide is set, the animation decides m_sheetY. Otherwise the sheet is anchored to the
    // bottom again: with H = 334, a height of 700 gives 366.
    if (m_built && !m_slide && !m_dismissing)
        m_sheetY = height() - H;
    placeSheet();
}

void ECSelectExpressViewController::mousePressEvent(QMouseEvent *event)
{
    // The default handler ignores a press, which would then travel on to the window this page
    // covers.
    event->accept();
}

void ECSelectExpressViewController::mouseReleaseEvent(QMouseEvent *event)
{
    // A touch on the tint or on the sheet's own background: the base first, then close.
    QNBaseViewController::mouseReleaseEvent(event);
    // A press that is dragged off the page and released outside does not close it.
    if (rect().contains(event->position().toPoint()))
        dismiss(true);
}

bool ECSelectExpressViewController::eventFilter(QObject *watched, QEvent *event)
{
    // The event is only observed and still goes to the base. The new size leads to resizeEvent(),
    // which places the sheet again.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QNBaseViewController::eventFilter(watched, event);
}

#include "moc_ECSelectExpressViewController.cpp"
