#include "code/data/texts/Encyclopaedia.h"

namespace nl {

// PENDING(story): the texts
const std::map<std::string_view, Encyclopaedia::Person> Encyclopaedia::PEOPLE;
const std::map<std::string_view, Encyclopaedia::Paragraphs> Encyclopaedia::BESTIARY{{"ANXARK", {}},
                                                                                    {"MISFITOUCANT", {}}};
const std::map<std::string_view, Encyclopaedia::Track> Encyclopaedia::MUSIC;
const std::vector<Encyclopaedia::Lesson> Encyclopaedia::TUTORIAL;
const std::map<std::string_view, std::string_view> Encyclopaedia::BATTLE_TIPS;

} // namespace nl
