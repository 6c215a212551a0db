/*
 * Lays out a back button, a title and seven week-day labels by hand on each resize. A click on the
 * button goes through backAction() to backBlock, which may be unset.
 */
#include "QNCalendarControllerHeaderView.h"

#include "QNCalendarStyle.h"
#include "QNImageAsset.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

QNCalendarControllerHeaderView::QNCalendarControllerHeaderView(double statusBarHeight, QWidget *parent)
    : QWidget(parent)
    , m_headerConstraint(statusBarHeight)
    , m_back(new QPushButton(this))
    , m_title(new QLabel(QStringLiteral("选择日期"), this))
{
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("QNCalendarControllerHeaderView { background: white; }"));
    m_back->setFlat(true);
    m_back->setIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("qn_navigtionbar_backBlack"))));
    m_back->setIconSize(QSize(20, 20));
    m_back->setAccessibleName(QStringLiteral("返回"));
    connect(m_back, &QPushButton::clicked, this, [this] { backAction(); });
    m_title->setFont(QNCalendarStyle::font(true, 17));
    m_title->setAlignment(Qt::AlignCenter);
    // Sunday comes first, so the month grids below must begin their weeks on Sunday too.
    const QStringList names{QStringLiteral("日"), QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                            QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六")};
    for (const QString &name : names) {
        auto *label = new QLabel(name, this);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(QNCalendarStyle::font(false, 13));
        m_weekDays.append(label);
    }
}

void QNCalendarControllerHeaderView::backAction()
{
    if (backBlock)
        backBlock();
}

void QNCalendarControllerHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The status bar inset moves the button and title down, while the week-day row hangs from the
    // bottom edge.
    const int top = int(m_headerConstraint);
    m_back->setGeometry(5, top + 7, 40, 30);
    // Equal margins of 50 on both sides keep the title centred and clear of the button.
    m_title->setGeometry(50, top + 7, width() - 100, 30);
    const double inset = QNCalendarStyle::kGridSideInset;
    // The same inset and division as QNCalendarView::layoutCells(), so names stand over their
    // columns when both widgets are equally wide. At 350 wide a column is (350 - 30) / 7, about
    // 45.7, and the third name starts at 106.
    const double side = (width() - 2 * inset) / 7.0;
    for (int i = 0; i < m_weekDays.size(); ++i)
        m_weekDays.at(i)->setGeometry(int(inset + i * side), height() - 40, int(side), 30);
}

#include "moc_QNCalendarControllerHeaderView.cpp"
