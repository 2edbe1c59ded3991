// PENDING(story): define makeGlossary beside WordDefiner and delete this file.
#include "code/conv/Glossary.h"

namespace nl {

std::shared_ptr<Glossary> makeGlossary() {
    struct None : Glossary {
        void check(Container&, std::string_view) override {}
        bool tap(const Touch&) override { return false; }
        void update() override {}
    };
    return std::make_shared<None>();
}

} // namespace nl
