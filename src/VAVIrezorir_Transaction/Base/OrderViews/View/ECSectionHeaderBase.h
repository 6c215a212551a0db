#pragma once
// What the heads of an order list's and a prescription list's sections share: a white strip
// with a title line, a sub-title after it and a status on the right, an optional top gap, and the
// tap that reports the section (the subclass says to whom). A copyable head (the detail
// variants) offers the copy menu on a long press, which then opens nothing. GUI thread.

#include <QColor>
#include <QElapsedTimer>
#include <QWidget>

class QLabel;

class ECSectionHeaderBase : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kTopSpace = 20;

    // The colours and sizes a list draws its heads with.
    struct Look
    {
        QColor background;
        QColor title;
        QColor subTitle;
        QColor status;
        double titleSize = 13;
        double subTitleSize = 12;
        double statusSize = 13;
    };

    bool isShowSpces() const { return m_isShowSpces; }
    // The top gap: kTopSpace when on, none when off.
    void setIsShowSpces(bool show);
    double topSpaceHeiCon() const { return m_topSpaceHeiCon; }

    QLabel *cellTitleLabel() const { return m_cellTitleLabel; }
    QLabel *cellSubTitleLabel() const { return m_cellSubTitleLabel; }
    QLabel *cellDetaillabel() const { return m_cellDetaillabel; }

protected:
    // Made with the top gap on.
    ECSectionHeaderBase(const Look &look, QWidget *parent);

    // A tap (not a long press on a copyable head) ended on the head.
    virtual void tapped() = 0;
    virtual void layoutLabels() = 0;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Whether the copy menu a long press offered is up.
    bool copyMenuShown() const;

    bool m_isShowSpces = false;
    double m_topSpaceHeiCon = 0;
    bool m_pressed = false;
    QElapsedTimer m_pressTimer;
    QLabel *m_cellTitleLabel = nullptr;
    QLabel *m_cellSubTitleLabel = nullptr;
    QLabel *m_cellDetaillabel = nullptr;
};
