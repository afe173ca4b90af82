#pragma once
// A scratch folder for settings files, and environment variables set for one test.

#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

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

// Makes writing past Bytes into any file fail (EFBIG), as a full disk would, for one scope: the
// kernel refuses the write itself, so the code under test meets a real write error.
class TFileSizeLimit {
  public:
    explicit TFileSizeLimit(rlim_t Bytes) {
        ::getrlimit(RLIMIT_FSIZE, &FOld);
        FOldSignal = ::signal(SIGXFSZ, SIG_IGN);
        rlimit Limited = FOld;
        Limited.rlim_cur = Bytes;
        ::setrlimit(RLIMIT_FSIZE, &Limited);
    }
    ~TFileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &FOld);
        ::signal(SIGXFSZ, FOldSignal);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

  private:
    rlimit FOld{};
    void (*FOldSignal)(int) = nullptr;
};

inline std::string ReadText(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    std::stringstream S;
    S << In.rdbuf();
    return S.str();
}

// The names in a folder, sorted.
inline std::vector<std::string> FolderNames(const std::string& Folder) {
    std::vector<std::string> Names;
    for (const auto& Entry : std::filesystem::directory_iterator(Folder))
        Names.push_back(Entry.path().filename().string());
    std::sort(Names.begin(), Names.end());
    return Names;
}

inline void WriteText(const std::string& Path, const std::string& Text) {
    std::ofstream(Path, std::ios::binary) << Text;
}

}  // namespace morvane::testing
