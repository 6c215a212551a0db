#pragma once
// The group leaderboard event's banner at the top of the activity list: one picture, loaded
// through the image loader when an address is set (an empty address changes nothing). Taps are
// the owner's (tapped()). Owns its image view. GUI thread.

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
    PZImageView *imageView() const { return m_imageView; }

signals:
    void tapped();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_activityImageUrl;
    PZImageView *m_imageView = nullptr;
};
