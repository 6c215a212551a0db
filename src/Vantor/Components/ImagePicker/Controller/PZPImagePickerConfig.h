#pragma once
// Dresses the photo picker for the container: black bars and a dark tool bar with white texts,
// the select button for single choice, a close button in place of the cancel button, a green
// done button that counts the choice, an original-size toggle that can be locked on. Every hook
// it installs holds it weakly: its owner keeps it alive while the picker is on screen, and once
// it is gone the hooks do nothing. GUI thread.

#include "PZPAlbumModel.h"
#include "PZPPhotoPickerController.h"

#include <QObject>
#include <QPointer>

class QPushButton;

class PZPImagePickerConfig : public QObject
{
    Q_OBJECT
public:
    explicit PZPImagePickerConfig(QObject *parent = nullptr) : QObject(parent) {}

    bool onlyOriginal() const { return m_onlyOriginal; }
    void setOnlyOriginal(bool only) { m_onlyOriginal = only; }
    PZPPhotoPickerController *imagePickerVc() const { return m_imagePickerVc; }
    void setImagePickerVc(PZPPhotoPickerController *picker) { m_imagePickerVc = picker; }

    void configWithImagePicker(PZPPhotoPickerController *picker);
    void configPhotoPicker();
    void configPhotoPreview();
    void configLeftBarButton();
    // Corner radius 2, grey "完成" below one chosen picture, green "完成(n)" from one on; sized to
    // its title, 32 high, 24 wider, top at 10, its right edge 15 from its parent's.
    static void configDoneButton(QPushButton *button, int count);
    // Dismisses the picker; its owner is not told.
    void close();

    // The album title of a grid page (the camera roll's name at first): a tap opens the album
    // list over the page or closes the open one; nothing opens without photo access. Building
    // it starts a fetch of every album in the background, which replaces albums() once done.
    static QWidget *titleView(PZPPhotoPickerGridPage *page);
    // The albums of the last finished fetch (none before the first).
    static QList<PZPAlbumModel> albums();

private:
    bool m_onlyOriginal = false;
    // The picker deletes itself when dismissed, so it is watched rather than owned.
    QPointer<PZPPhotoPickerController> m_imagePickerVc;
};
