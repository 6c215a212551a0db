/*
 * Turns the tappable chip bar into a passive row of labels by changing the settings the base reads
 * when it builds and fills itself.
 */
#include "QNMWBPublicNoticeTagView.h"

#include "QNMWBPublicMenuBarCVCell.h"

QNMWBPublicNoticeTagView::QNMWBPublicNoticeTagView(QWidget *parent)
    : QNMWBPublicMenuBar(parent)
{
    // Called here because the base constructor could not reach this class's overrides.
    init();
}

void QNMWBPublicNoticeTagView::setUp()
{
    QNMWBPublicMenuBar::setUp();
    m_itemSpacing = 8;
    m_chipsTakeTaps = false;
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void QNMWBPublicNoticeTagView::handleWithItemForIndexPath(int, const QNMWBPublicMenuBarModel &model,
                                                          QNMWBPublicMenuBarCVCell *cell)
{
    // Passes true whatever model.isSelected says, so each tag looks alike.
    cell->setUpTitle(model.title, true);
}

#include "moc_QNMWBPublicNoticeTagView.cpp"
