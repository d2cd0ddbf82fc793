/*
 * Follows a package from the request through download, key check and unpacking to the files left
 * on disk. The fixture stands in for the server: request() asks for a package, and deliver()
 * writes the given bytes where the download should go, calls the listener and runs the engine
 * until the background work is done. Successes and failure messages land in one list, outcomes, in
 * the order they arrive. Most tests then compare the whole documents directory, so that leftovers
 * show up as well as missing files.
 */
#include "backbone/packages.h"

#include <gmock/gmock.h>

#include "backbone/key_generation.h"
#include "backbone/unzip.h"
#include "support/package.h"
#include "support/test_machine.h"

namespace backbone {
namespace {

using support::filesIn;
using support::ZipEntry;
using support::zipOf;
using testing::ElementsAre;
using testing::IsEmpty;

const Server kServer{"https://example.com/backbone/", {{"a", "b"}}, {{"c", "d"}}};
// The index names a.jpg, which kPicture supplies, so the two together form a valid package. The
// second item has no picture and must not count as a fault.
const ZipEntry kIndex{"n1/index.xml", "<news><item><img>a.jpg</img></item><item/></news>"};
const ZipEntry kPicture{"n1/a.jpg", "picture"};

struct PackagesTest : testing::Test {
  support::TestMachine machine;
  engine::Engine engine{machine.platform()};
  const std::filesystem::path& documents = machine.documents.path();
  Packages packages{engine, kServer, "google"};
  std::vector<std::string> outcomes;

  void request(Packages& from, const std::string& id, const std::string& key) {
    from.getNewsOrCarouselContents(
        id, key, [this](const std::string& arrived) { outcomes.push_back(arrived); },
        [this](const std::string& message, const std::string&) { outcomes.push_back(message); });
  }

  void deliver(const std::string& zip) {
    // This is a copy because the listener may cause a new request, and a growing list would leave
    // a reference dangling.
    const auto download = machine.network.requests.back();
    // The file must be in place before the listener runs, since the listener's caller is expected
    // to have finished the download.
    support::writeFile(download.file, zip);
    // Part of the work happens in the background, so the engine is run in steps of 10 ms until it
    // is idle. Only then can outcomes be relied on.
    download.listener({});
    while (engine.background.isBusy()) headless::wait(engine, 10);
  }

  std::string fetch(const std::string& zip) {
    // The key is made from the very bytes that are delivered, so a failure seen through fetch
    // comes from a step after the key check.
    request(packages, "n1", generateDataKey(zip, kServer.contentKey));
    deliver(zip);
    return outcomes.back();
  }
};

TEST_F(PackagesTest, AGoodPackageReplacesAnUnfinishedOneAndItsZipGoesSoonAfter) {
  // One leftover lies in the final directory and one in the directory for unpacking; neither may
  // survive the new package.
  support::writeFile(documents / "n1/stale.jpg", "");
  support::writeFile(documents / "n1.unpacking/left.jpg", "");
  EXPECT_EQ(fetch(zipOf({{"n1/", "", S_IFDIR}, kIndex, kPicture})), "n1");
  EXPECT_EQ(machine.network.requests.back().url, "https://example.com/backbone/zippackages/n1.zip");
  // The zip is still there when the outcome arrives and is gone 100 ms later, so both moments are
  // checked.
  EXPECT_TRUE(exists(documents / "server_n1.zip"));
  headless::wait(engine, 100);
  EXPECT_THAT(filesIn(documents), ElementsAre("n1", "n1/a.jpg", "n1/index.xml"));
  EXPECT_TRUE(packages.validateNewsOrCarouselContents("n1"));
}

TEST_F(PackagesTest, AWrongKeyOrNoFileFailsBeforeAnythingIsUnpacked) {
  request(packages, "n1", "ABCDEF");
  deliver(zipOf({kIndex, kPicture}));
  request(packages, "n1", "ABCDEF");
  machine.network.requests.back().listener({.isError = true});
  // Here the key does belong to the delivered content, so the message must be about reading the
  // file and not about the key.
  request(packages, "n1", generateDataKey("", kServer.contentKey));
  deliver("");
  EXPECT_THAT(outcomes, ElementsAre("invalid data key provided.",
                                    "I cannot open the zip file - file OPEN failed.",
                                    "I cannot read the zip file."));
  EXPECT_THAT(filesIn(documents), IsEmpty());
}

TEST_F(PackagesTest, AZipThatReachesOutOrIsTooLargeLeavesNothing) {
  support::writeFile(documents / "save.txt", "safe");
  // The entries try an existing file, parent paths with either slash, a sibling directory that
  // merely starts with "n1", absolute paths, a symbolic link and sheer size. The last is as large
  // as the limit by itself, so the index and picture push the total over it.
  const std::vector<ZipEntry> intruders{
      {"save.txt", "x"},
      {"n1/../save.txt", "x"},
      {"n1/..\\save.txt", "x"},
      {"n12/a.jpg", "x"},
      {documents / "save.txt", "x"},
      {"n1/" + (documents / "save.txt").string(), "x"},
      {"n1/link", "../save.txt", S_IFLNK},
      {"n1/bomb", std::string(kMostUnpackedBytes, '\0')},
  };
  for (const ZipEntry& intruder : intruders) {
    // The index and picture alone would pass, so the added entry must be what causes the refusal.
    EXPECT_EQ(fetch(zipOf({kIndex, kPicture, intruder})), "Unzip failed.") << intruder.name;
  }
  // The loop stops at kMostEntries + 1, one more than is allowed. The size at each step serves as
  // the name, starting with n1/2, so no two entries clash.
  std::vector<ZipEntry> crowd{kIndex, kPicture};
  while (std::ssize(crowd) <= kMostEntries) crowd.push_back({"n1/" + std::to_string(crowd.size())});
  EXPECT_EQ(fetch(zipOf(crowd)), "Unzip failed.");
  EXPECT_EQ(fetch("not a zip"), "Unzip failed.");

  EXPECT_THAT(filesIn(documents), ElementsAre("save.txt"));
  // The file still holds the four bytes of "safe"; the single "x" of an intruder would make it
  // one.
  EXPECT_EQ(file_size(documents / "save.txt"), 4);
}

TEST_F(PackagesTest, AnIncompletePackageIsRemoved) {
  support::writeFile(documents / "outside.jpg", "");
  // In order: no index, no picture, an index that is cut off, one picture of two missing, and a
  // picture outside the package. The last one does exist on disk, so a plain test for existence
  // would accept it.
  const std::vector<std::vector<ZipEntry>> cases{
      {kPicture},
      {kIndex},
      {{kIndex.name, "<news><item>"}},
      {{kIndex.name, "<news><item><img>gone.jpg</img><img>a.jpg</img></item></news>"}, kPicture},
      {{kIndex.name, "<news><item><img>../outside.jpg</img></item></news>"}},
  };
  for (const auto& entries : cases) {
    EXPECT_EQ(fetch(zipOf(entries)), "the file was unzippped but the content was invalid.");
    EXPECT_THAT(filesIn(documents), ElementsAre("outside.jpg"));
  }
  packages.deleteZipAndContents("");
  // "." names the documents directory itself, so deleting it as if it were a package would take
  // everything along.
  packages.deleteZipAndContents(".");
  EXPECT_THAT(filesIn(documents), ElementsAre("outside.jpg"));
}

TEST_F(PackagesTest, TwoRequestsForOnePackageShareOneDownload) {
  const std::string zip = zipOf({kIndex, kPicture});
  request(packages, "n1", generateDataKey(zip, kServer.contentKey));
  // fetch asks for the same package again before the first download is answered, so a single
  // delivery has to serve both callers.
  fetch(zip);
  headless::wait(engine, 2000);
  EXPECT_THAT(outcomes, ElementsAre("n1", "n1"));
  EXPECT_EQ(machine.network.requests.size(), 1);
}

TEST_F(PackagesTest, AppleKeepsPackagesAmongTheCaches) {
  engine.platform.directories.caches = documents / "caches";
  Packages onApple(engine, kServer, "apple");
  const std::string zip = zipOf({kIndex, kPicture});
  request(onApple, "n1", generateDataKey(zip, kServer.contentKey));
  deliver(zip);
  EXPECT_TRUE(exists(documents / "caches/n1/index.xml"));
}

TEST_F(PackagesTest, TheDefaultCarouselIsCopiedOutOfTheResources) {
  const support::TemporaryDirectory resources;
  support::writeFile(resources.path() / "carousel/defaultcarousel.zip",
                     zipOf({{"defaultcarousel/index.xml", "<games/>"}}));
  engine.platform.directories.resources = resources.path();
  engine.platform.system.platform = "WinPhone";
  // The key matches the delivered bytes, yet they are not a zip. The files found afterwards can
  // therefore come only from the resources, whose own zip must stay where it is.
  request(packages, "defaultcarousel", generateDataKey("anything", kServer.contentKey));
  deliver("anything");
  headless::wait(engine, 100);
  EXPECT_THAT(filesIn(documents), ElementsAre("defaultcarousel", "defaultcarousel/index.xml"));
  EXPECT_TRUE(exists(resources.path() / "carousel/defaultcarousel.zip"));
}

TEST_F(PackagesTest, GeneratedKeysMakeAConfigurationThatValidates) {
  const std::string text = "NEW_SERVER_CONFIG=1:NEWSLIST_ID=n1:NEWSLIST_ID_KEY=XXXXXX";
  generateFullCodes(splitServerString(text), kServer.configKey, packages, machine.log);
  // Generating the key for NEWSLIST_ID needs the package's bytes, so the code above has made a
  // request that is answered here.
  deliver("bytes");

  std::string completed = text;
  const std::string_view mark = "BACKBONE: KEYGEN: ";
  for (const std::string& line : machine.log.lines) {
    // The generated entries are appended to the text. As the last entry of a name wins, the real
    // key takes the place of XXXXXX.
    if (line.starts_with(mark)) completed += ":" + line.substr(mark.size());
  }
  const auto config = parseAndValidateServerData(completed, kServer.configKey, machine.log);
  // value_or turns a rejected configuration into a failed comparison, where reading an empty
  // optional would be undefined.
  EXPECT_EQ(config.value_or(ServerConfig{}).text("NEWSLIST_ID_KEY"),
            generateDataKey("bytes", kServer.contentKey));
  EXPECT_THAT(filesIn(documents), IsEmpty());
}

}  // namespace
}  // namespace backbone
