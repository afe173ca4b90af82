#pragma once
// GuiTest: every GUI test runs on a fresh headless backend.
//
// SetUp installs the backend and makes exceptions that escape handlers leave the loop (so a
// failing handler fails the test); TearDown ends the session: the forms and components owned
// by Application() are freed, posted messages and timers dropped, the backend reset. Forms a
// test holds itself must be gone by then (locals are; a derived fixture frees its members in
// its own TearDown before calling this one).
//
//     TEST_F(GuiTest, Something) {
//         auto* form = new TForm(&Application());
//         form->Show();
//         PumpIdle();                      // handle what is queued and paint
//         auto pixels = FormPixels(*form); // what the window shows
//         AdvanceTime(100);                // timers due on the way fire at their due times
//         Input().Click(*button);          // the user: pointer, buttons, wheel and keys
//     }

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "gfx/Bitmap32.h"
#include "gfx/Images.h"
#include "gui/kernel/Application.h"
#include "gui/kernel/Forms.h"
#include "platform/headless/HeadlessScope.h"
#include "platform/headless/InputDriver.h"

namespace morvane {

class GuiTest : public ::testing::Test {
  protected:
    void SetUp() override { FSession.emplace(TExceptionPolicy::Rethrow); }

    void TearDown() override {
        FInput.reset();
        FSession.reset();
    }

    THeadlessBackend& Headless() { return FSession->Headless(); }

    // The user at the headless desktop (platform/headless/InputDriver.h): each step is
    // delivered as native events and handled before the call returns.
    TInputDriver& Input() {
        if (!FInput) FInput = std::make_unique<TInputDriver>(Headless());
        return *FInput;
    }

    // Moves the virtual clock forward, firing every timer due on the way at its due time.
    void AdvanceTime(std::int64_t ms) { Headless().AdvanceTime(ms); }

    // Handles everything queued (posted messages, native events, due timers) and paints.
    void PumpIdle() { Application().ProcessMessages(); }

    // The native window of a form; raises EInvalidOperation when it has none yet.
    THeadlessWindow& WindowOf(const TForm& form) {
        THeadlessWindow* window = Headless().WindowOf(form);
        if (!window) throw EInvalidOperation("the form has no native window (never shown?)");
        return *window;
    }

    // A copy of what the form's window shows now (call PumpIdle first to paint what is due).
    std::unique_ptr<TBitmap32> FormPixels(const TForm& form) {
        auto copy = std::make_unique<TBitmap32>();
        CopyPixels(WindowOf(form).Pixels(), *copy);
        return copy;
    }

    // Writes what the form's window shows to a PNG file.
    void SaveFormPNG(const TForm& form, const std::string& fileName) {
        WindowOf(form).SavePNG(fileName);
    }

  private:
    std::optional<THeadlessScope> FSession;
    std::unique_ptr<TInputDriver> FInput;
};

}  // namespace morvane
