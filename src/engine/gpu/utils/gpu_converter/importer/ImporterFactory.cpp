/*
 * Keeps a stack of idle importers per type word and moves ownership out on loan and back on
 * return. The state is one shared object, filled on the first init or loan and emptied by destroy,
 * after which the next loan fills it again. An importer is bound to a texture holder when lent and
 * cleaned when returned, so idle ones carry nothing from their last use.
 */
#include "engine/gpu/utils/gpu_converter/importer/ImporterFactory.hpp"

#include <functional>
#include <map>
#include <vector>

#include "engine/gpu/utils/gpu_converter/consts/ExportTypes.hpp"
#include "engine/gpu/utils/gpu_converter/importer/types/ImporterAnimation.hpp"
#include "engine/gpu/utils/gpu_converter/importer/types/ImporterClip.hpp"
#include "engine/gpu/utils/gpu_converter/importer/types/ImporterComplex.hpp"
#include "engine/gpu/utils/gpu_converter/importer/types/ImporterFillSimple.hpp"
#include "engine/gpu/utils/gpu_converter/importer/types/ImporterImage.hpp"
#include "engine/gpu/utils/gpu_converter/importer/types/ImporterTextField.hpp"
#include "errors/KelvornError.hpp"
#include "loggers/LoggerFactory.hpp"

namespace quintavo {

namespace {

struct Pool {
    // Kept beside the idle stack so that an empty pool can still serve a loan.
    std::function<std::unique_ptr<ImporterBase>()> make;
    std::vector<std::unique_ptr<ImporterBase>> idle;  // a stack: the last returned is lent first
};

struct Pools {
    bool initialized = false;
    std::shared_ptr<ILogger> logger;
    std::map<std::string, Pool, std::less<>> byType;
};

// A function-local static is built on first use, so the pools exist whichever caller comes first.
Pools& pools() {
    static Pools instance;
    return instance;
}

// A count of 0 gives an empty pool that makes its importers on demand.
template <typename Importer>
Pool poolOf(int numItems) {
    Pool pool{[] { return std::make_unique<Importer>(); }, {}};
    for (int i = 0; i < numItems; ++i) pool.idle.push_back(pool.make());
    return pool;
}

// An importer returned after destroy meets no logger of the pools: it takes the same one anew.
void logUnused(const std::string& type) {
    const auto logger = pools().logger ? pools().logger : LoggerFactory::getLogger("ImporterFactory");
    logger->error("This importer isn't used here " + type);
}

}  // namespace

ImporterFactory::ImporterFactory() {
    throw KelvornError(KelvornError::DONT_INSTANCIATE);
}

void ImporterFactory::init(int numItems) {
    Pools& state = pools();
    if (state.initialized) return;
    state.logger = LoggerFactory::getLogger("ImporterFactory");
    // Each key must equal the word its importer reports as type(), because a return finds the pool
    // by that word.
    state.byType.emplace(ExportTypes::IMAGE, poolOf<ImporterImage>(numItems));
    state.byType.emplace(ExportTypes::CLIP, poolOf<ImporterClip>(numItems));
    state.byType.emplace(ExportTypes::COMPLEX, poolOf<ImporterComplex>(numItems));
    state.byType.emplace(ExportTypes::TEXTFIELD, poolOf<ImporterTextField>(numItems));
    state.byType.emplace(ExportTypes::ANIMATION, poolOf<ImporterAnimation>(numItems));
    state.byType.emplace(ExportTypes::FILLSIMPLE, poolOf<ImporterFillSimple>(numItems));
    // Set last: if making a pool throws, the next init tries again, and emplace leaves the pools
    // already made as they are.
    state.initialized = true;
}

// Reaches idle importers only. One still on loan is destroyed when it is returned, unless the
// pools have been made again by then, in which case it joins the new one.
void ImporterFactory::destroy() {
    Pools& state = pools();
    if (!state.initialized) return;
    for (auto& [type, pool] : state.byType) {
        for (auto& importer : pool.idle) importer->destroy();
    }
    state.byType.clear();
    state.logger.reset();
    state.initialized = false;
}

bool ImporterFactory::isInitialized() {
    return pools().initialized;
}

std::unique_ptr<ImporterBase> ImporterFactory::getImporter(const std::string& type,
                                                           std::shared_ptr<ITextureHolder> holder) {
    // Makes the pools with one importer each if nobody has done so; otherwise it returns at once.
    init();
    Pools& state = pools();
    const auto found = state.byType.find(type);
    if (found == state.byType.end()) {
        logUnused(type);
        return nullptr;
    }
    Pool& pool = found->second;
    std::unique_ptr<ImporterBase> importer;
    // With one idle clip importer, a clip inside a clip takes it for the outer and makes a second
    // for the inner; after both returns the pool holds two.
    if (pool.idle.empty()) {
        importer = pool.make();
    } else {
        importer = std::move(pool.idle.back());
        pool.idle.pop_back();
    }
    importer->init(std::move(holder));
    return importer;
}

void ImporterFactory::returnImporter(std::unique_ptr<ImporterBase> importer) {
    if (!importer) return;
    // Drops the importer's view and holder, so the caller must have taken the view before
    // returning it.
    importer->cleanup();
    Pools& state = pools();
    const auto found = state.byType.find(importer->type());
    if (found == state.byType.end()) {
        // Logged before destroy, which empties the type word.
        logUnused(importer->type());
        importer->destroy();
        return;
    }
    found->second.idle.push_back(std::move(importer));
}

// Does not make the pools, so it answers 0 before init and after destroy.
size_t ImporterFactory::numIdle(const std::string& type) {
    const auto found = pools().byType.find(type);
    return found == pools().byType.end() ? 0 : found->second.idle.size();
}

}  // namespace quintavo
