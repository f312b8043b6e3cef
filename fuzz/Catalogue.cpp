// The bundle catalogue "AssetDatabase.manifest", as a downloaded package leaves it in the asset root: read on its own,
// then offered to the asset database, which takes it or deletes it.

#include "frame/assets/bundles/CatalogueReader.h"
#include "frame/assets/bundles/QZAssetDatabase.h"
#include "frame/core/env/GameEnvironment.h"
#include "fuzz/FuzzSupport.h"

using namespace qz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::InputText(data, size));
    fuzz::System();
    fuzz::ForgetLogs();

    fuzz::Refusing<FormatException, InvalidDataException>([&] {
        CatalogueReader reader(text);
        BundleTable table;
        reader.ReadBundles(table);
        for (const auto& [name, bundle] : table) {
            if (!bundle) std::abort();
        }
    });

    QZAssetDatabase& database = QZAssetDatabase::Instance();
    WriteAtomically(GameEnvironment::AssetConfigPath(), text);
    database.LoadExternal();
    for (const char* name : {"assets/game/ui.vessel3d", "Android", ""}) {
        database.GetAssetbundleDescAuto(name);
        database.GetAssetBundleCRC(name, BundleLocation::External);
    }
    // The packaged catalogue is back in force for the next input.
    RemoveFile(GameEnvironment::AssetConfigPath());
    database.LoadExternal();
    return 0;
}
