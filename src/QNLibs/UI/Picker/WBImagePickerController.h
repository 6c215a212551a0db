#pragma once
// The picker page: takes one photo or video from the camera, or one from the album (files on
// this computer). It reports through its two callbacks with a result dictionary keyed like
// WBPickerInfo. The camera runs in the media plugin, loaded when the camera page first shows.
// Shown over the whole window; GUI thread.

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>
#include <functional>

class QFileDialog;
class QLabel;
class QPushButton;
class QVBoxLayout;

class WBImagePickerController : public QWidget
{
    Q_OBJECT
public:
    enum SourceType { SourceTypePhotoLibrary = 0, SourceTypeCamera = 1 };

    explicit WBImagePickerController(QWidget *parent = nullptr);
    ~WBImagePickerController() override;

    SourceType sourceType = SourceTypePhotoLibrary;
    QStringList mediaTypes;
    bool allowsEditing = false;
    double videoMaximumDuration = 0;
    QString videoQuality;

    std::function<void(WBImagePickerController *, const QVariantMap &)> didFinishPickingMedia;
    std::function<void(WBImagePickerController *)> didCancel;

    // Builds the page for the chosen source; called when first shown.
    void prepare();
    // Hands a result on as the user's choice would (the album and camera end here).
    void finishWithInfo(const QVariantMap &info);
    void cancel();
    // The result for a file taken from the album; empty for a file of the wrong kind.
    QVariantMap infoForFile(const QString &path) const;

    static QImage imageWithColor(const QColor &color, const QSizeF &size);
    static QColor colorWithHexString(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildLibrary();
    void buildCamera();
    bool wantsMovies() const;

    QVBoxLayout *m_layout = nullptr;
    QLabel *m_title = nullptr;
    bool m_prepared = false;
    QPointer<QFileDialog> m_fileDialog;
};
