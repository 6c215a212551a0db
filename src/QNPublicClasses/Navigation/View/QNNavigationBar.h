#pragma once
// The bar on top of a navigation stack: the top page's left item, its title and its right
// item, on the bar colour of the stack's theme (an opaque colour makes the bar an opaque widget).
// Items are borrowed from their pages while shown.
// GUI thread; owned by its navigation controller.

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <optional>

class QLabel;
#include "QNBarButtonItem.h"

class QNNavigationBar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 44;
    static constexpr int kItemMargin = 0;
    static constexpr int kTitlePixelSize = 18;

    explicit QNNavigationBar(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QString title() const;
    QLabel *titleLabel() const { return m_title; }

    void setBarColor(const QColor &color);
    QColor barColor() const { return m_barColor; }
    // No colour: the title keeps the default text colour.
    void setTitleColor(const std::optional<QColor> &color);
    std::optional<QColor> titleColor() const { return m_titleColor; }

    void setLeftItem(QNBarButtonItem *item);
    void setRightItem(QNBarButtonItem *item);
    // A page's own title view in place of the title text; borrowed while its page is on top and
    // handed back (hidden) to the page it came from.
    void setTitleView(QWidget *view, QWidget *owner);
    QWidget *titleView() const { return m_titleView; }
    QNBarButtonItem *leftItem() const { return m_left; }
    QNBarButtonItem *rightItem() const { return m_right; }

    QSize sizeHint() const override { return {375, kHeight}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void borrow(QPointer<QNBarButtonItem> &slot, QNBarButtonItem *item);
    void updateOpaque();
    void layoutItems();
    QLabel *m_title = nullptr;
    QColor m_barColor = Qt::white;
    std::optional<QColor> m_titleColor;
    QPointer<QNBarButtonItem> m_left;
    QPointer<QNBarButtonItem> m_right;
    QPointer<QWidget> m_leftView;
    QPointer<QWidget> m_rightView;
    QPointer<QWidget> m_titleView;
    QPointer<QWidget> m_titleViewOwner;
};
