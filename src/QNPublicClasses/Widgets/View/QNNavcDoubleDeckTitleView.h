#pragma once
// A two-line navigation title (title above, subtitle below) with an arrow that turns half a
// turn on each tap, and a tap callback; the workbench opens the store choice from it. A child
// of the bar it is placed in (enSureLocationWithView); GUI thread.

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QVariantAnimation;

class QNNavcDoubleDeckTitleView : public QWidget
{
    Q_OBJECT
public:
    explicit QNNavcDoubleDeckTitleView(QWidget *parent = nullptr);
    ~QNNavcDoubleDeckTitleView() override;

    static QNNavcDoubleDeckTitleView *navcDoubleDeckTitleViewWithTitle(
        const QString &title, const QString &subTitle, bool isShowArrow,
        std::function<void(QNNavcDoubleDeckTitleView *titleView)> onClickedAction);

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString subTitle() const { return m_subTitle; }
    void setSubTitle(const QString &subTitle);
    QColor titleColor() const { return m_titleColor; }
    void setTitleColor(const QColor &color);
    QColor subTitleColor() const { return m_subTitleColor; }
    void setSubTitleColor(const QColor &color);
    bool isShowArrow() const { return m_isShowArrow; }
    std::function<void(QNNavcDoubleDeckTitleView *titleView)> onClilckedAction;

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *subTitleLabel() const { return m_subTitleLabel; }
    QWidget *imageView() const { return m_imageView; }
    // The arrow's turn in degrees as it will stand once its animation has run.
    double arrowRotation() const { return m_targetRotation; }
    // The turn drawn now.
    double shownArrowRotation() const;

    // Adds the view to `host`: centred on it, as high as it and 100 points in from each side.
    QNNavcDoubleDeckTitleView *enSureLocationWithView(QWidget *host);
    // Turns the arrow half a turn.
    void reset();
    void titleViewTapAction();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeInHost();

    QString m_title;
    QString m_subTitle;
    QColor m_titleColor;
    QColor m_subTitleColor;
    bool m_isShowArrow = false;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_subTitleLabel = nullptr;
    QWidget *m_imageView = nullptr;
    double m_targetRotation = 0;
    QPointer<QVariantAnimation> m_turn;
    QPointer<QWidget> m_host;
    bool m_pressed = false;
};
