/*
 * Checks the PNG codec in memory and through files: round trips, conversion to RGBA, refusal of
 * damaged or oversized input, and failed writes. The fixture gives each test a folder named after
 * it and removes it at the end. Size limits are tried on a real PNG whose header is rewritten,
 * with a checksum computed here so that the header still holds together. Refusals arrive as
 * std::runtime_error, so the size tests also compare the message.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files/FileIo.hpp"
#include "platform/image/PngCodec.hpp"

namespace quintavo::platform::test {
namespace {

// The CRC-32 that PNG chunks carry, worked out bit by bit from the low end: it starts from all
// ones and is inverted at the end.
uint32_t crc32(const uint8_t* data, size_t size) {
    uint32_t crc = 0xFFFFFFFF;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is mixed in only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

class PngCodecTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("png-test-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

TEST_F(PngCodecTest, StraightAlphaSurvivesAWriteAndARead) {
    // Pixels chosen to show any detour through premultiplied alpha: 0x00123456 would come back as
    // 0, its colour multiplied away.
    Bitmap bitmap(3, 2, 0);
    bitmap.setPixel(0, 0, 0xFFFF0000);
    bitmap.setPixel(1, 0, 0x80FF8040);  // half-transparent colours keep their channels
    bitmap.setPixel(2, 0, 0x01FFFFFF);
    bitmap.setPixel(0, 1, 0x00123456);  // even a fully transparent pixel keeps its colour
    const std::string path = (folder / "out.png").string();
    PngCodec::write(bitmap, path);
    EXPECT_EQ(PngCodec::read(path), bitmap);
    EXPECT_FALSE(std::filesystem::exists(path + FileIo::TEMPORARY_SUFFIX));
    EXPECT_EQ(PngCodec::decode(PngCodec::encode(bitmap)), bitmap);
}

TEST_F(PngCodecTest, OtherColourTypesComeOutAsRgba) {
    // A grey-and-alpha PNG written by libpng itself.
    const uint8_t greyAlpha[4] = {0x40, 0xFF, 0xC0, 0x80};
    png_image image{};
    // libpng's simplified interface wants the version filled in and the rest of the structure
    // zeroed before the first call.
    image.version = PNG_IMAGE_VERSION;
    image.width = 2;
    image.height = 1;
    image.format = PNG_FORMAT_GA;
    // Goes in as the room in the buffer and comes back as the bytes written, which is why the
    // vector is cut to it afterwards.
    png_alloc_size_t size = 1024;
    std::vector<uint8_t> bytes(size);
    ASSERT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, greyAlpha, 0, nullptr));
    bytes.resize(size);
    const Bitmap decoded = PngCodec::decode(bytes);
    // The grey value fills all three colour channels and the alpha moves to the top byte: 0xC0
    // with alpha 0x80 becomes 0x80C0C0C0.
    EXPECT_EQ(decoded.getPixel(0, 0), 0xFF404040u);
    EXPECT_EQ(decoded.getPixel(1, 0), 0x80C0C0C0u);
}

TEST_F(PngCodecTest, DamagedOrMissingFilesAreRefused) {
    const Bitmap bitmap(4, 4, 0xFF00FF00);
    const std::vector<uint8_t> bytes = PngCodec::encode(bitmap);
    // Half of the file still begins with a proper signature, so it fails later than the plain text
    // does.
    const std::vector<uint8_t> truncated(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2));
    const std::vector<uint8_t> text = {'n', 'o', 't', ' ', 'p', 'n', 'g'};
    EXPECT_THROW(PngCodec::decode(truncated), std::runtime_error);
    EXPECT_THROW(PngCodec::decode(text), std::runtime_error);
    EXPECT_THROW(PngCodec::decode({}), std::runtime_error);
    EXPECT_THROW(PngCodec::read((folder / "absent.png").string()), std::runtime_error);
    EXPECT_THROW(PngCodec::encode(Bitmap()), std::runtime_error);
}

// A small PNG whose header claims another size (the chunk's checksum made to match), as a crafted
// file would: the claim alone must be refused, as its pixels would take the memory.
std::vector<uint8_t> claimingSize(uint32_t width, uint32_t height) {
    std::vector<uint8_t> bytes = PngCodec::encode(Bitmap(4, 4, 0xFF00FF00));
    const auto putBigEndian = [&bytes](size_t at, uint32_t value) {
        // Most significant byte first, as PNG stores numbers: 4097 is 0x1001 and becomes 00 00 10
        // 01.
        for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
    };
    // The signature takes 8 bytes and the chunk length 4, so the chunk type starts at 12, the
    // width at 16 and the height at 20. The 17 bytes from 12 on end at 29, where the checksum
    // stands. It is written last because it covers both sizes.
    putBigEndian(16, width);
    putBigEndian(20, height);
    putBigEndian(29, crc32(&bytes[12], 17));  // over "IHDR" and its 13 bytes of data
    return bytes;
}

TEST_F(PngCodecTest, ImagesLargerThanATextureAreRefusedFromTheirHeader) {
    struct Case {
        uint32_t width, height;
        int maxSide;
        const char* refusal;
    };
    const Case cases[] = {
        {100000, 4, PngCodec::MAX_SIDE, "PNG too large: 100000x4 exceeds 4096 a side"},
        {16384, 16384, PngCodec::MAX_SIDE, "PNG too large: 16384x16384 exceeds 4096 a side"},  // 1 GiB of pixels
        {4097, 1, PngCodec::MAX_SIDE, "PNG too large: 4097x1 exceeds 4096 a side"},
        {2049, 4, 2048, "PNG too large: 2049x4 exceeds 2048 a side"},  // the baseline profile
        {4, 2049, 2048, "PNG too large: 4x2049 exceeds 2048 a side"},
        {4, 8192, 8192, "PNG too large: 4x8192 exceeds 4096 a side"},  // no caller goes past the largest texture
    };
    for (const Case& c : cases) {
        try {
            PngCodec::decode(claimingSize(c.width, c.height), c.maxSide);
            ADD_FAILURE() << c.refusal;
        } catch (const std::runtime_error& e) {
            // The file holds only 4 x 4 pixels, so decoding them would fail with a runtime_error
            // as well; the text proves that the claimed size was the reason.
            EXPECT_STREQ(e.what(), c.refusal);
        }
    }
    // The limits themselves are taken.
    EXPECT_EQ(PngCodec::decode(PngCodec::encode(Bitmap(4096, 1, 0xFF0000FF))).width(), 4096);
    EXPECT_EQ(PngCodec::decode(PngCodec::encode(Bitmap(1, 2048, 0xFF0000FF)), 2048).height(), 2048);
}

TEST_F(PngCodecTest, FailedWriteLeavesNoFileBehind) {
    // The parent folder does not exist and write() does not create it, so the write has nowhere to
    // go.
    const std::string path = (folder / "missing-folder" / "out.png").string();
    EXPECT_THROW(PngCodec::write(Bitmap(2, 2, 0), path), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(path + FileIo::TEMPORARY_SUFFIX));

    // An existing file is replaced whole, never left half written.
    const std::string kept = (folder / "kept.png").string();
    PngCodec::write(Bitmap(2, 2, 0xFF0000FF), kept);
    PngCodec::write(Bitmap(3, 1, 0xFFFF0000), kept);
    EXPECT_EQ(PngCodec::read(kept), Bitmap(3, 1, 0xFFFF0000));
}

}  // namespace
}  // namespace quintavo::platform::test
