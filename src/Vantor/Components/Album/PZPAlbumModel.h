#pragma once
// An album of the photo picker as the album list shows it, and the operations the list needs
// of the picker's grid page. Widgets-free.

#include "PZCameraAlbumService.h"

#include <QList>
#include <QString>

struct PZPAlbumModel
{
    QString name;
    qsizetype count = 0;
    QList<PZAsset> models;
    // How many of the picker's current choice lie in this album (the cell's badge).
    int selectedCount = 0;
};

// A grid page of the photo picker that can show another album.
class PZPAlbumGridPage
{
public:
    virtual ~PZPAlbumGridPage() = default;
    virtual void setColumnNumber(int columns) = 0;
    virtual void setAlbumModel(const PZPAlbumModel &album) = 0;
    // Whether the page fetches an album's items itself, and the fetch.
    virtual bool offersFetchAssetModels() const { return false; }
    virtual void fetchAssetModels() {}
    virtual void reloadPhotoGrid() = 0;
};
