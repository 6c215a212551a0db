// The container's own handler classes as the dispatch finds them: each API name of the built
// groups reaches its class by the name rule, the class is registered and is a handler, and it
// answers in the synchronous form exactly when its name says so.

#include "QNTestMain.h"
#include "PZPApiHandlers.h"
#include "PZPUIApiHandlers.h"
#include "PZPAppApi.h"
#include "QNClassRegistry.h"

#include <QTest>

// Two data-driven tests over the registered handler classes. The first takes an API name the whole
// way from the name rule through the registry to a live object; the second looks at the
// inheritance between classes. A new API needs a row in the first table, and a row in the second
// when it is a twin or an alias.
class tst_PZPApiTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the test functions, so both of them find the registry filled.
    void initTestCase()
    {
        // The two groups register separately; leaving one out makes its rows fail with the "is not
        // registered" message.
        PZPApiHandlers::registerClasses();
        PZPUIApiHandlers::registerClasses();
    }

    // The expected class name is written out in full rather than derived, so the table checks the
    // name rule instead of repeating it.
    void handlerClasses_data()
    {
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("className");
        // The expected result of isSyncApi(), true for the rows whose API name ends in "Sync".
        QTest::addColumn<bool>("sync");
        // The three spellings of readFile (dotted, dotted with a capital, and without a dot) lead
        // to one class. saveFile and fileSystemManager.saveFile, in contrast, are two APIs with a
        // class each.
        const struct
        {
            const char *api;
            const char *className;
            bool sync;
        } rows[] = {
            {"setStorage", "PZSetStorageApi", false},
            {"setStorageSync", "PZSetStorageSyncApi", true},
            {"getStorage", "PZGetStorageApi", false},
            {"getStorageSync", "PZGetStorageSyncApi", true},
            {"removeStorage", "PZRemoveStorageApi", false},
            {"removeStorageSync", "PZRemoveStorageSyncApi", true},
            {"clearStorage", "PZClearStorageApi", false},
            {"clearStorageSync", "PZClearStorageSyncApi", true},
            {"getStorageInfo", "PZGetStorageInfoApi", false},
            {"getStorageInfoSync", "PZGetStorageInfoSyncApi", true},
            {"fileSystemManager.readFile", "PZFileSystemManagerReadFileApi", false},
            {"FileSystemManager.readFile", "PZFileSystemManagerReadFileApi", false},
            {"fileSystemManagerReadFile", "PZFileSystemManagerReadFileApi", false},
            {"fileSystemManager.readFileSync", "PZFileSystemManagerReadFileSyncApi", true},
            {"fileSystemManager.writeFile", "PZFileSystemManagerWriteFileApi", false},
            {"fileSystemManager.writeFileSync", "PZFileSystemManagerWriteFileSyncApi", true},
            {"fileSystemManager.appendFile", "PZFileSystemManagerAppendFileApi", false},
            {"fileSystemManager.appendFileSync", "PZFileSystemManagerAppendFileSyncApi", true},
            {"fileSystemManager.truncate", "PZFileSystemManagerTruncateApi", false},
            {"fileSystemManager.truncateSync", "PZFileSystemManagerTruncateSyncApi", true},
            {"fileSystemManager.access", "PZFileSystemManagerAccessApi", false},
            {"fileSystemManager.accessSync", "PZFileSystemManagerAccessSyncApi", true},
            {"fileSystemManager.stat", "PZFileSystemManagerStatApi", false},
            {"fileSystemManager.statSync", "PZFileSystemManagerStatSyncApi", true},
            {"fileSystemManager.readdir", "PZFileSystemManagerReaddirApi", false},
            {"fileSystemManager.readdirSync", "PZFileSystemManagerReaddirSyncApi", true},
            {"fileSystemManager.mkdir", "PZFileSystemManagerMkdirApi", false},
            {"fileSystemManager.mkdirSync", "PZFileSystemManagerMkdirSyncApi", true},
            {"fileSystemManager.rmdir", "PZFileSystemManagerRmdirApi", false},
            {"fileSystemManager.rmdirSync", "PZFileSystemManagerRmdirSyncApi", true},
            {"fileSystemManager.unlink", "PZFileSystemManagerUnlinkApi", false},
            {"fileSystemManager.unlinkSync", "PZFileSystemManagerUnlinkSyncApi", true},
            {"fileSystemManager.rename", "PZFileSystemManagerRenameApi", false},
            {"fileSystemManager.renameSync", "PZFileSystemManagerRenameSyncApi", true},
            {"fileSystemManager.copyFile", "PZFileSystemManagerCopyFileApi", false},
            {"fileSystemManager.copyFileSync", "PZFileSystemManagerCopyFileSyncApi", true},
            {"fileSystemManager.saveFile", "PZFileSystemManagerSaveFileApi", false},
            {"fileSystemManager.saveFileSync", "PZFileSystemManagerSaveFileSyncApi", true},
            {"fileSystemManager.unzip", "PZFileSystemManagerUnzipApi", false},
            {"saveFile", "PZSaveFileApi", false},
            {"getSavedFileList", "PZGetSavedFileListApi", false},
            {"getSavedFileInfo", "PZGetSavedFileInfoApi", false},
            {"removeSavedFile", "PZRemoveSavedFileApi", false},
            {"getFileInfo", "PZGetFileInfoApi", false},
            {"openDocument", "PZOpenDocumentApi", false},
            {"chooseImage", "PZChooseImageApi", false},
            {"compressImage", "PZCompressImageApi", false},
            {"fileSystemManager.getFileInfo", "PZFileSystemManagerGetFileInfoApi", false},
            {"fileSystemManager.getSavedFileList", "PZFileSystemManagerGetSavedFileListApi", false},
            {"fileSystemManager.removeSavedFile", "PZFileSystemManagerRemoveSavedFileApi", false},
            {"request", "PZRequestApi", false},
            {"requestTask.abort", "PZRequestTaskAbortApi", false},
            {"requestTask.onHeadersReceived", "PZRequestTaskOnHeadersReceivedApi", false},
            {"requestTask.offHeadersReceived", "PZRequestTaskOffHeadersReceivedApi", false},
            {"getNetworkType", "PZGetNetworkTypeApi", false},
            {"onNetworkStatusChange", "PZOnNetworkStatusChangeApi", false},
            {"offNetworkStatusChange", "PZOffNetworkStatusChangeApi", false},
            {"downloadFile", "PZDownloadFileApi", false},
            {"downloadTask.abort", "PZDownloadTaskAbortApi", false},
            {"downloadTask.onHeadersReceived", "PZDownloadTaskOnHeadersReceivedApi", false},
            {"downloadTask.offHeadersReceived", "PZDownloadTaskOffHeadersReceivedApi", false},
            {"downloadTask.onProgressUpdate", "PZDownloadTaskOnProgressUpdateApi", false},
            {"downloadTask.offProgressUpdate", "PZDownloadTaskOffProgressUpdateApi", false},
            {"uploadFile", "PZUploadFileApi", false},
            {"uploadTask.abort", "PZUploadTaskAbortApi", false},
            {"uploadTask.onHeadersReceived", "PZUploadTaskOnHeadersReceivedApi", false},
            {"uploadTask.offHeadersReceived", "PZUploadTaskOffHeadersReceivedApi", false},
            {"uploadTask.onProgressUpdate", "PZUploadTaskOnProgressUpdateApi", false},
            {"uploadTask.offProgressUpdate", "PZUploadTaskOffProgressUpdateApi", false},
            {"openBluetoothAdapter", "PZOpenBluetoothAdapterApi", false},
            {"closeBluetoothAdapter", "PZCloseBluetoothAdapterApi", false},
            {"getBluetoothAdapterState", "PZGetBluetoothAdapterStateApi", false},
            {"onBluetoothAdapterStateChange", "PZOnBluetoothAdapterStateChangeApi", false},
            {"offBluetoothAdapterStateChange", "PZOffBluetoothAdapterStateChangeApi", false},
            {"startBluetoothDevicesDiscovery", "PZStartBluetoothDevicesDiscoveryApi", false},
            {"stopBluetoothDevicesDiscovery", "PZStopBluetoothDevicesDiscoveryApi", false},
            {"onBluetoothDeviceFound", "PZOnBluetoothDeviceFoundApi", false},
            {"offBluetoothDeviceFound", "PZOffBluetoothDeviceFoundApi", false},
            {"getBluetoothDevices", "PZGetBluetoothDevicesApi", false},
            {"getConnectedBluetoothDevices", "PZGetConnectedBluetoothDevicesApi", false},
            {"createBLEConnection", "PZCreateBLEConnectionApi", false},
            {"closeBLEConnection", "PZCloseBLEConnectionApi", false},
            {"onBLEConnectionStateChange", "PZOnBLEConnectionStateChangeApi", false},
            {"offBLEConnectionStateChange", "PZOffBLEConnectionStateChangeApi", false},
            {"getBLEDeviceServices", "PZGetBLEDeviceServicesApi", false},
            {"getBLEDeviceCharacteristics", "PZGetBLEDeviceCharacteristicsApi", false},
            {"getBLEDeviceRSSI", "PZGetBLEDeviceRSSIApi", false},
            {"notifyBLECharacteristicValueChange", "PZNotifyBLECharacteristicValueChangeApi", false},
            {"readBLECharacteristicValue", "PZReadBLECharacteristicValueApi", false},
            {"writeBLECharacteristicValue", "PZWriteBLECharacteristicValueApi", false},
            {"onBLECharacteristicValueChange", "PZOnBLECharacteristicValueChangeApi", false},
            {"offBLECharacteristicValueChange", "PZOffBLECharacteristicValueChangeApi", false},
        };
        // The API name also serves as the row's tag, so a failure report names the API and a
        // single API can be run by its name.
        for (const auto &row : rows)
            QTest::newRow(row.api) << QString::fromLatin1(row.api) << QString::fromLatin1(row.className) << row.sync;
    }
    // The checks go from name to class to object, and Qt Test leaves the function at the first one
    // that fails, so later lines may rely on the earlier ones.
    void handlerClasses()
    {
        QFETCH(QString, api);
        QFETCH(QString, className);
        QFETCH(bool, sync);
        // For fileSystemManager.readFileSync the first letter is raised, the dot goes and the
        // letter after it is raised, then PZ and Api are put around it:
        // PZFileSystemManagerReadFileSyncApi.
        QCOMPARE(PZPAppApi::handlerClassName(api), className);
        const QMetaObject *meta = QNClassRegistry::instance().metaObject(className);
        // Must stay before the inherits check, which dereferences meta.
        QVERIFY2(meta, qPrintable(className + QStringLiteral(" is not registered")));
        // Checks the class itself before an object of it is made; a registered class of another
        // family stops here.
        QVERIFY(meta->inherits(&PZPAppApi::staticMetaObject));
        // The test owns the new object, and unique_ptr frees it also when a check below returns
        // early.
        std::unique_ptr<QObject> object(QNClassRegistry::instance().create(className));
        // qobject_cast gives null for a null object too, so the next check covers a failed
        // creation as well as a wrong type.
        auto *handler = qobject_cast<PZPAppApi *>(object.get());
        QVERIFY(handler);
        // A class without its own Q_OBJECT reports the name of its base here, so this catches a
        // handler where the macro was forgotten.
        QCOMPARE(QString::fromLatin1(handler->metaObject()->className()), className);
        // Asked of the created object, so the answer is the one a dispatched handler of this class
        // would give.
        QCOMPARE(handler->isSyncApi(), sync);
    }

    // A twin derives from its asynchronous handler and adds nothing; an off call of a task
    // derives from its abort.
    void twinsDerive_data()
    {
        // Class names as texts keep the handler headers' types out of the test; the registry turns
        // the derived name into its meta object.
        QTest::addColumn<QString>("derived");
        QTest::addColumn<QString>("base");
        // The tables hold samples: one storage twin and one file twin stand for their groups.
        QTest::newRow("storage twin") << "PZGetStorageSyncApi" << "PZGetStorageApi";
        QTest::newRow("file twin") << "PZFileSystemManagerStatSyncApi" << "PZFileSystemManagerStatApi";
        // Off calls of the three task kinds, request, download and upload, are each expected
        // directly under their own task's abort class.
        QTest::newRow("request off") << "PZRequestTaskOffHeadersReceivedApi" << "PZRequestTaskAbortApi";
        QTest::newRow("download off") << "PZDownloadTaskOffProgressUpdateApi" << "PZDownloadTaskAbortApi";
        QTest::newRow("upload off") << "PZUploadTaskOffHeadersReceivedApi" << "PZUploadTaskAbortApi";
        // For these aliases the fileSystemManager class derives from the plain one:
        // PZFileSystemManagerGetFileInfoApi from PZGetFileInfoApi.
        QTest::newRow("alias getFileInfo") << "PZFileSystemManagerGetFileInfoApi" << "PZGetFileInfoApi";
        QTest::newRow("alias getSavedFileList") << "PZFileSystemManagerGetSavedFileListApi" << "PZGetSavedFileListApi";
        QTest::newRow("alias removeSavedFile") << "PZFileSystemManagerRemoveSavedFileApi" << "PZRemoveSavedFileApi";
    }
    void twinsDerive()
    {
        QFETCH(QString, derived);
        QFETCH(QString, base);
        const QMetaObject *meta = QNClassRegistry::instance().metaObject(derived);
        // The registry lookup comes first in the condition, so an unregistered name fails the
        // check instead of being dereferenced.
        QVERIFY(meta && meta->superClass());
        // superClass() is the immediate base known to the meta-object system, so putting another
        // Q_OBJECT class between the two makes the row fail.
        QCOMPARE(QString::fromLatin1(meta->superClass()->className()), base);
    }
};

// The moc include below belongs to this: the Q_OBJECT class is defined in a .cpp file, so its
// generated code has to be compiled into the same file.
QN_TEST_GUILESS_MAIN(tst_PZPApiTable)
#include "tst_PZPApiTable.moc"
