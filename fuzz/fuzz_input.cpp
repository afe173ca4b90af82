// A user at a form of skinned buttons and a tree check list, on arbitrary input
// (tests/kit/UserScript.h): whatever the script does, nothing may crash, leak, read freed
// memory, overflow or throw, and a group keeps at most one button down. The package, the
// backend and the form are made once; between inputs the script puts the form back as every
// script finds it (TUserScript::Play).
//   build-fuzz/fuzz/fuzz_input -max_len=512 /tmp/input-corpus

#include <cstdio>
#include <cstdlib>

#include "kit/UserScript.h"

// fontconfig keeps what it allocates while it reads its configuration (once, at the first
// font) where the leak checker cannot see it; libFuzzer checks for leaks in the middle of a run
// whenever an input keeps more than it freed (a kept form may cache a new font or glyph), and
// would report that memory each time.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    using namespace morvane;
    // The script (its form and backend) ends before the statics it uses, then the package.
    static TPackageScope* Package = new TPackageScope;
    static TUserScript* Script = new TUserScript;
    static const int Registered = std::atexit([] {
        delete Script;
        delete Package;
    });
    (void)Registered;
    Script->Play(Data, Size);
    if (!Script->GroupsHold()) {
        std::fprintf(stderr, "more than one button of the group is down\n");
        std::abort();
    }
    return 0;
}
