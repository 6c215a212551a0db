/*
 * Places a heading and a hint above the grid controller, which fills everything from y 35 down.
 * Two blocks set on the grid drive the rest: the height block refreshes the hint from the grid's
 * edit state and passes the height on, and the selection block turns a tap on the last tile into a
 * wish to edit.
 */
#include "ECGuideComAppView.h"

#include "ECGuideComAppController.h"
#include "ECGuideSubPagesStyle.h"

#include <QLabel>
#include <QPointer>

ECGuideComAppView::ECGuideComAppView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("guideComAppView"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#guideComAppView { background: white; }"));
    addsubViews();
}

void ECGuideComAppView::addsubViews()
{
    using namespace ECGuideSubPagesStyle;
    m_titleLabel = new QLabel(QStringLiteral("常用应用"), this);
    m_titleLabel->setFont(bold(14));
    m_titleLabel->setStyleSheet(QStringLiteral("color: %1;").arg(css(theme("kMain_black"))));
    m_titleLabel->adjustSize();
    m_titleLabel->setGeometry(15, 15, m_titleLabel->width(), 16);
    m_descLabel = new QLabel(QStringLiteral("可按住拖动调整位置"), this);
    m_descLabel->setFont(regular(13));
    m_descLabel->setStyleSheet(QStringLiteral("color: %1;").arg(css(theme("kMain_three"))));
    m_descLabel->adjustSize();
    // right() is the last pixel inside the heading, so adding 11 leaves a gap of 10: a heading 56
    // wide ends at 70 and the hint starts at 81.
    m_descLabel->setGeometry(m_titleLabel->geometry().right() + 11, 15, m_descLabel->width(), 16);
    m_descLabel->hide();
    m_comAppController = new ECGuideComAppController(this);
    m_comAppController->setComAppViewType(2);
    // qMax keeps the size from going negative while the view is still smaller than its margins.
    m_comAppController->setGeometry(10, 35, qMax(0, width() - 20), qMax(0, height() - 35));
    m_comAppController->requestUserAppInfo();
    // A block called after this view is gone finds the pointer null and does nothing.
    QPointer<ECGuideComAppView> self(this);
    m_comAppController->setComAppViewHeightBlock([self](double height) {
        if (!self)
            return;
        self->m_descLabel->setVisible(self->m_comAppController->isEdit());
        // The grid knows only its own height: 170 there is reported as 205.
        if (self->m_comAppViewHeightBlock)
            self->m_comAppViewHeightBlock(35 + height);
    });
    m_comAppController->setDidSelectItemActionBlock([self](const std::optional<ECGuideCommonAppInfoModel> &, bool isLast) {
        if (!self || !isLast)
            return;
        self->m_descLabel->show();
        if (self->m_editSubViewActionBlock)
            self->m_editSubViewActionBlock(true);
    });
}

void ECGuideComAppView::reloadComAppView()
{
    m_comAppController->requestUserAppInfo();
}

void ECGuideComAppView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_comAppController->setGeometry(10, 35, qMax(0, width() - 20), qMax(0, height() - 35));
}

#include "moc_ECGuideComAppView.cpp"
