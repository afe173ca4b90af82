#pragma once
// Form files: components and their published properties as text.
//
//     object MainForm: TForm
//       Caption = 'Demo'
//       object Bar: TALProgressBar
//         Position = 40
//         Font.Name = 'Tahoma'
//       end
//     end
//
// Writing stores each property whose value differs from its declared default (and always one
// without a default), in declaration order, then what the class defines itself; then the
// components the object holds. Reading creates every component through the class registry,
// owned by the root, on its enclosing control (or in its menu: TComponent::AcceptChild); marks
// it loading; assigns the properties in file order through their setters; resolves component
// references (also to components further down the file) and positions among siblings once all
// exist; binds events to the methods offered; then calls Loaded on each in creation order. A file
// that is malformed or does not fit the classes fails with EFormError naming the line and column,
// and leaves nothing behind. docs/form-files.md describes the format.

#include <string>
#include <string_view>

#include "core/Export.h"
#include "core/SysUtils.h"
#include "gui/kernel/Component.h"
#include "gui/streaming/Properties.h"

namespace morvane {

// A form file that cannot be read: Line and Column (from 1, counted in characters) say where.
class MORVANE_API EFormError : public EReadError {
  public:
    EFormError(int Line, int Column, const std::string& Message);
    int Line() const { return FLine; }
    int Column() const { return FColumn; }
    // The message without the position.
    const std::string& Reason() const { return FReason; }

  private:
    int FLine;
    int FColumn;
    std::string FReason;
};

// What to do with an event naming a method the table does not offer.
enum class TUnknownMethods {
    Fail,  // EFormError
    Keep,  // bind the name with no handler (tools that only look at a form)
};

struct MORVANE_API TFormReadOptions {
    TComponent* Owner = nullptr;            // the owner of a root that reading creates
    const TMethodTable* Methods = nullptr;  // handlers for the events, by method name
    TUnknownMethods UnknownMethods = TUnknownMethods::Fail;
};

// Creates the root component and everything in it. The root belongs to Options.Owner, or to
// the caller when there is none.
MORVANE_API TComponent* ReadComponent(std::string_view Text, const TFormReadOptions& Options = {});
// Reads into an existing root (a form class reading its own file); its class must be the
// file's root class. On failure every component the file created is freed; properties already
// assigned to Root keep their new values.
MORVANE_API void ReadComponentInto(TComponent& Root, std::string_view Text,
                                   const TFormReadOptions& Options = {});
MORVANE_API TComponent* ReadComponentFile(const std::string& FileName,
                                          const TFormReadOptions& Options = {});

// Raises EWriteError for a component whose class is not registered or a value that has no
// written form (an enumeration value without a name).
MORVANE_API std::string WriteComponent(TComponent& Root);
MORVANE_API void WriteComponentFile(TComponent& Root, const std::string& FileName);

// A property's value as a form file writes it ("40", "'Demo'", "[akLeft, akTop]"); component
// names are those of Root. Not for Object properties.
MORVANE_API std::string FormatPropertyValue(const TPropInfo& Info, TPersistent& Instance,
                                            const TComponent* Root);

}  // namespace morvane
