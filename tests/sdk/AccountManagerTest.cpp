/*
 * Runs the account manager against scripted Google and Apple sign-in services and compares the
 * answers it gives, including the thread they arrive on. The fixture plugs both services in; a
 * test then initialises the proxies it needs, calls the manager with a recording callback, and
 * lets worker threads and frames run until the answers are in. The Apple tests also follow the
 * account that is stored in the preferences, from its JSON text to the mode of the file. The
 * captured logs are searched to show that tokens stay out of them.
 */
#include <sys/stat.h>

#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/services/SignInServices.h"
#include "runtime/io/File.h"
#include "runtime/json/JsonMapper.h"
#include "sdk/account/QZAccountManager.h"
#include "sdk/proxies/SignInProxies.h"
#include "tests/sdk/SdkTest.h"

namespace qz {
namespace {

using engine::AppleSignInService;
using engine::GoogleSignInService;
using engine::Preferences;
using testing::ElementsAre;

/// Answers from another thread, as it is told to.
struct ScriptedGoogle : GoogleSignInService {
    explicit ScriptedGoogle(test::Workers& workers) : workers(workers) {}

    void Activate() override {}
    void Authenticate(Mode mode, const Delegate<void(Status)>& done) override {
        modes.push_back(mode);
        // The status is copied while the job is being queued, so the worker never reads the member
        // and a test may change it for the next call.
        workers.Later([done, status = status] { done(status); });
    }
    void RequestServerSideAccess(bool forceRefresh, const Delegate<void(const std::string&)>& done) override {
        refreshed = forceRefresh;
        workers.Later([done, code = code] { done(code); });
    }
    User LocalUser() override { return {"g-17", "Ann"}; }

    test::Workers& workers;
    Status status = Status::Success;
    std::string code = "SERVERCODE-1";
    std::vector<Mode> modes;
    bool refreshed = false;
};

struct ScriptedApple : AppleSignInService {
    explicit ScriptedApple(test::Workers& workers) : workers(workers) {}

    bool IsSupported() override { return true; }
    void SignIn(Scope scope, const Delegate<void(const Credential&)>& done, const ErrorHandler& failed) override {
        asked = scope;
        // A scripted error wins over the credential, and exactly one of the two callbacks runs.
        // Both values are copied before the job is queued.
        workers.Later([=, error = error, credential = credential] { error ? failed(*error) : done(credential); });
    }
    void GetCredentialState(const std::string& user, const Delegate<void(CredentialState)>& done,
                            const ErrorHandler& failed) override {
        checkedUser = user;
        workers.Later([=, error = error, state = state] { error ? failed(*error) : done(state); });
    }

    test::Workers& workers;
    Credential credential{.isAppleId = true,
                          .user = "apple-5",
                          .identityToken = ToBytes("IDTOKEN-SECRET"),
                          .authorizationCode = ToBytes("AUTHCODE-SECRET"),
                          .nickname = "Bo"};
    std::optional<ErrorCode> error;
    CredentialState state = CredentialState::Authorized;
    Scope asked;
    // Stays empty until a credential check is requested, so a test can prove that the service was
    // not asked.
    std::string checkedUser;
};

// Equality compares all four members, so matching an expected answer also proves the thread it was
// delivered on.
struct Answer {
    QZAccountErrCode code;
    std::optional<QZAccount> account;
    std::string rawData;
    bool onMainThread;

    bool operator==(const Answer&) const = default;
};

class AccountManager : public test::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // No proxy is initialised here. Each test does that for the account types it needs, and
        // the first one relies on Google being left out.
        GoogleSignInService::Plug(google);
        AppleSignInService::Plug(apple);
    }

    QZAccountCallback Record() {
        return [this](QZAccountErrCode code, const std::optional<QZAccount>& account, const std::string& rawData) {
            // The thread has to be noted during the callback, because it can no longer be found
            // out when the answers are compared.
            answers.push_back({code, account, rawData, std::this_thread::get_id() == mainThread});
        };
    }
    /// Runs frames until the services have answered and their answers have been delivered.
    void Settle() {
        // A sign-in can take two rounds: with Google, the authentication answer is followed by a
        // request for the server code. Each join waits for the worker jobs, and the frames after
        // it let the main thread take up what they reported.
        workers.Join();
        Step();
        workers.Join();
        Step(2);
    }

    // The test keeps a share of each service so that it can change the script between calls and
    // read back what was asked.
    std::shared_ptr<ScriptedGoogle> google = std::make_shared<ScriptedGoogle>(workers);
    std::shared_ptr<ScriptedApple> apple = std::make_shared<ScriptedApple>(workers);
    std::vector<Answer> answers;
    const std::thread::id mainThread = std::this_thread::get_id();
    QZAccountManager& manager = *QZAccountManager::Instance();
};

TEST_F(AccountManager, AServiceWhoseProxyHasNotMadeItAvailableIsRefusedAtOnce) {
    // Refused although a scripted service is plugged in, because the Google proxy has not been
    // initialised.
    manager.Login(QZAccountType::Google, Record());
    engine::Application::Get().platform = engine::Platform::Android;
    // Replaces the scripted service, which says it is supported, with the plain base class. Apple
    // is then refused even though its proxy is initialised.
    AppleSignInService::Plug(std::make_shared<AppleSignInService>());
    QZAppleAuthProxy::Instance()->Init({});
    manager.QuickLogin(QZAccountType::Apple, Record());
    // A refusal must also cope with an empty callback; it adds nothing to the recorded answers.
    manager.Login(QZAccountType::Facebook, {});
    // No frame has run since the calls, so both refusals must have been delivered inside them.
    EXPECT_THAT(answers,
                ElementsAre(Answer{QZAccountErrCode::NotSupport, {}, "Not Support: Google with Android", true},
                            Answer{QZAccountErrCode::NotSupport, {}, "Not Support: Apple with Android", true}));
    EXPECT_FALSE(manager.IsSupport(static_cast<QZAccountType>(9)));
}

TEST_F(AccountManager, GoogleAnswersEachOutcomeOnTheMainThread) {
    QZGoogleProxy::Instance()->Init({});
    using Status = GoogleSignInService::Status;
    // Each row holds the scripted status, the server code and the single answer expected. The
    // second row shows that authenticating is not enough: without a server code the sign-in ends
    // as an error.
    const std::tuple<Status, std::string, Answer> cases[] = {
        {Status::Success,
         "SERVERCODE-1",
         {QZAccountErrCode::Success, QZAccount{.IdToken = "SERVERCODE-1", .DisplayName = "Ann", .UserId = "g-17"}, "",
          true}},
        {Status::Success, "", {QZAccountErrCode::Error, {}, "Token is null", true}},
        {Status::Canceled, "", {QZAccountErrCode::Cancel, {}, "Login Canceled", true}},
        {Status::InternalError, "", {QZAccountErrCode::Error, {}, "Login Error", true}},
    };
    for (const auto& [status, code, expected] : cases) {
        google->status = status;
        google->code = code;
        answers.clear();
        manager.Login(QZAccountType::Google, Record());
        // Even if the worker has already finished, its answer has to wait for a frame, so nothing
        // may be recorded yet.
        EXPECT_TRUE(answers.empty()) << "answered inside the call";
        Settle();
        EXPECT_THAT(answers, ElementsAre(expected));
    }
    // The flag starts as false, so true shows that the server code was requested with a forced
    // refresh.
    EXPECT_TRUE(google->refreshed);
    // Two rows authenticate successfully but only one line is expected, so the row without a
    // server code must not log a success.
    EXPECT_EQ(TakeLogs("AnnManuallyAuthenticate Success"), 1);
    EXPECT_EQ(TakeLogs("SERVERCODE-1"), 0);

    // The modes are kept in call order: the front belongs to the first Login and the back to this
    // quick login, which is made without a callback.
    manager.QuickLogin(QZAccountType::Google, {});
    Settle();
    EXPECT_EQ(google->modes.back(), GoogleSignInService::Mode::Automatic);
    EXPECT_EQ(google->modes.front(), GoogleSignInService::Mode::UserDriven);
}

TEST_F(AccountManager, AnAppleSignInIsStoredForOnlyTheOwnerAndSignsInQuicklyUntilRevoked) {
    QZAppleAuthProxy::Instance()->Init({});
    manager.Login(QZAccountType::Apple, Record());
    Settle();
    const QZAccount account{
        .IdToken = "IDTOKEN-SECRET", .AuthCode = "AUTHCODE-SECRET", .DisplayName = "Bo", .UserId = "apple-5"};
    EXPECT_TRUE(apple->asked.fullName);
    EXPECT_FALSE(apple->asked.email);
    EXPECT_THAT(answers, ElementsAre(Answer{QZAccountErrCode::Success, account, "", true}));
    // The text is compared literally, so renaming or reordering the members of the stored account
    // breaks this line.
    EXPECT_EQ(Preferences::GetString("QZPrefsUserId"),
              R"({"IdToken":"IDTOKEN-SECRET","AuthCode":"AUTHCODE-SECRET","DisplayName":"Bo","UserId":"apple-5"})");

    Preferences::Save();
    const std::string file = engine::Application::Get().preferencesPath;
    struct stat status{};
    ASSERT_EQ(stat(file.c_str(), &status), 0);
    // The mask keeps the nine permission bits; 0600 lets the owner read and write and gives group
    // and others nothing.
    EXPECT_EQ(status.st_mode & 0777, 0600);
    // Confirms that the file whose mode was just checked is really the one that holds the account.
    EXPECT_THAT(ReadTextFile(file), testing::HasSubstr("IDTOKEN-SECRET"));

    answers.clear();
    manager.QuickLogin(QZAccountType::Apple, Record());
    Settle();
    EXPECT_EQ(apple->checkedUser, "apple-5");
    // The raw data tells the two ways apart: a fresh sign-in leaves it empty, while an answer from
    // the stored account says "local account".
    EXPECT_THAT(answers, ElementsAre(Answer{QZAccountErrCode::Success, account, "local account", true}));

    using State = AppleSignInService::CredentialState;
    for (const auto& [state, text] :
         {std::pair(State::Revoked, "user revoked"), std::pair(State::NotFound, "user revoked"),
          std::pair(State::Transferred, "unknown error")}) {
        // The round before has removed the entry. Without a new one the quick login would be
        // refused before the service is asked for the state.
        Preferences::SetString("QZPrefsUserId", ToJson(Value::Of(account)).Dump());
        apple->state = state;
        answers.clear();
        manager.QuickLogin(QZAccountType::Apple, Record());
        Settle();
        EXPECT_THAT(answers, ElementsAre(Answer{QZAccountErrCode::Error, {}, text, true}));
        EXPECT_FALSE(Preferences::HasKey("QZPrefsUserId"));
    }
    for (const char* secret : {"IDTOKEN-SECRET", "AUTHCODE-SECRET"}) EXPECT_EQ(TakeLogs(secret), 0);
}

TEST_F(AccountManager, AnAppleQuickLoginWithoutAReadableAccountIsAnsweredAtOnce) {
    QZAppleAuthProxy::Instance()->Init({});
    // The texts fail in different ways: broken JSON, JSON that is null or an array where an object
    // is needed, and an object whose IdToken is a number.
    for (const char* stored : {"", "{not json", "null", "[1,2]", R"({"IdToken":5})"}) {
        SCOPED_TRACE(stored);
        Preferences::SetString("QZPrefsUserId", stored);
        answers.clear();
        manager.QuickLogin(QZAccountType::Apple, Record());
        // There is no Settle before this check, so the refusal must come from within the call.
        EXPECT_THAT(answers, ElementsAre(Answer{QZAccountErrCode::Error, {}, "not exist quick login user", true}));
    }
    // The unreadable entry is gone after the last round, and the empty user below shows that the
    // service was not consulted.
    EXPECT_FALSE(Preferences::HasKey("QZPrefsUserId"));
    EXPECT_TRUE(apple->checkedUser.empty());
}

TEST_F(AccountManager, AppleFailuresAreAnsweredByTheirCodes) {
    QZAppleAuthProxy::Instance()->Init({});
    using Error = AppleSignInService::ErrorCode;
    // The four sign-ins share one list of answers, so each is settled before the script changes
    // for the next.
    apple->error = Error::Canceled;
    manager.Login(QZAccountType::Apple, Record());
    Settle();
    apple->error = Error::Failed;
    manager.Login(QZAccountType::Apple, Record());
    Settle();
    // A remaining error would hide the credential, so it is cleared before the two cases that
    // depend on the credential.
    apple->error.reset();
    apple->credential.isAppleId = false;
    manager.Login(QZAccountType::Apple, Record());
    Settle();
    // The byte 0xFF never occurs in valid UTF-8. The token 't', 0xFF therefore becomes "t"
    // followed by the replacement character U+FFFD, and the sign-in still succeeds.
    apple->credential = {.isAppleId = true, .user = "apple-6", .identityToken = {'t', 0xFF}};
    manager.Login(QZAccountType::Apple, Record());
    Settle();

    EXPECT_THAT(
        answers,
        ElementsAre(Answer{QZAccountErrCode::Cancel, {}, "Canceled", true},
                    Answer{QZAccountErrCode::Error, {}, "Failed", true},
                    Answer{QZAccountErrCode::Error, {}, "can not covert credential to IAppleIDCredential", true},
                    Answer{QZAccountErrCode::Success, QZAccount{.IdToken = "t\uFFFD", .UserId = "apple-6"}, "", true}));
    // Reading the stored entry back must give the account that was answered, replaced character
    // included.
    EXPECT_EQ(FromJson<QZAccount>(Json::Parse(Preferences::GetString("QZPrefsUserId"))), answers.back().account);
}

TEST_F(AccountManager, ALineSignInAndALogoutDoNothing) {
    QZLineProxy::Instance()->Init({});
    QZAppleAuthProxy::Instance()->Init({});
    // The content does not matter; the entry only has to survive the Apple logout below.
    Preferences::SetString("QZPrefsUserId", "{}");
    manager.Login(QZAccountType::Line, Record());
    manager.QuickLogin(QZAccountType::Line, Record());
    manager.Logout(QZAccountType::Apple);
    Settle();
    // Line counts as supported once its proxy is initialised, yet neither of its calls is
    // answered, not even with an error.
    EXPECT_TRUE(manager.IsSupport(QZAccountType::Line));
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(Preferences::HasKey("QZPrefsUserId"));
}

}  // namespace
}  // namespace qz
