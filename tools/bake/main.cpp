/*
 * The command line of the bake: it reads the options, sets up the oven, art and scenes, and
 * carries out one of four commands. Baking the resources and checking the overlays return a list
 * of failures, which run prints and turns into the exit code. Drawing a view or a contact sheet
 * makes one picture and stores it. Exceptions that are not collected as failures end up in main
 * and stop the program.
 */
#include <algorithm>
#include <thread>

#include <CLI/CLI.hpp>

#include "bake/copies.h"
#include "bake/half_copies.h"
#include "bake/hints.h"
#include "bake/image_formats.h"
#include "bake/overlay_check.h"
#include "bake/pictures.h"
#include "bake/review.h"
#include "bake/sounds.h"
#include "bake/views.h"

namespace bake {
namespace {

// Shared by the subcommands, so a field that the chosen one does not declare keeps its default.
// The views come from two of them: any number for check, exactly one for view.
struct Options {
  Path assets = DEFAULT_ASSETS;
  Path cache = DEFAULT_CACHE;
  // The library may answer 0 when it cannot tell.
  unsigned threads = std::max(1U, std::thread::hardware_concurrency());
  Path output;
  std::vector<int> views;
  Shown overlays;
  std::string area;
  bool marks = false;
};

// The parser keeps references to the fields and fills them in while parsing, so the options must
// live until then.
void declare(CLI::App& app, Options& options) {
  // Subcommands inherit the fallthrough when they are added, so it has to be set first. It lets
  // shared options such as --jobs follow the subcommand's name.
  app.require_subcommand(1)->fallthrough();
  app.add_option("--assets", options.assets, "The sources")->check(CLI::ExistingDirectory);
  app.add_option("--cache", options.cache, "Where baked files are kept")
      ->envname("HALDEN_BAKE_CACHE");
  app.add_option("-j,--jobs", options.threads, "How many files to bake at once")
      ->envname("HALDEN_BAKE_JOBS")
      ->check(CLI::PositiveNumber);

  CLI::App* resources = app.add_subcommand("resources", "Bring a resource folder up to date");
  resources->add_option("folder", options.output)->required();

  CLI::App* check = app.add_subcommand("check", "Prove that the overlays fit their views");
  check->add_option("views", options.views, "Only these");

  CLI::App* view = app.add_subcommand("view", "Draw a view with its rectangles on top");
  // A vector would otherwise take as many values as it can; held to one, it leaves the next
  // argument for the file.
  view->add_option("view", options.views)->required()->expected(1)->allow_extra_args(false);
  view->add_option("file", options.output, "A .png or .jpg")->required();
  view->add_option("--with", options.overlays, "The overlays to show")->delimiter(',');

  CLI::App* sheet = app.add_subcommand("sheet", "Draw a contact sheet of an area");
  sheet->add_option("area", options.area, "A folder of art/views")->required();
  sheet->add_option("file", options.output, "A .png or .jpg")->required();
  sheet->add_flag("--marks", options.marks, "With the rectangles on top");
}

Failures bakeResources(const Options& options, const Art& art, const Scenes& scenes,
                       const Oven& oven) {
  const Sources sounds(options.assets / "sound");
  // The long sounds go first, and what is made of other baked pictures goes last: the hints, made
  // of views, and the half-size copies.
  Recipes recipes = soundRecipes(sounds, oven.cache());
  for (const Recipes& more : {sceneRecipes(art, scenes), pictureRecipes(art), itemRecipes(art),
                              copyRecipes(options.assets), hintRecipes(art, scenes, oven)}) {
    recipes.insert(recipes.end(), more.begin(), more.end());
  }
  // Taken after the other lists are joined, so that hints get half-size copies too. They are
  // gathered in a list of their own because recipes is being read meanwhile.
  const Recipes copies = halfCopyRecipes(recipes, oven);
  recipes.insert(recipes.end(), copies.begin(), copies.end());
  return oven.fill(options.output, recipes);
}

Failures perform(const std::string& command, const Options& options) {
  const Oven oven(options.cache, options.threads);
  const Art art(options.assets / "art", oven);
  const Scenes scenes = scenesOfGame();
  // The scenes asked for by number. For check, none means the whole game; for view, the parser has
  // seen to it that there is one, so front() is valid.
  Scenes named;
  for (const int view : options.views) named.push_back(sceneOf(scenes, view));

  if (command == "resources") return bakeResources(options, art, scenes, oven);
  if (command == "check") return checkOverlays(art, named.empty() ? scenes : named, oven);
  const Image image = command == "view" ? markedView(art, named.front(), options.overlays)
                                        : contactSheet(art, scenes, options.area, options.marks);
  // The picture is encoded before store is entered, so a name with an unsupported extension fails
  // without touching the file.
  store(options.output, encode(image, options.output));
  return {};
}

int run(int argc, char** argv) {
  CLI::App app("Turns the sources under assets/ into the game's resources.");
  Options options;
  declare(app, options);
  // Returns from run by itself after a mistake in the arguments or a request for help. Past this
  // line there is exactly one subcommand.
  CLI11_PARSE(app, argc, argv);
  const Failures failures = perform(app.get_subcommands().front()->get_name(), options);
  for (const auto& [what, reason] : failures) fmt::print(stderr, "bake: {}: {}\n", what, reason);
  return failures.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
  try {
    // What arrives below is trouble outside a single recipe, such as a row of hints.tsv with too
    // few columns, which is thrown while the recipes are still being listed.
    return bake::run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bake: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
