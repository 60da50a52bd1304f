/*
 * Checks the codec layer from the byte level up: a positioned byte buffer, checksums and text
 * encodings, then the XML and JSON parsers. The buffer tests write a sequence, rewind the shared
 * read and write position, and read it back in the same order, so an error in one width shifts
 * what follows. Damaged or short input is expected to come back as a zero, false or null result
 * instead of an exception. The parser tests also hold a trace capture, since a refused document
 * must leave a trace line; the capture has to exist before the parse it watches.
 */
#include <gtest/gtest.h>

#include "TempDir.h"
#include "TraceCapture.h"
#include "rt/codec/ByteArray.h"
#include "rt/codec/Digest.h"
#include "rt/codec/Parse.h"

using rt::ByteArray;

namespace {
std::string repeat(const std::string& part, int times) {
    std::string out;
    // Reserving the full size first keeps the 100,000-level documents below from being regrown
    // again and again; zero times gives an empty string.
    out.reserve(part.size() * size_t(times));
    for (int i = 0; i < times; ++i) out += part;
    return out;
}
}  // namespace

TEST(ByteArray, WritesLittleEndianByteExact) {
    ByteArray b;
    b.writeByte(-1);
    b.writeShort(-2);
    b.writeUnsignedShort(0xABCD);
    b.writeInt(0x01020304);
    b.writeUnsignedInt(0xFFFFFFFE);
    b.writeBoolean(true);
    b.writeUTF("中");  // E4 B8 AD
    b.writeDouble(1.0);
    // In order: -1 as one byte, -2 as FE FF, 0xABCD as CD AB, the two four-byte values low byte
    // first, 01 for true, the text with a two-byte length prefix 03 00, and 1.0 as the eight bytes
    // of 0x3FF0000000000000 reversed. That is 1+2+2+4+4+1+5+8 = 27 bytes.
    const std::vector<uint8_t> expected = {0xFF, 0xFE, 0xFF, 0xCD, 0xAB, 0x04, 0x03, 0x02, 0x01,
                                           0xFE, 0xFF, 0xFF, 0xFF, 0x01, 0x03, 0x00, 0xE4, 0xB8,
                                           0xAD, 0,    0,    0,    0,    0,    0,    0xF0, 0x3F};
    EXPECT_EQ(b.bytes(), expected);

    // Writing left the position at the end, so it must go back to 0 before reading. No type is
    // stored with a value, so the reads must repeat the order of the writes.
    b.setPosition(0);
    EXPECT_EQ(b.readByte(), -1);
    EXPECT_EQ(b.readShort(), -2);
    EXPECT_EQ(b.readUnsignedShort(), 0xABCD);
    EXPECT_EQ(b.readInt(), 0x01020304);
    EXPECT_EQ(b.readUnsignedInt(), 0xFFFFFFFEu);
    EXPECT_TRUE(b.readBoolean());
    EXPECT_EQ(b.readUTF(), "中");
    EXPECT_EQ(b.readDouble(), 1.0);
    // Nothing left and no overrun together prove that the reads used exactly the bytes the writes
    // made.
    EXPECT_EQ(b.bytesAvailable(), 0u);
    EXPECT_FALSE(b.overrun());
}

TEST(ByteArray, ShortReadsYieldZeroAndFlagOverrun) {
    ByteArray b;
    b.writeUnsignedShort(0x1234);
    b.setPosition(0);
    // Four bytes are asked for and two are there: the result is 0, not a value built from the two,
    // and the position still moves to the end.
    EXPECT_EQ(b.readInt(), 0);
    EXPECT_TRUE(b.overrun());
    EXPECT_EQ(b.position(), 2u);
    EXPECT_EQ(b.readUnsignedByte(), 0);

    // A text count that runs past the end reads what is there.
    ByteArray t;
    // The length prefix claims 10 bytes but only 3 follow. Unlike a short number, a short text
    // keeps what it found, and the overrun flag is what tells the caller it was cut.
    t.writeUnsignedShort(10);
    t.writeUTFBytes("abc");
    t.setPosition(0);
    EXPECT_EQ(t.readUTF(), "abc");
    EXPECT_TRUE(t.overrun());

    // The overrun flag stays up after the failed reads above, and clearing the buffer lowers it
    // along with the length.
    b.clear();
    EXPECT_FALSE(b.overrun());
    EXPECT_EQ(b.length(), 0u);
}

TEST(ByteArray, WritesOverwriteAtPositionThenGrow) {
    ByteArray b = ByteArray::fromString("abcdef");
    // Three bytes written at 4 replace "e" and "f" and add one more, so six bytes become seven.
    b.setPosition(4);
    b.writeUTFBytes("XYZ");
    EXPECT_EQ(b.toString(), "abcdXYZ");
    // The position stood at 7 after the write. Shortening pulls it back to the new end, otherwise
    // the next write would start past the data.
    b.setLength(2);
    EXPECT_EQ(b.position(), 2u);
    // The numbers are offset and count within the source: from 1, two bytes, which picks "12" out
    // of "0123".
    b.writeBytes(ByteArray::fromString("0123"), 1, 2);
    EXPECT_EQ(b.toString(), "ab12");
}

TEST(ByteArray, CompressRoundTripAndDamagedInput) {
    std::string text;
    // Only 17 different rows repeat, so the compressed form must come out shorter than the text.
    for (int i = 0; i < 2000; ++i) text += "row " + std::to_string(i % 17) + ";";
    ByteArray b = ByteArray::fromString(text);
    b.compress();
    EXPECT_LT(b.length(), text.size());
    EXPECT_EQ(b[0], 0x78);  // zlib header
    // Uncompressing replaces the content in place, so the packed bytes are kept here for the
    // truncation case.
    ByteArray copy = b;
    ASSERT_TRUE(b.uncompress());
    EXPECT_EQ(b.toString(), text);
    EXPECT_EQ(b.position(), 0u);

    // Half a stream starts with a valid header and fails only later. The buffer must not be left
    // holding a partly inflated result.
    ByteArray cut(copy.data(), copy.length() / 2);
    EXPECT_FALSE(cut.uncompress());
    EXPECT_EQ(cut.length(), copy.length() / 2);  // left as it was

    ByteArray junk = ByteArray::fromString("not zlib at all");
    EXPECT_FALSE(junk.uncompress());
    EXPECT_EQ(junk.toString(), "not zlib at all");

    ByteArray empty;
    // An empty buffer must survive the round trip too: uncompressing what compress left has to
    // succeed and not be taken for damaged input.
    empty.compress();
    ASSERT_TRUE(empty.uncompress());
    EXPECT_EQ(empty.length(), 0u);
}

TEST(Digest, Crc32TableAndValues) {
    // A few entries pin the polynomial and the bit order of the table; the value for "123456789"
    // is the usual CRC-32 check value.
    const auto& t = rt::crc32Table();
    EXPECT_EQ(t[0], 0u);
    EXPECT_EQ(t[1], 0x77073096u);
    EXPECT_EQ(t[2], 0xEE0E612Cu);
    EXPECT_EQ(t[3], 0x990951BAu);
    EXPECT_EQ(t[255], 0x2D02EF8Du);
    EXPECT_EQ(rt::crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(rt::crc32(""), 0u);
    // The third argument continues an earlier checksum. The finished value of "12345" is passed in
    // as it is, and adding "6789" must equal the checksum of the whole text in one go.
    uint32_t part = rt::crc32("12345");
    EXPECT_EQ(rt::crc32("6789", 4, part), 0xCBF43926u);
}

TEST(Digest, Md5LowercaseHex) {
    EXPECT_EQ(rt::md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(rt::md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(rt::md5Hex("中文"), "a7bac2239fcdcb3a067903d8077c4a07");
}

TEST(Digest, Base64) {
    struct Case {
        std::string plain, encoded;
    };
    // Three bytes make four characters, so one byte left over needs two "=" and two bytes need
    // one. The bytes FF FE give "//4=", which pins "/" as the character for 63, and they are not
    // valid UTF-8, so the codec has to work on raw bytes.
    const Case cases[] = {{"", ""},
                          {"f", "Zg=="},
                          {"fo", "Zm8="},
                          {"foo", "Zm9v"},
                          {"foob", "Zm9vYg=="},
                          {"fooba", "Zm9vYmE="},
                          {"foobar", "Zm9vYmFy"},
                          {"\xff\xfe", "//4="},
                          {"中", "5Lit"}};
    for (const auto& c : cases) {
        EXPECT_EQ(rt::base64Encode(c.plain), c.encoded) << c.plain;
        EXPECT_EQ(rt::base64DecodeText(c.encoded), c.plain) << c.encoded;
    }
    // A line break between groups is skipped, not treated as a bad character.
    EXPECT_EQ(rt::base64DecodeText("Zm9v\nYmFy"), "foobar");
    EXPECT_EQ(rt::base64DecodeText("Zm8"), "fo");  // padding may be left off
    // Refused as a whole: a character outside the alphabet, a lone character (6 bits, less than a
    // byte), and data that goes on after the padding.
    EXPECT_FALSE(rt::base64Decode("Zm9v!"));
    EXPECT_FALSE(rt::base64Decode("Z"));
    EXPECT_FALSE(rt::base64Decode("Zg==Zg=="));
}

TEST(Parse, XmlAndJsonFailuresGiveNullAndOneLine) {
    testsupport::TraceCapture cap;
    // The leading three bytes are a UTF-8 byte order mark, which must not count as content before
    // the root element.
    auto doc = rt::parseXml("\xEF\xBB\xBF<a><b id=\"3\">x</b></a>", "t.xml");
    ASSERT_TRUE(doc);
    EXPECT_STREQ(doc->select_node("/a/b[@id='3']").node().child_value(), "x");
    EXPECT_FALSE(rt::parseXml("<a><b></a>", "broken.xml"));
    EXPECT_FALSE(rt::parseXml("", "empty.xml"));
    EXPECT_TRUE(rt::parseJson("{\"a\":[1,2]}", "ok.json"));
    EXPECT_FALSE(rt::parseJson("{\"a\":", "bad.json"));
    // One line each for the broken, the empty and the cut document; the two good ones add none.
    ASSERT_EQ(cap.lines().size(), 3u);
    EXPECT_TRUE(cap.contains("broken.xml"));
    EXPECT_TRUE(cap.contains("bad.json"));
}

TEST(Parse, DocumentsJustUnderAtAndOverTheDepthLimit) {
    auto xml = [](int levels) { return std::string() + repeat("<a>", levels) + repeat("</a>", levels); };
    auto json = [](int levels) { return repeat("[", levels) + repeat("]", levels); };
    struct Case {
        int levels;
        bool reads;
    };
    // 256 levels is the deepest XML that reads. The far larger case shows that such input is
    // refused in the ordinary way, however deep it goes.
    for (Case c : {Case{255, true}, Case{256, true}, Case{257, false}, Case{100000, false}}) {
        // A new capture for each case makes the count below start from zero.
        testsupport::TraceCapture cap;
        EXPECT_EQ(rt::parseXml(xml(c.levels), "deep.xml") != nullptr, c.reads) << c.levels;
        EXPECT_EQ(cap.count("xml.maxDepth"), c.reads ? 0u : 1u);
    }
    // JSON has its own, lower limit: 128 levels read, 129 do not.
    for (Case c : {Case{127, true}, Case{128, true}, Case{129, false}, Case{100000, false}}) {
        EXPECT_EQ(rt::parseJson(json(c.levels), "deep.json").has_value(), c.reads) << c.levels;
    }
    // Brackets inside strings, escaped quotes included, are text.
    EXPECT_EQ(rt::jsonDepth(R"({"a": "[[[\"[[", "b": [{}]})", 100), 3u);
    auto doc = rt::parseXml("<a><b><c/>text</b><d/></a>", "x");
    ASSERT_TRUE(doc);
    // The document node itself is not counted: a is 1, b is 2, c is 3. The second argument, 100,
    // is well above the depth and plays no part here.
    EXPECT_EQ(rt::xmlDepth(*doc, 100), 3u);
    // The starting node is not counted either, so an element without children has depth 0.
    EXPECT_EQ(rt::xmlDepth(doc->document_element().child("d"), 100), 0u);
}
