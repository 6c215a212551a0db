#pragma once
// A new-retail filter condition's header: its title on the left and the current choice in the
// accent colour on the right, on white. Recycled by the filter table under its class name.
// GUI thread.

#include <QWidget>

class QLabel;

class ECNRGoodsFiliterSectionHeaderView : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char *ReuseIdentifier = "ECNRGoodsFiliterSectionHeaderView";

    explicit ECNRGoodsFiliterSectionHeaderView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *subTItleLabel() const { return m_subTItleLabel; }
    void setUpTitle(const QString &title, const QString &subTitle);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
    QLabel *m_subTItleLabel = nullptr;
};
