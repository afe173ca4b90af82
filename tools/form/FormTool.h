#pragma once
// morvane-form: checks, renders and scripts form files on the headless backend, and shows them
// in a window.
//
//   morvane-form palette                        the registered classes, page by page
//   morvane-form check FILE                     reads the form; prints the error with its place
//   morvane-form render FILE OUT.png            shows the form headless and writes its picture
//   morvane-form run FILE --script SCRIPT       shows the form and plays the script (FormScript.h)
//   morvane-form show FILE                      opens the form on the display until it is closed
//
// The program registers the classes it knows before it calls RunFormTool; tests register their
// own and call it in-process. docs/form-files.md describes the files and the script language.

#include <iosfwd>
#include <string>
#include <vector>

namespace morvane {

// Exit codes.
constexpr int kToolOk = 0;
constexpr int kToolFailed = 1;  // the form or the script is wrong, or a step failed
constexpr int kToolUsage = 2;   // the command line is wrong

// Args are the command line without the program name. Results go to Out, errors to Err.
int RunFormTool(const std::vector<std::string>& Args, std::ostream& Out, std::ostream& Err);

}  // namespace morvane
