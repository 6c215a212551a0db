#pragma once
// The album chooser and the camera panel of the camera and album service: overlays that cover
// the main window. The chooser offers the pictures (and, when asked, the videos) of the album's
// folder in a grid; files elsewhere, links leading out of the folder and pictures that cannot
// be read are never handed out. Both take their look and limits from the shared chooser
// settings as they are when opened. Each deletes itself when closed; GUI thread.

#include "PZCameraAlbumService.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

class PZButton;
class QLabel;
class QScrollArea;

// One grid cell: the thumbnail, or "视频" for a video; the selection number when chosen.
class PZAlbumCell : public QAbstractButton
{
    Q_OBJECT
public:
    enum class State { loading, ready, broken };
    PZAlbumCell(const PZAsset &asset, QWidget *parent);

    const PZAsset &asset() const { return m_asset; }
    State state() const { return m_state; }
    void setThumbnail(const QImage &thumbnail);
    void setBroken();
    // 0: not chosen; otherwise the position in the choice, from 1.
    int selectionNumber() const { return m_number; }
    void setSelectionNumber(int number);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PZAsset m_asset;
    QImage m_thumbnail;
    State m_state = State::loading;
    int m_number = 0;
};

class PZAlbumChooser : public QWidget
{
    Q_OBJECT
public:
    PZAlbumChooser(QWidget *host, PZCameraAlbumService::AlbumCompletion completion);

    QList<PZAlbumCell *> cells() const { return m_cells; }
    PZButton *cancelButton() const { return m_cancel; }
    PZButton *doneButton() const { return m_done; }
    QList<PZAsset> chosen() const { return m_chosen; }

    // The chooser on screen, if any.
    static PZAlbumChooser *presented();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void toggle(PZAlbumCell *cell);
    void renumber();
    void finish();
    void closeChooser(bool report, const QList<QImage> &images = {});
    void layoutBars();

    PZPickerConfiguration m_config;
    PZCameraAlbumService::AlbumCompletion m_completion;
    QWidget *m_navBar = nullptr;
    QWidget *m_bottomBar = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_empty = nullptr;
    PZButton *m_cancel = nullptr;
    PZButton *m_done = nullptr;
    QScrollArea *m_scroll = nullptr;
    QList<PZAlbumCell *> m_cells;
    QList<PZAsset> m_chosen;
    bool m_finishing = false;
    bool m_closed = false;
};

class PZCameraPanel : public QWidget
{
    Q_OBJECT
public:
    PZCameraPanel(QWidget *host, PZCameraAlbumService::CameraCompletion completion);

    PZButton *cancelButton() const { return m_cancel; }
    // The status line shown when no camera can run (null while one runs).
    QLabel *statusLabel() const { return m_status; }

    static PZCameraPanel *presented();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void closePanel(const QImage &image, const QUrl &video, bool report);

    PZPickerConfiguration m_config;
    PZCameraAlbumService::CameraCompletion m_completion;
    PZButton *m_cancel = nullptr;
    QLabel *m_status = nullptr;
    bool m_closed = false;
};
