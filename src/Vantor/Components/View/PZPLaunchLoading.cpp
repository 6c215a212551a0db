#include "PZPLaunchLoading.h"

#include "PZThemeManager.h"
#include "QNImageAsset.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QVariantAnimation>
#include <QVBoxLayout>

namespace {
constexpr int kLaunchIconSide = 64;
constexpr int kLaunchRingSide = 80;
} // namespace

PZPLaunchLoading::PZPLaunchLoading(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pzp_launchLoading"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#pzp_launchLoading { background: white; }"));
    auto *layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignCenter);
    m_icon = new QLabel(this);
    m_icon->setFixedSize(kLaunchRingSide, kLaunchRingSide);
    m_icon->setAlignment(Qt::AlignCenter);
    m_icon->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("pzp_launch_icon"), QSize(kLaunchIconSide, kLaunchIconSide))));
    m_name = new QLabel(this);
    m_name->setAlignment(Qt::AlignCenter);
    QFont font = m_name->font();
    font.setPixelSize(16);
    m_name->setFont(font);
    m_name->setStyleSheet(QStringLiteral("color: %1;").arg(PZThemeManager::tm_colorWithID(QStringLiteral("kMain_three")).name()));
    layout->addWidget(m_icon, 0, Qt::AlignHCenter);
    layout->addSpacing(12);
    layout->addWidget(m_name, 0, Qt::AlignHCenter);
    m_turn = new QVariantAnimation(this);
    m_turn->setStartValue(0.0);
    m_turn->setEndValue(360.0);
    m_turn->setDuration(1000);
    m_turn->setLoopCount(-1);
    connect(m_turn, &QVariantAnimation::valueChanged, this, [this](const QVariant &angle) {
        m_angle = angle.toDouble();
        update();
    });
    parent->installEventFilter(this);
}

PZPLaunchLoading *PZPLaunchLoading::showLoadingAddTo(QWidget *view)
{
    if (!view)
        return nullptr;
    auto *loading = new PZPLaunchLoading(view);
    loading->setGeometry(view->rect());
    loading->raise();
    loading->show();
    loading->m_turn->start();
    return loading;
}

void PZPLaunchLoading::setName(const QString &name) { m_name->setText(name); }

QString PZPLaunchLoading::name() const { return m_name->text(); }

void PZPLaunchLoading::setIcon(const QString &) {}

void PZPLaunchLoading::hideLoding()
{
    m_turn->stop();
    hide();
    deleteLater();
}

bool PZPLaunchLoading::eventFilter(QObject *watched, QEvent *event)
{
    // Covers the whole page whatever its size.
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void PZPLaunchLoading::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The ring turns around the icon.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect ring = m_icon->geometry().adjusted(2, 2, -2, -2);
    painter.setPen(QPen(QColor(0xE5, 0xE5, 0xE5), 3));
    painter.drawEllipse(ring);
    painter.setPen(QPen(QColor(0x5B, 0x6A, 0x91), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(ring, int(-m_angle * 16), 90 * 16);
}

#include "moc_PZPLaunchLoading.cpp"
