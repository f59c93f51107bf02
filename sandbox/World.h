#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "app/config/Tables.h"
#include "base/Clock.h"
#include "base/Deployment.h"
#include "base/Files.h"
#include "base/Random.h"
#include "protocol/Cipher.h"
#include "protocol/Command.h"

namespace lantern::sandbox {

class Database;

/// The one kingdom that the sandbox serves; also its id in the server list.
inline constexpr int KingdomID = 1;

/// Everything that the sandbox's rules work on: the saved state, tables, time and chance.
/// State is changed in memory; `commit` saves it and only then releases the messages that tell of it.
class World {
public:
    struct Letter {
        int playerID;
        CommandMessage message;
    };

    /// Throws if the database is damaged, and leaves it as it is.
    World(const Clock& clock, const Path& database, const Path& content, std::uint64_t seed);
    ~World();

    std::int64_t now() const { return clock_.seconds(); }
    const Tables& tables() const { return tables_; }
    Random& random() { return random_; }
    /// The settings and the cipher that the web services share with the client.
    const Deployment& deployment() const { return deployment_; }
    RC4Encrypt cipher() const { return RC4Encrypt(deployment_.get("cipher_key")); }

    std::optional<int> findAccount(const std::string& name) const;
    /// Player ids are never used twice.
    int addAccount(const std::string& name);
    std::string accountName(int playerID) const;
    std::vector<int> playerIDs() const;

    /// Ask again in every request: only what was asked for since the last commit is saved by the next.
    template <class State>
    State& state(int playerID) {
        return static_cast<State&>(record(playerID, State::default_instance()));
    }

    /// A record that belongs to no player, such as the map.
    template <class State>
    State& shared() {
        return state<State>(0);
    }

    /// The one instance of a class that is not saved, such as the hooks that families offer one another.
    template <class Service>
    Service& service() {
        auto& slot = services_[typeid(Service)];
        if (!slot) slot = std::make_shared<Service>();
        return *static_cast<Service*>(slot.get());
    }

    void post(int playerID, CommandMessage message);
    /// Saves, and returns what was posted since the last commit.
    std::vector<Letter> commit();
    void rollBack();

private:
    struct Record {
        std::unique_ptr<google::protobuf::Message> message;
        std::string saved;
        bool inUse = false;
    };

    google::protobuf::Message& record(int playerID, const google::protobuf::Message& prototype);

    const Clock& clock_;
    Files files_;
    Deployment deployment_{files_};
    Tables tables_;
    Random random_;
    std::unique_ptr<Database> database_;
    std::map<std::pair<int, const google::protobuf::Descriptor*>, Record> records_;
    std::map<std::type_index, std::shared_ptr<void>> services_;
    std::vector<Letter> outbox_;
};

}  // namespace lantern::sandbox
