#pragma once
// A navigation-bar item: a custom view (normally a QNButton) that the bar shows while the item's
// page is on top. The item owns its view; a bar that shows it only borrows it (reparents it
// while shown and hands it back when it leaves). GUI thread; owned by its page.
//
// A text item (made from a title alone) builds its own button and takes its look from the
// app-wide appearance of bar items, a font and a colour per control state that the navigation
// controllers set; items with a custom view keep the look their view brings.

#include "QNButton.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <optional>

class QNBarButtonItem : public QObject
{
    Q_OBJECT
public:
    struct TitleTextAttributes
    {
        QFont font;
        QColor color;
    };

    explicit QNBarButtonItem(QWidget *customView = nullptr, QObject *parent = nullptr);
    explicit QNBarButtonItem(const QString &title, QObject *parent = nullptr);
    // The space on each side of a text item's title.
    static constexpr int kTextItemPadding = 8;
    ~QNBarButtonItem() override;

    QWidget *customView() const { return m_customView; }
    // The earlier view is deleted unless it is the same.
    void setCustomView(QWidget *view);

    bool isTextItem() const { return m_textItem; }
    // Restyles a text item's button from the appearance in force (bars call it as they show the
    // item); nothing for other items.
    void applyAppearance();

    // The appearance of every text item; a state without attributes keeps the button's default.
    static void setTitleTextAttributes(const TitleTextAttributes &attributes, QNControlState state);
    static std::optional<TitleTextAttributes> titleTextAttributes(QNControlState state);

signals:
    void customViewChanged();

private:
    QPointer<QWidget> m_customView;
    bool m_textItem = false;
};
