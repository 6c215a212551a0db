#include "ECNavSingleTitleView.h"

#include "ECControlsStyle.h"
#include "QNImageAsset.h"

#include <QIcon>
#include <QPixmap>
#include <QPushButton>

ECNavSingleTitleView::ECNavSingleTitleView(QWidget *parent) : QWidget(parent)
{
    m_titleBtn = new QPushButton(this);
    m_titleBtn->setFlat(true);
    m_titleBtn->setFont(ECControlsStyle::systemFont(17, true));
    // The arrow at the right of the title, 5 apart.
    m_titleBtn->setLayoutDirection(Qt::RightToLeft);
    m_titleBtn->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; padding: 0px; }"));
    m_titleBtn->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("QNECPB_nav_title_view_arrow_down")))));
    connect(m_titleBtn, &QPushButton::clicked, this, [this] {
        if (onClickTitleBlock)
            onClickTitleBlock();
    });
}

ECNavSingleTitleView *ECNavSingleTitleView::titleView(QWidget *parent)
{
    auto *view = new ECNavSingleTitleView(parent);
    view->resize(200, 44);
    return view;
}

void ECNavSingleTitleView::setTitle(const QString &title)
{
    m_title = title;
    // A button reads "&" as a shortcut mark; the title is shown as written.
    m_titleBtn->setText(QString(title).replace(QLatin1Char('&'), QStringLiteral("&&")) + QStringLiteral(" "));
    m_titleBtn->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("QNECPB_nav_title_view_arrow_down")))));
}

void ECNavSingleTitleView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_titleBtn->setGeometry(rect());
}

#include "moc_ECNavSingleTitleView.cpp"
