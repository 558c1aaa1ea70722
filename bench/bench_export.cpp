/*
 * Times the preparation of one SVG module from a display container to files on disk. Each pass
 * takes a new container from the document loaded once, lets ExporterGlobal turn it into atlases
 * and a configuration document, encodes the atlases as PNG and writes everything to a temporary
 * folder. The export runs through a task queue, so its result may be read only after that queue is
 * empty. The exporter's own stage times and two stopwatch readings are summed over the passes and
 * reported as averages.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "BuildConfig.hpp"
#include "engine/gpu/utils/gpu_converter/AtlasDocumentWriter.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/ExporterGlobal.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/ExporterHelpers.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/Stopwatch.hpp"
#include "loggers/LoggerFactory.hpp"
#include "platform/art/ArtDocument.hpp"
#include "platform/art/ArtFonts.hpp"
#include "platform/runtime/ZeroDelayQueue.hpp"

namespace {

using namespace quintavo;

// The converter tests' module: a 320 x 534 layout holding a full-screen background, a glowing
// logo, clips of buttons and marbles, a HUD with two score fields, a fill and an animation.
const std::string MODULE = std::string(buildconfig::SOURCE_ASSETS_DIR) + "/../tests/fixtures/export/module.svg";

// Binary mode keeps the bytes as they are, and truncation replaces the file left by the previous
// pass. The folder must exist already, as opening a stream does not create it.
void writeFile(const std::filesystem::path& path, const void* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// The whole preparation of the module for a 480 x 800 screen: the export run (walk, snapshots,
// packing, fonts, atlases, the document), then what the store does with its result: PNG
// encoding of every atlas and writing the files.
void BM_PrepareModule480x800(benchmark::State& state) {
    // The benchmark library may call this function several times while it settles the number of
    // passes. The factory is not destroyed at the end, so a later call can find it initialized.
    if (!LoggerFactory::isInitialized()) LoggerFactory::initialize(LoggerLevels::WARNING);
    platform::ArtFonts::registerFolder(std::string(buildconfig::SOURCE_ASSETS_DIR) + "/fonts");
    const auto document = platform::ArtDocument::loadFile(MODULE);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quintavo-bench-export";
    std::filesystem::create_directories(folder);

    ExportStageTimes sum;
    double encoding = 0;
    double files = 0;
    size_t atlases = 0;
    for (auto _ : state) {
        // Making the container is setup and stays out of the measured time. Each pass gets its
        // own, so none exports a container that an earlier pass has been through.
        state.PauseTiming();
        auto container = std::dynamic_pointer_cast<platform::ArtContainer>(document->createSymbol("menus320x534"));
        state.ResumeTiming();

        // The exporter is given a reference to the queue, so the queue is declared first and
        // outlives it.
        platform::ZeroDelayQueue queue;
        platform::ErrorGuard guard;
        ExporterGlobal exporter(queue, "0", true);
        // The scales are 1.5 across and about 1.498 down. The decimal points matter: 480 / 320 and
        // 800 / 534 as integers would both give 1.
        exporter.exportContainer(container, 480.0 / 320, 800.0 / 534, 30, [] {},
                                 [&state](const std::string& message) { state.SkipWithError(message.c_str()); });
        while (queue.pendingCount() > 0) queue.drain(guard);

        // A reference into the exporter, valid until the end of this pass.
        const ExportedModule& result = exporter.result();
        Stopwatch clock;
        std::vector<std::vector<uint8_t>> pngs;
        for (const ExportedAtlas& atlas : result.atlases) pngs.push_back(ExporterHelpers::createByteArray(atlas.bitmap));
        encoding += clock.milliseconds();

        // Restarted so that the time for files leaves out the PNG encoding.
        clock.restart();
        writeFile(folder / "configXml_menus.xml", result.configXml.data(), result.configXml.size());
        for (size_t index = 0; index < pngs.size(); ++index) {
            const std::string atlasName = "atlas" + std::to_string(index) + "_menus";
            writeFile(folder / (atlasName + ".png"), pngs[index].data(), pngs[index].size());
            AtlasVO atlas{"atlas" + std::to_string(index) + ".png", result.atlases[index].subTextures};
            // Building the atlas text counts towards the time for files, not towards the document
            // stage.
            const std::string text = AtlasDocumentWriter::toText(atlas);
            writeFile(folder / (atlasName + ".xml"), text.data(), text.size());
        }
        files += clock.milliseconds();

        const ExportStageTimes& times = exporter.stageTimes();
        sum.walk += times.walk;
        sum.snapshots += times.snapshots;
        sum.packing += times.packing;
        sum.fonts += times.fonts;
        sum.atlases += times.atlases;
        sum.writing += times.writing;
        // The count of the latest pass, not a sum, so it is reported below without averaging.
        atlases = result.atlases.size();
    }
    std::filesystem::remove_all(folder);

    // Milliseconds per preparation.
    const auto perRun = [](double total) { return benchmark::Counter(total, benchmark::Counter::kAvgIterations); };
    // The library divides these totals by the number of passes: 50 ms over 10 passes is shown as
    // 5.
    state.counters["walk_ms"] = perRun(sum.walk);
    state.counters["snapshots_ms"] = perRun(sum.snapshots);
    state.counters["packing_ms"] = perRun(sum.packing);
    state.counters["fonts_ms"] = perRun(sum.fonts);
    state.counters["atlases_ms"] = perRun(sum.atlases);
    state.counters["document_ms"] = perRun(sum.writing);
    state.counters["png_ms"] = perRun(encoding);
    state.counters["files_ms"] = perRun(files);
    state.counters["atlases"] = static_cast<double>(atlases);
}
BENCHMARK(BM_PrepareModule480x800)->Unit(benchmark::kMillisecond);

}  // namespace
