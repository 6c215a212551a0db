/*
 * Shows a list of choices on a panel that slides up from the bottom of a window, with a cancel row
 * beneath. The factories pick the window and build the sheet with its panel still below the edge;
 * show() then slides it in and dims the background. A cell turns a press and release into
 * tapped(), which leads to choose() or cancelSheet(), and a release outside the panel cancels too.
 * Both run the caller's function and then hide(), which slides the panel out and deletes the
 * sheet.
 */
#include "PZPSheetAlertView.h"

#include "PZPComponentsStyle.h"

#include "PZAnimationClock.h"
#include "QNScreen.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVariantAnimation>

namespace {

// Prefers the active window. When the application has none, the first visible top-level widget in
// Qt's list serves, and null means there is nothing to show a sheet in.
QWidget *pzpSheetWindow()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible() && window->isWindow())
            return window;
    }
    return nullptr;
}

// Runs `step` from 0 to 1 over the sheet's quarter second (at once when animations are instant).
void pzpSheetAnimate(QWidget *owner, std::function<void(double)> step, std::function<void()> done = {})
{
    // The animation is a child of `owner`, and `owner` is also the context of both connections, so
    // no step runs once it is destroyed. `done` comes after the final step(1.0), when the end
    // position is already set.
    auto *animation = new QVariantAnimation(owner);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(PZAnimationClock::milliseconds(0.25));
    animation->setEasingCurve(PZAnimationClock::easeInOut());
    QObject::connect(animation, &QVariantAnimation::valueChanged, owner, [step](const QVariant &value) { step(value.toDouble()); });
    QObject::connect(animation, &QVariantAnimation::finished, owner, [step, done] {
        step(1.0);
        if (done)
            done();
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

PZPSheetAlertTitleLabel::PZPSheetAlertTitleLabel(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

QFont PZPSheetAlertTitleLabel::fittedFont() const
{
    QFont font = this->font();
    // pixelSize() is −1 for a font set in points; 16 then stands in. From 16 the loop tries every
    // size down to (16 + 1) / 2 = 8, and an odd 15 also ends at 8. If even that is too wide, the
    // smallest size is returned and shownText cuts the text.
    const int full = font.pixelSize() > 0 ? font.pixelSize() : 16;
    for (int size = full; size >= (full + 1) / 2; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(text()) <= width())
            return font;
    }
    font.setPixelSize((full + 1) / 2);
    return font;
}

QString PZPSheetAlertTitleLabel::shownText() const
{
    // Measures with the same font that paintEvent draws with; a different one would cut the text
    // at the wrong length.
    return QFontMetrics(fittedFont()).elidedText(text(), Qt::ElideMiddle, width());
}

void PZPSheetAlertTitleLabel::paintEvent(QPaintEvent *)
{
    // QLabel's own painting is replaced, so font, colour and alignment have to be passed to the
    // painter here. Text and width are read afresh, so no fitted size has to be kept up to date.
    QPainter painter(this);
    painter.setFont(fittedFont());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), int(alignment()), shownText());
}

PZPSheetAlertCell::PZPSheetAlertCell(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("sheetAlertCell"));
    setAttribute(Qt::WA_StyledBackground, true);
    // The selector with the object name keeps the white background to the row itself, away from
    // the label and line inside it.
    setStyleSheet(QStringLiteral("#sheetAlertCell { background: white; }"));
    m_titleLabel = new PZPSheetAlertTitleLabel(this);
    QFont font = m_titleLabel->font();
    font.setPixelSize(16);
    m_titleLabel->setFont(font);
    m_titleLabel->setStyleSheet(QStringLiteral("color: #%1;").arg(QLatin1String(PZPComponentsStyle::kSheetTitle)));
    m_bottomLine = new QWidget(this);
    m_bottomLine->setAttribute(Qt::WA_StyledBackground, true);
    m_bottomLine->setStyleSheet(QStringLiteral("background: #%1;").arg(QLatin1String(PZPComponentsStyle::kSheetLine)));
}

void PZPSheetAlertCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_titleLabel->setGeometry(0, 0, width(), height());
    m_bottomLine->setGeometry(0, height() - 1, width(), 1);
}

void PZPSheetAlertCell::mousePressEvent(QMouseEvent *event)
{
    // Pressed rows show the selected colour.
    setStyleSheet(QStringLiteral("#sheetAlertCell { background: #%1; }").arg(QLatin1String(PZPComponentsStyle::kSheetLine)));
    event->accept();
}

void PZPSheetAlertCell::mouseReleaseEvent(QMouseEvent *event)
{
    // The colour goes back even when the release falls outside the row, which counts as no tap.
    // Dragging off a row is thus a way to change one's mind.
    setStyleSheet(QStringLiteral("#sheetAlertCell { background: white; }"));
    if (rect().contains(event->position().toPoint()))
        emit tapped();
    event->accept();
}

PZPSheetAlertView *PZPSheetAlertView::sheetAlertViewWithItemList(const QStringList &itemList, Handler handler,
                                                                 std::function<void()> cancel)
{
    return sheetAlertViewWithAlertText(QString(), itemList, std::move(handler), std::move(cancel));
}

PZPSheetAlertView *PZPSheetAlertView::sheetAlertViewWithAlertText(const QString &alertText, const QStringList &itemList,
                                                                  Handler handler, std::function<void()> cancel)
{
    QWidget *window = pzpSheetWindow();
    // Callers have to be ready for null, which comes back when no window was found; the two
    // functions are then dropped without being called.
    if (!window)
        return nullptr;
    auto *sheet = new PZPSheetAlertView(window, alertText, itemList);
    sheet->m_handler = std::move(handler);
    sheet->m_cancel = std::move(cancel);
    return sheet;
}

PZPSheetAlertView::PZPSheetAlertView(QWidget *window, const QString &alertText, const QStringList &itemList)
    : QWidget(window), m_alertText(alertText), m_items(itemList)
{
    setObjectName(QStringLiteral("pzp_sheetAlertView"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#pzp_sheetAlertView { background: transparent; }"));
    setGeometry(window->rect());

    // The height counts one row per item and one for cancel. Three items without an alert text
    // make 4 × kRowHeight + kSectionGap + kBelowScreen + 1, plus 34 where there is a bottom inset.
    const int extra = bottomInset();
    const int header = alertText.isEmpty() ? 1 : kRowHeight;
    const int height = kRowHeight * int(itemList.size() + 1) + kSectionGap + extra + kBelowScreen + header;
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("pzp_sheetPanel"));
    m_panel->setAttribute(Qt::WA_StyledBackground, true);
    m_panel->setStyleSheet(QStringLiteral("#pzp_sheetPanel { background: #%1; border-top-left-radius: 10px; border-top-right-radius: 10px; }")
                               .arg(QLatin1String(PZPComponentsStyle::kSheetPanel)));
    // The top of the panel lies on the sheet's lower edge, so nothing of it shows until show()
    // moves it. `this->` is needed because the local `height` hides the method.
    m_panel->setGeometry(0, this->height(), width(), height);

    int y = 0;
    if (!alertText.isEmpty()) {
        // The alert text uses the same cell as the choices, but its tapped() is not connected, so
        // a tap on it does nothing.
        auto *headerCell = new PZPSheetAlertCell(m_panel);
        headerCell->titleLabel()->setText(alertText);
        headerCell->titleLabel()->setStyleSheet(QStringLiteral("color: #%1;").arg(QLatin1String(PZPComponentsStyle::kSheetHint)));
        headerCell->setGeometry(0, 0, width(), kRowHeight);
        m_alertLabel = headerCell->titleLabel();
        y = kRowHeight;
    }
    for (int row = 0; row < itemList.size(); ++row) {
        auto *cell = new PZPSheetAlertCell(m_panel);
        cell->titleLabel()->setText(itemList.at(row));
        // Without an item colour the rows take the platform's own text colour.
        cell->titleLabel()->setStyleSheet(QString());
        // Lines run between rows: with three items, rows 0 and 1 get one and row 2 does not.
        cell->setHasBottomLine(row + 1 < itemList.size());
        cell->setGeometry(0, y, width(), kRowHeight);
        y += kRowHeight;
        const QString title = itemList.at(row);
        // Row and title are captured by value, so each cell reports its own, and the index tells
        // items with equal titles apart.
        connect(cell, &PZPSheetAlertCell::tapped, this, [this, row, title] { choose(row, title); });
        m_cells.append(cell);
    }
    y += kSectionGap;
    m_cancelCell = new PZPSheetAlertCell(m_panel);
    m_cancelCell->titleLabel()->setText(QStringLiteral("取消"));
    m_cancelCell->titleLabel()->setStyleSheet(QString());
    m_cancelCell->setHasBottomLine(false);
    m_cancelCell->setGeometry(0, y, width(), kRowHeight + extra);
    connect(m_cancelCell, &PZPSheetAlertCell::tapped, this, &PZPSheetAlertView::cancelSheet);
    // The base method, as this class's show() is the slide. The sheet is visible but transparent
    // from here on.
    QWidget::show();
    raise();
}

int PZPSheetAlertView::bottomInset() const
{
    // The cancel row grows over a home-indicator area when the screen has one.
    return QNScreen::bottomSafeAreaInset() > 0 ? 34 : 0;
}

void PZPSheetAlertView::setItemColor(const QColor &color)
{
    const QString style = QStringLiteral("color: %1;").arg(color.name(QColor::HexArgb));
    // Colours the choices and the cancel row; the alert text keeps its hint colour.
    for (PZPSheetAlertCell *cell : std::as_const(m_cells))
        cell->titleLabel()->setStyleSheet(style);
    m_cancelCell->titleLabel()->setStyleSheet(style);
}

void PZPSheetAlertView::show()
{
    const int from = m_panel->y();
    // The panel comes to rest with its lowest kBelowScreen pixels under the sheet's edge, so its
    // bottom end stays out of sight.
    const int to = height() + kBelowScreen - m_panel->height();
    QPointer<PZPSheetAlertView> self(this);
    pzpSheetAnimate(this, [self, from, to](double t) {
        if (!self)
            return;
        self->m_panel->move(0, int(from + (to - from) * t));
        self->setStyleSheet(QStringLiteral("#pzp_sheetAlertView { background: rgba(0, 0, 0, %1); }").arg(int(127 * t)));
    });
}

void PZPSheetAlertView::hide()
{
    if (m_hiding)
        return;
    // Set before the slide starts, so that taps on the moving panel, or on the background, do not
    // call the handler or the cancel function again.
    m_hiding = true;
    // Starts from wherever the panel is now and ends at the place the constructor gave it.
    const int from = m_panel->y();
    const int to = height();
    QPointer<PZPSheetAlertView> self(this);
    pzpSheetAnimate(
        this,
        [self, from, to](double t) {
            if (!self)
                return;
            self->m_panel->move(0, int(from + (to - from) * t));
            self->setStyleSheet(QStringLiteral("#pzp_sheetAlertView { background: rgba(0, 0, 0, %1); }").arg(int(127 * (1 - t))));
        },
        [self] {
            if (self)
                self->deleteLater();
        });
}

void PZPSheetAlertView::choose(int index, const QString &title)
{
    if (m_hiding)
        return;
    // The handler gets the row's index, counted from 0 without the alert text. An empty handler is
    // skipped and the sheet still closes.
    if (m_handler)
        m_handler(index, title);
    hide();
}

void PZPSheetAlertView::cancelSheet()
{
    if (m_hiding)
        return;
    if (m_cancel)
        m_cancel();
    hide();
}

void PZPSheetAlertView::mouseReleaseEvent(QMouseEvent *event)
{
    // A touch on the dimmed background, outside the panel, cancels.
    if (!m_panel->geometry().contains(event->position().toPoint()))
        cancelSheet();
    event->accept();
}

#include "moc_PZPSheetAlertView.cpp"
