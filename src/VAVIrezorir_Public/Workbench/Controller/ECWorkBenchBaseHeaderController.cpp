/*
 * Keeps a header's height and passes on real changes through an optional callback.
 */
#include "ECWorkBenchBaseHeaderController.h"

#include "QNLog.h"

ECWorkBenchBaseHeaderController::ECWorkBenchBaseHeaderController(QWidget *parent)
    : QNBaseViewController(parent)
{
}

void ECWorkBenchBaseHeaderController::doingLoadMessage()
{
    QNLog(QStringLiteral("subHeader-doingLoadMessage"));
}

void ECWorkBenchBaseHeaderController::updateHeaderHeight(double height)
{
    if (height == m_headerHeight)
        return;
    // Stored before the callback runs, so a page reading headerHeight() there gets the new value.
    m_headerHeight = height;
    if (m_reloadHeaderHeight)
        m_reloadHeaderHeight(height);
}

#include "moc_ECWorkBenchBaseHeaderController.cpp"
