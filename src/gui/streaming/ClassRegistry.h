#pragma once
// The class registry: classes known by name to form files, and the component palette's pages.
//
// RegisterClass makes a class creatable by name (form reading, tools); RegisterComponents also
// puts classes on a palette page, as a unit's Register routine does:
//     void Register() { RegisterComponents("Morvane", {&ClassInfoOf<TALProgressBar>()}); }
// Registering the same class again changes nothing; another class under a name already taken
// raises EFilerError.

#include <string>
#include <typeindex>
#include <vector>

#include "core/Export.h"
#include "gui/streaming/Properties.h"

namespace morvane {

MORVANE_API void RegisterClass(const TClassInfo& Class);
template <class T>
void RegisterClass() {
    RegisterClass(ClassInfoOf<T>());
}
// Forgets the class (and takes it off every palette page); unknown classes are ignored.
MORVANE_API void UnregisterClass(const TClassInfo& Class);

// Registers the classes and adds them to Page, in order, after what the page already holds.
MORVANE_API void RegisterComponents(const std::string& Page,
                                    const std::vector<const TClassInfo*>& Classes);

// The registered class of that name (case-insensitive), or nullptr.
MORVANE_API const TClassInfo* FindClass(const std::string& Name);
// The registered class of an object's dynamic type, or nullptr.
MORVANE_API const TClassInfo* FindClassOf(const TPersistent& Instance);
// Creates a component of a registered class; raises EClassNotFound for an unknown name and
// EFilerError for a class that cannot be created.
MORVANE_API TComponent* CreateComponent(const std::string& ClassName, TComponent* Owner);

class MORVANE_API EClassNotFound : public EFilerError {
  public:
    using EFilerError::EFilerError;
};

// The palette: pages in the order they were first used, and each page's classes.
MORVANE_API std::vector<std::string> PalettePages();
MORVANE_API std::vector<const TClassInfo*> PaletteClasses(const std::string& Page);

// Forgets every class and page (tests and tools start from an empty registry).
MORVANE_API void ClearClassRegistry();

}  // namespace morvane
