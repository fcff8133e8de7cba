#include "converter/file_names.h"

#include <gtest/gtest.h>

#include <string>

namespace px {
namespace {

struct InputKindCase {
  const char* argument;
  uint16_t kind;
};

TEST(InputKindTest, LowerOrUpperCaseExtensionsSearchedInTheFileNameInOrderLastFoundDecides) {
  const InputKindCase cases[] = {
      {"girl256.vga", kKindVga},
      {"girl256.blk", kKindBlk},
      {"girl256.bmp", kKindBmp},
      {"GIRL.BMP", kKindBmp},  // names from DOS disks
      {"GIRL256.VGA", kKindVga},
      {"A.BLK", kKindBlk},
      {"girl256.png", kKindPng},
      {"GIRL256.PNG", kKindPng},  // PNG in either case
      {"girl.Png", kKindNone},
      {"a.png.bmp", kKindPng},  // ".png" is searched last
      {"pics.png/a.blk", kKindBlk},
      {"girl.Bmp", kKindNone},  // mixed case
      {"PICS.BMP/GIRL", kKindNone},
      {"A.BMP.vga", kKindBmp},
      {"girl", kKindNone},      // no extension
      {"girl.pal", kKindNone},  // another extension
      {"s*.bmp", kKindBmp},     // patterns have kinds too
      {"a.vga.old", kKindVga},  // anywhere in the text
      {"a.bmp.vga", kKindBmp},  // ".bmp" is searched last, so it wins over ".vga"
      {"a.blk.vga", kKindBlk},  // ".blk" is searched after ".vga"
      // Only the file name counts, never a directory of the path.
      {"pics.bmp/a.vga", kKindVga},
      {"pics.vga/a.bmp.old", kKindBmp},
      {"pics.bmp/girl", kKindNone},
      {"a.vga/", kKindNone},
      {"/x.blk/y.bmp/*.vga", kKindVga},
      {"pics/a.vga.bmp", kKindBmp},
      {"", kKindNone},
      // A save's temporary file left by a crash is never taken for a picture.
      {".a.bmp.1a2b3c4d.tmp", kKindNone},
      {"pics/.GIRL.VGA.00ff00ff.tmp", kKindNone},
      {".a.bmp", kKindBmp},
      {".a.bmp.1a2b3c4x.tmp", kKindBmp},
  };
  for (const InputKindCase& c : cases) {
    EXPECT_EQ(InputKind(c.argument), c.kind) << c.argument;
  }
}

TEST(IsPatternTest, StarDotAnywhere) {
  EXPECT_TRUE(IsPattern("*.bmp"));
  EXPECT_TRUE(IsPattern("s*.bmp"));
  EXPECT_TRUE(IsPattern("pics/*.vga"));
  EXPECT_TRUE(IsPattern("a*.b*.bmp"));
  EXPECT_FALSE(IsPattern("girl?.bmp"));  // "?" alone does not make a pattern
  EXPECT_FALSE(IsPattern("girl*"));
  EXPECT_FALSE(IsPattern("*bmp"));
  EXPECT_FALSE(IsPattern("girl.bmp"));
}

TEST(DirectoryPartTest, UpToAndIncludingTheLastSlash) {
  EXPECT_EQ(DirectoryPart("viewcon"), "");
  EXPECT_EQ(DirectoryPart("./viewcon"), "./");
  EXPECT_EQ(DirectoryPart("/usr/local/bin/viewcon"), "/usr/local/bin/");
  EXPECT_EQ(DirectoryPart("../build.d/viewcon"), "../build.d/");
  EXPECT_EQ(DirectoryPart("pics/"), "pics/");
  EXPECT_EQ(DirectoryPart(""), "");
}

struct OutputNameCase {
  const char* name;
  uint16_t kind;
  const char* output;
};

TEST(OutputNameTest, ExtensionReplacedInTheFileNameOnly) {
  const OutputNameCase cases[] = {
      {"girl256.bmp", kKindVga, "girl256.vga"},
      {"GIRL256.BMP", kKindVga, "GIRL256.vga"},
      {"a.vga", kKindBlk, "a.blk"},
      {"a.blk", kKindBmp, "a.bmp"},
      {"a", kKindVga, "a.vga"},    // no dot: appended
      {"a.b", kKindVga, "a.vga"},  // short extension
      {"a.", kKindBlk, "a.blk"},
      {"a.bmpx", kKindVga, "ax.vga"},                // the dot and three characters go
      {"a.b.bmp", kKindVga, "a.b.vga"},              // the last dot starts the extension
      {"../pics/a.bmp", kKindVga, "../pics/a.vga"},  // dots in directories stay
      {"./a.bmp", kKindBlk, "./a.blk"},
      {"my.pics/girl", kKindBmp, "my.pics/girl.bmp"},  // no dot in the file name
      {"/tmp/x.d/y.d/GIRL.BMP", kKindBlk, "/tmp/x.d/y.d/GIRL.blk"},
      {"a.long", kKindVga, "ag.vga"},  // only four characters go
      {"GIRL.PNG", kKindVga, "GIRL.vga"},
      {"girl.bmp", kKindPng, "girl.png"},
  };
  for (const OutputNameCase& c : cases) {
    EXPECT_EQ(OutputName(c.name, c.kind), c.output) << c.name;
  }
}

TEST(KindExtensionTest, TableOfTheFourKinds) {
  EXPECT_EQ(KindExtension(kKindVga), ".vga");
  EXPECT_EQ(KindExtension(kKindBlk), ".blk");
  EXPECT_EQ(KindExtension(kKindBmp), ".bmp");
  EXPECT_EQ(KindExtension(kKindPng), ".png");
  EXPECT_EQ(KindExtension(kKindNone), "");
  EXPECT_EQ(KindExtension(5), "");
}

}  // namespace
}  // namespace px
