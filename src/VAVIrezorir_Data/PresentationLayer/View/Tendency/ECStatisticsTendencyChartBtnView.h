#pragma once
// One line toggle of the trend chart panel: a small circle between two short lines in the line's
// colour and the line's name; off, colour and name fade. A tap flips it and reports the view's
// tag and the new state. Keeps the frame it was made with. GUI thread; owned by the panel's
// toggle area.

#include <QRect>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class ECStatisticsTendencyChartBtnView : public QWidget
{
    Q_OBJECT
public:
    ECStatisticsTendencyChartBtnView(const QRect &frame, const QString &color, const QString &title, bool isSelect,
                                     QWidget *parent = nullptr);

    QRect cFrme() const { return m_cFrme; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QWidget *rightLine() const { return m_rightLine; }
    QWidget *circleView() const { return m_circleView; }
    QWidget *leftLine() const { return m_leftLine; }
    QPushButton *button() const { return m_button; }

    QString color() const { return m_color; }
    void setColor(const QString &color) { m_color = color; }
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    bool isSelect() const { return m_isSelect; }
    // Also the button's checked state.
    void setIsSelect(bool isSelect);
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    // (tag, new state)
    std::function<void(int tag, bool isSelect)> actionCallback;

    // The line colour (faded when off) on the lines and the circle's ring, the title's colour.
    void upUIColors();
    // The button's action.
    void btnAction();

    // The colour of a hex text as the toggle paints it (transparent when it is none).
    static QColor colourOf(const QString &hex);

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QRect m_cFrme;
    QLabel *m_titleLabel = nullptr;
    QWidget *m_rightLine = nullptr;
    QWidget *m_circleView = nullptr;
    QWidget *m_leftLine = nullptr;
    QPushButton *m_button = nullptr;
    QString m_color;
    QString m_title;
    bool m_isSelect = false;
    int m_tag = 0;
};
