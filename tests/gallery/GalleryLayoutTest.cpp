// The gallery window: the list of pages reaches every page by mouse and keyboard, the window
// keeps its least size and scrolls a page taller than itself, and the cards flow into the
// columns the width holds.

#include <gtest/gtest.h>

#include <string>

#include "Gallery.h"
#include "GalleryLayout.h"
#include "GalleryPageView.h"
#include "GallerySkins.h"
#include "gui/kernel/Messages.h"
#include "kit/PackageFixture.h"

namespace morvane::gallery {
namespace {

class GalleryTest : public PackageTest {
  protected:
    void SetUp() override {
        PackageTest::SetUp();
        Form = new TGalleryForm(&Application());
        Form->Show();
        PumpIdle();
    }
    void TearDown() override {
        PackageTest::TearDown();
        FreeSkinImages();
    }

    int PageNamed(const std::string& Title) const {
        for (int I = 0; I < Form->PageCount(); ++I)
            if (Form->PageTitle(I) == Title) return I;
        ADD_FAILURE() << "no page " << Title;
        return 0;
    }
    // The card of that title on page Page.
    const TControl& Card(int Page, const std::string& Title) const {
        const TPageBody& Body = Form->PageBody(Page);
        for (int I = 0; I < Body.ControlCount(); ++I)
            if (auto* C = dynamic_cast<const TCard*>(Body.Controls(I)); C && C->Title() == Title)
                return *C;
        throw EInvalidArgument("no card " + Title);
    }
    void ResizeTo(int Width) {
        Form->SetBounds(0, 0, Width, Form->Height());
        PumpIdle();
    }

    TGalleryForm* Form = nullptr;
};

constexpr int kColumnStep = grid::ColumnWidth + grid::Gap;

TEST_F(GalleryTest, CardsFlowIntoTheColumnsTheWindowHolds) {
    const int Page = PageNamed("Standard controls");
    Form->ShowPage(Page);
    const int Least = Form->Width();
    struct TCase {
        int ExtraColumns;
        const char* Title;
        TPoint At;
    };
    // Two columns as the page is drawn; with a third the tall "Edits" card moves up beside the
    // first two, and the short ones fill in below.
    const TCase Cases[] = {
        {0, "Buttons", {20, 20}},
        {0, "Edits", {20, 190}},
        {0, "Labels", {20 + kColumnStep, 20}},
        {0, "Scroll bars", {20 + kColumnStep, 318}},
        {1, "Edits", {20 + 2 * kColumnStep, 20}},
        {1, "Panels", {20, 190}},
        {1, "Scroll bars", {20 + kColumnStep, 190}},
        {2, "Edits", {20 + 2 * kColumnStep, 20}},
        {2, "Panels", {20 + 3 * kColumnStep, 20}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(std::string(Case.Title) + " with " + std::to_string(Case.ExtraColumns) +
                     " more columns");
        ResizeTo(Least + Case.ExtraColumns * kColumnStep);
        const TControl& C = Card(Page, Case.Title);
        EXPECT_EQ(TPoint(C.Left(), C.Top()), Case.At);
    }
    // Back to the least width, every card is where the page put it.
    ResizeTo(Least);
    EXPECT_EQ(Card(Page, "Edits").Top(), 190);
    EXPECT_EQ(Card(Page, "Scroll bars").Left(), 20 + kColumnStep);
}

// On every page and at every width the cards lie inside the page and apart from each other.
TEST_F(GalleryTest, NoCardOverlapsAnotherOrLeavesThePage) {
    const int Opened = Form->Width();
    for (int Width : {Form->Constraints().MinWidth(), Opened + 40, Opened + kColumnStep + 40,
                      Opened + 3 * kColumnStep}) {
        ResizeTo(Width);
        for (int P = 0; P < Form->PageCount(); ++P) {
            Form->ShowPage(P);
            PumpIdle();
            const TPageBody& Body = Form->PageBody(P);
            SCOPED_TRACE(Form->PageTitle(P) + " at " + std::to_string(Body.Width()));
            std::vector<TRect> Cards;
            for (int I = 0; I < Body.ControlCount(); ++I)
                if (dynamic_cast<const TCard*>(Body.Controls(I)))
                    Cards.push_back(Body.Controls(I)->BoundsRect());
            ASSERT_FALSE(Cards.empty());
            for (std::size_t I = 0; I < Cards.size(); ++I) {
                EXPECT_GE(Cards[I].Left, grid::Margin);
                EXPECT_GE(Cards[I].Top, grid::Margin);
                EXPECT_LE(Cards[I].Right, Body.Width() - grid::Margin);
                EXPECT_LE(Cards[I].Bottom, Body.Height());
                for (std::size_t J = I + 1; J < Cards.size(); ++J)
                    EXPECT_TRUE(IntersectRect(Cards[I], Cards[J]).IsEmpty()) << I << " " << J;
            }
        }
    }
}

// The gallery opens two columns wide; the least window holds one column beside the list of
// pages, scrolls the page and still shows every page's row.
TEST_F(GalleryTest, TheLeastWindowHoldsOneColumnAndScrolls) {
    const int Page = PageNamed("Standard controls");
    Form->ShowPage(Page);
    const int Opened = Form->Width();
    Form->SetBounds(0, 0, 400, 300);
    const TRect Least = Form->BoundsRect();
    EXPECT_LT(Least.Width(), Opened);
    EXPECT_GT(Least.Width(), 400);
    Headless().QueueBoundsChange(WindowOf(*Form), Rect(0, 0, 500, 400));
    PumpIdle();
    EXPECT_EQ(WindowOf(*Form).Bounds(), Least);

    const TGalleryNavigation& List = Form->Navigation();
    EXPECT_LE(List.RowRect(List.PageCount() - 1).Bottom, List.Height());
    // One column: every card at the left margin, the last one below the view, which scrolls.
    const TPageView& View = Form->View();
    const TPageBody& Body = Form->PageBody(Page);
    EXPECT_EQ(FlowColumns(Body.Width()), 1);
    EXPECT_EQ(Card(Page, "Labels").Left(), grid::Margin);
    ASSERT_TRUE(View.ScrollBar().Visible());
    EXPECT_GT(Body.Height(), View.ClientHeight());
    EXPECT_LE(Body.Width() + View.ScrollBar().Width(), View.ClientWidth());

    // The wheel scrolls the page, wherever the keyboard is, and stops at its ends.
    Input().MoveTo(View, {100, 100});
    Input().Wheel(-120 * 100);
    EXPECT_EQ(View.ScrollPos(), Body.Height() - View.ClientHeight());
    EXPECT_EQ(Body.Top(), -View.ScrollPos());
    Input().Wheel(120);
    EXPECT_EQ(View.ScrollPos(), Body.Height() - View.ClientHeight() - 3 * grid::RowHeight);
    // A control that gets the keyboard comes into view, from below the view and from above it.
    auto ShownWhole = [&View](const TControl& Control) {
        const int Top = Control.ClientToParent({0, 0}, &View).Y;
        return Top >= 0 && Top + Control.Height() <= View.ClientHeight();
    };
    auto* ClickMe = dynamic_cast<TWinControl*>(Form->FindNamed("ClickMe"));
    auto* Last = dynamic_cast<TWinControl*>(Form->FindNamed("Horizontal"));
    ASSERT_TRUE(ClickMe && Last);
    Input().Wheel(120 * 100);
    ASSERT_FALSE(ShownWhole(*Last));
    Last->SetFocus();
    EXPECT_TRUE(ShownWhole(*Last));
    ASSERT_FALSE(ShownWhole(*ClickMe));
    ClickMe->SetFocus();
    EXPECT_TRUE(ShownWhole(*ClickMe));
    // Another page starts at its top; two columns need no scrolling.
    Form->ShowPage(PageNamed("Tabs"));
    EXPECT_EQ(View.ScrollPos(), 0);
    ResizeTo(Opened);
    Form->ShowPage(Page);
    EXPECT_FALSE(View.ScrollBar().Visible());
    EXPECT_EQ(Form->PageBody(Page).Top(), 0);
}

TEST_F(GalleryTest, TheListOfPagesSelectsByMouseAndKeyboard) {
    const TGalleryNavigation& List = Form->Navigation();
    ASSERT_EQ(List.PageCount(), Form->PageCount());
    const int Tabs = PageNamed("Tabs");
    const TRect Row = List.RowRect(Tabs);
    Input().Click(List, {Row.Left + 10, (Row.Top + Row.Bottom) / 2});
    EXPECT_EQ(Form->PageIndex(), Tabs);
    EXPECT_TRUE(Form->PageBody(Tabs).Showing());
    EXPECT_FALSE(Form->PageBody(0).Showing());
    EXPECT_EQ(List.PageIndex(), Tabs);

    Input().PressKey(VK_DOWN);
    EXPECT_EQ(Form->PageIndex(), Tabs + 1);
    Input().PressKey(VK_END);
    EXPECT_EQ(Form->PageIndex(), Form->PageCount() - 1);
    EXPECT_EQ(Form->PageTitle(Form->PageIndex()), "Skin fallback");
    Input().PressKey(VK_TAB, TShiftState{ssCtrl});  // past the last page to the first
    EXPECT_EQ(Form->PageIndex(), 0);
    EXPECT_EQ(List.PageIndex(), 0);
    // A click between the rows (on a section's caption) changes nothing.
    Input().Click(List, {List.Width() / 2, List.RowRect(0).Top - 4});
    EXPECT_EQ(Form->PageIndex(), 0);
}

}  // namespace
}  // namespace morvane::gallery
