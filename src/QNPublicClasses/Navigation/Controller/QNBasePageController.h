#pragma once
// Base of tabbed pages: a row of titles on top and one child page per title below, switched by
// tapping a title. A subclass answers pageTitles() and pageSubControllers(); the base sizes the
// menu items (few titles share the width, many scroll at a fifth of the screen each) and lays
// out menu and content. The titles and pages are first asked when the page loads (the
// subclass is complete by then); loadDataAndUI() asks again. Owns its child pages.
// GUI thread only.

#include "QNBaseViewController.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QStringList>

class QNPageMenuView;
class QStackedWidget;

class QNBasePageController : public QNBaseViewController
{
    Q_OBJECT
public:
    // The menu controller's style value for "underline under the selected title".
    static constexpr int kMenuViewStyleLine = 1;

    explicit QNBasePageController(QWidget *parent = nullptr);
    ~QNBasePageController() override;

    double navigationHeight = 0;
    double menuViewHeight = 44;
    // The tab bar's content margin: clear space before its first title and after its last.
    double menuViewContentMargin = 0;
    // Whether sliding sideways may change the page (the pages change by their titles here; a
    // page that reads a chart under the finger switches it off meanwhile).
    bool scrollEnable() const { return m_scrollEnable; }
    void setScrollEnable(bool enable) { m_scrollEnable = enable; }
    double contentY = -1;
    double dynamicItemMinWidth() const { return m_dynamicItemMinWidth; }
    QList<QWidget *> subControllers() const;
    QStringList titles() const { return m_titles; }

    // The menu's look, set by setUpUI().
    double titleSizeNormal = 16;
    double titleSizeSelected = 16;
    int menuViewStyle = kMenuViewStyleLine;
    double progressHeight = 3;
    double progressWidth = 20;
    QColor titleColorSelected;
    QColor titleColorNormal;
    double menuItemWidth() const { return m_menuItemWidth; }

    void loadDataAndUI();
    void showDynamicItemMinWidth(double width);
    // The width the item sizes are shared from: the phone-sized window.
    static double screenWidth();

    // Answers of the menu controller.
    int numbersOfChildControllers() const { return int(m_titles.size()); }
    QWidget *childControllerAtIndex(int index);
    QString titleAtIndex(int index) const { return m_titles.value(index); }
    QRectF menuFrame() const;
    // Where the child pages lie; a subclass may place them elsewhere (and then calls
    // relayoutParts() when its answer changes).
    virtual QRectF contentFrame() const;

    int selectedIndex() const { return m_selected; }
    void selectIndex(int index);
    QNPageMenuView *menuView() const { return m_menu; }
    // Rebuilds the menu from the titles and the look.
    void reloadData();
    // Retitles one menu item (its width recomputed with the others'); the pages and the
    // selection stay. An index outside the titles is ignored.
    void updateTitle(int index, const QString &title);

signals:
    void selectedIndexChanged(int index);

protected:
    void viewDidLoad() override;
    virtual void initDataUI();
    virtual void loadData();
    virtual QStringList pageTitles();
    virtual QList<QWidget *> pageSubControllers();
    virtual void setUpUI();
    void resizeEvent(QResizeEvent *event) override;
    void relayoutParts() { layoutParts(); }
    // The same with the child pages' area moving from where it is to its new frame over
    // `seconds` (easing in and out); a later layout takes over.
    void relayoutPartsAnimated(double seconds);

private:
    void setSubControllers(const QList<QWidget *> &pages);
    // A page no longer listed: deleted later, and out of the content as soon as it is not the
    // one shown.
    void retirePage(QWidget *page);
    void leaveContent(QWidget *page);
    void layoutParts();

    QStringList m_titles;
    QList<QPointer<QWidget>> m_subControllers;
    QHash<int, QPointer<QWidget>> m_emptyPages;
    // Pages no longer listed that were on screen when they were replaced.
    QList<QPointer<QWidget>> m_retiring;
    double m_dynamicItemMinWidth = 0;
    double m_menuItemWidth = 0;
    bool m_scrollEnable = true;
    int m_selected = -1;
    QNPageMenuView *m_menu = nullptr;
    QStackedWidget *m_content = nullptr;
    int m_contentMoves = 0; // the newest animated relayout; an older one stops moving the area
};
