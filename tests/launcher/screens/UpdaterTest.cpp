#include "launcher/Updater.h"

#include <gmock/gmock.h>

#include "base/Log.h"
#include "base/Runtime.h"
#include "platform/Device.h"
#include "protocol/Signing.h"
#include "sandbox/Sandbox.h"

namespace lantern {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// Signed by the sandbox's key, as the update that brought it was.
std::string listOf(const std::string& version, const TextMap& files) {
    FileList list{.version = version};
    for (const auto& [name, bytes] : files)
        list.fileInfoList.push_back({name, fileDataMd5(bytes), sha256(bytes), std::ssize(bytes)});
    const TextMap settings = parseTextMap(readFile(packagedContent() / "sandbox.json").value()).value();
    list.signature = sign(settings.at("update_signing_key"), signedText(list)).value();
    return fileListText(list);
}

/// A phone that has had one update, and a sandbox that publishes the next.
class UpdaterTest : public testing::Test {
protected:
    /// One start of the app.
    struct Start : Subscriptions {
        Start(UpdaterTest& test) : runtime(test.clock, Files(test.phone->path())) {
            useOneWebHost(runtime.deployment, fmt::format("127.0.0.1:{}", test.server.webPort()));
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
            server.poll();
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
    TemporaryFolder serverHome;
    sandbox::Sandbox server{clock, {.home = serverHome.path()}};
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
    const std::string otherKey =
        "-----BEGIN PRIVATE KEY-----\nMC4CAQAwBQYDK2VwBCIEILMMYHCiua0/DCTZNk/6413tWOjN5LINcolnlVu8k7so\n"
        "-----END PRIVATE KEY-----\n";
    const std::string signatures[] = {"", sign(otherKey, signedText(forged)).value(), forged.signature};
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

TEST_F(UpdaterTest, OnlyASoundLauncherPackageReplacesTheOldOneAndRestartsOnce) {
    const std::string packaged = readFile(packagedContent() / "launcher.zip").value();
    ASSERT_TRUE(writeFile(shelf() / "launcher.zip", packaged.substr(0, packaged.size() / 2)));
    EXPECT_THAT(run()->device->native.calls(), Contains(HasSubstr("[0x01]")));
    EXPECT_FALSE(readFile(updates() / "launcher.zip"));

    const std::string emptyArchive = "PK\x05\x06" + std::string(18, '\0');
    ASSERT_TRUE(writeFile(shelf() / "launcher.zip", emptyArchive));
    EXPECT_TRUE(run()->replaced);
    expectUpdated(*run());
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

TEST(FileList, ThePackagedListDescribesThePackagedFiles) {
    const FileList list = parseFileList(readFile(packagedContent() / "flist").value()).value();
    EXPECT_EQ(list.version, gameVersion);
    const FileList::Entry& entry = list.fileInfoList.at(0);
    EXPECT_EQ(fileDataMd5(readFile(packagedContent() / entry.name).value()), entry.code);
    EXPECT_EQ(fileDataMd5("abc"), md5("616263"));
}

}  // namespace
}  // namespace lantern
