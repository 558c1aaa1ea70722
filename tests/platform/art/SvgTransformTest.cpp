/*
 * Checks the readers of SVG attribute text: transform lists, colours, lengths and url references,
 * together with the matrix arithmetic behind the transforms. Parsed transforms are judged by where
 * they send two points, and malformed text must give an empty result.
 */
#include "platform/art/SvgTransform.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/art/ArtParsing.hpp"

namespace quintavo::platform {
namespace {

TEST(SvgTransform, ParsesTransformLists) {
    struct Case {
        const char* text;
        Point origin;  // where (0, 0) goes
        Point unitX;   // where (1, 0) goes
    };
    // For "rotate(90 10 10)" the origin lies at (-10, -10) from the centre, turns to (10, -10) and
    // lands on (20, 0).
    const Case cases[] = {
        {"translate(10 5)", {10, 5}, {11, 5}},
        {"translate(10)", {10, 0}, {11, 0}},
        {"scale(2,3)", {0, 0}, {2, 0}},
        {"rotate(90)", {0, 0}, {0, 1}},
        {"rotate(90 10 10)", {20, 0}, {20, 1}},
        {"translate(10,0) scale(2)", {10, 0}, {12, 0}},  // the scale applies first
        {"matrix(1 0 0 1 -4.5 1e1)", {-4.5, 10}, {-3.5, 10}},
        {"  skewX(45)  ", {0, 0}, {1, 0}},
    };
    for (const Case& c : cases) {
        const std::optional<Matrix> m = SvgTransform::parse(c.text);
        // The matrix is dereferenced next, so a failed parse has to end the test here.
        ASSERT_TRUE(m) << c.text;
        const Point o = m->apply(0, 0);
        const Point x = m->apply(1, 0);
        EXPECT_NEAR(o.x, c.origin.x, 1e-9) << c.text;
        EXPECT_NEAR(o.y, c.origin.y, 1e-9) << c.text;
        EXPECT_NEAR(x.x, c.unitX.x, 1e-9) << c.text;
        EXPECT_NEAR(x.y, c.unitX.y, 1e-9) << c.text;
    }
    for (const char* bad : {"translate(1 2", "spin(3)", "scale()", "matrix(1 2 3)", "translate(a)"}) {
        EXPECT_FALSE(SvgTransform::parse(bad)) << bad;
    }
}

TEST(Matrix, InvertsAndRefusesSingularTransforms) {
    const Matrix m = Matrix::translation(3, -2) * Matrix::rotationDegrees(30) * Matrix::scaling(2, 0.5);
    const Matrix identity = m * m.inverted();
    EXPECT_NEAR(identity.a, 1, 1e-12);
    EXPECT_NEAR(identity.b, 0, 1e-12);
    EXPECT_NEAR(identity.tx, 0, 1e-12);
    EXPECT_NEAR(identity.ty, 0, 1e-12);
    EXPECT_FALSE(Matrix::scaling(0, 1).invertible());
    // A singular matrix has no inverse; the caller gets the identity, so invertible() is the way
    // to tell.
    EXPECT_TRUE(Matrix::scaling(0, 1).inverted().isIdentity());
    // Exact equality needs the text to carry enough digits for each double to read back unchanged.
    const Matrix back = *SvgTransform::parse(SvgTransform::toText(m));
    EXPECT_EQ(back, m);  // written exactly
}

TEST(ArtParsing, ReadsColoursAndLengths) {
    EXPECT_EQ(parseColor("#112233"), 0x112233u);
    // Each short digit is doubled, in either case: f, A, 0 becomes FF, AA, 00.
    EXPECT_EQ(parseColor(" #fA0 "), 0xFFAA00u);
    EXPECT_EQ(parseColor("rgb(255, 0, 16)"), 0xFF0010u);
    EXPECT_EQ(parseColor("white"), 0xFFFFFFu);
    EXPECT_FALSE(parseColor("url(#sky)"));
    EXPECT_FALSE(parseColor("#12345"));
    EXPECT_EQ(parseLength("12px"), 12);
    // A point is 4/3 of a pixel, so 9pt is 12.
    EXPECT_EQ(parseLength("9pt"), 12);
    EXPECT_FALSE(parseLength("12em"));
    EXPECT_EQ(urlReference("url( '#a b' )"), "a b");
    EXPECT_EQ(urlReference("url(other.svg#a)"), "");
}

}  // namespace
}  // namespace quintavo::platform
