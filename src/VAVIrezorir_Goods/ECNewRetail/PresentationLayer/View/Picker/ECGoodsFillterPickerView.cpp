/*
 * Runs a one-column wheel pop-up from creation to self-deletion. A static loader creates it over
 * the key window with the panel parked below the bottom edge, and show() slides it in. The buttons
 * and the backdrop end in hidden(), which slides the panel out and deletes the view. m_shownShare
 * is the panel's position, shared by the animation and by resizing, while m_hiding marks a close
 * that cannot be undone, so a view serves for one choice.
 */
#include "ECGoodsFillterPickerView.h"

#include "ECGoodsFillterPickerStyle.h"
#include "PZPickerView.h"
#include "PZViewAnimation.h"
#include "QNLine.h"
#include "UIAlertController_PZ.h"

#include <QGraphicsOpacityEffect>
#include <QFontMetrics>
#include <QLabel>
#include <QMetaType>
#include <QPointer>
#include <QPushButton>

// Returns null without a key window, and finish is then dropped uncalled. Otherwise the window is
// the parent and so owns the pop-up until hidden() detaches it.
ECGoodsFillterPickerView *ECGoodsFillterPickerView::makeOverKeyWindow(FinishBlock finish)
{
    QWidget *window = UIAlertController_PZ::window();
    if (!window)
        return nullptr;
    auto *view = new ECGoodsFillterPickerView(window);
    view->setGeometry(window->rect());
    view->finishBlock = std::move(finish);
    return view;
}

// Only the first element's type is checked; later ones are shown through toString(), so a number
// appears as its digits. The rows are stored before the reload because the wheel's callbacks read
// m_dataSource. QWidget::show() is named explicitly, as the class's own show() would start the
// slide.
ECGoodsFillterPickerView *ECGoodsFillterPickerView::loadPickViewWithList(const QVariantList &list,
                                                                         const QString &title, FinishBlock finish)
{
    if (list.isEmpty() || list.constFirst().metaType() != QMetaType::fromType<QString>())
        return nullptr;
    ECGoodsFillterPickerView *view = makeOverKeyWindow(std::move(finish));
    if (!view)
        return nullptr;
    view->loadViewUI(title);
    view->m_dataSource = list;
    view->m_pickerView->reloadAllComponents();
    view->QWidget::show();
    view->raise();
    return view;
}

ECGoodsFillterPickerView *ECGoodsFillterPickerView::loadPickView(FinishBlock finish)
{
    ECGoodsFillterPickerView *view = makeOverKeyWindow(std::move(finish));
    if (!view)
        return nullptr;
    view->loadViewUI(QString());
    view->QWidget::show();
    view->raise();
    return view;
}

ECGoodsFillterPickerView::ECGoodsFillterPickerView(QWidget *parent)
    : QWidget(parent)
{
}

QString ECGoodsFillterPickerView::rowTitle(const QVariant &value)
{
    return value.toString();
}

// Must run before show() can do anything, since that returns while m_contentView is null. The
// wheel's callbacks read m_dataSource live, so new rows need a reload but no new callbacks.
void ECGoodsFillterPickerView::loadViewUI(const QString &title)
{
    m_bgButton = new QPushButton(this);
    m_bgButton->setFlat(true);
    m_bgButton->setFocusPolicy(Qt::NoFocus);
    m_bgButton->setStyleSheet(QStringLiteral("QPushButton{background:black;border:none;}"));
    // The effect applies to the backdrop button alone. The panel is its sibling, not its child,
    // and therefore stays opaque.
    auto *opacity = new QGraphicsOpacityEffect(m_bgButton);
    opacity->setOpacity(NRPickerStyle::kBackdropOpacity);
    m_bgButton->setGraphicsEffect(opacity);
    connect(m_bgButton, &QPushButton::clicked, this, [this] { bgButtonAction(); });

    m_contentView = new QWidget(this);
    m_contentView->setAutoFillBackground(true);
    QPalette white = m_contentView->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_contentView->setPalette(white);

    m_pickerView = new PZPickerWheel(m_contentView);
    m_pickerView->setAutoFillBackground(true);
    m_pickerView->setPalette(white);
    m_pickerView->setSelectionLineColor(NRPickerStyle::pickerHex(NRPickerStyle::kSelectionLineHex));
    m_pickerView->numberOfComponents = [] { return 1; };
    m_pickerView->numberOfRowsInComponent = [this](int) { return int(m_dataSource.size()); };
    m_pickerView->rowHeightForComponent = [](int) { return NRPickerStyle::kRowHeight; };
    m_pickerView->viewForRow = [this](int row, int) -> QWidget * {
        auto *label = new QLabel;
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        const QString text = row >= 0 && row < m_dataSource.size() ? rowTitle(m_dataSource.at(row)) : QString();
        // A value wider than the wheel shrinks to fit rather than losing its ends.
        QFont font = label->font();
        int pixels = NRPickerStyle::kRowFontPixels;
        font.setPixelSize(pixels);
        // The room is zero or less until the wheel has a width, and the text then keeps its full
        // 16 pixels. Otherwise the size drops one pixel at a time until the text fits or reaches
        // 8, where a still wider text is left as it is.
        const int room = m_pickerView->width();
        while (pixels > NRPickerStyle::kRowMinFontPixels && room > 0 && QFontMetrics(font).horizontalAdvance(text) > room) {
            --pixels;
            font.setPixelSize(pixels);
        }
        label->setStyleSheet(QStringLiteral("color:%1;font-size:%2px;background:transparent;")
                                 .arg(NRPickerStyle::pickerHex(NRPickerStyle::kTextHex).name())
                                 .arg(pixels));
        label->setText(text);
        return label;
    };
    // Turning the wheel chooses nothing by itself; "确定" reads the row.
    m_pickerView->didSelectRow = [](int, int) {};

    m_topBar = new QWidget(m_contentView);
    m_topBar->setAutoFillBackground(true);
    m_topBar->setPalette(white);
    m_leftButton = new QPushButton(QStringLiteral("取消"), m_topBar);
    m_rightButton = new QPushButton(QStringLiteral("确定"), m_topBar);
    m_leftButton->setStyleSheet(QStringLiteral("QPushButton{color:%1;font-size:%2px;border:none;background:transparent;}")
                                    .arg(NRPickerStyle::pickerHex(NRPickerStyle::kCancelHex).name())
                                    .arg(NRPickerStyle::kButtonFontPixels));
    m_rightButton->setStyleSheet(QStringLiteral("QPushButton{color:%1;font-size:%2px;border:none;background:transparent;}")
                                     .arg(NRPickerStyle::pickerTheme(NRPickerStyle::kAccent).name())
                                     .arg(NRPickerStyle::kButtonFontPixels));
    connect(m_leftButton, &QPushButton::clicked, this, [this] { leftButtonAction(); });
    connect(m_rightButton, &QPushButton::clicked, this, [this] { rightButtonAction(); });
    m_titleLabel = new QLabel(title, m_topBar);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setStyleSheet(QStringLiteral("color:%1;font-size:%2px;font-weight:bold;")
                                    .arg(NRPickerStyle::pickerHex(NRPickerStyle::kTextHex).name())
                                    .arg(NRPickerStyle::kButtonFontPixels));
    // Half a point along the bar's bottom, the screen's thinnest line.
    m_barLine = new QNLineView(NRPickerStyle::pickerHex(NRPickerStyle::kBarLineHex), m_topBar, 0.5);
    m_barLine->setEdge(Qt::BottomEdge);
    // Places the panel out of sight and gives the wheel its real width before a loader reloads the
    // rows, which the shrinking above measures against.
    layoutPanel(0);
}

// The rows are replaced first because the reload asks the callbacks for the new count and views.
// The null checks cover a view made by the constructor alone, which has no widgets yet.
void ECGoodsFillterPickerView::showList(const QVariantList &list, const QString &title)
{
    m_dataSource = list;
    if (m_titleLabel)
        m_titleLabel->setText(title);
    if (m_pickerView)
        m_pickerView->reloadAllComponents();
}

// Multiplies before dividing, as 265 / 668 would be 0 in integers. A height of 800 gives 212000 /
// 668 = 317.
int ECGoodsFillterPickerView::panelHeight() const
{
    return height() * NRPickerStyle::kPanelHeightPart / NRPickerStyle::kPanelHeightWhole;
}

// The share is recorded even without widgets, so a later resize keeps the position. At height 668
// the panel is 265 high; a share of 0.5 shows int(132.5) = 132 pixels and puts its top at 536.
void ECGoodsFillterPickerView::layoutPanel(double shownShare)
{
    m_shownShare = shownShare;
    if (!m_contentView)
        return;
    m_bgButton->setGeometry(rect());
    const int h = panelHeight();
    m_contentView->setGeometry(0, height() - int(h * shownShare), width(), h);
    m_pickerView->setGeometry(0, 0, width(), h);
    m_topBar->setGeometry(0, 0, width(), NRPickerStyle::kBarHeight);
    // The wheel fills the whole panel, so the bar has to lie above it to keep its buttons visible
    // and clickable.
    m_topBar->raise();
    m_leftButton->setGeometry(NRPickerStyle::kCancelLeft, 0, NRPickerStyle::kButtonSize, NRPickerStyle::kButtonSize);
    m_rightButton->setGeometry(width() - NRPickerStyle::kConfirmFromRight, 0, NRPickerStyle::kButtonSize,
                               NRPickerStyle::kButtonSize);
    const int titleLeft = NRPickerStyle::kCancelLeft + NRPickerStyle::kButtonSize;
    m_titleLabel->setGeometry(titleLeft, 0, qMax(0, width() - NRPickerStyle::kConfirmFromRight - titleLeft),
                              NRPickerStyle::kBarHeight);
    m_barLine->setGeometry(0, NRPickerStyle::kBarHeight - 1, width(), 1);
}

void ECGoodsFillterPickerView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutPanel(m_shownShare);
}

// Starts from the present share, so closing a panel that is 0.4 in view moves it from 0.4 to 0
// without a jump; halfway through, the share is 0.2. The guarded pointer makes a step harmless if
// it runs after the view is gone.
void ECGoodsFillterPickerView::slidePanel(bool in, std::function<void()> completion)
{
    const double from = m_shownShare;
    const double to = in ? 1.0 : 0.0;
    QPointer<ECGoodsFillterPickerView> self(this);
    PZViewAnimation::animate(
        this, NRPickerStyle::kSlideSeconds,
        [self, from, to](double progress) {
            if (self)
                self->layoutPanel(from + (to - from) * progress);
        },
        std::move(completion));
}

void ECGoodsFillterPickerView::show()
{
    if (!m_contentView || m_hiding)
        return;
    QWidget::show();
    raise();
    slidePanel(true, {});
}

// m_hiding is set before the slide and not cleared, which turns repeated calls, a later show() and
// a late confirm into no-ops.
void ECGoodsFillterPickerView::hidden()
{
    if (m_hiding)
        return;
    m_hiding = true;
    // No second tap reaches the panel while it slides out.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QPointer<ECGoodsFillterPickerView> self(this);
    slidePanel(false, [self] {
        if (!self)
            return;
        self->hide();
        // Detaching takes the view out of the window's children at once, while deleteLater() waits
        // for the event loop so the object is not destroyed inside its own animation callback.
        self->setParent(nullptr);
        self->deleteLater();
    });
}

void ECGoodsFillterPickerView::bgButtonAction()
{
    hidden();
}

void ECGoodsFillterPickerView::leftButtonAction()
{
    hidden();
}

// The block runs before the slide starts, with the rows still in place, and the view has to
// outlive that call because hidden() follows. Callers must accept row -1 with an invalid QVariant.
void ECGoodsFillterPickerView::rightButtonAction()
{
    if (m_hiding)
        return;
    const int row = m_pickerView ? m_pickerView->selectedRowInComponent(0) : -1;
    // With no rows the wheel has no selected row: -1 and no value are handed back.
    const bool chosen = row >= 0 && row < m_dataSource.size();
    if (finishBlock)
        finishBlock(chosen ? row : -1, chosen ? m_dataSource.at(row) : QVariant());
    hidden();
}

#include "moc_ECGoodsFillterPickerView.cpp"
