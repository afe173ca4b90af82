#pragma once
// A scratch folder for settings files, and environment variables set for one test.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

namespace morvane::testing {

class TScratchFolder {
  public:
    TScratchFolder() {
        std::string Pattern =
            (std::filesystem::temp_directory_path() / "morvane-settings-XXXXXX").string();
        if (!::mkdtemp(Pattern.data())) throw std::runtime_error("mkdtemp failed");
        FPath = Pattern + "/";
    }
    ~TScratchFolder() {
        std::error_code Ignored;
        std::filesystem::remove_all(FPath, Ignored);
    }
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;
    // Ends with a separator.
    const std::string& Path() const { return FPath; }

  private:
    std::string FPath;
};

// Sets (or, with nullopt, unsets) a variable and puts the old value back afterwards.
class TScopedEnv {
  public:
    TScopedEnv(std::string Name, std::optional<std::string> Value) : FName(std::move(Name)) {
        if (const char* Old = ::getenv(FName.c_str())) FOld = Old;
        if (Value)
            ::setenv(FName.c_str(), Value->c_str(), 1);
        else
            ::unsetenv(FName.c_str());
    }
    ~TScopedEnv() {
        if (FOld)
            ::setenv(FName.c_str(), FOld->c_str(), 1);
        else
            ::unsetenv(FName.c_str());
    }
    TScopedEnv(const TScopedEnv&) = delete;
    TScopedEnv& operator=(const TScopedEnv&) = delete;

  private:
    std::string FName;
    std::optional<std::string> FOld;
};

inline std::string ReadText(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    std::stringstream S;
    S << In.rdbuf();
    return S.str();
}

inline void WriteText(const std::string& Path, const std::string& Text) {
    std::ofstream(Path, std::ios::binary) << Text;
}

}  // namespace morvane::testing
