/*
 * Follows importers on loan from the static factory: which type words have one, how idle ones are
 * stacked, and what becomes of a view when its importer is returned or destroyed. A loan is moved
 * out to the borrower and moved back in, so the counts of idle importers show who holds what. The
 * pools are made by init or by the first loan and go with destroy. The fixture destroys them after
 * a test, so the counts start afresh.
 */
#include <gtest/gtest.h>

#include <string>

#include "ImportFixture.hpp"
#include "engine/gpu/utils/gpu_converter/consts/ExportTypes.hpp"
#include "errors/KelvornError.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

namespace quintavo {
namespace {

class ImporterFactoryTest : public test::ImportFixture {};

TEST_F(ImporterFactoryTest, WordsWithoutAnImporterAreLoggedAndLendNothing) {
    // The match is exact: "Image" finds nothing although "image" is a known type.
    for (const char* word : {"sprite", "Image", ""}) {
        EXPECT_EQ(ImporterFactory::getImporter(word, holder), nullptr) << word;
        EXPECT_TRUE(logged(std::string("[ImporterFactory] [ERROR] This importer isn't used here ") + word))
            << word;
    }
    for (const char* word : ExportTypes::KNOWN_TYPES) {
        auto importer = ImporterFactory::getImporter(word, holder);
        ASSERT_NE(importer, nullptr) << word;
        // The type must equal the word asked for, since returnImporter is given nothing but the
        // importer to find its pool by.
        EXPECT_EQ(importer->type(), word);
        ImporterFactory::returnImporter(std::move(importer));
    }
}

TEST_F(ImporterFactoryTest, PoolsLendTheLastReturnedAndGrowWhenEmpty) {
    ImporterFactory::init(2);
    ImporterFactory::init(5);  // once made, the pools stay as they are
    EXPECT_EQ(ImporterFactory::numIdle("image"), 2u);
    auto first = ImporterFactory::getImporter("image", holder);
    auto second = ImporterFactory::getImporter("image", holder);
    auto third = ImporterFactory::getImporter("image", holder);  // none idle: a new one
    EXPECT_EQ(ImporterFactory::numIdle("image"), 0u);
    // Kept for comparing addresses only, as the owning pointer is moved away below.
    ImporterBase* const returnedLast = second.get();
    ImporterFactory::returnImporter(std::move(first));
    ImporterFactory::returnImporter(std::move(third));
    ImporterFactory::returnImporter(std::move(second));
    // The pool began with 2 and now holds 3: the importer made for the third loan stays in it.
    EXPECT_EQ(ImporterFactory::numIdle("image"), 3u);
    // The order of return was first, third, second, so the next loan is the second.
    EXPECT_EQ(ImporterFactory::getImporter("image", holder).get(), returnedLast);
}

TEST_F(ImporterFactoryTest, AReturnedImporterLetsGoOfItsViewWithoutDisposingIt) {
    auto importer = ImporterFactory::getImporter("image", holder);
    pugi::xml_document element;
    element.load_string(R"(<child type="image" name="play" textureName="hud.play000"/>)");
    importer->create(element.document_element());
    // This shared pointer keeps the view alive once the importer has let go of it.
    const auto view = importer->view();
    ASSERT_NE(view, nullptr);
    view->addEventListener("probe", [](platform::Event&) {});
    ImporterFactory::returnImporter(std::move(importer));
    EXPECT_TRUE(view->hasEventListener("probe")) << "dispose would have removed the listeners";

    // The next borrower starts without a view and without the old holder's textures.
    auto again = ImporterFactory::getImporter("image", nullptr);
    EXPECT_EQ(again->view(), nullptr);
    // The same texture name worked with the first holder, so the error shows that the new loan
    // replaced the holder, here with null.
    EXPECT_THROW(again->create(element.document_element()), KelvornError);
    ImporterFactory::returnImporter(std::move(again));
}

TEST_F(ImporterFactoryTest, DestroyingAnImporterDisposesTheViewItStillHolds) {
    auto importer = ImporterFactory::getImporter("image", holder);
    pugi::xml_document element;
    element.load_string(R"(<child type="image" name="play" textureName="hud.play000"/>)");
    importer->create(element.document_element());
    const auto parent = platform::DisplayObjectContainer::create();
    parent->addChild(importer->view());
    importer->view()->addEventListener("probe", [](platform::Event&) {});
    // Copied before destroy, after which the importer has no view left to ask for.
    const auto view = importer->view();
    importer->destroy();
    // Disposing the view also takes it out of its parent; the lost listener is the sign that it
    // was disposed and not merely dropped.
    EXPECT_EQ(parent->numChildren(), 0u);
    EXPECT_FALSE(view->hasEventListener("probe"));
    EXPECT_EQ(importer->view(), nullptr);
}

// The outer container still holds its importer while the inner one is built, which makes two of
// "complex". The images are built one after the other and share one. The counts rest on pools that
// start empty when init was not called.
TEST_F(ImporterFactoryTest, NestedContainersBorrowOneImporterPerLevel) {
    const auto outer = build(R"(<child type="complex" name="outer" scaleX="1" scaleY="1"><children>)"
                             R"(<child type="complex" name="inner" scaleX="1" scaleY="1"><children>)"
                             R"(<child type="image" name="a" textureName="hud.play000"/>)"
                             R"(<child type="image" name="b" textureName="hud.play000"/>)"
                             R"(</children></child></children></child>)");
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(ImporterFactory::numIdle("complex"), 2u);
    EXPECT_EQ(ImporterFactory::numIdle("image"), 1u);
}

TEST_F(ImporterFactoryTest, AnImporterReturnedAfterDestroyFindsNoPoolAndIsLogged) {
    auto importer = ImporterFactory::getImporter("complex", holder);
    ImporterFactory::destroy();
    EXPECT_FALSE(ImporterFactory::isInitialized());
    // The loan owns the importer, so it is still valid here although the pools are gone.
    ImporterFactory::returnImporter(std::move(importer));
    EXPECT_TRUE(logged("[ImporterFactory] [ERROR] This importer isn't used here complex"));
    // Asking for the count gives 0 without pools.
    EXPECT_EQ(ImporterFactory::numIdle("complex"), 0u);
    // The next loan makes the pools again.
    EXPECT_NE(ImporterFactory::getImporter("complex", holder), nullptr);
    EXPECT_TRUE(ImporterFactory::isInitialized());
}

}  // namespace
}  // namespace quintavo
