// The keyboard: key messages and their steps, dialog handling before the focused window,
// default and cancel buttons, accelerators, and typed text.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gui/InputFixture.h"

namespace morvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Appends the modifiers in a fixed order, whatever else the state holds, so that the expected
// strings are predictable: Ctrl alone gives "+ctrl", and no modifier gives an empty text.
std::string ShiftText(TShiftState S) {
    std::string T;
    if (S.Contains(ssShift)) T += "+shift";
    if (S.Contains(ssCtrl)) T += "+ctrl";
    if (S.Contains(ssAlt)) T += "+alt";
    return T;
}

TEST_F(InputTest, KeysReachTheFocusedWindowThroughItsKeySteps) {
    TRecordingForm& F = ShowForm();
    F.Recorded = {};
    TWinRecorder A(F, "A", Bounds(10, 10, 50, 20), Log);
    A.Recorded = {};
    // With this answer typed characters are left to the window instead of being tried as
    // accelerators.
    A.DlgCode = DLGC_WANTCHARS;
    A.SetFocus();
    A.OnKeyDown = [&](TObject*, int& Key, TShiftState S) {
        Log.push_back("OnKeyDown " + std::to_string(Key) + ShiftText(S));
    };
    A.OnKeyPress = [&](TObject*, char32_t& Key) {
        std::string T;
        // Key is a whole code point, and é takes two bytes in UTF-8, so it has to be encoded
        // rather than cast to char.
        Utf8Append(T, Key);
        Log.push_back("OnKeyPress " + T);
    };
    A.OnKeyUp = [&](TObject*, int& Key, TShiftState S) {
        Log.push_back("OnKeyUp " + std::to_string(Key) + ShiftText(S));
    };
    Input().TypeText("B");
    Input().PressKey(VK_F2, {ssCtrl});
    Input().TypeText("\xC3\xA9");  // é: the character alone
    // A capital B brings a Shift press (16) around the letter key (66). A modifier is already in
    // the state at its own key down, hence "16+shift", and already gone at its own key up, hence a
    // bare "16". F2 yields no character, so it has no OnKeyPress.
    EXPECT_THAT(Log, ElementsAre("OnKeyDown 16+shift", "OnKeyDown 66+shift", "OnKeyPress B",
                                 "OnKeyUp 66+shift", "OnKeyUp 16", "OnKeyDown 17+ctrl",
                                 "OnKeyDown 113+ctrl", "OnKeyUp 113+ctrl", "OnKeyUp 17",
                                 "OnKeyPress \xC3\xA9"));
}

// With KeyPreview the form's key steps run first, and a key it zeroes goes no further.
TEST_F(InputTest, KeyPreviewShowsTheFormTheKeysFirst) {
    TRecordingForm& F = ShowForm();
    TWinRecorder A(F, "A", Bounds(10, 10, 50, 20), Log);
    A.Recorded = {};
    A.DlgCode = DLGC_WANTCHARS;
    A.SetFocus();
    // The form keeps its default recording in this test, so whatever showing it and focusing A
    // have logged is dropped here.
    Log.clear();
    F.SetKeyPreview(true);
    F.OnKeyDown = [&](TObject*, int& Key, TShiftState) {
        Log.push_back("form down " + std::to_string(Key));
        // OnKeyDown gets the key code, which for a letter is its capital whatever case was typed:
        // "x" arrives as 'X', 88.
        if (Key == 'X') Key = 0;
    };
    F.OnKeyPress = [&](TObject*, char32_t& Key) {
        Log.push_back(std::string("form press ") + char(Key));
    };
    A.OnKeyDown = [&](TObject*, int& Key, TShiftState) {
        Log.push_back("A down " + std::to_string(Key));
    };
    A.OnKeyPress = [&](TObject*, char32_t& Key) {
        Log.push_back(std::string("A press ") + char(Key));
    };
    Input().TypeText("xy");
    // Zeroing key 88 keeps "A down 88" from appearing, but the character is a separate step and
    // still reaches the form and then A. For "y" nothing is zeroed, so both hear both steps.
    EXPECT_THAT(Log, ElementsAre("form down 88", "form press x", "A press x", "form down 89",
                                 "A down 89", "form press y", "A press y"));
}

// Escape ends a drag without a drop, and reaches nothing else.
TEST_F(InputTest, EscapeCancelsADrag) {
    TRecordingForm& F = ShowForm();
    F.Recorded = {};
    TGraphicRecorder Source(F, "Source", Bounds(10, 10, 50, 20), Log);
    TGraphicRecorder Cancel(F, "Cancel", Bounds(70, 10, 50, 20), Log);
    Source.Recorded = Cancel.Recorded = {};
    // Escape would click this button if it got as far as dialog handling, so the lack of "cancel
    // clicked" in Log shows that the drag took the key.
    F.SetCancelButton(&Cancel);
    Cancel.OnClick = [&](TObject*) { Log.push_back("cancel clicked"); };
    Source.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) {
        Source.BeginDrag(true);
    };
    Source.OnEndDrag = [&](TObject*, TObject* Target, int, int) {
        Log.push_back(std::string("drag ended ") + (Target ? "on a target" : "without one"));
    };
    Input().MoveTo(Source);
    Input().Press();
    Input().MoveTo(Cancel);
    Input().PressKey(VK_ESCAPE);
    // The drag is over as soon as Escape is pressed. The release that follows finds none to end,
    // so OnEndDrag fires once, with a null target, although the pointer is over Cancel.
    EXPECT_FALSE(DragSourceControl());
    Input().Release();
    EXPECT_THAT(Log, ElementsAre("drag ended without one"));
}

// A step that zeroes the key has handled it: the window's own handling never sees it.
TEST_F(InputTest, AKeyZeroedByItsHandlerGoesNoFurther) {
    TRecordingForm& F = ShowForm();
    TWinRecorder A(F, "A", Bounds(10, 10, 50, 20), Log);
    A.Recorded = {};
    // This makes the recorder log the messages that get as far as its own default handling, which
    // is what a zeroed key must not do.
    A.LogsDefault = true;
    A.DlgCode = DLGC_WANTCHARS;
    A.SetFocus();
    A.OnKeyDown = [](TObject*, int& Key, TShiftState) {
        if (Key == 'Q') Key = 0;
    };
    A.OnKeyPress = [](TObject*, char32_t& Key) {
        // OnKeyPress gets the character as typed, so this compares with a small 'w', while the
        // handler above compares the key code 'Q'.
        if (Key == 'w') Key = 0;
    };
    Log.clear();
    Input().TypeText("qw");
    // Each letter loses just the step that was zeroed: "q" has no default keydown 81 but keeps its
    // character and key up, and "w" keeps keydown 87 and key up but has no character.
    EXPECT_THAT(Log, ElementsAre("A default char q", "A default keyup 81", "A default keydown 87",
                                 "A default keyup 87"));
}

TEST_F(InputTest, AltCombinationsArriveAsSystemKeys) {
    TRecordingForm& F = ShowForm();
    F.Recorded = {};
    TWinRecorder A(F, "A", Bounds(10, 10, 50, 20), Log);
    A.SetFocus();
    Log.clear();
    Input().AltLetter('F');
    // F10 (121) arrives as a system key even without Alt, as Windows sends it. In the Alt+F before
    // it, Alt itself is 18 and F is 70.
    Input().PressKey(VK_F10);
    EXPECT_THAT(Log,
                ElementsAre("A uistate 2/2", "A syskeydown 18", "A syskeydown 70", "A syskeyup 70",
                            "A syskeyup 18", "A syskeydown 121", "A syskeyup 121"));
}

// What the focused window answers to WM_GETDLGCODE decides which keys it keeps; the others
// move the focus or press the default button, and type nothing.
TEST_F(InputTest, WMGetDlgCodeDecidesWhatDialogHandlingLeavesToTheWindow) {
    struct TCase {
        unsigned DlgCode;
        const char* Typed;  // TypeText, or the key pressed when empty
        // A key other than 0 is pressed and Typed is ignored; with 0 the text is typed.
        int Key;
        std::vector<std::string> Expected;
    };
    // DLGC_WANTALLKEYS keeps Enter in the window but not Tab, which needs DLGC_WANTTAB. Escape
    // reaches A even with code 0, because the form has no cancel button here. A typed "\n" is the
    // Enter key: key 13 and the character "\r".
    const std::vector<TCase> Cases = {
        {0, "\t", 0, {"B setfocus A", "Ok not clicked"}},
        {DLGC_WANTTAB, "\t", 0, {"A keydown 9", "A char \t", "Ok not clicked"}},
        {DLGC_WANTALLKEYS, "\t", 0, {"B setfocus A", "Ok not clicked"}},
        {0, "", VK_RIGHT, {"B setfocus A", "Ok not clicked"}},
        {DLGC_WANTARROWS, "", VK_RIGHT, {"A keydown 39", "Ok not clicked"}},
        {0, "\n", 0, {"Ok clicked"}},
        {DLGC_WANTALLKEYS, "\n", 0, {"A keydown 13", "A char \r", "Ok not clicked"}},
        {0, "", VK_ESCAPE, {"A keydown 27", "Ok not clicked"}},
        {0, "", VK_F1, {"A keydown 112", "Ok not clicked"}},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(std::string("code ") + std::to_string(C.DlgCode) + " key " +
                     (C.Key ? std::to_string(C.Key) : C.Typed));
        TRecordingForm& F = ShowForm();
        F.Recorded = {};
        auto* A = new TWinRecorder(F, "A", Bounds(10, 10, 50, 20), Log);
        auto* B = new TWinRecorder(F, "B", Bounds(70, 10, 50, 20), Log);
        auto* Ok = new TWinRecorder(F, "Ok", Bounds(130, 10, 50, 20), Log);
        A->SetTabStop(true);
        B->SetTabStop(true);
        A->Recorded = B->Recorded = {WM_SETFOCUS, WM_KEYDOWN, WM_CHAR};
        Ok->Recorded = {};
        A->DlgCode = C.DlgCode;
        F.SetDefaultButton(Ok);
        bool Clicked = false;
        Ok->OnClick = [&](TObject*) { Clicked = true; };
        A->SetFocus();
        // A's own WM_SETFOCUS is dropped, so a "setfocus" in the result can only come from the key
        // under test.
        Log.clear();
        if (C.Key)
            Input().PressKey(C.Key);
        else
            Input().TypeText(C.Typed);
        // The outcome goes in as the last entry of every row, so a row in which the button stays
        // unpressed states that too.
        Log.push_back(Clicked ? "Ok clicked" : "Ok not clicked");
        EXPECT_EQ(Log, C.Expected);
        // Each row shows its own form and deletes it here, so that the next one starts without it
        // and its button. Clicked, which the button's handler refers to, also ends with the row.
        delete &F;
    }
}

TEST_F(InputTest, EnterAndEscapeClickTheDefaultAndCancelButtons) {
    TRecordingForm& F = ShowForm();
    F.Recorded = {};
    TWinRecorder Edit(F, "Edit", Bounds(10, 10, 50, 20), Log);
    TGraphicRecorder Ok(F, "Ok", Bounds(70, 10, 50, 20), Log);
    TWinRecorder Cancel(F, "Cancel", Bounds(130, 10, 50, 20), Log);
    Edit.Recorded = Ok.Recorded = Cancel.Recorded = {};
    // The element type is spelled out because &Ok and &Cancel are of different types, from which
    // the braces alone could not deduce one.
    for (TControl* C : std::initializer_list<TControl*>{&Ok, &Cancel})
        C->OnClick = [this](TObject* S) { Log.push_back(NameOf(static_cast<TControl*>(S))); };
    F.SetDefaultButton(&Ok);
    F.SetCancelButton(&Cancel);
    Edit.SetFocus();
    Input().PressKey(VK_RETURN);
    Input().PressKey(VK_ESCAPE);
    Input().PressKey(VK_RETURN, {ssShift});  // with a modifier: no button
    // A disabled default button is not clicked, and neither is the hidden cancel button further
    // down. Both presses leave nothing in Log.
    Ok.SetEnabled(false);
    Input().PressKey(VK_RETURN);
    Ok.SetEnabled(true);
    Cancel.Hide();
    Input().PressKey(VK_ESCAPE);
    // A control that takes the key as CM_DIALOGKEY comes before the form's buttons.
    Edit.AnswersDialogKey = VK_RETURN;
    // Ok is enabled again by now and would be clicked, so it is Edit's answer alone that keeps
    // "Ok" from appearing a second time.
    Input().PressKey(VK_RETURN);
    EXPECT_THAT(Log, ElementsAre("Ok", "Cancel", "Edit dialogkey 13"));
}

TEST_F(InputTest, AnAcceleratorReachesTheControlWhoseCaptionMarksIt) {
    TRecordingForm& F = ShowForm();
    F.Recorded = {};
    TWinRecorder Edit(F, "Edit", Bounds(10, 10, 50, 20), Log);
    TWinRecorder Panel(F, "Panel", Bounds(10, 40, 200, 100), Log);
    Panel.SetControlStyle(Panel.ControlStyle() + TControlStyle{csAcceptsControls});
    TWinRecorder Save(Panel, "Save", Bounds(10, 10, 50, 20), Log);
    TGraphicRecorder Chips(F, "Chips", Bounds(70, 10, 50, 20), Log);
    TWinRecorder Plain(F, "Plain", Bounds(130, 10, 50, 20), Log);
    Edit.Recorded = {WM_CHAR};
    Panel.Recorded = Save.Recorded = Chips.Recorded = Plain.Recorded = {};
    Edit.DlgCode = DLGC_WANTCHARS;
    // The three captions cover a plain mark, a mark after a literal "&&", which makes C the
    // accelerator of "Fish && &Chips", and a caption with only a literal "&&", which has none.
    Save.SetCaption("&Save");
    Chips.SetCaption("Fish && &Chips");
    Plain.SetCaption("S&&H");
    Save.AnswersAccel = Chips.AnswersAccel = Plain.AnswersAccel = true;
    Save.OnClick = [this](TObject*) { Log.push_back("Save clicked"); };
    Edit.SetFocus();
    // Save lies inside Panel, so the search has to go down into containers. The focus stays in
    // Edit through the Alt letters, as the "s" typed after them shows.
    Input().AltLetter('S');
    Input().AltLetter('c');
    Input().AltLetter('H');  // "&&" marks nothing
    Input().TypeText("s");   // the edit wants characters: typed
    // Plain keeps its default DlgCode, so the "s" typed next is not logged as a character but
    // reaches Save, just as Alt+S did.
    Plain.SetFocus();        // one that does not: a plain letter is an accelerator
    Input().TypeText("s");
    EXPECT_THAT(Log, ElementsAre("Save accel", "Save clicked", "Chips accel", "Edit char s",
                                 "Save accel", "Save clicked"));
}

TEST(IsAccelTest, FindsTheMarkedCharacter) {
    struct TCase {
        char32_t Char;
        const char* Caption;
        bool Expected;
    };
    // Case is ignored, "&&" is skipped as a literal, and a "&" at the very end marks nothing. With
    // several marks the last one counts: "&a &b" answers to b and not to a. The caption is UTF-8
    // while the character is a code point, so é must be decoded before the two are compared.
    const TCase Cases[] = {
        {'S', "&Save", true},
        {'s', "&Save", true},
        {'a', "&Save", false},
        {'S', "&&Save", false},
        {'S', "Fish && &Save", true},
        {'&', "a && b", false},
        {'x', "", false},
        {'x', "ends with &", false},
        {'b', "&a &b", true},
        {'a', "&a &b", false},
        {U'\u00E9', "&\xC3\xA9t\xC3\xA9", true},
        {'1', "Option &1", true},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(IsAccel(C.Char, C.Caption), C.Expected) << C.Caption << " / " << int(C.Char);
}

TEST_F(InputTest, TypeTextSendsKeysForAsciiAndCharactersForEverything) {
    TRecordingForm& F = ShowForm();
    F.Recorded = {};
    TWinRecorder A(F, "A", Bounds(10, 10, 50, 20), Log);
    A.Recorded = {WM_KEYDOWN, WM_CHAR};
    // DLGC_WANTALLKEYS is there for the "\n" at the end of the text: without it Enter would be
    // left to dialog handling, and A would not see key 13.
    A.DlgCode = DLGC_WANTCHARS | DLGC_WANTALLKEYS;
    A.SetFocus();
    Log.clear();
    // "a" is key 65 and its character. "!" is Shift (16) with the 1 key (49), then its character.
    // The euro sign is not ASCII and comes as a character with no key. Key ups are sent too but
    // not recorded.
    Input().TypeText("a!\xE2\x82\xAC\n");
    EXPECT_THAT(Log, ElementsAre("A keydown 65", "A char a", "A keydown 16", "A keydown 49",
                                 "A char !", "A char \xE2\x82\xAC", "A keydown 13", "A char \r"));
}

// Keys go to the window with the keyboard focus: the form shown last.
TEST_F(InputTest, KeysGoToTheFocusedForm) {
    TRecordingForm& First = ShowForm(Bounds(100, 100, 300, 200), "First");
    TRecordingForm& Second = ShowForm(Bounds(500, 100, 300, 200), "Second");
    // Both forms record the key, so one that went to the wrong window, or to both, would show up
    // as a "First" entry.
    First.Recorded = Second.Recorded = {WM_KEYDOWN};
    Input().PressKey('K');
    EXPECT_THAT(Log, ElementsAre("Second keydown 75"));
}

}  // namespace
}  // namespace morvane
