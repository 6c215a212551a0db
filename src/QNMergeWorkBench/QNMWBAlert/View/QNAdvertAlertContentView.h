#pragma once
// The advert of a workbench message: the picture (fitted into the top 400 points, keeping its
// aspect ratio; a light placeholder until it has loaded) and a round close button under it.
// The picture comes through the app's image loader. GUI thread; owned by its presenter.

#include <QPointer>
#include <QWidget>

#include <functional>

class PZButton;
class QLabel;

class QNAdvertAlertContentView : public QWidget
{
    Q_OBJECT
public:
    QNAdvertAlertContentView(const QRect &frame, const QString &imageUrl, QWidget *parent = nullptr);

    QLabel *imageView() const { return m_imageView; }
    PZButton *closeButton() const { return m_closeButton; }
    // Run when the picture is tapped.
    std::function<void()> imageTapActionBlock;
    // The picture has arrived and replaced the placeholder.
    bool hasImage() const { return m_hasImage; }

Q_SIGNALS:
    void imageLoaded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load(const QString &imageUrl);

    QLabel *m_imageView = nullptr;
    PZButton *m_closeButton = nullptr;
    bool m_pressed = false;
    bool m_hasImage = false;
};
