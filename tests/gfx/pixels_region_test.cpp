// TRegion against a model: a grid of booleans that every operation updates the same way.

#include <gtest/gtest.h>

#include <array>

#include "gfx/Region.h"

namespace morvane {
namespace {

// Performs each operation on a TRegion and on a small grid of booleans, then compares the two
// point by point. The main test carries one region and one model through a table of steps, so
// every step starts from the result of the one before and their order matters. The other tests
// look at how an exclusion splits a rectangle, at the intersection of two regions and at moving a
// region.
constexpr int kGrid = 14;  // the model covers -2 … 11 in both directions
// A point's coordinate is its grid index plus kLow, so index 0 stands for -2.
constexpr int kLow = -2;

// In is indexed by row, then column, and starts all false, like an empty region.
struct TModel {
    std::array<std::array<bool, kGrid>, kGrid> In{};
    template <class F>
    void Apply(const TRect& r, F f) {
        // f receives whether the point was in and whether r holds it, and its result becomes the
        // new state. Parts of r beyond the grid are dropped.
        for (int y = 0; y < kGrid; ++y)
            for (int x = 0; x < kGrid; ++x)
                In[y][x] = f(In[y][x], r.Contains({x + kLow, y + kLow}));
    }
};

// The region's rectangles are disjoint and non-empty, and cover exactly the model's points.
void ExpectMatches(const TRegion& region, const TModel& model, const char* step) {
    const auto& rects = region.Rects();
    // A point covered by two rectangles would still pass the Contains check below, so overlap is
    // tested on the rectangles themselves.
    for (std::size_t i = 0; i < rects.size(); ++i) {
        EXPECT_FALSE(rects[i].IsEmpty()) << step;
        for (std::size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_TRUE(IntersectRect(rects[i], rects[j]).IsEmpty()) << step;
    }
    // Grows by one 1 x 1 rect per point of the model. The model knows nothing beyond the grid, so
    // a region that reaches past it would fail the bounds check: set and union rects must stay
    // within -2 to 11.
    TRect bounds;
    for (int y = 0; y < kGrid; ++y)
        for (int x = 0; x < kGrid; ++x) {
            const TPoint p{x + kLow, y + kLow};
            // A failed ASSERT leaves only this function; the calling test goes on with its next
            // step.
            ASSERT_EQ(region.Contains(p), model.In[y][x]) << step << " at " << p.X << "," << p.Y;
            if (model.In[y][x]) bounds = UnionRect(bounds, {p.X, p.Y, p.X + 1, p.Y + 1});
        }
    EXPECT_EQ(region.Bounds(), bounds) << step;
    EXPECT_EQ(region.Empty(), bounds.IsEmpty()) << step;
}

TEST(Region, OperationsMatchThePointModel) {
    enum TOp { opSet, opExclude, opIntersect, opUnion };
    struct TStep {
        TOp Op;
        TRect R;
        const char* Name;
    };
    TRegion region;
    TModel model;
    // "exclude inside the hole" relies on the hole cut two steps earlier, and "union over the
    // hole" covers both missing and present points, which must not end up in two rectangles.
    for (TStep s : {
             TStep{opSet, {0, 0, 10, 10}, "set"},
             TStep{opExclude, {3, 3, 6, 6}, "exclude the middle"},
             TStep{opExclude, {-5, 8, 20, 9}, "exclude a band across"},
             TStep{opExclude, {9, -1, 11, 4}, "exclude over an edge"},
             TStep{opExclude, {4, 4, 5, 5}, "exclude inside the hole"},
             TStep{opExclude, {2, 2, 2, 9}, "exclude an empty rect"},
             TStep{opUnion, {4, 4, 8, 8}, "union over the hole"},
             TStep{opUnion, {-2, -2, 1, 1}, "union at a corner"},
             TStep{opUnion, {5, 5, 4, 4}, "union an inverted rect"},
             TStep{opIntersect, {1, -2, 11, 9}, "intersect"},
             TStep{opExclude, {-10, -10, 20, 20}, "exclude everything"},
             TStep{opSet, {3, 2, 1, 5}, "set to an inverted rect"},
             TStep{opUnion, {0, 0, 3, 3}, "union into nothing"},
         }) {
        switch (s.Op) {
            case opSet:
                region.SetRect(s.R);
                model.Apply(s.R, [](bool, bool in) { return in; });
                break;
            case opExclude:
                region.Exclude(s.R);
                model.Apply(s.R, [](bool was, bool in) { return was && !in; });
                break;
            case opIntersect:
                region.Intersect(s.R);
                model.Apply(s.R, [](bool was, bool in) { return was && in; });
                break;
            case opUnion:
                region.Union(s.R);
                model.Apply(s.R, [](bool was, bool in) { return was || in; });
                break;
        }
        ExpectMatches(region, model, s.Name);
    }
}

TEST(Region, ExcludeSplitsIntoTheFourBands) {
    TRegion region({0, 0, 10, 10});
    // The hole touches no edge, so there is a part left above, below, left and right of it.
    region.Exclude({3, 3, 6, 6});
    EXPECT_EQ(region.Rects().size(), 4u);
    // Overlapping parts would push the sum above 91, and a lost part would leave it below.
    int area = 0;
    for (const TRect& r : region.Rects()) area += r.Width() * r.Height();
    EXPECT_EQ(area, 100 - 9);
}

TEST(Region, IntersectWithRegionAndOffset) {
    TRegion a({0, 0, 6, 6});
    a.Exclude({2, 2, 4, 4});
    TRegion b({3, 0, 9, 9});
    b.Exclude({3, 5, 9, 6});
    a.Intersect(b);
    // The model has no operation for two regions, so b is applied the way it was built: intersect
    // with its rectangle, then take out its band.
    TModel model;
    model.Apply({0, 0, 6, 6}, [](bool, bool in) { return in; });
    model.Apply({2, 2, 4, 4}, [](bool was, bool in) { return was && !in; });
    model.Apply({3, 0, 9, 9}, [](bool was, bool in) { return was && in; });
    model.Apply({3, 5, 9, 6}, [](bool was, bool in) { return was && !in; });
    ExpectMatches(a, model, "region intersection");

    a.Offset(-2, 1);
    for (int y = 0; y < kGrid; ++y)
        for (int x = 0; x < kGrid; ++x)
            ASSERT_EQ(a.Contains({x + kLow - 2, y + kLow + 1}), model.In[y][x]) << x << "," << y;
    EXPECT_TRUE(a.Intersects({0, 0, 2, 2}));      // holds (1, 1), once (3, 0)
    // The region now starts at x = 3 - 2 = 1, and Right = 1 is exclusive: the two touch without
    // sharing a point.
    EXPECT_FALSE(a.Intersects({-5, -5, 1, 10}));  // everything left of the old x = 3
    EXPECT_FALSE(a.Intersects({1, 1, 1, 5}));     // empty
}

}  // namespace
}  // namespace morvane
