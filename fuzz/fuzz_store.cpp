// The local store: the bytes are the store file found at start.
#include <fstream>

#include "FuzzSupport.hpp"
#include "engine/globals/data/SharedStoreManager.hpp"

using namespace quintavo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzSupport::setUp();
    const auto folder = fuzz::FuzzSupport::scratchFolder();
    // Clearing the folder first keeps files left by an earlier input from reaching this one.
    std::filesystem::remove_all(folder / "store");
    std::filesystem::create_directories(folder / "store");
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the store below is built.
    std::ofstream(folder / "store" / "Quintavo.json", std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                                              static_cast<std::streamsize>(size));
    SharedStoreManager store("Quintavo", folder);
    (void)store.getData("volume");
    (void)store.serialize().dump();
    store.saveData("volume", 1);
    return 0;
}
