/*
 * Lays out a row of action buttons from a list of models, aligned from the right edge, in a
 * compact style (non-zero) or a large one (zero). A button's tag is kTagBase plus the position of
 * its model in m_models, and styling, lookup and taps all rely on that link. A tap goes from
 * click() either straight to forward() or, for the overflow slot, through a pop-up list that ends
 * in forward() too. The bar can also dock itself to the bottom of a host view and follow that
 * host's size through an event filter.
 */
#include "QNGeneralButtonsView.h"
#include "QNLine.h"

#include "PZIphoneAdaptation.h"
#include "QNBarsStyle.h"
#include "QNMorePopView.h"
#include "QNScreen.h"
#include "UIImage_AutoGeneration.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>


void QNGeneralButtonsViewButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF bounds = QRectF(rect());
    // The radius is capped at half the shorter side: a button of 60 by 30 with radius 20 is drawn
    // with 15.
    const double radius = qMin(m_cornerRadius, qMin(bounds.width(), bounds.height()) / 2);
    QPainterPath clip;
    clip.addRoundedRect(bounds, radius, radius);
    p.setClipPath(clip);
    // Layers go from back to front: flat colour, background image, border, title. An image
    // therefore hides the flat colour wherever it is opaque.
    if (m_backgroundColor.isValid() && m_backgroundColor.alpha() > 0)
        p.fillPath(clip, m_backgroundColor);
    const QImage background = currentBackgroundImage();
    if (!background.isNull())
        p.drawImage(bounds, background);
    if (m_borderWidth > 0 && m_borderColor.isValid()) {
        // A pen is centred on its path, so the path is moved in by half the width; otherwise the
        // outer half of the border would be clipped away. The corner radius shrinks by the same
        // amount to stay concentric with the clip.
        const double half = m_borderWidth / 2;
        QPainterPath border;
        border.addRoundedRect(bounds.adjusted(half, half, -half, -half), qMax(0.0, radius - half), qMax(0.0, radius - half));
        p.setPen(QPen(m_borderColor, m_borderWidth));
        p.setBrush(Qt::NoBrush);
        p.drawPath(border);
    }
    const QString title = currentTitle();
    if (!title.isEmpty()) {
        p.setFont(titleFont());
        p.setPen(titleColorForState(currentState()));
        const QRectF area = titleFrame();
        // The extra unit of width keeps a title that just fits from being elided over a fraction
        // of a pixel.
        p.drawText(area, Qt::AlignCenter, QFontMetricsF(titleFont()).elidedText(title, Qt::ElideRight, area.width() + 1));
    }
}

QNGeneralButtonsView::QNGeneralButtonsView(const QRect &frame, qint64 buttonsViewStyle,
                                           const QList<QNGeneralButtonsModel> &buttonsModels, QWidget *parent)
    : QWidget(parent), m_style(buttonsViewStyle), m_models(buttonsModels)
{
    setGeometry(frame);
    renderUI();
}

QNGeneralButtonsView *QNGeneralButtonsView::buttonsViewWithFrame(const QRect &frame, qint64 buttonsViewStyle,
                                                                 const QList<QNGeneralButtonsModel> &buttonsModels)
{
    // The bar is returned without a parent, so it belongs to the caller until addSuperView() or a
    // setParent() call gives it one.
    return new QNGeneralButtonsView(frame, buttonsViewStyle, buttonsModels);
}

// Meant to run once, from the constructor: a second run would append further buttons with the same
// tags and, in the large style, turn the model order round again.
void QNGeneralButtonsView::renderUI()
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    if (m_style != 0) {
        // Half a point along the top edge: a filled widget would draw a whole point.
        m_topLine = new QNLineView(QNBarsStyle::theme(QNBarsStyle::kLineColorId), this, QNBarsStyle::kLineHeight);
        m_topLine->setObjectName(QStringLiteral("generalButtonsTopLine"));
        const qsizetype count = m_models.size();
        for (int j = 0; j < count && j < QNBarsStyle::kCompactMaxButtons; ++j) {
            const QNGeneralButtonsModel &model = m_models.at(j);
            auto *button = creatButtonWithTitle(model.title, model.selectedTitle, QNBarsStyle::kCompactRadius,
                                                kTagBase + j, model.font);
            setGeneralButtonType(model, button);
            // With more models than slots, the last slot becomes the overflow button. It keeps its
            // model's tag, and click() repeats this same condition to open the list instead of
            // forwarding the tap, so the two tests must change together.
            if (j == QNBarsStyle::kCompactMaxButtons - 1 && count > QNBarsStyle::kCompactMaxButtons) {
                button->setTitle(QStringLiteral("更多"));
                button->setBorderWidth(0);
            }
        }
    } else {
        // Buttons are placed from the right, so the list is reversed to read in the given order
        // from left to right: A, B, C is stored as C, B, A and C takes the right edge. From here
        // on, every position in m_models refers to the reversed order.
        std::reverse(m_models.begin(), m_models.end());
        const int shown = int(qMin<qsizetype>(m_models.size(), QNBarsStyle::kLargeMaxButtons));
        for (int i = 0; i < shown; ++i) {
            const QNGeneralButtonsModel &model = m_models.at(i);
            auto *button = creatButtonWithTitle(model.title, model.selectedTitle, QNBarsStyle::kLargeRadius,
                                                kTagBase + i, model.font);
            setGeneralButtonType(model, button);
        }
    }
    layoutButtons();
}

QNGeneralButtonsViewButton *QNGeneralButtonsView::creatButtonWithTitle(const QString &title, const QString &selectedTitle,
                                                                       double cornerRadius, int tag,
                                                                       const std::optional<QFont> &font)
{
    auto *button = new QNGeneralButtonsViewButton(this);
    button->setProperty("tag", tag);
    button->setObjectName(QStringLiteral("generalButton%1").arg(tag));
    // A font supplied by the model is used as it is; the standard pixel size applies only to the
    // fallback.
    QFont titleFont = font.value_or(QFont());
    if (!font)
        titleFont.setPixelSize(QNBarsStyle::kButtonFontSize);
    button->setTitleFont(titleFont);
    button->setTitle(title, QNControlState::Normal);
    button->setTitle(selectedTitle, QNControlState::Selected);
    button->setCornerRadius(cornerRadius);
    // The view is the connection's context object, so the lambda is dropped once the view is gone.
    connect(button, &QAbstractButton::clicked, this, [this, button] { click(button); });
    m_buttons.append(button);
    return button;
}

// Applies the look for the model's type, both when a button is created and when setBtn() changes
// the type later. Types outside the four named cases take their colours from the model.
void QNGeneralButtonsView::setGeneralButtonType(const QNGeneralButtonsModel &model, QNGeneralButtonsViewButton *button)
{
    if (!button)
        return;
    const bool gradient = model.generalButtonType == QNGeneralButtonTypeFilled && model.appearanceStyle == 1;
    // A background image left by an earlier gradient look would hide every other look's colour.
    if (!gradient)
        button->setBackgroundImage(QImage(), QNControlState::Normal);
    switch (model.generalButtonType) {
    case QNGeneralButtonTypeNormal:
        button->setTitleColor(Qt::black);
        button->setBorderWidth(QNBarsStyle::kBorderWidth);
        button->setBorderColor(QNBarsStyle::theme(QNBarsStyle::kNormalBorderColorId));
        break;
    case QNGeneralButtonTypeFilled:
        button->setTitleColor(Qt::white);
        if (gradient)
            setupButtonBackgroudColor(button);
        else
            button->setLayerBackgroundColor(QNBarsStyle::theme(QNBarsStyle::kBrandColorId));
        break;
    case QNGeneralButtonTypePale:
        button->setTitleColor(Qt::white);
        button->setBorderColor(QNBarsStyle::hex(QNBarsStyle::kPaleHex));
        button->setLayerBackgroundColor(QNBarsStyle::hex(QNBarsStyle::kPaleHex));
        break;
    case QNGeneralButtonTypeOutlined:
        button->setTitleColor(QNBarsStyle::theme(QNBarsStyle::kBrandColorId));
        button->setBorderWidth(QNBarsStyle::kBorderWidth);
        button->setBorderColor(QNBarsStyle::theme(QNBarsStyle::kBrandColorId));
        break;
    default:
        button->setTitleColor(model.titleColor);
        button->setBorderWidth(QNBarsStyle::kBorderWidth);
        button->setBorderColor(model.boderColor);
        // paintEvent() skips a border or fill colour that is not valid, so a model may leave
        // either one unset.
        button->setLayerBackgroundColor(model.backgroundColor);
        break;
    }
}

// Makes the gradient image for a filled button. While renderUI() runs the button has not been laid
// out, so the size is worked out from the screen width and the number of models; paintEvent()
// later stretches the image to the real bounds.
void QNGeneralButtonsView::setupButtonBackgroudColor(QNGeneralButtonsViewButton *button)
{
    const double screen = QNScreen::mainScreenWidth();
    const qsizetype count = m_models.size();
    QSizeF size;
    double radius = QNBarsStyle::kCompactRadius;
    if (count <= 1) {
        size = QSizeF(screen - 30, 40);
        radius = QNBarsStyle::kLargeRadius;
    } else if (count == 2) {
        // On a screen 375 wide, two buttons get (375 - 30 - 15) / 2 = 165 each.
        size = QSizeF((screen - 30 - 15) / 2, 40);
        radius = QNBarsStyle::kLargeRadius;
    } else if (count == 3) {
        size = QSizeF(QNBarsStyle::kCompactButtonWidth, 30);
    } else {
        // On a screen 375 wide this gives (375 - 30 - 30) / 4 = 78.75.
        size = QSizeF((screen - 30 - 3 * 10) / 4, 30);
    }
    // A left-to-right gradient (the unit points' y lies outside the rectangle on purpose).
    const QString colors = QStringLiteral("#%1,#%2").arg(QString::fromLatin1(QNBarsStyle::kGradientStartHex),
                                                         QString::fromLatin1(QNBarsStyle::kGradientEndHex));
    const QImage image = UIImage_AutoGeneration::gradientLayerImageWithColors(
        colors, QRectF(QPointF(0, 0), size), QPointF(0, 1.46), QPointF(1, 1.46), radius, UIRectCorner::allCorners, {0, 1});
    button->setBackgroundImage(image, QNControlState::Normal);
}

// The width comes from the screen and not from the view. In the compact style a full row shares
// the space left by margins and gaps, while fewer buttons have a fixed width; in the large style
// the buttons shown always share the whole row.
double QNGeneralButtonsView::buttonWidth() const
{
    const double screen = QNScreen::mainScreenWidth();
    if (m_style != 0) {
        if (m_models.size() >= QNBarsStyle::kCompactMaxButtons)
            return (screen - 2 * QNBarsStyle::kBarMargin - 3 * QNBarsStyle::kCompactSpacing) / QNBarsStyle::kCompactMaxButtons;
        return QNBarsStyle::kCompactButtonWidth;
    }
    const int shown = int(qMin<qsizetype>(m_models.size(), QNBarsStyle::kLargeMaxButtons));
    // Without models there is nothing to share, and the division below would be by zero.
    if (shown == 0)
        return 0;
    return (screen - 2 * QNBarsStyle::kBarMargin - (shown - 1) * QNBarsStyle::kLargeSpacing) / shown;
}

void QNGeneralButtonsView::layoutButtons()
{
    const double w = buttonWidth();
    const int h = qMax(0, height() - 2 * QNBarsStyle::kButtonInsetV);
    // toAlignedRect() rounds outwards, so a line height below one still gives the widget a full
    // pixel row instead of none.
    if (m_topLine)
        m_topLine->setGeometry(QRectF(0, 0, width(), QNBarsStyle::kLineHeight).toAlignedRect());
    for (int i = 0; i < m_buttons.size(); ++i) {
        // This is the gap between the view's right edge and the button's right edge, so position 0
        // is the rightmost. For instance, with a large spacing of 15, w at 100 and a view 375
        // wide, the first two gaps are 15 and 130, which puts the buttons at x 260 and 145.
        const double right = m_style != 0 ? QNBarsStyle::kBarMargin + i * (QNBarsStyle::kCompactSpacing + w)
                                          : QNBarsStyle::kLargeSpacing * (i + 1) + w * i;
        const double x = width() - right - w;
        m_buttons.at(i)->setGeometry(qRound(x), QNBarsStyle::kButtonInsetV, qRound(w), h);
    }
}

QSize QNGeneralButtonsView::sizeHint() const
{
    return QSize(int(QNScreen::mainScreenWidth()),
                 m_style != 0 ? QNBarsStyle::kCompactBarHeight : QNBarsStyle::kLargeBarHeight);
}

void QNGeneralButtonsView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutButtons();
}

void QNGeneralButtonsView::addSuperView(QWidget *view) { addSuperView(view, 0, QColor()); }

// Location 0 docks the bar to the bottom of the view inside a background widget. Any other value
// only makes it a child of the view, leaving its geometry to the caller.
void QNGeneralButtonsView::addSuperView(QWidget *view, qint64 location, const QColor &bgColor)
{
    if (!view)
        return;
    if (location != 0) {
        setParent(view);
        // setParent() hides a widget, so it has to be shown again; the docked path ends with
        // show() for the same reason.
        show();
        return;
    }
    if (!m_bgView) {
        m_bgView = new QWidget(view);
        m_bgView->setObjectName(QStringLiteral("generalButtonsBgView"));
        m_bgView->setAutoFillBackground(true);
    } else {
        m_bgView->setParent(view);
    }
    QPalette pal = m_bgView->palette();
    // Without a valid colour the strip takes the bar's own window colour, which renderUI() sets to
    // white.
    pal.setColor(QPalette::Window, bgColor.isValid() ? bgColor : palette().color(QPalette::Window));
    m_bgView->setPalette(pal);
    setParent(m_bgView);
    const int barHeight = m_style != 0 ? QNBarsStyle::kCompactBarHeight : QNBarsStyle::kLargeBarHeight;
    const int bottom = PZIphoneAdaptation::isIPhoneX() ? QNBarsStyle::kHomeIndicatorInset : 0;
    // The background widget is taller than the bar by the bottom inset, so its colour continues
    // below the buttons. Must be set before layoutDock(), which reads it.
    m_viewHeight = barHeight + bottom;
    // The former host is released first, so that moving the bar does not leave a filter behind on
    // it.
    if (m_dockHost)
        m_dockHost->removeEventFilter(this);
    m_dockHost = view;
    view->installEventFilter(this);
    layoutDock();
    m_bgView->show();
    // Raised so that siblings already in the host do not cover the docked bar.
    m_bgView->raise();
    show();
}

void QNGeneralButtonsView::layoutDock()
{
    if (!m_dockHost || !m_bgView)
        return;
    const int total = int(m_viewHeight);
    const int barHeight = m_style != 0 ? QNBarsStyle::kCompactBarHeight : QNBarsStyle::kLargeBarHeight;
    // With a host 667 high and a total of 83, for example, the strip starts at y 584. The bar
    // fills the top of the strip and leaves any inset free beneath it.
    m_bgView->setGeometry(0, m_dockHost->height() - total, m_dockHost->width(), total);
    setGeometry(0, 0, m_dockHost->width(), barHeight);
}

bool QNGeneralButtonsView::eventFilter(QObject *watched, QEvent *event)
{
    // Qt delivers a resize event after the new size is in place, so layoutDock() already reads the
    // current measurements. The event is not consumed and the host still gets it.
    if (watched == m_dockHost && event->type() == QEvent::Resize)
        layoutDock();
    return QWidget::eventFilter(watched, event);
}

// The index is the stored position in m_models, not the index passed to the action callback.
// Models without a button of their own give nullptr.
QNGeneralButtonsViewButton *QNGeneralButtonsView::getButtonWithIndex(qint64 index) const
{
    for (QNGeneralButtonsViewButton *button : m_buttons)
        if (button->property("tag").toLongLong() == kTagBase + index)
            return button;
    return nullptr;
}

QNGeneralButtonsViewButton *QNGeneralButtonsView::getButtonWithoperationType(const QString &operationType) const
{
    // The first match decides. If that model has no button the result is nullptr, even when a
    // later model has the same operation type.
    for (qsizetype i = 0; i < m_models.size(); ++i)
        if (m_models.at(i).operationType == operationType)
            return getButtonWithIndex(i);
    return nullptr;
}

void QNGeneralButtonsView::setBtn(QAbstractButton *button, qint64 type)
{
    auto *own = qobject_cast<QNGeneralButtonsViewButton *>(button);
    // Buttons that do not belong to this view are ignored, as their tag would say nothing about
    // m_models.
    if (!own || !m_buttons.contains(own))
        return;
    const qint64 position = own->property("tag").toLongLong() - kTagBase;
    if (position < 0 || position >= m_models.size())
        return;
    // The type is written to the stored model first, because the styling reads it from there and
    // forward() later passes the same model to the callback.
    m_models[position].generalButtonType = type;
    setGeneralButtonType(m_models.at(position), own);
}

void QNGeneralButtonsView::setIsHideTopLine(bool hide)
{
    // The line is created only in the compact style; in the large one there is nothing to switch.
    if (m_topLine)
        m_topLine->setVisible(!hide);
}

void QNGeneralButtonsView::click(QNGeneralButtonsViewButton *button)
{
    const qint64 position = button->property("tag").toLongLong() - kTagBase;
    if (position < 0 || position >= m_models.size())
        return;
    if (m_style != 0 && m_models.size() > QNBarsStyle::kCompactMaxButtons
        && position == QNBarsStyle::kCompactMaxButtons - 1) {
        moreAction(button);
        return;
    }
    forward(position);
}

void QNGeneralButtonsView::forward(qint64 storedPosition)
{
    // Both direct taps and pop-up rows end here, so the range is checked again: a row may come
    // back after the pop-up was filled.
    if (!m_actionBlock || storedPosition < 0 || storedPosition >= m_models.size())
        return;
    // One rule for every tap: pages turn the index back into their own position as
    // count − 1 − index, whatever the number of buttons.
    const QNGeneralButtonsModel model = m_models.at(storedPosition);
    // Local copies keep the running callback and its model alive even if the callback replaces
    // m_actionBlock or changes the stored models.
    const ActionBlock block = m_actionBlock;
    block(m_models.size() - 1 - storedPosition, model);
}

void QNGeneralButtonsView::moreAction(QNGeneralButtonsViewButton *button)
{
    auto *pop = new QNMorePopView;
    if (m_popCellTextColor.isValid())
        pop->setCellTextColor(m_popCellTextColor);
    QList<QNGeneralButtonsModel> rows;
    // Lists the models from the last one down to the overflow slot, which is included because its
    // own title is hidden behind the overflow button. With 6 models and, say, 4 slots the rows are
    // stored positions 5, 4 and 3.
    for (qsizetype p = m_models.size() - 1; p >= QNBarsStyle::kCompactMaxButtons - 1; --p)
        rows.append(m_models.at(p));
    pop->setDataList(rows);
    // The guarded pointer turns a choice into a no-op if the view is destroyed while the pop-up is
    // still open.
    QPointer<QNGeneralButtonsView> weakSelf(this);
    pop->setActionBlock([weakSelf](qint64 row, const QNGeneralButtonsModel &) {
        if (!weakSelf)
            return;
        // Row r lists the stored model at count − 1 − r.
        weakSelf->forward(weakSelf->m_models.size() - 1 - row);
    });
    pop->showOnView(this);
    Q_UNUSED(button);
}

#include "moc_QNGeneralButtonsView.cpp"
