#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/gpu/utils/gpu_converter/importer/ITextureHolder.hpp"
#include "engine/gpu/utils/gpu_converter/importer/types/ImporterBase.hpp"

namespace quintavo {

// Lends pooled importers by type word. A user calls getImporter, create, reads view, then
// returnImporter. Pools are made by the first init (or getImporter) and only grow: building a
// subtree borrows as many importers of one type at once as that type's nesting depth. Errors are
// logged at ERROR under the logger "ImporterFactory".
class ImporterFactory final {
public:
    ImporterFactory();  // refuses: static functions only

    // Once: one pool per type word, each holding numItems idle importers. Later calls do nothing.
    static void init(int numItems = 1);
    // Destroys every idle importer and removes the pools; does nothing before init.
    static void destroy();
    static bool isInitialized();

    // An idle importer of the type word (a new one when none is idle), bound to the holder.
    // nullptr, logged as "This importer isn't used here " + the word, for a word without a pool.
    static std::unique_ptr<ImporterBase> getImporter(const std::string& type,
                                                     std::shared_ptr<ITextureHolder> holder);
    // Cleans the importer up and puts it back in its pool; one without a pool is logged as above
    // and destroyed.
    static void returnImporter(std::unique_ptr<ImporterBase> importer);

    // How many importers of the type word wait in its pool (0 without a pool).
    static size_t numIdle(const std::string& type);
};

}  // namespace quintavo
