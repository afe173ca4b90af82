// The list boxes on arbitrary item strings and row heights: the big check list box and the icon
// list box parse the fields of their item strings (image specs, indents, headers, markers), and
// a plain owner-drawn list box takes whatever height its OnMeasureItem gives. The first bytes
// choose the lists' options and sizes; the rest, split at newlines, are the items. Checked:
// nothing fails, every row has a positive height, rows follow each other without gaps, the row
// at a row's middle is that row, and the scroll limits hold.
// The backend, the package and the form are built once; each input empties the lists and
// sets every option it varies, so no input depends on the one before.
//   build-fuzz/fuzz/fuzz_listbox_items -dict=fuzz/listbox.dict /tmp/listbox-corpus

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/Color32.h"
#include "gui/kernel/Application.h"
#include "gui/kernel/Forms.h"
#include "gui/kernel/ImgList.h"
#include "listboxes/BigCheckListBox.h"
#include "listboxes/IconListBox.h"
#include "package/MVPackage.h"
#include "platform/headless/HeadlessScope.h"

namespace morvane {
namespace {

// Few rows in small lists: each input measures and paints every list twice, so that the
// fuzzer runs many inputs a second.
constexpr int kMaxItems = 24;

[[noreturn]] void Fail(const char* What, int Index) {
    std::fprintf(stderr, "%s (row %d)\n", What, Index);
    std::abort();
}

// The rows' geometry as every list box promises it.
void CheckRows(const TCustomListBox& List) {
    const int N = List.Count();
    for (int I = 0; I < N; ++I) {
        const TRect R = List.ItemRect(I);
        if (R.Height() <= 0) Fail("a row without height", I);
        if (I + 1 < N && List.ItemRect(I + 1).Top != R.Bottom) Fail("a gap between rows", I);
        const TRect Area = List.RowArea();
        const int Mid = R.Top + R.Height() / 2;
        if (Mid >= Area.Top && Mid < Area.Bottom && Area.Width() > 0 &&
            List.ItemAtPos({Area.Left, Mid}, true) != I)
            Fail("the row at a row's middle is another", I);
    }
    if (N > 0 && (List.TopIndex() < 0 || List.TopIndex() >= N)) Fail("TopIndex out of range", 0);
    if (List.PageRows() < 1) Fail("no page rows", 0);
}

class TListsForm {
  public:
    TListsForm() {
        // Owned by nobody: it lasts to the end of the process, past the application's statics.
        FForm = new TForm(nullptr);
        FForm->SetBounds(0, 0, 230, 140);
        FImages = new TImageList(FForm);
        for (TColor C : {clRed, clLime, clBlue, clYellow}) {
            TBitmap32 B(16, 16);
            B.Clear(Color32(C));
            FImages->Add(B);
        }
        FBig = new TBigCheckListBox(FForm);
        FBig->SetParent(FForm);
        FBig->SetImageList(FImages);
        FBig->SetStateImageList(FImages);
        FIcons = new TIconListBox(FForm);
        FIcons->SetParent(FForm);
        FIcons->SetImageList(FImages);
        FPlain = new TListBox(FForm);
        FPlain->SetParent(FForm);
        FPlain->SetStyle(lbOwnerDrawVariable);
        FPlain->OnMeasureItem = [this](TWinControl*, int Index, int& Height) {
            Height = Index < int(FHeights.size()) ? FHeights[std::size_t(Index)] : Height;
        };
        FForm->Show();
        Application().ProcessMessages();
    }

    void Run(const std::uint8_t* Data, std::size_t Size) {
        if (Size < 4) return;
        const std::uint8_t Flags = Data[0];
        const int W = Data[1] % 100, H = Data[2] % 64;
        const std::uint8_t Pick = Data[3];
        std::vector<std::string> Items;
        std::string_view Rest(reinterpret_cast<const char*>(Data + 4), Size - 4);
        while (!Rest.empty() && int(Items.size()) < kMaxItems) {
            const std::size_t End = Rest.find('\n');
            Items.emplace_back(Rest.substr(0, End));
            Rest = End == std::string_view::npos ? std::string_view() : Rest.substr(End + 1);
        }
        // Heights from the items' first bytes: negative, none, small and very tall.
        FHeights.clear();
        for (const std::string& S : Items) {
            const int B = S.empty() ? 0 : static_cast<signed char>(S[0]);
            FHeights.push_back(B * (Flags & 0x80 ? 997 : 1));
        }

        FBig->Clear();
        FIcons->Items().Clear();
        FPlain->Items().Clear();
        FBig->SetShowCheckboxes(Flags & 1);
        FBig->SetDetailList(Flags & 2);
        FBig->SetSmallList(Flags & 4);
        FBig->SetFatCheckboxes(Flags & 8);
        FBig->SetXPSelection(Flags & 16);
        FIcons->SetIconsRight(Flags & 32);
        FBig->SetBounds(0, 0, W, H);
        FIcons->SetBounds(120, 0, W, H);
        FPlain->SetBounds(0, 70, W, H);
        for (const std::string& S : Items) {
            FBig->AddItem(S, nullptr);
            FIcons->Items().Add(S);
            FPlain->Items().Add(S);
        }
        Application().ProcessMessages();  // measures and paints every list

        for (int I = 0; I < FBig->Count(); ++I) {
            FBig->CalcItemHeight(I);
            FBig->GetIndent(I);
            FBig->GetItemCaption(I);
            FBig->IsItemCheckable(I);
        }
        for (int I = 0; I < FIcons->Count(); ++I) FIcons->CalcItemHeight(I);
        for (TCustomListBox* L :
             {static_cast<TCustomListBox*>(FBig), static_cast<TCustomListBox*>(FIcons),
              static_cast<TCustomListBox*>(FPlain)}) {
            CheckRows(*L);
            // Scrolled to a row and one selected: painted again, the limits still hold.
            if (L->Count() > 0) L->SetTopIndex(Pick % L->Count());
        }
        if (FBig->Count() > 0) FBig->SetItemIndex(Pick % FBig->Count());
        if (FIcons->Count() > 0) FIcons->SetItemIndex(Pick % FIcons->Count());
        // A new width measures the wrapped rows again.
        FBig->SetBounds(0, 0, (W + Pick) % 100, H);
        FIcons->SetBounds(120, 0, (W + Pick) % 100, H);
        Application().ProcessMessages();
        for (TCustomListBox* L :
             {static_cast<TCustomListBox*>(FBig), static_cast<TCustomListBox*>(FIcons),
              static_cast<TCustomListBox*>(FPlain)})
            CheckRows(*L);
    }

  private:
    TForm* FForm = nullptr;
    TImageList* FImages = nullptr;
    TBigCheckListBox* FBig = nullptr;
    TIconListBox* FIcons = nullptr;
    TListBox* FPlain = nullptr;
    std::vector<int> FHeights;
};

}  // namespace
}  // namespace morvane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    using namespace morvane;
    // Built once and kept to the end of the process: the units, then the backend, then the form.
    static const TPackageScope* Package = new TPackageScope;
    static THeadlessScope* Session = new THeadlessScope(TExceptionPolicy::Rethrow);
    static TListsForm* Lists = new TListsForm;
    (void)Package;
    (void)Session;
    Lists->Run(Data, Size);
    return 0;
}
