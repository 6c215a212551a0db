#pragma once
// Shown under the banner of the group leaderboard page while the event has not begun: a
// countdown to the start and the event's rules picture at full width. GUI thread; owned by the
// page's table.

#include "ECGroupActivityModel.h"

#include <QImage>
#include <QWidget>

class ECActivityPreheatCountdownView;
class PZImageView;

class ECGroupActivityPreView : public QWidget
{
    Q_OBJECT
public:
    explicit ECGroupActivityPreView(QWidget *parent = nullptr);
    ~ECGroupActivityPreView() override;

    const ECGroupActivityModel &activityModel() const { return m_activityModel; }
    // Loads the rules picture and starts the countdown; a record without a rules picture
    // changes nothing.
    void setActivityModel(const ECGroupActivityModel &model);
    double imageHeight() const { return m_imageHeight; }
    ECActivityPreheatCountdownView *timeBgView() const { return m_timeBgView; }
    PZImageView *rulesContentView() const { return m_rulesContentView; }
    // The height that shows the countdown and the whole picture.
    int preferredHeight() const;

    // Takes a loaded picture (a null one leaves the view as it was).
    void reloadContenView(const QImage &image);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ECGroupActivityModel m_activityModel;
    double m_imageHeight = 0;
    ECActivityPreheatCountdownView *m_timeBgView = nullptr;
    PZImageView *m_rulesContentView = nullptr;
    quint64 m_ticket = 0;
};
