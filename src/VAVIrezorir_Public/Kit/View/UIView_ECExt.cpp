#include "UIView_ECExt.h"

#include "QNButton.h"
#include "QNLine.h"
#include "QNRoundedBox.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace {
constexpr const char *kECCornerRadiusProperty = "ec_cornerRadius";

// Draws a border over its parent's edge; touches pass through to the parent.
class ECBorderOverlay : public QWidget
{
public:
    ECBorderOverlay(QWidget *view, const QColor &color, double width) : QWidget(view), m_color(color), m_width(width)
    {
        setObjectName(QStringLiteral("ECBorderOverlay"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(view->rect());
        view->installEventFilter(this);
        show();
    }

    void set(const QColor &color, double width)
    {
        m_color = color;
        m_width = width;
        update();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && event->type() == QEvent::Resize) {
            setGeometry(parentWidget()->rect());
            raise();
        }
        return false;
    }

    void paintEvent(QPaintEvent *) override
    {
        if (m_width <= 0)
            return;
        // The house's border: half a point is one device pixel whole at every ratio, never a
        // half-covered pixel at ratio 1.
        QPainter painter(this);
        QNLine::strokeBorder(painter, QRectF(rect()), parentWidget()->property(kECCornerRadiusProperty).toDouble(),
                             m_width, m_color);
    }

private:
    QColor m_color;
    double m_width;
};
} // namespace

QLabel *UIView_ECExt::createLabelWithTextColor(const QColor &textColor, const QFont &font)
{
    return createLabelWithTitle(QString(), textColor, font, Qt::AlignLeft | Qt::AlignVCenter);
}

QLabel *UIView_ECExt::createLabelWithTitle(const QString &title, const QColor &textColor, const QFont &font,
                                           Qt::Alignment alignment)
{
    auto *label = new QLabel(title);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, textColor);
    label->setPalette(palette);
    label->setFont(font);
    label->setAlignment(alignment);
    return label;
}

QNButton *UIView_ECExt::createButtonWithTitle(const QString &title, const QColor &textColor, const QFont &font,
                                              const QColor &bgColor, std::function<void()> action, QObject *target)
{
    auto *button = new QNButton();
    button->setTitle(title);
    button->setTitleColor(textColor);
    button->setTitleFont(font);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Window, bgColor);
    palette.setColor(QPalette::Button, bgColor);
    button->setPalette(palette);
    button->setAutoFillBackground(bgColor.isValid());
    if (action)
        QObject::connect(button, &QNButton::clicked, target ? target : button, std::move(action));
    return button;
}

void UIView_ECExt::addCornerRadius(QWidget *view, double radius)
{
    if (!view)
        return;
    view->setProperty(kECCornerRadiusProperty, radius);
    // The house's rounded clip, which follows the view's size; a look the view has keeps its
    // fill and border.
    const QNRoundedBox *box = QNRoundedBox::of(view);
    QNBoxLook look = box ? box->look() : QNBoxLook();
    look.radius = std::max(0.0, radius);
    look.clip = radius > 0;
    QNRoundedBox::apply(view, look);
}

void UIView_ECExt::addBorderWithColor(QWidget *view, const QColor &color, double borderWidth)
{
    if (!view)
        return;
    auto *overlay = view->findChild<ECBorderOverlay *>(QStringLiteral("ECBorderOverlay"), Qt::FindDirectChildrenOnly);
    if (overlay)
        overlay->set(color, borderWidth);
    else
        overlay = new ECBorderOverlay(view, color, borderWidth);
    overlay->raise();
}
