// Times the preparation of one layout of the shipped art (the art document read, the layout's
// symbol made, exported and its atlases encoded as PNG, as a first launch does) beside
// rsvg-convert drawing the same symbol at the same scale into a PNG file, and prints both and
// their ratio for 480 x 800 and 1080 x 1920. rsvg-convert (librsvg2-bin) is a measuring tool only.
//
//   preparation_timing [RUNS]     the median of RUNS runs of each (default 5), in wall-clock time
//                                 and in processor time, and the fastest run of each
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "AppSettings.hpp"
#include "core/model/resolutionmatcher/ResolutionMatcher.hpp"
#include "core/service/rasterizer/Rasterizer.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/ExporterGlobal.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/ExporterHelpers.hpp"
#include "loggers/LoggerFactory.hpp"
#include "loggers/LoggerLevels.hpp"
#include "platform/art/ArtContainer.hpp"
#include "platform/art/ArtDocument.hpp"
#include "platform/art/ArtFonts.hpp"
#include "platform/runtime/ZeroDelayQueue.hpp"

namespace {

using namespace quintavo;
using Clock = std::chrono::steady_clock;

const std::string ASSETS = std::string(QUINTAVO_BUNDLE_ROOT) + "/assets";
const std::string MOVIE = ASSETS + "/movie/applet.svg";

struct Times {
    double wall = 0;
    double cpu = 0;  // user and system time, of this process or of the programs it ran
};

double cpuMilliseconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The machine may be busy with other work: the processor time is the steadier figure.
Times timesOf(const std::function<void()>& work, int who) {
    const Clock::time_point start = Clock::now();
    const double cpuStart = cpuMilliseconds(who);
    work();
    return {std::chrono::duration<double, std::milli>(Clock::now() - start).count(), cpuMilliseconds(who) - cpuStart};
}

double median(std::vector<Times> values, double Times::*figure) {
    std::sort(values.begin(), values.end(), [figure](const Times& a, const Times& b) { return a.*figure < b.*figure; });
    return values[values.size() / 2].*figure;
}

// The least a run took: on a busy machine the steadiest figure of all.
double fastest(const std::vector<Times>& values, double Times::*figure) {
    double least = values.front().*figure;
    for (const Times& value : values) least = std::min(least, value.*figure);
    return least;
}

// Where the time of the fastest preparation went.
std::string fastestStages;
double fastestPreparation = 0;

void prepare(const std::string& symbol, const ResolutionMatcher& matcher, int width, int height) {
    const Clock::time_point start = Clock::now();
    const double cpuStart = cpuMilliseconds(RUSAGE_SELF);
    const auto movie = platform::ArtDocument::loadFile(MOVIE);
    const double loading = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    auto container = std::dynamic_pointer_cast<platform::ArtContainer>(movie->createSymbol(symbol));
    platform::ZeroDelayQueue queue;
    platform::ErrorGuard guard;
    ExporterGlobal exporter(queue, "0", Rasterizer::sortsTexturesOn(width, height), Rasterizer::DESTROY_TEXTURES,
                            Rasterizer::PADDING, ExporterGlobal::DEFAULT_MAX_TEXTURE_SIZE);
    bool failed = false;
    exporter.exportContainer(container, matcher.scaleX(), matcher.scaleY(), AppSettings::ASSETS_FRAMERATE, [] {},
                             [&failed](const std::string& message) {
                                 std::fprintf(stderr, "the preparation failed: %s\n", message.c_str());
                                 failed = true;
                             });
    while (queue.pendingCount() > 0) queue.drain(guard);
    if (failed) std::exit(1);
    const Clock::time_point encoding = Clock::now();
    std::string sizes;
    for (const ExportedAtlas& atlas : exporter.result().atlases) {
        ExporterHelpers::createByteArray(atlas.bitmap);
        // Built by appending: GCC 12 warns wrongly about a literal + std::string here.
        sizes += ' ';
        sizes += std::to_string(atlas.bitmap.width());
        sizes += 'x';
        sizes += std::to_string(atlas.bitmap.height());
    }
    const double png = std::chrono::duration<double, std::milli>(Clock::now() - encoding).count();
    const double spent = cpuMilliseconds(RUSAGE_SELF) - cpuStart;
    if (fastestPreparation > 0 && spent >= fastestPreparation) return;
    fastestPreparation = spent;
    fastestStages = "reading the art " + std::to_string(static_cast<int>(loading)) + " ms, " +
                 exporter.stageTimes().toString() + ", PNG " + std::to_string(static_cast<int>(png)) + " ms (atlases" +
                 sizes + ")";
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    LoggerFactory::initialize(LoggerLevels::WARNING);
    platform::ArtFonts::registerFolder(ASSETS + "/fonts");
    const std::filesystem::path output = std::filesystem::temp_directory_path() / "quintavo-rsvg-convert.png";

    const std::pair<int, int> screens[] = {{480, 800}, {1080, 1920}};
    for (const auto& [width, height] : screens) {
        const ResolutionMatcher matcher(width, height);
        const std::string symbol = "menus320x" + std::to_string(static_cast<int>(matcher.bestResolutionPt().y));
        const std::string command = "rsvg-convert --export-id=" + symbol + " -x " + std::to_string(matcher.scaleX()) +
                                    " -y " + std::to_string(matcher.scaleY()) + " -o " + output.string() + " " + MOVIE;
        prepare(symbol, matcher, width, height);  // warms the font and file caches, as rsvg-convert's first run
        if (std::system(command.c_str()) != 0) {
            std::fprintf(stderr, "rsvg-convert failed (apt-get install librsvg2-bin): %s\n", command.c_str());
            return 1;
        }
        fastestPreparation = 0;
        std::vector<Times> ours, theirs;
        for (int run = 0; run < runs; ++run) {
            ours.push_back(timesOf([&] { prepare(symbol, matcher, width, height); }, RUSAGE_SELF));
            theirs.push_back(timesOf([&] { (void)std::system(command.c_str()); }, RUSAGE_CHILDREN));
        }
        for (const auto& [label, figure] : {std::pair{"wall", &Times::wall}, std::pair{"cpu", &Times::cpu}}) {
            const double a = median(ours, figure), b = median(theirs, figure);
            std::printf("%dx%d (%s), %s time: preparation %.1f ms, rsvg-convert %.1f ms, ratio %.2f\n", width,
                        height, symbol.c_str(), label, a, b, a / b);
        }
        const double a = fastest(ours, &Times::cpu), b = fastest(theirs, &Times::cpu);
        std::printf("%dx%d (%s), fastest cpu time: preparation %.1f ms, rsvg-convert %.1f ms, ratio %.2f\n", width,
                    height, symbol.c_str(), a, b, a / b);
        std::printf("  the fastest preparation: %s\n", fastestStages.c_str());
    }
    std::filesystem::remove(output);
    return 0;
}
