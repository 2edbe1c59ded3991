/*
 * Turns a line into what is seen and heard: a balloon, portraits, the skip button and a voice.
 * prepare() has to come before draw(), since it settles the layout and who stands on each side. In
 * the plot layout a shaded strip and the large portraits lie behind the balloon; otherwise the
 * balloon stands over the speaking figure or battle puppet, if one is found.
 */
#include "code/conv/Speech.h"

#include "code/battle/Model.h"
#include "code/conv/BattleTalk.h"
#include "code/data/Arena.h"
#include "code/data/Character.h"
#include "code/data/GameData.h"
#include "code/data/world/Room.h"
#include "code/field/Field.h"
#include "code/utils/Assets.h"
#include "code/utils/Audio.h"
#include "code/utils/Screen.h"

#include <fmt/core.h>

namespace nl {
namespace {

/// From the screen's top right corner.
constexpr Point SKIP_BUTTON_AT{-39, 5};
constexpr double BACKDROP_OPACITY = 0.4;

Point pointOf(Tile tile) {
    return {static_cast<double>(tile.x), static_cast<double>(tile.y)};
}

std::shared_ptr<FieldObject> figureOf(const Line& line, const Speech::Setting& setting) {
    // No id means the thing spoken to; an id is looked up in the room, and may not be found there.
    if (line.speaker.id.empty()) {
        return setting.talking;
    }
    return Field::room ? Field::room->findPerson(line.speaker.id) : nullptr;
}

Balloon::Heading headingOf(const Line& line, const FieldObject* talking) {
    // Comes first, so that a hidden name stays hidden for a speaker of the cast too.
    if (line.nameHidden) {
        return {"????"};
    }
    if (line.cast != nullptr) {
        return {line.cast->name, line.cast->stats ? line.cast->stats->sentiment : Sentiment::NONE};
    }
    if (talking == nullptr) {
        return {"UNKNOWN NAME"};
    }
    const auto* person = dynamic_cast<const NPC*>(talking);
    const auto elem = person != nullptr ? static_cast<Sentiment>(person->elem) : Sentiment::NONE;
    // A sentiment without a glyph becomes NONE in the heading.
    return {talking->name, Type::SENTIMENT_GLYPHS.has(elem) ? elem : Sentiment::NONE};
}

std::optional<Balloon::Anchor> anchorOf(const Line& line, const FieldObject* figure) {
    if (Arena::BATTLE_MODE) {
        const auto puppet = BattleTalk::puppetOf(line.speaker.id);
        // A speaker without a puppet gives no anchor, and place() then falls back on
        // placeAwayFrom().
        return puppet ? std::optional(Balloon::Anchor{.point = puppet->talkCoords(), .inBattle = true}) : std::nullopt;
    }
    if (figure == nullptr || !Field::room || !Field::room->display) {
        return std::nullopt;
    }
    const auto* person = dynamic_cast<const NPC*>(figure);
    // A follower is still finishing its step when the leader's step starts a scene.
    return Balloon::Anchor{.point = Field::room->display->position() + pointOf(figure->heading()) * Screen::TILESIZE,
                           .facesWest = person != nullptr && person->dir == Facing::W};
}

void playVoice(const Line& line, const FieldObject* figure) {
    // Only a line without a cast member takes the voice of the person on the field; where no
    // variation is found, the high voice is used.
    const auto* person = line.cast == nullptr ? dynamic_cast<const NPC*>(figure) : nullptr;
    const Variation* variation =
        Character::findVariation(person != nullptr ? CastRef{person->type, person->variation} : line.castRef());
    Audio::sfx(fmt::format("message{}", variation != nullptr ? variation->voice : Variation::VOICE_HIGH));
}

} // namespace

void Speech::prepare(const Line& line) {
    if (line.cast == nullptr) {
        // Clears both sides, yet leaves plotMode_ as it was.
        portraits.reset();
        return;
    }
    GameData::addToEncyclopaedia(fmt::format("{}:{}", line.speaker.id, line.speaker.variation));
    // Once one line has named a side, the lines after it keep the plot layout even without one.
    plotMode_ = plotMode_ || line.speaker.side != Speaker::Side::None;
    // A battle puppet acts out the pose itself, and the speaker takes no side.
    if (const auto puppet = BattleTalk::puppetOf(line.speaker.id)) {
        puppet->animate(line.speaker.pose, line.speaker.face);
    } else if (line.speaker.side != Speaker::Side::None && !Arena::BATTLE_MODE) {
        portraits.takeSide(line);
    }
}

std::shared_ptr<Balloon> Speech::draw(const Line& line, const Setting& setting, Container& display) {
    // Added first, so that it lies under the balloon.
    if (plotMode_) {
        drawPlotBackdrop(display);
    }
    const auto figure = figureOf(line, setting);
    const bool smallPortrait = !plotMode_ && !Arena::BATTLE_MODE && line.cast != nullptr && line.cast->stats;
    auto balloon = display.make<Balloon>(line, headingOf(line, setting.talking.get()), smallPortrait);
    place(*balloon, line, figure.get());
    if (smallPortrait) {
        portraits.drawSmall(line, *balloon);
    }
    skipButton_ = display.add(Assets::guimg(setting.skipping ? "fastforwardLit" : "fastforward",
                                            Screen::W + SKIP_BUTTON_AT.x, SKIP_BUTTON_AT.y));
    if (!setting.silent) {
        playVoice(line, figure.get());
    }
    return balloon;
}

bool Speech::isOnSkipButton(const Touch& touch) const {
    // The button is still referenced after the display has been emptied, so onStage() keeps taps
    // off one that is gone.
    return skipButton_ && skipButton_->onStage() && skipButton_->hits(touch.position);
}

void Speech::place(Balloon& balloon, const Line& line, const FieldObject* figure) const {
    if (plotMode_) {
        balloon.placeBetweenPortraits(line.speaker.side);
    } else if (const auto anchor = anchorOf(line, figure)) {
        balloon.placeOver(*anchor);
    } else {
        balloon.placeAwayFrom(Field::PC ? pointOf(Field::PC->coords) : Point{});
    }
}

void Speech::drawPlotBackdrop(Container& display) {
    const auto shade = display.add(Assets::guimg("blackfade"));
    shade->setSize(Screen::W, shade->height());
    shade->y = Screen::H - shade->height();
    shade->setAlpha(BACKDROP_OPACITY);
    // Added after the shade, so that the portraits stand in front of it.
    portraits.drawLarge(display, Field::room ? Field::room->ambience : WHITE);
}

} // namespace nl
