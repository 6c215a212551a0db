#pragma once
// The photo picker's title: a dark pill with the album's name and a round button holding a
// down arrow. Every title set and every tap turns the arrow by half a turn from where it is (the
// view flips it once when made, so the first title brings it back down); a tap also reports
// itself. The view sizes itself to the title: 32 high, the title's width + 48 wide. GUI thread.

#include <QWidget>

#include <functional>

class QLabel;
class QVariantAnimation;

class PZPFilterTitleView : public QWidget
{
    Q_OBJECT
public:
    explicit PZPFilterTitleView(QWidget *parent = nullptr);

    QString title() const { return m_title; }
    // A non-empty title is shown and laid out at once; an empty one keeps the old. The arrow
    // turns in both cases.
    void setTitle(const QString &title);
    std::function<void()> tapAction;

    void tap();
    // Half a turn from where the arrow is, in 0.25 s.
    void arrowRatate();

    QWidget *contentView() const { return m_contentView; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QWidget *ivContentView() const { return m_ivContentView; }
    QLabel *iv() const { return m_iv; }
    // Where the arrow's turns end, in degrees from the image's own direction (0 or 180).
    int arrowAngle() const { return m_arrowAngle % 360; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    QSize sizeHint() const override { return size(); }

private:
    void layoutParts();
    void showArrowAt(double angle);

    QString m_title;
    QWidget *m_contentView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QWidget *m_ivContentView = nullptr;
    QLabel *m_iv = nullptr;
    QVariantAnimation *m_turn = nullptr;
    int m_arrowAngle = 0;
    double m_shownAngle = 0;
};
