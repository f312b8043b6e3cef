/*
 * Runs the sample's server script as a child process and talks to it as the client does: signed
 * requests for the version record at the file service, and scrambled login frames over a web
 * socket at the game server. SetUp writes the settings and a first record, starts the server,
 * reads the addresses it announces and only then sets up the client. Update goes through the
 * client's own update controller, Post sends a hand-made request, and Login plays one exchange
 * with the game server.
 */
#include <ctime>

#include "client/config/ConfigUpdateController.h"
#include "client/config/HttpSignUtility.h"
#include "engine/net/Network.h"
#include "engine/net/WebSocket.h"
#include "frame/core/event/EventCenter.h"
#include "frame/core/model/InstanceManager.h"
#include "runtime/Clock.h"
#include "runtime/io/File.h"
#include "runtime/text/Format.h"
#include "runtime/text/Text.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FrameworkTest.h"

namespace qz {
namespace {

using testing::HasSubstr;

constexpr std::string_view kEncryptKey = "k3y";

/// A game-server frame's message, as the client scrambles it before sending.
void Scramble(Bytes& frame) {
    for (std::size_t i = 2; i < frame.size(); ++i) frame[i] ^= kEncryptKey[(i - 2) % kEncryptKey.size()];
    // The first two bytes, the message number, stay as they are. In a frame of 7 bytes this swaps
    // byte 2 with 3 and 4 with 5, and byte 6 keeps its place.
    for (std::size_t i = 2; i + 1 < frame.size(); i += 2) std::swap(frame[i], frame[i + 1]);
}

void Unscramble(Bytes& frame) {
    // The steps of Scramble in reverse: the key byte depends on the position, so each byte has to
    // be back in its place before the XOR.
    for (std::size_t i = 2; i + 1 < frame.size(); i += 2) std::swap(frame[i], frame[i + 1]);
    for (std::size_t i = 2; i < frame.size(); ++i) frame[i] ^= kEncryptKey[(i - 2) % kEncryptKey.size()];
}

/// The sample's servers, with settings of their own, and a client that asks the file service for its version record.
class SampleServer : public test::FrameworkTest {
protected:
    void SetUp() override {
        const Json settings = Json::Parse(ReadTextFile(QZ_SOURCE_DIR "/sample/server/settings.json"));
        // Port 0 lets the system pick free ports; the real ones come with the addresses in the
        // server's ready line.
        for (const char* port : {"fileServicePort", "cdnPort", "gamePort"}) settings.Set(port, 0);
        settings.Set("encryptKey", std::string(kEncryptKey));
        settings.Set("cdnFolder", state / "cdn");
        settings.Set("signKeyFile", state / "secret/sign-key.txt");
        settings.Set("certificateFile", state / "secret/certificate.pem");
        settings.Set("privateKeyFile", state / "secret/private-key.pem");
        WriteAtomically(state / "settings.json", settings.Dump());
        Publish("1.0.1");
        server.emplace(std::vector<std::string>{"/usr/bin/python3", QZ_SOURCE_DIR "/sample/server/server.py",
                                                "--settings", state / "settings.json"});
        ASSERT_TRUE(server->WaitForOutput("ready ", 60)) << server->Output();
        const std::string output = server->Output();
        addresses = Json::Parse(SplitLines(output.substr(output.find("ready ") + 6)).at(0));
        // The test writes neither the certificate nor the sign key, so both are used only after
        // the server has said that it is ready.
        engine::Network::SetTrustFile(state / "secret/certificate.pem");

        // The file service takes only signatures of the present moment.
        Clock::StartStepping(DateTime::UnixEpoch() + TimeSpan::FromSeconds(static_cast<double>(std::time(nullptr))));
        FrameworkTest::SetUp();
        model = InstanceManager::GetModel<ConfigModel>();
        TakeLogs("需要设置服务器环境");
        model->fileServiceUrl = addresses["fileService"].AsText();
        model->ConfigNameList = {ConfigModel::CG_AndroidVersion()};
        ConfigModel::CG_Wexlo_Folder = "dummy";
        InstanceManager::GetModel<HttpModel>()->APPID = settings["appId"].AsText();
        InstanceManager::GetModel<HttpModel>()->SignKey = ReadTextFile(state / "secret/sign-key.txt");
        controller = InstanceManager::GetController<ConfigUpdateController>();
        EventCenter::instance().listen("ConfigRootUpdateFailed", Action([this] { outcome = "failed"; }), system);
    }

    void Publish(const std::string& versionName) {
        // The folder dummy has to match CG_Wexlo_Folder, under which the client asks for the
        // record.
        WriteAtomically(state / ("cdn/dummy/" + ConfigModel::CG_AndroidVersion()),
                        Json::Object({{"versionName", versionName}}).Dump());
    }

    /// Runs a configuration update and tells how it ended: the version record's name, or "failed".
    std::string Update() {
        // An outcome left from an earlier update would end the wait below at once.
        outcome.clear();
        controller->Dispose();
        model->SetTotalFileCount(0);
        controller->InitDownloader(
            [this](bool) { outcome = model->getConfig(ConfigModel::CG_AndroidVersion())["versionName"].AsText(); },
            nullptr, true);
        controller->StartUpdate();
        EXPECT_TRUE(StepUntil([&] { return !outcome.empty(); }, 0.002));
        return outcome;
    }

    std::string Post(const Json& body) {
        // The body goes out as it stands, without being signed here, so a test can send the same
        // signature twice.
        return test::RunProgram({"curl", "-sS", "--cacert", state / "secret/certificate.pem", "-H",
                                 "Content-Type: application/json", "--data-binary", body.Dump(),
                                 addresses["fileService"].AsText()});
    }

    /// Connects to the game server, logs in with the name and gives the reply's message, unscrambled. The connection
    /// is dropped, without a closing handshake, when `stop` is asked to.
    std::string Login(engine::WebSocket& socket, std::stop_source& stop, const std::string& name) {
        // Each optional is filled when its callback has run; the failure inside it then tells
        // whether the step went wrong.
        std::optional<engine::WebSocket::Failure> connected, sent, received;
        socket.Connect(addresses["game"].AsText(), stop.get_token(), [&](const auto& failure) { connected = failure; });
        EXPECT_TRUE(StepUntil([&] { return connected.has_value(); }, 0.01));
        if (!connected || *connected) return "not connected";

        // Message 1, LoginRequest: field 1, the name.
        Bytes frame{0, 1, 0x0A, static_cast<std::uint8_t>(name.size())};
        // For Ann the frame is 0, 1, 0x0A, 3 and the three letters. The length takes one byte,
        // which in protobuf's encoding covers names of up to 127 bytes.
        frame.insert(frame.end(), name.begin(), name.end());
        Scramble(frame);
        socket.Send(frame, [&](const auto& failure) { sent = failure; });
        Bytes reply(4096);
        int count = 0;
        socket.Receive(reply, [&](const auto& failure, const engine::WebSocket::Fragment& fragment) {
            received = failure;
            count = fragment.count;
        });
        EXPECT_TRUE(StepUntil([&] { return received.has_value(); }, 0.01));
        EXPECT_TRUE(sent && !*sent) << "the login was not sent";
        if (!received || *received) return "nothing received";
        // Cut to what arrived before unscrambling: with 7 bytes received, byte 6 would otherwise
        // be swapped with the unused byte behind it.
        reply.resize(count);
        Unscramble(reply);
        if (reply.size() < 2 || reply[0] * 256 + reply[1] != 2) return "not a LoginReply";
        return std::string(AsText(reply));
    }

    // Declared before the server, so that it is destroyed after it and the folder outlasts the
    // process object.
    test::TempFolder state;
    std::optional<test::ChildProcess> server;
    Json addresses;
    std::shared_ptr<ConfigModel> model;
    std::shared_ptr<ConfigUpdateController> controller;
    std::string outcome;
};

TEST_F(SampleServer, AnswersTheClientsSignedRequestWithTheRecordAsPublished) {
    EXPECT_EQ(Update(), "1.0.1");
    // A new record has a new address, since the client never fetches one address twice.
    Publish("1.0.2");
    EXPECT_EQ(Update(), "1.0.2");
}

TEST_F(SampleServer, RefusesAWrongKeyAndAReplayedSignature) {
    InstanceManager::GetModel<HttpModel>()->SignKey = std::string(32, '0');
    EXPECT_EQ(Update(), "failed");
    EXPECT_EQ(TakeLogs("根配置获取失败：wrong signature"), 1);

    InstanceManager::GetModel<HttpModel>()->SignKey = ReadTextFile(state / "secret/sign-key.txt");
    const Json body = Json::Object();
    HttpSignUtility::SignJson(body);
    // The list can be added after signing, since the signature is made from the app id, nonce,
    // time and key alone.
    body.Set("list", Json::Array({Json::Object({{"name", "dummy/" + ConfigModel::CG_AndroidVersion()}, {"type", 1}})}));
    EXPECT_THAT(Post(body), HasSubstr(R"("data")"));
    EXPECT_EQ(Post(body), R"({"code": 401, "msg": "nonce already used"})");

    // This file exists, one level above the CDN folder, so the 404 does not come from a missing
    // file. A fresh nonce and a new signature are needed, or the answer would be the 401 from
    // above.
    body.Set("list", Json::Array({Json::Object({{"name", "../settings.json"}})}));
    body.Set("nonce", "1234");
    body.Set("sign", HttpSignUtility::EncryptMD5_32(
                         Format("app_id=10001&nonce=1234&ts={0}&key={1}", body["ts"], HttpSignUtility::httpSignKey())));
    EXPECT_THAT(Post(body), HasSubstr(R"("code": 404)"));
}

TEST_F(SampleServer, TheGameServerGreetsALoginInScrambledFramesOverTls) {
    // Scrambling hides nothing from whoever is on the way: the login crosses only over TLS.
    EXPECT_THAT(addresses["game"].AsText(), testing::StartsWith("wss://"));
    engine::WebSocket socket;
    std::stop_source stop;
    EXPECT_THAT(Login(socket, stop, "Ann"), HasSubstr("Hello, Ann!"));
}

TEST_F(SampleServer, AClientThatDropsItsConnectionEndsOnlyItsOwnGame) {
    {
        engine::WebSocket socket;
        std::stop_source stop;
        ASSERT_THAT(Login(socket, stop, "Ann"), HasSubstr("Hello, Ann!"));
        // As the client does when it quits: no closing handshake.
        stop.request_stop();
    }
    engine::WebSocket socket;
    std::stop_source stop;
    EXPECT_THAT(Login(socket, stop, "Bob"), HasSubstr("Hello, Bob!"));
    // Python prints a traceback for an uncaught error, so none in the output means that the
    // dropped connection caused no such error there.
    EXPECT_THAT(server->Output(), testing::Not(HasSubstr("Traceback")));
}

}  // namespace
}  // namespace qz
