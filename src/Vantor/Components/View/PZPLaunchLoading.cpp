/*
 * Lays a loading cover over a given widget: a ring holding an icon, a dot that circles it, a title
 * and an error text. showLoadingAddTo makes the view, and the constructor builds the parts, places
 * them and starts the turn, so the setters can be called straight afterwards. Places depend on
 * each other from top to bottom, the ring on the view's centre, the title on the ring and the
 * error on the title, so a change higher up has to be followed by placing what lies below. A
 * resize of the parent arrives through the event filter and runs the same layout, until hideLoding
 * takes the view away.
 */
#include "PZPLaunchLoading.h"

#include "PZPComponentsStyle.h"

#include "QNImageAsset.h"
#include "QNRoundedBox.h"
#include "UIImageView_QNExtension.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QVariantAnimation>

#include <cmath>
#include <numbers>

namespace {
constexpr int kRingSide = 100;
constexpr int kRingBorder = 2;
constexpr int kIconSide = 74;
// (100 − 74) / 2 = 13 on each side, which centres the icon in the ring.
constexpr int kIconInset = (kRingSide - kIconSide) / 2;
constexpr int kDotSide = 6;
// The dot's path: the circle inscribed in the ring's square moved in by 2, side 100 − 6 + 2,
// so the dot runs just inside the ring's edge.
constexpr double kDotPathRadius = (kRingSide - kDotSide + 2) / 2.0;
constexpr int kRingAboveCentre = 120;
constexpr int kTitleBelowRing = 30;
constexpr int kErrorBelowTitle = 20;
constexpr int kTurnMs = 2500;
constexpr int kTextPixels = 20;

QFont launchTextFont(const QFont &base)
{
    QFont font = base;
    font.setPixelSize(kTextPixels);
    font.setBold(true);
    return font;
}
} // namespace

// `parent` must not be null: the body installs a filter on it and takes its size. showLoadingAddTo
// checks this before the call.
PZPLaunchLoading::PZPLaunchLoading(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pzp_launchLoading"));
    // Clear: nothing of the view itself is filled.
    setAttribute(Qt::WA_NoSystemBackground, true);
    setAutoFillBackground(false);

    m_outterCircle = new QWidget(this);
    m_outterCircle->setObjectName(QStringLiteral("pzp_launchRing"));
    m_outterCircle->setFixedSize(kRingSide, kRingSide);
    // A white circle with its border that clips what it holds, cut smooth.
    QNRoundedBox::apply(m_outterCircle, {kRingSide / 2.0, Qt::white, double(kRingBorder),
                                         QColor(QLatin1Char('#') + QLatin1String(PZPComponentsStyle::kLaunchRingBorder)), true});

    m_innerCircle = new QLabel(m_outterCircle);
    m_innerCircle->setObjectName(QStringLiteral("pzp_launchIcon"));
    m_innerCircle->setGeometry(kIconInset, kIconInset, kIconSide, kIconSide);
    m_innerCircle->setScaledContents(true);
    m_innerCircle->setStyleSheet(QStringLiteral("background: transparent;"));
    QNRoundedBox::apply(m_innerCircle, {kIconSide / 2.0, QColor(), 0, QColor(), true});

    // A child of the view and not of the ring, because the ring clips what it holds. Made after
    // the ring, it is drawn over it.
    m_dot = new QWidget(this);
    m_dot->setObjectName(QStringLiteral("pzp_launchDot"));
    m_dot->setFixedSize(kDotSide, kDotSide);
    QNRoundedBox::apply(m_dot, {kDotSide / 2.0, QColor(QLatin1Char('#') + QLatin1String(PZPComponentsStyle::kLaunchDot)), 0, QColor(), false});

    // One even turn every 2.5 s, until the view goes.
    m_round = new QVariantAnimation(this);
    m_round->setObjectName(QStringLiteral("round"));
    m_round->setStartValue(0.0);
    m_round->setEndValue(1.0);
    m_round->setDuration(kTurnMs);
    m_round->setLoopCount(-1);
    // A turn at an even speed.
    m_round->setEasingCurve(QEasingCurve::Linear);
    connect(m_round, &QVariantAnimation::valueChanged, this, [this](const QVariant &turn) { placeDot(turn.toDouble()); });

    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("pzp_launchTitle"));
    m_titleLabel->setFont(launchTextFont(m_titleLabel->font()));
    m_titleLabel->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    m_titleLabel->setWordWrap(false);
    m_titleLabel->setAlignment(Qt::AlignCenter);

    m_errorLabel = new QLabel(this);
    m_errorLabel->setObjectName(QStringLiteral("pzp_launchError"));
    m_errorLabel->setFont(launchTextFont(m_errorLabel->font()));
    m_errorLabel->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    m_errorLabel->setAlignment(Qt::AlignCenter);

    parent->installEventFilter(this);
    // The ring and both labels must exist by now, as placeParts moves all three. The turn is not
    // running yet, so placeParts leaves the dot alone.
    setGeometry(parent->rect());
    placeParts();
    // The dot waits at the ring's top until its turn starts.
    m_dot->move(m_outterCircle->geometry().center().x() + 1 - kDotSide / 2, m_outterCircle->y() - 2);
    m_round->start();
    setIcon(QString());
}

PZPLaunchLoading *PZPLaunchLoading::showLoadingAddTo(QWidget *view)
{
    if (!view)
        return nullptr;
    auto *loading = new PZPLaunchLoading(view);
    loading->raise();
    loading->show();
    return loading;
}

QImage PZPLaunchLoading::hostAppIcon()
{
    // The app's own icon: its window icon when it has one, else its logo.
    const QIcon windowIcon = QGuiApplication::windowIcon();
    // QIcon may hand back a smaller pixmap than asked for; the icon label scales its contents, so
    // it still fills the circle.
    if (!windowIcon.isNull())
        return windowIcon.pixmap(QSize(kIconSide, kIconSide)).toImage();
    return QNImageAsset::imageNamed(QStringLiteral("am_image_application_logo"), QSize(kIconSide, kIconSide));
}

void PZPLaunchLoading::placeParts()
{
    // The ring's centre sits 120 above the view's centre, whatever the view's size.
    const QPointF centre = QRectF(rect()).center();
    m_outterCircle->move(int(std::lround(centre.x() - kRingSide / 2.0)), int(std::lround(centre.y() - kRingAboveCentre - kRingSide / 2.0)));
    if (m_round && m_round->state() == QAbstractAnimation::Running)
        placeDot(m_round->currentValue().toDouble());
    placeTitle();
    placeError();
}

void PZPLaunchLoading::placeDot(double turn)
{
    // Turn 0 is the ring's right side, and as y grows downwards the dot runs clockwise. With the
    // ring at (138, 164) its centre is (188, 214): turn 0 puts the dot's corner at (233, 211),
    // turn 0.25 at (185, 259).
    const QPointF ringCentre = QRectF(m_outterCircle->geometry()).center();
    const double angle = 2.0 * std::numbers::pi * turn;
    const QPointF at = ringCentre + QPointF(kDotPathRadius * std::cos(angle), kDotPathRadius * std::sin(angle));
    m_dot->move(int(std::lround(at.x() - kDotSide / 2.0)), int(std::lround(at.y() - kDotSide / 2.0)));
}

void PZPLaunchLoading::placeTitle()
{
    m_titleLabel->adjustSize();
    // QRect::bottom() is the last row inside, hence the + 1: a ring at y = 164 ends at 263 and the
    // title starts at 294. A title wider than the view gets a negative x and overhangs both sides
    // alike.
    m_titleLabel->move((width() - m_titleLabel->width()) / 2, m_outterCircle->geometry().bottom() + 1 + kTitleBelowRing);
}

void PZPLaunchLoading::placeError()
{
    m_errorLabel->adjustSize();
    m_errorLabel->move((width() - m_errorLabel->width()) / 2, m_titleLabel->geometry().bottom() + 1 + kErrorBelowTitle);
}

void PZPLaunchLoading::setName(const QString &name)
{
    m_nameText = name;
    m_titleLabel->setText(name);
    placeTitle();
    // The error hangs below the title, whose height may have changed with the text.
    placeError();
}

void PZPLaunchLoading::setError(const QString &error)
{
    m_errorText = error;
    m_errorLabel->setText(error);
    placeError();
}

void PZPLaunchLoading::setIcon(const QString &address)
{
    m_iconText = address;
    UIImageView_QNExtension::qn_setImageWithURLString(m_innerCircle, address, hostAppIcon());
}

void PZPLaunchLoading::hideLoding()
{
    if (m_hidden)
        return;
    m_hidden = true;
    if (m_round) {
        m_round->stop();
        // m_round is a QPointer, so it turns null here, and dotAnimation() and the check in
        // placeParts see that.
        delete m_round;
    }
    // The filter has to go before setParent(nullptr), after which parentWidget() no longer gives
    // the page. The page loses the child at once, while deleteLater keeps the object alive until
    // control is back in the event loop.
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    hide();
    setParent(nullptr);
    deleteLater();
}

bool PZPLaunchLoading::eventFilter(QObject *watched, QEvent *event)
{
    // Covers the whole view it was added to, whatever its size.
    if (watched == parent() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        placeParts();
    }
    return QWidget::eventFilter(watched, event);
}

#include "moc_PZPLaunchLoading.cpp"
