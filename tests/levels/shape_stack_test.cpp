#include "shape_stack.h"

#include <gtest/gtest.h>

#include "solver/solver_deal.h"

namespace {

std::vector<ShapeRecipe> EveryRecipe() {
  std::vector<ShapeRecipe> recipes;
  for (int p = 0; p < static_cast<int>(Picture::kCount); ++p) {
    for (int s = 0; s < static_cast<int>(Stacking::kCount); ++s) {
      for (int size = 2; size <= 4; ++size) {
        for (int layers = 1; layers <= 10; ++layers) {
          recipes.push_back({static_cast<Picture>(p), static_cast<Picture>((p + 5) % static_cast<int>(Picture::kCount)),
                             static_cast<Stacking>(s), size, layers, 9});
        }
      }
    }
  }
  return recipes;
}

// Every design the vocabulary gives is one the game builds exactly as drawn: as many layers as
// asked for, and not one tile added by the build to reach a multiple of three.
TEST(ShapeStack, EveryDesignIsBuiltAsDrawn) {
  std::vector<int> designsPerPicture(static_cast<size_t>(Picture::kCount), 0);
  for (const ShapeRecipe& recipe : EveryRecipe()) {
    const auto design = MakeDesign(recipe, 4);
    if (!design) continue;
    SCOPED_TRACE(recipe.Name());
    ++designsPerPicture[static_cast<size_t>(recipe.picture)];
    EXPECT_TRUE(DesignProblems(*design).empty());
    EXPECT_EQ(design->layers.size(), static_cast<size_t>(recipe.layers));
    EXPECT_EQ(design->limit, recipe.kinds);
    const SolverDeal deal = SolverDeal::FromRecord(ToStageRecord(*design, 3), 1);
    EXPECT_EQ(deal.TileCount(), TileCount(*design));
    EXPECT_EQ(deal.LayerCount(), recipe.layers);
  }
  // A picture whose region came out empty or lopsided would give no designs at all.
  for (size_t p = 0; p < designsPerPicture.size(); ++p)
    EXPECT_GT(designsPerPicture[p], 10) << PictureName(static_cast<Picture>(p));
}

TEST(ShapeStack, NamesRoundTripAndBrokenNamesAreRefused) {
  for (const ShapeRecipe& recipe : EveryRecipe()) {
    const auto back = ShapeRecipe::FromName(recipe.Name());
    ASSERT_TRUE(back) << recipe.Name();
    EXPECT_EQ(back->Name(), recipe.Name());
  }
  for (const char* broken : {"", "heart/block/step/s3/L4", "heart/block/step/s3/L4/k9/x", "heart/block/step/s3/L4/kx",
                             "nope/block/step/s3/L4/k9", "heart/block/steps/s3/L4/k9", "heart/block/step/s03/L4/k9",
                             "heart/block/step/3/L4/k9", "heart/block/step/s/L4/k9"}) {
    EXPECT_FALSE(ShapeRecipe::FromName(broken)) << broken;
  }
}

// Stepped stacks shrink: every layer of a step pyramid has fewer tiles than the one below.
TEST(ShapeStack, StepStacksNarrowUpwards) {
  const auto design = MakeDesign({Picture::kBlock, Picture::kBlock, Stacking::kStep, 4, 5, 9}, 1);
  ASSERT_TRUE(design);
  std::vector<int> counts;
  for (const auto& layer : design->layers) {
    int n = 0;
    for (const std::string& row : layer) n += static_cast<int>(std::count(row.begin(), row.end(), '#'));
    counts.push_back(n);
  }
  for (size_t d = 1; d < counts.size(); ++d) EXPECT_LT(counts[d], counts[d - 1]) << d;
}

}  // namespace
