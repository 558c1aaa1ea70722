/*
 * Runs the exporter on symbols of an SVG fixture and checks the document, the atlases, the log and
 * the state of the run. Starting an export leaves a step in a zero-delay queue, and turning that
 * queue carries the work on. Some tests turn it by hand to look between steps, others let
 * ExportRun turn it until nothing is pending. A run that is not destroyed ends in one completion
 * or one failure, and either way the exporter is idle again.
 */
#include "engine/gpu/utils/gpu_converter/exporter/ExporterGlobal.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "ExportFixtures.hpp"
#include "errors/KelvornError.hpp"

namespace quintavo::test {
namespace {

class ExportDriver : public ConverterLogFixture {
protected:
    // Some symbols draw text, so the fonts must be there before the test body. A fatal failure
    // during set-up makes googletest skip the body.
    void SetUp() override {
        ConverterLogFixture::SetUp();
        registerGameFonts();
    }
    // Lines of the driver's log, in order, that contain the fragment.
    std::vector<std::string> linesWith(const std::string& fragment) const {
        std::vector<std::string> found;
        for (const auto& line : logging.lines()) {
            if (line.find(fragment) != std::string::npos) found.push_back(line);
        }
        return found;
    }
};

// Keeps the atlas's own order and any duplicates, so comparing the result also checks the packing
// order.
std::vector<std::string> regionNames(const ExportedAtlas& atlas) {
    std::vector<std::string> names;
    for (const auto& region : atlas.subTextures) names.push_back(region.name);
    return names;
}

TEST_F(ExportDriver, WalksOneChildOfTheContainerPerStepThenFinishesInAStepOfItsOwn) {
    ExportRun run;
    ASSERT_TRUE(run.start(exportSymbol("three")));
    // The first child was walked inside the call; one step is pending.
    EXPECT_EQ(run.queue.pendingCount(), 1u);
    // The refused call must not disturb the running export, which still completes exactly once
    // below.
    EXPECT_FALSE(run.start(exportSymbol("three"))) << "a run is in progress";
    // Three turns pass without completion, after which the snapshot total is already in the log.
    // The fourth turn, below, completes the run.
    for (int turn = 1; turn <= 3; ++turn) {
        run.queue.drain(run.guard);
        EXPECT_EQ(run.completions, 0) << "turn " << turn;
        EXPECT_TRUE(run.exporter->inProgress());
    }
    EXPECT_FALSE(linesWith("Total time creating snapshots ").empty());
    run.queue.drain(run.guard);
    EXPECT_EQ(run.completions, 1);
    EXPECT_EQ(run.queue.pendingCount(), 0u);
    EXPECT_TRUE(run.exporter->ready());
    EXPECT_FALSE(run.exporter->inProgress());
    // The node inside the unexported container "third" is a root.
    EXPECT_EQ(regionNames(run.exporter->result().atlases.at(0)), (std::vector<std::string>{"second000", "third000"}));
    EXPECT_FALSE(linesWith("[ExporterGlobal] [DEBUG] Total time ").empty());
    EXPECT_EQ(linesWith("[ExporterGlobal] [DEBUG] Num atlases created = 1").size(), 1u);
}

TEST_F(ExportDriver, ModuleWithoutMarkedNodesGivesAnEmptyDocumentAndOneEmptyAtlas) {
    ExportRun run;
    const ExportedModule& result = run.run(exportSymbol("empty"), 1.5, 1.25);
    EXPECT_EQ(result.configXml, R"(<config version="1.0.0a" name="0" scaleX="1.5" scaleY="1.25"><children/><fonts/></config>)");
    // An atlas is made even when there is nothing to pack, so the first atlas can be read without
    // asking whether one exists.
    ASSERT_EQ(result.atlases.size(), 1u);
    EXPECT_EQ(result.atlases[0].bitmap.width(), 128);
    EXPECT_EQ(result.atlases[0].bitmap.height(), 64);
    EXPECT_TRUE(result.atlases[0].subTextures.empty());
    EXPECT_EQ(result.atlases[0].bitmap, platform::Bitmap(128, 64, 0));
}

TEST_F(ExportDriver, DocumentNestsExportedNodesUnderTheirExportedDisplayParents) {
    ExportRun run;
    const ExportedModule& result = run.run(exportSymbol("nested"), 2, 2);
    // Texture names carry the path of exported parents: the dot inside inner inside hud becomes
    // hud.inner.dot000. That keeps the two nodes named icon apart, as hud.icon000 and icon000.
    EXPECT_EQ(result.configXml,
              R"(<config version="1.0.0a" name="0" scaleX="2" scaleY="2"><children>)"
              R"(<child type="complex" name="hud" x="200" y="0" pivotX="0" pivotY="0" scaleX="0.5" scaleY="0.5"><children>)"
              R"(<child type="image" name="icon" x="8" y="8" pivotX="0" pivotY="0" scaleX="1" scaleY="1" textureName="hud.icon000"/>)"
              R"(<child type="complex" name="inner" x="0" y="0" pivotX="0" pivotY="0" scaleX="1" scaleY="1"><children>)"
              R"(<child type="image" name="dot" x="0" y="0" pivotX="0" pivotY="0" scaleX="1" scaleY="1" textureName="hud.inner.dot000"/>)"
              R"(</children></child></children></child>)"
              R"(<child type="image" name="icon" x="6" y="4" pivotX="0" pivotY="0" scaleX="1" scaleY="1" textureName="icon000"/>)"
              R"(</children><fonts/></config>)");
    const ExportedAtlas& atlas = result.atlases.at(0);
    EXPECT_EQ(regionNames(atlas), (std::vector<std::string>{"hud.icon000", "hud.inner.dot000", "icon000"}));
    // The snapshot holds the node's own transform only: the container's 0.5 is the importer's.
    EXPECT_EQ(atlas.subTextures[0].width, 16);
    EXPECT_EQ(atlas.subTextures[0].frameWidth, 16);
    const SubTextureVO& dot = atlas.subTextures[1];
    // Opposite corners of the region are probed, so a wrong offset or a wrong size in the atlas
    // would show.
    EXPECT_EQ(atlas.bitmap.getPixel(dot.x, dot.y), 0xFF00FF00u);
    EXPECT_EQ(atlas.bitmap.getPixel(dot.x + dot.width - 1, dot.y + dot.height - 1), 0xFF00FF00u);
}

TEST_F(ExportDriver, SortingPacksTheLargestAreaFirstAndWithoutItTheFontSheetsComeLast) {
    ExportRun unsorted(false);
    EXPECT_EQ(regionNames(unsorted.run(exportSymbol("order")).atlases.at(0)),
              (std::vector<std::string>{"a000", "b000", "c000", "font_Quicksand_12"}));
    // With sorting on, the font sheet is ranked by area like the other items and moves from last
    // place to first.
    ExportRun sorted(true);
    EXPECT_EQ(regionNames(sorted.run(exportSymbol("order")).atlases.at(0)),
              (std::vector<std::string>{"font_Quicksand_12", "b000", "c000", "a000"}));
}

TEST_F(ExportDriver, ItemsBeyondOneAtlasGoIntoTheNextAtlasesInOrderAndAnItemTooLargeIsLeftOut) {
    ExportRun run;
    int collections = 0;
    // The request has to be set before the run, because it is called while the run goes on.
    run.exporter->setGarbageCollectionRequest([&] { ++collections; });
    const ExportedModule& result = run.run(exportSymbol("big"));
    // An atlas side is limited to 2048 pixels here. An item that no longer fits opens the next
    // atlas, and small000 follows huge2000 there. At 2100 pixels wide, toowide000 exceeds even an
    // empty atlas, so it is skipped with a warning and the run still completes.
    ASSERT_EQ(result.atlases.size(), 2u);
    EXPECT_EQ(regionNames(result.atlases[0]), (std::vector<std::string>{"huge1000"}));
    EXPECT_EQ(regionNames(result.atlases[1]), (std::vector<std::string>{"huge2000", "small000"}));
    for (const auto& atlas : result.atlases) {
        EXPECT_EQ(atlas.bitmap.width(), 2048);
        EXPECT_EQ(atlas.bitmap.height(), 2048);
    }
    EXPECT_EQ(collections, 2);
    EXPECT_EQ(linesWith("[ExporterGlobal] [WARNING] The texture toowide000 of 2100x10 pixels fits no atlas").size(), 1u);
    // Packed and left-out items alike have given up their bitmaps.
    for (const TextureItem* item : run.exporter->allTextureItems()) EXPECT_EQ(item->graphic(), nullptr);
}

TEST_F(ExportDriver, DuplicateTextureNamesAreReportedAndAllPacked) {
    ExportRun run;
    const ExportedModule& result = run.run(exportSymbol("twins"));
    // One warning covers the pair and nothing is renamed, so a lookup by this name cannot tell the
    // two regions apart.
    EXPECT_EQ(linesWith("[ExporterGlobal] [WARNING] They are duplicate texture names : twin000").size(), 1u);
    EXPECT_EQ(regionNames(result.atlases.at(0)), (std::vector<std::string>{"twin000", "twin000"}));
}

TEST_F(ExportDriver, AFailureEndsTheRunAndIsReportedToTheCaller) {
    struct Case {
        const char* symbol;
        std::string message;
    };
    // The null symbol stands for a run started without a container.
    const std::vector<Case> cases = {
        {"badName", "Unrecognized type sprite"},
        {"insideImage", "This Exporter can't have children!!!"},
        {"insideClip", "This Exporter can't have children!!!"},
        {"notText", "is no text field"},
        {nullptr, "has no container to walk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol ? c.symbol : "no container");
        ExportRun run;
        // Because ExportRun passes a failure handler, even a missing container counts as a started
        // run, and its failure arrives from a later step.
        ASSERT_TRUE(run.start(c.symbol ? exportSymbol(c.symbol) : nullptr));
        EXPECT_FALSE(run.failure) << "reported from a step, not from inside the call";
        run.finish();
        ASSERT_TRUE(run.failure);
        EXPECT_NE(run.failure->find(c.message), std::string::npos) << *run.failure;
        EXPECT_EQ(run.completions, 0);
        EXPECT_EQ(run.queue.pendingCount(), 0u) << "no further step runs";
        EXPECT_FALSE(run.exporter->ready());
        EXPECT_FALSE(run.exporter->inProgress());
        EXPECT_EQ(run.exporter->failure(), run.failure);
        EXPECT_FALSE(linesWith("[ExporterGlobal] [ERROR] Unable to export module 0 : ").empty());

        // The same exporter can run again.
        run.failure.reset();
        // The helper expects one completion in total, which holds because the failed run added
        // none. The old failure must be cleared first, or the check below would see it.
        run.run(exportSymbol("three"));
        EXPECT_FALSE(run.failure);
        EXPECT_FALSE(run.exporter->failure());
    }
}

TEST_F(ExportDriver, ABadlyNamedNodeStopsTheWalkWhereItStands) {
    ExportRun run;
    run.start(exportSymbol("badName"));
    run.finish();
    // The node before the faulty one keeps its exporter, so the list shows how far the walk came.
    ASSERT_EQ(run.exporter->exporters().size(), 1u) << "the third child was never walked";
    EXPECT_EQ(run.exporter->exporters()[0]->movieName(), "_export_ok");
}

TEST_F(ExportDriver, WithoutAFailureHandlerTheErrorGoesOnToTheCaller) {
    platform::ZeroDelayQueue queue;
    std::vector<std::string> uncaught;
    platform::ErrorGuard guard;
    guard.setHandler([&](const platform::UncaughtError& error) { uncaught.push_back(error.text); });
    ExporterGlobal exporter(queue, "0", false);
    const auto never = [] { ADD_FAILURE() << "completed"; };
    // A fault in a later child reaches the handler of the loop that runs the step.
    ASSERT_TRUE(exporter.exportContainer(exportSymbol("badName"), 1, 1, 30, never));
    while (queue.pendingCount() > 0) queue.drain(guard);
    ASSERT_EQ(uncaught.size(), 1u);
    EXPECT_NE(uncaught[0].find("Unrecognized type sprite"), std::string::npos);
    // A missing container fails before any step.
    EXPECT_THROW(exporter.exportContainer(nullptr, 1, 1, 30, never), KelvornError);
    EXPECT_FALSE(exporter.inProgress());
}

TEST_F(ExportDriver, DestroyCancelsThePendingStep) {
    ExportRun run;
    run.start(exportSymbol("three"));
    run.exporter->destroy();
    EXPECT_EQ(run.queue.pendingCount(), 0u);
    // Nothing is pending, so this returns at once; it proves that neither callback is called after
    // destroy.
    run.finish();
    EXPECT_EQ(run.completions, 0);
    EXPECT_FALSE(run.failure);
    EXPECT_TRUE(run.exporter->result().atlases.empty());
}

TEST_F(ExportDriver, TimePerStageIsKeptAndLogged) {
    ExportRun run;
    // This symbol yields a font sheet, which is why the fonts stage must take measurable time.
    run.run(exportSymbol("order"), 2, 2);
    const ExportStageTimes& times = run.exporter->stageTimes();
    EXPECT_GT(times.snapshots, 0);
    EXPECT_GT(times.fonts, 0);
    EXPECT_GT(times.packing, 0);
    // These stages may be too short for the clock, so zero is accepted.
    for (double stage : {times.walk, times.atlases, times.writing}) EXPECT_GE(stage, 0);
    // The sum of the stages may exceed the whole export time by no more than one unit.
    EXPECT_LE(times.total(), run.exporter->exportTime() + 1);
    EXPECT_EQ(linesWith("[ExporterGlobal] [DEBUG] Time per stage: walk ").size(), 1u);
}

}  // namespace
}  // namespace quintavo::test
