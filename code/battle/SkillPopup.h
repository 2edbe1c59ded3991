#pragma once

#include "code/utils/Ephemeral.h"

#include <string_view>

namespace nl {

struct Skill;

/// A line of text that fades in over the battle, stays a while and fades out.
class SkillPopup : public Ephemeral {
public:
    static std::shared_ptr<SkillPopup> skillName(const Skill& skill, Point at);
    static std::shared_ptr<SkillPopup> reaction(const Skill& skill, Point at);
    static std::shared_ptr<SkillPopup> tamed(std::string_view totemId, Point at);
    /// Stays longer than the others.
    static std::shared_ptr<SkillPopup> message(std::string_view text, Point at);

    /// Empty, and transparent, until something is shown in it.
    explicit SkillPopup(Point centre);

    void update() override;

protected:
    static constexpr int HEIGHT = 18;

    void showText(std::string_view text, Rgb colour, Rgb highlight);
    void keepOnScreen();

private:
    int life_ = 80;
    int fading_ = 1;
};

} // namespace nl
