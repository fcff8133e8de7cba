/*
 * Checks that a new document counts as saved and that marking it moves the flag value and the
 * yes-or-no answer together. A second test points the document's buffers at local blocks and
 * expects the accessors to lead back to them.
 */
#include "shell/document.h"

#include <gtest/gtest.h>

#include <array>

namespace px {
namespace {

TEST(Document, StartsSavedAndTheFlagOperationsSetTheFlagsValues) {
  Document document;
  EXPECT_TRUE(document.IsSaved());
  EXPECT_EQ(document.SavedFlag(), kSaved);

  document.MarkUnsaved();
  EXPECT_FALSE(document.IsSaved());
  EXPECT_EQ(document.SavedFlag(), kUnsaved);
  document.MarkUnsaved();
  EXPECT_EQ(document.SavedFlag(), kUnsaved) << "marking twice stays unsaved";

  document.MarkSaved();
  EXPECT_TRUE(document.IsSaved());
  EXPECT_EQ(document.SavedFlag(), kSaved);
}

TEST(Document, TheBuffersAccessorsReachTheReservedBlocks) {
  Document document;
  Picture main = MakePicture();
  Palette palette{};
  std::array<uint8_t, kFontImageBytes> font{};
  PictureBuffers& buffers = document.Buffers();
  buffers.main_picture = &main;
  buffers.picture_palette = &palette;
  buffers.font_image = font.data();
  // Addresses are compared, not contents, so an accessor that handed out an equal copy would fail.
  EXPECT_EQ(&document.MainPicture(), &main);
  EXPECT_EQ(&document.PicturePalette(), &palette);
  EXPECT_EQ(document.FontImage().data(), font.data());
  EXPECT_EQ(document.FontImage().size(), kFontImageBytes);
}

}  // namespace
}  // namespace px
