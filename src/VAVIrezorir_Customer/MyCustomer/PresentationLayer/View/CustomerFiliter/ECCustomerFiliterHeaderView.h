#pragma once
// A customer filter section's header: the title on the left, on the right the chosen value in
// the theme's grey or, with none, the placeholder in a lighter grey, then the arrow (none, up,
// down or right). A tap anywhere calls `onClickTapActionBlock`. Reused by the tables under the
// identifier "ECCustomerFiliterHeaderView". GUI thread.

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;

class ECCustomerFiliterHeaderView : public QWidget
{
    Q_OBJECT
public:
    enum ArrowStyle : quint64 { NoArrow = 0, UpArrow = 1, DownArrow = 2, RightArrow = 3 };
    static constexpr const char *ReuseIdentifier = "ECCustomerFiliterHeaderView";

    explicit ECCustomerFiliterHeaderView(QWidget *parent = nullptr);

    std::function<void()> onClickTapActionBlock;
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *subTitleLabel() const { return m_subTitleLabel; }
    QLabel *arrowImgView() const { return m_arrowImgView; }
    QWidget *lineView() const { return m_lineView; }
    QWidget *upLine() const { return m_upLine; }
    quint64 arrowStyle() const { return m_arrowStyle; }

    void setUpTitle(const QString &title, const QString &subTitle, const QString &placeholder);
    void setSubTitle(const QString &subTitle);
    void setPlaceholder(const QString &placeholder);
    void setArrowStyle(quint64 style);
    void isHiddenLine(bool hidden);
    void isHiddenUpLine(bool hidden);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
    QLabel *m_subTitleLabel = nullptr;
    QLabel *m_arrowImgView = nullptr;
    QWidget *m_lineView = nullptr;
    QWidget *m_upLine = nullptr;
    quint64 m_arrowStyle = NoArrow;
};
