/*
 * Fetches the rules picture named by the event record and stacks it under the countdown. A new
 * record cancels the load still pending, starts another and sets the countdown; when a picture
 * arrives, the view takes its scaled height, resizes itself and places both children again.
 */
#include "ECGroupActivityPreView.h"

#include "ECActivityPreheatCountdownView.h"
#include "ECGroupActivityStyle.h"
#include "PZImageView.h"
#include "QNImageLoader.h"

#include <QUrl>

ECGroupActivityPreView::ECGroupActivityPreView(QWidget *parent) : QWidget(parent)
{
    ECGroupActivityStyle::setBackground(this, ECGroupActivityStyle::preheatBackground());
    m_timeBgView = new ECActivityPreheatCountdownView(this);
    m_timeBgView->setObjectName(QStringLiteral("groupPreheatCountdown"));
    ECGroupActivityStyle::setPlate(m_timeBgView, Qt::white, 10);
    m_rulesContentView = new PZImageView(this);
}

ECGroupActivityPreView::~ECGroupActivityPreView()
{
    if (m_ticket)
        QNImageLoader::shared()->cancel(m_ticket);
}

void ECGroupActivityPreView::setActivityModel(const ECGroupActivityModel &model)
{
    m_activityModel = model;
    if (model.ruleImgUrl.isEmpty())
        return;
    QNImageLoader *loader = QNImageLoader::shared();
    if (m_ticket)
        loader->cancel(m_ticket);
    m_ticket = loader->load(QUrl(model.ruleImgUrl), this, [this](const QImage &image, const QString &) {
        // This load is over, so neither a later record nor the destructor tries to cancel it.
        m_ticket = 0;
        reloadContenView(image);
    });
    m_timeBgView->setActivityStartTime(model.activityStartTime);
}

void ECGroupActivityPreView::reloadContenView(const QImage &image)
{
    if (image.isNull() || image.width() <= 0)
        return;
    const QSizeF points = image.deviceIndependentSize();
    const double w = qMax(0, width() - 20);
    // The picture spans the width less 10 on each side and keeps its proportions: at width 375, a
    // 710 by 1420 picture gets 355 * 1420 / 710 = 710, and preferredHeight() becomes 820.
    m_imageHeight = w * points.height() / points.width();
    m_rulesContentView->setImage(image);
    resize(width(), preferredHeight());
    // An unchanged size brings no resize event, so the children are placed directly; the handler
    // ignores its argument.
    resizeEvent(nullptr);
}

int ECGroupActivityPreView::preferredHeight() const
{
    return int(10 + 80 + 10 + m_imageHeight + 10);
}

void ECGroupActivityPreView::resizeEvent(QResizeEvent *)
{
    m_timeBgView->setGeometry(10, 10, width() - 20, 80);
    m_rulesContentView->setGeometry(10, 100, width() - 20, int(m_imageHeight));
}

#include "moc_ECGroupActivityPreView.cpp"
