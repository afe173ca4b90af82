#pragma once
// A headless backend for the length of a scope, with the backend at hand: tests, tools,
// benchmarks and fuzz targets move its clock, drive its input and read its windows.
//
//     THeadlessScope Session(TExceptionPolicy::Rethrow);  // handler errors leave the loop
//     auto* Form = new TForm(&Application());
//     ...
//     Session.Headless().AdvanceTime(100);

#include <memory>

#include "core/Export.h"
#include "gui/kernel/Application.h"
#include "gui/kernel/Backend.h"
#include "platform/headless/HeadlessBackend.h"

namespace morvane {

class MORVANE_API THeadlessScope {
  public:
    explicit THeadlessScope(TExceptionPolicy Policy = TExceptionPolicy::Report)
        : THeadlessScope(std::make_unique<THeadlessBackend>(), Policy) {}
    THeadlessScope(const THeadlessScope&) = delete;
    THeadlessScope& operator=(const THeadlessScope&) = delete;

    THeadlessBackend& Headless() const { return *FHeadless; }

  private:
    THeadlessScope(std::unique_ptr<THeadlessBackend> Backend, TExceptionPolicy Policy)
        : FHeadless(Backend.get()), FScope(std::move(Backend)) {
        Application().SetExceptionPolicy(Policy);
    }

    THeadlessBackend* FHeadless;  // owned by the process's backend slot while FScope lives
    TBackendScope FScope;
};

}  // namespace morvane
