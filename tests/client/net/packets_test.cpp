// Byte-exact tests of the outgoing frame builder and the body writer and
// reader.
#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/Network/PacketLists.h"
#include "GameLogic/Network/RecvPacket.h"
#include "GameLogic/Network/SendPacket.h"
#include "NetTestUtil.h"
#include "TraceCapture.h"
#include "rt/core/Settings.h"

using namespace nettest;

namespace {

constexpr BasePacket::Key kZeroKey{};
// The values from 0x80 up make many sums pass 255, so the scramble test also covers additions that
// wrap within a byte.
constexpr BasePacket::Key kTestKey{0x01, 0x20, 0x33, 0x4F, 0x80, 0x9A, 0xC5, 0xFF};

// The frame counter and the encode key are static and so shared by all packets in the process.
// Tests here expect absolute ids, such as 0 for their first frame, and read header fields
// unscrambled, so both are set before each test. guard_ is built with the fixture, ahead of SetUp,
// and destroyed after the test body.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        BasePacket::spIndex = 0;
        SendPacket::setEncodeKey(kZeroKey);  // scrambling becomes the identity
    }
    PacketStateGuard guard_;
};

// Builds a frame and copies it out. Each successful call uses up a sequence id. A null frame comes
// back as an empty vector, so callers that index the result need a packet that has not failed.
Bytes frameOf(SendPacket& p, uint32_t op) {
    const rt::ByteArray* f = p.toByteArray(op);
    return f ? bytes(*f) : Bytes{};
}

// The id sits after the length (4 bytes), the checksum (4) and the op (2), low byte first: 96 30
// 07 77 gives 0x77073096. It reads right only with the zero key, since a real key scrambles these
// bytes too. The cast keeps a top byte of 0x80 or more from being shifted into the sign bit of an
// int.
uint32_t seqIdOf(const Bytes& plainFrame) {
    return plainFrame[10] | (plainFrame[11] << 8) | (plainFrame[12] << 16) |
           (static_cast<uint32_t>(plainFrame[13]) << 24);
}

}  // namespace

// An empty body leaves a length of 10: checksum 4, op 2, id 4. The groups in the hex text are
// length, checksum, op and id, each low byte first.
TEST_F(FrameTest, FirstTwoFramesMatchTheWorkedExamples) {
    SendPacket a;
    EXPECT_EQ(frameOf(a, 1), hex("0A000000 06729E7A 0100 00000000"));
    SendPacket b;
    EXPECT_EQ(frameOf(b, 2), hex("0A000000 18296AC1 0200 96300777"));
}

TEST_F(FrameTest, SequenceIdsFollowTheCrcTableAndWrapAfter256) {
    // Frame n (counted from 1) carries table entry (n - 1) mod 256; a frame
    // built and never sent uses up its id all the same.
    std::vector<uint32_t> ids;
    // 258 frames reach the last table entry (frame 256, index 255) and then two more, which shows
    // that the index starts over at 0 and goes on from there.
    for (int n = 1; n <= 258; ++n) {
        SendPacket p;
        ids.push_back(seqIdOf(frameOf(p, 7)));
    }
    EXPECT_EQ(ids[0], 0u);
    EXPECT_EQ(ids[1], 0x77073096u);
    EXPECT_EQ(ids[2], 0xEE0E612Cu);
    EXPECT_EQ(ids[3], 0x990951BAu);
    EXPECT_EQ(ids[255], 0x2D02EF8Du);
    EXPECT_EQ(ids[256], 0u);
    EXPECT_EQ(ids[257], 0x77073096u);
}

// The body is 13 bytes: 4 for the int, 2 + 6 for the text (é takes two bytes in UTF-8) and 1 for
// the boolean. The length field therefore holds 23 and the whole frame is 27 bytes.
TEST_F(FrameTest, ChecksumIsZlibCrcOfOpIdAndBodyAndLengthCountsWhatFollows) {
    SendPacket p;
    p.writeInt(-5);
    p.writeStr("héllo");
    p.writeBoolean(true);
    Bytes f = frameOf(p, 0x7317);
    Bytes body = bytes(p.content());
    // Fatal on a mismatch, because the lines below index into the frame and slice it by these
    // sizes.
    ASSERT_EQ(f.size(), 4 + 10 + body.size());
    EXPECT_EQ(f[0] | (f[1] << 8) | (f[2] << 16) | (f[3] << 24), static_cast<int>(10 + body.size()));
    uint32_t crc = f[4] | (f[5] << 8) | (f[6] << 16) | (static_cast<uint32_t>(f[7]) << 24);
    // The checksum starts at byte 8, so it covers neither the length field nor itself. It has to
    // be compared on an unscrambled frame, as scrambling changes the checksum bytes as well.
    EXPECT_EQ(crc, ::crc32(0, f.data() + 8, static_cast<uInt>(f.size() - 8)));
    EXPECT_EQ(f[8], 0x17);
    EXPECT_EQ(f[9], 0x73);
    EXPECT_EQ(Bytes(f.begin() + 14, f.end()), body);
}

// 0x1FFFE keeps its low 16 bits, 0xFFFE, which go out as FE FF.
TEST_F(FrameTest, OpIsCutToSixteenBits) {
    SendPacket p;
    Bytes f = frameOf(p, 0x1FFFE);
    EXPECT_EQ(f[8], 0xFE);
    EXPECT_EQ(f[9], 0xFF);
}

// Building a frame does not consume the body, so a packet can be framed again. The two frames
// still differ in id and hence in checksum, which is why only the bytes from 14 on are compared.
TEST_F(FrameTest, SecondCallOnOnePacketTakesTheNextIdAndKeepsTheBody) {
    SendPacket p;
    p.writeShort(300);
    Bytes f1 = frameOf(p, 3);
    Bytes f2 = frameOf(p, 3);
    EXPECT_EQ(seqIdOf(f1), 0u);
    EXPECT_EQ(seqIdOf(f2), 0x77073096u);
    EXPECT_EQ(Bytes(f1.begin() + 14, f1.end()), Bytes(f2.begin() + 14, f2.end()));
    EXPECT_EQ(bytes(p.content()), hex("2C01"));
}

TEST_F(FrameTest, ScrambleAddsKeyByteByPositionAfterTheLengthOnly) {
    SendPacket plainPacket;
    for (int i = 0; i < 13; ++i) plainPacket.writeByte(0xF0 + i);
    Bytes plain = frameOf(plainPacket, 0x0141);

    // Both packets must carry the same id. Without this reset the second would take the next one,
    // and its id and checksum would differ from the plain frame before any key byte is added.
    BasePacket::spIndex = 0;
    SendPacket::setEncodeKey(kTestKey);
    SendPacket p;
    for (int i = 0; i < 13; ++i) p.writeByte(0xF0 + i);
    Bytes scrambled = frameOf(p, 0x0141);

    ASSERT_EQ(scrambled.size(), plain.size());
    EXPECT_EQ(Bytes(scrambled.begin(), scrambled.begin() + 4), Bytes(plain.begin(), plain.begin() + 4));
    // i counts from the first checksum byte, not from the start of the frame or of the body. The
    // last byte has i = 22 and key index 6: 0xFC + 0xC5 = 0x1C1, cut to 0xC1.
    for (size_t i = 0; i + 4 < plain.size(); ++i)
        EXPECT_EQ(scrambled[4 + i], static_cast<uint8_t>(plain[4 + i] + kTestKey[i % 8])) << "byte " << i;
    // Bytes 0 and 8 of the scrambled part got the same key byte.
    EXPECT_EQ(static_cast<uint8_t>(scrambled[4] - plain[4]), static_cast<uint8_t>(scrambled[12] - plain[12]));

    // Decoding works in place and applies the first key byte to the first byte it is given. The
    // four length bytes must be left out, or each key byte would land on the wrong position.
    rt::ByteArray back(scrambled.data() + 4, scrambled.size() - 4);
    p.decodeData(back, back.length());
    EXPECT_EQ(bytes(back), Bytes(plain.begin() + 4, plain.end()));
}

// Compares bodies only. No frame is built, so neither the id counter nor the key plays a part
// here.
TEST_F(FrameTest, BodyWritersProduceTheWireBytes) {
    struct Case {
        const char* what;
        std::function<void(SendPacket&)> write;
        const char* expected;
    };
    // Declared ahead of the cases because their lambdas hold it by reference.
    rt::ByteArray raw(std::vector<uint8_t>{0xAA, 0xBB, 0xCC});
    // Integers go out low byte first and are cut to their width: short 0x12345 becomes 0x2345,
    // sent as 45 23. Text is a 16-bit count of UTF-8 bytes, not characters, then the bytes; an
    // empty or null text adds nothing, not even a zero count. A raw length beyond the array is
    // limited to what the array holds.
    const Case cases[] = {
        {"byte 200", [](SendPacket& p) { p.writeByte(200); }, "C8"},
        {"byte -1", [](SendPacket& p) { p.writeByte(-1); }, "FF"},
        {"short 300", [](SendPacket& p) { p.writeShort(300); }, "2C01"},
        {"short -2", [](SendPacket& p) { p.writeShort(-2); }, "FEFF"},
        {"short 0x12345", [](SendPacket& p) { p.writeShort(0x12345); }, "4523"},
        {"int -2", [](SendPacket& p) { p.writeInt(-2); }, "FEFFFFFF"},
        {"uint", [](SendPacket& p) { p.writeUint(0xDEADBEEF); }, "EFBEADDE"},
        {"double 1.5", [](SendPacket& p) { p.writeDouble(1.5); }, "000000000000F83F"},
        {"booleans",
         [](SendPacket& p) {
             p.writeBoolean(true);
             p.writeBoolean(false);
         },
         "0100"},
        {"text A", [](SendPacket& p) { p.writeStr("A"); }, "010041"},
        {"text utf-8", [](SendPacket& p) { p.writeStr("中"); }, "0300E4B8AD"},
        {"empty text", [](SendPacket& p) { p.writeStr(""); }, ""},
        {"null text", [](SendPacket& p) { p.writeStr(static_cast<const char*>(nullptr)); }, ""},
        {"empty text between",
         [](SendPacket& p) {
             // The bytes on either side would show a stray count: the result is 01 02 with nothing
             // in between.
             p.writeByte(1);
             p.writeStr(std::string());
             p.writeByte(2);
         },
         "0102"},
        {"raw all", [&](SendPacket& p) { p.writeBytes(&raw); }, "AABBCC"},
        {"raw first 2", [&](SendPacket& p) { p.writeBytes(&raw, 2); }, "AABB"},
        {"raw more than there", [&](SendPacket& p) { p.writeBytes(&raw, 9); }, "AABBCC"},
        {"raw null", [](SendPacket& p) { p.writeBytes(nullptr, 4); }, ""},
    };
    for (const auto& c : cases) {
        SendPacket p;
        c.write(p);
        EXPECT_EQ(bytes(p.content()), hex(c.expected)) << c.what;
    }
}

TEST_F(FrameTest, LongTextsUpToTheCountLimit) {
    SendPacket ok;
    // 65535 is the largest count 16 bits can hold, so the two count bytes are both FF.
    ok.writeStr(std::string(65535, 'x'));
    ASSERT_FALSE(ok.failed());
    EXPECT_EQ(ok.content().length(), 2u + 65535u);
    EXPECT_EQ(ok.content()[0], 0xFF);
    EXPECT_EQ(ok.content()[1], 0xFF);

    // One byte more cannot be counted in 16 bits: no frame, no id used.
    SendPacket tooLong;
    // A valid write comes first to show that one bad write fails the whole packet, even with good
    // content already in it.
    tooLong.writeInt(1);
    tooLong.writeStr(std::string(65536, 'x'));
    EXPECT_TRUE(tooLong.failed());
    EXPECT_EQ(tooLong.toByteArray(1), nullptr);
    // The first packet was never framed, so the counter still has the value from SetUp. A refused
    // packet leaves no gap in the id sequence the peer sees.
    EXPECT_EQ(BasePacket::spIndex, 0);
}

TEST(RecvPacketTest, SplitsLengthOpAndBodyAndReadsEveryKind) {
    // The pieces stand in the order of the reads below, and each read starts where the one before
    // it stopped. Adding or moving a piece means changing the reads to match.
    Bytes body = concat({hex("C8"), hex("FEFF"), hex("FEFFFFFF"), hex("EFBEADDE"), hex("000000000000F83F"),
                         hex("00 01 07"), hex("0300E4B8AD"), hex("0000"), hex("AABB")});
    Bytes frame = serverFrame(0x0141, body);
    // The braces matter: with round brackets this line would declare a function taking a parameter
    // named frame.
    RecvPacket p{rt::ByteArray(frame)};
    // The length field counts the op and the body but not itself: 2 + 31 = 33.
    EXPECT_EQ(p.leng, static_cast<int32_t>(2 + body.size()));
    EXPECT_EQ(p.op, 0x0141u);
    EXPECT_EQ(p.mainOp, 0x0100u);
    // Positions count from the start of the body, so 0 is the byte just after the op.
    EXPECT_EQ(p.position(), 0u);
    // Bytes are read as signed: C8 is 200, and 200 - 256 = -56.
    EXPECT_EQ(p.readByte(), -56);
    EXPECT_EQ(p.readShort(), -2);
    EXPECT_EQ(p.readInt(), -2);
    EXPECT_EQ(p.readUint(), 0xDEADBEEFu);
    EXPECT_EQ(p.readDouble(), 1.5);
    EXPECT_FALSE(p.readBoolean());
    EXPECT_TRUE(p.readBoolean());
    EXPECT_TRUE(p.readBoolean());  // any non-zero byte
    EXPECT_EQ(p.readStr(), "中");
    // The reader takes a zero count as an empty text and moves past its two bytes.
    EXPECT_EQ(p.readStr(), "");
    EXPECT_EQ(p.readBytes(2), (Bytes{0xAA, 0xBB}));
    EXPECT_EQ(p.bytesAvailable(), 0u);
}

TEST(RecvPacketTest, FrameOfOpOnlyHasAnEmptyBody) {
    RecvPacket p{rt::ByteArray(serverFrame(0x0126))};
    EXPECT_EQ(p.leng, 2);
    EXPECT_EQ(p.bodyLength(), 0u);
    EXPECT_THROW(p.readByte(), PacketUnderflow);
}

// A failed read leaves the position where it was. This matters most for text, which is read in two
// steps: with 05 00 41 the count can be read but its five bytes are not there, and the position
// still goes back to before the count.
TEST(RecvPacketTest, ReadsPastTheEndThrowAndConsumeNothing) {
    struct Case {
        const char* what;
        const char* body;
        std::function<void(RecvPacket&)> read;
    };
    const Case cases[] = {
        {"short of 1 byte", "01", [](RecvPacket& p) { p.readShort(); }},
        {"int of 3 bytes", "010203", [](RecvPacket& p) { p.readInt(); }},
        {"uint of 2 bytes", "0102", [](RecvPacket& p) { p.readUint(); }},
        {"double of 7 bytes", "01020304050607", [](RecvPacket& p) { p.readDouble(); }},
        {"text count only", "05", [](RecvPacket& p) { p.readStr(); }},
        {"text shorter than count", "050041", [](RecvPacket& p) { p.readStr(); }},
        {"raw beyond", "0102", [](RecvPacket& p) { p.readBytes(3); }},
    };
    for (const auto& c : cases) {
        RecvPacket p{rt::ByteArray(serverFrame(1, hex(c.body)))};
        EXPECT_THROW(c.read(p), PacketUnderflow) << c.what;
        EXPECT_EQ(p.position(), 0u) << c.what;
    }
}

// Lists: the count at each width on the wire, the limit (two records of
// this test's own setting, which no settings file names) and the bytes that
// follow the list.
namespace {

rt::Limit testListLimit{"test.packetList", 2};

// Records are signed bytes widened to int, so F6 shows up as -10 in the expected vectors.
std::vector<int> readBytesList(RecvPacket& p, ListCount width) {
    return readList(p, width, testListLimit, "test bytes", [](RecvPacket& r) { return int(r.readByte()); });
}

}  // namespace

// Each case reads a list of bytes; one without kept records is a short
// packet: it throws and consumes nothing.
TEST(PacketListTest, CountAtEveryWidthTheLimitAndShortBodies) {
    using Count = ListCount;
    // An empty optional stands for an expected throw, which is different from a list that was read
    // and kept no records. The latter is written out as std::vector<int>{} because plain braces
    // would give an empty optional.
    constexpr auto SHORT = std::nullopt;
    struct Case {
        const char* what;
        Count width;
        const char* body;
        std::optional<std::vector<int>> kept;
        size_t after = 0;   // position once the list is read
        bool line = false;  // a diagnostic line for a list over the limit
    };
    // The EE bytes lie behind the list and must stay unread. A negative signed count is an empty
    // list that uses up only its count, while the same bits at an unsigned width are a large
    // count: FF is 255 records, and a body of one byte is then too short. Over the limit, the
    // surplus records are still read, so count 4 ends at 1 + 4 = 5 though only two are kept.
    const Case cases[] = {
        {"byte", Count::Byte, "02 0A F6 EE", {{10, -10}}, 3, false},
        {"byte, negative", Count::Byte, "FF 0A", std::vector<int>{}, 1, false},
        {"unsigned byte", Count::UnsignedByte, "01 0A EE", {{10}}, 2, false},
        {"short", Count::Short, "0200 0A 0B EE", {{10, 11}}, 4, false},
        {"short, negative", Count::Short, "FFFF 0A", std::vector<int>{}, 2, false},
        {"unsigned short", Count::UnsignedShort, "0100 0A EE", {{10}}, 3, false},
        {"unsigned short, none", Count::UnsignedShort, "0000 EE", std::vector<int>{}, 2, false},
        {"int", Count::Int, "02000000 0A 0B EE", {{10, 11}}, 6, false},
        {"int, negative", Count::Int, "FFFFFFFF 0A", std::vector<int>{}, 4, false},
        {"at the limit", Count::Byte, "02 01 02", {{1, 2}}, 3, false},
        {"over the limit: read past, left out", Count::Byte, "04 01 02 03 04 EE", {{1, 2}}, 5, true},
        {"unsigned byte over", Count::UnsignedByte, "03 01 02 03", {{1, 2}}, 4, true},
        {"int over", Count::Int, "03000000 01 02 03 EE", {{1, 2}}, 7, true},
        {"no count", Count::Byte, "", SHORT, 0, false},
        {"count cut short", Count::Int, "030000", SHORT, 0, false},
        {"count over the bytes", Count::Short, "0300 01 02", SHORT, 0, false},
        {"huge count, small body", Count::Int, "FFFFFF7F 01", SHORT, 0, false},
        {"over the limit and short", Count::UnsignedByte, "05 01 02 03", SHORT, 0, false},
        {"an unsigned byte count is never negative", Count::UnsignedByte, "FF 01", SHORT, 0, false},
        {"an unsigned short count is never negative", Count::UnsignedShort, "FFFF 01", SHORT, 0, false},
    };
    for (const auto& c : cases) {
        testsupport::TraceCapture trace;
        RecvPacket p{rt::ByteArray(serverFrame(0x01B2, hex(c.body)))};
        if (c.kept) EXPECT_EQ(readBytesList(p, c.width), *c.kept) << c.what;
        else EXPECT_THROW(readBytesList(p, c.width), PacketUnderflow) << c.what;
        // For a throwing case this is 0: the count is given back along with any records.
        EXPECT_EQ(p.position(), c.after) << c.what;
        // A list that is both over the limit and short throws without writing a line.
        EXPECT_EQ(trace.lines().size(), c.line ? 1u : 0u) << c.what << "\n" << trace.text();
        if (c.line) {
            // The diagnostic gives the op in decimal: 0x01B2 is 434.
            EXPECT_TRUE(trace.contains("op 434: a list of test bytes")) << trace.text();
            EXPECT_TRUE(trace.contains("test.packetList = 2")) << trace.text();
        }
    }
}

TEST(PacketListTest, ARecordPassingTheEndThrowsAndConsumesNothing) {
    using Count = ListCount;
    // A count the bytes hold, with a record that passes the end.
    RecvPacket p{rt::ByteArray(serverFrame(1, hex("02 0100 02")))};
    // Three bytes follow the count, enough for two records of at least one byte each, so the
    // shortage shows only at the second short. The first was read by then, and its bytes are given
    // back too.
    EXPECT_THROW(readList(p, Count::Byte, testListLimit, "shorts", [](RecvPacket& r) { return r.readShort(); }),
                 PacketUnderflow);
    EXPECT_EQ(p.position(), 0u);
}

// Row one is 03 01 02 03 and keeps 1 and 2. Row two, 01 04, is over the row limit but must still
// be read through its own count, since its size is known only from there. Reading 42 afterwards
// proves it was skipped exactly.
TEST(PacketListTest, NestedListsKeepEachLevelInItsLimitAndTheRestInPlace) {
    using Count = ListCount;
    rt::Limit rows{"test.packetRows", 1};
    // Two rows (one kept) of byte lists (two kept a row), then a trailing int.
    RecvPacket p{rt::ByteArray(serverFrame(1, hex("0200 03 01 02 03 01 04 2A000000")))};
    testsupport::TraceCapture trace;
    const auto table =
        readList(p, Count::Short, rows, "test rows", [](RecvPacket& r) { return readBytesList(r, Count::Byte); });
    EXPECT_EQ(table, (std::vector<std::vector<int>>{{1, 2}}));
    EXPECT_EQ(p.readInt(), 42);
    EXPECT_EQ(trace.count("a list of test bytes holds 3"), 1u) << trace.text();
    EXPECT_EQ(trace.count("a list of test rows holds 2"), 1u) << trace.text();

    // The second row's list passes the end: the whole table is not read.
    RecvPacket cut{rt::ByteArray(serverFrame(1, hex("0200 01 01 02 04")))};
    EXPECT_THROW(
        readList(cut, Count::Short, rows, "test rows", [](RecvPacket& r) { return readBytesList(r, Count::Byte); }),
        PacketUnderflow);
    EXPECT_EQ(cut.position(), 0u);
}

// Lists sharing a flood: the lists of every record of a reply and of the
// replies after it write one line, until a reply reads them all within
// their limits.
TEST(PacketListTest, ListsOfAFloodWriteOneLineUntilAReplyKeepsWithin) {
    using Count = ListCount;
    rt::Limit rows{"test.packetRows", 1};
    packetlists::Flood flood;
    // Each call makes a new packet but passes the same flood to the outer and inner lists, so what
    // was already reported carries over from one reply to the next.
    auto read = [&](const char* body) {
        RecvPacket p{rt::ByteArray(serverFrame(0x01B2, hex(body)))};
        return readList(p, Count::Byte, rows, "test rows", flood, [&](RecvPacket& r) {
            return readList(r, Count::Byte, testListLimit, "test bytes", flood,
                            [](RecvPacket& b) { return int(b.readByte()); });
        });
    };
    testsupport::TraceCapture trace;
    // Two rows (one kept), each of three bytes (two kept), twice.
    const char* over = "02 03 01 02 03 03 04 05 06";
    EXPECT_EQ(read(over), (std::vector<std::vector<int>>{{1, 2}}));
    EXPECT_EQ(read(over), (std::vector<std::vector<int>>{{1, 2}}));
    EXPECT_EQ(trace.lines().size(), 1u) << trace.text();
    EXPECT_TRUE(trace.contains("op 434: a list of test rows holds 2")) << trace.text();
    EXPECT_TRUE(trace.contains("test.packetRows = 1")) << trace.text();
    // A reply within the limits, then the flood again: one more line.
    EXPECT_EQ(read("01 01 07"), (std::vector<std::vector<int>>{{7}}));
    EXPECT_EQ(trace.lines().size(), 1u);
    EXPECT_EQ(read(over), (std::vector<std::vector<int>>{{1, 2}}));
    EXPECT_EQ(trace.lines().size(), 2u) << trace.text();
}

TEST(RecvPacketTest, TooShortFrameIsRejected) {
    // Five bytes hold the length field and only half of the op.
    EXPECT_THROW(RecvPacket{rt::ByteArray(hex("0100000001"))}, PacketUnderflow);
}

TEST(EncodeKeyTest, ParsesEightByteValues) {
    // parseKey returns an optional. Numbers may be decimal or 0x hex in either case, split by
    // commas, spaces or both, with spaces allowed at the ends.
    EXPECT_EQ(SendPacket::parseKey("1,2,3,4,5,6,7,255"), (BasePacket::Key{1, 2, 3, 4, 5, 6, 7, 255}));
    EXPECT_EQ(SendPacket::parseKey(" 0x3b 0x91, 0X5E,199 ,36,0xa8,109,242 "),
              (BasePacket::Key{0x3B, 0x91, 0x5E, 199, 36, 0xA8, 109, 242}));
    // Exactly eight values from 0 to 255 are needed. Seven, nine, 256, -1, letters without 0x, a
    // bare 0x and semicolons are each refused as a whole, with no partial key.
    for (const char* bad : {"", "1,2,3,4,5,6,7", "1,2,3,4,5,6,7,8,9", "1,2,3,4,5,6,7,256", "1,2,3,4,5,6,7,-1",
                            "a,b,c,d,e,f,g,h", "0x,1,2,3,4,5,6,7", "1;2;3;4;5;6;7;8"})
        EXPECT_FALSE(SendPacket::parseKey(bad).has_value()) << bad;
}

TEST(EncodeKeyTest, KeyComesFromTheSettingWithADefault) {
    PacketStateGuard guard;
    auto& settings = rt::Settings::get();
    auto saved = settings.find(SendPacket::ENCODE_KEY_SETTING);

    settings.set(SendPacket::ENCODE_KEY_SETTING, "8,7,6,5,4,3,2,1");
    SendPacket::reloadEncodeKey();
    EXPECT_EQ(SendPacket::ENCODE_KEY(), (BasePacket::Key{8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(SendPacket().key(), (BasePacket::Key{8, 7, 6, 5, 4, 3, 2, 1}));

    // An unreadable setting selects the default key; the 8 to 1 key loaded just before does not
    // stay in force.
    settings.set(SendPacket::ENCODE_KEY_SETTING, "not a key");
    SendPacket::reloadEncodeKey();
    EXPECT_EQ(SendPacket::ENCODE_KEY(), SendPacket::DEFAULT_ENCODE_KEY);

    // Back as it was. The settings cannot forget a key, and an empty value
    // reads as a key that is not eight byte values (a diagnostic in every
    // later test), so a setting that was not there comes back as the
    // default key.
    std::string defaultKey;
    for (auto b : SendPacket::DEFAULT_ENCODE_KEY)
        defaultKey += (defaultKey.empty() ? "" : ",") + std::to_string(int(b));
    // The checks above are EXPECTs, which do not leave the test on failure, so this restore is
    // still reached. The reload after it brings the key in use back in line with the setting.
    settings.set(SendPacket::ENCODE_KEY_SETTING, saved ? *saved : defaultKey);
    SendPacket::reloadEncodeKey();
}
