/*
 * Turns a list of entries into equally wide buttons and reports taps with the tapped entry.
 * setEntries throws the old buttons away and builds new ones, and the layout is redone then and on
 * each resize.
 */
#include "ECOrderDetailOpEntriesCell.h"

#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>

ECOrderDetailOpEntriesCell::ECOrderDetailOpEntriesCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
}

void ECOrderDetailOpEntriesCell::setEntries(const QList<QNCommonCellModelPtr> &entries)
{
    m_entries = entries;
    qDeleteAll(m_buttons);
    m_buttons.clear();
    for (const QNCommonCellModelPtr &entry : entries) {
        // A null entry still gets an untitled button and its share of the width, and a tap on it
        // reports null.
        auto *button = new QPushButton(entry ? entry->key() : QString(), this);
        button->setFlat(true);
        QPointer<ECOrderDetailOpEntriesCell> self(this);
        const QNCommonCellModelPtr held = entry;
        connect(button, &QPushButton::clicked, this, [self, held] {
            // Read at tap time, so entryAction may be set after the entries.
            if (self && self->entryAction)
                self->entryAction(held);
        });
        // Children added to a widget that is already visible stay hidden until shown.
        button->show();
        m_buttons.append(button);
    }
    layoutButtons();
}

void ECOrderDetailOpEntriesCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutButtons();
}

void ECOrderDetailOpEntriesCell::layoutButtons()
{
    // Also keeps the division below from dividing by zero.
    if (m_buttons.isEmpty())
        return;
    // Rounded down: three buttons in a width of 100 get 33 each, leaving 1 pixel free at the
    // right.
    const int each = width() / int(m_buttons.size());
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i)->setGeometry(i * each, 0, each, height());
}
