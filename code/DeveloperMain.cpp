#include "code/Main.h"

int main(int argc, char** argv) {
    // PENDING(editor): make the Editor here, and in tools/drive/Driver.cpp
    return nl::Main::run(argc, argv, [] { return std::make_shared<nl::Panel>(); });
}
