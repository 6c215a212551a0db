#include "QNNavigationBar.h"

#include "QNBarButtonItem.h"

#include <QLabel>
#include <QPainter>

QNNavigationBar::QNNavigationBar(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(kHeight);
    updateOpaque();
    m_title = new QLabel(this);
    m_title->setAlignment(Qt::AlignCenter);
    QFont f = m_title->font();
    f.setPixelSize(kTitlePixelSize);
    f.setBold(true);
    m_title->setFont(f);
}

void QNNavigationBar::setTitle(const QString &title)
{
    m_title->setText(title);
}

QString QNNavigationBar::title() const
{
    return m_title->text();
}

void QNNavigationBar::setBarColor(const QColor &color)
{
    m_barColor = color;
    updateOpaque();
    update();
}

void QNNavigationBar::updateOpaque()
{
    // The bar fills its whole rect with its colour: when that hides what lies under it, the
    // window need not paint beneath it, and a window painted again leaves the bar and its items
    // as they were drawn while none of them changed (they are painted again when they do).
    setAttribute(Qt::WA_OpaquePaintEvent, m_barColor.isValid() && m_barColor.alpha() == 255);
}

void QNNavigationBar::setTitleColor(const std::optional<QColor> &color)
{
    m_titleColor = color;
    QPalette palette = m_title->palette();
    palette.setColor(QPalette::WindowText, color.value_or(QPalette().color(QPalette::WindowText)));
    m_title->setPalette(palette);
}

void QNNavigationBar::borrow(QPointer<QNBarButtonItem> &slot, QNBarButtonItem *item)
{
    QPointer<QWidget> &view = (&slot == &m_left) ? m_leftView : m_rightView;
    if (slot == item && view == (item ? item->customView() : nullptr))
        return;
    if (slot)
        disconnect(slot, nullptr, this, nullptr);
    if (view && view->parentWidget() == this) { // hand the view back to its item
        view->hide();
        view->setParent(nullptr);
    }
    slot = item;
    view = item ? item->customView() : nullptr;
    if (item) {
        item->applyAppearance(); // a text item takes the look in force when it is shown
        connect(item, &QNBarButtonItem::customViewChanged, this, [this, item] {
            QPointer<QNBarButtonItem> &s = (m_left == item) ? m_left : m_right;
            QPointer<QWidget> &v = (&s == &m_left) ? m_leftView : m_rightView;
            if (v && v != item->customView() && v->parentWidget() == this) {
                v->hide();
                v->setParent(nullptr);
            }
            v = item->customView();
            if (v) {
                v->setParent(this);
                v->show();
            }
            layoutItems();
        });
    }
    if (view) {
        view->setParent(this);
        view->show();
    }
    layoutItems();
}

void QNNavigationBar::setLeftItem(QNBarButtonItem *item)
{
    borrow(m_left, item);
}

void QNNavigationBar::setRightItem(QNBarButtonItem *item)
{
    borrow(m_right, item);
}

void QNNavigationBar::setTitleView(QWidget *view, QWidget *owner)
{
    if (view == m_titleView)
        return;
    if (m_titleView && m_titleView->parentWidget() == this) {
        m_titleView->hide();
        m_titleView->setParent(m_titleViewOwner);
    }
    m_titleView = view;
    m_titleViewOwner = owner;
    if (view) {
        view->setParent(this);
        view->show();
    }
    m_title->setVisible(!view);
    layoutItems();
}

void QNNavigationBar::layoutItems()
{
    int leftWidth = 0;
    int rightWidth = 0;
    if (m_leftView) {
        m_leftView->move(kItemMargin, (height() - m_leftView->height()) / 2);
        leftWidth = m_leftView->width() + kItemMargin;
    }
    if (m_rightView) {
        m_rightView->move(width() - kItemMargin - m_rightView->width(), (height() - m_rightView->height()) / 2);
        rightWidth = m_rightView->width() + kItemMargin;
    }
    // The title stays centred on the bar, clear of both items.
    const int side = std::max(leftWidth, rightWidth);
    m_title->setGeometry(side, 0, std::max(0, width() - 2 * side), height());
    if (m_titleView) {
        const int room = std::max(0, width() - 2 * side);
        const int w = std::min(room, std::max(m_titleView->sizeHint().width(), m_titleView->width()));
        m_titleView->setGeometry((width() - w) / 2, 0, w, height());
        m_titleView->raise();
    }
}

void QNNavigationBar::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_barColor);
}

void QNNavigationBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutItems();
}

#include "moc_QNNavigationBar.cpp"
