#pragma once
// A tappable title with a small downward arrow after it. Title and arrow stay centred as one
// group, 8 points apart, and the title is cut so that the group fits the maximum width given
// to titleArrowViewWithMaxWidth(). A child of the bar or page that places it; GUI thread.

#include <QWidget>

#include <functional>

class QLabel;

class QNTitleArrowView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kTitleArrowGap = 8;

    explicit QNTitleArrowView(QWidget *parent = nullptr);
    ~QNTitleArrowView() override;

    // A maximum of 0 or less stands for the main screen's width less 100.
    static QNTitleArrowView *titleArrowViewWithMaxWidth(double maxWidth, QWidget *parent = nullptr);

    void setLabTitleText(const QString &text);
    void setTapAction(std::function<void()> action) { m_tapAction = std::move(action); }
    // The tap's handler.
    void tapAction();

    QLabel *labTitle() const { return m_labTitle; }
    QLabel *imgArrow() const { return m_imgArrow; }
    QWidget *container() const { return m_container; }
    // The widest the title may be; unlimited until a maximum is set.
    double titleMaxWidth() const { return m_titleMaxWidth; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void layoutGroup();

    QWidget *m_container = nullptr;
    QLabel *m_labTitle = nullptr;
    QLabel *m_imgArrow = nullptr;
    double m_imageWidth = 0;
    double m_titleMaxWidth = -1;
    std::function<void()> m_tapAction;
    bool m_pressed = false;
};
