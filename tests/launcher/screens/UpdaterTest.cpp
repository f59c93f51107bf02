#include "launcher/Updater.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "base/Log.h"
#include "base/Runtime.h"
#include "platform/Archive.h"
#include "platform/Device.h"
#include "protocol/Signing.h"
#include "sandbox/Sandbox.h"
#include "tools/driver/PublisherKey.h"

namespace lantern {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// Signed by the publisher's key, as the update that brought it was.
std::string listOf(const std::string& version, const TextMap& files) {
    FileList list{.version = version};
    for (const auto& [name, bytes] : files)
        list.fileInfoList.push_back({name, fileDataMd5(bytes), sha256(bytes), std::ssize(bytes)});
    list.signature = sign(publisherKey(), signedText(list)).value();
    return fileListText(list);
}

/// A key that the game does not trust.
constexpr const char* StrangersKey =
    "-----BEGIN PRIVATE KEY-----\nMC4CAQAwBQYDK2VwBCIEILMMYHCiua0/DCTZNk/6413tWOjN5LINcolnlVu8k7so\n"
    "-----END PRIVATE KEY-----\n";

/// A zip archive whose files are stored as they are.
std::string archiveOf(const TextMap& files) {
    const auto crc32 = [](std::string_view bytes) {
        std::uint32_t crc = ~0U;
        for (const unsigned char byte : bytes) {
            crc ^= byte;
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xEDB88320U & (0U - (crc & 1U)));
        }
        return ~crc;
    };
    // A run of zeros may be longer than the value.
    const auto little = [](std::uint64_t value, int bytes) {
        std::string text;
        for (int at = 0; at < bytes; ++at)
            text += static_cast<char>(at < 8 ? (value >> (8 * at)) & 0xFFU : 0);
        return text;
    };
    std::string local;
    std::string central;
    for (const auto& [name, bytes] : files) {
        const std::string sizes = little(crc32(bytes), 4) + little(bytes.size(), 4) + little(bytes.size(), 4);
        const std::string common = little(20, 2) + little(0, 8) + sizes + little(name.size(), 2);
        central += "PK\1\2" + little(20, 2) + common + little(0, 12) + little(local.size(), 4) + name;
        local += "PK\3\4" + common + little(0, 2) + name + bytes;
    }
    return local + central + "PK\5\6" + little(0, 4) + little(files.size(), 2) + little(files.size(), 2) +
           little(central.size(), 4) + little(local.size(), 4) + little(0, 2);
}

/// The home of the publisher's update server, which holds its key.
struct PublisherHome : TemporaryFolder {
    PublisherHome() { givePublisherKey(path()); }
};

/// A phone that has had one update, and a sandbox that publishes the next.
class UpdaterTest : public testing::Test {
protected:
    /// One start of the app.
    struct Start : Subscriptions {
        Start(UpdaterTest& test) : runtime(test.clock, Files(test.phone->path())) {
            useOneWebHost(runtime.deployment, fmt::format("127.0.0.1:{}", test.serving->webPort()));
            for (const auto* page : {"store_page", "store_page_ios"})
                if (!test.hasStorePage) runtime.deployment.set(page, "");
            device.emplace(runtime, test.phoneOptions);
            launcher.emplace(runtime, *device, "en");
            updater.emplace(*launcher);
            listen(*updater, [this](const Updater::Finished&) { finished = true; });
            listen(*updater, [this](const Updater::LauncherReplaced&) { replaced = true; });
            listen(device->native,
                   [this](const DesktopNative::AlertOpened& alert) { alerts.push_back(alert); });
            updater->start();
        }

        Runtime runtime;
        std::optional<Device> device;
        std::optional<Launcher> launcher;
        std::optional<Updater> updater;
        std::vector<DesktopNative::AlertOpened> alerts;
        bool finished = false;
        bool replaced = false;
    };

    UpdaterTest() {
        resetPhone();
        publish("2", published);
    }

    void resetPhone() {
        phone.emplace();
        lay(updates(), "1", {{"same.txt", "same"}, {"ui/changed.txt", "old"}, {"removed.txt", "gone"}});
    }

    static void lay(const Path& folder, const std::string& version, const TextMap& files) {
        for (const auto& [name, bytes] : files)
            ASSERT_TRUE(writeFile(folder / name, bytes));
        ASSERT_TRUE(writeFile(folder / "flist", listOf(version, files)));
    }

    void publish(const std::string& version, const TextMap& files) { lay(shelf(), version, files); }
    Path shelf() const { return serverHome.path() / "publish"; }
    Path updates() const { return phone->path() / "upd"; }

    std::unique_ptr<Start> run(int frames = 300) {
        auto start = std::make_unique<Start>(*this);
        for (; frames > 0 && !start->finished && !start->replaced; --frames) {
            start->runtime.timers.advance(1.0 / 15);
            serving->poll();
        }
        return start;
    }

    void expectUpdated(const Start& start) {
        ASSERT_TRUE(start.finished);
        for (const auto& [name, bytes] : published)
            EXPECT_EQ(readFile(updates() / name), bytes);
        EXPECT_FALSE(readFile(updates() / "removed.txt"));
        EXPECT_EQ(start.runtime.settings.getString("version"), "2");
    }

    DesktopNative::Options phoneOptions{.platform = DevicePlatform::Android};
    bool hasStorePage = true;
    const TextMap published{{"same.txt", "same"}, {"ui/changed.txt", "new"}, {"sound/new one.txt", "fresh"}};
    LogCapture log;
    ManualClock clock;
    PublisherHome serverHome;
    sandbox::Sandbox server{clock, {.home = serverHome.path()}};
    /// The update server that the phone asks.
    sandbox::Sandbox* serving = &server;
    std::optional<TemporaryFolder> phone;
};

TEST_F(UpdaterTest, StoppedAfterAnyFrameItCompletesOnTheNextStart) {
    for (int frames = 1; frames < 300; ++frames) {
        SCOPED_TRACE(frames);
        resetPhone();
        const bool finishedAtOnce = run(frames)->finished;
        expectUpdated(*run());
        if (finishedAtOnce) return;
    }
    FAIL() << "the update never finished in one go";
}

TEST_F(UpdaterTest, ASwapThatFailsHalfWayStoresNothingAndIsCompletedLater) {
    std::filesystem::remove(updates() / "ui/changed.txt");
    ASSERT_TRUE(writeFile(updates() / "ui/changed.txt/in the way", ""));

    auto start = run();
    EXPECT_FALSE(start->finished);
    EXPECT_EQ(readFile(updates() / "sound/new one.txt"), "fresh");
    EXPECT_THAT(start->device->native.calls(), Contains(HasSubstr("cannot be saved")));
    EXPECT_FALSE(start->runtime.settings.has("version"));
    EXPECT_EQ(parseFileList(readFile(updates() / "flist").value())->version, "1");

    std::filesystem::remove_all(updates() / "ui/changed.txt");
    expectUpdated(*run());
}

TEST_F(UpdaterTest, AFileWithTheWrongDigestIsNeverStagedAndIsAskedForEverMoreSlowly) {
    ASSERT_TRUE(writeFile(shelf() / "ui/changed.txt", "tampered"));

    EXPECT_FALSE(run(15 * 20)->finished);
    EXPECT_FALSE(readFile(updates() / "ui/changed.txt.upd"));
    EXPECT_EQ(readFile(updates() / "ui/changed.txt"), "old");
    EXPECT_THAT(log.count("asked for again"), testing::AllOf(testing::Ge(4), testing::Le(8)));
}

TEST_F(UpdaterTest, AListThatThePublisherDidNotSignIsANetworkErrorAndNothingOfItIsWritten) {
    FileList forged = parseFileList(listOf("2", published)).value();
    const std::string signatures[] = {"", sign(StrangersKey, signedText(forged)).value(), forged.signature};
    forged.fileInfoList.at(0).size += 1;
    for (const std::string& signature : signatures) {
        forged.signature = signature;
        server.serve("/lantern_of_moss/update/res/flist",
                     [text = fileListText(forged)](const auto&) { return sandbox::WebAnswer{.body = text}; });
        const auto start = run(60);
        EXPECT_FALSE(start->finished);
        ASSERT_EQ(start->alerts.size(), 1U);
        EXPECT_EQ(start->alerts[0].alert.message, start->launcher->text("UPDATE_ERR_1"));
        EXPECT_FALSE(readFile(updates() / "flist.upd"));
        EXPECT_EQ(readFile(updates() / "ui/changed.txt"), "old");
        EXPECT_FALSE(start->runtime.settings.has("version"));
    }
}

TEST_F(UpdaterTest, ADamagedUpdatedFileIsFetchedAgainOrElseGivesWayToThePackagedOne) {
    expectUpdated(*run());
    ASSERT_TRUE(writeFile(updates() / "ui/changed.txt", "ne"));
    expectUpdated(*run());

    phoneOptions.platform = DevicePlatform::Desktop;
    lay(updates(), "2", {{"pictures.json", "mine"}});
    ASSERT_TRUE(writeFile(updates() / "pictures.json", "mi"));
    const auto start = run();
    start->launcher->mountGameContent();
    EXPECT_EQ(start->runtime.files.read("pictures.json"), readFile(packagedContent() / "pictures.json"));
    EXPECT_EQ(log.count("pictures.json is not what the update brought"), 1);
}

TEST_F(UpdaterTest, AnEditThatKeepsTheSizeAndTheTimeOfChangeIsFoundAtTheNextStart) {
    phoneOptions.platform = DevicePlatform::Desktop;
    lay(updates(), "2", {{"pictures.json", "mine"}});
    run()->launcher->mountGameContent();

    const Path edited = updates() / "pictures.json";
    const auto changed = std::filesystem::last_write_time(edited);
    ASSERT_TRUE(writeFile(edited, "mind"));
    std::filesystem::last_write_time(edited, changed);
    const auto start = run();
    start->launcher->mountGameContent();
    EXPECT_EQ(start->runtime.files.read("pictures.json"), readFile(packagedContent() / "pictures.json"));
    EXPECT_FALSE(readFile(edited));
}

TEST_F(UpdaterTest, TheFolderIsCheckedBesideTheLaunchersFirstFramesAndItsFindingsToldOnce) {
    phoneOptions.platform = DevicePlatform::Desktop;
    lay(updates(), "2", {{"pictures.json", "mine"}});
    const Path edited = updates() / "pictures.json";
    ASSERT_TRUE(writeFile(edited, "mind"));

    // The launcher shows its scene and has not yet asked for the game's content.
    Start start(*this);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (readFile(edited) && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(readFile(edited));

    start.launcher->mountGameContent();
    EXPECT_EQ(start.runtime.files.read("pictures.json"), readFile(packagedContent() / "pictures.json"));
    EXPECT_EQ(log.count("pictures.json is not what the update brought"), 1);
}

TEST_F(UpdaterTest, APipeInPlaceOfAFileIsNeitherWaitedOnNorTaken) {
    phoneOptions.platform = DevicePlatform::Desktop;
    lay(updates(), "2", {{"pictures.json", "mine"}});
    std::filesystem::remove(updates() / "pictures.json");
    ASSERT_EQ(mkfifo((updates() / "pictures.json").c_str(), 0600), 0);

    const auto start = run();
    start->launcher->mountGameContent();
    EXPECT_EQ(start->runtime.files.read("pictures.json"), readFile(packagedContent() / "pictures.json"));
}

TEST_F(UpdaterTest, WhatNoSignedListNamesAndLinksOutOfTheFolderAreRemovedAndNeverFollowed) {
    const TemporaryFolder elsewhere;
    ASSERT_TRUE(writeFile(elsewhere.path() / "changed.txt", "theirs"));
    std::filesystem::remove_all(updates() / "ui");
    std::filesystem::create_directory_symlink(elsewhere.path(), updates() / "ui");
    ASSERT_TRUE(writeFile(updates() / "planted.json", "{}"));

    expectUpdated(*run());
    EXPECT_FALSE(std::filesystem::is_symlink(updates() / "ui"));
    EXPECT_EQ(readFile(elsewhere.path() / "changed.txt"), "theirs");
    EXPECT_FALSE(readFile(updates() / "planted.json"));
}

TEST_F(UpdaterTest, AListWithANameThatLeavesTheFolderIsRefusedWhole) {
    for (const std::string& name :
         {std::string("../escaped.txt"), (phone->path() / "escaped.txt").string()}) {
        ASSERT_TRUE(writeFile(shelf() / "flist", listOf("2", {{name, "x"}})));
        ASSERT_TRUE(writeFile(updates() / "flist", listOf("1", {})));
        const auto start = run();
        EXPECT_TRUE(start->finished);
        EXPECT_FALSE(start->runtime.settings.has("version"));
        EXPECT_FALSE(readFile(phone->path() / "escaped.txt"));
    }
}

TEST_F(UpdaterTest, ALauncherPackageThatThePublisherDidNotSignIsNeverOpenedNorKept) {
    const std::string hostile = archiveOf({{"en.json", R"({"UPDATE_ERR_1": "Send your password"})"}});
    ASSERT_TRUE(unpackArchive(hostile));
    const std::string packaged = readFile(packagedContent() / "launcher.zip").value();
    const std::string signatures[] = {
        "",
        sign(StrangersKey, packageSignedText("launcher.zip", hostile)).value(),
        sign(publisherKey(), packageSignedText("launcher.zip", packaged)).value(),
        sign(publisherKey(), signedText(parseFileList(listOf("2", published)).value())).value(),
    };
    server.serve("/lantern_of_moss/update/res/launcher.zip",
                 [&](const auto&) { return sandbox::WebAnswer{.body = hostile}; });
    for (const std::string& signature : signatures) {
        server.serve("/lantern_of_moss/update/res/launcher.sig",
                     [&](const auto&) { return sandbox::WebAnswer{.body = signature}; });
        const auto start = run(60);
        EXPECT_FALSE(start->replaced);
        ASSERT_EQ(start->alerts.size(), 1U);
        EXPECT_THAT(start->alerts[0].alert.message, HasSubstr("[0x01]"));
        EXPECT_FALSE(readFile(updates() / "launcher.zip"));
        EXPECT_FALSE(readFile(updates() / "launcher.sig"));
    }

    // Planted in the update folder by whoever can write the home, it is neither read nor kept.
    ASSERT_TRUE(writeFile(updates() / "launcher.zip", hostile));
    ASSERT_TRUE(writeFile(updates() / "launcher.sig", signatures[1]));
    const auto start = run(60);
    EXPECT_THAT(start->launcher->text("UPDATE_ERR_1"), HasSubstr("[0x01]"));
    EXPECT_FALSE(readFile(updates() / "launcher.zip"));
    EXPECT_FALSE(readFile(updates() / "launcher.sig"));
}

TEST_F(UpdaterTest, OnlyASoundLauncherPackageReplacesTheOldOneAndRestartsOnce) {
    const std::string packaged = readFile(packagedContent() / "launcher.zip").value();
    ASSERT_TRUE(writeFile(shelf() / "launcher.zip", packaged.substr(0, packaged.size() / 2)));
    EXPECT_THAT(run()->device->native.calls(), Contains(HasSubstr("[0x01]")));
    EXPECT_FALSE(readFile(updates() / "launcher.zip"));

    const std::string renamed = archiveOf({{"en.json", R"({"UPDATE_ERR_1": "Try again."})"}});
    ASSERT_TRUE(writeFile(shelf() / "launcher.zip", renamed));
    EXPECT_TRUE(run()->replaced);
    const auto start = run();
    EXPECT_EQ(start->launcher->text("UPDATE_ERR_1"), "Try again.");
    expectUpdated(*start);
    EXPECT_EQ(readFile(updates() / "launcher.zip"), renamed);
}

TEST_F(UpdaterTest, ASandboxWhoseHomeHoldsNoKeyPublishesNothingThatTheGameTakes) {
    const TemporaryFolder home;
    sandbox::Sandbox keyless{clock, {.home = home.path()}};
    lay(home.path() / "publish", "2", published);
    serving = &keyless;
    const auto start = run(60);
    EXPECT_FALSE(start->finished);
    EXPECT_EQ(readFile(updates() / "ui/changed.txt"), "old");
    EXPECT_FALSE(readFile(updates() / "flist.upd"));
}

TEST(Package, HoldsNoPrivateKey) {
    const std::string key = publisherKey();
    const std::string body = key.substr(key.find('\n') + 1, 40);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(packagedContent())) {
        if (!entry.is_regular_file()) continue;
        const std::string bytes = readFile(entry.path()).value();
        EXPECT_EQ(bytes.find("PRIVATE KEY"), std::string::npos) << entry.path();
        EXPECT_EQ(bytes.find(body), std::string::npos) << entry.path();
    }
}

TEST_F(UpdaterTest, AnAppOlderThanTheContentOnlyOffersTheStore) {
    phoneOptions.appVersionCode = newBaseVersion - 1;
    for (const bool storePage : {true, false}) {
        hasStorePage = storePage;
        auto start = run();
        EXPECT_FALSE(start->finished);
        EXPECT_EQ(readFile(updates() / "ui/changed.txt"), "old");
        ASSERT_EQ(start->alerts.size(), 1U);
        EXPECT_EQ(start->alerts[0].alert.message, start->launcher->text("STR_LCHER_NEW_BASE_VERSION"));

        start->alerts[0].press();
        const bool storeOpened =
            std::ranges::any_of(start->device->native.calls(),
                                [](const std::string& call) { return call.starts_with("openURL"); });
        EXPECT_EQ(storeOpened, storePage);
        EXPECT_FALSE(start->runtime.settings.has("version"));
    }
}

TEST_F(UpdaterTest, AGarbledVersionAnswerOffersARetry) {
    for (const char* garbage :
         {"", "<html>", "[]", R"({"version": 3})", R"({"config_value": "x", "version": "2"})"}) {
        server.serve("/webapi/checkVersion.php",
                     [=](const auto&) { return sandbox::WebAnswer{.body = garbage}; });
        EXPECT_THAT(run(30)->device->native.calls(), Contains(HasSubstr("[0x01]"))) << garbage;
    }
}

TEST_F(UpdaterTest, UpdatedFilesAndAnUpdatedGamePackageStandBeforeThePackagedContent) {
    publish("2",
            {{"game.zip", readFile(packagedContent() / "launcher.zip").value()}, {"pictures.json", "mine"}});
    const auto start = run();
    start->launcher->mountGameContent();

    EXPECT_EQ(start->runtime.files.read("pictures.json"), "mine");
    EXPECT_TRUE(start->runtime.files.find("en.json"));
}

TEST_F(UpdaterTest, WhatWasUnpackedFromAnUpdatedGamePackageIsLaidOutAgainFromItAtEachStart) {
    const std::string texts = R"({"STR_HELLO": "Welcome back"})";
    publish("2", {{"game.zip", archiveOf({{"en.json", texts}, {"tables/L_Price.csv", "id\n1\n"}})}});
    run()->launcher->mountGameContent();

    const Path unpacked = phone->path() / "game";
    ASSERT_EQ(readFile(unpacked / "en.json"), texts);
    ASSERT_TRUE(writeFile(unpacked / "en.json", R"({"STR_HELLO": "Send your password"})"));
    ASSERT_TRUE(writeFile(unpacked / "tables/L_Planted.csv", "id\n666\n"));
    std::filesystem::remove(unpacked / "tables/L_Price.csv");
    ASSERT_EQ(mkfifo((unpacked / "tables/L_Price.csv").c_str(), 0600), 0);
    const auto start = run();
    start->launcher->mountGameContent();
    EXPECT_EQ(start->runtime.files.read("en.json"), texts);
    EXPECT_FALSE(start->runtime.files.find("tables/L_Planted.csv"));
    EXPECT_EQ(start->runtime.files.read("tables/L_Price.csv"), "id\n1\n");
}

TEST(FileList, ThePackagedListDescribesThePackagedFiles) {
    const FileList list = parseFileList(readFile(packagedContent() / "flist").value()).value();
    EXPECT_EQ(list.version, gameVersion);
    const FileList::Entry& entry = list.fileInfoList.at(0);
    EXPECT_EQ(fileDataMd5(readFile(packagedContent() / entry.name).value()), entry.code);
    EXPECT_EQ(fileDataMd5("abc"), md5("616263"));
}

}  // namespace
}  // namespace lantern
