#include "UIView_Extension.h"

#include "QNCommonTool.h"
#include "QNHexColor.h"
#include "QNNib.h"

#include <QEasingCurve>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScreen>
#include <QWidget>

namespace {

class DashedLineView : public QWidget
{
public:
    DashedLineView(const QColor &color, double width, double dash, double gap)
        : m_color(color), m_width(width), m_dash(dash), m_gap(gap)
    {
        setObjectName(QStringLiteral("imaginaryLine"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QPen pen(m_color);
        pen.setWidthF(m_width);
        pen.setJoinStyle(Qt::RoundJoin);
        // Qt's dash pattern is in units of the pen width.
        const double unit = m_width > 0 ? m_width : 1.0;
        pen.setDashPattern({qMax(0.01, m_dash / unit), qMax(0.01, m_gap / unit)});
        p.setPen(pen);
        p.drawLine(QPointF(10, 1), QPointF(width(), 1));
    }

private:
    QColor m_color;
    double m_width, m_dash, m_gap;
};

} // namespace

int UIView_Extension::screenWidth()
{
    if (const QWidget *window = QNCommonTool::keyWindow())
        return window->width();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->geometry().width();
    return 375;
}

QWidget *UIView_Extension::xibView(const QMetaObject &cls)
{
    const QList<QWidget *> objects = QNNib::loadNibNamed(QString::fromLatin1(cls.className()), nullptr);
    if (objects.isEmpty())
        return nullptr;
    for (int i = 0; i < objects.size() - 1; ++i)
        delete objects.at(i);
    return objects.last();
}

QWidget *UIView_Extension::tableViewSpaceView()
{
    auto *view = new QWidget;
    view->setObjectName(QStringLiteral("tableViewSpaceView"));
    // 15 high until its table gives it the height of the header or footer it fills (a page may
    // ask for 10): not fixed, or it would spill over the row below.
    view->setGeometry(0, 0, screenWidth(), 15);
    QPalette pal = view->palette();
    pal.setColor(QPalette::Window, QNHexColor::colorWithHexString(QStringLiteral("F7F7FA"), 1.0));
    view->setPalette(pal);
    // Its own role: a child of a table's viewport would otherwise take the viewport's Base role
    // and fill with the list's white.
    view->setBackgroundRole(QPalette::Window);
    view->setAutoFillBackground(true);
    return view;
}

QWidget *UIView_Extension::tableViewNoneSpaceView()
{
    // 0.01 points is the platform's "no spacing"; one pixel is the smallest a widget can be
    // while still replacing the default spacing.
    auto *view = new QWidget;
    view->setObjectName(QStringLiteral("tableViewNoneSpaceView"));
    view->setGeometry(0, 0, screenWidth(), 1);
    view->setFixedHeight(1);
    return view;
}

QWidget *UIView_Extension::tileViewWithBigTitle(const QString &bigTitle, const QString &smallTitle)
{
    auto *view = new QWidget;
    view->setObjectName(QStringLiteral("tileView"));
    view->setFixedSize(200, 44);
    auto *big = new QLabel(bigTitle, view);
    big->setTextFormat(Qt::PlainText);
    big->setObjectName(QStringLiteral("bigTitle"));
    big->setGeometry(0, 0, 200, 20);
    big->setAlignment(Qt::AlignCenter);
    QFont bigFont = big->font();
    bigFont.setPixelSize(16);
    bigFont.setBold(true);
    big->setFont(bigFont);
    auto *small = new QLabel(smallTitle, view);
    small->setTextFormat(Qt::PlainText);
    small->setObjectName(QStringLiteral("smallTitle"));
    small->setGeometry(0, 24, 200, 17); // y 23.5 on whole pixels
    small->setAlignment(Qt::AlignCenter);
    QFont smallFont = small->font();
    smallFont.setPixelSize(13);
    small->setFont(smallFont);
    return view;
}

QWidget *UIView_Extension::addImaginaryLineWithFrame(const QRectF &frame, const QColor &lineColor, double lineHeight,
                                                     double lineDashWidth, double lineDashSpace)
{
    auto *view = new DashedLineView(lineColor, lineHeight, lineDashWidth, lineDashSpace);
    view->setGeometry(frame.toRect());
    return view;
}

QPropertyAnimation *UIView_Extension::shake(QWidget *view)
{
    if (!view)
        return nullptr;
    // Our widgets have no layer transform: the shake moves the widget itself around its place.
    QPoint origin = view->pos();
    // A shake during a shake starts again from the resting place, not from mid-swing.
    if (auto *running = view->findChild<QPropertyAnimation *>(QStringLiteral("WB_shakeView"), Qt::FindDirectChildrenOnly)) {
        origin = running->keyValueAt(0.0).toPoint();
        running->stop();
        view->move(origin);
    }
    auto *animation = new QPropertyAnimation(view, "pos", view);
    animation->setObjectName(QStringLiteral("WB_shakeView"));
    animation->setDuration(600);
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    const std::pair<double, int> frames[] = {{0.0, 0}, {0.225, 10}, {0.425, -8}, {0.6, 8}, {0.75, -5}, {0.875, 5}, {1.0, 0}};
    for (const auto &[at, dx] : frames)
        animation->setKeyValueAt(at, origin + QPoint(dx, 0));
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return animation;
}
