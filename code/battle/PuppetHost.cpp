#include "code/battle/PuppetHost.h"

namespace nl {

PuppetHost* PuppetHost::current() {
    return nullptr; // PENDING(rules): Battle::SELF while BATTLE_MODE
}

} // namespace nl
