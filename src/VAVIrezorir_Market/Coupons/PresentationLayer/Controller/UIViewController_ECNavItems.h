#pragma once
// Ready-made navigation-bar items of the marketing pages: a back item, a web-style back and
// close pair, a title label and right items from an image, a caller's button, several images or
// a text. A page inherits this beside its widget base and overrides the tap operations it acts
// on (onClickNavRightActionsWithIndex, onClickNavBackAction, onClickNavWebCloseAction).
//
// Every item is a custom button wrapped in a bar item the page owns; a "set" call replaces the
// page's items on its side (left or right) or its title view. Taps reach the page only while it
// lives. Keeps no state of its own. GUI thread.

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class QAbstractButton;
class QLabel;
class QNBarButtonItem;
class QWidget;

class UIViewController_ECNavItems
{
public:
    virtual ~UIViewController_ECNavItems();

    // The back item with the arrow and no title.
    void setNavBack();
    // The left item: a 44 × 44 button with the title (when not empty) and, with showImage, the
    // back arrow.
    void setNavBack(const QString &title, bool showImage);
    // The back arrow: 10 × 17 points, one white stroke, at the screen's scale.
    static QImage createBackArrowImage();
    // Two left items: " 返回" with its arrow and "关闭".
    void setNavWebClose();
    // The title view: a label as wide as the title.
    QLabel *setNavTitle(const QString &title);
    // The right item from an image: as wide as the image, at least 30.
    void setNavRightImage(const QImage &image);
    // The right item from the caller's button (the item takes it over): as wide as its image,
    // its title and 5, kept between 44 and 150.
    void setNavRightButton(QAbstractButton *button);
    // One right item per image name, the first outermost (far right); buttons tagged 1000 plus
    // their index. Returns the items in list order.
    QList<QNBarButtonItem *> setNavRightImages(const QStringList &imageNames);
    // The right item from a text: as wide as the text, at least 44; a short text ends up to the
    // side margin short of the right edge.
    QNBarButtonItem *setNavRightTitle(const QString &title);

    // Tap operations. The back tap dismisses a stack of one page, else pops the page.
    virtual void onClickNavBackAction();
    virtual void onClickNavWebCloseAction();
    void navRightAction(QAbstractButton *button);
    // The tapped button's tag minus 1000 as the index.
    void navRightActions(QAbstractButton *button);
    virtual void onClickNavRightActionsWithIndex(std::uint64_t index, QAbstractButton *button);

    // The tag of a button made by setNavRightImages (-1 for any other button).
    static int navItemTag(const QAbstractButton *button);

protected:
    UIViewController_ECNavItems() = default;

private:
    // The page these items belong to: the object's widget side.
    QWidget *navItemsPage();
};
