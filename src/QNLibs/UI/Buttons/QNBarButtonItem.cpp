/*
 * Holds a view for a navigation bar and, for items made from a title, styles the button it builds
 * from one table shared by the whole process. Both constructors pass their view through
 * setCustomView(), which deletes the earlier one and signals the change. Changing the table
 * restyles no existing button: the new look arrives with the next applyAppearance().
 */
#include "QNBarButtonItem.h"

#include <QHash>

namespace {
QHash<int, QNBarButtonItem::TitleTextAttributes> &barItemAppearance()
{
    static QHash<int, QNBarButtonItem::TitleTextAttributes> attributes;
    return attributes;
}
} // namespace

QNBarButtonItem::QNBarButtonItem(QWidget *customView, QObject *parent)
    : QObject(parent)
{
    setCustomView(customView);
}

QNBarButtonItem::QNBarButtonItem(const QString &title, QObject *parent)
    : QObject(parent), m_textItem(true)
{
    auto *button = new QNButton;
    button->setTitle(title, QNControlState::Normal);
    setCustomView(button);
    applyAppearance();
}

QNBarButtonItem::~QNBarButtonItem()
{
    // The view may already have been deleted elsewhere; the QPointer is then null and the delete
    // does nothing.
    delete m_customView.data();
}

void QNBarButtonItem::setCustomView(QWidget *view)
{
    // Setting the same view again must not reach the delete below, yet listeners still hear of it.
    if (m_customView == view) {
        emit customViewChanged();
        return;
    }
    QWidget *old = m_customView;
    m_customView = view;
    delete old;
    emit customViewChanged();
}

void QNBarButtonItem::applyAppearance()
{
    auto *button = m_textItem ? qobject_cast<QNButton *>(m_customView.data()) : nullptr;
    if (!button)
        return;
    for (QNControlState state : {QNControlState::Normal, QNControlState::Highlighted, QNControlState::Disabled}) {
        const auto attributes = titleTextAttributes(state);
        if (!attributes)
            continue;
        if (attributes->color.isValid())
            button->setTitleColor(attributes->color, state);
        // One font serves every state of a button: the normal state's.
        if (state == QNControlState::Normal)
            button->setTitleFont(attributes->font);
    }
    // The font must be set by now, since the size comes from measuring the title in it.
    button->sizeToFit();
    // A text item keeps air on both sides, as a phone's bar does: a title never meets the
    // screen's edge.
    const int padded = button->width() + 2 * kTextItemPadding;
    button->setMinimumWidth(padded);
    button->resize(padded, button->height());
}

void QNBarButtonItem::setTitleTextAttributes(const TitleTextAttributes &attributes, QNControlState state)
{
    barItemAppearance().insert(int(state), attributes);
}

std::optional<QNBarButtonItem::TitleTextAttributes> QNBarButtonItem::titleTextAttributes(QNControlState state)
{
    const auto &table = barItemAppearance();
    const auto it = table.constFind(int(state));
    if (it == table.constEnd())
        return std::nullopt;
    return *it;
}

#include "moc_QNBarButtonItem.cpp"
