/*
 * Holds the table of component classes that form files and the palette draw on, keyed by
 * upper-cased name and by dynamic type. RegisterClass fills both maps together and UnregisterClass
 * clears both, also dropping the class from the palette pages. CreateComponent goes through
 * FindClass, so a class must be registered before it can be created by name. The table stores bare
 * pointers and owns nothing, so a TClassInfo has to outlive its registration.
 */
#include "gui/streaming/ClassRegistry.h"

#include <algorithm>
#include <map>

namespace morvane {

namespace {

struct TPage {
    std::string Name;
    std::vector<const TClassInfo*> Classes;
};

struct TRegistry {
    std::map<std::string, const TClassInfo*> ByName;  // upper-case name
    std::map<std::type_index, const TClassInfo*> ByType;
    std::vector<TPage> Pages;
};

// Built on the first call, so classes can also be registered from static initializers in other
// files.
TRegistry& Registry() {
    static TRegistry R;
    return R;
}

}  // namespace

void RegisterClass(const TClassInfo& Class) {
    TRegistry& R = Registry();
    const std::string Key = UpperCase(Class.Name());
    auto It = R.ByName.find(Key);
    if (It != R.ByName.end()) {
        // Sameness goes by address: a second TClassInfo object whose name differs only in case
        // raises the error.
        if (It->second == &Class) return;
        throw EFilerError("A class named " + Class.Name() + " already exists");
    }
    R.ByName.emplace(Key, &Class);
    R.ByType[Class.Type()] = &Class;
}

void UnregisterClass(const TClassInfo& Class) {
    TRegistry& R = Registry();
    auto It = R.ByName.find(UpperCase(Class.Name()));
    if (It == R.ByName.end() || It->second != &Class) return;
    R.ByName.erase(It);
    R.ByType.erase(Class.Type());
    for (TPage& P : R.Pages) std::erase(P.Classes, &Class);
}

void RegisterComponents(const std::string& Page, const std::vector<const TClassInfo*>& Classes) {
    // Registration runs before the page is touched, so a name clash leaves the page as it was,
    // though classes ahead of the clash stay registered.
    for (const TClassInfo* C : Classes) RegisterClass(*C);
    TRegistry& R = Registry();
    auto It = std::find_if(R.Pages.begin(), R.Pages.end(),
                           [&](const TPage& P) { return P.Name == Page; });
    if (It == R.Pages.end()) It = R.Pages.insert(R.Pages.end(), TPage{Page, {}});
    for (const TClassInfo* C : Classes)
        if (std::find(It->Classes.begin(), It->Classes.end(), C) == It->Classes.end())
            It->Classes.push_back(C);
}

const TClassInfo* FindClass(const std::string& Name) {
    const TRegistry& R = Registry();
    auto It = R.ByName.find(UpperCase(Name));
    return It == R.ByName.end() ? nullptr : It->second;
}

const TClassInfo* FindClassOf(const TPersistent& Instance) {
    const TRegistry& R = Registry();
    auto It = R.ByType.find(std::type_index(typeid(Instance)));
    return It == R.ByType.end() ? nullptr : It->second;
}

TComponent* CreateComponent(const std::string& ClassName, TComponent* Owner) {
    const TClassInfo* Class = FindClass(ClassName);
    if (!Class) throw EClassNotFound("Class " + ClassName + " not found");
    if (!Class->CanCreate()) throw EFilerError("Class " + Class->Name() + " cannot be created");
    return Class->Create(Owner);
}

std::vector<std::string> PalettePages() {
    std::vector<std::string> Names;
    for (const TPage& P : Registry().Pages) Names.push_back(P.Name);
    return Names;
}

std::vector<const TClassInfo*> PaletteClasses(const std::string& Page) {
    for (const TPage& P : Registry().Pages)
        if (P.Name == Page) return P.Classes;
    return {};
}

void ClearClassRegistry() {
    Registry() = TRegistry{};
}

}  // namespace morvane
