// The ad inventory file (--ad-inventory) on any text: it is read or refused with an
// invalid_argument, and what it reads answers for every network and format.
#include <stdexcept>

#include "FuzzAssets.h"
#include "platform/ads/AdInventory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzzing::WriteAsset("inventory.json", fuzzing::AsText(data, size));
    try {
        const ads::AdInventory inventory = ads::AdInventory::Load(path);
        for (const char* network : {"admob", "unity"}) {
            for (const char* format : {"banner", "interstitial", "rewarded"}) {
                const ads::AdBehaviour behaviour =
                    inventory.For(network, format, inventory.unityDefaultPlacement());
                ads::Viewing::Of(behaviour);
            }
        }
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
