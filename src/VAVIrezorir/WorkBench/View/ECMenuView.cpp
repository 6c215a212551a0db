#include "ECMenuView.h"

#include "ECMenuCell.h"
#include "PZAnimationClock.h"
#include "PZScaleEffect.h"
#include "QNCommonTool.h"
#include "VAVIrezorirStyle.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

ECMenuView *ECMenuView::createMenuWithFrame(const QRect &frame, const QList<ECMenuModel> &dataArray, QWidget *owner)
{
    auto *menu = new ECMenuView(frame, owner);
    menu->setUI();
    menu->setDataSource(dataArray);
    return menu;
}

ECMenuView *ECMenuView::createMenuWithFrame(const QRect &frame, QWidget *owner)
{
    return createMenuWithFrame(frame, {}, owner);
}

ECMenuView::ECMenuView(const QRect &frame, QWidget *owner)
    : QWidget(owner)
    , m_frame(frame)
    , m_owner(owner)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setGeometry(frame);
    hide();
    m_menuBackView = new QWidget();
    m_menuBackView->hide();
    m_menuBackView->installEventFilter(this);
}

ECMenuView::~ECMenuView()
{
    // While shown the menu is a child of the layer: leave it before the layer goes.
    setParent(nullptr);
    delete m_menuBackView.data();
}

void ECMenuView::setUI()
{
    if (m_menuBackgroundView)
        return;
    m_menuBackgroundView = new QWidget(this);
    m_menuBackgroundView->setGeometry(0, VAVIrezorirStyle::kMenuArrowHeight, m_frame.width(),
                                      qMax(0, m_frame.height() - VAVIrezorirStyle::kMenuArrowHeight));
    m_menuBackgroundView->setObjectName(QStringLiteral("ecMenuBody"));
    m_menuBackgroundView->setAttribute(Qt::WA_StyledBackground);
    m_menuBackgroundView->setStyleSheet(QStringLiteral("#ecMenuBody { background-color: %1; border-radius: 5px; }")
                                            .arg(VAVIrezorirStyle::hex(VAVIrezorirStyle::kMenuBodyHex).name()));
    m_menuBackgroundView->lower();
}

void ECMenuView::setDataSource(const QList<ECMenuModel> &dataSource)
{
    // Rows of an earlier list would otherwise stay under the new ones and answer taps.
    for (const QPointer<ECMenuCell> &row : std::as_const(m_rows))
        delete row.data();
    m_rows.clear();
    m_dataSource = dataSource;
    QPointer<ECMenuView> menu(this);
    for (int i = 0; i < dataSource.size(); ++i) {
        auto *row = new ECMenuCell(this);
        row->setGeometry(0, VAVIrezorirStyle::kMenuArrowHeight + VAVIrezorirStyle::kMenuRowHeight * i,
                         VAVIrezorirStyle::kMenuWidth, VAVIrezorirStyle::kMenuRowHeight);
        row->setCellModel(dataSource.at(i));
        row->setMenuItemActionBlock([menu](const ECMenuModel &model) {
            if (!menu)
                return;
            menu->hiddenMenu();
            if (menu && menu->m_menuItemActionBlock)
                menu->m_menuItemActionBlock(model);
        });
        row->setLineHidden(i == dataSource.size() - 1);
        row->show();
        m_rows.append(row);
    }
}

QList<ECMenuCell *> ECMenuView::rows() const
{
    QList<ECMenuCell *> rows;
    for (const QPointer<ECMenuCell> &row : m_rows)
        if (row)
            rows << row.data();
    return rows;
}

void ECMenuView::showMenu()
{
    if (m_isShowed) {
        hiddenMenu();
        return;
    }
    m_window = QNCommonTool::keyWindow();
    if (!m_window || !m_menuBackView)
        return;
    m_isShowed = true;
    m_menuBackView->setParent(m_window);
    m_menuBackView->setGeometry(0, 0, m_window->width(), m_window->height());
    setParent(m_menuBackView);
    setGeometry(m_frame);
    m_menuBackView->show();
    m_menuBackView->raise();
    show();
    // Unfolds downwards from its top edge: drawn squashed to a hundredth of its height, then
    // stretched to its own, content and all, coming back to full alpha after a hide.
    const int ms = PZAnimationClock::milliseconds(kShowSeconds);
    if (ms <= 0) {
        PZScaleEffect::clear(this);
        m_alpha = 1.0;
        return;
    }
    const double fromAlpha = m_alpha;
    PZScaleEffect *effect = PZScaleEffect::on(this, QPointF(0.5, 0.0));
    effect->setScale(1.0, 0.01);
    effect->setOpacity(fromAlpha);
    auto *animation = new QVariantAnimation(this);
    animation->setDuration(ms);
    animation->setEasingCurve(PZAnimationClock::easeInOut());
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    connect(animation, &QVariantAnimation::valueChanged, this, [this, fromAlpha](const QVariant &value) {
        const double t = value.toDouble();
        PZScaleEffect *effect = PZScaleEffect::on(this, QPointF(0.5, 0.0));
        effect->setScale(1.0, 0.01 + 0.99 * t);
        effect->setOpacity(fromAlpha + (1.0 - fromAlpha) * t);
    });
    connect(animation, &QVariantAnimation::finished, this, [this] {
        PZScaleEffect::clear(this);
        m_alpha = 1.0;
    });
    m_animation = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void ECMenuView::hiddenMenu()
{
    if (!m_isShowed)
        return;
    if (m_animation)
        m_animation->stop();
    PZScaleEffect::clear(this);
    hide();
    m_isShowed = false;
    m_alpha = 0.0;
    if (m_menuBackView) {
        m_menuBackView->hide();
        setParent(m_owner);
        setGeometry(m_frame);
        hide();
        m_menuBackView->setParent(nullptr);
    }
    if (m_window)
        m_window->activateWindow();
}

void ECMenuView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = width();
    QPainterPath arrow;
    arrow.moveTo(w - 25, 0);
    arrow.lineTo(w - 30, VAVIrezorirStyle::kMenuArrowHeight);
    arrow.lineTo(w - 20, VAVIrezorirStyle::kMenuArrowHeight);
    arrow.closeSubpath();
    painter.fillPath(arrow, VAVIrezorirStyle::hex(VAVIrezorirStyle::kMenuBodyHex));
}

bool ECMenuView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_menuBackView && m_isShowed) {
        if (event->type() == QEvent::MouseButtonPress)
            return true;
        if (event->type() == QEvent::MouseButtonRelease) {
            hiddenMenu();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

#include "moc_ECMenuView.cpp"
