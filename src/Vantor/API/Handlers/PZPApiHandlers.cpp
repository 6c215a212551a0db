/*
 * Fills the shared class registry with the handler classes, one directly and the rest through each
 * group's own registerClasses. A class added to a group is that group's business; a new group
 * needs a call here.
 */
#include "PZPApiHandlers.h"

#include "PZPBluetoothAdapterApis.h"
#include "PZFileSystemManagerFileApi.h"
#include "PZFileSystemManagerFolderApi.h"
#include "PZGetNetworkTypeApi.h"
#include "PZSavedFileApi.h"
#include "PZRequestApi.h"
#include "PZStorageApi.h"
#include "PZTransferApi.h"
#include "QNClassRegistry.h"

void PZPApiHandlers::registerClasses()
{
    QNClassRegistry &registry = QNClassRegistry::instance();
    registry.registerClass<PZGetNetworkTypeApi>();
    PZStorageApis::registerClasses();
    PZFileSystemManagerFileApis::registerClasses();
    PZFileSystemManagerFolderApis::registerClasses();
    PZSavedFileApis::registerClasses();
    PZRequestApis::registerClasses();
    PZTransferApis::registerClasses();
    PZPBluetoothApis::registerClasses();
}
