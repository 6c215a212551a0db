#include "PZPLoadingTitleView.h"

#include "QNImageAsset.h"

#include <QLabel>
#include <QPixmap>
#include <QTransform>
#include <QVariantAnimation>

namespace {
constexpr int kSpinnerSide = 15;
constexpr int kSpinnerGap = 5;
} // namespace

PZPLoadingTitleView::PZPLoadingTitleView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pzp_loadingTitleView"));
    m_titleLabel = new QLabel(this);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    QFont font = m_titleLabel->font();
    font.setPixelSize(16);
    font.setBold(true);
    m_titleLabel->setFont(font);
    m_titleLabel->setStyleSheet(QStringLiteral("color: black;"));
    m_iv = new QLabel(this);
    m_iv->setFixedSize(kSpinnerSide, kSpinnerSide);
    m_iv->setScaledContents(true);
    m_iv->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("toast_loading_black"), QSize(kSpinnerSide, kSpinnerSide))));
    m_iv->hide();
    // No size until the first title.
    resize(0, 0);
}

void PZPLoadingTitleView::setTitle(const QString &title)
{
    m_title = title;
    m_titleLabel->setText(title);
    layout();
}

void PZPLoadingTitleView::setTitleColor(const QColor &color)
{
    m_titleColor = color;
    m_titleLabel->setStyleSheet(QStringLiteral("color: %1;").arg(color.name(QColor::HexArgb)));
}

void PZPLoadingTitleView::layout()
{
    m_iv->move(0, 0);
    m_titleLabel->adjustSize();
    m_titleLabel->move(kSpinnerSide + kSpinnerGap, 0);
    const QRect label = m_titleLabel->geometry();
    resize(label.x() + label.width(), label.height());
    setMinimumSize(size());
    m_iv->move(0, (height() - kSpinnerSide) / 2);
    updateGeometry();
}

void PZPLoadingTitleView::showLoading()
{
    m_iv->show();
    if (!m_spin) {
        m_spin = new QVariantAnimation(this);
        m_spin->setStartValue(0.0);
        m_spin->setEndValue(360.0);
        m_spin->setDuration(1000);
        m_spin->setLoopCount(-1);
        // A spinner turns at an even speed.
        m_spin->setEasingCurve(QEasingCurve::Linear);
        const QPixmap still = m_iv->pixmap();
        connect(m_spin, &QVariantAnimation::valueChanged, m_iv, [this, still](const QVariant &angle) {
            // Turned about its centre, the grown frame cut back to the picture's own square, so
            // the spinner keeps its size at every angle (scaling the frame back would shrink it
            // between the quarter turns).
            QPixmap turned = still.transformed(QTransform().rotate(angle.toDouble()), Qt::SmoothTransformation);
            turned = turned.copy((turned.width() - still.width()) / 2, (turned.height() - still.height()) / 2, still.width(), still.height());
            turned.setDevicePixelRatio(still.devicePixelRatio());
            m_iv->setPixmap(turned);
        });
    }
    // A second call starts the turn afresh, as a replaced animation would.
    m_spin->stop();
    m_spin->start();
}

void PZPLoadingTitleView::hideLoading()
{
    m_iv->hide();
    if (m_spin)
        m_spin->stop();
}

bool PZPLoadingTitleView::isSpinning() const { return m_spin && m_spin->state() == QAbstractAnimation::Running; }

#include "moc_PZPLoadingTitleView.cpp"
