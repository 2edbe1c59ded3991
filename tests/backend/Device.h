/*
 * Lets a test use the callback-based save client as if its calls were synchronous: each helper
 * starts a request, waits for it, dispatches the answer and returns it. The home folder outlives
 * the client, so a restart finds the store that the last client left. Between quit and restart
 * there is no client, and only the settings and the store's path may be used.
 */
#pragma once

#include "platform/backend/Backend.h"
#include "platform/runtime/Files.h"
#include "tests/support/SaveServer.h"

#include <gmock/gmock.h>

#include <optional>

namespace nl {

/// A player's device: a home folder and a save client whose requests are waited for.
class Device {
public:
    static constexpr auto TYPE = "Savegame";
    // What `load` gives in place of an entity.
    static constexpr auto NO_SUCH_ENTITY = "no such entity";
    static constexpr auto COULD_NOT_TELL = "could not tell";

    explicit Device(const std::string& serverUrl = "", const std::string& authorities = "")
        : settings_{.gameId = "test", .gameKey = "key", .home = home_.path(), .authorities = authorities} {
        restart(serverUrl);
    }

    void restart(const std::string& serverUrl) {
        settings_.serverUrl = serverUrl;
        // The old client is destroyed before the new one is built, so the two never hold the store
        // together. If the new one throws, the device is left without a client.
        backend_.emplace(settings_);
    }
    void quit() { backend_.reset(); }

    Backend& backend() { return *backend_; }
    const Player& player() const { return backend_->currentPlayer(); }
    const BackendSettings& settings() const { return settings_; }
    std::filesystem::path store() const { return home_.path() / "saves.db"; }

    bool save(const std::string& id, const std::string& fields) {
        return await<bool>([&](auto done) { backend_->save(TYPE, id, fields, done); });
    }

    bool remove(const std::string& id) {
        return await<bool>([&](auto done) { backend_->remove(TYPE, id, done); });
    }

    std::string load(const std::string& id) {
        const auto result = await<LoadResult>([&](auto done) { backend_->load(TYPE, id, done); });
        if (result.status == LoadStatus::Found) {
            return result.fields;
        }
        return result.status == LoadStatus::NoSuchEntity ? NO_SUCH_ENTITY : COULD_NOT_TELL;
    }

    LoginResult attemptLogin(const std::string& address) {
        return await<LoginResult>([&](auto done) { backend_->logIn(address, done); });
    }

    // The first attempt has a link mailed, confirming that link approves it, and the second
    // attempt collects the log-in.
    void logIn(const SaveServer& server, const std::string& address) {
        ASSERT_EQ(attemptLogin(address), LoginResult::ConfirmationSent);
        ASSERT_EQ(server.confirm(server.lastLink()), 200);
        ASSERT_EQ(attemptLogin(address), LoginResult::LoggedIn);
    }

private:
    template <class Answer, class Request>
    Answer await(Request request) {
        std::optional<Answer> answer;
        request([&answer](const Answer& given) { answer = given; });
        backend_->settle();
        EXPECT_FALSE(answer) << "answers come only from dispatch";
        backend_->dispatch();
        // Throws when no answer was dispatched, so a lost callback fails the test instead of
        // yielding a made-up value.
        return answer.value();
    }

    // Must stay first: the settings take their path from it, and as members are destroyed in
    // reverse, the client is gone before its folder.
    TemporaryFolder home_;
    BackendSettings settings_;
    std::optional<Backend> backend_;
};

/// An entity that can be told from others by its number.
inline std::string entity(int number, std::size_t padding = 0) {
    // For example, entity(1, 3) gives {"n":1,"text":"ébbb"}; the é puts a character outside ASCII
    // into each entity.
    return R"({"n":)" + std::to_string(number) + R"(,"text":"é)" +
           std::string(padding, static_cast<char>('a' + number % 26)) + R"("})";
}

} // namespace nl
