// The photo picker as the container dresses it: the done button's title, fill and place, the
// hidden count and badge, the centred original-size toggle, the preview page without toggle or
// badge, the close button in place of the cancel button, hooks that do nothing once their
// configuration is gone; the album title that opens the album list and switches the grid; the
// picker below the strip the window keeps for the floating tools; and the image extension's named
// images and compressions to a limit.

#include "QNTestMain.h"
#include "QNTableView.h"
#include "QNTestTable.h"
#include "QNTestInput.h"
#include "PZPAlbumPickerView.h"
#include "PZPFilterTitleView.h"
#include "PZPImagePickerConfig.h"
#include "PZPPhotoPickerController.h"
#include "PhotoAlbum.h"
#include "QNNavigationViewController.h"
#include "UIImage_PZPAdd.h"

#include <QApplication>
#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

class tst_PZPImagePickerConfig : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_page;
    std::unique_ptr<QTemporaryDir> m_album;
    std::unique_ptr<PZPImagePickerConfig> m_config;
    QPointer<PZPPhotoPickerController> m_picker;
    int m_finished = 0;

    static QImage pickerNoise(int width, int height, quint32 seed)
    {
        QImage image(width, height, QImage::Format_RGB32);
        QRandomGenerator random(seed);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, random.generate() | 0xff000000u);
        return image;
    }

    static QByteArray jpegAtFullQuality(const QImage &image)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpg");
        writer.setQuality(100);
        writer.write(image);
        return bytes;
    }

    void present(bool onlyOriginal, int pictures)
    {
        for (int index = 0; index < pictures; ++index)
            QVERIFY(pickerNoise(12, 12, 10 + index).save(m_album->filePath(QStringLiteral("p%1.png").arg(index)), "PNG"));
        m_picker = new PZPPhotoPickerController(9, 4);
        m_config->configWithImagePicker(m_picker);
        m_config->setOnlyOriginal(onlyOriginal);
        m_picker->didFinishPickingPhotosHandle = [this](const QList<QImage> &, const QList<PZAsset> &, bool) { ++m_finished; };
        m_picker->presentFrom(m_page.get());
        QVERIFY(m_picker->isVisible());
    }

    static QColor fillOf(QWidget *button)
    {
        // Left of the title, inside the rounded corners.
        return button->grab().toImage().pixelColor(4, button->height() / 2);
    }

    // Two albums beside the camera roll: "Travail" (one picture) and "Vacances" (two); one
    // picture lies in none.
    void albumFolders()
    {
        QVERIFY(QDir(m_album->path()).mkpath(QStringLiteral("Vacances")));
        QVERIFY(QDir(m_album->path()).mkpath(QStringLiteral("Travail")));
        QVERIFY(QDir(m_album->path()).mkpath(QStringLiteral("Vide")));
        QVERIFY(pickerNoise(12, 12, 51).save(m_album->filePath(QStringLiteral("Vacances/a.png")), "PNG"));
        QVERIFY(pickerNoise(12, 12, 52).save(m_album->filePath(QStringLiteral("Vacances/b.png")), "PNG"));
        QVERIFY(pickerNoise(12, 12, 53).save(m_album->filePath(QStringLiteral("Travail/c.png")), "PNG"));
    }

    static QStringList albumNames()
    {
        QStringList names;
        for (const PZPAlbumModel &album : PZPImagePickerConfig::albums())
            names.append(QStringLiteral("%1 %2").arg(album.name).arg(album.count));
        return names;
    }

    PZPFilterTitleView *titleView() const { return qobject_cast<PZPFilterTitleView *>(m_picker->titleView()); }

private Q_SLOTS:
    void init()
    {
        m_finished = 0;
        m_album = std::make_unique<QTemporaryDir>();
        auto album = std::make_unique<platform::MemoryPhotoAlbum>();
        album->folder = m_album->path();
        platform::PhotoAlbum::setInstance(std::move(album));
        m_config = std::make_unique<PZPImagePickerConfig>();
        m_page = std::make_unique<QWidget>();
        m_page->resize(375, 812);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    }

    void cleanup()
    {
        m_page.reset();
        QTRY_VERIFY(!m_picker);
        m_config.reset();
    }

    // A developer build's window keeps a 20-point strip above its pages, where the floating tools
    // sit: the picker, bar and buttons, starts below it and stays there when the window resizes.
    void keepsBelowTheWindowsStrip()
    {
        m_page->setContentsMargins(0, 20, 0, 0);
        auto *tool = new QWidget(m_page.get());
        tool->setGeometry(0, 0, 375, 20);
        tool->show();
        present(false, 2);
        tool->raise();
        QCOMPARE(m_picker->geometry(), QRect(0, 20, 375, 792));
        QPushButton *close = m_picker->leftBarButton();
        for (QWidget *part : {static_cast<QWidget *>(close), m_picker->titleView(), m_picker->navigationBar()})
            QVERIFY(part->mapTo(m_page.get(), QPoint(0, 0)).y() >= 20);
        m_page->resize(390, 844);
        QTRY_COMPARE(m_picker->geometry(), QRect(0, 20, 390, 824));
        QN_TAP(close);
        QTRY_VERIFY(!m_picker || !m_picker->isVisible());
    }

    void doneButton_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("fill");
        QTest::newRow("none chosen") << 0 << "完成" << "#2d2d2d";
        QTest::newRow("three chosen") << 3 << "完成(3)" << "#57be6a";
        QTest::newRow("one chosen") << 1 << "完成(1)" << "#57be6a";
    }
    void doneButton()
    {
        QFETCH(int, chosen);
        QFETCH(QString, title);
        QFETCH(QString, fill);
        present(false, 4);
        PZPPhotoPickerGridPage *grid = m_picker->gridPage();
        for (int index = 0; index < chosen; ++index)
            QN_TAP(grid->cells().at(index));
        QPushButton *done = grid->doneButton();
        QCOMPARE(done->text(), title);
        QCOMPARE(done->height(), 32);
        QCOMPARE(done->y(), 10);
        QCOMPARE(done->geometry().right() + 1, done->parentWidget()->width() - 15);
        QCOMPARE(done->width(), done->fontMetrics().horizontalAdvance(title) + 24);
        QCOMPARE(fillOf(done).name(), fill);
        // The count and its badge never show.
        QVERIFY(!grid->numberLabel()->isVisible());
        QVERIFY(!grid->numberImageView()->isVisible());
        QCOMPARE(grid->bottomToolBar()->grab().toImage().pixelColor(2, 40).name(), QStringLiteral("#222222"));
        QPushButton *original = grid->originalPhotoButton();
        QCOMPARE(original->x(), (grid->bottomToolBar()->width() - original->width()) / 2);
        QVERIFY(!grid->originalPhotoLabel()->isVisible());
    }

    // With originals only the toggle is selected, stays so after every change and ignores taps.
    void onlyOriginal()
    {
        present(true, 2);
        PZPPhotoPickerGridPage *grid = m_picker->gridPage();
        QPushButton *original = grid->originalPhotoButton();
        QVERIFY(original->isChecked());
        QN_TAP(grid->cells().at(0));
        QVERIFY(original->isChecked());
        QTest::mouseClick(original, Qt::LeftButton);
        QVERIFY(original->isChecked());
        QN_TAP(grid->cells().at(0));
        QVERIFY(original->isChecked());
    }

    void previewPage()
    {
        present(false, 2);
        PZPPhotoPickerGridPage *grid = m_picker->gridPage();
        QN_TAP(grid->cells().at(0));
        QN_TAP(grid->previewButton());
        PZPPhotoPreviewPage *preview = m_picker->previewPage();
        QVERIFY(preview && preview->isVisible());
        QCOMPARE(m_picker->viewControllers().size(), 2);
        QVERIFY(!preview->originalPhotoButton()->isVisible());
        QVERIFY(!preview->originalPhotoLabel()->isVisible());
        QVERIFY(!preview->numberImageView()->isVisible());
        QVERIFY(!preview->numberLabel()->isVisible());
        QCOMPARE(preview->doneButton()->text(), QStringLiteral("完成(1)"));
        QCOMPARE(fillOf(preview->doneButton()).name(), QStringLiteral("#57be6a"));
        // The picture stands on black, not over the grid it came from.
        const QImage window = m_page->window()->grab().toImage();
        const QPoint beside = preview->mapTo(m_page->window(), QPoint(2, PZPPhotoPickerController::kNaviBarHeight + 2));
        QCOMPARE(window.pixelColor(beside * window.devicePixelRatio()).name(), QStringLiteral("#000000"));
        QN_TAP(preview->doneButton());
        QTRY_COMPARE(m_finished, 1);
        QTRY_VERIFY(!m_picker);
    }

    // The close button replaces the cancel button and dismisses without telling the owner.
    void closeButton()
    {
        present(false, 1);
        QVERIFY(QNNavigationViewController::isInteractivePopDisabled(m_picker->gridPage()));
        QVERIFY(!m_picker->gridPage()->rightBarButtonItem());
        QVERIFY(!m_picker->leftBarButton()->icon().isNull());
        QN_TAP(m_picker->gridPage()->cells().at(0));
        QN_TAP(m_picker->leftBarButton());
        QTRY_VERIFY(!m_picker);
        QCOMPARE(m_finished, 0);
    }

    // Hooks hold their configuration weakly: once it is gone the picker keeps its own looks.
    void configurationGone()
    {
        for (int index = 0; index < 2; ++index)
            QVERIFY(pickerNoise(12, 12, 30 + index).save(m_album->filePath(QStringLiteral("g%1.png").arg(index)), "PNG"));
        m_picker = new PZPPhotoPickerController(9, 4);
        m_config->configWithImagePicker(m_picker);
        m_config.reset();
        m_picker->presentFrom(m_page.get());
        PZPPhotoPickerGridPage *grid = m_picker->gridPage();
        QVERIFY(grid->rightBarButtonItem());
        QN_TAP(grid->cells().at(0));
        QCOMPARE(grid->doneButton()->text(), QStringLiteral("完成"));
        QVERIFY(grid->numberLabel()->isVisible());
        QN_TAP(grid->rightBarButtonItem());
        QTRY_VERIFY(!m_picker);
    }

    // The title names the camera roll; a tap opens the album list over the grid, choosing an
    // album shows its pictures and names it; a tap on the open list's title closes it.
    void albumSwitcher()
    {
        albumFolders();
        present(false, 1);
        PZPPhotoPickerGridPage *grid = m_picker->gridPage();
        PZPFilterTitleView *title = titleView();
        QVERIFY(title && title->isVisible());
        QCOMPARE(title->title(), QStringLiteral("相机胶卷"));
        QVERIFY(!m_picker->titleLabel()->isVisible());
        QCOMPARE(grid->cells().size(), 4);
        QTRY_COMPARE(albumNames(), (QStringList{QStringLiteral("相机胶卷 4"), QStringLiteral("Travail 1"), QStringLiteral("Vacances 2")}));
        // A picture of the camera roll that lies in "Vacances" counts there.
        PZAsset inVacances;
        for (PZPPhotoPickerCell *cell : grid->cells()) {
            if (cell->asset().filePath.endsWith(QStringLiteral("Vacances/a.png")))
                inVacances = cell->asset();
        }
        QVERIFY(!inVacances.isNull());
        for (PZPPhotoPickerCell *cell : grid->cells()) {
            if (cell->asset() == inVacances)
                QN_TAP(cell);
        }

        QN_TAP(title);
        PZPAlbumPickerView *list = nullptr;
        QTRY_VERIFY((list = PZPAlbumPickerView::openIn(grid)));
        QTRY_COMPARE(list->dimming(), 0.8);
        QCOMPARE(list->tableView()->numberOfRowsInSection(0), 3);
        // Drawn as the container's dark list, whatever the picker's own looks.
        const QImage drawn = list->tableView()->grab().toImage();
        QCOMPARE(drawn.pixelColor(drawn.width() - 4, 30).name(), QStringLiteral("#303030"));
        QCOMPARE(list->albumArr.at(2).name, QStringLiteral("Vacances"));
        QCOMPARE(list->albumArr.at(2).selectedCount, 1);
        QCOMPARE(list->albumArr.at(1).selectedCount, 0);
        QNTableView *table = list->tableView();
        QN_TAP_ROW(table, {0, 2});
        QCOMPARE(title->title(), QStringLiteral("Vacances"));
        QCOMPARE(grid->columnNumber(), 4);
        QCOMPARE(grid->cells().size(), 2);
        for (PZPPhotoPickerCell *cell : grid->cells())
            QVERIFY(cell->asset().filePath.contains(QStringLiteral("/Vacances/")));
        // The choice made in the camera roll still shows on the new grid.
        QCOMPARE(m_picker->selectedAssets(), QList<PZAsset>{inVacances});
        QTRY_VERIFY(!PZPAlbumPickerView::openIn(grid));

        // Open, then closed by a second tap on the title.
        QN_TAP(title);
        QPointer<PZPAlbumPickerView> second;
        QTRY_VERIFY((second = PZPAlbumPickerView::openIn(grid)));
        QTRY_COMPARE(second->dimming(), 0.8);
        QN_TAP(title);
        QTRY_VERIFY(!second);
        QCOMPARE(title->title(), QStringLiteral("Vacances"));
    }

    // Without photo access the title opens nothing.
    void albumSwitcherWithoutAccess_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("denied") << int(platform::PhotoAlbum::Denied);
        QTest::newRow("restricted") << int(platform::PhotoAlbum::Restricted);
        QTest::newRow("not determined") << int(platform::PhotoAlbum::NotDetermined);
    }
    void albumSwitcherWithoutAccess()
    {
        QFETCH(int, status);
        albumFolders();
        present(false, 1);
        QTRY_COMPARE(PZPImagePickerConfig::albums().size(), 3);
        static_cast<platform::MemoryPhotoAlbum &>(platform::PhotoAlbum::instance()).status = status;
        QN_TAP(titleView());
        QCoreApplication::processEvents();
        QVERIFY(!PZPAlbumPickerView::openIn(m_picker->gridPage()));
        QCOMPARE(m_picker->gridPage()->cells().size(), 4);
    }

    void namedImages()
    {
        QVERIFY(!UIImage_PZPAdd::pzp_imageNamed(QStringLiteral("pzp_navi_close")).isNull());
        QVERIFY(UIImage_PZPAdd::pzp_imageNamed(QStringLiteral("pzp_no_such_picture")).isNull());
    }

    // Limits in thousands of bytes, but bytes for the size-only way.
    void compressions_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("side");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<qint64>("atMost"); // -1: the full-quality encoding unchanged
        QTest::newRow("small picture unchanged") << "both" << 24 << qint64(100) << qint64(-1);
        QTest::newRow("large picture to 100000") << "both" << 400 << qint64(100) << qint64(100000);
        QTest::newRow("quality steps to 100000") << "quality" << 300 << qint64(100) << qint64(100000);
        QTest::newRow("quality search, small unchanged") << "mid" << 24 << qint64(100) << qint64(-1);
        QTest::newRow("by size: 100 bytes, not 100000") << "size" << 300 << qint64(100) << qint64(10000);
        QTest::newRow("by size: room for it all") << "size" << 24 << qint64(1000000) << qint64(-1);
    }
    void compressions()
    {
        QFETCH(QString, operation);
        QFETCH(int, side);
        QFETCH(qint64, limit);
        QFETCH(qint64, atMost);
        const QImage image = pickerNoise(side, side, 7);
        const QImage before = image.copy();
        QByteArray bytes;
        if (operation == QLatin1String("both"))
            bytes = UIImage_PZPAdd::pzp_compressWithLengthLimit(image, limit);
        else if (operation == QLatin1String("quality"))
            bytes = UIImage_PZPAdd::pzp_compressQualityWithLengthLimit(image, limit);
        else if (operation == QLatin1String("mid"))
            bytes = UIImage_PZPAdd::pzp_compressMidQualityWithLengthLimit(image, limit);
        else
            bytes = UIImage_PZPAdd::pzp_compressBySizeWithLengthLimit(image, limit);
        QVERIFY(!bytes.isEmpty());
        QCOMPARE(QImage::fromData(bytes, "JPG").isNull(), false);
        if (atMost < 0)
            QCOMPARE(bytes, jpegAtFullQuality(image));
        else
            QVERIFY2(bytes.size() <= atMost, qPrintable(QString::number(bytes.size())));
        QCOMPARE(image, before);
    }
};

QN_TEST_MAIN(tst_PZPImagePickerConfig)
#include "tst_PZPImagePickerConfig.moc"
