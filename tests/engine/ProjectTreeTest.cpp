/*
 * Builds real folders in a sandbox and checks which of them the project tree shows, in what order,
 * and how nodes are found again. The tree is filled with add, then searched by path with nearest
 * and walked upwards with predecessor.
 */
#include "engine/ProjectTree.h"
#include "tests/support/Sandbox.h"

namespace {

std::string outline(const FolderNode& node)
{
    Lines children;
    for (const auto& child : node.Children)
        children.push_back(child->Text + (child->Children.empty() ? "" : '(' + outline(*child) + ')'));
    return platform::join(children, " ");
}

} // namespace

TEST(ProjectTree, ShowsWhatCanBeReadLessCvsAndIgnoredFolders)
{
    const Sandbox box;
    // Both links could send a scan round in circles: loop is shown without children, self not at
    // all. The obj pattern counts only inside B, so a/obj stays, while tmp comes from the home
    // folder.
    shell(box.work, "mkdir -p CVS cvs .svn B/obj/deep B/tmp a/obj locked/in && touch file && ln -s .. a/loop"
                    "&& ln -s self self && echo obj > B/.cvsignore && echo tmp > ~/.cvsignore");
    const Unprivileged user(box);
    setMode(box.work + "/locked", 0);

    ProjectTree tree;
    tree.add(box.work);
    tree.add("/no/such/folder");
    EXPECT_EQ(outline(tree.root()), box.work + "(.svn a(loop obj) B cvs locked) /no/such/folder");
}

TEST(ProjectTree, FindsFoldersByPathAndNeighboursByPlace)
{
    const Sandbox box;
    shell(box.work, "mkdir -p a/x/deep ab b");
    ProjectTree tree;
    tree.add(box.work + '/');
    tree.add(box.work + "/a");

    EXPECT_EQ(tree.nearest(box.work + "/a/x/gone/too")->FullPath(), box.work + "/a/x");
    EXPECT_EQ(tree.nearest(box.work + "/ab", 1)->FullPath(), box.work + "/ab");
    EXPECT_EQ(tree.nearest(box.work + "/a")->Text, "a");
    // The folder a exists twice, inside the first project and as the second; index 1 picks the
    // latter.
    EXPECT_EQ(tree.nearest(box.work + "/a", 1)->Text, box.work + "/a");
    EXPECT_EQ(tree.nearest(box.root), nullptr);

    tree.remove(*tree.nearest(box.work + "/ab"));
    // With ab gone, the row above b is the deepest last descendant of a, not a itself.
    EXPECT_EQ(tree.nearest(box.work + "/b")->predecessor()->Text, "deep");
    EXPECT_EQ(tree.nearest(box.work + "/a/x")->predecessor()->Text, "a");
    EXPECT_EQ(tree.nearest(box.work)->predecessor(), nullptr);
}
