#pragma once
// The workbench's quick-entry pop-over: a dark menu with a small arrow at its top right that
// unfolds downwards over the whole window and lists entries, each a picture and a title. A tap
// on an entry closes the menu and then reports the entry; a tap anywhere else closes it and
// reports nothing. While shown, the menu sits inside a transparent layer that covers the key
// window; hidden, it is in no window and goes back to the widget it was made for (its owner,
// which deletes it). GUI thread.

#include "ECMenuModel.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class ECMenuCell;
class QVariantAnimation;

class ECMenuView : public QWidget
{
    Q_OBJECT
public:
    using ActionBlock = std::function<void(const ECMenuModel &model)>;
    static constexpr double kShowSeconds = 0.2;

    // `frame` is in the window's coordinates: the caller makes it 130 wide and
    // 50 × entries + 5 high, its right edge 10 points from the screen's right.
    static ECMenuView *createMenuWithFrame(const QRect &frame, const QList<ECMenuModel> &dataArray,
                                           QWidget *owner = nullptr);
    static ECMenuView *createMenuWithFrame(const QRect &frame, QWidget *owner = nullptr);

    explicit ECMenuView(const QRect &frame, QWidget *owner = nullptr);
    ~ECMenuView() override;

    QList<ECMenuModel> dataSource() const { return m_dataSource; }
    // Replaces the rows: the previous ones are removed first.
    void setDataSource(const QList<ECMenuModel> &dataSource);
    ActionBlock menuItemActionBlock() const { return m_menuItemActionBlock; }
    void setMenuItemActionBlock(ActionBlock block) { m_menuItemActionBlock = std::move(block); }

    bool isShowed() const { return m_isShowed; }
    QWidget *window() const { return m_window; }
    QWidget *menuBackgroundView() const { return m_menuBackgroundView; }
    QWidget *menuBackView() const { return m_menuBackView; }
    QList<ECMenuCell *> rows() const;

    void setUI();
    // Shows the menu, or closes it when it is shown already.
    void showMenu();
    void hiddenMenu();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QRect m_frame;
    QPointer<QWidget> m_owner;
    QList<ECMenuModel> m_dataSource;
    ActionBlock m_menuItemActionBlock;
    bool m_isShowed = false;
    QPointer<QWidget> m_window;
    QWidget *m_menuBackgroundView = nullptr;
    QPointer<QWidget> m_menuBackView;
    QList<QPointer<ECMenuCell>> m_rows;
    QPointer<QVariantAnimation> m_animation;
    double m_alpha = 1.0; // the menu's alpha: 0 after a hide, back to 1 as it unfolds
};
