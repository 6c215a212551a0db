#pragma once
// The notice a page shows under its table before the merchant changes an order: one multi-line
// label as wide as the screen less the margins. Made by xibView(); owned by the table it is the
// footer of; GUI thread.

#include <QString>
#include <QWidget>

class QLabel;

class ECOrderAlertNoticeView : public QWidget
{
    Q_OBJECT
public:
    static constexpr float kLoadedCellHeight = 138.f;
    static constexpr float kEmptyCellHeight = 0.01f;

    explicit ECOrderAlertNoticeView(QWidget *parent = nullptr);
    static ECOrderAlertNoticeView *xibView() { return new ECOrderAlertNoticeView; }

    QLabel *noticeLabel() const { return m_noticeLabel; }
    QString notice() const { return m_notice; }
    // Stores the text and shows it; an empty text makes the view take no room.
    void setNotice(const QString &notice);
    float cellHeight() const { return m_cellHeight; }
    void setCellHeight(float height);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_noticeLabel = nullptr;
    QString m_notice;
    float m_cellHeight = kLoadedCellHeight;
};
