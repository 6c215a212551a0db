/*
 * Swaps the platform's central factory for one that builds preset memory centrals, and clears both
 * the shared printing state and that factory on uninstall.
 */
#include "ECTestPrinter.h"

#include "ECBluetoothManager.h"
#include "JWBluetoothManage.h"

void ECTestPrinter::install(QList<platform::MemoryBluetoothCentral *> &made, const int *radioState,
                            bool acknowledgeAtOnce)
{
    // The factory keeps a reference to the list and the raw radioState pointer, so both must live
    // until the factory is replaced.
    platform::BluetoothCentrals::setFactory([&made, radioState, acknowledgeAtOnce] {
        auto central = std::make_unique<platform::MemoryBluetoothCentral>();
        central->currentState = radioState ? *radioState : platform::BluetoothCentral::PoweredOn;
        central->connectAtOnce = true;
        central->acknowledgeAtOnce = acknowledgeAtOnce;
        central->characteristics = {
            {QStringLiteral("FFE0"), QStringLiteral("FFE1"), platform::BluetoothCharacteristic::kPropertyWrite}};
        // The list only observes: the caller of the factory owns the central, and an entry dangles
        // once that central is destroyed.
        made.append(central.get());
        return std::unique_ptr<platform::BluetoothCentral>(std::move(central));
    });
}

void ECTestPrinter::reset()
{
    ECBluetoothManager::resetSharedInstanceForTesting();
    JWBluetoothManage::resetSharedInstance();
}

void ECTestPrinter::uninstall()
{
    reset();
    platform::BluetoothCentrals::setFactory({});
}
