#pragma once
// The group leaderboard event's banner at the top of the activity list: a white card (screen
// width - 20, centred) ending 10 above the banner's bottom, holding the event's picture (screen
// width - 40, centred) 10 inside the card's top and bottom. The picture is loaded through the
// image loader when an address is set (an empty address changes nothing). Taps are the
// owner's (tapped()). Owns its views. GUI thread.

#include <QString>
#include <QWidget>

class PZImageView;

class ECGroupActivityListHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit ECGroupActivityListHeaderView(QWidget *parent = nullptr);
    ~ECGroupActivityListHeaderView() override;

    QString activityImageUrl() const { return m_activityImageUrl; }
    void setActivityImageUrl(const QString &activityImageUrl);
    QWidget *backgroundView() const { return m_backgroundView; }
    PZImageView *contentImageView() const { return m_imageView; }
    PZImageView *imageView() const { return m_imageView; }

signals:
    void tapped();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_activityImageUrl;
    QWidget *m_backgroundView = nullptr;
    PZImageView *m_imageView = nullptr;
};
