/*
 * Gathers what the screen shows and what the game would save into one JSON object for scripts to
 * print.
 */
#include "tools/drive/Driver.h"

#include "code/data/Arena.h"
#include "code/data/SaveDocument.h"
#include "code/utils/Audio.h"

#include <nlohmann/json.hpp>

namespace nl {
namespace {

using Json = nlohmann::json;

// Outside a battle the list is empty, not null.
Json foes() {
    Json list = Json::array();
    if (Arena::BATTLE_MODE) {
        for (const StatsPtr& foe : Arena::foes) {
            list.push_back({{"name", foe->name()}, {"hp", foe->hp}, {"maxhp", foe->maxhp}});
        }
    }
    return list;
}

} // namespace

std::string Driver::state() const {
    const std::optional<SaveDocument> save = GameData::toDocument();
    const Json state{
        {"screen", screenName()},
        {"texts", texts()},
        {"music", Audio::currentMusic.empty() ? Json() : Json(Audio::currentMusic)},
        {"foes", foes()},
        {"save", save ? save->toJson() : Json()},
    };
    // An indent of -1 keeps it to one line; invalid UTF-8 is replaced, where the default would
    // throw.
    return state.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace nl
