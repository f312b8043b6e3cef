/*
 * Checks a manager that hands out server addresses in turn and keeps a small file with the address
 * that last worked on each kind of network. CacheFile builds the expected bytes by hand, so
 * writing and reading are each held against the layout and not just against each other. The
 * fixture answers the Java call for the network type from a string, so a test changes network by
 * assigning networkType. The manager comes from Instance(), so a test sets its state with Init
 * before asking it for anything, and writes the file before that where it matters.
 */
#include "engine/platform/JavaBridge.h"
#include "frame/core/device/Native.h"
#include "frame/core/io/FileUtils.h"
#include "frame/core/util/TimeUtil.h"
#include "frame/net/socket/IpPollManager.h"
#include "tests/support/EngineTest.h"

namespace qz {
namespace {

using testing::ElementsAre;

/// The cache file's own layout, written here by hand.
class CacheFile {
public:
    CacheFile& Int32(std::int32_t value) { return Little(value, 4); }
    CacheFile& Int64(std::int64_t value) { return Little(value, 8); }
    // The length goes first, seven bits to a byte with the lowest first, and the high bit says
    // that more follow. A length of 300 becomes AC 02. The loop tests at its end, so an empty text
    // still writes one zero byte.
    CacheFile& Text(const std::string& text) {
        for (std::uint64_t length = text.size();; length >>= 7) {
            bytes.push_back(static_cast<std::uint8_t>((length & 0x7F) | (length > 0x7F ? 0x80 : 0)));
            if (length <= 0x7F) break;
        }
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    // In the file the apn lies between the time and the type, although it is the last parameter
    // here.
    CacheFile& Entry(const std::string& ip, int port, std::int64_t saveTime, const std::string& type, int apn = 0) {
        return Text(ip).Int32(port).Int64(saveTime).Int32(apn).Text(type);
    }

    Bytes bytes;

private:
    // Writes the lowest byte first and drops what lies above size bytes, so a negative 32-bit
    // number also comes out right after widening.
    CacheFile& Little(std::uint64_t value, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        return *this;
    }
};

class IpPollManagerTest : public test::EngineTest {
protected:
    IpPollManagerTest() {
        // The lambda reads networkType at each call, so a change takes effect without registering
        // again.
        engine::JavaBridge::Register(Native::ms_java_class, "GetApnInfo",
                                     [this](const ValueList&) { return Value(networkType); });
    }

    void Init(std::vector<IpPort> list = {}, bool usesCache = true) {
        polls->Init("game.example", 7000, std::move(list), path, usesCache);
    }
    void WriteFile(const CacheFile& file) { FileUtils::WriteAllBytes(path, file.bytes); }
    Bytes Contents() const { return ReadFile(path); }

    std::shared_ptr<IpPollManager> polls = IpPollManager::Instance();
    std::string path = folder / "ips.bin";
    std::string networkType = "wifi";
    // Taken once for the whole test; the save times in the written file are expected to equal it
    // exactly.
    std::int64_t now = TimeUtil::GetLocationTimeStamp();
};

TEST_F(IpPollManagerTest, HandsOutThePollListInTurn) {
    Init();
    // An empty list gives a blank address with port 0 instead of failing.
    EXPECT_EQ(polls->GetNextIpPort().ip, "");
    EXPECT_EQ(polls->GetNextIpPort().port, 0);
    Init({{"a", 1}, {"b", 2}, {"c", 3}});
    std::vector<std::string> order;
    for (int i = 0; i < 4; ++i) order.push_back(polls->GetNextIpPort().ip);
    EXPECT_THAT(order, ElementsAre("a", "b", "c", "a"));
    EXPECT_EQ(polls->GetHostUrl(), "game.example");
    EXPECT_EQ(polls->GetHostPort(), 7000);

    // "c" is already in the list and is handed out next. "d" is not, so it is appended at index 3,
    // and the turn goes on from the start with "a".
    polls->SetIpPortConnectSuccess("c", 3);
    EXPECT_EQ(polls->GetConnSuccessIp(), "c");
    EXPECT_EQ(polls->GetNextIpPort().ip, "c");
    polls->SetIpPortConnectSuccess("d", 4);
    EXPECT_EQ(polls->SearchIpPortIndex({"d", 4}), 3);
    EXPECT_EQ(polls->GetNextIpPort().ip, "a");
    // An address without an ip is ignored, so the port stays 4 and does not become 9.
    polls->SetCurrConnectIpPort("", 9);
    EXPECT_EQ(polls->GetConnSuccessPort(), 4);
    polls->reset();
    EXPECT_EQ(polls->GetNextIpPort().ip, "a");
}

TEST_F(IpPollManagerTest, SavesOneAddressForEachKindOfNetworkAndWritesOnlyWhatChanged) {
    Init();
    polls->SaveIpPortToCache({"10.0.0.1", 7001});
    const Bytes first = Contents();
    EXPECT_EQ(first, CacheFile().Int32(1).Entry("10.0.0.1", 7001, now, "wifi").bytes);

    // The file is removed so that a second write would show by bringing it back.
    RemoveFile(path);
    polls->SaveIpPortToCache({"10.0.0.1", 7001});
    EXPECT_FALSE(FileExists(path)) << "the same address within a day is not written again";

    // The new kind of network adds an entry. The second save on it replaces that entry, so the
    // count is 2 after three different addresses.
    networkType = "mobile";
    polls->SaveIpPortToCache({"10.0.0.2", 7002});
    polls->SaveIpPortToCache({"10.0.0.3", 7003});
    EXPECT_EQ(Contents(),
              CacheFile().Int32(2).Entry("10.0.0.1", 7001, now, "wifi").Entry("10.0.0.3", 7003, now, "mobile").bytes);
    EXPECT_EQ(polls->GetCacheMatchIpPort().ip, "10.0.0.3");
    EXPECT_EQ(polls->CheckNetWorkTypeHasCacheIpPort("wifi")->port, 7001);
    EXPECT_FALSE(polls->CheckNetWorkTypeHasCacheIpPort("none"));
}

TEST_F(IpPollManagerTest, HandsOutOnlyFreshEntriesOfThisNetworkThatWorkedWithoutAnApn) {
    // The three unfit entries come first, so "fresh" is returned only if each was passed over. An
    // entry exactly CACHE_EXPIRE_TIME old has expired; one unit younger is still good.
    WriteFile(CacheFile()
                  .Int32(4)
                  .Entry("old", 1, now - IpPollManager::CACHE_EXPIRE_TIME, "wifi")
                  .Entry("apn", 2, now, "wifi", 1)
                  .Entry("other", 3, now, "mobile")
                  .Entry("fresh", 4, now - IpPollManager::CACHE_EXPIRE_TIME + 1, "wifi"));
    Init();
    EXPECT_EQ(polls->GetCacheMatchIpPort().ip, "fresh");
    networkType = "none";
    EXPECT_EQ(polls->GetCacheMatchIpPort().ip, "");
    networkType = "mobile";
    EXPECT_EQ(polls->GetCacheMatchIpPort().ip, "other");
    // The same file and network as before, but with the cache switched off nothing is matched.
    polls->Init("game.example", 7000, {}, path, false);
    EXPECT_EQ(polls->GetCacheMatchIpPort().ip, "");
}

TEST_F(IpPollManagerTest, ReadsWhatItCanOfADamagedFile) {
    struct Case {
        std::string name;
        CacheFile file;
        std::vector<std::string> read;
        int errors;
    };
    const CacheFile entry = CacheFile().Entry("kept", 1, now, "wifi");
    // Three bytes cut from the end take "ile" from "mobile", so the last text promises six bytes
    // where three remain. The entry before it must survive.
    CacheFile truncated = CacheFile().Int32(2).Entry("kept", 1, now, "wifi").Entry("lost", 2, now, "mobile");
    truncated.bytes.resize(truncated.bytes.size() - 3);
    CacheFile longText = CacheFile().Int32(2).Entry("kept", 1, now, "wifi");
    // A length of 16383 bytes, and one byte.
    longText.bytes.insert(longText.bytes.end(), {0xFF, 0x7F, 'x'});
    // A count of 21 is one above the limit, so that file is passed over as a whole and without an
    // error, while the damaged ones keep what was read before the damage.
    const std::vector<Case> cases{
        {"no entries", CacheFile().Int32(0), {}, 0},
        {"too many", CacheFile().Int32(21).Entry("ignored", 1, now, "wifi"), {}, 0},
        {"cut short", truncated, {"kept"}, 1},
        {"a text longer than the file", longText, {"kept"}, 1},
    };
    for (const Case& c : cases) {
        WriteFile(c.file);
        // Points the manager at a path where no file was written before it returns to the real
        // one, so that entries found below do not stem from the previous case.
        polls->Init("", 0, {}, path + c.name, true);
        polls->Init("", 0, {}, path, true);
        std::vector<std::string> read;
        for (const char* type : {"wifi", "mobile"}) {
            if (const auto found = polls->CheckNetWorkTypeHasCacheIpPort(type)) read.push_back(found->ip);
        }
        EXPECT_EQ(read, c.read) << c.name;
        EXPECT_EQ(TakeLogs("Unable to read beyond the end of the stream"), c.errors) << c.name;
    }
}

TEST_F(IpPollManagerTest, AFullCacheStillWritesAFileThatItCanRead) {
    Init();
    // The loop runs once more than there are places: "net0" to "net20" for 20 entries, so the last
    // save must push one out.
    for (int i = 0; i <= IpPollManager::MAX_CACHE_IP_PORT; ++i) {
        networkType = "net" + std::to_string(i);
        polls->SaveIpPortToCache({"10.0.0." + std::to_string(i), 7000 + i});
    }
    const Bytes file = Contents();
    // The count is stored lowest byte first, and 20 fits into that byte.
    EXPECT_EQ(file[0], IpPollManager::MAX_CACHE_IP_PORT);
    // Moves away from the file and back, so that the entries below are read from disk. networkType
    // is still "net20", hence the address ending in 20.
    polls->Init("", 0, {}, "", true);
    Init();
    EXPECT_EQ(polls->GetCacheMatchIpPort().ip, "10.0.0.20");
    EXPECT_FALSE(polls->CheckNetWorkTypeHasCacheIpPort("net0")) << "the oldest made room";
    EXPECT_TRUE(polls->CheckNetWorkTypeHasCacheIpPort("net1"));
}

}  // namespace
}  // namespace qz
